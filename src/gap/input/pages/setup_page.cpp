#include "gap/input/pages/setup_page.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <cmath>

#include "db/access/db_dataset.h"
#include "datamodules/fed_pen_data_dm.h"
#include "datamodules/master_dm.h"
#include "engine/retire_calcs.h"
#include "gap/input/pages/page_fields.h"
#include "gap/input/pages/page_lists.h"
#include "gap_core/input/setup_page_rules.h"
#include "gap_core/settings/default_setup.h"
#include "gap_core/settings/pension_config.h"
#include "plans/plan_utilities.h"
#include "settings/config.h"
#include "ui/framework/percent_spin_box.h"

namespace kivu {

namespace {

const TRetirePayoutMethodSet kNotOffered{rpmTSPAnnuity, rpmDollarFlat, rpmDollarCOLA};

QDoubleSpinBox* RangeSpin(QWidget* aOwner, double aMin, double aMax, int aDecimals) {
  auto* e = new QDoubleSpinBox(aOwner);
  e->setRange(aMin, aMax);
  e->setDecimals(aDecimals);
  return e;
}

// Rates, shares and thresholds are shown as percentages.
QDoubleSpinBox* PercentSpin(QWidget* aOwner, double aMin, double aMax, int aDecimals) {
  return new kui::PercentSpinBox(aOwner, aMin, aMax, aDecimals);
}

void FillIndexedList(QComboBox* aList, const char* (*aText)(int), int aCount) {
  for (int i = 0; i < aCount; ++i) aList->addItem(QString::fromUtf8(aText(i)), i);
}

}  // namespace

TframeFedSetup::TframeFedSetup(QWidget* aOwner, TRetireCalcs* aRetireCalcs, TdmFedPenData* aPenData)
    : TframeBaseAdvPension(aOwner, aRetireCalcs, aPenData) {
  setProperty("helpContext", kHelpContext);
  setObjectName(QStringLiteral("frameFedSetup"));
  auto* form = new QFormLayout(this);
  auto radio = [this](const char* aCaption, QButtonGroup* aGroup) {
    auto* b = new QRadioButton(QString::fromUtf8(aCaption), this);
    aGroup->addButton(b);
    // A click is the adviser's choice whether or not the button took the
    // focus with it (a click need not move the focus); a click on the
    // button already chosen changes nothing.
    connect(b, &QRadioButton::toggled, this, [this, b](bool aOn) {
      if (aOn && !Loading()) FChosenButton = b;
    });
    connect(b, &QRadioButton::clicked, this, [this, b] {
      if (FChosenButton != b) return;
      FChosenButton = nullptr;
      UserChose();
    });
    return b;
  };
  auto check = [this](const char* aCaption) {
    auto* c = new QCheckBox(QString::fromUtf8(aCaption), this);
    connect(c, &QCheckBox::clicked, this, [this] { UserChose(); });
    return c;
  };
  auto list = [this] {
    auto* l = new QComboBox(this);
    connect(l, &QComboBox::currentIndexChanged, this, [this, l] { UserChanged(l); });
    return l;
  };
  auto* spouse = new QButtonGroup(this);
  FSpouseExclude = radio("Do Not Consider Spouse Retirement Values", spouse);
  FSpouseInclude = radio("Include Spouse Retirement Values", spouse);
  auto* model = new QButtonGroup(this);
  FTaxNeutral = radio("Tax Neutral Distributions", model);
  FTaxWise = radio("Tax Wise Distribution Strategy", model);
  // "Average Tax" is no longer offered; a stored choice shows no item checked,
  // so the group is not exclusive and the pair keeps itself to one choice.
  model->setExclusive(false);
  connect(FTaxWise, &QRadioButton::toggled, FTaxNeutral, [this](bool aOn) {
    if (aOn) FTaxNeutral->setChecked(false);
  });
  connect(FTaxNeutral, &QRadioButton::toggled, FTaxWise, [this](bool aOn) {
    if (aOn) FTaxWise->setChecked(false);
  });
  auto* control = new QButtonGroup(this);
  FActTypeControl = radio("Account Type Distribution Control", control);
  FSpecificActControl = radio("Specific Account Distribution Control", control);
  FTaxThreshold = PercentSpin(this, 1, 100, 2);
  FUseAccumRate = check("Use the same Accumulation Rate of Return for all Cash Balance Accounts");
  FAccumRate = PercentSpin(this, 0, 12, 4);
  FUseDistMethod = check("Use the same Distribution Method for all Cash Balance Accounts");
  FDistMethod = list();
  FUseDistValues = check("Use the same Distribution Values for all Cash Balance Accounts");
  FAnnuityRate = PercentSpin(this, 0, 50, 4);
  FReduceMethod = new QComboBox(this);
  FillIndexedList(FReduceMethod, AnnuityReduceMethodText, 3);
  connect(FReduceMethod, &QComboBox::currentIndexChanged, this, [this] {
    if (FReduceMethod->hasFocus()) UpdateControls();
  });
  FReduceValue = PercentSpin(this, 0, 100, 2);
  FReduceValueLabel = new QLabel(QStringLiteral("Reduction on First Death"), this);
  FPayoutRate = PercentSpin(this, 0, 12, 4);
  FAssetAlloc = list();
  FillIndexedList(FAssetAlloc, AssetAllocText, 3);
  FTimeHorizon = list();
  FillIndexedList(FTimeHorizon, TimeHorizonText, 4);
  FMarketNote = new QLabel(this);
  FMarketNote->setWordWrap(true);
  FPayoutPercentLabel = new QLabel(QStringLiteral("Payout Percent"), this);
  FPayoutPercent = PercentSpin(this, 0, 100, 4);
  FPayoutDollar = RangeSpin(this, 0, 99999, 0);
  FRestrictedDist = check("");
  FRestrictedDist->setText(QStringLiteral("Funds From Accounts that use Restrictive Distribution Methods (Distribution "
                                          "methods other than '%1' and '%2') can be Accessed Early when a Shortfall "
                                          "Would Otherwise Occur")
                               .arg(QStringLiteral("Annuitize"), QStringLiteral("Use Funds as Needed")));
  FRestrictedTax = check("Funds Assigned to Specific Tax-Distribution Bracket(s) may be Accessed when a Shortfall "
                         "Would Otherwise Occur");
  auto* sideFund = new QLabel(
      QStringLiteral("%1 will calculate the additional savings that is needed to meet the client's (and spouse's, when "
                     "relevant) retirement goals. Additionally, any retirement income above the estimated need will be "
                     "deposited into this account. Enter the anticipated rates of return for the additional savings.")
          .arg(QStringLiteral("WQH")),
      this);
  sideFund->setWordWrap(true);
  FPreRetireROR = PercentSpin(this, 0, 12, 4);
  FRetireROR = PercentSpin(this, 0, 12, 4);
  auto* excess = new QButtonGroup(this);
  FExcessDeposit = radio("Deposit into Side Fund", excess);
  FExcessYear = radio("Deposit into Side Fund Until the End of the Year (then Ignore)", excess);
  FExcessIgnore = radio("Ignore Excess Income", excess);
  FSavingsRaises = new QCheckBox(QStringLiteral("Annually Increase Additional Monthly Savings with Client's Raises"), this);
  FTierModel = new QComboBox(this);
  for (const char* t : {"All Tiers", "Highest Tier", "Highest Tiers (Count)", "Tiers At or Above", "Lowest Tiers (Count)",
                        "Tiers At or Below"})
    FTierModel->addItem(QString::fromUtf8(t), FTierModel->count());
  connect(FTierModel, &QComboBox::currentIndexChanged, this, [this] {
    if (Loading() || !FTierModel->hasFocus()) return;
    const int model = ListValue(FTierModel, 0);
    WriteInt("SideFundTaxDistModel_ID", model);
    const int count = static_cast<int>(Pension().FieldByName("SideFundTaxDistTierCount").AsInteger());
    WriteInt("SideFundTaxDistTierCount", CorrectedTierCount(model, count));
    FTierCount->setValue(CorrectedTierCount(model, count));
    UpdateControls();
  });
  FTierValue = new QSpinBox(this);
  FTierValue->setRange(0, 99);
  FTierCount = new QSpinBox(this);
  FTierCount->setRange(0, 100);

  form->addRow(FSpouseExclude);
  form->addRow(FSpouseInclude);
  for (QWidget* w : std::initializer_list<QWidget*>{FTaxNeutral, FTaxWise, FActTypeControl, FSpecificActControl})
    form->addRow(w);
  form->addRow(QStringLiteral("Tax Distribution Threshold"), FTaxThreshold);
  form->addRow(FUseAccumRate);
  form->addRow(QStringLiteral("Accumulation Rate of Return"), FAccumRate);
  form->addRow(FUseDistMethod);
  form->addRow(QStringLiteral("Distribution Method"), FDistMethod);
  form->addRow(FUseDistValues);
  form->addRow(QStringLiteral("Annuity Rate"), FAnnuityRate);
  form->addRow(QStringLiteral("Annuity Reduction Method"), FReduceMethod);
  form->addRow(FReduceValueLabel, FReduceValue);
  form->addRow(QStringLiteral("Payout Rate of Return"), FPayoutRate);
  form->addRow(QStringLiteral("Asset Allocation"), FAssetAlloc);
  form->addRow(QStringLiteral("Time Horizon"), FTimeHorizon);
  form->addRow(QStringLiteral("Note"), FMarketNote);
  form->addRow(FPayoutPercentLabel, FPayoutPercent);
  form->addRow(QStringLiteral("Monthly Distribution Value"), FPayoutDollar);
  form->addRow(FRestrictedDist);
  form->addRow(FRestrictedTax);
  form->addRow(sideFund);
  form->addRow(QStringLiteral("Interest Rate Prior to Retirement"), FPreRetireROR);
  form->addRow(QStringLiteral("Interest Rate in Retirement"), FRetireROR);
  form->addRow(new QLabel(QStringLiteral("Handling Excess Income"), this));
  for (QWidget* w : std::initializer_list<QWidget*>{FExcessDeposit, FExcessYear, FExcessIgnore, FSavingsRaises})
    form->addRow(w);
  form->addRow(QStringLiteral("Tax-Tier Inclusion"), FTierModel);
  form->addRow(QStringLiteral("Tier Inclusion Value"), FTierValue);
  form->addRow(QStringLiteral("Tier Inclusion Value"), FTierCount);
  FillDistMethods();
}

const TFederalFrameClass& TframeFedSetup::Class() {
  static const TFederalFrameClassOf<TframeFedSetup> c("TframeFedSetup");
  return c;
}

TDBDataSet& TframeFedSetup::Pension() const { return PenData()->dsqPension(); }

void TframeFedSetup::WriteInt(const char* aColumn, int aValue) {
  TDataSetField& f = Pension().FieldByName(aColumn);
  if (!f.IsNull() && f.AsInteger() == aValue) return;
  if (Pension().State() == TDataSetState::dsBrowse) Pension().Edit();
  f.SetAsInteger(aValue);
}

void TframeFedSetup::WriteFloat(const char* aColumn, double aValue) {
  TDataSetField& f = Pension().FieldByName(aColumn);
  if (!f.IsNull() && std::fabs(f.AsFloat() - aValue) < kSameWithin) return;
  if (Pension().State() == TDataSetState::dsBrowse) Pension().Edit();
  f.SetAsFloat(aValue);
}

void TframeFedSetup::WriteBool(const char* aColumn, bool aValue) {
  TDataSetField& f = Pension().FieldByName(aColumn);
  const std::string text = aValue ? "T" : "F";
  if (!f.IsNull() && f.AsString() == text) return;
  if (Pension().State() == TDataSetState::dsBrowse) Pension().Edit();
  f.SetAsString(text);
}

void TframeFedSetup::FillDistMethods() {
  BeginLoad();
  std::vector<TPayoutMethodItem> items;
  AssignPayoutMethodItems(items, FPensionConfig ? FPensionConfig->GetAvailablePayoutMethods(kNotOffered)
                                                : TRetirePayoutMethodSet{rpmAsNeeded});
  FDistMethod->clear();
  for (const TPayoutMethodItem& item : items)
    if (!kNotOffered.Contains(static_cast<TRetirePayoutMethod>(item.Value)))
      FDistMethod->addItem(QString::fromStdString(item.Caption), item.Value);
  EndLoad();
}

void TframeFedSetup::ApplyDefaultDistMethod() {
  if (!PenData() || !Pension().Active() || Pension().IsEmpty()) return;
  const TDataSetField& f = Pension().FieldByName("DefaultDistMethod_ID");
  BeginLoad();
  SelectValue(FDistMethod, f.IsNull() ? -1 : static_cast<int>(f.AsInteger()));
  if (FDistMethod->currentIndex() < 0) {
    auto* defaults = GetConfig()->Get<TDefaultSetup>(TDefaultSetup::SectionName);
    const int method = defaults ? defaults->GetGapPayoutMethod(kNotOffered) : rpmAsNeeded;
    WriteInt("DefaultDistMethod_ID", method);
    SelectValue(FDistMethod, method);
  }
  EndLoad();
}

void TframeFedSetup::MakeSureSpouseExists() {
  if (!FSpouseInclude->isChecked() || !MasterDMCreated() || GetMasterDM().HasSpouse()) return;
  BeginLoad();
  GetMasterDM().SetHasSpouse(true);
  if (PenData()) PenData()->UpdateClientSpouseDatasets(csSpouse);
  EndLoad();
}

void TframeFedSetup::LoadEditors() {
  TDBDataSet& p = Pension();
  auto i = [&p](const char* aColumn) { return static_cast<int>(p.FieldByName(aColumn).AsInteger()); };
  auto d = [&p](const char* aColumn) { return p.FieldByName(aColumn).AsFloat(); };
  auto b = [&p](const char* aColumn) { return p.FieldByName(aColumn).AsString() == "T"; };
  FTaxThreshold->setValue(d("TaxWiseBracketThresh"));
  FUseAccumRate->setChecked(b("UseDefaultAccumRate"));
  FAccumRate->setValue(d("DefaultAccumRate"));
  FUseDistMethod->setChecked(b("UseDefaultDistMethod"));
  FUseDistValues->setChecked(b("UseDefaultDistRate"));
  FAnnuityRate->setValue(d("DefaultAnnuityRate"));
  SelectValue(FReduceMethod, i("DefaultAnnuityReduceMethod"));
  FReduceValue->setValue(d("DefaultAnnuityReduceValue"));
  FPayoutRate->setValue(d("DefaultPayoutRate"));
  SelectValue(FAssetAlloc, i("DefaultAssetAlloc_ID"));
  SelectValue(FTimeHorizon, i("DefaultTimeHorizon_ID"));
  FPayoutPercent->setMaximum(100);
  FPayoutPercent->setValue(d("DefaultPayoutPercent"));
  FPayoutDollar->setValue(d("DefaultPayoutDollar"));
  FRestrictedDist->setChecked(i("RestrictedFundsDistMethod_ID") == 1);
  FRestrictedTax->setChecked(i("RestrictedFundsTaxMethod_ID") == 1);
  FPreRetireROR->setValue(d("PreRetSideFundInt"));
  FRetireROR->setValue(d("PostRetSideFundInt"));
  FSavingsRaises->setChecked(b("IncMonthlySavings"));
  SelectValue(FTierModel, i("SideFundTaxDistModel_ID"));
  FTierValue->setValue(i("SideFundTaxDistTierValue"));
  FTierCount->setValue(i("SideFundTaxDistTierCount"));
}

void TframeFedSetup::LoadData() {
  TframeBaseAdvPension::LoadData();
  if (!PenData() || !Pension().Active() || Pension().IsEmpty()) return;
  BeginLoad();
  TDBDataSet& p = Pension();
  (p.FieldByName("SpouseMethod_ID").AsInteger() == 1 ? FSpouseInclude : FSpouseExclude)->setChecked(true);
  const TSetupIncomeModelItems items = IncomeModelItemsFor(static_cast<int>(p.FieldByName("IncomeNeedsMethod_ID").AsInteger()));
  FTaxNeutral->setChecked(items.TaxNeutral);
  FTaxWise->setChecked(items.TaxWise);
  (p.FieldByName("TaxWisePriorityMethodID").AsInteger() == 1 ? FSpecificActControl : FActTypeControl)->setChecked(true);
  const int excess = HandleExcessIncomeFromStored(static_cast<int>(p.FieldByName("HandleExcessIncome_ID").AsInteger()));
  (excess == 1 ? FExcessYear : excess == 2 ? FExcessIgnore : FExcessDeposit)->setChecked(true);
  LoadEditors();
  MakeSureSpouseExists();
  ApplyDefaultDistMethod();
  EndLoad();
}

void TframeFedSetup::SaveData() {
  if (!PenData() || !Pension().Active() || Pension().IsEmpty()) return;
  WriteInt("SpouseMethod_ID", FSpouseInclude->isChecked() ? 1 : 0);
  WriteInt("IncomeNeedsMethod_ID", IncomeNeedsMethodToSave(FTaxWise->isChecked()));
  WriteInt("TaxWisePriorityMethodID", FSpecificActControl->isChecked() ? 1 : 0);
  WriteInt("HandleExcessIncome_ID", GetHandleExcessIncome());
  WriteFloat("TaxWiseBracketThresh", FTaxThreshold->value());
  WriteBool("UseDefaultAccumRate", FUseAccumRate->isChecked());
  WriteFloat("DefaultAccumRate", FAccumRate->value());
  WriteBool("UseDefaultDistMethod", FUseDistMethod->isChecked());
  if (FDistMethod->currentIndex() >= 0) WriteInt("DefaultDistMethod_ID", ListValue(FDistMethod, rpmAsNeeded));
  WriteBool("UseDefaultDistRate", FUseDistValues->isChecked());
  WriteInt("DefaultAssetAlloc_ID", ListValue(FAssetAlloc, 0));
  WriteInt("DefaultTimeHorizon_ID", ListValue(FTimeHorizon, 0));
  WriteFloat("DefaultPayoutPercent", FPayoutPercent->value());
  WriteInt("RestrictedFundsDistMethod_ID", FRestrictedDist->isChecked() ? 1 : 0);
  WriteInt("RestrictedFundsTaxMethod_ID", FRestrictedTax->isChecked() ? 1 : 0);
  WriteFloat("DefaultAnnuityRate", FAnnuityRate->value());
  WriteInt("DefaultAnnuityReduceMethod", ListValue(FReduceMethod, 0));
  WriteFloat("DefaultAnnuityReduceValue", FReduceValue->value());
  WriteFloat("DefaultPayoutRate", FPayoutRate->value());
  WriteFloat("DefaultPayoutDollar", FPayoutDollar->value());
  WriteFloat("PreRetSideFundInt", FPreRetireROR->value());
  WriteFloat("PostRetSideFundInt", FRetireROR->value());
  WriteBool("IncMonthlySavings", FSavingsRaises->isChecked());
  WriteInt("SideFundTaxDistModel_ID", ListValue(FTierModel, 0));
  WriteInt("SideFundTaxDistTierValue", FTierValue->value());
  WriteInt("SideFundTaxDistTierCount", FTierCount->value());
}

int TframeFedSetup::GetHandleExcessIncome() const {
  if (FExcessYear->isChecked()) return 1;
  if (FExcessIgnore->isChecked()) return 2;
  return 0;
}

TSetupPageValues TframeFedSetup::PageValues() const {
  TSetupPageValues v;
  v.SpouseIncluded = FSpouseInclude->isChecked();
  v.ClientFirstName = GetPersonsFirstName(csClient);
  v.SpouseFirstName = GetPersonsFirstName(csSpouse);
  v.TaxWise = FTaxWise->isChecked();
  v.SpecificAccountControl = FSpecificActControl->isChecked();
  v.TaxThreshold = FTaxThreshold->value();
  v.UseDefaultAccumRate = FUseAccumRate->isChecked();
  v.DefaultAccumRate = FAccumRate->value();
  v.UseDefaultDistMethod = FUseDistMethod->isChecked();
  v.DistMethod = ListValue(FDistMethod, rpmAsNeeded);
  v.UseDefaultDistValues = FUseDistValues->isChecked();
  v.PayoutRate = FPayoutRate->value();
  v.AnnuityRate = FAnnuityRate->value();
  v.AnnuityReduceMethod = ListValue(FReduceMethod, 0);
  v.AnnuityReduceValue = FReduceValue->value();
  v.PayoutPercent = FPayoutPercent->value();
  v.AssetAlloc = ListValue(FAssetAlloc, 0);
  v.TimeHorizon = ListValue(FTimeHorizon, 0);
  v.PayoutDollar = FPayoutDollar->value();
  v.RestrictedDistFunds = FRestrictedDist->isChecked();
  v.RestrictedTaxFunds = FRestrictedTax->isChecked();
  v.SideFundPreRetireROR = FPreRetireROR->value();
  v.SideFundRetireROR = FRetireROR->value();
  v.IncreaseMonthlySavings = FSavingsRaises->isChecked();
  v.HandleExcessIncome = GetHandleExcessIncome();
  v.TierInclusionModel = ListValue(FTierModel, 0);
  v.TierValue = FTierValue->value();
  v.TierCount = FTierCount->value();
  return v;
}

void TframeFedSetup::AssignCalcValues() {
  MakeSureSpouseExists();
  if (RetireCalcs() && FPensionConfig) AssignSetupValues(PageValues(), *FPensionConfig, *RetireCalcs());
}

void TframeFedSetup::UpdateControls() {
  TframeBaseAdvPension::UpdateControls();
  TSetupPageInput in;
  in.TaxWise = FTaxWise->isChecked();
  in.AccountTypeControl = !FSpecificActControl->isChecked();
  in.SpouseIncluded = FSpouseInclude->isChecked();
  in.UseDefaultDistMethod = FUseDistMethod->isChecked();
  in.DistMethod = ListValue(FDistMethod, rpmAsNeeded);
  in.UseDefaultDistValues = FUseDistValues->isChecked();
  in.AnnuityReduceMethod = ListValue(FReduceMethod, 0);
  in.TimeHorizon = ListValue(FTimeHorizon, 0);
  in.AssetAlloc = ListValue(FAssetAlloc, 0);
  in.TierInclusionModel = ListValue(FTierModel, 0);
  const TSetupPageVisibility v =
      SetupPageVisibility(in, FAssetAlloc->currentText().toStdString(), FTimeHorizon->currentText().toStdString());
  auto* form = static_cast<QFormLayout*>(layout());
  auto show = [form](QWidget* aWidget, bool aVisible) { form->setRowVisible(aWidget, aVisible); };
  show(FActTypeControl, v.TaxWiseControl);
  show(FSpecificActControl, v.TaxWiseControl);
  show(FTaxThreshold, v.TaxThreshold);
  show(FDistMethod, v.DistMethod);
  show(FUseDistValues, v.SameValues);
  show(FPayoutRate, v.PayoutRate);
  show(FAnnuityRate, v.AnnuityRate);
  show(FReduceMethod, v.AnnuityReduceMethod);
  show(FReduceValue, v.AnnuityReduceValue);
  if (FReduceValueLabel->text().compare(QString::fromStdString(v.AnnuityReduceValueCaption), Qt::CaseInsensitive) != 0)
    FReduceValueLabel->setText(QString::fromStdString(v.AnnuityReduceValueCaption));
  show(FAssetAlloc, v.AssetAllocAndHorizon);
  show(FTimeHorizon, v.AssetAllocAndHorizon);
  FMarketNote->setText(QString::fromStdString(v.MarketResponsiveNote));
  show(FMarketNote, !v.MarketResponsiveNote.empty());
  show(FPayoutPercent, v.PayoutPercent);
  FPayoutPercentLabel->setText(QString::fromStdString(v.PayoutPercentCaption));
  if (v.PayoutPercent) {
    FPayoutPercent->setMaximum(v.PayoutPercentMax);
    if (PenData() && Pension().Active() && !Pension().IsEmpty() &&
        Pension().FieldByName("DefaultPayoutPercent").AsFloat() > v.PayoutPercentMax)
      WriteFloat("DefaultPayoutPercent", v.PayoutPercentMax);
  }
  show(FPayoutDollar, v.PayoutDollar);
  show(FRestrictedTax, v.TaxFunds);
  show(FTierModel, v.TierInclusion);
  show(FTierValue, v.TierValue);
  show(FTierCount, v.TierCount);
}

void TframeFedSetup::SetupChanged(const TSetupChangedDataSet& aDataChanged) {
  TframeBaseAdvPension::SetupChanged(aDataChanged);
  if (aDataChanged.Contains(scdRetirePayoutMethods)) {
    FillDistMethods();
    ApplyDefaultDistMethod();
  }
  if (aDataChanged.Contains(scdIndexContribLimit)) AssignCalcValues();
}

void TframeFedSetup::UserChanged(QWidget* aSender) {
  if (!aSender->hasFocus()) return;
  UserChose();
}

void TframeFedSetup::UserChose() {
  if (Loading()) return;
  SaveData();
  DoDataChanged(true);
  UpdateControls();
}

}  // namespace kivu
