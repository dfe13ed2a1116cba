#include "ui/chart_config/chart_config.h"

#include "ui/framework/base_form.h"

namespace kivu {

using namespace kui::charts;

namespace {

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kOutlineGrey(128, 128, 128);
const QColor kGridSilver(192, 192, 192);
const QString kSegoeUI = QStringLiteral("Segoe UI");

std::function<TChartSkinColors()>& SkinSource() {
  static std::function<TChartSkinColors()> source;
  return source;
}

std::function<TChartReportDefColors()>& ReportDefSource() {
  static std::function<TChartReportDefColors()> source;
  return source;
}

TChartSkinColors SkinColors() {
  if (SkinSource()) return SkinSource()();
  return {kWhite, QColor(32, 31, 30), QColor(212, 212, 212)};
}

TChartReportDefColors ReportDefColors() {
  if (ReportDefSource()) return ReportDefSource()();
  return {QColor(64, 64, 64), QColor(0, 0, 128), QColor(0, 51, 102), kOutlineGrey};
}

void PlainFont(ChartFont& aFont, const QString& aName) {
  aFont.Bold = false;
  aFont.Italic = false;
  aFont.Name = aName;
  aFont.Color = kBlack;
}

// The callout, the font background and the outline elements of a series' marks.
void ColourMarksGroup(ChartMarksStyle& aMarks, const QColor& aColor) {
  aMarks.CalloutBrush = aColor;
  aMarks.CalloutPen.Color = aColor;
  aMarks.Shape.Font.Background = aColor;
  aMarks.Shape.Font.Outline.Color = aColor;
  aMarks.Shape.Frame.Color = aColor;
  aMarks.SymbolEmboss.Color = aColor;
  aMarks.SymbolPen.Color = aColor;
  aMarks.SymbolShadow.Color = aColor;
}

void ColourLegendLines(ChartLegendStyle& aLegend, const QColor& aColor) {
  aLegend.DividingLines.Color = aColor;
  aLegend.Shape.Emboss.Color = aColor;
  aLegend.Shape.Font.Background = aColor;
  aLegend.Shape.Font.Outline.Color = aColor;
  aLegend.Shape.Frame.Color = aColor;
  aLegend.Shape.Shadow.Color = aColor;
  aLegend.SymbolPen.Color = aColor;
  aLegend.Title.Font.Background = aColor;
  aLegend.Title.Font.Outline.Color = aColor;
  aLegend.Title.Frame.Color = aColor;
}

// The seventeen line-coloured elements of an axis.
void ColourAxisLines(ChartAxisStyle& aAxis, const QColor& aColor) {
  aAxis.LabelsFont.Background = aColor;
  aAxis.LabelsFont.Outline.Color = aColor;
  aAxis.LabelFormat.Emboss.Color = aColor;
  aAxis.LabelFormat.Font.Background = aColor;
  aAxis.LabelFormat.Font.Outline.Color = aColor;
  aAxis.LabelFormat.Frame.Color = aColor;
  aAxis.LabelFormat.Shadow.Color = aColor;
  aAxis.MinorGrid.Color = aColor;
  aAxis.Shape.Emboss.Color = aColor;
  aAxis.Shape.Font.Background = aColor;
  aAxis.Shape.Font.Outline.Color = aColor;
  aAxis.Shape.Shadow.Color = aColor;
  aAxis.Title.Emboss.Color = aColor;
  aAxis.Title.Font.Background = aColor;
  aAxis.Title.Font.Outline.Color = aColor;
  aAxis.Title.Frame.Color = aColor;
  aAxis.Title.Shadow.Color = aColor;
}

void ColourTitleLines(ChartTitleStyle& aTitle, const QColor& aColor) {
  aTitle.Shape.Emboss.Color = aColor;
  aTitle.Shape.Font.Outline.Color = aColor;
  aTitle.Shape.Frame.Color = aColor;
  aTitle.Shape.Shadow.Color = aColor;
}

}  // namespace

void SetChartSkinColorsSource(std::function<TChartSkinColors()> aSource) { SkinSource() = std::move(aSource); }
void SetChartReportDefSource(std::function<TChartReportDefColors()> aSource) {
  ReportDefSource() = std::move(aSource);
}

TChartSchemeColors TChartConfig::SchemeColors(TChartColorType aConfigFor) {
  if (aConfigFor == cctPrinting) {
    const TChartReportDefColors def = ReportDefColors();
    return {kWhite, def.TitleFontColor, def.SubHeaderFontColor, def.CaptionFontColor, def.VertLineColor};
  }
  const TChartSkinColors skin = SkinColors();
  return {skin.ContentColor, skin.ContentTextColor, skin.ContentTextColor, skin.ContentTextColor, skin.GridLine};
}

QColor TChartConfig::GetFontColor(TChartColorType aConfigFor) {
  return aConfigFor == cctPrinting ? kBlack : SkinColors().ContentTextColor;
}

void TChartConfig::ConfigChart(Chart& aChart, bool aSwapAxis) {
  ChartStyle& style = aChart.Style();
  style.FontZoom = aChart.PixelsPerInch() * 100 / 96;

  PlainFont(style.Title.Shape.Font, QStringLiteral("Segoe UI Light"));
  PlainFont(style.SubTitle.Shape.Font, QStringLiteral("Segoe UI Light"));
  style.Shadow.Visible = false;
  style.InnerBevel = false;
  style.OuterBevel = false;

  ChartAxisStyle& value = style.Axis(aSwapAxis ? AxisId::Bottom : AxisId::Left);
  PlainFont(value.Title.Font, kSegoeUI);
  value.LabelsFont.Name = kSegoeUI;
  value.AxisPen.Width = 1;
  value.Ticks.Visible = false;
  value.MinorTicks.Visible = false;
  value.InnerTicks.Visible = false;
  value.Grid.Visible = true;
  value.Grid.Color = kGridSilver;
  value.Grid.Style = Qt::DotLine;

  ChartAxisStyle& other = style.Axis(aSwapAxis ? AxisId::Left : AxisId::Bottom);
  PlainFont(other.Title.Font, kSegoeUI);
  other.AxisPen.Width = 1;
  other.Grid.Visible = false;
  other.MinorTicks.Visible = false;
  other.InnerTicks.Visible = false;

  style.Axis(AxisId::Left).LabelSeparation = 100;
  style.Axis(AxisId::Bottom).LabelSeparation = 50;

  style.Color = kWhite;
  style.Axis(AxisId::Right).Visible = false;
  style.Axis(AxisId::Top).Visible = false;
  style.BackWall.Visible = false;
  style.LeftWall.Color = kWhite;

  ChartLegendStyle& legend = style.Legend;
  legend.Shape.Font.Name = kSegoeUI;
  legend.Symbol = LegendSymbol::Square;
  legend.SymbolPen.Visible = false;
  legend.SymbolShadow.Visible = false;
  legend.Gradient = false;
  legend.Shape.Shadow.Visible = false;
  legend.Shape.Frame.Visible = false;
  legend.Shape.Transparent = true;

  style.View3D = false;
  style.PanelGradient = false;
  style.AllowZoom = false;

  for (AxisId id : {AxisId::Depth, AxisId::DepthTop, AxisId::Right, AxisId::Top}) {
    ChartAxisStyle& axis = style.Axis(id);
    axis.LabelsFont.Name = kSegoeUI;
    axis.LabelFormat.Font.Name = kSegoeUI;
    axis.Shape.Font.Name = kSegoeUI;
    axis.Title.Font.Name = kSegoeUI;
  }
  ChartAxisStyle& bottom = style.Axis(AxisId::Bottom);
  bottom.LabelsFont.Name = kSegoeUI;
  bottom.LabelFormat.Font.Name = kSegoeUI;
  bottom.Shape.Font.Name = kSegoeUI;
  style.Axis(AxisId::Left).Shape.Font.Name = kSegoeUI;
  style.Foot.Shape.Font.Name = kSegoeUI;
  style.SubFoot.Shape.Font.Name = kSegoeUI;
  style.SubTitle.Shape.Font.Name = kSegoeUI;
  legend.Title.Font.Name = kSegoeUI;

  for (int i = 0; i < aChart.SeriesCount(); ++i) ConfigMarks(aChart.SeriesAt(i).Style.Marks);
  aChart.Invalidate();
}

void TChartConfig::ConfigChartSeries(TChartColorType aConfigFor, Chart& aChart) {
  (void)aConfigFor;  // both schemes give series the same outlines
  for (int i = 0; i < aChart.SeriesCount(); ++i) {
    Series& series = aChart.SeriesAt(i);
    ChartSeriesStyle& s = series.Style;
    s.Marks.Shape.Font.Color = kBlack;
    switch (series.Kind()) {
      case SeriesKind::Line:
        ColourMarksGroup(s.Marks, kOutlineGrey);
        s.Pen.Color = kOutlineGrey;
        s.PointerPen.Color = kOutlineGrey;
        break;
      case SeriesKind::Pie:
        ColourMarksGroup(s.Marks, kOutlineGrey);
        ColourLegendLines(s.OtherSliceLegend, kOutlineGrey);
        s.Pen.Color = kOutlineGrey;
        break;
      case SeriesKind::Area:
        s.AreaLinesPen.Color = kOutlineGrey;
        s.LinePen.Color = kOutlineGrey;
        ColourMarksGroup(s.Marks, kOutlineGrey);
        s.PointerPen.Color = kOutlineGrey;
        break;
      case SeriesKind::Bar:
      case SeriesKind::HorizBar:
        s.Pen.Color = kOutlineGrey;
        ColourMarksGroup(s.Marks, kOutlineGrey);
        s.TickLines.Color = kOutlineGrey;
        break;
      case SeriesKind::Point:
        ColourMarksGroup(s.Marks, kBlack);
        s.Marks.Shape.Font.Color = kBlack;
        s.PointerPen.Color = kBlack;
        break;
      case SeriesKind::Other: break;
    }
  }
}

void TChartConfig::ConfigMarks(ChartMarksStyle& aMarks) { aMarks.Shape.Transparent = true; }

void TChartConfig::ConfigMarks(Chart& aChart) {
  for (int i = 0; i < aChart.SeriesCount(); ++i) ConfigMarks(aChart.SeriesAt(i).Style.Marks);
}

void TChartConfig::ConfigureChartColors(TChartColorType aConfigFor, Chart& aChart) {
  const TChartSchemeColors colors = SchemeColors(aConfigFor);
  ChartStyle& style = aChart.Style();
  style.Color = colors.Background;

  style.Foot.Shape.Font.Color = colors.Text;
  style.Legend.Shape.Font.Color = colors.Text;
  style.Legend.Title.Font.Color = colors.Text;
  style.SubFoot.Shape.Font.Color = colors.Text;
  style.Axis(AxisId::Depth).Title.Font.Color = colors.Text;
  style.Axis(AxisId::DepthTop).Title.Font.Color = colors.Text;
  for (ChartAxisStyle& axis : style.Axes) axis.LabelFormat.Font.Color = colors.Text;

  style.Title.Shape.Font.Color = colors.ChartTitle;
  style.SubTitle.Shape.Font.Color = colors.ChartTitle;

  for (AxisId id : {AxisId::Bottom, AxisId::Left, AxisId::Right, AxisId::Top})
    style.Axis(id).Title.Font.Color = colors.AxisTitle;

  style.BackWall.Pen.Color = colors.Line;
  style.BackWall.Visible = false;
  style.Border.Color = colors.Line;
  style.Frame.Color = colors.Line;
  style.BottomWall.Pen.Color = colors.Line;
  style.LeftWall.Pen.Color = colors.Line;
  style.RightWall.Pen.Color = colors.Line;
  for (ChartAxisStyle& axis : style.Axes) ColourAxisLines(axis, colors.Line);
  for (ChartTitleStyle* title : {&style.Title, &style.SubTitle, &style.Foot, &style.SubFoot})
    ColourTitleLines(*title, colors.Line);
  ColourLegendLines(style.Legend, colors.Line);

  ConfigChartSeries(aConfigFor, aChart);
  ConfigMarks(aChart);
  aChart.Invalidate();
}

void RegisterChartConfigServices() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  AddMonitorDpiChangedStep([](QWidget& aWindow) {
    for (Chart* chart : kui::charts::ChartsOn(aWindow)) TChartConfig::ConfigureChartColors(cctDisplay, *chart);
  });
}

}  // namespace kivu
