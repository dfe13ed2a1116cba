#include "calculators/batch/charts/bp_chart_builder.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <map>

#include "calculators/batch/images/bp_chart_images.h"
#include "calculators/batch/model/bg_gap_values.h"
#include "calculators/batch/model/bg_phrases.h"
#include "calculators/batch/model/bg_report_layout.h"
#include "calculators/batch/model/bp_contrib_columns.h"
#include "ui/framework/color_convert.h"
#include "ui/framework/qt_text.h"

namespace kivu {

using kui::QColorOf;
using kui::charts::AxisId;
using kui::charts::Chart;
using kui::charts::LegendAlignment;
using kui::charts::LegendEntry;
using kui::charts::Series;
using kui::charts::SeriesKind;
using kui::charts::Stacking;

namespace {

const QColor kSilver(192, 192, 192);
const QString kChartFont = QStringLiteral("Segoe UI");

double MaxValue(const Chart& aChart, AxisId aAxis) {
  double result = 0;
  for (int s = 0; s < aChart.SeriesCount(); ++s) {
    const Series& series = aChart.SeriesAt(s);
    if (!series.Visible || series.VertAxis != aAxis) continue;
    if (series.Kind() == SeriesKind::Bar && series.StackGroup > 0) continue;  // summed below
    for (int i = 0; i < series.Count(); ++i)
      if (!series.Point(i).Null) result = std::max(result, series.Point(i).Y);
  }
  // Stacked bars reach the sum of their group.
  std::map<std::pair<int, int>, double> stacks;
  for (int s = 0; s < aChart.SeriesCount(); ++s) {
    const Series& series = aChart.SeriesAt(s);
    if (!series.Visible || series.Kind() != SeriesKind::Bar || series.StackGroup <= 0) continue;
    for (int i = 0; i < series.Count(); ++i)
      if (!series.Point(i).Null) result = std::max(result, stacks[{series.StackGroup, i}] += series.Point(i).Y);
  }
  return result;
}

Series& AddBar(Chart& aChart, const QString& aTitle, const QColor& aColor, int aStackGroup) {
  Series& bar = aChart.AddSeries(SeriesKind::Bar, aTitle);
  bar.Color = aColor;
  bar.Style.Marks.Visible = false;
  bar.Style.Pen = {aColor, true, 1, Qt::SolidLine};
  if (aStackGroup > 0) {
    bar.Stack = Stacking::Stacked;
    bar.StackGroup = aStackGroup;
  }
  return bar;
}

QString HeadingText(const TBPRecord& aHeading, int aColumn) {
  return aColumn < aHeading.Values().Count() ? Q(aHeading.Values().Items(aColumn)->DisplayValue) : QString();
}

void AddRowBars(Series& aSeries, const TBPRecord& aRow, const TBPRecord& aHeading) {
  for (int c = 0; c < aRow.Values().Count(); ++c) aSeries.Add(aRow.Values().Items(c)->Value, HeadingText(aHeading, c));
}

QColor ColorAt(const TReportDefColorArray& aColors, int aIndex) {
  return aIndex >= 0 && aIndex < static_cast<int>(aColors.size()) ? QColorOf(aColors[std::size_t(aIndex)])
                                                                   : QColor(Qt::gray);
}

void SetLegendLook(Chart& aChart) {
  auto& legend = aChart.Style().Legend;
  legend.Visible = true;
  legend.Alignment = LegendAlignment::Right;
  legend.Shape.Transparent = true;
  legend.Shape.Frame.Visible = false;
  legend.Shape.Shadow.Visible = false;
  legend.Shape.Font.Name = kChartFont;
  legend.Title.Font.Name = kChartFont;
  legend.Title.Font.Bold = false;
}

}  // namespace

void SetUpBPChart(Chart& aChart, bool aShowHorzLines, bool aShowLinesInFront) {
  auto& style = aChart.Style();
  style.Color = QColor(255, 255, 255);
  style.OuterBevel = false;
  style.Margins = {0, 0, 2, 0};
  style.View3D = false;
  style.AllowZoom = false;
  style.BackWall.Visible = false;
  style.BackWall.Pen.Color = kSilver;
  style.LeftWall.Visible = false;
  style.BottomWall.Visible = false;

  auto& left = style.Axis(AxisId::Left);
  left.Grid = {kSilver, aShowHorzLines, 1, Qt::SolidLine};
  left.MinorTicks.Visible = false;
  left.InnerTicks.Visible = false;
  left.Ticks = {kSilver, true, 1, Qt::DotLine};
  left.AxisPen = {kSilver, true, 1, Qt::SolidLine};
  left.LabelsFont.Name = kChartFont;
  left.Title.Font.Name = kChartFont;
  (void)aShowLinesInFront;  // the layer draws the grid behind the series either way
  auto& leftAxis = aChart.Axis(AxisId::Left);
  leftAxis.LabelsFormat = QStringLiteral("$#,##0");

  auto& bottom = style.Axis(AxisId::Bottom);
  bottom.AxisPen = {kSilver, true, 1, Qt::SolidLine};
  bottom.MinorTicks.Visible = false;
  bottom.Ticks.Visible = false;
  bottom.Grid.Visible = false;
  bottom.LabelsFont.Name = kChartFont;
  bottom.Title.Font.Name = kChartFont;
  SetLegendLook(aChart);

  Chart* chart = &aChart;
  aChart.OnGetAxisLabel = [chart](AxisId aAxis, double, const QString& aText) {
    if (aAxis != AxisId::Left) return aText;
    double maximum = MaxValue(*chart, AxisId::Left);
    if (!chart->Axis(AxisId::Left).Automatic) maximum = std::max(maximum, chart->Axis(AxisId::Left).Maximum);
    return Q(BPAxisLabel(aText.toStdString(), maximum));
  };
}

std::unique_ptr<Chart> BuildBPAccumChart(const TBPAccumGroup& aGroup, bool aSplit, const TReportDefs& aReportDefs,
                                         bool aShowHorzLines, bool aShowLinesInFront, TBPAccumColors& aColors) {
  auto chart = std::make_unique<Chart>();
  SetUpBPChart(*chart, aShowHorzLines, aShowLinesInFront);
  const TBPAccumRecords& rows = aGroup.Records();
  aColors = {};
  if (rows.Count() > 0) {
    const TBPRecord& heading = *rows.Items(0);
    if (!aSplit) {
      aColors.PreTax = aReportDefs.GetPrimaryColorArray(rows.Count() - 1);
      for (int r = 1; r < rows.Count(); ++r) {
        Series& bar = AddBar(*chart, Q(rows.Items(r)->Title), ColorAt(aColors.PreTax, r - 1), 0);
        AddRowBars(bar, *rows.Items(r), heading);
      }
    } else {
      const int pairs = (rows.Count() - 1) / 2;
      aColors.PreTax = aReportDefs.GetPrimaryColorArray(pairs);
      aColors.Roth = aReportDefs.GetSecondaryColorArray(pairs);
      for (int r = 1; r + 1 < rows.Count(); r += 2) {
        const int colour = (r - 1) / 2;
        Series& preTax = AddBar(*chart, Q(rows.Items(r)->Title), ColorAt(aColors.PreTax, colour), r);
        AddRowBars(preTax, *rows.Items(r), heading);
        Series& roth = AddBar(*chart, Q(rows.Items(r + 1)->Title), ColorAt(aColors.Roth, colour), r);
        roth.ShowInLegend = false;
        roth.StackGroup = r;
        AddRowBars(roth, *rows.Items(r + 1), heading);
      }
      auto& accounts = chart->AddExtraLegend();
      accounts.Entries = {LegendEntry{QStringLiteral("Pre-Tax"), {}, nullptr, 0},
                          LegendEntry{QStringLiteral("Roth"), {}, nullptr, 1}};
      accounts.Style = chart->Style().Legend;
      accounts.Style.TitleText = QStringLiteral("Accounts");
      accounts.Style.Title.Font.Bold = true;
      accounts.Position = QPointF(0, 0);
    }
  }
  chart->Axis(AxisId::Bottom).TitleText = QStringLiteral("Various Paycheck Contribution Levels");
  chart->Axis(AxisId::Left).TitleText = aGroup.IsRetireYear()
                                            ? QStringLiteral("Estimated Balance at Retirement")
                                            : QStringLiteral("Estimated Balance in ") + Q(aGroup.Title);
  auto& legend = chart->Style().Legend;
  legend.Alignment = LegendAlignment::Top;
  legend.TitleText = QStringLiteral("Rates of Return");
  legend.Title.Font.Bold = true;
  legend.Symbol = kui::charts::LegendSymbol::Rectangle;

  // The colours go with this chart: a later chart without the split draws
  // plain symbols whatever came before.
  const TBPAccumColors colours = aColors;
  chart->OnDrawLegendSymbol = [colours](int aLegend, const LegendEntry& aEntry, QPainter& aPainter,
                                        const QRectF& aRect) {
    if (aLegend == 0) {
      const QColor colour = aEntry.Owner ? aEntry.Owner->Color : aEntry.Color;
      if (colours.Roth.empty()) {
        aPainter.fillRect(aRect, colour);
        return;
      }
      const QRectF left(aRect.left(), aRect.top(), aRect.height(), aRect.height());
      aPainter.fillRect(left, colour);
      QColor roth = colour;
      for (std::size_t i = 0; i < colours.PreTax.size() && i < colours.Roth.size(); ++i)
        if (QColorOf(colours.PreTax[i]) == colour) roth = QColorOf(colours.Roth[i]);
      const QRectF right(aRect.right() - aRect.height(), aRect.top(), aRect.height(), aRect.height());
      aPainter.fillRect(right, roth);
      aPainter.setPen(roth);
      aPainter.drawRect(right);
      return;
    }
    const TReportDefColorArray& list = aEntry.PointIndex == 1 ? colours.Roth : colours.PreTax;
    if (list.empty()) return;
    const int count = static_cast<int>(list.size());
    const int width = static_cast<int>(aRect.width()) / count;
    for (int i = 0; i < count; ++i) {
      const double left = aRect.left() + i * width;
      const double right = i == count - 1 ? aRect.right() : left + width;
      aPainter.fillRect(QRectF(left, aRect.top(), right - left, aRect.height()), QColorOf(list[std::size_t(i)]));
    }
  };
  return chart;
}

void PlaceBPGapLegend(Chart& aChart, const QSize& aSize) {
  auto& legend = aChart.Style().Legend;
  if (legend.Alignment != LegendAlignment::Top || aChart.SeriesCount() == 0 || aChart.SeriesAt(0).Count() < 2) return;
  legend.Left.reset();
  aChart.Layout(QSizeF(aSize));
  legend.Left = aChart.AxisToPixel(AxisId::Bottom, aChart.SeriesAt(0).Point(1).X);
}

void PlaceBPAccountsLegend(Chart& aChart, const QSize& aSize) {
  if (aChart.ExtraLegendCount() == 0) return;
  aChart.Layout(QSizeF(aSize));
  QRectF main;
  for (int i = 0; i < static_cast<int>(aChart.LegendEntries().size()); ++i) main |= aChart.LegendItemRect(i);
  if (main.isNull()) return;
  aChart.ExtraLegendAt(0).Position = QPointF(main.left(), main.bottom() + 2);
}

std::unique_ptr<Chart> BuildBPPayoutChart(const TBPPayoutRate& aRate, const TReportDefs& aReportDefs,
                                          bool aShowHorzLines, bool aShowLinesInFront) {
  auto chart = std::make_unique<Chart>();
  SetUpBPChart(*chart, aShowHorzLines, aShowLinesInFront);
  const TBPRecords& rows = aRate.Records();
  if (rows.Count() > 0) {
    const TReportDefColorArray colours = aReportDefs.GetPrimaryColorArray(rows.Count() - 1);
    for (int r = 1; r < rows.Count(); ++r) {
      Series& bar = AddBar(*chart, Q(rows.Items(r)->Title), ColorAt(colours, r - 1), 0);
      AddRowBars(bar, *rows.Items(r), *rows.Items(0));
    }
  }
  chart->Axis(AxisId::Bottom).TitleText = QStringLiteral("Account Values at Retirement");
  chart->Style().Legend.TitleText = QStringLiteral("Rates of\r\nReturn");
  chart->Axis(AxisId::Left).TitleText = QStringLiteral("Hypothetical Monthly\rPayout Value");
  return chart;
}

std::unique_ptr<Chart> BuildBPGapChart(TBatchGapValues& aValues, const TBatchGapReportLayout& aLayout, bool aSecond) {
  const TBGChartOptions& options = aLayout.ChartOptions();
  auto chart = std::make_unique<Chart>();
  SetUpBPChart(*chart, options.ShowHorzLines, options.ShowLinesInFront);
  const double m = options.RetireIncomeType == bgritAnnual ? 12 : 1;
  chart->Axis(AxisId::Left).TitleText =
      Q(BatchPhrase(kGeneralBook, options.RetireIncomeType == bgritAnnual ? "AnnualIncome" : "MonthlyIncome"));
  chart->Style().Axis(AxisId::Left).Title.Font.Size = 10;
  const bool yearsAxis = options.HorzAxis == bgchaYearsInRetire;
  chart->Axis(AxisId::Bottom).TitleText = Q(BatchPhrase(kGeneralBook, yearsAxis ? "YearsInRetirement" : "AgeInRetirement"));
  chart->Style().Axis(AxisId::Bottom).Title.Font.Size = 10;
  auto& legend = chart->Style().Legend;
  legend.Alignment = aSecond ? LegendAlignment::Right : LegendAlignment::Top;
  legend.Symbol = aSecond ? kui::charts::LegendSymbol::Square : kui::charts::LegendSymbol::Rectangle;
  chart->OnDrawLegendSymbol = [](int, const LegendEntry& aEntry, QPainter& aPainter, const QRectF& aRect) {
    QColor colour = aEntry.Owner ? aEntry.Owner->Color : aEntry.Color;
    if (aEntry.Owner && aEntry.Owner->Transparency > 0) colour.setAlphaF(1 - aEntry.Owner->Transparency / 100.0);
    aPainter.fillRect(aRect, QColor(255, 255, 255));
    aPainter.fillRect(aRect, colour);
  };

  TBGRetireActIncomesList& years = aValues.AvgMonthlyValues();
  const int count = years.Count();
  std::vector<double> total(static_cast<std::size_t>(count), 0.0);
  // Where incomes stop: the year index, the series that drop, their level.
  struct StepDown {
    int X;
    double Value;
    std::vector<Series*> Drops;
  };
  std::vector<StepDown> steps;
  auto addStep = [&steps](int aX, Series* aSeries, double aValue) {
    for (StepDown& s : steps)
      if (s.X == aX) {
        s.Drops.push_back(aSeries);
        return;
      }
    steps.push_back({aX, aValue, {aSeries}});
  };
  struct Kind {
    TBatchGapActType Type;
    QString Title;
    TColor Colour;
  };
  const std::array<Kind, 5> kinds{{
      {bgatSS, Q(BatchPhrase(kGeneralBook, "SocialSecurity")), options.SSActColor()},
      {bgatDBAct, Q(aLayout.DBAccount().Name), options.DBActColor()},
      {bgatDCPreTax, Q(BatchPhrase(kGeneralBook, "RetirementPlan")), options.PreTaxActColor()},
      {bgatDCRoth, QStringLiteral("Roth"), options.RothActColor()},
      {bgatShortfall, Q(BatchPhrase(kGeneralBook, "ProjectedShortfall")), options.ShortfallColor()},
  }};
  for (const Kind& kind : kinds) {
    if (kind.Type != bgatDCPreTax && !aValues.ActiveActs(kind.Type)) continue;
    Series& area = chart->AddSeries(SeriesKind::Area, kind.Title);
    area.Color = QColorOf(kind.Colour);
    area.Style.Pen.Visible = false;
    area.Style.LinePen.Visible = false;
    area.Style.AreaLinesPen.Visible = false;
    if (kind.Type == bgatShortfall) area.Transparency = std::clamp(options.ShortfallTransparency, 0, 100);
    // Kinds added later reach higher: drawn behind the earlier ones.
    chart->MoveToBack(area);
    for (int q = 0; q < count; ++q) {
      const TBGRetireActIncomes& year = *years.Items(q);
      const double income = year.IncomeByActType(kind.Type).ToDouble();
      const QString label = q == 0 ? QStringLiteral(" ") : QString::number(yearsAxis ? q : year.Age);
      double& running = total[std::size_t(q)];
      if (income > 1) {
        running += income;
        area.AddXY(q, m * running, label);
        if (q < count - 1 && years.Items(q + 1)->IncomeByActType(kind.Type).ToDouble() == 0)
          addStep(q, &area, (running - income) * m);
      } else if (running > 0) {
        area.AddXY(q, m * running, label);
      } else if (kind.Type == bgatShortfall && q < count - 1 &&
                 years.Items(q + 1)->IncomeByActType(bgatShortfall).ToDouble() > 0) {
        area.AddXY(q, m * running, label);  // the shortfall area starts at its base
      } else {
        area.AddNullXY(q, label);
      }
    }
  }
  // From the highest year down, so every lower year's index stays its year.
  std::sort(steps.begin(), steps.end(), [](const StepDown& a, const StepDown& b) { return a.X < b.X; });
  for (auto step = steps.rbegin(); step != steps.rend(); ++step)
    for (int s = 0; s < chart->SeriesCount(); ++s) {
      Series& series = chart->SeriesAt(s);
      const bool drops = std::find(step->Drops.begin(), step->Drops.end(), &series) != step->Drops.end();
      if (drops)
        series.InsertXY(step->X, step->Value);
      else if (step->X < series.Count()) {
        const kui::charts::SeriesPoint own = series.Point(step->X);
        const int added = series.InsertXY(step->X, own.Y, own.Label);
        series.Point(added).Null = own.Null;
      }
    }
  // The bottom axis shows the year labels of the points.
  Chart* raw = chart.get();
  auto leftLabel = chart->OnGetAxisLabel;
  chart->OnGetAxisLabel = [raw, leftLabel](AxisId aAxis, double aValue, const QString& aText) {
    if (aAxis == AxisId::Bottom && raw->SeriesCount() > 0) {
      const Series& first = raw->SeriesAt(0);
      for (int i = 0; i < first.Count(); ++i)
        if (first.Point(i).X == aValue) return first.Point(i).Label;
      return aText;
    }
    return leftLabel(aAxis, aValue, aText);
  };
  return chart;
}

}  // namespace kivu
