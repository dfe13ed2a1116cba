#include "gap_core/print_data/scenario_compare_print_dm.h"

#include <algorithm>
#include <cmath>

#include "engine/retire_calcs.h"
#include "engine/retire_income_dollar_model.h"
#include "engine/retire_saving_values.h"
#include "engine/retire_values_time_periods.h"
#include "gap_core/scenarios/gap_scenario_config.h"
#include "gap_core/scenarios/scenario_editor_items.h"
#include "gap_core/scenarios/scenario_value_labels.h"
#include "gap_core/settings/pension_config.h"
#include "model/accounts/income_acts/annuity_income_act.h"
#include "model/accounts/income_acts/annuity_income_acts.h"
#include "model/accum/savings_act.h"
#include "model/accum/savings_acts.h"
#include "model/income_need/custom_expenses.h"
#include "model/income_need/retire_need_base.h"
#include "pension/pension_account.h"
#include "pension/retire_person/retire_person.h"
#include "plans/plan/pension_plan.h"
#include "settings/config.h"
#include "shared/diag_logger.h"
#include "shared/integer_list.h"
#include "shared/program_constants.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"

namespace kivu {

using report::FieldType;

namespace {

constexpr int kColumnsPerGroup = 5;
constexpr const char* kNoValue = "--";
constexpr const char* kNotFound = "Not Found";
constexpr const char* kPercentFormat = ",0.####%";

using T = TRetireScenarioDataType;
using TSet = TRetireScenarioDataTypeSet;

// The print groups: the rows of a per-account group repeat for each account
// a scenario changes.
struct TPrintGroup {
  bool PerAccount;
  TSet Types;
};

const std::vector<TPrintGroup>& PrintGroups() {
  static const std::vector<TPrintGroup> groups = [] {
    TSet general = TSet::Range(rsdtInflationBeforeReitre, rsdtDefaultCashActAccumROR) +
                   TSet::Range(rsdtClientSSValue, rsdtSpouseSSStartAge) +
                   TSet::Range(radtTaxFactorRate, rsdtSpouseDCRothAnnuityReduceValue) +
                   TSet::Range(rsdtClientDCPreTaxContribMethod, rsdtSpouseDBCustomField);
    TSet savings = TSet::Range(rsdtSavingsContribDollar, rsdtSavingsDistPercent) +
                   TSet::Range(rsdtSavingsActive, rsdtSavingsContribMethod);
    return std::vector<TPrintGroup>{{false, general},
                                    {true, {radtSpecialExpenseActive}},
                                    {true, savings},
                                    {true, {rsdtAnnuityActive}},
                                    {true, {rsdtIULActive, rsdtIULScenario}}};
  }();
  return groups;
}

// The contribution pairs: method, dollars, percent, group.
struct TContribPair {
  T Method, Dollar, Percent;
  int Group;
};
constexpr TContribPair kContribPairs[] = {
    {rsdtClientDCPreTaxContribMethod, rsdtClientDCPreTaxContribDollar, rsdtClientDCPreTaxContribPercent, 0},
    {rsdtClientDCRothContribMethod, rsdtClientDCRothContribDollar, rsdtClientDCRothContribPercent, 0},
    {rsdtSpouseDCPreTaxContribMethod, rsdtSpouseDCPreTaxContribDollar, rsdtSpouseDCPreTaxContribPercent, 0},
    {rsdtSpouseDCRothContribMethod, rsdtSpouseDCRothContribDollar, rsdtSpouseDCRothContribPercent, 0},
    {rsdtSavingsContribMethod, rsdtSavingsContribDollar, rsdtSavingsContribPercent, 2},
};

std::string TypeName(T aType) { return Format("%d", {static_cast<int>(aType)}); }

// The person and account of a plan-account type; false for another type.
bool PlanActOf(T aType, TClientSpouse& aCS, TSceanrioRetireActType& aAct) {
  for (const TScenarioActTypes* table :
       {&SCENARIO_CONTRIB_METHOD, &SCENARIO_CONTRIB_DOLLAR, &SCENARIO_CONTRIB_PERCENT, &SCENARIO_ACCUM_ROR,
        &SCENARIO_PAYOUT_METHOD, &SCENARIO_PAYOUT_ROR, &SCENARIO_PAYOUT_PERCENT, &SCENARIO_PAYOUT_DOLLAR,
        &SCENARIO_TSP_ANNUITY, &SCENARIO_ANNUITY_REDUCE_METHOD, &SCENARIO_ANNUITY_REDUCE_VALUE})
    for (int cs = 0; cs < 2; ++cs)
      for (int act = 0; act < 2; ++act)
        if ((*table)[cs][act] == aType) {
          aCS = static_cast<TClientSpouse>(cs);
          aAct = static_cast<TSceanrioRetireActType>(act);
          return true;
        }
  return false;
}

bool InTable(const TScenarioActTypes& aTable, T aType) {
  for (const auto& row : aTable)
    for (T t : row)
      if (t == aType) return true;
  return false;
}

const TSet& CashBalanceTypes() {
  static const TSet set{rsdtDefaultCashActDistMethod,          rsdtDefaultCashActDistROR,
                        rsdtDefaultCashActDistPayoutPercent,   rsdtDefaultCashActAccumROR,
                        radtDefaultCashActAnnuityReduceMethod, radtDefaultCashActAnnuityReduceValue};
  return set;
}
const TSet& SavingsTypes() {
  static const TSet set = TSet::Range(rsdtSavingsContribDollar, rsdtSavingsDistPercent) +
                          TSet::Range(rsdtSavingsActive, rsdtSavingsContribMethod);
  return set;
}

// The payout-method type of a data type's account.
T PayoutMethodType(T aType) {
  TClientSpouse cs;
  TSceanrioRetireActType act;
  if (PlanActOf(aType, cs, act)) return SCENARIO_PAYOUT_METHOD[cs][act];
  if (CashBalanceTypes().Contains(aType)) return rsdtDefaultCashActDistMethod;
  if (SavingsTypes().Contains(aType)) return rsdtSavingsPayoutMethod;
  throw EKIVUException("unable to find payout method for scenario type: " + TypeName(aType));
}

T ContribMethodType(T aType) {
  TClientSpouse cs;
  TSceanrioRetireActType act;
  if (PlanActOf(aType, cs, act)) return SCENARIO_CONTRIB_METHOD[cs][act];
  if (SavingsTypes().Contains(aType)) return rsdtSavingsContribMethod;
  throw EKIVUException("unable to find contrib method for scenario type: " + TypeName(aType));
}

// The reduction-method type of an account's reduction rows.
T ReduceMethodType(T aType) {
  TClientSpouse cs;
  TSceanrioRetireActType act;
  if (PlanActOf(aType, cs, act)) return SCENARIO_ANNUITY_REDUCE_METHOD[cs][act];
  if (CashBalanceTypes().Contains(aType)) return radtDefaultCashActAnnuityReduceMethod;
  return rsdtSavingsPayoutAnnuityReduceMethod;
}

// The scenario's value of a type (its default when it does not change it).
const TScenarioDataItem* Lookup(const TScenarioDataItems& aScenario, T aType, int aActID) {
  return aActID > 0 && ScenarioItemType(aType) == sitAccount ? aScenario.ByType(aType, aActID, true)
                                                             : aScenario.ByType(aType, true);
}
int IntValue(const TScenarioDataItems& aScenario, T aType, int aActID, int aDefault = 0) {
  const TScenarioDataItem* item = Lookup(aScenario, aType, aActID);
  return item ? static_cast<int>(VarToIntDef(item->Value(), aDefault)) : aDefault;
}

bool IsPercentPayout(int aMethod) { return aMethod == rpmPercentOfAct || aMethod == rpmMarketResponsive; }
bool IsDollarPayout(int aMethod) { return aMethod == rpmDollarFlat || aMethod == rpmDollarCOLA; }

std::string PercentText(double aValue) { return FormatFloat(kPercentFormat, aValue); }
std::string WholeMoneyText(Currency aValue) { return Format("%.0m", {Currency(std::round(aValue.ToDouble()))}); }

std::string SSStartPrintText(double aValue) {
  if (aValue == 0) return "No Social Security";
  if (aValue == 1) return "At Retirement";
  if (aValue == 2) return "Full Retirement Age";
  if (aValue == 3) return "N/A";
  return "At Age " + FormatFloat("0.##", aValue);
}

std::string ContribMethodText(int aMethod) {
  switch (aMethod) {
    case 0:
      return "Percent of Pay";
    case 1:
      return "Dollars per Deposit";
    case 2:
      return "Maximum";
    default:
      return kNoValue;
  }
}

}  // namespace

// ---- rows ----

const std::string& TGapScenarioItem::Header(int aLevel) const {
  const int level = aLevel == 2 || aLevel == 3 ? aLevel : 1;
  return FHeaders[level - 1].empty() ? FInfo.Header(level) : FHeaders[level - 1];
}

void TGapScenarioItem::SetHeader(int aLevel, std::string aValue) {
  const int level = aLevel == 2 || aLevel == 3 ? aLevel : 1;
  FHeaders[level - 1] = std::move(aValue);
}

// ---- the module ----

TdmFedPrintScenarios::TdmFedPrintScenarios(TGapScenarioConfig& aConfig, TRetireCalcs& aRetireCalcs,
                                           TPensionConfig* aPensionConfig)
    : FConfig(&aConfig), FRetireCalcs(&aRetireCalcs), FPensionConfig(aPensionConfig) {
  if (!FPensionConfig)
    if (TConfig* config = GetConfig()) FPensionConfig = config->Get<TPensionConfig>("PENSION_CONFIG");
  if (!FPensionConfig) {
    FDefaultPensionConfig = std::make_unique<TPensionConfig>();
    FPensionConfig = FDefaultPensionConfig.get();
  }
  const report::PipelineDecls decls = Declarations();
  const std::vector<report::Pipeline*> pipes = Pipelines();
  for (std::size_t i = 0; i < pipes.size(); ++i)
    for (const report::FieldDef& f : decls[i].Fields) pipes[i]->AddField(f);
  const auto bind = [this](report::JitPipeline& aPipe, Variant (TdmFedPrintScenarios::*aMember)(std::string_view) const) {
    aPipe.OnGetFieldValue = [this, aMember](report::JitPipeline&, std::string_view aField) {
      return (this->*aMember)(aField);
    };
  };
  bind(plGapScenarioConfig, &TdmFedPrintScenarios::ConfigField);
  bind(plGapScenarioGroups, &TdmFedPrintScenarios::GroupField);
  bind(plGapScenarioHeaders, &TdmFedPrintScenarios::HeaderField);
  bind(plGapScenarioRows, &TdmFedPrintScenarios::RowField);
  bind(plGapScenarioRowValues, &TdmFedPrintScenarios::RowValueField);
  plGapScenarioHeaders.SetMaster(&plGapScenarioGroups, "GroupID");
  plGapScenarioRows.SetMaster(&plGapScenarioGroups, "GroupID");
  plGapScenarioRowValues.SetMaster(&plGapScenarioRows, "RecID");
}

TdmFedPrintScenarios::~TdmFedPrintScenarios() = default;

report::PipelineDecls TdmFedPrintScenarios::Declarations() {
  static const report::PipelineDecls decls = {
      {"plGapScenarioConfig", {{"PageHeader", FieldType::Memo}}},
      {"plGapScenarioGroups", {{"GroupID", FieldType::Integer}}},
      {"plGapScenarioHeaders",
       {{"GroupID", FieldType::Integer}, {"Caption", FieldType::String}, {"HeaderID", FieldType::Integer}}},
      {"plGapScenarioRows",
       {{"RecID", FieldType::Integer},
        {"GroupID", FieldType::Integer},
        {"SectionHeader", FieldType::String},
        {"IsCalcSection", FieldType::Boolean},
        {"Header1", FieldType::String},
        {"Header2", FieldType::String},
        {"Header3", FieldType::String},
        {"Caption", FieldType::String},
        {"HasHeader1", FieldType::Boolean},
        {"HasHeader2", FieldType::Boolean},
        {"HasHeader3", FieldType::Boolean},
        {"ColumnCount", FieldType::Integer}}},
      {"plGapScenarioRowValues",
       {{"ValueID", FieldType::Integer}, {"RecID", FieldType::Integer}, {"Value", FieldType::Memo}}},
  };
  return decls;
}

void TdmFedPrintScenarios::Clear() {
  FGroupCount = 0;
  FColumnCount = 0;
  for (report::Pipeline* pipe : Pipelines()) pipe->SetRecordCount(0);
  FScenarioRows.clear();
  FHeaders.clear();
  FValues.clear();
  FValuesInGroup.clear();
  FColumnsInGroup.clear();
  FConversions.clear();
  FCustomExpenses.clear();
  FPageHeader.clear();
}

void TdmFedPrintScenarios::PreparePrint(const TGapRetireScenarios& aScenarios) {
  if (!OnAssignScenario) throw EKIVUException("Unable to prepare scenarios for print: OnAssignScenario not assigned.");
  Clear();
  FFacts = BuildScenarioEditorFacts(*FConfig, nullptr);
  if (const TRetireNeedBase* model = FRetireCalcs->RetireValues().ActiveIncomeModel())
    for (const TRetireCustomExpense* expense : model->CustomExpenses())
      FCustomExpenses.emplace_back(expense->ID(), expense->Name());

  const int scenarioCount = static_cast<int>(aScenarios.size());
  if (aScenarios.GetHasDataChanges(1)) {
    BuildPageHeader(scenarioCount);
    for (const TScenarioDataItems* scenario : aScenarios) FHeaders.push_back(scenario->Name());
    for (int group = 0; group < static_cast<int>(PrintGroups().size()); ++group) AddGroupRows(group, aScenarios);
    if (FPensionConfig->ScenarioShowCalcs()) AddCalcRows(aScenarios);
  }

  FColumnCount = scenarioCount;
  FGroupCount = FColumnCount > 0 ? (FColumnCount - 1) / kColumnsPerGroup + 1 : 0;
  const int rowCount = static_cast<int>(FScenarioRows.size());
  for (int g = 0; g < FGroupCount; ++g) {
    const int columns = std::min(FColumnCount, kColumnsPerGroup * g + kColumnsPerGroup) - kColumnsPerGroup * g;
    FColumnsInGroup.push_back(columns);
    FValuesInGroup.push_back(columns * rowCount);
    for (const TGapScenarioItem& row : FScenarioRows)
      for (int c = 0; c < columns; ++c) {
        const std::size_t column = static_cast<std::size_t>(kColumnsPerGroup * g + c);
        FValues.push_back(column < row.Values().size() ? row.Values()[column] : std::string(kNoValue));
      }
  }
  plGapScenarioConfig.SetRecordCount(1);
  plGapScenarioHeaders.SetRecordCount(static_cast<int>(FHeaders.size()));
  plGapScenarioGroups.SetRecordCount(FGroupCount);
  plGapScenarioRows.SetRecordCount(rowCount * FGroupCount);
  plGapScenarioRowValues.SetRecordCount(static_cast<int>(FValues.size()));
}

void TdmFedPrintScenarios::BuildPageHeader(int aScenarioCount) {
  const std::string count = aScenarioCount >= 1 && aScenarioCount <= static_cast<int>(kNumberWords.size())
                                ? std::string(kNumberWords[static_cast<std::size_t>(aScenarioCount - 1)])
                                : Format("%d", {aScenarioCount});
  FPageHeader = Format(
      "The data below shows the changes between the %s retirement scenarios. The far-left column shows the data "
      "used for the current scenario,",
      {count});
  if (aScenarioCount < 3)
    FPageHeader +=
        " the other column shows the data that was changed from the current scenario. Data that is not changed in "
        "the second scenario is not included in these values.";
  else
    FPageHeader +=
        " the other columns show the data that is changed for that specific scenario. If a value was not changed, "
        "there is no value displayed.";
  FPageHeader += " The calculations at the bottom provide a brief summary of how the calculations compare.";
}

// What one group's walk over its accounts shares.
struct TdmFedPrintScenarios::TGroupPass {
  int Group;
  const TPrintGroup* Def;
  const TGapRetireScenarios* Scenarios;
  // Per scenario (index 0 the current data, never consulted): its changes within the group.
  std::vector<TSet> Changes;
};

void TdmFedPrintScenarios::AddGroupRows(int aGroup, const TGapRetireScenarios& aScenarios) {
  const TPrintGroup& def = PrintGroups()[static_cast<std::size_t>(aGroup)];
  std::vector<int> actIDs;
  if (!def.PerAccount) {
    actIDs.push_back(-1);
  } else {
    TIntegerList ids;
    for (std::size_t i = 1; i < aScenarios.size(); ++i) aScenarios[i]->GetActIDsForDataTypes(def.Types, ids);
    for (int i = 0; i < ids.Count(); ++i)
      if (std::find(actIDs.begin(), actIDs.end(), ids[i]) == actIDs.end()) actIDs.push_back(ids[i]);
  }
  for (int actID : actIDs) {
    TGroupPass pass{aGroup, &def, &aScenarios, {}};
    pass.Changes.resize(aScenarios.size());
    for (std::size_t i = 1; i < aScenarios.size(); ++i)
      pass.Changes[i] = def.PerAccount ? aScenarios[i]->GetActDataChanges(actID, def.Types)
                                       : aScenarios[i]->DataChanges() * def.Types;
    AddActRows(pass, actID);
  }
}

bool TdmFedPrintScenarios::RuleHolds(T aType, const TScenarioDataItems& aScenario, int aActID,
                                     const TGapRetireScenarios& aScenarios) const {
  const TClientSpouse cs = ScenarioDataPerson(aType);
  const TScenarioPersonFacts& person = FFacts.Person(cs);
  const auto payoutMethod = [&](T aOf) { return IntValue(aScenario, PayoutMethodType(aOf), aActID); };
  TClientSpouse actCS = csClient;
  TSceanrioRetireActType act = sratPreTax;
  const bool planAct = PlanActOf(aType, actCS, act);
  const auto payoutRorRule = [&] {
    return planAct && FConfig->GetShowDCPayoutROR(FConfig->IncludeDistOptions(), actCS,
                                                  static_cast<TRetirePayoutMethod>(payoutMethod(aType)),
                                                  act == sratRoth);
  };
  // The annuity-reduction rows: only with a spouse, and only for an annuitized account.
  const auto reductionRelevant = [&] {
    if (!FFacts.HasSpouse) return false;
    if (CashBalanceTypes().Contains(aType))
      return FFacts.UseDefaultPayoutMethod && payoutMethod(aType) == rpmAnnuitize;
    if (!planAct) return false;
    return !FFacts.UseDefaultPayoutROR && FFacts.Person(actCS).Acts[act].Shown && payoutMethod(aType) == rpmAnnuitize;
  };
  const auto reductionMethod = [&] {
    if (!FFacts.HasSpouse || payoutMethod(aType) != rpmAnnuitize) return 0;
    return IntValue(aScenario, ReduceMethodType(aType), aActID);
  };

  switch (aType) {
    case rsdtInflationBeforeReitre:
    case rsdtInflationRetire:
    case rsdtRORSideFundPreRetire:
    case rsdtRORSideFundRetire:
    case rsdtClientRetireAge:
    case rsdtClientRetireMonth:
    case rsdtSpouseRetireAge:
    case rsdtSpouseRetireMonth:
    case rsdtClientDCPreTaxContribMethod:
    case rsdtClientDCRothContribMethod:
    case rsdtSpouseDCPreTaxContribMethod:
    case rsdtSpouseDCRothContribMethod:
      return true;
    case rsdtAdjIncome:
      return FFacts.ShowIncomeAdj;
    case rsdtClientAdjLifeExpect:
    case rsdtSpouseAdjLifeExpect:
      return person.LifeExpectMethod == lemIRSTablesPlusYears;
    case rsdtClientLifeExpectAge:
    case rsdtSpouseLifeExpectAge:
      return person.LifeExpectMethod != lemIRSTablesPlusYears && person.LifeExpectMethod != lemPercentile;
    case rsdtClientLifeExpectPercentile:
    case rsdtSpouseLifeExpectPercentile:
      return person.LifeExpectMethod == lemPercentile;
    case rsdtClientDBOption:
    case rsdtSpouseDBOption:
      return person.ShowDBAct;
    case rsdtDefaultCashActDistMethod:
      return FFacts.UseDefaultPayoutMethod;
    case rsdtDefaultCashActDistROR:
    case rsdtDefaultCashActDistPayoutPercent:
      return FFacts.UseDefaultPayoutROR;
    case rsdtDefaultCashActAccumROR:
    case rsdtClientSSValue:
    case rsdtSpouseSSValue:
      return false;
    case rsdtClientSSScenario:
      return FFacts.ShowSSScenarios;
    case rsdtIncomePercentFirst:
      return FFacts.ShowIncomePercent;
    case rsdtIncomePercentBoth:
    case rsdtIncomePercentSurvivor:
      return FFacts.ShowIncomePercent && FFacts.HasSpouse;
    case rsdtClientSSStartAge:
    case rsdtSpouseSSStartAge:
      return person.ShowSSStartMethod;
    case radtTaxFactorRate:
    case radtFedTaxDeduduct:
    case radtStateTaxDeduct:
    case radtTaxFactorYear:
      return FFacts.TaxMethod == rtmTaxWise;
    case radtFlatTax:
      return FFacts.TaxMethod == rtmFlatTax;
    case radtTaxDistThreshold:
      // The threshold belongs to the distribution by account type, as the editor and its labels have it.
      return FFacts.TaxMethod == rtmTaxWise && FFacts.DistControl == twdcActType;
    case radtDefaultCashActAnnuityReduceMethod:
      return FFacts.UseDefaultPayoutROR && reductionRelevant();
    case radtDefaultCashActAnnuityReduceValue:
      return FFacts.UseDefaultPayoutROR && reductionRelevant() && reductionMethod() != 0;
    case rsdtClientDBCustomField:
    case rsdtSpouseDBCustomField:
      return person.ShowDBAct && PlanPrompts && !PlanPrompts(cs).empty();
    case radtSpecialExpenseActive:
    case rsdtAnnuityActive:
    case rsdtIULActive:
    case rsdtIULScenario:
      return aScenarios.HasChange(1, aType, aActID);
    default:
      break;
  }
  if (SavingsTypes().Contains(aType)) return aScenarios.HasChange(1, aType, aActID);
  if (!planAct) return false;
  const TScenarioActFacts& a = FFacts.Person(actCS).Acts[act];
  if (InTable(SCENARIO_ACCUM_ROR, aType))
    return FConfig->GetShowDCAccumROR(FConfig->IncludeAccumROR(), actCS, act == sratRoth);
  if (InTable(SCENARIO_PAYOUT_METHOD, aType))
    return FConfig->GetShowDCPayoutMethod(FConfig->IncludeDistOptions(), actCS, act == sratRoth);
  if (InTable(SCENARIO_PAYOUT_ROR, aType)) return payoutRorRule();
  if (InTable(SCENARIO_PAYOUT_PERCENT, aType)) return IsPercentPayout(payoutMethod(aType)) && payoutRorRule();
  if (InTable(SCENARIO_PAYOUT_DOLLAR, aType)) return IsDollarPayout(payoutMethod(aType)) && payoutRorRule();
  if (InTable(SCENARIO_TSP_ANNUITY, aType)) return payoutMethod(aType) == rpmTSPAnnuity;
  if (InTable(SCENARIO_ANNUITY_REDUCE_METHOD, aType)) return reductionRelevant();
  if (InTable(SCENARIO_ANNUITY_REDUCE_VALUE, aType)) return reductionRelevant() && reductionMethod() != 0;
  const int contribMethod = IntValue(aScenario, ContribMethodType(aType), aActID);
  if (InTable(SCENARIO_CONTRIB_DOLLAR, aType)) return a.Shown && a.TakesContribs && contribMethod == 1;
  if (InTable(SCENARIO_CONTRIB_PERCENT, aType)) return a.Shown && a.TakesContribs && contribMethod == 0;
  return false;
}

void TdmFedPrintScenarios::AddActRows(TGroupPass& aPass, int aActID) {
  const TGapRetireScenarios& scenarios = *aPass.Scenarios;
  // Visible rows: the candidates are the group's types some scenario changes.
  std::vector<bool> visible(kScenarioDataTypeCount, false);
  TSet candidates;
  for (std::size_t i = 1; i < scenarios.size(); ++i) candidates += aPass.Changes[i];
  for (int t = 0; t < kScenarioDataTypeCount; ++t) {
    const T type = static_cast<T>(t);
    if (!candidates.Contains(type)) continue;
    if (ScenarioDataPerson(type) == csSpouse && !FFacts.HasSpouse) continue;
    for (std::size_t i = 1; i < scenarios.size() && !visible[static_cast<std::size_t>(t)]; ++i)
      visible[static_cast<std::size_t>(t)] = RuleHolds(type, *scenarios[i], aActID, scenarios);
  }
  // One "Contribution" row per account: under percent of pay it prints the
  // percent, otherwise the dollars.
  for (const TContribPair& pair : kContribPairs) {
    if (pair.Group != aPass.Group) continue;
    if (!visible[pair.Method] && !visible[pair.Percent]) continue;
    visible[pair.Percent] = false;
    visible[pair.Dollar] = true;
    for (std::size_t i = 0; i < scenarios.size(); ++i) {
      if (IntValue(*scenarios[i], pair.Method, aActID) != 0) continue;
      FConversions.push_back({static_cast<int>(i), aActID, pair.Dollar, pair.Percent});
      if (i > 0 && aPass.Changes[i].Contains(pair.Percent)) {
        aPass.Changes[i].Exclude(pair.Percent);
        aPass.Changes[i].Include(pair.Dollar);
      }
    }
  }
  if (IsLoggingOn()) {
    std::string names;
    for (int t = 0; t < kScenarioDataTypeCount; ++t)
      if (visible[static_cast<std::size_t>(t)]) names += TypeName(static_cast<T>(t)) + "\n";
    DebugMessage("VisibleRows", 0x00FFFFFF, names);
  }

  for (const TScenarioPrintItem& printItem : ScenarioPrintItems()) {
    const T type = printItem.DataType;
    if (!visible[type]) continue;
    bool changed = false;
    for (std::size_t i = 1; i < scenarios.size() && !changed; ++i) changed = aPass.Changes[i].Contains(type);
    if (!changed) continue;
    TScenarioPrintItem item = printItem;
    const TClientSpouse cs = item.ClientSpouse();
    const int planID = FFacts.Person(cs).PlanID;
    if (type == rsdtClientDBCustomField || type == rsdtSpouseDBCustomField) {
      for (const TScenarioPrintPrompt& prompt : PlanPrompts ? PlanPrompts(cs) : std::vector<TScenarioPrintPrompt>{}) {
        if (!scenarios.HasChange(1, type, prompt.Name, planID)) continue;
        TScenarioPrintItem child = printItem;
        child.Caption = prompt.Caption;
        child.PromptName = prompt.Name;
        if (!prompt.GroupCaption.empty()) child.Header3 = prompt.GroupCaption;
        item.Children.push_back(std::move(child));
      }
      if (item.Children.empty()) continue;
    }
    const std::vector<TScenarioPrintItem> rowItems = item.HasChildren() ? item.Children : std::vector{item};
    for (const TScenarioPrintItem& rowInfo : rowItems) {
      TGapScenarioItem row(rowInfo);
      for (int level = 1; level <= 3; ++level)
        row.SetHeader(level, ResolveTag(rowInfo.Header(level), row, aActID, scenarios));
      if (!item.HasChildren()) row.SetCaption(ResolveTag(rowInfo.Caption, row, aActID, scenarios));
      for (std::size_t i = 0; i < scenarios.size(); ++i) {
        if (i > 0 && !aPass.Changes[i].Contains(type)) {
          row.Values().emplace_back(kNoValue);
          continue;
        }
        const TScenarioConvertDataType* conversion = ConversionByNewType(static_cast<int>(i), aActID, type);
        const T lookupType = conversion ? conversion->PrevType : type;
        const TScenarioDataItem* found =
            !rowInfo.PromptName.empty() ? scenarios[i]->ByType(lookupType, planID, true, rowInfo.PromptName)
            : aActID == -1              ? scenarios[i]->ByType(lookupType, true)
                                        : scenarios[i]->ByType(lookupType, aActID, true);
        row.Values().push_back(found ? FormatItem(rowInfo, *found, *scenarios[i], aActID) : std::string(kNoValue));
      }
      FScenarioRows.push_back(std::move(row));
    }
  }
}

const TScenarioConvertDataType* TdmFedPrintScenarios::ConversionByNewType(int aScenarioID, int aActID, T aType) const {
  for (const TScenarioConvertDataType& c : FConversions)
    if (c.ScenarioID == aScenarioID && c.ActID == aActID && c.NewType == aType) return &c;
  return nullptr;
}

std::string TdmFedPrintScenarios::ResolveTag(const std::string& aText, const TGapScenarioItem& aRow, int aActID,
                                             const TGapRetireScenarios& aScenarios) const {
  if (aText.rfind("<%", 0) != 0) return {};
  const TClientSpouse cs = aRow.ClientSpouse();
  if (SameText(aText, "<%PERSON%>")) {
    std::string name = PersonName ? PersonName(cs) : std::string();
    return name.empty() ? std::string(cs == csSpouse ? "Spouse" : "Client") : name;
  }
  if (SameText(aText, "<%RETIREPLAN%>")) {
    const TRetirePerson* person = FConfig->Person(cs);
    const TPensionAccount* act = person ? person->DefaultPensionAct() : nullptr;
    return act && act->Plan() ? act->Plan()->PlanShortName() : std::string();
  }
  if (SameText(aText, "<%ExpeseName%>")) {
    for (const auto& [id, name] : FCustomExpenses)
      if (id == aActID) return name;
    return kNotFound;
  }
  if (SameText(aText, "<%PAYOUTRATE%>")) {
    bool anyAnnuitize = false, anyOther = false;
    const T methodType = PayoutMethodType(aRow.ScenarioType());
    for (const TScenarioDataItems* scenario : aScenarios) {
      const int method = IntValue(*scenario, methodType, aActID);
      if (method == rpmAnnuitize) anyAnnuitize = true;
      else if (method != rpmTSPAnnuity) anyOther = true;
    }
    if (!anyAnnuitize) return "Payout Rate of Return";
    return anyOther ? "Payout Rate" : "Payout Annuity Rate";
  }
  if (SameText(aText, "<%RI_NAME%>")) {
    for (const TSavingsAct* act : FRetireCalcs->SavingsActs())
      if (act->ActID() == aActID) return act->Name();
    return kNotFound;
  }
  if (SameText(aText, "<%AA_NAME%>")) {
    const TRetireAnnuityIncomeActs& annuities = FRetireCalcs->AnnuityIncomeActs();
    for (int i = 0; i < annuities.Count(); ++i)
      if (annuities[i]->ActID() == aActID) return annuities[i]->Name();
    return kNotFound;
  }
  return {};
}

std::string TdmFedPrintScenarios::FormatItem(const TScenarioPrintItem& aInfo, const TScenarioDataItem& aItem,
                                             const TScenarioDataItems& aScenario, int aActID) const {
  const T type = aInfo.DataType;
  const Variant& value = aItem.Value();
  const double number = VarToFloatDef(value, 0);
  const int code = static_cast<int>(VarToIntDef(value, 0));
  const auto payoutMethod = [&] { return IntValue(aScenario, PayoutMethodType(type), aActID); };

  if (type == radtTaxFactorRate)
    return PercentText(TRetireIncomeDollarModel::ClassGetTaxFactorPercent(static_cast<TRetireTaxFactorRate>(code)) *
                       100);
  // A percent added to the need, not an amount.
  if (type == rsdtAdjIncome) return PercentText(number);
  if (type == rsdtDefaultCashActDistMethod || type == rsdtSavingsPayoutMethod || InTable(SCENARIO_PAYOUT_METHOD, type))
    return PayoutMethodName(static_cast<TRetirePayoutMethod>(code));
  if (type == rsdtDefaultCashActDistROR || type == rsdtSavingsDistROR || InTable(SCENARIO_PAYOUT_ROR, type)) {
    const int method = payoutMethod();
    if (method == rpmAnnuitize) return WholeMoneyText(Currency(number));
    if (method == rpmTSPAnnuity) return kNoValue;
    return PercentText(number);
  }
  if (type == rsdtDefaultCashActDistPayoutPercent || type == rsdtSavingsDistPercent ||
      InTable(SCENARIO_PAYOUT_PERCENT, type))
    return IsPercentPayout(payoutMethod()) ? PercentText(number) : std::string(kNoValue);
  if (type == rsdtSavingsDistDollar || InTable(SCENARIO_PAYOUT_DOLLAR, type))
    return IsDollarPayout(payoutMethod()) ? FormatFloat("$,0", number) : std::string(kNoValue);
  if (type == radtDefaultCashActAnnuityReduceMethod || type == rsdtSavingsPayoutAnnuityReduceMethod ||
      InTable(SCENARIO_ANNUITY_REDUCE_METHOD, type)) {
    if (payoutMethod() != rpmAnnuitize) return kNoValue;
    const std::string name = AnnuityReduceMethodName(code);
    return name.empty() ? std::string(kNoValue) : name;
  }
  if (type == radtDefaultCashActAnnuityReduceValue || type == rsdtSavingsPayoutAnnuityReduceValue ||
      InTable(SCENARIO_ANNUITY_REDUCE_VALUE, type))
    return payoutMethod() == rpmAnnuitize && IntValue(aScenario, ReduceMethodType(type), aActID) != 0
               ? PercentText(number)
               : std::string(kNoValue);
  if (type == rsdtSavingsContribMethod || InTable(SCENARIO_CONTRIB_METHOD, type)) return ContribMethodText(code);
  if (type == rsdtSavingsContribDollar || InTable(SCENARIO_CONTRIB_DOLLAR, type)) {
    const int method = IntValue(aScenario, ContribMethodType(type), aActID);
    if (method == 0) {
      TClientSpouse cs;
      TSceanrioRetireActType act;
      const T percentType = PlanActOf(type, cs, act) ? SCENARIO_CONTRIB_PERCENT[cs][act] : rsdtSavingsContribPercent;
      const TScenarioDataItem* percent = Lookup(aScenario, percentType, aActID);
      return percent ? PercentText(VarToFloatDef(percent->Value(), 0)) : std::string(kNoValue);
    }
    if (method == 1) return FormatFloat("$,0", number);
    return kNoValue;
  }
  if (type == rsdtClientRetireMonth || type == rsdtSpouseRetireMonth) {
    // Stored from 0 for January.
    const std::string name = MonthName(code + 1);
    return name.empty() ? std::string(kNoValue) : name;
  }
  if (type == rsdtClientSSScenario) {
    const std::optional<std::string> text = SSScenarioDescription ? SSScenarioDescription(code) : std::nullopt;
    return text ? *text : std::string("Unknown");
  }
  if (type == rsdtClientSSStartAge || type == rsdtSpouseSSStartAge) return SSStartPrintText(number);
  if (type == rsdtClientDBOption || type == rsdtSpouseDBOption) {
    const TScenarioPersonFacts& person = FFacts.Person(ScenarioDataPerson(type));
    if (!person.Exists || !person.ShowDBAct) return "N/A";
    for (const auto& [id, name] : person.DBOptions)
      if (id == code) return name;
    return "N/A";
  }
  if (InTable(SCENARIO_TSP_ANNUITY, type)) {
    if (payoutMethod() != rpmTSPAnnuity) return kNoValue;
    const std::string caption = TSPAnnuityCaption(code);
    return caption.empty() ? std::string(kNoValue) : caption;
  }
  if (type == rsdtClientDBCustomField || type == rsdtSpouseDBCustomField) {
    const TClientSpouse cs = ScenarioDataPerson(type);
    if (!FFacts.Person(cs).ShowDBAct) return "Not Available (A2)";
    std::optional<std::string> text = PromptValueText ? PromptValueText(cs, aItem) : std::nullopt;
    return text ? *text : std::string("Not Available (A1)");
  }
  switch (aItem.DataKind()) {
    case rsdkFloat:
      return aInfo.Format.empty() ? FormatFloat("0.####", number) : FormatFloat(aInfo.Format, number);
    case rsdkInteger:
      return Format("%d", {code});
    case rsdkBool:
      return VarToBoolDef(value, false) ? "Yes" : "No";
    default:
      return "?";
  }
}

void TdmFedPrintScenarios::AddCalcRows(const TGapRetireScenarios& aScenarios) {
  struct TCalcRow {
    bool On;
    const char* Header1;
    const char* Caption;
  };
  const TPensionConfig& cfg = *FPensionConfig;
  const TCalcRow rows[] = {
      {cfg.ScenarioCalcAddMonthlySavings(), "Additional Savings", " Monthly Savings"},
      {cfg.ScenarioCalcAddLumpSumToday(), "Additional Savings", "Additional Lump Sum Today"},
      {cfg.ScenarioCalcAddLumpSumRetire(), "Additional Savings", "Additional Lump at Retirement"},
      {cfg.ScenarioCalcFirstShortfallDate(), "", "First Shortfall Date"},
      {cfg.ScenarioCalcCashAvailableAtLifeExpect(), "", "Balance at Life Expectancy"},
  };
  const std::size_t first = FScenarioRows.size();
  for (const TCalcRow& row : rows) {
    if (!row.On) continue;
    TScenarioPrintItem info;
    info.IsCalcRow = true;
    info.Header1 = row.Header1;
    info.Caption = row.Caption;
    FScenarioRows.emplace_back(info);
  }
  for (const TScenarioDataItems* scenario : aScenarios) {
    OnAssignScenario(this, scenario->Name());
    TRetireSavingValues& values = FRetireCalcs->RetireValues();
    std::size_t at = first;
    const auto put = [&](bool aOn, auto aValue) {
      if (!aOn) return;
      FScenarioRows[at++].Values().push_back(aValue());
    };
    put(cfg.ScenarioCalcAddMonthlySavings(), [&] {
      TClientSpouse cs = csClient;
      if (FRetireCalcs->HasSpouse() && FRetireCalcs->Spouse().RetireDate() < FRetireCalcs->Client().RetireDate())
        cs = csSpouse;
      return WholeMoneyText(values.CalcAddMonthlySavings(cs, rtsmNoTaxes, 0, -1));
    });
    put(cfg.ScenarioCalcAddLumpSumToday(),
        [&] { return WholeMoneyText(values.GetLumpSumSavingsNeeded(rtsmNoTaxes, false, 0)); });
    put(cfg.ScenarioCalcAddLumpSumRetire(),
        [&] { return WholeMoneyText(values.GetLumpSumSavingsNeeded(rtsmNoTaxes, true, 0)); });
    put(cfg.ScenarioCalcFirstShortfallDate(), [&] {
      TRetireValuesMonthlyMonies& months = values.MonthlyValues();
      const int index = months.FirstShortfallIdx();
      return index >= 0 ? DateToStr(months[index]->Date()) : std::string("N/A");
    });
    put(cfg.ScenarioCalcCashAvailableAtLifeExpect(),
        [&] { return WholeMoneyText(values.GetBalanceAtRetireEnd()); });
  }
}

// ---- pipeline fields ----

Variant TdmFedPrintScenarios::ConfigField(std::string_view aField) const {
  if (SameText(aField, "PageHeader")) return Variant(FPageHeader);
  return Variant::Null();
}

Variant TdmFedPrintScenarios::GroupField(std::string_view aField) const {
  const int r = plGapScenarioGroups.RecordIndex();
  if (SameText(aField, "GroupID") && r >= 0 && r < FGroupCount) return Variant(r);
  return Variant::Null();
}

Variant TdmFedPrintScenarios::HeaderField(std::string_view aField) const {
  const int r = plGapScenarioHeaders.RecordIndex();
  if (r < 0 || r >= static_cast<int>(FHeaders.size())) return Variant::Null();
  if (SameText(aField, "HeaderID")) return Variant(r);
  if (SameText(aField, "GroupID")) return Variant(r / kColumnsPerGroup);
  if (SameText(aField, "Caption")) return Variant(FHeaders[static_cast<std::size_t>(r)]);
  return Variant::Null();
}

Variant TdmFedPrintScenarios::RowField(std::string_view aField) const {
  const int r = plGapScenarioRows.RecordIndex();
  if (SameText(aField, "RecID")) return Variant(r);
  const int n = static_cast<int>(FScenarioRows.size());
  if (n == 0 || r < 0 || r >= n * FGroupCount) return Variant::Null();
  const int group = r / n;
  const TGapScenarioItem& row = FScenarioRows[static_cast<std::size_t>(r % n)];
  if (SameText(aField, "GroupID")) return Variant(group);
  if (SameText(aField, "ColumnCount")) return Variant(FColumnsInGroup[static_cast<std::size_t>(group)]);
  if (SameText(aField, "Caption")) return Variant(row.Caption());
  if (SameText(aField, "SectionHeader"))
    return Variant(std::string(row.Info().IsCalcRow ? "Calculations" : "Scenario Data"));
  if (SameText(aField, "IsCalcSection")) return Variant(row.Info().IsCalcRow);
  for (int level = 1; level <= 3; ++level) {
    if (SameText(aField, Format("Header%d", {level}))) return Variant(row.Header(level));
    if (SameText(aField, Format("HasHeader%d", {level}))) return Variant(!row.Header(level).empty());
  }
  return Variant::Null();
}

Variant TdmFedPrintScenarios::RowValueField(std::string_view aField) const {
  const int r = plGapScenarioRowValues.RecordIndex();
  if (SameText(aField, "ValueID")) return Variant(r);
  if (r < 0 || r >= static_cast<int>(FValues.size())) return Variant::Null();
  if (SameText(aField, "Value")) {
    const std::string& value = FValues[static_cast<std::size_t>(r)];
    return Variant(value.empty() ? std::string(kNoValue) : value);
  }
  if (SameText(aField, "RecID")) {
    const int n = static_cast<int>(FScenarioRows.size());
    int start = 0;
    for (int g = 0; g < FGroupCount; ++g) {
      const int count = FValuesInGroup[static_cast<std::size_t>(g)];
      if (r < start + count) return Variant(g * n + (r - start) / FColumnsInGroup[static_cast<std::size_t>(g)]);
      start += count;
    }
    return Variant(-1);
  }
  return Variant::Null();
}

}  // namespace kivu
