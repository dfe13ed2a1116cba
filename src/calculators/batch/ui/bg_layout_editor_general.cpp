// The participant gap layout editor's general pages: setup, paycheck,
// retirement income with its income tiers, retirement age, Social Security,
// the defined-benefit account and the contribution limits.
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "calculators/batch/model/bp_rounding.h"
#include "calculators/batch/ui/bg_report_layout_editor.h"
#include "calculators/batch/ui/layout_editor_controls.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/datetime.h"
#include "shared/rtl/format.h"
#include "ui/framework/choice_controls.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/editor_repository.h"
#include "ui/framework/editors.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"

namespace kivu {

namespace {

constexpr int clmTierIncome = 0;
constexpr int clmTierPercent = 1;
constexpr double kNewTierPercent = 80;

// Ascending by income, the open tier (-1) last.
bool TierBefore(double aIncome, double aOther) {
  if (aIncome < 0) return false;
  if (aOther < 0) return true;
  return aIncome < aOther;
}

}  // namespace

// ---- control factories: each user change marks the layout ----

kui::ImageComboBox* TfrmBatchGapReportLayoutEditor::NewChoice(const QString& aName, const char* const* aItems,
                                                             int aCount) {
  auto* choice = new kui::ImageComboBox;
  choice->setObjectName(aName);
  for (int i = 0; i < aCount; ++i) choice->AddImageItem(i, QString::fromUtf8(aItems[i]));
  choice->setCurrentIndex(0);
  connect(choice, &QComboBox::currentIndexChanged, this, [this] { DoChanged(); });
  return choice;
}

kui::SpinEdit* TfrmBatchGapReportLayoutEditor::NewSpin(const QString& aName, double aMin, double aMax, bool aInteger,
                                                      const std::string& aFormat) {
  auto* spin = new kui::SpinEdit;
  spin->setObjectName(aName);
  spin->Properties().MinValue = aMin;
  spin->Properties().MaxValue = aMax;
  spin->Properties().IsInteger = aInteger;
  spin->Properties().DisplayFormat = aFormat;
  spin->SetNullable(false);
  spin->SetValue(aMin);
  connect(spin, &kui::SpinEdit::exited, this, [this] { DoChanged(); });
  return spin;
}

void TfrmBatchGapReportLayoutEditor::BuildRepositoryItems() {
  FRepository = new kui::EditorRepository(this);
  kui::CurrencyProperties& income = FRepository->addCurrency("repTierIncome")->Properties;
  income.MinValue = Currency(0);
  income.MaxValue = Currency(9999999);
  income.DisplayFormat = "$,0;($,0)";
  kui::SpinProperties& percent = FRepository->addSpin("repTierPercent")->Properties;
  percent.MinValue = 1;
  percent.MaxValue = 100;
  BuildChangeRepositoryItems();
}

// ---- pages ----

void TfrmBatchGapReportLayoutEditor::BuildSetupPage(QGroupBox* aPage) {
  auto* layout = new QVBoxLayout(aPage);
  auto* rates = new QGroupBox("Rates of Return & Inflation");
  auto* ratesForm = new QFormLayout(rates);
  FPreRetireReturn = NewSpin("spnPreRetireReturn", 0, 12, false, ",#.#");
  FRetireReturn = NewSpin("spnRetirementReturn", 0, 12, false, ",#.#");
  FRetireInflation = NewSpin("spnRetireInflation", 0, 9, false, ",#.#");
  ratesForm->addRow("Prior to Retirement", FPreRetireReturn);
  ratesForm->addRow("During Retirement", FRetireReturn);
  ratesForm->addRow("Retirement Inflation", FRetireInflation);
  layout->addWidget(rates);
  auto* life = new QGroupBox("Life Expectancy");
  auto* lifeLayout = new QVBoxLayout(life);
  FLifeMethod = NewChoice("icbPayoutLifeExpectMethod", kBPLifeExpectMethodNames, 3);
  lifeLayout->addWidget(CaptionRow("Life Expectancy Method", FLifeMethod));
  FLifeYears = NewSpin("spnPayoutLifeExpectYears", 1, 100, false);
  FLifeYearsRow = CaptionRow("Years", FLifeYears);
  FLifeAge = NewSpin("spnPayoutLifeExpectAge", 1, 100, false);
  FLifeAgeRow = CaptionRow("Age", FLifeAge);
  lifeLayout->addWidget(FLifeYearsRow);
  lifeLayout->addWidget(FLifeAgeRow);
  layout->addWidget(life);
  FWordChoice = NewChoice("icbWordeChoiceRaises", kBPWordChoiceRaisesNames, 2);
  layout->addWidget(CaptionRow("Word Choice for \"Raises\"", FWordChoice));
  FRoundUp = NewCheck("lcbRoundContribUp", "Round-up Recommended Contribution to the Next Whole Percent");
  layout->addWidget(FRoundUp);
  FDecimals = NewSpin("spnContribPercentDecimalCount", 1, 3, true);
  layout->addWidget(CaptionRow(QString("Maximum Number of Decimals for Contribution Percent (%1 - %2)").arg(1).arg(3),
                               FDecimals));
  FERContribPage = NewCheck("lcbShowERContribSeparatePage", "Show Description of Employer Contribution on Separate Page");
  FDisclaimerPage = NewCheck("lcbShowDisclaimerSeparatePage", "Show Disclaimer on Separate Page");
  layout->addWidget(FERContribPage);
  layout->addWidget(FDisclaimerPage);
  layout->addStretch(1);
}

void TfrmBatchGapReportLayoutEditor::BuildPaycheckPage(QGroupBox* aPage) {
  auto* layout = new QVBoxLayout(aPage);
  auto* display = new QGroupBox("Display Options");
  auto* grid = new QGridLayout(display);
  FShowERContrib = NewCheck("lcbPaycheckShowERContrib", "Employer Contribution");
  FShowTotalContrib = NewCheck("lcbPaycheckShowTotalContrib", "Total Contribution");
  FShowChangeInTHP = NewCheck("lcbShowChangeInTHP", "Change in Take Home Pay");
  FShowIncreasedER = NewCheck("lcbPaycheckShowIncreasedERContrib", "Increased Employer Contribution");
  FShowTaxSavings = NewCheck("lcbPaycheckShowTaxSavings", "Tax Savings");
  grid->addWidget(FShowERContrib, 0, 0);
  grid->addWidget(FShowTotalContrib, 1, 0);
  grid->addWidget(FShowChangeInTHP, 2, 0);
  grid->addWidget(FShowIncreasedER, 0, 1);
  grid->addWidget(FShowTaxSavings, 1, 1);
  FPreTaxDisplay = NewChoice("icbPreTaxContribDisplayOption", kBGRetireActContribDisplayOptionNames,
                             kBGRetireActContribDisplayOptionCount);
  grid->addWidget(CaptionRow("Pre-Tax Display Values Option", FPreTaxDisplay), 3, 0, 1, 2);
  layout->addWidget(display);
  FCurrAllowAutoInc = NewCheck("lcbPaycheckCurrAllowAutoInc", "Allow Auto-Escalate on Current Paycheck");
  layout->addWidget(FCurrAllowAutoInc);
  layout->addStretch(1);
}

void TfrmBatchGapReportLayoutEditor::BuildRetireIncomePage(QGroupBox* aPage) {
  auto* layout = new QVBoxLayout(aPage);
  FFlat = NewRadio("lrbRetireIncomeMethodFlat", kBGRetirePercentOfIncomeMethodNames[bgpimFlat]);
  FIncomeBased = NewRadio("lrbRetireIncomeMethodIncomeBased", kBGRetirePercentOfIncomeMethodNames[bgpimIncomeBased]);
  layout->addWidget(FFlat);
  FPercentOfIncome = NewSpin("spnPercentOfIncome", 1, 100, false);
  layout->addWidget(CaptionRow("Percent of Income Needed in Retirement", FPercentOfIncome));
  layout->addWidget(FIncomeBased);
  FDefaultTiers = NewCheck("lcbUseDefaultRetireIncomeTiers", "Use Default Retirement Income Tiers");
  layout->addWidget(FDefaultTiers);
  FTierCOLA = NewSpin("curTIERCola", 0, 5, false, ",0.00%");
  layout->addWidget(CaptionRow("Tier COLA", FTierCOLA));
  FTierYear = NewSpin("spnRetireIncomeTiersBaseYear", 2000, YearOf(Now()), true);
  layout->addWidget(CaptionRow("Income Tiers Base Year", FTierYear));
  FNumTiers = NewSpin("spnNumIncomeTiers", kMinIncomeTiers, kMaxIncomeTiers, true);
  // A typed count is held in range, not refused.
  FNumTiers->Properties().OnValidate = [this](QObject*, std::string& aDisplay, std::string&, bool& aError) {
    double value = kMinIncomeTiers;
    try {
      value = FNumTiers->ParseEntry(aDisplay);
    } catch (const std::exception&) {
      value = FNumTiers->Value().value_or(kMinIncomeTiers);
    }
    aDisplay = FNumTiers->FormatValue(std::clamp<double>(std::lround(value), kMinIncomeTiers, kMaxIncomeTiers));
    aError = false;
  };
  layout->addWidget(CaptionRow("Number of Income Tiers", FNumTiers));
  auto* tierRow = new QHBoxLayout;
  FTierGrid = new kui::GridView;
  FTierGrid->setObjectName("grdIncomeTiers");
  FTierGrid->setRepository(FRepository);
  kui::GridColumn& income = FTierGrid->columns().add("clmHighIncome", "High Income (Today's Dollars)");
  income.Kind = kui::CellKind::Currency;
  income.RepositoryItem = "repTierIncome";
  income.ReadOnly = false;
  income.Width = 170;
  income.Alignment = Qt::AlignRight | Qt::AlignVCenter;
  income.DisplayText = [this](const kui::GridCell& aCell) -> std::optional<QString> { return IncomeTierText(aCell.Row); };
  // The open top tier has no income anyone types.
  income.CanEdit = [this](const kui::GridCell& aCell) { return aCell.Row < IncomeTierCount() - 1; };
  kui::GridColumn& percent = FTierGrid->columns().add("clmPercent", "Percent of Retirement Income");
  percent.Kind = kui::CellKind::Spin;
  percent.RepositoryItem = "repTierPercent";
  percent.ReadOnly = false;
  percent.Width = 170;
  for (int c = 0; c < 2; ++c) {
    FTierGrid->columns()[c].Sortable = FTierGrid->columns()[c].Filterable = FTierGrid->columns()[c].Hideable = false;
    FTierGrid->rootBand().addColumn(FTierGrid->columns()[c]);
  }
  FTierModel = kui::GridModel::unbound(FTierGrid->columns());
  FTierGrid->setGridModel(FTierModel.get());
  FTierGrid->setColumnSorting(false);
  FTierGrid->setColumnFiltering(false);
  FTierGrid->setGroupByBoxVisible(false);
  FTierGrid->setNavigatorButtons(false, false);
  FTierGrid->setEditing(true);
  connect(FTierModel.get(), &kui::GridModel::cellEdited, this, [this] {
    ResizeIncomeTiers();
    DoChanged();
  });
  tierRow->addWidget(FTierGrid, 1);
  FAssignDefaultTiers = new QPushButton("Assign\nDefault\nTiers");
  FAssignDefaultTiers->setObjectName("btnAssignDefaultIncomeTiers");
  connect(FAssignDefaultTiers, &QPushButton::clicked, this, [this] { AssignDefaultIncomeTiers(); });
  tierRow->addWidget(FAssignDefaultTiers);
  layout->addWidget(new QLabel("Income Tiers"));
  layout->addLayout(tierRow, 1);
  FSubtractContrib = NewCheck("lcbRetireIncomePercentSubtractContrib",
                              "Subtract Retirement Contribution Percent from Retirement Income Needed");
  layout->addWidget(FSubtractContrib);
}

void TfrmBatchGapReportLayoutEditor::BuildRetireAgePage(QGroupBox* aPage) {
  auto* layout = new QVBoxLayout(aPage);
  auto* age = new QGroupBox("Retirement Age");
  auto* ageLayout = new QVBoxLayout(age);
  FRetireAgeMethod = NewChoice("icbRetireAgeMethod", kBGRetireAgeMethodNames, 3);
  ageLayout->addWidget(CaptionRow("Retirement Age for Client", FRetireAgeMethod));
  FCustomRetireAge = NewSpin("spnCustomRetireAge", TBPRetireAgeConfig::kMinCustomRetireAge,
                             TBPRetireAgeConfig::kMaxCustomRetireAge, true);
  ageLayout->addWidget(CaptionRow("Custom Retirement Age", FCustomRetireAge));
  layout->addWidget(age);
  auto* close = new QGroupBox("Clients Close To/Already Retired");
  auto* closeLayout = new QVBoxLayout(close);
  FSkipRetired = NewCheck("lcbSkipRetiredClients", "Skip Reports for Clients that are Already Retired");
  closeLayout->addWidget(FSkipRetired);
  FCloseToRetireLabel = new QLabel;
  FCloseToRetireLabel->setObjectName("lblCloseToRetire");
  closeLayout->addWidget(FCloseToRetireLabel);
  FLeaveAlone = NewRadio("lrbRetireDateLeaveAlone", kBGCloseToRetireActionNames[bgcraLeaveAlone]);
  FPush6Months = NewRadio("lrbRetireDatePush6Months", kBGCloseToRetireActionNames[bgcraPush6Months]);
  FPush1Year = NewRadio("lrbRetireDatePushOneYear", kBGCloseToRetireActionNames[bgcraPush1Year]);
  for (QRadioButton* button : {FLeaveAlone, FPush6Months, FPush1Year}) closeLayout->addWidget(button);
  layout->addWidget(close);
  layout->addStretch(1);
}

void TfrmBatchGapReportLayoutEditor::BuildSocialSecurityPage(QGroupBox* aPage) {
  auto* layout = new QVBoxLayout(aPage);
  FIncludeSS = NewCheck("lcbIncludeSS", " Include Social Security");
  layout->addWidget(FIncludeSS);
  FSSStarts = NewChoice("icbSSStarts", kBGSocialSecurityStartMethodNames, 2);
  layout->addWidget(CaptionRow("Social Security Starts", FSSStarts));
  FSSInflation = NewSpin("spnSSInflationPercent", 1, 100, false);
  layout->addWidget(
      CaptionRow("Percent of Inflation that Social Security Increases (Pre-Retirement)", FSSInflation));
  FSSPercent = NewSpin("spnSSPercent", 1, 100, false);
  layout->addWidget(CaptionRow("Percent of the Calculated Social Security Value to Use (at Retirement)", FSSPercent));
  FSSMaxInflation = NewSpin("spnSSMaxInflation", 0, 9, false);
  layout->addWidget(CaptionRow("Maximum Inflation for Social Security (During Retirement)", FSSMaxInflation));
  FSSUseMinRaise = NewCheck("lcbSSUseMinimumRaise", "Use a Minimum Annual Raise when Calculating Historical Earnings");
  layout->addWidget(FSSUseMinRaise);
  FSSMinRaise = NewSpin("curSSMinimumRaise", 0, 9.9, false, ",0.0%;(,0.0%)");
  FSSMinRaiseRow = CaptionRow("Minimum Annual Raise", FSSMinRaise);
  layout->addWidget(FSSMinRaiseRow);
  layout->addStretch(1);
}

void TfrmBatchGapReportLayoutEditor::BuildDBAccountPage(QGroupBox* aPage) {
  auto* layout = new QVBoxLayout(aPage);
  FIncludeDB = NewCheck("lcbIllustratedDBAct", " Include Defined Benefit Account in Illustration");
  layout->addWidget(FIncludeDB);
  FDBName = new QLineEdit;
  FDBName->setObjectName("edtDBActName");
  connect(FDBName, &QLineEdit::editingFinished, this, [this] {
    if (FDBName->isModified()) {
      FDBName->setModified(false);
      DoChanged();
    }
  });
  layout->addWidget(CaptionRow("Defined Benefit Account Name", FDBName));
  FDBCOLAGroup = new QGroupBox("Cost of Living Adjustments");
  auto* cola = new QFormLayout(FDBCOLAGroup);
  FDBPreCOLA = NewSpin("curDBActPreCOLA", 0, 9.99, false, ",0.00%");
  FDBRetireCOLA = NewSpin("curDBActRetireCOLA", 0, 9.99, false, ",0.00%");
  FDBCompound = NewCheck("lcbDBActCOLA", "Compound Annual Increases");
  cola->addRow("Before Retirement", FDBPreCOLA);
  cola->addRow("During Retirement", FDBRetireCOLA);
  cola->addRow(FDBCompound);
  layout->addWidget(FDBCOLAGroup);
  layout->addStretch(1);
}

void TfrmBatchGapReportLayoutEditor::BuildContribLimitsPage(QGroupBox* aPage) {
  auto* layout = new QVBoxLayout(aPage);
  FHasThresholds = NewCheck("lcbLimitContribChanges", "Apply Limits to Contribution Changes");
  layout->addWidget(FHasThresholds);
  FLimitsGroup = new QGroupBox("Contribution Change Limits");
  FLimitsGroup->setObjectName("grpContribChangeLimits");
  auto* limits = new QFormLayout(FLimitsGroup);
  FMinRelative = NewSpin("curThresholdMinIncrease", 0, 100, false, "0.0%");
  FMinAbsolute = NewSpin("curFullyFundedMinValue", 0, 100, false, "0.0%");
  FMaxRelative = NewSpin("curThresholdMaxIncrease", 0, 100, false, "0.0%");
  FMaxAbsolute = NewSpin("curFullyFundedMaxValue", 0, 100, false, "0.0%");
  limits->addRow("Minimum Increase", FMinRelative);
  limits->addRow("Minimum Contribution", FMinAbsolute);
  limits->addRow("Maximum Increase", FMaxRelative);
  limits->addRow("Maximum Contribution", FMaxAbsolute);
  limits->addRow(NewBoldLabel("Notes"));
  limits->addRow(new QLabel("Threshold limits with zero values (\"0\") are ignored."));
  limits->addRow(new QLabel("Minimum increases are only applied when the Adjust Scenarios option is active"));
  layout->addWidget(FLimitsGroup);
  layout->addStretch(1);
}

// ---- income tiers ----

int TfrmBatchGapReportLayoutEditor::IncomeTierCount() const { return FTierModel->recordCount(); }

double TfrmBatchGapReportLayoutEditor::IncomeTierIncome(int aRow) const {
  const Variant value = FTierModel->value(aRow, clmTierIncome);
  return value.Kind() == Variant::vkCurrency ? value.AsCurrency().ToDouble() : VarToFloatDef(value, 0);
}

double TfrmBatchGapReportLayoutEditor::IncomeTierPercent(int aRow) const {
  return VarToFloatDef(FTierModel->value(aRow, clmTierPercent), 0);
}

QString TfrmBatchGapReportLayoutEditor::IncomeTierText(int aRow) const {
  if (aRow == IncomeTierCount() - 1) return "No Limit";
  return QString::fromStdString(FormatCurr("$,0;($,0)", Currency(IncomeTierIncome(aRow))));
}

// The rows as the grid shows them: ascending, the open tier last; the count
// as "Number of Income Tiers" holds it, new rows of 0 and 80 % in front.
void TfrmBatchGapReportLayoutEditor::ResizeIncomeTiers() {
  std::vector<std::pair<double, double>> rows;
  for (int r = 0; r < IncomeTierCount(); ++r) rows.emplace_back(IncomeTierIncome(r), IncomeTierPercent(r));
  const int count = std::clamp(SpinCount(FNumTiers), kMinIncomeTiers, kMaxIncomeTiers);
  while (static_cast<int>(rows.size()) < count) rows.insert(rows.begin(), {0.0, kNewTierPercent});
  while (static_cast<int>(rows.size()) > count) rows.erase(rows.begin());
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return TierBefore(a.first, b.first); });
  if (!rows.empty() && rows.back().first >= 0) rows.back().first = -1;
  FTierModel->beginUpdate();
  FTierModel->clear();
  for (const auto& [income, percent] : rows) FTierModel->appendRecord({Variant(Currency(income)), Variant(percent)});
  FTierModel->endUpdate();
}

void TfrmBatchGapReportLayoutEditor::AssignDefaultIncomeTiers() {
  static constexpr std::pair<double, double> kDefaults[] = {
      {20000, 94}, {30000, 90}, {40000, 85}, {50000, 81},  {60000, 78},  {70000, 77},
      {80000, 77}, {90000, 78}, {150000, 84}, {200000, 86}, {-1, 88}};
  {
    const TQuiet quiet(FLoading);
    FTierYear->SetValue(TBGRetireIncomeTiers::kDefaultTierYear);
    FNumTiers->SetValue(11);
    FTierModel->beginUpdate();
    FTierModel->clear();
    for (const auto& [income, percent] : kDefaults) FTierModel->appendRecord({Variant(Currency(income)), Variant(percent)});
    FTierModel->endUpdate();
  }
  DoChanged();
}

bool TfrmBatchGapReportLayoutEditor::CanStore() {
  // A tier without an income would swallow every income above the one before.
  for (int r = 0; r + 1 < IncomeTierCount(); ++r)
    if (IncomeTierIncome(r) <= 0) {
      kui::Dialogs::current().message(QString("The income tier in row %1 has no high income. Enter its income "
                                              "(\"Retirement Income\" page) before the layout is saved.")
                                          .arg(r + 1),
                                      "Income Tiers", kui::MsgIcon::Warning, kui::mbOK, kui::mbOK);
      return false;
    }
  return true;
}

// ---- layout into the controls and back ----

void TfrmBatchGapReportLayoutEditor::LoadSettings(const TBatchGapReportLayout& aLayout) {
  const TLoadScope loading(*this);
  if (!loading.Active()) return;
  FShown->Assign(aLayout);
  FPreRetireReturn->SetValue(aLayout.PreRetireReturn);
  FRetireReturn->SetValue(aLayout.RetireROR);
  FRetireInflation->SetValue(aLayout.RetireCOLA);
  FLifeMethod->SetValue(static_cast<int>(aLayout.LifeExpectMethod));
  FLifeYears->SetValue(aLayout.LifeExpectYears);
  FLifeAge->SetValue(aLayout.LifeExpectAge);
  FWordChoice->SetValue(static_cast<int>(aLayout.WordChoiceRaises));
  FRoundUp->setChecked(aLayout.RoundContribUp);
  FDecimals->SetValue(aLayout.ContribPercentDecimalCount);
  FERContribPage->setChecked(aLayout.ShowERContribSeparatePage);
  FDisclaimerPage->setChecked(aLayout.ShowDisclaimerSeparatePage);

  FShowERContrib->setChecked(aLayout.PaycheckShowERContrib);
  FShowTotalContrib->setChecked(aLayout.PaycheckShowTotalContrib);
  FShowChangeInTHP->setChecked(aLayout.PaycheckShowChangeInTHP);
  FShowIncreasedER->setChecked(aLayout.PaycheckShowIncreasedERContrib);
  FShowTaxSavings->setChecked(aLayout.PaycheckShowTaxSavings);
  FPreTaxDisplay->SetValue(static_cast<int>(aLayout.PreTaxContribDisplayOption));
  FCurrAllowAutoInc->setChecked(aLayout.CurrPayAllowAutoInc);

  (aLayout.RetireIncomeMethod == bgpimIncomeBased ? FIncomeBased : FFlat)->setChecked(true);
  FPercentOfIncome->SetValue(aLayout.RetireIncomePercent);
  FDefaultTiers->setChecked(aLayout.UseDefaultRetireIncomeTiers);
  const TBGRetireIncomeTiers& tiers = aLayout.RetireIncomeTiers();
  FTierCOLA->SetValue(tiers.TierCOLA);
  FTierYear->SetValue(tiers.RetireIncomeTierYear);
  FSubtractContrib->setChecked(aLayout.SubtractContribFromPercentOfIncome);
  FTierModel->beginUpdate();
  FTierModel->clear();
  for (const TBGRetireIncomeTier* tier : tiers)
    FTierModel->appendRecord({Variant(Currency(tier->HighIncome)), Variant(tier->PercentOfIncome)});
  FTierModel->endUpdate();
  FNumTiers->SetValue(std::clamp(tiers.Count(), kMinIncomeTiers, kMaxIncomeTiers));
  ResizeIncomeTiers();

  const TBPRetireAgeConfig& age = aLayout.RetireAge();
  FRetireAgeMethod->SetValue(static_cast<int>(age.RetireAgeMethod));
  FCustomRetireAge->SetValue(age.CustomRetireAge);
  FSkipRetired->setChecked(age.SkipRetiredClients);
  (age.CloseToRetireAction == bgcraPush6Months ? FPush6Months
   : age.CloseToRetireAction == bgcraPush1Year ? FPush1Year
                                               : FLeaveAlone)
      ->setChecked(true);

  const TBatchGapSocialSecurity& ss = aLayout.SocialSecurity();
  FIncludeSS->setChecked(ss.Include);
  FSSStarts->SetValue(static_cast<int>(ss.StartMethod));
  FSSInflation->SetValue(ss.PreRetirePercentCOLA);
  FSSPercent->SetValue(ss.CalcPercent);
  FSSMaxInflation->SetValue(ss.MaxInflation);
  FSSUseMinRaise->setChecked(ss.UseMinimumRaise);
  FSSMinRaise->SetValue(ss.MinimumAnnualRaise);

  const TBatchGapDBAct& db = aLayout.DBAccount();
  FIncludeDB->setChecked(db.Include);
  FDBName->setText(QString::fromStdString(db.Name));
  FDBName->setModified(false);
  FDBPreCOLA->SetValue(db.PreRetireCOLA);
  FDBRetireCOLA->SetValue(db.RetireCOLA);
  FDBCompound->setChecked(db.CompoundCOLA);

  LoadRothSettings(aLayout.RothAct());
  LoadChartSettings(aLayout.ChartOptions());
  LoadTextSettings(aLayout.CustomTexts());
  LoadReportSettings(aLayout);
  LoadAutoIncSettings(aLayout);

  const TBGFundingChangeOptions& funding = aLayout.FundingChangeOptions();
  FHasThresholds->setChecked(funding.HasThresholds);
  FMinRelative->SetValue(funding.MinRelativeValue);
  FMinAbsolute->SetValue(funding.MinAbsoluteValue);
  FMaxRelative->SetValue(funding.MaxRelativeValue);
  FMaxAbsolute->SetValue(funding.MaxAbsoluteValue);
  LoadChangeSettings(funding);
  LoadBenchmarkSettings(aLayout.SummaryOptions());
}

void TfrmBatchGapReportLayoutEditor::SaveSettings(TBatchGapReportLayout& aLayout) const {
  // What no page shows goes back as it was loaded.
  const int id = aLayout.ConfigID();
  const std::string name = aLayout.Name();
  aLayout.Assign(*FShown);
  aLayout.UpdateConfigID(id);
  aLayout.UpdateConfigName(name);

  aLayout.PreRetireReturn = bp::RoundToTenths(SpinValue(FPreRetireReturn));
  aLayout.RetireROR = bp::RoundToTenths(SpinValue(FRetireReturn));
  aLayout.RetireCOLA = bp::RoundToTenths(SpinValue(FRetireInflation));
  aLayout.LifeExpectMethod = Chosen<TBPLifeExpectMethod>(FLifeMethod);
  aLayout.LifeExpectYears = SpinValue(FLifeYears);
  aLayout.LifeExpectAge = SpinValue(FLifeAge);
  aLayout.WordChoiceRaises = Chosen<TBPWordChoiceRaises>(FWordChoice);
  aLayout.RoundContribUp = FRoundUp->isChecked();
  aLayout.ContribPercentDecimalCount = SpinCount(FDecimals);
  aLayout.ShowERContribSeparatePage = FERContribPage->isChecked();
  aLayout.ShowDisclaimerSeparatePage = FDisclaimerPage->isChecked();

  aLayout.PaycheckShowERContrib = FShowERContrib->isChecked();
  aLayout.PaycheckShowTotalContrib = FShowTotalContrib->isChecked();
  aLayout.PaycheckShowChangeInTHP = FShowChangeInTHP->isChecked();
  aLayout.PaycheckShowIncreasedERContrib = FShowIncreasedER->isChecked();
  aLayout.PaycheckShowTaxSavings = FShowTaxSavings->isChecked();
  aLayout.PreTaxContribDisplayOption = Chosen<TBGRetireActContribDisplayOption>(FPreTaxDisplay);
  aLayout.CurrPayAllowAutoInc = FCurrAllowAutoInc->isChecked();

  aLayout.RetireIncomeMethod = FIncomeBased->isChecked() ? bgpimIncomeBased : bgpimFlat;
  aLayout.RetireIncomePercent = SpinValue(FPercentOfIncome);
  aLayout.UseDefaultRetireIncomeTiers = FDefaultTiers->isChecked();
  aLayout.SubtractContribFromPercentOfIncome = FSubtractContrib->isChecked();
  TBGRetireIncomeTiers& tiers = aLayout.RetireIncomeTiers();
  tiers.Clear();
  tiers.RetireIncomeTierYear = SpinCount(FTierYear);
  tiers.TierCOLA = SpinValue(FTierCOLA);
  for (int r = 0; r < IncomeTierCount(); ++r)
    tiers.Add(r == IncomeTierCount() - 1 ? -1 : IncomeTierIncome(r), IncomeTierPercent(r));

  TBPRetireAgeConfig& age = aLayout.RetireAge();
  age.RetireAgeMethod = Chosen<TBGRetireAgeMethod>(FRetireAgeMethod);
  age.CustomRetireAge = SpinCount(FCustomRetireAge);
  age.SkipRetiredClients = FSkipRetired->isChecked();
  age.CloseToRetireAction = FPush6Months->isChecked() ? bgcraPush6Months
                            : FPush1Year->isChecked() ? bgcraPush1Year
                                                      : bgcraLeaveAlone;

  TBatchGapSocialSecurity& ss = aLayout.SocialSecurity();
  ss.Include = FIncludeSS->isChecked();
  ss.StartMethod = Chosen<TBGSocialSecurityStartMethod>(FSSStarts);
  ss.PreRetirePercentCOLA = SpinValue(FSSInflation);
  ss.CalcPercent = SpinValue(FSSPercent);
  ss.MaxInflation = SpinValue(FSSMaxInflation);
  ss.UseMinimumRaise = FSSUseMinRaise->isChecked();
  ss.MinimumAnnualRaise = SpinValue(FSSMinRaise);

  TBatchGapDBAct& db = aLayout.DBAccount();
  db.Include = FIncludeDB->isChecked();
  db.Name = FDBName->text().toStdString();
  db.PreRetireCOLA = SpinValue(FDBPreCOLA);
  db.RetireCOLA = SpinValue(FDBRetireCOLA);
  db.CompoundCOLA = FDBCompound->isChecked();

  SaveRothSettings(aLayout.RothAct());
  SaveChartSettings(aLayout.ChartOptions());
  SaveTextSettings(aLayout.CustomTexts());
  SaveReportSettings(aLayout);
  SaveAutoIncSettings(aLayout);

  TBGFundingChangeOptions& funding = aLayout.FundingChangeOptions();
  funding.HasThresholds = FHasThresholds->isChecked();
  funding.MinRelativeValue = SpinValue(FMinRelative);
  funding.MinAbsoluteValue = SpinValue(FMinAbsolute);
  funding.MaxRelativeValue = SpinValue(FMaxRelative);
  funding.MaxAbsoluteValue = SpinValue(FMaxAbsolute);
  SaveChangeSettings(funding);
  SaveBenchmarkSettings(aLayout.SummaryOptions());
}

void TfrmBatchGapReportLayoutEditor::UpdatePageControls() {
  const TBPLifeExpectMethod life = Chosen<TBPLifeExpectMethod>(FLifeMethod);
  FLifeYearsRow->setVisible(life == bplemSpecifyYears);
  FLifeAgeRow->setVisible(life == bplemSpecifyAge);
  FDecimals->setEnabled(!FRoundUp->isChecked());

  const bool incomeBased = FIncomeBased->isChecked();
  const bool custom = incomeBased && !FDefaultTiers->isChecked();
  FPercentOfIncome->setEnabled(!incomeBased);
  FDefaultTiers->setEnabled(incomeBased);
  FTierCOLA->setEnabled(incomeBased);
  for (QWidget* w : std::initializer_list<QWidget*>{FTierYear, FNumTiers, FTierGrid, FAssignDefaultTiers, FSubtractContrib})
    w->setEnabled(custom);
  if (SpinCount(FNumTiers) != IncomeTierCount()) ResizeIncomeTiers();

  FCustomRetireAge->setEnabled(Chosen<TBGRetireAgeMethod>(FRetireAgeMethod) == bgramCustomAge);
  FCloseToRetireLabel->setText(FSkipRetired->isChecked() ? "For Clients that Are Close to Retirement:"
                                                         : "For Clients that Are Close to Retirement, or Already Retired:");

  const bool ss = FIncludeSS->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{FSSStarts, FSSInflation, FSSPercent, FSSMaxInflation, FSSUseMinRaise})
    w->setEnabled(ss);
  FSSMinRaiseRow->setVisible(ss && FSSUseMinRaise->isChecked());

  const bool db = FIncludeDB->isChecked();
  FDBName->setEnabled(db);
  FDBCOLAGroup->setEnabled(db);

  FLimitsGroup->setEnabled(FHasThresholds->isChecked());
  UpdateRothControls();
  UpdateChartControls();
  UpdateTextControls();
  UpdateReportControls();
  UpdateAutoIncControls();
  UpdateChangeControls();
  UpdateBenchmarkControls();
}

}  // namespace kivu
