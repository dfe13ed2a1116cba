// The program-wide chart look: the two colour schemes and the switch back
// from print to screen, the axis set-up, the font zoom, and the recolouring
// of a window's charts on a density change.
#include <gtest/gtest.h>

#include <QChart>
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QVBoxLayout>
#include <stdexcept>

#include "ui/chart_config/chart_config.h"
#include "ui/framework/base_form.h"
#include "ui/framework/qt_ui_dispatcher.h"
#include "support/build_paths.h"

namespace kivu {
namespace {

using namespace kui::charts;

const TChartSkinColors kSkin{QColor(30, 30, 30), QColor(240, 240, 240), QColor(90, 90, 90)};
const TChartReportDefColors kReportDef{QColor(200, 0, 0), QColor(0, 0, 200), QColor(0, 150, 0), QColor(10, 20, 30)};

class ChartConfigTest : public ::testing::Test {
protected:
  void SetUp() override {
    SetChartSkinColorsSource([] { return kSkin; });
    SetChartReportDefSource([] { return kReportDef; });
  }
  void TearDown() override {
    SetChartSkinColorsSource({});
    SetChartReportDefSource({});
  }
};

// Title, subtitle, feet, legend, walls, six axes and a series of each kind.
void FullChart(Chart& aChart) {
  ChartStyle& style = aChart.Style();
  style.Title.Text = "Title";
  style.SubTitle.Text = "Subtitle";
  style.Foot.Text = "Foot";
  style.SubFoot.Text = "Sub-foot";
  style.Legend.TitleText = "Legend";
  for (SeriesKind kind : {SeriesKind::Line, SeriesKind::Bar, SeriesKind::HorizBar, SeriesKind::Area,
                          SeriesKind::Pie, SeriesKind::Point, SeriesKind::Other}) {
    Series& s = aChart.AddSeries(kind, QStringLiteral("S%1").arg(static_cast<int>(kind)));
    s.Style.Marks.Visible = true;
    s.Add(10, "a");
    s.Add(20, "b");
  }
}

void ExpectSameLook(const Chart& aActual, const ChartStyle& aStyle, const std::vector<ChartSeriesStyle>& aSeries) {
  const ChartStyle& s = aActual.Style();
  EXPECT_EQ(s.Color, aStyle.Color);
  EXPECT_EQ(s.Border, aStyle.Border);
  EXPECT_EQ(s.Frame, aStyle.Frame);
  EXPECT_TRUE(s.Title == aStyle.Title);
  EXPECT_TRUE(s.SubTitle == aStyle.SubTitle);
  EXPECT_TRUE(s.Foot == aStyle.Foot);
  EXPECT_TRUE(s.SubFoot == aStyle.SubFoot);
  EXPECT_TRUE(s.Legend == aStyle.Legend);
  EXPECT_TRUE(s.BackWall == aStyle.BackWall && s.LeftWall == aStyle.LeftWall && s.BottomWall == aStyle.BottomWall &&
              s.RightWall == aStyle.RightWall);
  for (int i = 0; i < kAxisCount; ++i) EXPECT_TRUE(s.Axes[i] == aStyle.Axes[i]) << "axis " << i;
  EXPECT_TRUE(s == aStyle);
  ASSERT_EQ(aActual.SeriesCount(), static_cast<int>(aSeries.size()));
  for (int i = 0; i < aActual.SeriesCount(); ++i)
    EXPECT_TRUE(aActual.SeriesAt(i).Style == aSeries[static_cast<std::size_t>(i)]) << "series " << i;
}

std::vector<ChartSeriesStyle> SeriesStyles(const Chart& aChart) {
  std::vector<ChartSeriesStyle> styles;
  for (int i = 0; i < aChart.SeriesCount(); ++i) styles.push_back(aChart.SeriesAt(i).Style);
  return styles;
}

TEST_F(ChartConfigTest, PrintThenDisplayGivesTheScreenColoursBackElementByElement) {
  Chart chart;
  FullChart(chart);
  TChartConfig::ConfigChart(chart, false);
  TChartConfig::ConfigureChartColors(cctDisplay, chart);
  const ChartStyle screen = chart.Style();
  const std::vector<ChartSeriesStyle> screenSeries = SeriesStyles(chart);
  EXPECT_EQ(screen.Color, kSkin.ContentColor);
  EXPECT_EQ(screen.Legend.Shape.Font.Color, kSkin.ContentTextColor);
  EXPECT_EQ(screen.Axis(AxisId::Top).MinorGrid.Color, kSkin.GridLine);

  TChartConfig::ConfigureChartColors(cctPrinting, chart);
  const ChartStyle& print = chart.Style();
  EXPECT_EQ(print.Color, QColor(Qt::white));
  EXPECT_EQ(print.Title.Shape.Font.Color, kReportDef.TitleFontColor);
  EXPECT_EQ(print.SubTitle.Shape.Font.Color, kReportDef.TitleFontColor);
  EXPECT_EQ(print.Axis(AxisId::Left).Title.Font.Color, kReportDef.SubHeaderFontColor);
  EXPECT_EQ(print.Axis(AxisId::Depth).Title.Font.Color, kReportDef.CaptionFontColor);
  EXPECT_EQ(print.Axis(AxisId::Right).LabelFormat.Font.Color, kReportDef.CaptionFontColor);
  EXPECT_EQ(print.Legend.Title.Frame.Color, kReportDef.VertLineColor);
  EXPECT_EQ(print.Axis(AxisId::DepthTop).Title.Shadow.Color, kReportDef.VertLineColor);
  EXPECT_FALSE(print.BackWall.Visible);
  // The main grids and axis pens keep what the set-up gave them.
  EXPECT_EQ(print.Axis(AxisId::Left).Grid, screen.Axis(AxisId::Left).Grid);
  EXPECT_EQ(print.Axis(AxisId::Left).AxisPen, screen.Axis(AxisId::Left).AxisPen);
  // Series outlines are the same in both schemes.
  EXPECT_TRUE(SeriesStyles(chart) == screenSeries);
  // The drawn chart follows the model.
  EXPECT_EQ(chart.qchart()->backgroundBrush().color(), QColor(Qt::white));

  TChartConfig::ConfigureChartColors(cctDisplay, chart);
  ExpectSameLook(chart, screen, screenSeries);
  EXPECT_EQ(chart.qchart()->backgroundBrush().color(), kSkin.ContentColor);
}

TEST_F(ChartConfigTest, SeriesOutlinesByKind) {
  Chart chart;
  FullChart(chart);
  const ChartSeriesStyle untouched = chart.SeriesAt(6).Style;
  chart.SeriesAt(6).Style.Marks.Shape.Font.Color = Qt::red;
  TChartConfig::ConfigureChartColors(cctPrinting, chart);
  const QColor grey(128, 128, 128);
  auto style = [&](SeriesKind kind) -> const ChartSeriesStyle& {
    for (int i = 0; i < chart.SeriesCount(); ++i)
      if (chart.SeriesAt(i).Kind() == kind) return chart.SeriesAt(i).Style;
    throw std::logic_error("no series of that kind");
  };
  EXPECT_EQ(style(SeriesKind::Line).PointerPen.Color, grey);
  EXPECT_EQ(style(SeriesKind::Bar).TickLines.Color, grey);
  EXPECT_EQ(style(SeriesKind::HorizBar).Marks.CalloutPen.Color, grey);
  EXPECT_EQ(style(SeriesKind::Pie).OtherSliceLegend.Title.Frame.Color, grey);
  EXPECT_EQ(style(SeriesKind::Area).AreaLinesPen.Color, grey);
  EXPECT_EQ(style(SeriesKind::Point).Marks.SymbolShadow.Color, QColor(Qt::black));
  for (int i = 0; i < chart.SeriesCount(); ++i) {
    EXPECT_EQ(chart.SeriesAt(i).Style.Marks.Shape.Font.Color, QColor(Qt::black)) << i;
    EXPECT_TRUE(chart.SeriesAt(i).Style.Marks.Shape.Transparent) << i;
  }
  // A kind outside the table gets black marks text and transparent marks only.
  ChartSeriesStyle expected = untouched;
  expected.Marks.Shape.Transparent = true;
  EXPECT_TRUE(style(SeriesKind::Other) == expected);
}

TEST_F(ChartConfigTest, FontColourForPrintIsBlackWhateverTheDefinitionSays) {
  EXPECT_EQ(TChartConfig::GetFontColor(cctPrinting), QColor(Qt::black));
  EXPECT_NE(kReportDef.CaptionFontColor, QColor(Qt::black));
  EXPECT_EQ(TChartConfig::GetFontColor(cctDisplay), kSkin.ContentTextColor);
  EXPECT_EQ(TChartConfig::MarksBackColor(), QColor(211, 228, 236));
}

TEST_F(ChartConfigTest, SwappedAxesMoveTheGridToTheBottom) {
  for (bool swap : {false, true}) {
    Chart chart;
    TChartConfig::ConfigChart(chart, swap);
    const ChartAxisStyle& value = chart.Style().Axis(swap ? AxisId::Bottom : AxisId::Left);
    const ChartAxisStyle& other = chart.Style().Axis(swap ? AxisId::Left : AxisId::Bottom);
    EXPECT_TRUE(value.Grid.Visible) << swap;
    EXPECT_EQ(value.Grid.Color, QColor(192, 192, 192));
    EXPECT_EQ(value.Grid.Style, Qt::DotLine);
    EXPECT_FALSE(value.Ticks.Visible);
    EXPECT_FALSE(other.Grid.Visible);
    EXPECT_TRUE(other.Ticks.Visible);
    EXPECT_EQ(chart.Style().Axis(AxisId::Left).LabelSeparation, 100);
    EXPECT_EQ(chart.Style().Axis(AxisId::Bottom).LabelSeparation, 50);
    // The left labels take the face only as the value axis.
    EXPECT_EQ(chart.Style().Axis(AxisId::Left).LabelsFont.Name == "Segoe UI", !swap);
    EXPECT_EQ(chart.Style().Title.Shape.Font.Name, "Segoe UI Light");
    EXPECT_EQ(chart.Style().SubTitle.Shape.Font.Name, "Segoe UI");
    EXPECT_FALSE(chart.Style().View3D);
  }
}

TEST_F(ChartConfigTest, ChartWithoutSeriesRunsEveryStep) {
  Chart chart;
  EXPECT_NO_THROW({
    TChartConfig::ConfigChart(chart, true);
    TChartConfig::ConfigChartSeries(cctPrinting, chart);
    TChartConfig::ConfigMarks(chart);
    TChartConfig::ConfigureChartColors(cctPrinting, chart);
    TChartConfig::ConfigureChartColors(cctDisplay, chart);
    chart.ToBitmap(QSize(100, 80));
  });
  EXPECT_EQ(chart.Style().Color, kSkin.ContentColor);
}

TEST_F(ChartConfigTest, FailedPrintDrawingLeavesTheScreenLook) {
  ChartView view;
  view.resize(400, 300);
  Chart& chart = view.chart();
  FullChart(chart);
  TChartConfig::ConfigChart(chart, false);
  TChartConfig::ConfigureChartColors(cctDisplay, chart);
  const ChartStyle screen = chart.Style();
  const std::vector<ChartSeriesStyle> screenSeries = SeriesStyles(chart);
  chart.Axis(AxisId::Left).LabelsFormat = "$#,###0";

  bool drawn = false;
  chart.OnAfterDraw = [&](QPainter&, const ChartGeometry& geometry) {
    drawn = true;
    EXPECT_EQ(geometry.ChartRect.size(), QSizeF(640, 480));
    EXPECT_EQ(chart.Style().Color, QColor(Qt::white));  // drawn in the print scheme
    throw std::runtime_error("drawing failed");
  };
  EXPECT_THROW(chart.ToMetafile(QSize(640, 480), false,
                                [](Chart& c) {
                                  TChartConfig::ConfigureChartColors(cctPrinting, c);
                                  c.Style().Title.Shape.Font.Name = "Arial";
                                  c.Axis(AxisId::Left).LabelsFormat = "#0%";
                                }),
               std::runtime_error);
  EXPECT_TRUE(drawn);
  ExpectSameLook(chart, screen, screenSeries);
  EXPECT_EQ(chart.Axis(AxisId::Left).LabelsFormat, "$#,###0");
  EXPECT_EQ(chart.LaidOutSize(), QSizeF(view.viewport()->size()));
  EXPECT_EQ(chart.qchart()->backgroundBrush().color(), kSkin.ContentColor);
}

// Runs in a child process at the density the parent asks for.
TEST(ChartConfigDensity, FontZoomInChild) {
  const QByteArray expected = qgetenv("KIVU_EXPECTED_FONT_ZOOM");
  if (expected.isEmpty()) GTEST_SKIP() << "run by FontZoomFollowsTheDensity";
  Chart chart;
  TChartConfig::ConfigChart(chart, false);
  EXPECT_EQ(chart.Style().FontZoom, expected.toInt());
  ChartView view;
  TChartConfig::ConfigChart(view.chart(), false);
  EXPECT_EQ(view.chart().Style().FontZoom, expected.toInt());
}

TEST(ChartConfigDensity, FontZoomFollowsTheDensity) {
  if (!qgetenv("KIVU_EXPECTED_FONT_ZOOM").isEmpty()) GTEST_SKIP();
  for (auto [dpi, zoom] : {std::pair{96, 100}, std::pair{120, 125}, std::pair{144, 150}}) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_FONT_DPI", QString::number(dpi));
    env.insert("KIVU_EXPECTED_FONT_ZOOM", QString::number(zoom));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=ChartConfigDensity.FontZoomInChild"});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString output = QString::fromUtf8(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << dpi << " dpi:\n" << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
  }
}

class TwoChartForm : public TKIVUBaseForm {
public:
  TwoChartForm() {
    auto* layout = new QVBoxLayout(this);
    First = new ChartView(this);
    auto* nested = new QWidget(this);
    auto* inner = new QVBoxLayout(nested);
    Second = new ChartView(nested);
    inner->addWidget(Second);
    layout->addWidget(First);
    layout->addWidget(nested);
  }
  ChartView* First;
  ChartView* Second;
};

TEST_F(ChartConfigTest, DensityChangeRecoloursEveryChartOnceCreated) {
  RegisterChartConfigServices();
  TwoChartForm form;
  form.resize(400, 600);
  form.show();
  auto toPrint = [&] {
    for (ChartView* v : {form.First, form.Second}) {
      v->chart().AddSeries(SeriesKind::Bar, "A").Add(1);
      TChartConfig::ConfigureChartColors(cctPrinting, v->chart());
    }
  };
  auto densityChange = [&] {
    QEvent event(QEvent::ScreenChangeInternal);
    QCoreApplication::sendEvent(&form, &event);
  };
  toPrint();
  densityChange();  // before AfterCreate: nothing
  EXPECT_EQ(form.First->chart().Style().Color, QColor(Qt::white));
  EXPECT_EQ(form.Second->chart().Style().Color, QColor(Qt::white));

  kui::DrainQueuedCalls();
  ASSERT_TRUE(form.AfterCreateCalled());
  toPrint();
  densityChange();
  for (ChartView* v : {form.First, form.Second}) {
    EXPECT_EQ(v->chart().Style().Color, kSkin.ContentColor);
    EXPECT_EQ(v->chart().Style().Title.Shape.Font.Color, kSkin.ContentTextColor);
    EXPECT_EQ(v->chart().qchart()->backgroundBrush().color(), kSkin.ContentColor);
  }
}

}  // namespace
}  // namespace kivu

namespace kivu {
namespace {

// The program's look on a horizontal stacked bar chart with two stack
// groups, two-line labels and one bold label; written out for a person.
TEST_F(ChartConfigTest, ConfiguredHorizontalBarsDraw) {
  Chart chart;
  chart.Style().Title.Text = "Income at Ages";
  chart.Style().Legend.Alignment = LegendAlignment::Bottom;
  const char* labels[] = {"Age 62\n2031", "Age 65\n2034", "Age 67\n2036"};
  Series& pension = chart.AddSeries(SeriesKind::HorizBar, "Pension");
  Series& social = chart.AddSeries(SeriesKind::HorizBar, "Social Security");
  Series& need = chart.AddSeries(SeriesKind::HorizBar, "Need");
  pension.Color = QColor(68, 114, 196);
  social.Color = QColor(112, 173, 71);
  need.Color = QColor(237, 125, 49);
  for (Series* s : {&pension, &social, &need}) {
    s->Stack = Stacking::Stacked;
    s->MarksCentered = true;
    s->HideZeroMarks = true;
    s->Style.Marks.Visible = true;
    s->MarksFormat = "$#,###0";
  }
  need.StackGroup = 1;
  for (int i = 0; i < 3; ++i) {
    pension.Add(30000 + 2000 * i, labels[i]);
    social.Add(i == 0 ? 0 : 18000 + 1000 * i, labels[i]);
    need.Add(52000, labels[i]);
  }
  chart.Axis(AxisId::Bottom).LabelsFormat = "$#,###0";
  chart.OnGetAxisLabelFont = [](AxisId axis, int index, ChartFont& font) {
    if (axis == AxisId::Left && index == 1) font.Bold = true;
  };
  TChartConfig::ConfigChart(chart, true);
  SetChartSkinColorsSource({});
  TChartConfig::ConfigureChartColors(cctDisplay, chart);

  const QImage image = chart.ToBitmap(QSize(480, 320));
  QDir().mkpath(QString(kivu::test::ArtifactsFolder()));
  EXPECT_TRUE(image.save(QString(kivu::test::ArtifactsFolder()) + "/chart_configured_hbar.png"));
  // Eight marks: the zero value has none; each is centred in its segment.
  chart.Layout(QSizeF(480, 320));
  ASSERT_EQ(chart.Marks().size(), 8u);
  for (const MarkInfo& m : chart.Marks())
    EXPECT_TRUE(chart.BarRect(*m.Owner, m.Index)->contains(m.Rect.center())) << m.Text.toStdString();
  EXPECT_EQ(chart.AxisLabels(AxisId::Left).front(), "Age 62\n2031");
}

}  // namespace
}  // namespace kivu
