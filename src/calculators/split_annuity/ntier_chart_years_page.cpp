// The "Graphical Chart" page of the split annuity.
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <array>
#include <vector>

#include "calculators/split_annuity/model/ntier_calc.h"
#include "calculators/split_annuity/ntier_result_pages.h"
#include "calculators/split_annuity/ntier_zero_return_view.h"
#include "ui/chart_config/chart_config.h"
#include "ui/chart_config/report_chart_graphic.h"
#include "reports/engine/report_graphics.h"
#include "shared/color_routines.h"
#include "shared/text_utils.h"
#include "ui/charts/chart.h"
#include "ui/charts/chart_series.h"
#include "ui/framework/color_convert.h"

namespace kivu {

namespace {

using kui::charts::Series;
using kui::charts::SeriesKind;
using kui::charts::Stacking;

constexpr TColor kBalanceColor = 0x6E3C00;
constexpr TColor kBalanceFrom = 0xFFB030;
constexpr TColor kIncomeColor = 0x2A8CEB;
constexpr TColor kIncomeTo = 0x8AC0F4;
constexpr TColor kAccumColor = 0x87AE83;

std::vector<TColor> Gradient(TColor aFrom, TColor aTo, size_t aCount) {
  std::vector<TColor> colors(aCount);
  if (aCount > 0) MakeColorGradient(aFrom, aTo, colors);
  return colors;
}

void StyleArea(Series& aSeries) {
  aSeries.Stack = Stacking::Stacked;
  aSeries.Style.Pen.Visible = false;
  aSeries.Style.AreaLinesPen.Visible = false;
  aSeries.Style.Marks.Visible = false;
}

void StyleBars(Series& aSeries) {
  // The tiers pay in different years, so stacked bars never hide each other.
  aSeries.Stack = Stacking::Stacked;
  aSeries.Style.Pen.Visible = false;
  aSeries.Style.Marks.Visible = false;
}

double TierValue(TTier& aTier, int aYearNu, double TNTierTierYear::*aField) {
  const TNTierTierYear* year = aTier.TierYears().GetYear(0, aYearNu);
  return year ? year->*aField : 0;
}

QCheckBox* Check(const char* aName, const char* aCaption, QWidget* aParent) {
  auto* box = new QCheckBox(QString::fromLatin1(aCaption), aParent);
  box->setObjectName(QString::fromLatin1(aName));
  box->setChecked(true);
  return box;
}

QRadioButton* Radio(const char* aName, const char* aCaption, QWidget* aParent) {
  auto* button = new QRadioButton(QString::fromLatin1(aCaption), aParent);
  button->setObjectName(QString::fromLatin1(aName));
  return button;
}

}  // namespace

TframeNTierChartYears::TframeNTierChartYears(QWidget* aOwner, TNTierCalcClass& aCalcs)
    : TframeNTierBaseCalcs(aOwner, aCalcs), FChart(new kui::charts::ChartView(this)) {
  setObjectName("TframeNTierChartYears");
  auto* layout = new QVBoxLayout(this);
  auto* header = new QHBoxLayout();
  FCalcType = new QGroupBox(QStringLiteral("Calculation Type"), this);
  auto* calcLayout = new QVBoxLayout(FCalcType);
  FDataEntry = Radio("rbtnDisplayData", "Data Entry", FCalcType);
  FZeroRORs = Radio("rbtnDisplayZeroRORs", "0% Rate on Variable Accounts", FCalcType);
  FDataEntry->setChecked(true);
  calcLayout->addWidget(FDataEntry);
  calcLayout->addWidget(FZeroRORs);
  auto* displayType = new QGroupBox(QStringLiteral("Display Type"), this);
  auto* typeLayout = new QVBoxLayout(displayType);
  FDetail = Radio("rbtnDetailMode", "Display Details", displayType);
  FSimple = Radio("rbtnSimple", "Simple Mode", displayType);
  FDetail->setChecked(true);
  typeLayout->addWidget(FDetail);
  typeLayout->addWidget(FSimple);
  auto* displayData = new QGroupBox(QStringLiteral("Display Data"), this);
  auto* dataLayout = new QVBoxLayout(displayData);
  FBalance = Check("chkBalance", "Balance", displayData);
  FAfterTaxIncome = Check("chkAfterTaxIncome", "After-tax income", displayData);
  FAccumIncome = Check("chkAccumIncome", "Accumulated after-tax income", displayData);
  for (QCheckBox* box : {FBalance, FAfterTaxIncome, FAccumIncome}) dataLayout->addWidget(box);
  header->addWidget(FCalcType);
  header->addWidget(displayType);
  header->addWidget(displayData);
  header->addStretch(1);
  layout->addLayout(header);
  layout->addWidget(FChart, 1);
  FChart->setObjectName("chrtYears");
  kui::charts::Chart& chart = FChart->chart();
  TChartConfig::ConfigChart(chart, false);
  chart.Style().Title.Visible = false;
  chart.Style().Legend.Shape.Frame.Visible = false;
  chart.Style().Legend.Shape.Shadow.Visible = false;
  chart.Axis(kui::charts::AxisId::Left).Automatic = false;
  chart.Axis(kui::charts::AxisId::Left).Minimum = 0;
  TChartConfig::ConfigureChartColors(cctDisplay, chart);
  for (QRadioButton* button : {FDataEntry, FZeroRORs, FDetail, FSimple})
    connect(button, &QRadioButton::toggled, this, [this](bool aOn) {
      if (aOn) UpdateDisplay();
    });
  for (QCheckBox* box : {FBalance, FAfterTaxIncome, FAccumIncome})
    connect(box, &QCheckBox::toggled, this, [this] { UpdateDisplay(); });
}

void TframeNTierChartYears::UpdateDisplay() {
  const bool variable = FCalcs.UsesVariableAnnuity();
  FCalcType->setVisible(variable);
  kui::charts::Chart& chart = FChart->chart();
  chart.ClearSeries();
  {
    const bool zero = variable && ((FPrinting && FPrintingZeroPercent) || FZeroRORs->isChecked());
    TNTierZeroReturnView view(FCalcs, zero);
    if (FSimple->isChecked()) AddSimpleSeries();
    else AddDetailSeries();
  }
  chart.Invalidate();
}

void TframeNTierChartYears::AddAccumIncomeSeries() {
  if (!FAccumIncome->isChecked()) return;
  Series& accum = FChart->chart().AddSeries(SeriesKind::Line, QStringLiteral("Accumulated After-Tax Income"));
  accum.Color = kui::QColorOf(kAccumColor);
  accum.Style.Pen.Width = 4;
  accum.Style.Marks.Visible = false;
  const TNTierTierYears& years = FCalcs.Years();
  for (int i = 0; i < years.Count(); ++i) {
    if (years[i].AccumAfterTaxIncome > 0) accum.AddXY(i, years[i].AccumAfterTaxIncome, QString::number(i));
    else accum.AddNullXY(i, QString::number(i));
  }
}

void TframeNTierChartYears::AddSimpleSeries() {
  kui::charts::Chart& chart = FChart->chart();
  const TNTierTierYears& years = FCalcs.Years();
  if (FBalance->isChecked()) {
    Series& balance = chart.AddSeries(SeriesKind::Area, QStringLiteral("Balance"));
    balance.Color = kui::QColorOf(kBalanceColor);
    StyleArea(balance);
    for (int i = 0; i < years.Count(); ++i) {
      balance.AddXY(i, years[i].Balance, QString::number(i));
      if (i + 1 >= years.Count() || years[i].YearNu < 0) continue;
      // Where a tier is paid out the area steps down within the year.
      double paidOut = 0;
      for (int t = 0; t < FCalcs.TierCount(); ++t) {
        TTier& tier = FCalcs.Tier(t);
        tier.RecalcTierYears();
        const double now = TierValue(tier, years[i].YearNu, &TNTierTierYear::Balance);
        const double next = TierValue(tier, years[i + 1].YearNu, &TNTierTierYear::Balance);
        if (now > 0 && next <= 0) paidOut += now;
      }
      if (paidOut > 0) balance.AddXY(i, years[i].Balance - paidOut, QString::number(i));
    }
  }
  if (FAfterTaxIncome->isChecked()) {
    Series& income = chart.AddSeries(SeriesKind::Bar, QStringLiteral("Annual After-Tax Income"));
    income.Color = kui::QColorOf(kIncomeColor);
    StyleBars(income);
    for (int i = 0; i < years.Count(); ++i) income.AddXY(i, years[i].AfterTaxIncome, QString::number(i));
  }
  AddAccumIncomeSeries();
}

void TframeNTierChartYears::AddDetailSeries() {
  kui::charts::Chart& chart = FChart->chart();
  const TNTierTierYears& years = FCalcs.Years();
  const bool futureStart = FCalcs.StartMethod() == ntastFutureAge;
  if (FBalance->isChecked()) {
    // The accumulation area first, then the tiers from the final one back.
    std::vector<int> tiers;
    for (int t = FCalcs.TierCount() - 1; t >= 0; --t)
      if (FCalcs.Tier(t).TierYears().HasBalance()) tiers.push_back(t);
    const size_t areas = tiers.size() + (futureStart ? 1 : 0);
    const std::vector<TColor> colors = Gradient(kBalanceFrom, kBalanceColor, areas);
    size_t c = 0;
    if (futureStart) {
      Series& accum = chart.AddSeries(SeriesKind::Area, QStringLiteral("Balance for Accumulation"));
      accum.Color = kui::QColorOf(colors[c++]);
      StyleArea(accum);
      for (int i = 0; i < years.Count(); ++i) {
        const double value = years[i].YearNu <= 0 ? years[i].Balance : 0;
        if (value > 0) accum.AddXY(i, value, QString::number(i));
        else accum.AddNullXY(i, QString::number(i));
        if (years[i].YearNu == 0) accum.AddNullXY(i, QString::number(i));
      }
    }
    for (const int t : tiers) {
      TTier& tier = FCalcs.Tier(t);
      Series& area = chart.AddSeries(SeriesKind::Area, QString::fromStdString("Balance for " + tier.TierName()));
      area.Color = kui::QColorOf(colors[c++]);
      StyleArea(area);
      for (int i = 0; i < years.Count(); ++i) {
        const double value = TierValue(tier, years[i].YearNu, &TNTierTierYear::Balance);
        if (years[i].YearNu == 0 && value > 0) area.AddNullXY(i, QString::number(i));
        if (value > 0) area.AddXY(i, value, QString::number(i));
        else area.AddNullXY(i, QString::number(i));
        if (value > 0 && i + 1 < years.Count() &&
            TierValue(tier, years[i + 1].YearNu, &TNTierTierYear::Balance) <= 0)
          area.AddNullXY(i, QString::number(i));
      }
    }
  }
  if (FAfterTaxIncome->isChecked()) {
    std::vector<int> tiers;
    for (int t = 0; t < FCalcs.TierCount(); ++t)
      if (FCalcs.Tier(t).TierYears().HasIncome()) tiers.push_back(t);
    const std::vector<TColor> colors = Gradient(kIncomeColor, kIncomeTo, tiers.size());
    for (size_t k = 0; k < tiers.size(); ++k) {
      TTier& tier = FCalcs.Tier(tiers[k]);
      Series& bars =
          chart.AddSeries(SeriesKind::Bar, QString::fromStdString("Annual After-Tax Income for " + tier.TierName()));
      bars.Color = kui::QColorOf(colors[k]);
      StyleBars(bars);
      for (int i = 0; i < years.Count(); ++i) {
        const double value = TierValue(tier, years[i].YearNu, &TNTierTierYear::AfterTaxIncome);
        if (value > 0) bars.AddXY(i, value, QString::number(i));
        else bars.AddNullXY(i, QString::number(i));
      }
    }
  }
  AddAccumIncomeSeries();
}

void TframeNTierChartYears::SkinChanged() {
  TChartConfig::ConfigureChartColors(cctDisplay, FChart->chart());
  FChart->update();
}

bool TframeNTierChartYears::GetReportGraphic(TKIVUReportGraphic& aGraphic, bool aPrintingZeroPercent) {
  if (!SameText(aGraphic.Name(), "imgLiveNTierDetail")) return false;
  FPrinting = true;
  FPrintingZeroPercent = aPrintingZeroPercent;
  struct TPrinting {
    TframeNTierChartYears& Page;
    ~TPrinting() {
      Page.FPrinting = false;
      Page.UpdateDisplay();
    }
  } printing{*this};
  UpdateDisplay();
  DrawChartToReportGraphic(FChart->chart(), aGraphic);
  return true;
}

}  // namespace kivu
