#include "gap/results/pages/taxation_chart_pages.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "engine/annual_taxation_items.h"
#include "engine/retire_account_income.h"
#include "engine/retire_calcs.h"
#include "engine/retire_income_dollar_model.h"
#include "engine/retire_saving_values.h"
#include "gap/results/pages/taxation_comparison.h"
#include "gap_core/settings/gap_chart_config.h"
#include "model/accounts/retire_account.h"
#include "ui/chart_config/chart_config.h"
#include "shared/amount_texts.h"
#include "shared/color_routines.h"
#include "shared/report_graphic_names.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"
#include "ui/charts/chart.h"
#include "ui/framework/color_convert.h"

namespace kivu {

namespace charts = kui::charts;

namespace {

QToolButton* ModeButton(QWidget* aOwner, const char* aName, const char* aCaption) {
  auto* b = new QToolButton(aOwner);
  b->setObjectName(aName);
  b->setText(QString::fromUtf8(aCaption));
  b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  return b;
}

}  // namespace

// ---- TframeTaxChartPage -----------------------------------------------------

TframeTaxChartPage::TframeTaxChartPage(QWidget* aOwner, TRetireCalcs* aRetireCalcs, TGapChartConfig* aChartColors,
                                       bool aPie)
    : TframeBaseRetireTaxation(aOwner, aRetireCalcs, aChartColors), FPie(aPie) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  FTop = new QWidget(this);
  FTop->setObjectName("lgDisplayOption");
  new QHBoxLayout(FTop);
  FTop->hide();
  layout->addWidget(FTop);
  FView = new charts::ChartView(this);
  FView->setObjectName("chrActTaxation");
  layout->addWidget(FView, 1);
  FChart = &FView->chart();
  TChartConfig::ConfigChart(*FChart, false);
  charts::ChartStyle& style = FChart->Style();
  style.View3D = false;
  style.AllowZoom = false;
  style.Legend.Alignment = charts::LegendAlignment::Bottom;
  style.Legend.Shape.Frame.Visible = false;
  style.Legend.Visible = !aPie;
  FChart->OnGetMarkText = [this](const charts::Series&, int aIndex, const QString& aText) -> QString {
    if (!FPie || FModel.empty()) return aText;
    const auto& marks = FModel.front().Marks;
    return aIndex >= 0 && aIndex < static_cast<int>(marks.size()) ? QString::fromStdString(marks[aIndex]) : aText;
  };
}

void TframeTaxChartPage::SetSimpleView(bool aSimple) {
  charts::ChartStyle& style = FChart->Style();
  style.Title.Visible = !aSimple;
  if (FPie) {
    for (int i = 0; i < FChart->SeriesCount(); ++i) FChart->SeriesAt(i).Style.Marks.Visible = !aSimple;
  } else {
    style.Legend.Visible = !aSimple;
    style.Axis(charts::AxisId::Left).Visible = !aSimple;
    style.Axis(charts::AxisId::Bottom).Visible = !aSimple;
  }
}

void TframeTaxChartPage::AfterImage() {
  // Only the chart on screen needs laying out anew; a hidden one is laid out
  // when it is shown.
  if (!FView->isVisible()) return;
  FView->hide();
  FView->show();
  FView->Refresh();
}

void TframeTaxChartPage::Redraw() {
  // A hidden chart lays itself out when it is shown or drawn into a picture.
  if (FView->isVisible()) FChart->Invalidate();
}

void TframeTaxChartPage::SkinChanged() { TChartConfig::ConfigureChartColors(cctDisplay, *FChart); }

QColor TframeTaxChartPage::AccountColor(int aIndex) const {
  return FChartConfig ? kui::QColorOf(FChartConfig->AccountColorByIndex(aIndex))
                      : QColor::fromHsv((aIndex * 67) % 360, 160, 220);
}

TRetireSavingValues* TframeTaxChartPage::Values() const { return FRetireCalcs ? &FRetireCalcs->RetireValues() : nullptr; }

TAnnualTaxationItems* TframeTaxChartPage::Years() const {
  return FRetireCalcs ? &FRetireCalcs->RetireValues().TaxWiseIncome().TaxationItems() : nullptr;
}

void TframeTaxChartPage::SetTitles(const char* aTitle, const char* aBottom, const char* aLeft) {
  FChart->Style().Title.Text = QString::fromUtf8(aTitle);
  FChart->Axis(charts::AxisId::Bottom).TitleText = QString::fromUtf8(aBottom);
  FChart->Axis(charts::AxisId::Left).TitleText = QString::fromUtf8(aLeft);
}

void TframeTaxChartPage::ShowBars(std::vector<TTaxChartSeries> aSeries) {
  FModel = std::move(aSeries);
  FChart->ClearSeries();
  for (const TTaxChartSeries& s : FModel) {
    charts::Series& series = FChart->AddSeries(charts::SeriesKind::Bar, QString::fromStdString(s.Title));
    series.Stack = charts::Stacking::Stacked;
    series.BarWidthPercent = 60;
    series.Style.Marks.Visible = false;
    series.Style.Pen.Visible = false;
    series.Color = AccountColor(s.ColorIndex);
    for (const TTaxChartPoint& p : s.Points) {
      if (p.Empty) series.AddNull(QString::fromStdString(p.Label));
      else series.Add(p.Value, QString::fromStdString(p.Label));
    }
  }
  TChartConfig::ConfigChartSeries(cctDisplay, *FChart);
  Redraw();
}

void TframeTaxChartPage::ShowPie(TTaxChartSeries aSlices) {
  FModel = {std::move(aSlices)};
  FChart->ClearSeries();
  charts::Series& pie = FChart->AddSeries(charts::SeriesKind::Pie, QString::fromStdString(FModel.front().Title));
  pie.ColorEachPoint = true;
  TChartConfig::ConfigMarks(pie.Style.Marks);
  pie.Style.Marks.Visible = FChart->Style().Title.Visible;
  const auto& points = FModel.front().Points;
  for (size_t i = 0; i < points.size(); ++i)
    pie.Add(points[i].Value, QString::fromStdString(points[i].Label), AccountColor(FModel.front().ColorIndex + int(i)));
  Redraw();
}

// ---- the sub-pages ----------------------------------------------------------

TframeTaxYearlyTaxBrackets::TframeTaxYearlyTaxBrackets(QWidget* aOwner, TRetireCalcs* aCalcs, TGapChartConfig* aColors)
    : TframeTaxChartPage(aOwner, aCalcs, aColors, false) {
  setObjectName("frameTaxYearlyTaxBrackets");
  SetTitles("Retirement Income Needed by Year and Tax Bracket", "Retirement Years", "Pre-Tax Income Needed");
}

void TframeTaxYearlyTaxBrackets::UpdateDisplay() {
  if (TAnnualTaxationItems* years = Years()) ShowBars(YearlyNeedByBracket(*years));
}

TframeIncomeNeededByTaxBracket::TframeIncomeNeededByTaxBracket(QWidget* aOwner, TRetireCalcs* aCalcs,
                                                               TGapChartConfig* aColors)
    : TframeTaxChartPage(aOwner, aCalcs, aColors, true) {
  setObjectName("frameIncomeNeededByTaxBracket");
  SetTitles("Retirement Pre-Tax Income Needed by Tax Bracket", "", "");
}

void TframeIncomeNeededByTaxBracket::UpdateDisplay() {
  if (FRetireCalcs) ShowPie(NeedByBracketPie(FRetireCalcs->RetireValues().TaxWiseIncome().IncomeNeedBrackets()));
}

TframeIncomeVsTaxationbyYear::TframeIncomeVsTaxationbyYear(QWidget* aOwner, TRetireCalcs* aCalcs,
                                                           TGapChartConfig* aColors)
    : TframeTaxChartPage(aOwner, aCalcs, aColors, false) {
  setObjectName("frameIncomeVsTaxationbyYear");
  SetTitles("Income and Taxation by Year", "Retirement Years", "After Tax Retirement Income and Taxation");
}

void TframeIncomeVsTaxationbyYear::UpdateDisplay() {
  TAnnualTaxationItems* years = Years();
  if (!years) return;
  ShowBars(IncomeAndTaxationByYear(*years));
  if (FChartConfig && Chart()->SeriesCount() == 2) {
    Chart()->SeriesAt(0).Color = kui::QColorOf(FChartConfig->GroupedIncome());
    Chart()->SeriesAt(1).Color = kui::QColorOf(FChartConfig->Taxation());
  }
}

TframeIncomevsTaxation::TframeIncomevsTaxation(QWidget* aOwner, TRetireCalcs* aCalcs, TGapChartConfig* aColors)
    : TframeTaxChartPage(aOwner, aCalcs, aColors, true) {
  setObjectName("frameIncomevsTaxation");
  SetTitles("Account Distribution by Tax Bracket", "", "");
}

void TframeIncomevsTaxation::UpdateDisplay() {
  TAnnualTaxationItems* years = Years();
  if (!years) return;
  ShowPie(IncomeVsTaxationPie(years->GetTotalGrossIncome(), years->GetTotalNetIncome(), years->GetTotalTaxation()));
  if (FChartConfig && Chart()->SeriesCount() == 1) {
    charts::Series& pie = Chart()->SeriesAt(0);
    if (pie.Count() == 2) {
      pie.Point(0).Color = kui::QColorOf(FChartConfig->GroupedIncome());
      pie.Point(1).Color = kui::QColorOf(FChartConfig->Taxation());
    }
    pie.Style.Marks.Shape.Font.Color = Qt::white;
  }
}

TframeTaxByAct::TframeTaxByAct(QWidget* aOwner, TRetireCalcs* aCalcs, TGapChartConfig* aColors)
    : TframeTaxChartPage(aOwner, aCalcs, aColors, false) {
  setObjectName("frameTaxByAct");
  FActual = ModeButton(FTop, "btnActualTaxBracket", "Actual Tax-Bracket");
  FDist = ModeButton(FTop, "btnTaxBracketDist", "Income Tax-Bracket Distributed In");
  auto* row = static_cast<QHBoxLayout*>(FTop->layout());
  row->addWidget(new QLabel(QStringLiteral("Display Option"), FTop));
  row->addWidget(FActual);
  row->addWidget(FDist);
  row->addStretch(1);
  FTop->show();
  for (QToolButton* b : {FActual, FDist}) connect(b, &QToolButton::clicked, this, [this, b] { ButtonClick(b); });
  MarkButton(FDist, true);
  MarkButton(FActual, false);
  SetTitles("", "Retirement Income Accounts", "Total After-Tax Income during Retirement by Tax Bracket");
}

void TframeTaxByAct::ButtonClick(QToolButton* aSender) {
  FDisplayMode = aSender == FDist ? tdmIncomeTaxDistBracket : tdbActualTaxBracket;
  MarkButton(FDist, FDisplayMode == tdmIncomeTaxDistBracket);
  MarkButton(FActual, FDisplayMode == tdbActualTaxBracket);
  UpdateDisplay();
}

void TframeTaxByAct::UpdateDisplay() {
  const bool dist = FDisplayMode == tdmIncomeTaxDistBracket;
  Chart()->Style().Title.Text = dist ? QStringLiteral("Income Tax Bracket each Account was Distributed In")
                                     : QStringLiteral("Actual Taxation for each Account");
  TAnnualTaxationItems* years = Years();
  if (!years) return;
  const TRetireAccountIncomes& incomes = years->AccountIncomes();
  const TDoubleList& rateList = dist ? incomes.WithdrawalRates() : incomes.TaxRates();
  std::vector<double> rates;
  for (int i = 0; i < rateList.Count(); ++i) rates.push_back(rateList[i]);
  std::vector<const TRetireAccount*> accounts;
  std::vector<std::string> names;
  const TRetireAccounts& acts = Values()->Accounts();
  for (int i = 0; i < acts.Count(); ++i) {
    const TRetireAccount* act = acts.Items(i);
    if (!act->Active() && !act->HasIncome()) continue;
    accounts.push_back(act);
    names.push_back(act->Name());
  }
  ShowBars(AccountIncomeByBracket(names, rates, [&](int aAccount, double aRate) {
    const TRetireAccount* act = accounts[static_cast<size_t>(aAccount)];
    return dist ? incomes.IncomeByAccountAndWithdrawalBracket(act, aRate)
                : incomes.IncomeByAccountAndEffectiveBracket(act, aRate);
  }));
}

TframeTaxYearlyShortfall::TframeTaxYearlyShortfall(QWidget* aOwner, TRetireCalcs* aCalcs, TGapChartConfig* aColors)
    : TframeTaxChartPage(aOwner, aCalcs, aColors, false) {
  setObjectName("frameTaxYearlyShortfall");
  SetTitles("Retirement Income Shortfall by Year and Tax Bracket", "Retirement Years",
            "Pre-Tax Income Shortfall by Tax Bracket");
}

void TframeTaxYearlyShortfall::UpdateDisplay() {
  if (TAnnualTaxationItems* years = Years()) ShowBars(YearlyShortfallByBracket(*years));
}

TframeShortfallByBracket::TframeShortfallByBracket(QWidget* aOwner, TRetireCalcs* aCalcs, TGapChartConfig* aColors)
    : TframeTaxChartPage(aOwner, aCalcs, aColors, true) {
  setObjectName("frameShortfallByBracket");
  SetTitles("Retirement Pre-Tax Income Shortfall by Tax Bracket", "", "");
  Chart()->Style().Title.Shape.Font.Bold = true;
}

void TframeShortfallByBracket::UpdateDisplay() {
  if (TAnnualTaxationItems* years = Years()) ShowPie(ShortfallByBracketPie(years->ShortfallBrackets()));
}

TframeTaxAddSavingsByTaxBracket::TframeTaxAddSavingsByTaxBracket(QWidget* aOwner, TRetireCalcs* aCalcs,
                                                                 TGapChartConfig* aColors)
    : TframeTaxChartPage(aOwner, aCalcs, aColors, false) {
  setObjectName("frameTaxAddSavingsByTaxBracket");
  FByBracket = ModeButton(FTop, "btnAddSavingsByBracket", "Tax-Bracket");
  FByActType = ModeButton(FTop, "btnAddSavingsByActType", "Account Type");
  FShowMarks = new QCheckBox(QStringLiteral("Show Values in Chart"), FTop);
  FShowMarks->setObjectName("chkShowMarks");
  auto* row = static_cast<QHBoxLayout*>(FTop->layout());
  row->addWidget(new QLabel(QStringLiteral("Show Additional Savings By..."), FTop));
  row->addWidget(FByBracket);
  row->addWidget(FByActType);
  row->addStretch(1);
  row->addWidget(FShowMarks);
  FTop->show();
  for (QToolButton* b : {FByBracket, FByActType}) connect(b, &QToolButton::clicked, this, [this, b] { ButtonClick(b); });
  connect(FShowMarks, &QCheckBox::toggled, this, [this](bool aOn) {
    for (int i = 0; i < Chart()->SeriesCount(); ++i) Chart()->SeriesAt(i).Style.Marks.Visible = aOn;
    Redraw();
  });
  MarkButton(FByBracket, true);
  MarkButton(FByActType, false);
  FNote = new QLabel(this);
  FNote->setObjectName("lliAddSavingsNote");
  FNote->setWordWrap(true);
  layout()->addWidget(FNote);
  Chart()->Axis(charts::AxisId::Left).TitleText = QStringLiteral("Additional Monthly\rSavings Needed");
  Chart()->OnGetMarkText = [](const charts::Series& aSeries, int aIndex, const QString&) -> QString {
    const charts::SeriesPoint& p = aSeries.Point(aIndex);
    return p.Null ? QString() : QString::fromStdString(AddSavingsMarkText(p.Y));
  };
}

void TframeTaxAddSavingsByTaxBracket::ButtonClick(QToolButton* aSender) {
  FDisplayMode = aSender == FByActType ? asvByAccountType : asvByTaxBracket;
  MarkButton(FByActType, FDisplayMode == asvByAccountType);
  MarkButton(FByBracket, FDisplayMode == asvByTaxBracket);
  UpdateDisplay();
}

void TframeTaxAddSavingsByTaxBracket::UpdateDisplay() {
  FNote->setText(QString::fromStdString(GetAddSavingsNote(csClient)));
  BuildChart(FDisplayMode);
}

void TframeTaxAddSavingsByTaxBracket::BuildChart(TAddSavingsView aMode) {
  TRetireSavingValues* values = Values();
  if (!values) return;
  values->Calculate();
  TTaxChartSeries pre{"Pre-Tax", 0, {}, {}};
  TTaxChartSeries after{"After-Tax", 1, {}, {}};
  auto amount = [](Currency aValue) { return TTaxChartPoint{{}, AddSavingsBarValue(aValue), false}; };
  auto labelled = [](TTaxChartPoint aPoint, const char* aLabel) {
    aPoint.Label = aLabel;
    return aPoint;
  };
  const bool byType = aMode == asvByAccountType;
  charts::ChartStyle& style = Chart()->Style();
  style.Title.Text = QString::fromStdString(std::string("Additional Savings Needed by ") +
                                            (byType ? "Account Type" : "Tax Bracket"));
  style.SubTitle.Visible = byType;
  if (byType) {
    Chart()->Axis(charts::AxisId::Bottom).TitleText = QStringLiteral("\rAdditional Pre-Tax and After-Tax Savings Needed");
    double m = 0;
    if (auto* dollars = dynamic_cast<TRetireIncomeDollarModel*>(
            values->IncomeModels().ModelOfClass(RetireNeedsModelClassOf<TRetireIncomeDollarModel>())))
      m = dollars->MarginalTaxBracket();
    style.SubTitle.Text = QString::fromStdString(
        Format("Recommendations based on a %s%% current marginal tax bracket", {TrimmedValue(m, 2)}));
    pre.Points.push_back(labelled(amount(values->GetAddMonthlySavingsBelowBracket(csClient, rtsmPreTaxMoney, m)), "Pre-Tax"));
    after.Points.push_back({"Pre-Tax", 0, true});
    pre.Points.push_back(
        labelled(amount(values->GetAddMonthlySavingsAtBracket(csClient, rtsmPreTaxMoney, m)), "Pre-Tax or\rAfter-Tax (Roth)"));
    after.Points.push_back(
        labelled(amount(values->GetAddMonthlySavingsAtBracket(csClient, rtsmAfterTaxMoney, m)), "Pre-Tax or After-Tax (Roth)"));
    pre.Points.push_back({"After Tax\r(Roth)", 0, true});
    after.Points.push_back(
        labelled(amount(values->GetAddMonthlySavingsAboveBracket(csClient, rtsmAfterTaxMoney, m)), "After Tax (Roth)"));
  } else {
    Chart()->Axis(charts::AxisId::Bottom).TitleText = QStringLiteral("Illustrated Retirement Tax-Brackets");
    for (const TShortfallBracket* b : values->TaxWiseIncome().TaxationItems().ShortfallBrackets()) {
      const std::string label = TaxBracketLabel(b->Bracket());
      TTaxChartPoint p = amount(values->CalcAddMonthlySavings(csClient, rtsmPreTaxMoney, 0, b->Bracket()));
      p.Label = label;
      pre.Points.push_back(p);
      TTaxChartPoint a = amount(values->CalcAddMonthlySavings(csClient, rtsmAfterTaxMoney, 0, b->Bracket()));
      a.Label = label;
      after.Points.push_back(a);
    }
  }
  ShowBars({pre, after});
  for (int i = 0; i < Chart()->SeriesCount(); ++i) {
    charts::Series& s = Chart()->SeriesAt(i);
    s.Stack = charts::Stacking::None;
    s.Style.Marks.Visible = FShowMarks->isChecked();
  }
  Redraw();
}

bool TframeTaxAddSavingsByTaxBracket::GetImage(const std::string& aChartName, const QRect& aRect, bool aSimple,
                                               TTaxGraphicTarget aImage) {
  const std::string sub = ExtractGraphicSubName(aChartName);
  if (sub.empty() || aSimple) return TframeTaxChartPage::GetImage(aChartName, aRect, aSimple, aImage);
  const TAddSavingsView wanted = SameText(sub, "ByActType") ? asvByAccountType : asvByTaxBracket;
  if (wanted == FDisplayMode)
    return TframeTaxChartPage::GetImage(ExtractGraphicBaseName(aChartName), aRect, aSimple, aImage);
  struct Back {
    TframeTaxAddSavingsByTaxBracket& Page;
    ~Back() { Page.BuildChart(Page.FDisplayMode); }
  } back{*this};
  BuildChart(wanted);
  return TframeTaxChartPage::GetImage(ExtractGraphicBaseName(aChartName), aRect, aSimple, aImage);
}

void RegisterRetireTaxationSubPages() {
  RegisterRetireTaxationFrame(TframeTaxYearlyTaxBrackets::Class());
  RegisterRetireTaxationFrame(TframeIncomeNeededByTaxBracket::Class());
  RegisterRetireTaxationFrame(TframeIncomeVsTaxationbyYear::Class());
  RegisterRetireTaxationFrame(TframeIncomevsTaxation::Class());
  RegisterRetireTaxationFrame(TframeTaxByAct::Class());
  RegisterRetireTaxationFrame(TframeTaxYearlyShortfall::Class());
  RegisterRetireTaxationFrame(TframeShortfallByBracket::Class());
  RegisterRetireTaxationFrame(TframeTaxAddSavingsByTaxBracket::Class());
  RegisterRetireTaxationFrame(TframeTaxMethodComparison::Class());
}

}  // namespace kivu
