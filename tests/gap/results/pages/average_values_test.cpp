// The Average Values page offscreen on a real projection: the grid of
// accounts with the client's fixed-income choices, the income-type
// sentence, and the chart printed for the report.
#include "gap/results/pages/average_values.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QCoreApplication>
#include <QImage>
#include <QTableWidget>

#include "engine/retire_income_percent_model.h"
#include "gap_core/results/db_option_household.h"
#include "ui/chart_config/chart_config.h"
#include "reports/engine/report_graphics.h"
#include "shared/ini_file.h"
#include "ui/charts/chart.h"

namespace kivu {
namespace {

using test::DBOptionHousehold;

class AverageValuesPageTest : public ::testing::Test {
protected:
  DBOptionHousehold H;
  TMemIniFile Ini;
  std::unique_ptr<TfrmDBCalcBaseFrame> Owned;
  TfrmDBCalcAverageValues* Page = nullptr;

  void Create() {
    Owned.reset();
    Owned = TfrmDBCalcAverageValues::Class().Create(nullptr, true, nullptr, H.Calcs.get(), nullptr);
    Owned->SetSettingsIni(&Ini);
    Page = static_cast<TfrmDBCalcAverageValues*>(Owned.get());
    Page->AfterCreate();
    Page->LoadData();
    Page->UpdateDisplay(pasDisplay);
  }
  void Settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }
  int PensionRow() const {
    QTableWidget& grid = *Page->FixedIncomeActs();
    for (int r = 0; r < grid.rowCount(); ++r)
      if (grid.item(r, 2)->text().startsWith("TDBAccount")) return r;
    return -1;
  }
  std::string SubFoot() const { return Page->AvgChart().Style().SubFoot.Text.toStdString(); }
};

// The household's defined-benefit pension is fixed income by the rule.
TEST_F(AverageValuesPageTest, ManualChoicesMoveIncomeAndAutomaticPutsTheRuleBack) {
  Create();
  const TIncomeTypeShares automatic = Page->Shares();
  ASSERT_GT(automatic.Amounts[itFixedIncome], Currency(0));
  const int pension = PensionRow();
  ASSERT_GE(pension, 0) << "the defined-benefit pension is listed";
  EXPECT_EQ(Page->FixedIncomeActs()->item(pension, 0)->checkState(), Qt::Checked);
  EXPECT_FALSE(Page->FixedIncomeActs()->isEnabled()) << "the grid waits for \"Manual\"";

  Page->FixedIncomeActMethod()->setCurrentIndex(fimManual);
  Settle();
  EXPECT_TRUE(Page->FixedIncomeActs()->isEnabled());
  Page->FixedIncomeActs()->item(PensionRow(), 0)->setCheckState(Qt::Unchecked);
  Settle();
  EXPECT_TRUE(Page->DataChanged());
  const TIncomeTypeShares manual = Page->Shares();
  const Currency moved = automatic.Amounts[itFixedIncome] - manual.Amounts[itFixedIncome];
  EXPECT_GT(moved, Currency(0));
  EXPECT_EQ(manual.Amounts[itFlexibleIncome], automatic.Amounts[itFlexibleIncome] + moved);

  // Back to "Automatic": the rule again, the choice in the grid untouched.
  Page->FixedIncomeActMethod()->setCurrentIndex(fimAutomatic);
  Settle();
  EXPECT_EQ(Page->Shares().Amounts[itFixedIncome], automatic.Amounts[itFixedIncome]);
  EXPECT_EQ(Page->FixedIncomeActs()->item(PensionRow(), 0)->checkState(), Qt::Unchecked);

  // Kept with the client through the program: see the gap window's test.
}

TEST_F(AverageValuesPageTest, TheSubFooterStatesTheShares) {
  Create();
  const TIncomeTypeShares& s = Page->Shares();
  ASSERT_GT(s.Total, Currency(0));
  EXPECT_NEAR(s.Percents[0] + s.Percents[1], 100, 0.11);
  EXPECT_EQ(SubFoot().rfind("Of the Income ", 0), 0u) << SubFoot();
  EXPECT_NE(SubFoot().find("is Flexible Income."), std::string::npos) << SubFoot();
  Page->IncludeShortfallAsIncomeType()->setChecked(true);
  EXPECT_EQ(SubFoot().find("Of the Income"), std::string::npos) << SubFoot();
  EXPECT_NE(SubFoot().find("is Income Shortfall."), std::string::npos) << SubFoot();
  Page->ShowIncomeByTypeInSubFooter()->setChecked(false);
  EXPECT_TRUE(SubFoot().empty());
}

TEST_F(AverageValuesPageTest, BarsAndPieByIncomeType) {
  Create();
  kui::charts::Chart& chart = Page->AvgChart();
  ASSERT_EQ(chart.SeriesCount(), 1);
  EXPECT_EQ(chart.SeriesAt(0).Kind(), kui::charts::SeriesKind::HorizBar);
  const kui::charts::Series& bars = chart.SeriesAt(0);
  ASSERT_GE(bars.Count(), 2);
  EXPECT_TRUE(bars.Point(bars.Count() - 1).Label.startsWith("Income Goal<br><b>$"));
  Page->ChartTypePie()->setChecked(true);
  Page->PieChartData()->setCurrentIndex(1);
  ASSERT_EQ(chart.SeriesAt(0).Kind(), kui::charts::SeriesKind::Pie);
  EXPECT_TRUE(chart.Style().Legend.Visible);
  EXPECT_FALSE(Page->ShowIncomeByTypeInSubFooter()->isEnabled());
  EXPECT_TRUE(Page->FixedIncomeGroup()->isEnabled());
  EXPECT_TRUE(chart.SeriesAt(0).Point(0).Label.startsWith("Fixed Income\n"));
}

// The ink of a band of rows left of the plot: the first and last dark column.
struct InkSpan {
  int First = -1, Last = -1;
};
InkSpan DarkColumns(const QImage& aImage, int aTop, int aBottom, int aRight) {
  InkSpan span;
  for (int y = std::max(0, aTop); y < std::min(aImage.height(), aBottom); ++y)
    for (int x = 0; x < std::min(aImage.width(), aRight); ++x)
      if (qGray(aImage.pixel(x, y)) < 110) {
        if (span.First < 0 || x < span.First) span.First = x;
        span.Last = std::max(span.Last, x);
      }
  return span;
}

// Each bar's label is its name over its bold value; the two lines end at
// the same edge beside the axis, whatever their widths.
TEST_F(AverageValuesPageTest, TheBarLabelsLineUpOnTheRight) {
  Create();
  kui::charts::Chart& chart = Page->AvgChart();
  ASSERT_EQ(chart.SeriesAt(0).Kind(), kui::charts::SeriesKind::HorizBar);
  const QSize size(700, 500);
  chart.Layout(size);
  const QRectF plot = chart.PlotArea();
  const kui::charts::Series& bars = chart.SeriesAt(0);
  std::vector<QRectF> places;
  for (int i = 0; i < bars.Count(); ++i) {
    const auto bar = chart.BarRect(bars, i);
    ASSERT_TRUE(bar.has_value()) << i;
    places.push_back(*bar);
  }
  const QImage image = chart.ToBitmap(size);
  const int right = static_cast<int>(plot.left()) - 3;
  const int lineHeight = 16;
  int unequalStarts = 0;
  for (std::size_t i = 0; i < places.size(); ++i) {
    const int middle = static_cast<int>(places[i].center().y());
    const InkSpan name = DarkColumns(image, middle - lineHeight - 2, middle - 1, right);
    const InkSpan value = DarkColumns(image, middle + 1, middle + lineHeight + 2, right);
    ASSERT_GE(name.Last, 0) << bars.Point(static_cast<int>(i)).Label.toStdString();
    ASSERT_GE(value.Last, 0) << bars.Point(static_cast<int>(i)).Label.toStdString();
    EXPECT_NEAR(name.Last, value.Last, 2) << bars.Point(static_cast<int>(i)).Label.toStdString();
    if (std::abs(name.First - value.First) > 4) ++unequalStarts;
  }
  EXPECT_GT(unequalStarts, 0) << "names and values of different widths";
}

// A shortfall near the whole need puts its bar near the plot's right edge:
// the wide mark beside it is drawn back over the bar, inside the plot, at
// every width of the chart.
TEST_F(AverageValuesPageTest, TheShortfallMarkStaysInsideThePlot) {
  TRetireIncomePercentModel& need = H.Calcs->RetireValues().IncomeModels().PercentModel();
  need.SetFirstRetired(400);
  need.SetBothRetired(400);
  need.SetSurvivor(400);
  Create();
  ASSERT_FALSE(Page->ShortfallMark().empty());
  kui::charts::Chart& chart = Page->AvgChart();
  const kui::charts::Series& bars = chart.SeriesAt(0);
  ASSERT_TRUE(bars.Point(0).Label.startsWith("Shortfall"));
  for (const QSizeF size : {QSizeF(900, 500), QSizeF(600, 400), QSizeF(420, 320)}) {
    chart.Layout(size);
    const QRectF plot = chart.PlotArea();
    const auto shortfall = std::find_if(chart.Marks().begin(), chart.Marks().end(),
                                        [](const kui::charts::MarkInfo& m) { return m.Index == 0; });
    ASSERT_NE(shortfall, chart.Marks().end()) << size.width();
    EXPECT_TRUE(shortfall->Text.startsWith("Represents ")) << shortfall->Text.toStdString();
    EXPECT_LE(shortfall->Rect.right(), plot.right() + 0.5) << size.width();
    EXPECT_GE(shortfall->Rect.left(), plot.left() - 0.5) << size.width();
  }
}

TEST_F(AverageValuesPageTest, TheReportGraphicAndTheDisplayColoursAfterIt) {
  Create();
  kui::charts::Chart& chart = Page->AvgChart();
  TChartConfig::ConfigureChartColors(cctDisplay, chart);
  const kui::charts::ChartStyle display = chart.Style();
  TKIVUReportGraphic other("Gap_AccountValues", QRect(0, 0, 600, 400));
  EXPECT_FALSE(Page->GetReportGraphic(other));
  EXPECT_TRUE(other.Metafile().isNull());
  TKIVUReportGraphic rg("gap_avgvalues", QRect(0, 0, 600, 400));
  ASSERT_TRUE(Page->GetReportGraphic(rg));
  EXPECT_FALSE(rg.Metafile().isNull());
  EXPECT_GT(rg.Metafile().boundingRect().width(), 0);
  Settle();
  EXPECT_EQ(chart.Style().Color, display.Color);
  EXPECT_EQ(chart.Style().Title.Text, display.Title.Text);
  EXPECT_EQ(chart.Style().Title.Shape.Font.Color, display.Title.Shape.Font.Color);
  // Values are back in the labels for the screen.
  EXPECT_TRUE(chart.SeriesAt(0).Point(0).Label.contains("<br>"));
}

}  // namespace
}  // namespace kivu
