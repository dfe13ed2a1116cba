#include "gap_core/print_data/db_calcs_dm.h"

#include "engine/retire_calcs.h"
#include "engine/retire_saving_values.h"
#include "engine/retire_values_time_periods.h"
#include "gap_core/settings/gap_chart_config.h"
#include "gap_core/settings/pension_config.h"
#include "model/accounts/act_notations.h"
#include "pension/db_account.h"
#include "pension/social_security_act.h"
#include "pension/ss_calc_details.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "pension/retire_person/retire_person.h"
#include "model/tax/tax_table_tiers.h"
#include "plans/plan/db_options.h"
#include "plans/plan/db_plan_settings.h"
#include "plans/plan/pension_plan.h"
#include "gap_core/print_data/db_act_info_source.h"
#include "gap_core/print_data/db_calcs_fields.h"
#include "reports/richtext/rtf_text_preparer.h"
#include "settings/agent_setup.h"
#include "settings/config.h"
#include "settings/reports_setup.h"
#include "shared/diag_logger.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {

const char kDisclaimerStart[] =
    "*- Rates of return are hypothetical and are not for predicting performance or imply that past performance will "
    "reoccur. These figures are estimates only and are based on information provided by you and do not represent "
    "guaranteed returns by your retirement system, Social Security, or any other source. Actual values may be "
    "significantly different. Required minimum distribution (RMD) rules applicable to qualified plans may apply. ";
const char kDisclaimerEnd[] =
    "You should consult with your tax advisor to determine the impact taxes and RMD rules may have on your "
    "particular situation. You should contact your retirement system benefits office for an official estimate of "
    "your pension income and all available income options.";
const char kDefinedBenefitEstimates[] =
    " Calculated values from defined benefit plans are estimates only. Actual values may differ substantially.";

const char* TaxMethodSentence(TRetireTaxMethod aTaxMethod) {
  switch (aTaxMethod) {
    case rtmFlatTax:
      return "Taxation is average taxation for each retirement year and is for illustration purposes only. "
             "Actual taxation may differ significantly.";
    case rtmTaxWise:
      return "Tax brackets and taxation are estimates only and are for illustration purposes only. Actual "
             "taxation may differ significantly.";
    default:
      return "Taxation is not taken into consideration.";
  }
}

}  // namespace

std::string PayFrequencyName(int aPayPerYear) {
  for (const TPayDescrip& pay : PayDescrips)
    if (pay.PayPerYear == aPayPerYear) return pay.Name;
  return {};
}

std::string GapReportDisclaimer(TRetireTaxMethod aTaxMethod, bool aHasDefinedBenefitPlan) {
  std::string text = std::string(kDisclaimerStart) + TaxMethodSentence(aTaxMethod) + " " + kDisclaimerEnd;
  if (aHasDefinedBenefitPlan) text += kDefinedBenefitEstimates;
  return text;
}

TDBCalcsSettings TDBCalcsSettings::FromConfig() {
  TDBCalcsSettings settings;
  if (TConfig* config = GetConfig()) {
    settings.PensionConfig = config->Get<TPensionConfig>("PENSION_CONFIG");
    settings.AgentSetup = config->Get<TAgentSetup>("Agents");
    settings.ChartPensionCfg = config->Get<TGapChartConfig>("PensionSeriesClrs");
    settings.ReportSetup = config->Get<TReportsSetup>("Reports");
  }
  return settings;
}

// Stand-ins for settings objects nobody registered: their built-in defaults.
struct TdmDBCalcs::TOwnSettings {
  TPensionConfig PensionConfig;
  TAgentSetup AgentSetup;
  TGapChartConfig ChartPensionCfg;
  TReportsSetup ReportSetup;
};

TdmDBCalcs::TdmDBCalcs(TRetireCalcs& aRetireCalcs, TDBCalcsSettings aSettings, TDBCalcsMasterTexts aMasterTexts)
    : FAgentSetup(aSettings.AgentSetup),
      FChartPensionCfg(aSettings.ChartPensionCfg),
      FPensionConfig(aSettings.PensionConfig),
      FReportSetup(aSettings.ReportSetup),
      FRetireCalcs(aRetireCalcs),
      FMasterTexts(std::move(aMasterTexts)) {
  if (!FAgentSetup || !FChartPensionCfg || !FPensionConfig || !FReportSetup) {
    FOwnSettings = std::make_unique<TOwnSettings>();
    if (!FAgentSetup) FAgentSetup = &FOwnSettings->AgentSetup;
    if (!FChartPensionCfg) FChartPensionCfg = &FOwnSettings->ChartPensionCfg;
    if (!FPensionConfig) FPensionConfig = &FOwnSettings->PensionConfig;
    if (!FReportSetup) FReportSetup = &FOwnSettings->ReportSetup;
  }
  FPrintData = std::make_unique<TGAPrintData>();
  FAfterTaxIncomeTiers = std::make_unique<TAfterTaxIncomeTiers>();
  FFormatter = std::make_unique<TRTFTextPreparrer>();
  FPlanContribLimits = std::make_unique<TRetireContribLimitItems>();

  for (report::JitPipeline* pipe : Pipelines())
    for (const report::PipelineDecl& decl : Declarations())
      if (decl.Name == pipe->Name())
        for (const report::FieldDef& field : decl.Fields) pipe->AddField(field);

  for (report::JitPipeline* detail : {&plDBNormalData, &plDBOptions, &plDBOptionsGrid, &plNotations, &plDCValues,
                                      &plSSEarnings, &plDBPostCalcDetails})
    detail->SetMaster(&plGapClientSpouse, "CS_ID");
  plDBCostYears.SetMaster(&plGapClientSpouse, "ClientSpouse_ID");
  plDBCostOptions.SetMaster(&plDBCostYears, "ClientSpouse_ID");

  const auto bind = [this](report::JitPipeline& aPipe, Variant (TdmDBCalcs::*aHandler)(std::string_view)) {
    aPipe.OnGetFieldValue = [this, aHandler](report::JitPipeline&, std::string_view aField) {
      return (this->*aHandler)(aField);
    };
  };
  bind(plGapClientSpouse, &TdmDBCalcs::plGapClientSpouseGetFieldValue);
  bind(plGapConfig, &TdmDBCalcs::plGapConfigGetFieldValue);
  bind(plPlanContribLimits, &TdmDBCalcs::plPlanContribLimitsGetFieldValue);
  bind(plGapPersonInfo, &TdmDBCalcs::plGapPersonInfoGetFieldValue);
  bind(plGARiskProfilePersonInfo, &TdmDBCalcs::plGARiskProfilePersonInfoGetFieldValue);
  bind(plNotations, &TdmDBCalcs::plNotationsGetFieldValue);
  bind(plRetireYears, &TdmDBCalcs::plRetireYearsGetFieldValue);
  bind(plTaxBracketsThisYear, &TdmDBCalcs::plTaxBracketsThisYearGetFieldValue);
  bind(plTaxValuesThisYear, &TdmDBCalcs::plTaxValuesThisYearGetFieldValue);
  bind(plSSDetails, &TdmDBCalcs::plSSDetailsGetFieldValue);
  bind(plSSEarnings, &TdmDBCalcs::plSSEarningsGetFieldValue);
  bind(plDBNormalData, &TdmDBCalcs::plDBNormalDataGetFieldValue);
  bind(plDBOptions, &TdmDBCalcs::plDBOptionsGetFieldValue);
  bind(plDBOptionsGrid, &TdmDBCalcs::plDBOptionsGridGetFieldValue);
  bind(plDBCostYears, &TdmDBCalcs::plDBCostYearsGetFieldValue);
  bind(plDBCostOptions, &TdmDBCalcs::plDBCostOptionsGetFieldValue);
  bind(plDBPostCalcDetails, &TdmDBCalcs::plDBPostCalcDetailsGetFieldValue);
  bind(plDCValues, &TdmDBCalcs::plDCValuesGetFieldValue);

  LoadPlanContribLimits();
  plGapConfig.SetRecordCount(1);
  plSSDetails.SetRecordCount(1);
  for (const char* name : {"AllocationDescrip", "RiskTolerance", "RiskToleranceLowerCase", "RiskProflileGeneralAlloc",
                           "RiskProflileRecommendedAlloc", "RiskProflileRatesOfReturnPageNumber",
                           "WQHCustomAdvisorDescrip"})
    if (!plGapConfig.FindField(name)) plGapConfig.AddField({name, report::FieldType::String, 0});
}

TdmDBCalcs::~TdmDBCalcs() = default;

std::vector<report::JitPipeline*> TdmDBCalcs::Pipelines() {
  return {&plGapClientSpouse, &plGapConfig,     &plPlanContribLimits, &plGapPersonInfo,     &plGARiskProfilePersonInfo,
          &plNotations,       &plRetireYears,   &plDBNormalData,      &plDBOptions,         &plDBOptionsGrid,
          &plDBCostYears,     &plDBCostOptions, &plDBPostCalcDetails, &plDCValues,          &plTaxBracketsThisYear,
          &plTaxValuesThisYear, &plSSDetails,   &plSSEarnings};
}

report::PipelineSet TdmDBCalcs::PipelineSet() {
  report::PipelineSet set;
  for (report::Pipeline* pipe : Pipelines()) set.Add(*pipe);
  return set;
}

void TdmDBCalcs::SetGridDisplayValues(TRetireGridDisplayValues aValue) {
  FGridDisplayValues = aValue;
  SelectGridValues();
}

void TdmDBCalcs::SelectGridValues() {
  TRetireSavingValues& values = FRetireCalcs.RetireValues();
  switch (FGridDisplayValues) {
    case rgdvAnnual:
      FGridMonthlyValues = &values.AnnualValues();
      break;
    case rgdvMonthly:
      FGridMonthlyValues = &values.MonthlyValues();
      break;
    default:
      FGridMonthlyValues = &values.MonthlyAvgs();
      break;
  }
}

std::string TdmDBCalcs::PersonFirstName(int aCS) const {
  const TClientSpouse cs = aCS == csSpouse ? csSpouse : csClient;
  const std::string fallback = cs == csClient ? "Client" : "Spouse";
  if (FMasterTexts.PersonsFirstName) return FMasterTexts.PersonsFirstName(cs, fallback);
  const std::string name = FRetireCalcs.Persons(cs).FirstName();
  return name.empty() ? fallback : name;
}

TRetirePerson* TdmDBCalcs::RetirePerson(int aCS) const {
  if (aCS < 0 || aCS > 1) return nullptr;
  return dynamic_cast<TRetirePerson*>(&FRetireCalcs.Persons(aCS));
}

TSocialSecurityAct* TdmDBCalcs::SSAct(int aCS) const {
  TRetirePerson* person = RetirePerson(aCS);
  return person ? &person->SocialSecurity() : nullptr;
}

bool TdmDBCalcs::HasPensionPlan(int aCS) const {
  TRetirePerson* person = RetirePerson(aCS);
  return person && person->DefaultPensionAct();
}

int TdmDBCalcs::RetirePlanType(int aCS) const {
  TRetirePerson* person = RetirePerson(aCS);
  return person && person->DefaultPensionAct() ? person->DefaultPensionAct()->PlanType() : 0;
}

bool TdmDBCalcs::ShowSSDetailCalcs(int aCS) const {
  const TSocialSecurityAct* ss = SSAct(aCS);
  return ss && ss->StartMethod() != sssmNone && ss->ValueMethod() == ssvmCalculate &&
         FPensionConfig->SSCalcDetailsIncludeInReport();
}

TRetireValuesTimePeriods& TdmDBCalcs::GridValues() const {
  TRetireSavingValues& values = FRetireCalcs.RetireValues();
  switch (FGridDisplayValues) {
    case rgdvAnnual:
      return values.AnnualValues();
    case rgdvMonthly:
      return values.MonthlyValues();
    default:
      return values.MonthlyAvgs();
  }
}

TRetireValuesTimePeriod* TdmDBCalcs::GridPeriod(int aIndex) const {
  if (aIndex < 0 || aIndex >= plRetireYears.RecordCount()) return nullptr;
  TRetireValuesTimePeriods& periods = GridValues();
  return aIndex < periods.Count() ? periods.Items(aIndex) : nullptr;
}

void TdmDBCalcs::PreparePrint() {
  if (IsLoggingOn()) DiagLogger().Send("PreparePrint");
  const int highCS = FRetireCalcs.HighCS();
  plGapClientSpouse.SetRecordCount(highCS + 1);
  plDBNormalData.SetRecordCount(0);
  // The projection may have rebuilt its period lists since the last run:
  // never print through the list of an earlier one.
  SelectGridValues();
  plRetireYears.SetRecordCount(FGridMonthlyValues->Count());
  plDBCostYears.SetRecordCount(0);
  plDBCostOptions.SetRecordCount(0);
  plDBPostCalcDetails.SetRecordCount(0);
  FOverviewHeader.clear();
  FPrintData->Clear();
  FDBActInfoSources.clear();

  for (int cs = 0; cs <= highCS; ++cs) AddPersonInfo(cs);
  AddRetireIncomeInfo();
  AddRetireInvestments(FPrintData->PersonInfo, FRetireCalcs.RiskProfile() == nullptr);
  const TRetireTaxMethod taxMethod = FRetireCalcs.Settings().TaxMethod();
  if (taxMethod == rtmTaxWise) {
    UpdateAfterTaxIncomeTiers();
  } else {
    // Tiers of an earlier tax-wise run are not this projection's.
    FAfterTaxIncomeTiers->Clear();
    FTopTaxTierCount = 1;
    FTaxWiseUnderstandingClosing.clear();
  }
  UpdateRiskProfileData();
  AddCalcInfo();

  bool hasDefinedBenefit = false;
  for (int cs = 0; cs <= highCS; ++cs) hasDefinedBenefit = hasDefinedBenefit || RetirePlanType(cs) == pptDB;
  FReportDisclaimer = GapReportDisclaimer(taxMethod, hasDefinedBenefit);

  plTaxBracketsThisYear.SetRecordCount(FAfterTaxIncomeTiers->Count());
  plTaxValuesThisYear.SetRecordCount(FAfterTaxIncomeTiers->IsEmpty() ? 0 : 1);
  plGapPersonInfo.SetRecordCount(FPrintData->PersonInfo.Count());
  plGARiskProfilePersonInfo.SetRecordCount(FPrintData->RiskProfileData.Count());
  plDBNormalData.SetRecordCount(FPrintData->DBPrimaryOptionList.Count());
  plDBOptionsGrid.SetRecordCount(FPrintData->DBOptionGrid.Count());
  plDBOptions.SetRecordCount(FPrintData->DBOptions.Count());
  plDCValues.SetRecordCount(FPrintData->DCData.Count());

  UpdateNotations();
  UpdateSSDetails();
  plGapPersonInfo.First();
}

void TdmDBCalcs::UpdateNotations() {
  plNotations.SetRecordCount(0);
  FNotations.clear();
  FClientNotationCount = 0;
  for (int cs = 0; cs <= FRetireCalcs.HighCS(); ++cs) {
    TRetirePerson* person = RetirePerson(cs);
    TPensionAccount* act = person ? person->DefaultPensionAct() : nullptr;
    if (act) {
      const TRetireActNotations& notes = act->Notations();
      for (int i = 0; i < notes.Count(); ++i) FNotations.emplace_back(notes.Notation(i), cs);
      auto* db = dynamic_cast<TDBAccount*>(act);
      if (db && db->DBPlan() && db->DBPlan()->Options().CalcsUsePercentOfPrimary()) {
        const TDBTerms& terms = db->DBPlan()->Terms();
        std::string text = Format(
            "The \"%s\" is the percent of the %s the client will receive their first year of retirement. Its value ",
            {terms.Term(dbptPercentCrediting), terms.Term(dbptFAS)});
        const bool fromPlan = !db->ManualCrediting() && !db->MaxPercentCreditingUsed();
        text += fromPlan ? "is taken from the plan document." : "is calculated using methodology from the plan document.";
        FNotations.emplace_back(text, cs);
      }
    }
    if (cs == csClient) FClientNotationCount = static_cast<int>(FNotations.size());
  }
  plNotations.SetRecordCount(static_cast<int>(FNotations.size()));
}

void TdmDBCalcs::UpdateSSDetails() {
  plSSEarnings.SetRecordCount(0);
  FSSEarningsCount = {};
  for (auto& details : FSSDetails) details.reset();
  if (!FPensionConfig->SSCalcDetailsIncludeInReport()) return;
  int count = 0;
  for (int cs = 0; cs <= FRetireCalcs.HighCS(); ++cs) {
    TSocialSecurityAct* ss = SSAct(cs);
    if (!ss) continue;
    FSSDetails[static_cast<size_t>(cs)] = std::make_unique<TSSCalcDetails>(*ss);
    FSSDetails[static_cast<size_t>(cs)]->Update();
    FSSEarningsCount[static_cast<size_t>(cs)] = FSSDetails[static_cast<size_t>(cs)]->Earnings().Count();
    count += FSSEarningsCount[static_cast<size_t>(cs)];
  }
  plSSEarnings.SetRecordCount(count);
}

Variant TdmDBCalcs::plNotationsGetFieldValue(std::string_view aField) {
  const int index = plNotations.RecordIndex();
  if (index < 0 || index >= static_cast<int>(FNotations.size())) return Variant::Null();
  const auto& [note, cs] = FNotations[static_cast<size_t>(index)];
  if (SameField(aField, "CS_ID")) return cs;
  if (SameField(aField, "Number")) {
    const int number = cs == csClient ? index + 1 : index + 1 - FClientNotationCount;
    return std::to_string(number) + ")";
  }
  if (SameField(aField, "Note")) return note;
  return 1;
}

}  // namespace kivu
