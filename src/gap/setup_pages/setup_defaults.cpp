#include "gap/setup_pages/setup_defaults.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>
#include <vector>

#include "gap_core/input/person_page_rules.h"
#include "gap_core/settings/default_setup.h"
#include "gap_core/settings/pension_config.h"
#include "gap/setup_pages/setup_page_rows.h"
#include "gap/setup_pages/setup_pension.h"
#include "plans/plan_name_list.h"
#include "plans/plan_utilities.h"
#include "plans/tax/tax_tables.h"
#include "settings/config.h"
#include "shared/diag_logger.h"
#include "shared/rtl/clock.h"
#include "ui/framework/choice_controls.h"
#include "ui/framework/editors.h"

namespace kivu {

namespace {

constexpr int kEarliestChildBirthYear = 1920;

kui::ImageComboBox* NewChoice(const char* aName, std::initializer_list<const char*> aTexts) {
  auto* combo = new kui::ImageComboBox;
  combo->setObjectName(QString::fromUtf8(aName));
  int value = 0;
  for (const char* text : aTexts) combo->AddImageItem(value++, QString::fromUtf8(text));
  return combo;
}

kui::PercentEdit* NewPercent(const char* aName, std::optional<double> aMin, std::optional<double> aMax,
                             const char* aFormat = kui::PercentEdit::kDefaultFormat) {
  auto* percent = new kui::PercentEdit;
  percent->setObjectName(QString::fromUtf8(aName));
  percent->Properties().MinValue = aMin;
  percent->Properties().MaxValue = aMax;
  percent->Properties().DisplayFormat = aFormat;
  percent->SetNullable(false);
  return percent;
}

kui::DateEdit* NewDate(const char* aName, bool aNullable) {
  auto* date = new kui::DateEdit;
  date->setObjectName(QString::fromUtf8(aName));
  date->Properties().ClearButton = aNullable;
  date->SetNullable(aNullable);
  return date;
}

double Number(const kui::SpinEdit* aEdit, double aOld) { return aEdit->Value().value_or(aOld); }

template <class E>
E Choice(const kui::ImageComboBox* aCombo, E aOld) {
  const QVariant value = aCombo->Value();
  return value.isValid() ? static_cast<E>(value.toInt()) : aOld;
}

}  // namespace

TfrmSetupDefaults::TfrmSetupDefaults(QWidget* aOwner) : TfrmSetupBase(aOwner) {
  if (TConfig* config = GetConfig()) FDefaultSetup = config->Get<TDefaultSetup>(TDefaultSetup::SectionName);
  auto* base = new QVBoxLayout(this);

  QGroupBox* multiple = NewSetupGroup("lgMultipleCalculators", "Multiple Calculators ");
  FDOB = NewDate("dteDOB", true);
  // Both birth-date ranges follow the clock, so a new year never locks out its own dates.
  FDOB->Properties().MinDate = PersonDOBMin();
  FDOB->Properties().MaxDate = PersonDOBMax();
  AddSetupRow(multiple->layout(), "lciDOB", "Date of Birth", FDOB);
  FInflation = NewPercent("curInflation", 0, 12);
  AddSetupRow(multiple->layout(), "lciInflation", "Inflation/COLA", FInflation);
  FRetireAge = NewSetupSpin("spnRetireAge", 40, 85, true);
  AddSetupRow(multiple->layout(), "lciRetireAge", "Retirement Age", FRetireAge);
  FRetireMonth = NewChoice("icbRetireMonth", {"January", "February", "March", "April", "May", "June", "July", "August",
                                              "September", "October", "November", "December"});
  AddSetupRow(multiple->layout(), "lciRetireMonth", "Retire Month", FRetireMonth);
  FGender = NewChoice("icbGender", {"Female", "Male"});
  AddSetupRow(multiple->layout(), "lciGender", "Gender", FGender);
  FChildDOB = NewDate("dteChildDOB", false);
  FChildDOB->Properties().MinDate = EncodeDate(kEarliestChildBirthYear, 1, 1);
  FChildDOB->Properties().MaxDate = EncodeDate(YearOf(Date()), 12, 31);
  AddSetupRow(multiple->layout(), "lciChildDOB", "Child DOB", FChildDOB);
  FRaises = NewPercent("curRaises", 0, 10);
  AddSetupRow(multiple->layout(), "lciRaises", "Raises", FRaises);
  base->addWidget(multiple);

  QGroupBox* gap = NewSetupGroup("lgGapCalculator", "Gap Calculator ");
  FLifeExpectMethod =
      NewChoice("icbLifeExpectMethod", {"IRS Tables", "IRS Tables plus Years", "Specified Age", "Percentile"});
  AddSetupRow(gap->layout(), "lciLifeExpectMethod", "Life Expectancy Method", FLifeExpectMethod);
  FLifeExpectAge = NewSetupSpin("spnLifeExpectAge", 0, 120, false);
  FLifeExpectAgeRow = AddSetupRow(gap->layout(), "lciLifeExpectAge", "Life Expectancy Age", FLifeExpectAge);
  FLifeExpectAddYears = NewSetupSpin("spnLifeExpectAddYears", 0, 50, false);
  FLifeExpectAddYearsRow =
      AddSetupRow(gap->layout(), "lciLifeExpectAddYears", "Life Expectancy Add. Years", FLifeExpectAddYears);
  FLifeExpectPercent = NewSetupSpin("spnLifeExpectPercent", 0, 100, false);
  FLifeExpectPercentRow =
      AddSetupRow(gap->layout(), "lciLifeExpectPercent", "Life Expectancy Percentile", FLifeExpectPercent);
  FPayPerYear = NewSetupSpin("spnPayPerYear", 1, 52, true);
  AddSetupRow(gap->layout(), "lciPayPerYear", "Pay per Year", FPayPerYear);
  FPercentOfIncome = NewPercent("curPercentOfIncome", 10, 500);
  AddSetupRow(gap->layout(), "lciPercentOfIncome", "Percent of Income Needed in Retirement", FPercentOfIncome);
  FPayoutMethod = new kui::ImageComboBox;
  FPayoutMethod->setObjectName("icbPayoutMethod");
  AddSetupRow(gap->layout(), "lciPayoutMethod", "Account Payout Method", FPayoutMethod);
  FFASMethod = NewChoice("icbDBFASMethod", {"Exact", "Round", "Manual"});
  AddSetupRow(gap->layout(), "lciDBFASMethod", "DB Final Average Salary Method", FFASMethod);
  FAnnuallyIncAddSavings = AddSetupCheck(gap->layout(), "lcbAnnuallyIncAddSavings", "Annual Increase Monthly Savings");
  FFed1040Deduct = new kui::CurrencyEdit;
  FFed1040Deduct->setObjectName("curFed1040Deduct");
  FFed1040Deduct->Properties().DisplayFormat = "$,0.00;($,0.00)";
  FFed1040Deduct->SetNullable(false);
  AddSetupRow(gap->layout(), "lciFed1040Deduct", "Federal 1040 Tax Deduction", FFed1040Deduct);
  FTaxMethod = NewChoice("icbGapAnalysisTaxMethod", {"No Taxation", "Flat Tax", "Tax Wise"});
  AddSetupRow(gap->layout(), "lciGapAnalysisTaxMethod", "Gap Calculator Tax Method", FTaxMethod);
  FFlatTax = NewPercent("curGapFlatTax", 0, 50);
  AddSetupRow(gap->layout(), "lciGapFlatTax", "Flat Tax Rate", FFlatTax);
  FQuickGapUsesFlatTax = AddSetupCheck(gap->layout(), "lcbQuickGapUsesFlatTax", "Quick Gap Calculator uses Flat Tax");

  QGroupBox* ss = NewSetupGroup("lgSocialSecurity", "Social Security");
  FSSStartMethod = NewChoice("icbSSStartMethod", {"Do Not Calculate", "Retirement or 62 (Latter of)",
                                                  "Age No Penalty Occurs", "Specified Age",
                                                  "Tarnwell Social Security Models"});
  AddSetupRow(ss->layout(), "lciSSStartMethod", "Social Security Start Method", FSSStartMethod);
  FSSStartAge = NewSetupSpin("spnSSStartAge", 62, 70, false);
  AddSetupRow(ss->layout(), "lciSSStartAge", "Start Age", FSSStartAge);
  FSSValueMethod = NewChoice("icbSSValueMethod", {"Calculate", "Value at Full Retirement Age",
                                                  "Full Retirement Age Value in Today's Dollars",
                                                  "Specific Starting Value"});
  AddSetupRow(ss->layout(), "lciSSValueMethod", "Social Security Calculation", FSSValueMethod);
  FSSPercentOfCalc = NewSetupSpin("spnSSPercentOfCalc", 0, 200, true);
  AddSetupRow(ss->layout(), "lciSSPercentOfCalc", "Percent of Calculated Value", FSSPercentOfCalc);
  FSSUseHistoricalMinRaises = AddSetupCheck(ss->layout(), "lcbSSUseHistoricalMinRaises",
                                            "Use a Minimum Annual Raise when Calculating Historical Earnings");
  FSSHistoricalMinRaises = NewPercent("curSSHistoricalMinRaises", 0, 9.9);
  AddSetupRow(ss->layout(), "lciSSHistoricalMinRaises", "Historical Minimum Raises", FSSHistoricalMinRaises);
  gap->layout()->addWidget(ss);
  base->addWidget(gap);

  QGroupBox* paycheck = NewSetupGroup("lgPaycheck", "Paycheck");
  FFedUsePre2020W4 = AddSetupCheck(paycheck->layout(), "lcbFedUsePre2020W4", "Use Pre-2020 Form W-4");
  FFedMultipleJobs = AddSetupCheck(paycheck->layout(), "lcbFedMultipleJobs", "Multiple Jobs/Spouse Works");
  FFedStatus = new kui::ImageComboBox;
  FFedStatus->setObjectName("icbFedStatus");
  AddSetupRow(paycheck->layout(), "lciFedStatus", "Federal Status", FFedStatus);
  {
    TNamedIDList statuses;
    try {
      if (TTaxTable* table = TaxTables().GetTaxTableByID(kFederalTaxTableID))
        if (TTaxYear* year = table->Years().ActiveYear()) year->Statuses().GetStatusList(statuses);
    } catch (const std::exception& e) {
      // Tax tables that cannot be read leave the list empty and the status
      // as stored; the rest of the page stays usable.
      statuses.clear();
      if (IsLoggingOn()) DiagLogger().Send(std::string("Default Values: no filing statuses: ") + e.what());
    }
    for (const TNamedID& s : statuses) FFedStatus->AddImageItem(QString::fromStdString(s.Name), QString::fromStdString(s.Name));
    FFedStatus->setEnabled(FFedStatus->count() > 0);
  }
  base->addWidget(paycheck);

  // Kept and saved, not edited here.
  QGroupBox* rates = NewSetupGroup("lgRatesOfReturn", "Rates of Return");
  FPreRetireRate = NewPercent("curPreRetireRate", 0, 12);
  AddSetupRow(rates->layout(), "lciPreRetireRate", "Before Retirement", FPreRetireRate)->setVisible(false);
  FRetireRate = NewPercent("curRetireRate", 0, 12);
  AddSetupRow(rates->layout(), "lciRetireRate", "During Retirement", FRetireRate)->setVisible(false);
  FPayoutPercent = NewPercent("curPayoutPercent", 0, 100);
  AddSetupRow(rates->layout(), "lciPayoutPercent", "Payout Percent", FPayoutPercent)->setVisible(false);
  base->addWidget(rates);
  QGroupBox* tsp = NewSetupGroup("lgTSPRates", "Federal TSP Rates of Return");
  tsp->setVisible(false);
  base->addWidget(tsp);
  FTSPContribMethod = NewChoice("icbTSPContribMethod", {"Percent of Pay", "Dollars per Deposit", "Maximum"});
  AddSetupRow(base, "lciTSPContribMethod", "TSP Contrib. Method", FTSPContribMethod)->setVisible(false);
  QGroupBox* lifeIns = NewSetupGroup("lgLifeInsurance", "Life Insurance Comparison");
  FLifeInsRothROR = NewPercent("curLifeInsRothROR", 0, 12);
  AddSetupRow(lifeIns->layout(), "lciLifeInsRothROR", "Roth IRA Rate of Return", FLifeInsRothROR);
  FLifeInsRothFee = NewPercent("curLifeInsRothFee", 0, 12);
  AddSetupRow(lifeIns->layout(), "lciLifeInsRothFee", "Roth IRA Annual Fee", FLifeInsRothFee);
  lifeIns->setVisible(false);
  base->addWidget(lifeIns);
  base->addStretch();

  connect(FLifeExpectMethod, &QComboBox::currentIndexChanged, this, [this] {
    if (!FLoading) ShowLifeExpectEditor();
  });
  ShowLifeExpectEditor();
}

const TSetupFormClass& TfrmSetupDefaults::Class() {
  static const TSetupFormClassOf<TfrmSetupDefaults> c("TfrmSetupDefaults");
  return c;
}

void TfrmSetupDefaults::FillPayoutMethods() {
  TRetirePayoutMethodSet methods;
  if (auto* calculator = dynamic_cast<TfrmSetupPension*>(FindSetupScreen(TfrmSetupPension::Class()))) {
    methods = calculator->RetirePayoutMethods();
  } else if (TConfig* config = GetConfig()) {
    if (const TPensionConfig* pension = config->Get<TPensionConfig>("PENSION_CONFIG"))
      methods = pension->ActivePayoutMethods();
  }
  if (FPayoutMethodsShown && *FPayoutMethodsShown == methods) return;
  const QVariant selected = FPayoutMethod->Value();
  std::vector<TPayoutMethodItem> items;
  AssignPayoutMethodItems(items, methods);
  FPayoutMethod->clear();
  for (const TPayoutMethodItem& item : items) FPayoutMethod->AddImageItem(item.Value, QString::fromStdString(item.Caption));
  if (selected.isValid()) FPayoutMethod->SetValue(selected);
  FPayoutMethodsShown = methods;
}

void TfrmSetupDefaults::ActivatePage() {
  TfrmSetupBase::ActivatePage();
  FillPayoutMethods();
  if (FPayoutMethod->currentIndex() < 0 && FPayoutMethod->count() > 0) FPayoutMethod->setCurrentIndex(0);
}

void TfrmSetupDefaults::ShowLifeExpectEditor() {
  const QVariant method = FLifeExpectMethod->Value();
  const int m = method.isValid() ? method.toInt() : 0;
  FLifeExpectAgeRow->setVisible(m == lemAge);
  FLifeExpectAddYearsRow->setVisible(m == lemIRSTablesPlusYears);
  FLifeExpectPercentRow->setVisible(m == lemPercentile);
}

void TfrmSetupDefaults::LoadSettings() {
  if (!FDefaultSetup) return;
  TDefaultSetup& d = *FDefaultSetup;
  FLoading = true;
  FDOB->SetValue(d.UseNullDOB() ? std::nullopt : std::optional<TDateTime>(d.DOB()));
  FInflation->SetValue(d.Inflation());
  FRetireAge->SetValue(d.RetireAge());
  FRetireMonth->SetValue(d.RetireMonth() - 1);
  FGender->SetValue(static_cast<int>(d.Gender()));
  FChildDOB->SetValue(d.ChildDOB());
  FRaises->SetValue(d.Raises());
  FLifeExpectMethod->SetValue(static_cast<int>(d.LifeExpectMethod()));
  FLifeExpectAge->SetValue(d.LifeExpectAge());
  FLifeExpectAddYears->SetValue(d.LifeExpectAddYears());
  FLifeExpectPercent->SetValue(d.LifeExpectPercent());
  FPayPerYear->SetValue(d.PayPerYear());
  FPercentOfIncome->SetValue(d.PercentOfIncome());
  FillPayoutMethods();
  FPayoutMethod->SetValue(static_cast<int>(d.GetGapPayoutMethod()));
  FFASMethod->SetValue(static_cast<int>(d.DBFASMethod()));
  FAnnuallyIncAddSavings->setChecked(d.AnnuallyIncAddSavings());
  FFed1040Deduct->SetValue(d.Fed1040Deduct());
  FTaxMethod->SetValue(static_cast<int>(d.GapAnalysisTaxMethod()));
  FFlatTax->SetValue(d.GapFlatTax());
  FQuickGapUsesFlatTax->setChecked(d.QuickGapUsesFlatTax());
  FSSStartMethod->SetValue(static_cast<int>(d.SSStartMethod()));
  FSSStartAge->SetValue(d.SSStartAge());
  FSSValueMethod->SetValue(static_cast<int>(d.SSValueMethod()));
  FSSPercentOfCalc->SetValue(d.SSPercentOfCalc());
  FSSUseHistoricalMinRaises->setChecked(d.SSUseHistoricalMinRaises());
  FSSHistoricalMinRaises->SetValue(d.SSHistoricalMinRaises());
  FFedUsePre2020W4->setChecked(d.FedUsePre2020W4());
  FFedMultipleJobs->setChecked(d.FedMultipleJobs());
  if (FFedStatus->isEnabled()) {
    const int row = FFedStatus->IndexOfValue(QString::fromStdString(d.FedStatus()));
    FFedStatus->setCurrentIndex(row >= 0 ? row : 0);
  }
  FPreRetireRate->SetValue(d.PreRetireRate());
  FRetireRate->SetValue(d.RetireRate());
  FPayoutPercent->SetValue(d.PayoutPercent());
  FTSPContribMethod->SetValue(static_cast<int>(d.TSPContribMethod()));
  FLifeInsRothROR->SetValue(d.LifeInsRothROR());
  FLifeInsRothFee->SetValue(d.LifeInsRothFee());
  FLoading = false;
  ShowLifeExpectEditor();
}

void TfrmSetupDefaults::SaveSettings() {
  if (!FDefaultSetup) return;
  TDefaultSetup& d = *FDefaultSetup;
  for (kui::ValueEdit* edit : findChildren<kui::ValueEdit*>()) edit->PostEditValue();
  d.SetUseNullDOB(FDOB->IsEmpty());
  d.SetDOB(FDOB->Value().value_or(0));
  d.SetInflation(Number(FInflation, d.Inflation()));
  d.SetRetireAge(static_cast<int>(Number(FRetireAge, d.RetireAge())));
  d.SetRetireMonth(Choice<int>(FRetireMonth, d.RetireMonth() - 1) + 1);
  d.SetGender(Choice(FGender, d.Gender()));
  d.SetChildDOB(FChildDOB->Value().value_or(d.ChildDOB()));
  d.SetRaises(Number(FRaises, d.Raises()));
  d.SetLifeExpectMethod(Choice(FLifeExpectMethod, d.LifeExpectMethod()));
  d.SetLifeExpectAge(Number(FLifeExpectAge, d.LifeExpectAge()));
  d.SetLifeExpectAddYears(Number(FLifeExpectAddYears, d.LifeExpectAddYears()));
  d.SetLifeExpectPercent(Number(FLifeExpectPercent, d.LifeExpectPercent()));
  d.SetPayPerYear(static_cast<int>(Number(FPayPerYear, d.PayPerYear())));
  d.SetPercentOfIncome(Number(FPercentOfIncome, d.PercentOfIncome()));
  d.SetGapPayoutMethod({}, Choice(FPayoutMethod, d.StoredGapPayoutMethod()));
  d.SetDBFASMethod(Choice(FFASMethod, d.DBFASMethod()));
  d.SetAnnuallyIncAddSavings(FAnnuallyIncAddSavings->isChecked());
  d.SetFed1040Deduct(FFed1040Deduct->Value().value_or(d.Fed1040Deduct()));
  d.SetGapAnalysisTaxMethod(Choice(FTaxMethod, d.GapAnalysisTaxMethod()));
  d.SetGapFlatTax(Number(FFlatTax, d.GapFlatTax()));
  d.SetQuickGapUsesFlatTax(FQuickGapUsesFlatTax->isChecked());
  d.SetSSStartMethod(Choice(FSSStartMethod, d.SSStartMethod()));
  d.SetSSStartAge(Number(FSSStartAge, d.SSStartAge()));
  d.SetSSValueMethod(Choice(FSSValueMethod, d.SSValueMethod()));
  d.SetSSPercentOfCalc(Number(FSSPercentOfCalc, d.SSPercentOfCalc()));
  d.SetSSUseHistoricalMinRaises(FSSUseHistoricalMinRaises->isChecked());
  d.SetSSHistoricalMinRaises(Number(FSSHistoricalMinRaises, d.SSHistoricalMinRaises()));
  d.SetFedUsePre2020W4(FFedUsePre2020W4->isChecked());
  d.SetFedMultipleJobs(FFedMultipleJobs->isChecked());
  if (FFedStatus->isEnabled() && FFedStatus->Value().isValid()) d.SetFedStatus(FFedStatus->Value().toString().toStdString());
  d.SetPreRetireRate(Number(FPreRetireRate, d.PreRetireRate()));
  d.SetRetireRate(Number(FRetireRate, d.RetireRate()));
  d.SetPayoutPercent(Number(FPayoutPercent, d.PayoutPercent()));
  d.SetTSPContribMethod(Choice(FTSPContribMethod, d.TSPContribMethod()));
  d.SetLifeInsRothROR(Number(FLifeInsRothROR, d.LifeInsRothROR()));
  d.SetLifeInsRothFee(Number(FLifeInsRothFee, d.LifeInsRothFee()));
}

}  // namespace kivu
