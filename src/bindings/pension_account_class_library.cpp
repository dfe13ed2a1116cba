#include "bindings/pension_account_class_library.h"

#include <utility>

#include "pension/db_account.h"
#include "pension/db_act_options.h"
#include "pension/db_cash_account.h"
#include "pension/db_cola_config.h"
#include "pension/db_early_retire_act.h"
#include "pension/db_iss_crediting.h"
#include "pension/db_support_records.h"
#include "pension/dc_account.h"
#include "pension/dc_roth_account.h"
#include "pension/pension_account.h"
#include "pension/pension_comparisons.h"
#include "script/engine/script_events.h"
#include "bindings/db_act_option_library.h"
#include "bindings/dc_account_class_members.h"
#include "bindings/model/retire_base_class_library.h"
#include "bindings/model/retire_base_class_rows.h"
#include "bindings/pension_account_class_members.h"

namespace kivu {

namespace {

using retire_base_rows::DeclareOfType;
using script_rows::kRoot;

constexpr char kPensionAccountClassLibrary[] = "PensionAccountClass";

struct TAccountClassRow {
  TPensionAccountClassInfo Info;
  void (*Declare)(ScriptDeclarations&, const char*, const char*);
  int AccountType;  // for RetireAccountType called on the class
};

// Declared by name: an object answers as the class when it names itself so.
void DeclareByName(ScriptDeclarations& d, const char* aName, const char* aAncestor) {
  const std::string name = aName;
  d.DeclareClass(name, aAncestor, [name](const TKIVUObject& o) { return SameScriptName(o.ClassName(), name); });
}

const std::vector<TAccountClassRow>& AccountClassRows() {
  static const std::vector<TAccountClassRow> rows = {
      {{"TPensionMonthlyValues", kRoot}, pension_account_rows::DeclareMonthlyValues, kNotAnAccountClass},
      {{"TPensionMonthlyValuesList", ""}, pension_account_rows::DeclareMonthlyValuesList, kNotAnAccountClass},
      {{"TPensionComparison", kRoot}, pension_account_rows::DeclareComparison, kNotAnAccountClass},
      {{"TPensionComparisons", ""}, pension_account_rows::DeclareComparisons, kNotAnAccountClass},
      {{"TPensionAccount", "TRetireAccount"}, pension_account_rows::DeclarePensionAccount, ratPension},
      {{"TDBActBaseOption", kRoot}, DeclareDBActBaseOption, kNotAnAccountClass},
      {{"TDBActBaseOptions", ""}, DeclareDBActBaseOptions, kNotAnAccountClass},
      {{"TDBActPrimaryOption", "TDBActBaseOption"}, DeclareDBActPrimaryOption, kNotAnAccountClass},
      {{"TDBActOption", "TDBActBaseOption"}, DeclareDBActOption, kNotAnAccountClass},
      {{"TDBEarlyRetire", kRoot}, pension_account_rows::DeclareDBEarlyRetire, kNotAnAccountClass},
      {{"TDBActISSCrediting", kRoot}, pension_account_rows::DeclareDBActISSCrediting, kNotAnAccountClass},
      {{"TDBBaseCashAccount", "TCashValueAccount"}, pension_account_rows::DeclareDBBaseCashAccount, ratRolloverTSP},
      {{"TCashActScriptEvent", kRoot}, pension_account_rows::DeclareCashActScriptEvent, kNotAnAccountClass},
      {{"TCashActScriptevents", ""}, pension_account_rows::DeclareCashActScriptEvents, kNotAnAccountClass},
      {{"TDBCashActFixedIncomeChange", kRoot}, pension_account_rows::DeclareFixedIncomeChange, kNotAnAccountClass},
      {{"TDBCashActFixedIncomeChanges", ""}, pension_account_rows::DeclareFixedIncomeChanges, kNotAnAccountClass},
      {{"TDBCashActFixedIncome", kRoot}, pension_account_rows::DeclareFixedIncome, kNotAnAccountClass},
      {{"TDBCashAccount", "TDBBaseCashAccount"}, pension_account_rows::DeclareDBCashAccount, ratRolloverTSP},
      {{"TDBCashAccounts", ""}, pension_account_rows::DeclareDBCashAccounts, kNotAnAccountClass},
      {{"TDBCOLAConfig", kRoot}, DeclareDBCOLAConfig, kNotAnAccountClass},
      {{"TDBActDeferredRetireData", kRoot}, DeclareDBActDeferredRetireData, kNotAnAccountClass},
      {{"TDBActDeferredRetire", kRoot}, DeclareDBActDeferredRetire, kNotAnAccountClass},
      {{"TDBReduceAccount", kRoot}, DeclareDBReduceAccount, kNotAnAccountClass},
      {{"THoldQualifiedHistory", kRoot}, DeclareHoldQualifiedHistory, kNotAnAccountClass},
      {{"THoldQualifiedHistoryItems", ""}, DeclareHoldQualifiedHistoryItems, kNotAnAccountClass},
      {{"TDBAccount", "TPensionAccount"}, pension_account_rows::DeclareDBAccount, ratPension},
      {{"TDBAccountList", ""}, DeclareByName, kNotAnAccountClass},
      {{"TDPreTaxCMaxContribMgr", "TMaxContribMgr"},
       pension_account_rows::DeclareDCPreTaxMaxContribMgr,
       kNotAnAccountClass},
      {{"TDCRothMaxContribMgr", "TMaxContribMgr"},
       pension_account_rows::DeclareDCRothMaxContribMgr,
       kNotAnAccountClass},
      {{"TDCRothAccount", "TCashValueAccount"}, pension_account_rows::DeclareDCRothAccount, ratRolloverTSP},
      {{"TDCAccount", "TPensionAccount"}, pension_account_rows::DeclareDCAccount, ratPension},
  };
  return rows;
}

void DeclareAccountConstants(ScriptDeclarations& d) {
  const char* frequencies[] = {"casfNever", "casfEveryTime", "casfPaymentInYear", "casfEveryN",
                               "casfOnce",  "casfOnAge",     "casfOnDate"};
  const char* changeTypes[] = {"fictDate", "fictAge", "fictYearInRetire"};
  const char* calcModes[] = {"cmNormal", "cmPreDist"};
  const char* contribMethods[] = {"dccmPercent", "dccmDollar"};
  const auto ordinals = [&](const auto& aNames) {
    int i = 0;
    for (const char* name : aNames) d.DeclareConstant(name, ScriptValue(i++));
  };
  ordinals(frequencies);
  ordinals(changeTypes);
  ordinals(calcModes);
  ordinals(contribMethods);
  // Note and message codes of the pension model. Two pairs share a value
  // (1007, and 1000 with the internal base) and the option messages' last
  // code lies below their base, as stored scripts know them.
  const std::pair<const char*, int> codes[] = {
      {"INTERNAL_BASE_MSG_ID", 1000},          {"DB_OPTION_BASE_ID", 3000},
      {"DB_OPTION_MSG_BASE_ID", 4000},         {"DB_OPTION_MSG_MAX_ID", 3999},
      {"PENSION_QUESTION_BASE_IDX", 4000},     {"RETIREMENT_EARLIER_THAN_ALLOWED", 1000},
      {"SPOUSE_BENEFIT_LOSS_NOTES", 1001},     {"FED_NOTE_SUPPLEMENT_NOTE_ID", 1002},
      {"DB_NOTE_DIVORCE_REDUCE", 1003},        {"DB_NOTE_MAX_DOLLAR_VALUE", 1004},
      {"DB_NOTE_CRSR_DEPOSIT_REDUCTION", 1005}, {"DB_NOTE_CSRS_REDEPOSIT_REDUCTION", 1006},
      {"DB_NOTE_DEFERRED_START", 1007},        {"DB_NOTE_SEPARATE_EARLY", 1007},
      {"RETIREMENT_LATER_THAN_ALLOWED", 1008}, {"DC_EXCEED_CONTRIB_LIMITS", 1100},
  };
  for (const auto& [name, value] : codes) d.DeclareConstant(name, ScriptValue(value));
  d.DeclareConstant("STR_DB_INCOME_DELAYED_DATE", ScriptValue("The monthly income from %s begins in %s."));
}

std::shared_ptr<const TDBRetireAgeElgibilityOptionsRecordDef> BuildEligibilityDef() {
  using R = TDBRetireAgeElgibilityOptions;
  auto def = std::make_shared<TDBRetireAgeElgibilityOptionsRecordDef>("TDBRetireAgeElgibilityOptionsWrapper");
  def->Field("EarliestLeaveDate", &R::EarliestLeaveDate)
      .CurrencyAsDouble("EarliestLeaveAge", &R::EarliestLeaveAge)
      .CurrencyAsDouble("EarliestLeaveYOS", &R::EarliestLeaveYOS)
      .Field("DeferredStartDate", &R::DeferredStartDate)
      .CurrencyAsDouble("DeferredStartAge", &R::DeferredStartAge)
      .Field("SameLeaveAndBenefitDate", &R::SameLeaveAndBenefitDate)
      .CurrencyAsDouble("SameLeaveAndBenefitAge", &R::SameLeaveAndBenefitAge)
      .CurrencyAsDouble("SameLeaveAndBenefitYOS", &R::SameLeaveAndBenefitYOS)
      .Field("CurrentBenefitDate", &R::CurrentBenefitDate)
      .CurrencyAsDouble("CurrentBenefitAge", &R::CurrentBenefitAge)
      .CurrencyAsDouble("CurrentBenefitYOS", &R::CurrentBenefitYOS);
  return def;
}

}  // namespace

const std::shared_ptr<const TDBRetireAgeElgibilityOptionsRecordDef>& DBRetireAgeElgibilityOptionsRecordDef() {
  static const std::shared_ptr<const TDBRetireAgeElgibilityOptionsRecordDef> def = BuildEligibilityDef();
  return def;
}

TPensionActScriptErrorEvent TatPensionAccountClassDispatcher::ScriptErrorEvent(ScriptRuntimeServices& aServices,
                                                                              std::string aRoutine) {
  return TatEventDispatcher<void, TKIVUObject*, int, const std::string&, const std::string&, bool&>(
      aServices, std::move(aRoutine), nullptr);
}

const std::vector<TPensionAccountClassInfo>& PensionAccountClassLibraryClasses() {
  static const std::vector<TPensionAccountClassInfo> infos = [] {
    std::vector<TPensionAccountClassInfo> list;
    for (const TAccountClassRow& row : AccountClassRows()) list.push_back(row.Info);
    return list;
  }();
  return infos;
}

void DeclarePensionAccountClassLibrary(ScriptDeclarations& aDecl) {
  for (const TAccountClassRow& row : AccountClassRows()) row.Declare(aDecl, row.Info.Name, row.Info.Ancestor);
  DeclareAccountConstants(aDecl);
  TDBRetireAgeElgibilityOptionsRecordDef::Declare(aDecl, DBRetireAgeElgibilityOptionsRecordDef());
}

void RegisterPensionAccountClassLibrary() {
  for (const TAccountClassRow& row : AccountClassRows())
    if (row.AccountType != kNotAnAccountClass) SetScriptAccountClassType(row.Info.Name, row.AccountType);
  RegisterScriptLibrary({kPensionAccountClassLibrary, false, DeclarePensionAccountClassLibrary});
}

}  // namespace kivu
