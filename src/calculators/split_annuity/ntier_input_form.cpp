#include "calculators/split_annuity/ntier_input_form.h"

#include <algorithm>
#include <cmath>

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "calculators/split_annuity/model/ntier_calc.h"
#include "calculators/split_annuity/model/ntier_setup.h"
#include "calculators/split_annuity/ntier_options_panel.h"
#include "calculators/split_annuity/ntier_rate_dialogs.h"
#include "model/life_expectancy/life_expectancy_values.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/format.h"
#include "shared/scoped_count.h"
#include "ui/framework/editors.h"

namespace kivu {

namespace {

QWidget* Row(QWidget* aParent, const QString& aCaption, QWidget* aEditor) {
  auto* row = new QWidget(aParent);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* label = new QLabel(aCaption, row);
  label->setMinimumWidth(170);
  layout->addWidget(label);
  aEditor->setParent(row);
  layout->addWidget(aEditor);
  layout->addStretch(1);
  aParent->layout()->addWidget(row);
  return row;
}

kui::SpinEdit* Spin(const char* aName, double aMin, double aMax, bool aInteger, const char* aFormat = "") {
  auto* edit = new kui::SpinEdit;
  edit->setObjectName(aName);
  edit->Properties().MinValue = aMin;
  edit->Properties().MaxValue = aMax;
  edit->Properties().IsInteger = aInteger;
  edit->Properties().DisplayFormat = aFormat;
  edit->SetNullable(false);
  return edit;
}

kui::CurrencyEdit* Money(const char* aName, double aMax) {
  auto* edit = new kui::CurrencyEdit;
  edit->setObjectName(aName);
  edit->Properties().MinValue = Currency(0);
  edit->Properties().MaxValue = Currency(aMax);
  edit->Properties().DisplayFormat = "$,0.00;($,0.00)";
  edit->SetNullable(false);
  return edit;
}

template <class TText>
QComboBox* Combo(const char* aName, int aCount, TText aText) {
  auto* combo = new QComboBox;
  combo->setObjectName(aName);
  for (int i = 0; i < aCount; ++i) combo->addItem(QString::fromUtf8(aText(i)));
  return combo;
}

constexpr const char* kPercent = ",0.0000%;(,0.0000%)";

QString MoneyText(double aValue) { return QString::fromStdString(Format("%m", {aValue})); }

}  // namespace

TfrmNTierAnnuityInput::TfrmNTierAnnuityInput(QWidget* aOwner, TNTierCalcClass& aCalcs, TNTierAnnuitySetup* aSetup)
    : QWidget(aOwner), FCalcs(aCalcs), FSetup(aSetup) {
  if (!FSetup) {
    FOwnSetup = std::make_unique<TNTierAnnuitySetup>();
    FSetup = FOwnSetup.get();
  }
  setObjectName("frmNTierAnnuityInput");
  BuildControls();
}

TfrmNTierAnnuityInput::~TfrmNTierAnnuityInput() = default;

void TfrmNTierAnnuityInput::BuildControls() {
  auto* main = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  main->addLayout(left, 1);

  auto* top = new QHBoxLayout;
  auto* personal = new QGroupBox(QStringLiteral("Personal Information"), this);
  personal->setLayout(new QVBoxLayout);
  FDOB = new kui::DateEdit;
  FDOB->setObjectName("dteDOB");
  const int year = YearOf(Date());
  FDOB->Properties().MinDate = EncodeDate(year - 106, 1, 1);
  FDOB->Properties().MaxDate = EncodeDate(year - 17, 1, 1);
  Row(personal, QStringLiteral("Date of Birth"), FDOB);
  FCurrentAge = new QLabel;
  Row(personal, QStringLiteral("Current Age"), FCurrentAge);
  top->addWidget(personal);

  auto* start = new QGroupBox(QStringLiteral("Distribution Start"), this);
  start->setLayout(new QVBoxLayout);
  FAnnuitiesStart =
      Combo("icbAnnuitiesStart", 2, [](int i) { return StartTimeText(static_cast<TNTierAnnuityStartTime>(i)); });
  Row(start, QStringLiteral("Annuities Start"), FAnnuitiesStart);
  FStartAge = Spin("spnDistStartAge", 50, 99, true);
  FStartAgeRow = Row(start, QStringLiteral("Start Age"), FStartAge);
  FStartMonth = Combo("icbDistStartMonth", 12, [](int i) {
    static const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                          "July",    "August",   "September", "October", "November", "December"};
    return kMonths[i];
  });
  FStartMonthRow = Row(start, QStringLiteral("Start Month"), FStartMonth);
  FPreDistROR = Spin("curPreDistROR", 0, 12, false, kPercent);
  FPreDistRORRow = Row(start, QStringLiteral("Pre-Distribution Rate of Return"), FPreDistROR);
  FStartGroup = start;
  top->addWidget(start);

  auto* account = new QGroupBox(QStringLiteral("Account Setup"), this);
  account->setLayout(new QVBoxLayout);
  FSolveFor = Combo("icbSolveFor", kNTierSolveForCount, [](int i) { return SolveForText(static_cast<TNTierSolveFor>(i)); });
  Row(account, QStringLiteral("Solve For"), FSolveFor);
  FPrincipal = Money("curPrincipal", 99999999);
  FPrincipalRow = Row(account, QStringLiteral("Principal Amount"), FPrincipal);
  FBalanceGoal = Combo("icbFinalTierBalanceGoal", 2,
                       [](int i) { return BalanceGoalText(static_cast<TNTierFinalTierBalanceGoal>(i)); });
  FBalanceGoalRow = Row(account, QStringLiteral("Final Tier Balance Goal"), FBalanceGoal);
  FPrincipalType =
      Combo("icbPrincipalType", 2, [](int i) { return PrincipalTypeText(static_cast<TNTierPrincipalType>(i)); });
  Row(account, QStringLiteral("Principal Type"), FPrincipalType);
  FNumberTiers = Spin("spnNoTiers", TNTierCalcClass::kMinTiers, TNTierCalcClass::kMaxTiers, true);
  Row(account, QStringLiteral("Number of Allocations"), FNumberTiers);
  FTaxRate = Spin("curTaxRate", 0, 99.9999, false, kPercent);
  Row(account, QStringLiteral("Tax Rate"), FTaxRate);
  FInflation = Spin("curInflation", 0, 12, false, ",0.00%;(,0.00%)");
  FInflationRow = Row(account, QStringLiteral("Inflation"), FInflation);
  FInitialIncome = Money("curInitialIncome", 999999);
  FInitialIncomeRow = Row(account, QStringLiteral("Initial Monthly Income"), FInitialIncome);
  top->addWidget(account);
  left->addLayout(top);

  auto* tiers = new QGroupBox(QStringLiteral("Allocations"), this);
  auto* tiersLayout = new QHBoxLayout(tiers);
  FTierList = new QListWidget(tiers);
  FTierList->setObjectName("lbxTiers");
  FTierList->setMaximumWidth(180);
  tiersLayout->addWidget(FTierList);
  auto* tierFields = new QVBoxLayout;
  tiersLayout->addLayout(tierFields, 1);
  auto* nameHolder = new QWidget(tiers);
  nameHolder->setLayout(new QVBoxLayout);
  nameHolder->layout()->setContentsMargins(0, 0, 0, 0);
  FTierName = new QLineEdit;
  FTierName->setObjectName("edtTierName");
  FTierNameRow = Row(nameHolder, QStringLiteral("Tier Name"), FTierName);
  tierFields->addWidget(nameHolder);
  auto* phases = new QHBoxLayout;
  auto* accum = new QGroupBox(QStringLiteral("Accumulation"), tiers);
  accum->setLayout(new QVBoxLayout);
  FFirstTierType =
      Combo("icbFirstTierType", 2, [](int i) { return FirstTierTypeText(static_cast<TNTierFirstTierAnnuityType>(i)); });
  FFirstTierTypeRow = Row(accum, QStringLiteral("Allocation Type"), FFirstTierType);
  FDeferYears = Spin("spnAccumFirstTierDeferYars", 1, 99, true);
  FDeferYearsRow = Row(accum, QStringLiteral("Number of Years to Defer"), FDeferYears);
  auto* accumItems = new QWidget(accum);
  accumItems->setLayout(new QVBoxLayout);
  accumItems->layout()->setContentsMargins(0, 0, 0, 0);
  FAccumType = Combo("icbTierAccumAnnuityType", kNTierAccumAnnuityTypeCount,
                     [](int i) { return AccumAnnuityTypeText(static_cast<TNTierAccumAnnuityType>(i)); });
  Row(accumItems, QStringLiteral("Annuity Type"), FAccumType);
  FAccumROR = Spin("curTierAccumROR", -12, 12, false, kPercent);
  Row(accumItems, QStringLiteral("Rate of Return"), FAccumROR);
  FAccumFeeDollar = Spin("curTierAccumFeeDollar", 0, 1000, false, "$,0.00");
  Row(accumItems, QStringLiteral("Annual Fee ($)"), FAccumFeeDollar);
  FAccumFeePercent = Spin("curTierAccumFeePercent", 0, 10, false, kPercent);
  Row(accumItems, QStringLiteral("Annual Fee (%)"), FAccumFeePercent);
  FTierPrincipal = new QLabel;
  Row(accumItems, QStringLiteral("Allocation Principal"), FTierPrincipal);
  auto* surrender = new QGroupBox(QStringLiteral("Surrender Fees"), accumItems);
  surrender->setLayout(new QVBoxLayout);
  FSurrenderMethod = Combo("icbTierAccumSurrenderFeeMethod", kNTierSurrenderFeeMethodCount,
                           [](int i) { return SurrenderFeeMethodText(static_cast<TNTierSurrenderFeeMethod>(i)); });
  Row(surrender, QStringLiteral("Surrender Fee Method"), FSurrenderMethod);
  FSurrenderYears = Spin("spnTierAccumSurrenderFeeYears", 0, kMaxSurrenderYears, true);
  FSurrenderYearsRow = Row(surrender, QStringLiteral("Number of Years Surrender Fee Lasts"), FSurrenderYears);
  FInitialFee = Spin("curTierAccumInitialSurrenderFee", 0, 100, false, ",0.00%");
  FInitialFeeRow = Row(surrender, QStringLiteral("Initial Surrender Fee"), FInitialFee);
  FFeeDecrease = Spin("curTierAccumSurrenderFeelDecrease", 0, 100, false, ",0.00%");
  FFeeDecreaseRow = Row(surrender, QStringLiteral("Annual Decrease in Surrender Fee"), FFeeDecrease);
  FSurrenderList = new QLineEdit;
  FSurrenderList->setObjectName("edtSurrenderAnnualFeeText");
  FSurrenderListRow = Row(surrender, QStringLiteral("Annual Fees (Comma-Separated Values)"), FSurrenderList);
  FMaxFreeDist = Spin("curTierAccumMaxDistWithoutFee", 0, 100, false, ",0.00%");
  FMaxFreeDistRow = Row(surrender, QStringLiteral("Max. Annual Distribution without Fee"), FMaxFreeDist);
  accumItems->layout()->addWidget(surrender);
  accum->layout()->addWidget(accumItems);
  FAccumGroup = accumItems;
  phases->addWidget(accum);
  auto* dist = new QGroupBox(QStringLiteral("Distribution"), tiers);
  dist->setLayout(new QVBoxLayout);
  FProduct = Combo("icbTierPayoutAnnuityType", 2,
                   [](int i) { return DistAnnuityTypeLongText(static_cast<TNTierDistAnnuityType>(i)); });
  FProductRow = Row(dist, QStringLiteral("Product"), FProduct);
  FTierYears = Spin("spnTierNumYears", 0, 20, true);
  FTierYearsRow = Row(dist, QStringLiteral("Number of Years"), FTierYears);
  FRequiredIncome = Money("curTierPayoutIncomeRequired", 999999.99);
  FRequiredIncomeRow = Row(dist, QStringLiteral("Income Required"), FRequiredIncome);
  FPayoutROR = Spin("curTierPayoutROR", 0, 12, false, kPercent);
  FPayoutRORRow = Row(dist, QStringLiteral("Rate of Return"), FPayoutROR);
  auto* findInterest = new QPushButton(QStringLiteral("..."), FPayoutRORRow);
  findInterest->setObjectName("btnCalcInterestRate");
  findInterest->setToolTip(QStringLiteral("Calculate Interest Rate from Payment"));
  FPayoutRORRow->layout()->addWidget(findInterest);
  FAnnuityRate = Spin("curTierAnnuityRate", 0, 100, false);
  FAnnuityRateRow = Row(dist, QStringLiteral("Annuity Rate"), FAnnuityRate);
  auto* findAnnuity = new QPushButton(QStringLiteral("..."), FAnnuityRateRow);
  findAnnuity->setObjectName("btnCalcAnnuityRate");
  findAnnuity->setToolTip(QStringLiteral("Calculate Annuity Rate"));
  FAnnuityRateRow->layout()->addWidget(findAnnuity);
  FPayoutFeeDollar = Spin("curTierPayoutFeeDollar", 0, 1000, false, "$,0.00");
  FPayoutFeeDollarRow = Row(dist, QStringLiteral("Annual Fee ($)"), FPayoutFeeDollar);
  FPayoutFeePercent = Spin("curTierPayoutFeePercent", 0, 10, false, kPercent);
  FPayoutFeePercentRow = Row(dist, QStringLiteral("Annual Fee (%)"), FPayoutFeePercent);
  FPremiumBonus = Spin("curTierPayoutPremiumBonus", 0, 50, false, kPercent);
  FPremiumBonusRow = Row(dist, QStringLiteral("Premium Bonus"), FPremiumBonus);
  FTierInflation = Spin("curTierPayoutInflation", 0, 12, false, kPercent);
  FTierInflationRow = Row(dist, QStringLiteral("Inflation"), FTierInflation);
  FGLIRPayout = Spin("curFinalTierPayoutRate", 0, 20, false, kPercent);
  FGLIRPayoutRow = Row(dist, QStringLiteral("Payout Percent"), FGLIRPayout);
  FTargetBalance = Money("curFinalTierBalance", 99999999);
  FTargetBalanceRow = Row(dist, QStringLiteral("Target Balance"), FTargetBalance);
  FTierIncome = new QLabel;
  FTierIncome->setObjectName("lblTierIncome");
  Row(dist, QStringLiteral("Monthly Income"), FTierIncome);
  phases->addWidget(dist);
  tierFields->addLayout(phases);
  left->addWidget(tiers);

  auto* error = new QGroupBox(QStringLiteral("Data Error"), this);
  auto* errorLayout = new QVBoxLayout(error);
  errorLayout->addWidget(new QLabel(QStringLiteral("The following error occured in the calculations:"), error));
  FError = new QLabel(error);
  FError->setObjectName("lblError");
  FError->setWordWrap(true);
  FError->setContentsMargins(20, 0, 20, 0);
  errorLayout->addWidget(FError);
  FErrorGroup = error;
  left->addWidget(error);

  auto* final = new QGroupBox(QStringLiteral("Values for Final Allocation"), this);
  final->setLayout(new QVBoxLayout);
  FFinalBalance = new QLabel;
  FFinalBalance->setObjectName("lblFinalBalance");
  Row(final, QStringLiteral("Allocated Balance for Final Allocation"), FFinalBalance);
  FFinalFuture = new QLabel;
  Row(final, QStringLiteral("Hypothetical Future Balance"), FFinalFuture);
  left->addWidget(final);
  left->addStretch(1);

  auto* configure = new QGroupBox(QStringLiteral("Configure"), this);
  auto* configureLayout = new QVBoxLayout(configure);
  FConfig = new TfrmNTierAnnuityConfig(configure, false, FSetup);
  configureLayout->addWidget(FConfig);
  main->addWidget(configure);

  FAnnuityRateFinder = new TfrmNTierCalcAnnuityRate(this);
  FInterestRateFinder = new TfrmNTierCalcInterestRate(this);
  FAnnuityRateFinder->OnCalcAnnuityRate = [this](double aRate) {
    FAnnuityRate->SetValue(aRate);
    ApplyChanges();
  };
  FInterestRateFinder->OnCalcInterestRate = [this](double aRate) {
    FPayoutROR->SetValue(aRate);
    ApplyChanges();
  };
  connect(findAnnuity, &QPushButton::clicked, this, [this] { ShowAnnuityRateFinder(); });
  connect(findInterest, &QPushButton::clicked, this, [this] { ShowInterestRateFinder(); });

  auto left1 = [this](kui::ValueEdit* aEdit, bool aDOB) {
    connect(aEdit, &kui::ValueEdit::exited, this, [this, aDOB] {
      if (FLoading) return;
      if (aDOB && OnDOBChanged) OnDOBChanged();
      ApplyChanges();
    });
  };
  left1(FDOB, true);
  for (kui::ValueEdit* edit : std::initializer_list<kui::ValueEdit*>{
           FPrincipal, FTaxRate, FInflation, FInitialIncome, FDeferYears, FAccumROR, FTierYears, FPayoutROR,
           FRequiredIncome, FAnnuityRate, FStartAge, FPreDistROR, FAccumFeeDollar, FAccumFeePercent,
           FPayoutFeeDollar, FPayoutFeePercent, FSurrenderYears, FInitialFee, FFeeDecrease, FMaxFreeDist,
           FPremiumBonus, FTierInflation, FGLIRPayout, FTargetBalance})
    left1(edit, false);
  connect(FSurrenderList, &QLineEdit::editingFinished, this, [this] {
    if (!FLoading && FSurrenderList->isModified()) ApplyChanges();
  });
  connect(FTierName, &QLineEdit::editingFinished, this, [this] {
    if (!FLoading && FTierName->isModified()) ApplyChanges();
  });
  for (QComboBox* combo : {FSolveFor, FPrincipalType, FAnnuitiesStart, FStartMonth, FBalanceGoal})
    connect(combo, &QComboBox::currentIndexChanged, this, [this] {
      if (FLoading) return;
      UpdateTierList();
      ApplyChanges();
    });
  connect(FNumberTiers, &kui::ValueEdit::valueChanged, this, [this] {
    if (FLoading) return;
    UpdateTierList();
    ApplyChanges();
  });
  for (QComboBox* combo : {FFirstTierType, FAccumType, FProduct, FSurrenderMethod})
    connect(combo, &QComboBox::currentIndexChanged, this, [this] {
      if (!FLoading) ApplyChanges();
    });
  connect(FTierList, &QListWidget::currentRowChanged, this, [this] {
    if (FLoading) return;
    ShowTierValues();
    UpdateControls();
    UpdateCalcDisplay();
  });
  FConfig->OnConfigChanged = [this] {
    if (!FLoading) ApplyChanges();
  };
}

TDateTime TfrmNTierAnnuityInput::DOB() const { return std::floor(FDOB->Value().value_or(0)); }

void TfrmNTierAnnuityInput::SetDOB(TDateTime aValue) {
  {
    TLoading loading(FLoading);
    FDOB->SetValue(aValue > 0 ? std::optional<TDateTime>(std::floor(aValue)) : std::nullopt);
  }
  if (!FDataLoaded) return;
  StoreMainValues();
  FCalcs.UpdateCalc();
  UpdateCalcDisplay();
}

bool TfrmNTierAnnuityInput::CalcsReady() const { return !FCalcs.CalcError(); }

TNTierDisplayOptions TfrmNTierAnnuityInput::Options() const { return FConfig->Options(); }

int TfrmNTierAnnuityInput::SelectedTier() const {
  const int row = FTierList->currentRow();
  return std::clamp(row, 0, FCalcs.TierCount() - 1);
}

void TfrmNTierAnnuityInput::SelectTier(int aIndex) { FTierList->setCurrentRow(aIndex); }

void TfrmNTierAnnuityInput::LoadData(const std::string& aText) {
  {
    TLoading loading(FLoading);
    if (!FSaveLoadDOB) FCalcs.SetDOB(DOB());
    LoadNTierRecordText(FCalcs, FRecord, aText, FSaveLoadDOB, *FSetup);
    FConfig->LoadOptions(FRecord.Options);
    FAnnuityRateFinder->LoadData(FRecord.AnnuityRateInputs);
    FInterestRateFinder->LoadData(FRecord.InterestRateInputs);
    if (FSaveLoadDOB) FDOB->SetValue(FCalcs.DOB() > 0 ? std::optional<TDateTime>(FCalcs.DOB()) : std::nullopt);
    ShowMainValues();
    FTierList->setCurrentRow(-1);
    UpdateTierList();
  }
  FCalcs.UpdateCalc();
  ShowTierValues();
  UpdateControls();
  UpdateCalcDisplay();
  FDataLoaded = true;
  FDataChanged = false;
  FLastStatus = -1;
  DoStatusChanged();
}

std::string TfrmNTierAnnuityInput::SaveData() {
  FRecord.Options = FConfig->Options();
  FRecord.AnnuityRateInputs = FAnnuityRateFinder->SaveData();
  FRecord.InterestRateInputs = FInterestRateFinder->SaveData();
  const std::string text = BuildNTierRecordText(FCalcs, FRecord);
  FDataChanged = false;
  return text;
}

void TfrmNTierAnnuityInput::ApplyChanges() {
  FDataChanged = true;
  const bool variable = FCalcs.UsesVariableAnnuity();
  StoreMainValues();
  StoreTierValues();
  FCalcs.UpdateCalc();
  UpdateControls();
  UpdateCalcDisplay();
  if (variable != FCalcs.UsesVariableAnnuity()) FLastStatus = -1;
  DoStatusChanged();
}

void TfrmNTierAnnuityInput::StoreMainValues() {
  const TNTierDisplayOptions options = FConfig->Options();
  ApplyDisplayOptions(FCalcs, options);
  FCalcs.SetDOB(DOB());
  // Without delayed payments the income starts now.
  if (options.AllowAnnuityPaymentDelay) {
    const auto method = static_cast<TNTierAnnuityStartTime>(std::max(FAnnuitiesStart->currentIndex(), 0));
    if (method == ntastFutureAge) {
      FCalcs.SetStartAge(static_cast<int>(FStartAge->Value().value_or(65)));
      FCalcs.SetStartMonth(std::max(FStartMonth->currentIndex(), 0));
      FCalcs.SetPreDistROR(FPreDistROR->Value().value_or(0) / 100);
    }
    FCalcs.SetStartMethod(method);
  } else {
    FCalcs.SetStartMethod(ntastImmedately);
  }
  FCalcs.SetSolveFor(static_cast<TNTierSolveFor>(std::max(FSolveFor->currentIndex(), 0)));
  FCalcs.SetInitialPrincipal(FPrincipal->Value().value_or(Currency()).ToDouble());
  FCalcs.SetPrincipalType(static_cast<TNTierPrincipalType>(std::max(FPrincipalType->currentIndex(), 0)));
  if (SolvesForPrincipal(FCalcs.SolveFor()))
    FCalcs.SetFinalTierBalanceGoal(static_cast<TNTierFinalTierBalanceGoal>(std::max(FBalanceGoal->currentIndex(), 0)));
  FCalcs.SetTaxRate(FTaxRate->Value().value_or(0) / 100);
  FCalcs.SetInflation(FInflation->Value().value_or(0) / 100);
  FCalcs.SetInitialIncome(FInitialIncome->Value().value_or(Currency()));
  // The rider pays for the rest of the client's expected life from the
  // final tier's start.
  int finalYears = 0;
  if (FCalcs.SolveFor() == ntsfGLIR) {
    FCalcs.AssignStartYears();
    const double age = FCalcs.FinalTier().StartYear +
                       (FCalcs.StartMethod() == ntastFutureAge ? FCalcs.StartAge() : FCalcs.CurrentAge());
    finalYears = static_cast<int>(TLifeExpectancyValues().GetLifeExpectancy(static_cast<float>(age), gtNeutral));
  }
  FCalcs.FinalTier().SetDistYears(std::max(finalYears, 0));
}

void TfrmNTierAnnuityInput::StoreTierValues() {
  const int index = SelectedTier();
  TTier& tier = FCalcs.Tier(index);
  const bool final = tier.IsLastTier;
  const TNTierSolveFor s = FCalcs.SolveFor();
  if (FTierName->isModified() || FConfig->Options().EditTiersName) tier.SetTierName(FTierName->text().toStdString());
  tier.AccumAnnuityType = static_cast<TNTierAccumAnnuityType>(std::max(FAccumType->currentIndex(), 0));
  tier.SetAccumROR(TRate(FAccumROR->Value().value_or(0) / 100));
  tier.SetAccumFeeDollar(FAccumFeeDollar->Value().value_or(0));
  tier.SetAccumFeePercent(FAccumFeePercent->Value().value_or(0) / 100);
  TNTierSurrender& schedule = tier.AccumSurrender;
  schedule.Method = static_cast<TNTierSurrenderFeeMethod>(std::max(FSurrenderMethod->currentIndex(), 0));
  schedule.NumberOfYears = static_cast<int>(FSurrenderYears->Value().value_or(0));
  // Items are separated by commas or blanks.
  schedule.CSVs.clear();
  for (const QString& item : FSurrenderList->text().split(QRegularExpression(QStringLiteral("[,\\s]+")), Qt::SkipEmptyParts))
    if (static_cast<int>(schedule.CSVs.size()) < kMaxSurrenderYears + 1) schedule.CSVs.push_back(item.toStdString());
  schedule.InitalSurrenderFee = FInitialFee->Value().value_or(0);
  schedule.AnnualDecrease = FFeeDecrease->Value().value_or(0);
  schedule.MaxAnnualDistWithoutFee = FMaxFreeDist->Value().value_or(0);
  const TNTierDisplayOptions options = FConfig->Options();
  tier.SetPayoutPremiumBonus(options.AllowPayoutPremiumBonus ? FPremiumBonus->Value().value_or(0) / 100 : 0);
  if (final) {
    if (s == ntsfGLIR) FCalcs.SetFinalTierGLIRPayoutRate(FGLIRPayout->Value().value_or(0) / 100);
    tier.Dist().SetUsePayoutRate(s == ntsfGLIR);
    FCalcs.SetFinalPrincipal(FTargetBalance->Value().value_or(Currency()).ToDouble());
  }
  if (!final && options.InflationMethod == ntimPerTier && !DeclaresAllIncomes(s))
    tier.Inflation = FTierInflation->Value().value_or(0) / 100;
  if (index == 0) {
    FCalcs.SetFirstTierType(static_cast<TNTierFirstTierAnnuityType>(std::max(FFirstTierType->currentIndex(), 0)));
    FCalcs.SetFirstTierDeferredYears(static_cast<int>(FDeferYears->Value().value_or(1)));
  }
  if (!final) {
    tier.SetDistYears(static_cast<int>(FTierYears->Value().value_or(0)));
    if (FCalcs.PayoutMethod() == ntpmInterestRate)
      tier.SetPayoutROR(TRate(FPayoutROR->Value().value_or(0) / 100));
    else
      tier.SetAnnuityRate(FAnnuityRate->Value().value_or(0));
    if (FCalcs.PayoutMethod() == ntpmInterestRate) {
      tier.SetPayoutFeeDollar(FPayoutFeeDollar->Value().value_or(0));
      tier.SetPayoutFeePercent(FPayoutFeePercent->Value().value_or(0) / 100);
    }
    if (DeclaresAllIncomes(s)) tier.SetRequiredIncome(FRequiredIncome->Value().value_or(Currency()).ToDouble());
    tier.PayoutAnnuityType = static_cast<TNTierDistAnnuityType>(std::max(FProduct->currentIndex(), 0));
  }
}

void TfrmNTierAnnuityInput::ShowMainValues() {
  TLoading loading(FLoading);
  FSolveFor->setCurrentIndex(FCalcs.SolveFor());
  FPrincipal->SetValue(Currency(FCalcs.InitialPrincipal()));
  FPrincipalType->setCurrentIndex(FCalcs.PrincipalType());
  FBalanceGoal->setCurrentIndex(FCalcs.FinalTierBalanceGoal());
  FAnnuitiesStart->setCurrentIndex(FCalcs.StartMethod());
  FStartAge->SetValue(FCalcs.StartAge());
  FStartMonth->setCurrentIndex(FCalcs.StartMonth());
  FPreDistROR->SetValue(FCalcs.PreDistROR() * 100);
  FNumberTiers->SetValue(FCalcs.TierCount());
  FTaxRate->SetValue(FCalcs.TaxRate() * 100);
  FInflation->SetValue(FCalcs.Inflation() * 100);
  FInitialIncome->SetValue(FCalcs.InitialIncome());
}

void TfrmNTierAnnuityInput::ShowTierValues() {
  TLoading loading(FLoading);
  const int index = SelectedTier();
  TTier& tier = FCalcs.Tier(index);
  FTierName->setText(QString::fromStdString(tier.TierName()));
  FTierName->setModified(false);
  FAccumType->setCurrentIndex(tier.AccumAnnuityType);
  FAccumROR->SetValue(tier.AccumROR().AnnualRate() * 100);
  FFirstTierType->setCurrentIndex(FCalcs.FirstTierType());
  FDeferYears->SetValue(FCalcs.FirstTierDeferredYears());
  FTierYears->SetValue(tier.DistYears());
  FPayoutROR->SetValue(tier.PayoutROR().AnnualRate() * 100);
  FAnnuityRate->SetValue(tier.AnnuityRate());
  FAccumFeeDollar->SetValue(tier.AccumFeeDollar());
  FAccumFeePercent->SetValue(tier.AccumFeePercent() * 100);
  FPayoutFeeDollar->SetValue(tier.PayoutFeeDollar());
  FPayoutFeePercent->SetValue(tier.PayoutFeePercent() * 100);
  const TNTierSurrender& schedule = tier.AccumSurrender;
  FSurrenderMethod->setCurrentIndex(schedule.Method);
  FSurrenderYears->SetValue(schedule.NumberOfYears);
  FSurrenderList->setText(QString::fromStdString(schedule.CommaText()));
  FSurrenderList->setModified(false);
  FInitialFee->SetValue(schedule.InitalSurrenderFee);
  FFeeDecrease->SetValue(schedule.AnnualDecrease);
  FMaxFreeDist->SetValue(schedule.MaxAnnualDistWithoutFee);
  FPremiumBonus->SetValue(tier.PayoutPremiumBonus() * 100);
  FTierInflation->SetValue(tier.Inflation * 100);
  FGLIRPayout->SetValue(tier.GLIRPayout * 100);
  FTargetBalance->SetValue(Currency(FCalcs.FinalPrincipal()));
  FRequiredIncome->SetValue(tier.RequiredIncome());
  FProduct->setCurrentIndex(tier.PayoutAnnuityType);
}

void TfrmNTierAnnuityInput::UpdateTierList() {
  TLoading loading(FLoading);
  const int previous = FTierList->currentRow();
  const int n = std::clamp(static_cast<int>(FNumberTiers->Value().value_or(TNTierCalcClass::kMinTiers)),
                           TNTierCalcClass::kMinTiers, TNTierCalcClass::kMaxTiers);
  FCalcs.SetTierCount(n);
  // The final tier's line stays last.
  while (FTierList->count() > n) delete FTierList->takeItem(FTierList->count() - 2);
  while (FTierList->count() < n) FTierList->addItem(QStringLiteral("Tier"));
  UpdateTierNames();
  if (FTierList->currentRow() < 0) FTierList->setCurrentRow(previous < 1 ? 0 : n - 1);
  ShowTierValues();
}

void TfrmNTierAnnuityInput::UpdateTierNames() {
  const bool custom = FConfig->Options().EditTiersName;
  for (int k = 0; k < FTierList->count() && k < FCalcs.TierCount(); ++k) {
    const QString wanted =
        QString::fromStdString(custom ? FCalcs.Tier(k).TierName() : FCalcs.DefaultTierName(k));
    if (FTierList->item(k)->text().compare(wanted, Qt::CaseInsensitive) != 0) FTierList->item(k)->setText(wanted);
  }
}

void TfrmNTierAnnuityInput::UpdateControls() {
  const TNTierDisplayOptions options = FConfig->Options();
  const TNTierSolveFor s = static_cast<TNTierSolveFor>(std::max(FSolveFor->currentIndex(), 0));
  const int index = SelectedTier();
  const bool first = index == 0;
  const bool final = index == FCalcs.TierCount() - 1;
  const bool acc = !(first && FFirstTierType->currentIndex() != ntftatDeferred);
  FPrincipalRow->setVisible(!SolvesForPrincipal(s));
  FBalanceGoalRow->setVisible(SolvesForPrincipal(s));
  FStartGroup->setVisible(options.AllowAnnuityPaymentDelay);
  const bool futureAge = FAnnuitiesStart->currentIndex() == ntastFutureAge;
  FStartAgeRow->setVisible(futureAge);
  FStartMonthRow->setVisible(futureAge);
  FPreDistRORRow->setVisible(futureAge);
  const auto method = static_cast<TNTierSurrenderFeeMethod>(std::max(FSurrenderMethod->currentIndex(), 0));
  FSurrenderYearsRow->setVisible(method != ntsfmNoFee);
  FMaxFreeDistRow->setVisible(method != ntsfmNoFee);
  FInitialFeeRow->setVisible(method == ntsfmDecreasingRate);
  FFeeDecreaseRow->setVisible(method == ntsfmDecreasingRate);
  FSurrenderListRow->setVisible(method == ntsfmCommaText);
  FPremiumBonusRow->setVisible(options.AllowPayoutPremiumBonus);
  FPayoutFeeDollarRow->setVisible(!final && options.PayoutMethod == ntpmInterestRate);
  FPayoutFeePercentRow->setVisible(!final && options.PayoutMethod == ntpmInterestRate);
  FGLIRPayoutRow->setVisible(final && s == ntsfGLIR);
  FTargetBalanceRow->setVisible(final && (s == ntsfDefinedEndingBalance ||
                                          (SolvesForPrincipal(s) && FBalanceGoal->currentIndex() == ntftbgStatedValue)));
  FTierInflationRow->setVisible(options.InflationMethod == ntimPerTier && !DeclaresAllIncomes(s) && !final &&
                                (s == ntsfGLIR || index < FTierList->count() - 2));
  FInflationRow->setVisible(!DeclaresAllIncomes(s) && options.InflationMethod == ntimSingle);
  FInitialIncomeRow->setVisible(DeclaresInitialIncome(s));
  FTierNameRow->setVisible(options.EditTiersName);
  FFirstTierTypeRow->setVisible(first);
  FDeferYearsRow->setVisible(first && FFirstTierType->currentIndex() == ntftatDeferred);
  FAccumGroup->setVisible(acc);
  FProductRow->setVisible(!final);
  FTierYearsRow->setVisible(!final);
  FRequiredIncomeRow->setVisible(!final && DeclaresAllIncomes(s));
  FPayoutRORRow->setVisible(!final && options.PayoutMethod == ntpmInterestRate);
  FAnnuityRateRow->setVisible(!final && options.PayoutMethod == ntpmAnnuityRate);
  UpdateTierNames();
}

void TfrmNTierAnnuityInput::UpdateCalcDisplay() {
  if (FLoading) return;
  FCurrentAge->setText(QString::number(static_cast<int>(FCalcs.CurrentAge())));
  FErrorGroup->setVisible(FCalcs.CalcError());
  FError->setText(QString::fromStdString(FCalcs.ErrorMsg()));
  TTier& tier = FCalcs.Tier(SelectedTier());
  FTierPrincipal->setText(MoneyText(TTier::RoundCents(tier.StartPrincipal().ToDouble())));
  FTierIncome->setText(MoneyText(TTier::RoundCents(tier.PayoutDollar())));
  FFinalBalance->setText(MoneyText(TTier::RoundCents(FCalcs.FinalTier().StartPrincipal().ToDouble())));
  FFinalFuture->setText(MoneyText(TTier::RoundCents(FCalcs.FinalTier().FuturePrincipal().ToDouble())));
}

void TfrmNTierAnnuityInput::ShowAnnuityRateFinder() {
  FAnnuityRateFinder->Recalculate();
  FAnnuityRateFinder->show();
}

void TfrmNTierAnnuityInput::ShowInterestRateFinder() {
  // The selected tier's years and fees.
  TTier& tier = FCalcs.Tier(SelectedTier());
  FInterestRateFinder->SetYears(std::max(tier.DistYears(), 1));
  FInterestRateFinder->SetPercentFee(tier.PayoutFeePercent() * 100);
  FInterestRateFinder->SetDollarFee(tier.PayoutFeeDollar());
  FInterestRateFinder->show();
}

void TfrmNTierAnnuityInput::DoStatusChanged() {
  const int status = FCalcs.CalcError() ? 1 : 0;
  if (status == FLastStatus) return;
  FLastStatus = status;
  if (OnStatusChanged) OnStatusChanged();
}

}  // namespace kivu
