#include "calculators/batch/charts/bp_gap_sum_chart_builder.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <map>
#include <string>

#include "calculators/batch/images/bp_gap_sum_chart_source.h"
#include "calculators/batch/model/bp_gap_summary.h"
#include "calculators/batch/model/bp_printing_config.h"
#include "calculators/batch/record/bp_gap_sum_print.h"
#include "shared/money_routines.h"
#include "shared/rtl/format.h"
#include "ui/framework/color_convert.h"
#include "ui/framework/qt_text.h"

namespace kivu {

using kui::QColorOf;
using kui::charts::AxisId;
using kui::charts::Chart;
using kui::charts::ChartGeometry;
using kui::charts::LegendAlignment;
using kui::charts::Series;
using kui::charts::SeriesKind;
using kui::charts::Stacking;
using report::MemDataSet;

namespace {

const QColor kGapSumAxisGrey(0xC0, 0xC0, 0xC0);
const QColor kGapSumGridGrey(0xE0, 0xE0, 0xE0);

// The colours series take in turn when the layout gives no palette.
const std::array<QColor, 8>& GapSumDefaultColours() {
  static const std::array<QColor, 8> colours{QColor(68, 114, 196), QColor(237, 125, 49), QColor(112, 173, 71),
                                             QColor(255, 192, 0),  QColor(91, 155, 213), QColor(165, 165, 165),
                                             QColor(158, 72, 14),  QColor(38, 68, 120)};
  return colours;
}

double Rounded(double aValue) { return RoundToDecimals(aValue, 0); }

// One chart being built: the module it reads and the colours its series
// take in turn.
class TGapSumChartMaker {
public:
  TGapSumChartMaker(const TdmBPGapSumPrint& aModule, const QSize& aSize) : M(aModule), Size(aSize) {
    for (std::int32_t colour : M.ColorPalette()) FPalette.push_back(QColorOf(colour));
    if (FPalette.empty()) FPalette.assign(GapSumDefaultColours().begin(), GapSumDefaultColours().end());
  }

  std::unique_ptr<Chart> Build(int aIndex);

private:
  // ---- the two chart styles ----
  std::unique_ptr<Chart> NewChart(bool aHorizontal) {
    auto chart = std::make_unique<Chart>();
    auto& style = chart->Style();
    style.Title.Text.clear();
    style.Title.Visible = false;
    style.Title.Shape.Font.Size = 10;
    style.Color = Qt::white;
    style.OuterBevel = false;
    style.AllowZoom = false;
    style.BackWall.Pen = {kGapSumAxisGrey, false, 1, Qt::SolidLine};
    style.LeftWall.Color = Qt::white;
    style.View3D = M.Chart3D();
    for (AxisId id : {AxisId::Left, AxisId::Bottom, AxisId::Right, AxisId::Top}) {
      auto& axis = style.Axis(id);
      axis.AxisPen = {kGapSumAxisGrey, true, 1, Qt::SolidLine};
      axis.LabelsFont.Name = QStringLiteral("Arial Narrow");
      axis.Title.Font.Size = 10;
      axis.Grid.Color = kGapSumGridGrey;
      axis.Ticks.Visible = false;
      axis.MinorTicks.Visible = false;
      axis.InnerTicks.Visible = false;
    }
    auto& legend = style.Legend;
    legend.Visible = true;
    legend.Alignment = LegendAlignment::Bottom;
    legend.Shape.Frame.Visible = false;
    legend.Shape.Shadow.Visible = false;
    legend.Title.Font.Bold = false;
    legend.SymbolShadow.Visible = false;
    legend.SymbolPen.Visible = false;
    auto& left = style.Axis(AxisId::Left);
    auto& bottom = style.Axis(AxisId::Bottom);
    if (aHorizontal) {
      left.Grid.Visible = false;
      chart->Axis(AxisId::Left).Automatic = true;
      bottom.Grid.Visible = true;
      auto& values = chart->Axis(AxisId::Bottom);
      values.Automatic = false;
      values.Minimum = 0;
      values.Maximum = 100;
      values.Increment = 25;
    } else {
      left.Grid.Visible = true;
      bottom.Grid.Visible = false;
    }
    return chart;
  }

  // ---- series ----
  Series& AddBar(Chart& aChart, SeriesKind aKind, const QString& aTitle) {
    Series& bar = aChart.AddSeries(aKind, aTitle);
    bar.Color = FPalette[FNextColour++ % FPalette.size()];
    bar.Style.Pen.Visible = false;
    bar.Style.Marks.Visible = true;
    bar.Style.Marks.Shape.Transparent = true;
    bar.Style.Marks.Shape.Frame.Visible = false;
    if (aTitle.isEmpty()) aChart.Style().Legend.Visible = false;
    return bar;
  }
  Series& AddStackedHorizBar(Chart& aChart, const QString& aTitle, std::int32_t aColour) {
    Series& bar = AddBar(aChart, SeriesKind::HorizBar, aTitle);
    --FNextColour;  // a colour of its own
    bar.Color = QColorOf(aColour);
    bar.Stack = Stacking::Stacked100;
    bar.MarksFormat = QStringLiteral("#0%");
    bar.MarksCentered = true;
    bar.HideZeroMarks = true;
    return bar;
  }
  Series& AddPie(Chart& aChart, const QString& aTitle) {
    Series& pie = aChart.AddSeries(SeriesKind::Pie, aTitle);
    pie.Style.Pen.Visible = false;
    pie.Style.Marks.Visible = true;
    pie.Style.Marks.Shape.Transparent = true;
    pie.Style.Marks.Shape.Frame.Visible = false;
    pie.Style.Marks.Shape.Shadow.Visible = false;
    pie.Style.Marks.CalloutPen = {Qt::black, true, 1, Qt::SolidLine};
    pie.Callouts = true;
    pie.HideZeroMarks = true;
    auto& legend = aChart.Style().Legend;
    legend.Visible = true;
    legend.Alignment = LegendAlignment::Right;
    return pie;
  }
  // Pies take the palette point by point.
  void ColourSlices(Series& aPie) {
    for (int i = 0; i < aPie.Count(); ++i) aPie.Point(i).Color = FPalette[static_cast<std::size_t>(i) % FPalette.size()];
  }

  // ---- rows ----
  std::vector<int> Rows(const MemDataSet& aData, bool aLastToFirst) const {
    std::vector<int> rows;
    for (int r = 0; r < aData.RecordCount(); ++r) rows.push_back(r);
    if (aLastToFirst) std::reverse(rows.begin(), rows.end());
    return rows;
  }
  static double Num(const MemDataSet& aData, int aRow, const char* aField) {
    return VarToFloatDef(aData.Value(aRow, aField), 0);
  }
  static QString Text(const MemDataSet& aData, int aRow, const char* aField) {
    return Q(AssignVarStr(aData.Value(aRow, aField)));
  }
  // A row whose values are none of them above 0 adds no point, unless the
  // report keeps zeros.
  bool Keeps(std::initializer_list<double> aValues) const {
    return M.IncludeZeros() || std::any_of(aValues.begin(), aValues.end(), [](double v) { return v > 0; });
  }
  static void SetAxis(Chart& aChart, AxisId aAxis, const char* aFormat, const QString& aTitle) {
    if (aFormat) aChart.Axis(aAxis).LabelsFormat = QString::fromLatin1(aFormat);
    if (!aTitle.isNull()) aChart.Axis(aAxis).TitleText = aTitle;
  }
  QString QTitle() const { return Q(M.QualifiedTitle()); }
  QString NonQTitle() const { return QStringLiteral("Non-") + QTitle(); }

  // ---- the builders ----
  std::unique_ptr<Chart> ByDate(int aIndex);
  std::unique_ptr<Chart> NeedByAge(const MemDataSet& aData);
  std::unique_ptr<Chart> ParticipationByAge(const MemDataSet& aData, bool aQualified);
  std::unique_ptr<Chart> NumbersByAge(const MemDataSet& aData, bool aQualified);
  std::unique_ptr<Chart> IncomeRatio(const MemDataSet& aData, bool aLastToFirst, bool aOneRow);
  std::unique_ptr<Chart> ContribPercent(const MemDataSet& aData, bool aQualified);
  std::unique_ptr<Chart> ContribCross(const MemDataSet& aData, bool aQualified, bool aByAge);
  std::unique_ptr<Chart> ReplacementPie(const MemDataSet& aData);
  std::unique_ptr<Chart> EmployeesByAgePies();
  std::unique_ptr<Chart> FundedByAge();

  const TdmBPGapSumPrint& M;
  QSize Size;
  std::vector<QColor> FPalette;
  std::size_t FNextColour = 0;
};

std::unique_ptr<Chart> TGapSumChartMaker::ByDate(int aIndex) {
  const MemDataSet& hist = M.mdHist;
  auto chart = NewChart(false);
  Chart& c = *chart;
  SetAxis(c, AxisId::Bottom, nullptr, QStringLiteral("Date"));
  struct TValue {
    Series* To;
    const char* Field;
    double Divisor;
    bool Round;
  };
  std::vector<TValue> values;
  switch (aIndex) {
    case 1: {
      Series& total = AddBar(c, SeriesKind::Bar, QStringLiteral("Total"));
      Series& qualified = AddBar(c, SeriesKind::Bar, QTitle());
      for (Series* s : {&total, &qualified}) s->MarksFormat = QStringLiteral("#,##0");
      values = {{&total, "Count", 1, false}, {&qualified, "Qualified", 1, false}};
      SetAxis(c, AxisId::Left, "#0", QStringLiteral("Number of Employees"));
      break;
    }
    case 2: {
      Series& in = AddBar(c, SeriesKind::Bar, QStringLiteral("Participating"));
      Series& out = AddBar(c, SeriesKind::Bar, QStringLiteral("Non-participating"));
      for (Series* s : {&in, &out}) s->MarksFormat = QStringLiteral("#0%");
      values = {{&in, "ParticipationPercent", 1, true}, {&out, "NonParticipationPercent", 1, true}};
      SetAxis(c, AxisId::Left, "#0%", QStringLiteral("Percent Participating"));
      break;
    }
    case 3: {
      Series& hce = AddBar(c, SeriesKind::Bar, QStringLiteral("Highly Compensated"));
      Series& nhce = AddBar(c, SeriesKind::Bar, QStringLiteral("Non-Highly Compensated"));
      for (Series* s : {&hce, &nhce}) s->MarksFormat = QStringLiteral("$#0.##");
      values = {{&hce, "AvgContribHCE", 1000, false}, {&nhce, "AvgContribNHCE", 1000, false}};
      SetAxis(c, AxisId::Left, "$#0", QStringLiteral("Annual Contribution\n(in thousands)"));
      break;
    }
    case 4: {
      Series& contrib = AddBar(c, SeriesKind::Bar, QTitle());
      contrib.MarksFormat = QStringLiteral("$#,###0");
      values = {{&contrib, "AvgQualContrib", 1, true}};
      SetAxis(c, AxisId::Left, "$#,###0", QStringLiteral("Annual Contribution"));
      break;
    }
    default: {  // 6
      Series& balance = AddBar(c, SeriesKind::Bar, QTitle());
      balance.MarksFormat = QStringLiteral("$#0");
      values = {{&balance, "AvgQualAccountBalance", 1000, true}};
      SetAxis(c, AxisId::Left, "$#0", QStringLiteral("Account Balance\n(in thousands)"));
      break;
    }
  }
  // The date charts without thousands hide their zero marks.
  const bool hideZeros = aIndex == 1 || aIndex == 2;
  for (const TValue& v : values) v.To->HideZeroMarks = hideZeros;
  for (int row : Rows(hist, false)) {
    const QString label = Text(hist, row, "DateDesc");
    for (const TValue& v : values) {
      const double value = Num(hist, row, v.Field) / v.Divisor;
      v.To->Add(v.Round ? Rounded(value) : value, label);
    }
  }
  return chart;
}

std::unique_ptr<Chart> TGapSumChartMaker::NeedByAge(const MemDataSet& aData) {
  auto chart = NewChart(false);
  Series& need = AddBar(*chart, SeriesKind::Bar, QString());
  need.MarksFormat = QStringLiteral("#0%");
  need.HideZeroMarks = true;
  for (int row : Rows(aData, true)) {
    const double value = Rounded(Num(aData, row, "AvgNeedRetirePercent"));
    if (Keeps({value})) need.Add(value, Text(aData, row, "RangeDesc"));
  }
  SetAxis(*chart, AxisId::Left, "#0%", QStringLiteral("% of Retirement Replacement Income"));
  SetAxis(*chart, AxisId::Bottom, nullptr, QStringLiteral("Age Group"));
  return chart;
}

std::unique_ptr<Chart> TGapSumChartMaker::ParticipationByAge(const MemDataSet& aData, bool aQualified) {
  auto chart = NewChart(false);
  Series& in = AddBar(*chart, SeriesKind::Bar, aQualified ? QTitle() : QStringLiteral("Participants"));
  Series& out = AddBar(*chart, SeriesKind::Bar, aQualified ? NonQTitle() : QStringLiteral("Non-participants"));
  for (Series* s : {&in, &out}) {
    s->MarksFormat = QStringLiteral("#0%");
    s->HideZeroMarks = true;
  }
  for (int row : Rows(aData, true)) {
    const double share = Rounded(Num(aData, row, "ParticipantsPercent"));
    const double rest = Rounded(Num(aData, row, "NonParticpantsPercent"));
    if (!Keeps({share, rest})) continue;
    const QString label = Text(aData, row, "RangeDesc");
    in.Add(share, label);
    out.Add(rest, label);
  }
  SetAxis(*chart, AxisId::Left, "#0%", QStringLiteral("Percentage"));
  SetAxis(*chart, AxisId::Bottom, nullptr, QStringLiteral("Age Group"));
  return chart;
}

std::unique_ptr<Chart> TGapSumChartMaker::NumbersByAge(const MemDataSet& aData, bool aQualified) {
  auto chart = NewChart(false);
  Series& total = AddBar(*chart, SeriesKind::Bar, QStringLiteral("Total"));
  Series& in = AddBar(*chart, SeriesKind::Bar, aQualified ? QTitle() : QStringLiteral("Participants"));
  Series& out = AddBar(*chart, SeriesKind::Bar, aQualified ? NonQTitle() : QStringLiteral("Non-participants"));
  for (Series* s : {&total, &in, &out}) {
    s->MarksFormat = QStringLiteral("#,##0");
    s->HideZeroMarks = true;
  }
  for (int row : Rows(aData, true)) {
    const double participants = Num(aData, row, "Participants");
    const double others = Num(aData, row, "NonParticipants");
    if (!Keeps({participants, others})) continue;
    const QString label = Text(aData, row, "RangeDesc");
    total.Add(Num(aData, row, "Count"), label);
    in.Add(participants, label);
    out.Add(others, label);
  }
  SetAxis(*chart, AxisId::Left, "#0", QStringLiteral("Number in Group"));
  SetAxis(*chart, AxisId::Bottom, nullptr, QStringLiteral("Age Group"));
  return chart;
}

std::unique_ptr<Chart> TGapSumChartMaker::IncomeRatio(const MemDataSet& aData, bool aLastToFirst, bool aOneRow) {
  auto chart = NewChart(true);
  Series& account = AddStackedHorizBar(*chart, QStringLiteral("Account"), M.ColorAccount);
  Series& ss = AddStackedHorizBar(*chart, QStringLiteral("Social Security"), M.ColorSS);
  Series& shortfall = AddStackedHorizBar(*chart, QStringLiteral("Shortfall"), M.ColorShortfall);
  for (int row : Rows(aData, aLastToFirst)) {
    const double a = Rounded(Num(aData, row, "AvgAccountPercent"));
    const double s = Rounded(Num(aData, row, "AvgSSPercent"));
    const double f = Rounded(Num(aData, row, "AvgShortfallPercent"));
    if (!aOneRow && !Keeps({a, s, f})) continue;
    const QString label = aOneRow ? QString() : Text(aData, row, "RangeDesc");
    account.Add(a, label);
    ss.Add(s, label);
    shortfall.Add(f, label);
  }
  SetAxis(*chart, AxisId::Bottom, "#0%", QString());
  if (aOneRow) chart->Axis(AxisId::Left).Labels = false;
  return chart;
}

std::unique_ptr<Chart> TGapSumChartMaker::ContribPercent(const MemDataSet& aData, bool aQualified) {
  auto chart = NewChart(true);
  Series& share = AddBar(*chart, SeriesKind::HorizBar, QString());
  share.MarksFormat = QStringLiteral("#0%");
  share.HideZeroMarks = true;
  for (int row : Rows(aData, false)) share.Add(Rounded(Num(aData, row, "CountPercent")), Text(aData, row, "RangeDesc"));
  SetAxis(*chart, AxisId::Left, nullptr, QStringLiteral("Contribution Percentage"));
  SetAxis(*chart, AxisId::Bottom, "#0%",
          aQualified ? QStringLiteral("Percent of ") + QTitle() : QStringLiteral("Percent of Participants"));
  return chart;
}

std::unique_ptr<Chart> TGapSumChartMaker::ContribCross(const MemDataSet& aData, bool aQualified, bool aByAge) {
  auto chart = NewChart(true);
  std::map<int, Series*> seriesOfRange;
  const char* labelField = aByAge ? "AgeRangeDesc" : "IncomeRangeDesc";
  for (int row : Rows(aData, false)) {
    const int id = static_cast<int>(VarToIntDef(aData.Value(row, "ContribRange_Id"), -1));
    Series*& series = seriesOfRange[id];
    if (!series) {
      series = &AddBar(*chart, SeriesKind::HorizBar, Text(aData, row, "ContribRangeDesc"));
      series->MarksFormat = QStringLiteral("#0%");
      series->BarWidthPercent = 80;
      series->HideZeroMarks = true;
    }
    series->Add(Rounded(Num(aData, row, "CountPercent")), Text(aData, row, labelField));
  }
  if (aByAge && !M.IncludeZeros() && chart->SeriesCount() > 0) {
    // Age groups without any contribution leave no empty column behind.
    int positions = 0;
    for (int s = 0; s < chart->SeriesCount(); ++s) positions = std::max(positions, chart->SeriesAt(s).Count());
    std::vector<bool> keep(static_cast<std::size_t>(positions), false);
    for (int s = 0; s < chart->SeriesCount(); ++s) {
      const Series& series = chart->SeriesAt(s);
      for (int i = 0; i < series.Count(); ++i)
        if (series.Point(i).Y > 0) keep[static_cast<std::size_t>(i)] = true;
    }
    for (int s = 0; s < chart->SeriesCount(); ++s) {
      Series& series = chart->SeriesAt(s);
      std::vector<kui::charts::SeriesPoint> points;
      for (int i = 0; i < series.Count(); ++i)
        if (keep[static_cast<std::size_t>(i)]) points.push_back(series.Point(i));
      series.Clear();
      for (const auto& p : points) series.Add(p.Y, p.Label, p.Color);
    }
  }
  SetAxis(*chart, AxisId::Left, nullptr,
          aByAge ? QStringLiteral("Age Group and Contribution Level")
                 : QStringLiteral("Annual Income and Contribution Level"));
  if (aByAge) chart->Axis(AxisId::Left).Inverted = true;
  SetAxis(*chart, AxisId::Bottom, "#0%",
          aQualified ? QStringLiteral("Percent of ") + QTitle() : QStringLiteral("Percent of Participants"));
  return chart;
}

std::unique_ptr<Chart> TGapSumChartMaker::ReplacementPie(const MemDataSet& aData) {
  auto chart = NewChart(false);
  Series& pie = AddPie(*chart, QString());
  for (int row : Rows(aData, false)) {
    const double count = Num(aData, row, "Count");
    if (Keeps({count})) pie.Add(count, Text(aData, row, "RangeDesc"));
  }
  ColourSlices(pie);
  chart->Style().Legend.TitleText = QStringLiteral("Replacement Income");
  return chart;
}

std::unique_ptr<Chart> TGapSumChartMaker::EmployeesByAgePies() {
  const MemDataSet& ages = M.mdClientGroupAge;
  auto chart = NewChart(false);
  Series& employees = AddPie(*chart, QStringLiteral("Employees"));
  Series& qualified = AddPie(*chart, QTitle());
  for (int row : Rows(ages, true)) {
    const QString label = Text(ages, row, "RangeDesc");
    const double count = Num(ages, row, "Count");
    const double inGroup = Num(ages, row, "Qualified");
    if (Keeps({count})) employees.Add(count, label);
    if (Keeps({inGroup})) qualified.Add(inGroup, label);
  }
  for (Series* pie : {&employees, &qualified}) ColourSlices(*pie);
  chart->OnGetMarkText = [](const Series& aSeries, int aIndex, const QString&) {
    return QString::fromStdString(FormatFloat("#,##0", aSeries.Point(aIndex).Y));
  };
  // The two pies side by side, clear of the legend on the right.
  const int w = Size.width(), h = Size.height();
  const int half = (w - 115) / 2;
  employees.CustomPosition = QRectF(QPointF(21, 9), QPointF(half, h - 9));
  qualified.CustomPosition = QRectF(QPointF(half + 21, 9), QPointF(w - 115, h - 9));
  chart->OnAfterDraw = [titles = std::vector<std::pair<QString, QRectF>>{
                            {employees.Title, *employees.CustomPosition},
                            {qualified.Title, *qualified.CustomPosition}}](QPainter& aPainter, const ChartGeometry&) {
    QFont font = aPainter.font();
    font.setBold(true);
    aPainter.setFont(font);
    aPainter.setPen(Qt::black);
    for (const auto& [title, place] : titles)
      aPainter.drawText(QRectF(place.topLeft(), QSizeF(place.width(), 20)), Qt::AlignLeft | Qt::AlignTop, title);
  };
  return chart;
}

std::unique_ptr<Chart> TGapSumChartMaker::FundedByAge() {
  auto chart = NewChart(false);
  chart->Style().View3D = false;
  chart->Style().Legend.Visible = false;
  Series& points = chart->AddSeries(SeriesKind::Point);
  points.Color = FPalette[FNextColour++ % FPalette.size()];
  points.PointerSize = QSizeF(3, 3);
  points.ShowInLegend = false;
  const bool fundedAlong = M.PrintingSettings().ScatterChartXAxis == bpscxaPercentFunded;
  double youngest = 0, oldest = 0;
  if (const TBPGapSummary* summary = M.GapSummary())
    for (const TBPGapSumClient* client : summary->Clients()) {
      youngest = points.Count() == 0 ? client->Age : std::min(youngest, client->Age);
      oldest = points.Count() == 0 ? client->Age : std::max(oldest, client->Age);
      if (fundedAlong)
        points.AddXY(client->PercentFunded, client->Age);
      else
        points.AddXY(client->Age, client->PercentFunded);
    }
  auto& age = chart->Axis(fundedAlong ? AxisId::Left : AxisId::Bottom);
  age.LabelsFormat = QStringLiteral("#0");
  age.TitleText = QStringLiteral("Age");
  age.Automatic = true;
  // Whole years at the least, and wider steps once a label a year would no
  // longer fit.
  age.Increment = std::max(1.0, std::ceil(kui::charts::NiceTicks(youngest, oldest, 12).Increment));
  auto& funded = chart->Axis(fundedAlong ? AxisId::Bottom : AxisId::Left);
  funded.LabelsFormat = QStringLiteral("#0%");
  funded.TitleText = QStringLiteral("Percent Funded");
  funded.Automatic = false;
  funded.Minimum = 0;
  funded.Maximum = 100;
  return chart;
}

std::unique_ptr<Chart> TGapSumChartMaker::Build(int aIndex) {
  switch (aIndex) {
    case 1: case 2: case 3: case 4: case 6: return ByDate(aIndex);
    case 5: return NeedByAge(M.mdClientGroupAge);
    case 17: return NeedByAge(M.mdQClientAge);
    case 0: return ParticipationByAge(M.mdClientGroupAge, false);
    case 23: return ParticipationByAge(M.mdQClientAge, true);
    case 15: return NumbersByAge(M.mdClientGroupAge, false);
    case 24: return NumbersByAge(M.mdQClientAge, true);
    case 10: return IncomeRatio(M.mdClientGroupAge, true, false);
    case 26: return IncomeRatio(M.mdQClientAge, true, false);
    case 11: return IncomeRatio(M.mdClientGroupYos, true, false);
    case 27: return IncomeRatio(M.mdQClientYos, true, false);
    case 9: return IncomeRatio(M.mdClientGroupIncome, false, false);
    case 25: return IncomeRatio(M.mdQClientIncome, false, false);
    case 8: return IncomeRatio(M.mdClientGroup, false, true);
    case 19: return IncomeRatio(M.mdQClient, false, true);
    case 12: return ContribPercent(M.mdClientGroupContrib, false);
    case 20: return ContribPercent(M.mdQClientContrib, true);
    case 13: return ContribCross(M.mdClientGroupIncomeContrib, false, false);
    case 21: return ContribCross(M.mdQClientIncomeContrib, true, false);
    case 14: return ContribCross(M.mdClientGroupAgeContrib, false, true);
    case 22: return ContribCross(M.mdQClientAgeContrib, true, true);
    case 7: return ReplacementPie(M.mdClientGroupReplace);
    case 18: return ReplacementPie(M.mdQClientReplace);
    case 16: return EmployeesByAgePies();
    case 28: return FundedByAge();
    default: return nullptr;
  }
}

}  // namespace

std::unique_ptr<Chart> BuildGapSumChart(const TdmBPGapSumPrint& aModule, int aIndex, const QSize& aSize) {
  if (aIndex < 0 || aIndex >= TdmBPGapSumPrint::ChartCount()) return nullptr;
  return TGapSumChartMaker(aModule, aSize).Build(aIndex);
}

bool DrawGapSumChartPicture(const TdmBPGapSumPrint& aModule, int aIndex, const QSize& aSize, QPicture& aPicture) {
  std::unique_ptr<Chart> chart = BuildGapSumChart(aModule, aIndex, aSize);
  if (!chart) return false;
  aPicture = chart->ToMetafile(aSize);
  return true;
}

void RegisterGapSumChartPictures() { SetDefaultBPGapSumChartSource(&DrawGapSumChartPicture); }

}  // namespace kivu
