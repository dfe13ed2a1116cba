#include "bindings/model/retire_base_class_library.h"

#include <map>
#include <string>
#include <type_traits>
#include <utility>

#include "model/accounts/cash_value/cash_value_account.h"
#include "model/accounts/pre_retire_values.h"
#include "model/accounts/retire_month_person_info.h"
#include "model/accounts/retire_account.h"
#include "model/contrib/calc_contribution_value.h"
#include "model/contrib/cash_contrib_deposit_inc.h"
#include "model/contrib/contrib_change_events.h"
#include "model/contrib/contrib_schedule_keys.h"
#include "model/contrib/custom_contrib_config.h"
#include "model/contrib/max_contrib_mgr.h"
#include "model/projection/act_retire_months.h"
#include "model/projection/dates_and_ages.h"
#include "model/projection/retire_money_type.h"
#include "script/engine/script_events.h"
#include "bindings/model/retire_base_class_rows.h"

namespace kivu {

namespace {

using namespace retire_base_rows;

constexpr char kLibraryName[] = "RetireBaseClass";

using TClassFiller = void (*)(ScriptDeclarations&);

struct TClassRow {
  TRetireBaseClassInfo Info;
  TClassFiller Fill;  // declares the class with its members
};

const std::vector<TClassRow>& ClassRows() {
  static const std::vector<TClassRow> rows = {
      {{"TRetireAddSavingsMsg", kRoot, kNotAnAccountClass}, DeclareRetireAddSavingsMsg},
      {{"TCashContribDepositInc", kRoot, kNotAnAccountClass}, DeclareCashContribDepositInc},
      {{"TDistStartMethodPrompt", kRoot, kNotAnAccountClass}, DeclareDistStartMethodPrompt},
      {{"TDateDaysRaiseItem", kRoot, kNotAnAccountClass}, DeclareDateDaysRaiseItem},
      {{"TDateDaysRaiseItems", "", kNotAnAccountClass}, DeclareDateDaysRaiseItems},
      {{"TDatesAndAgesItem", kRoot, kNotAnAccountClass}, DeclareDatesAndAgesItem},
      {{"TDatesAndAgesItems", "", kNotAnAccountClass}, DeclareDatesAndAgesItems},
      {{"TICashActContribs", "", kNotAnAccountClass}, DeclareICashActContribs},
      {{"TBaseContribConfig", kRoot, kNotAnAccountClass}, DeclareBaseContribConfig},
      {{"TContribChangeEvents", "", kNotAnAccountClass}, DeclareContribChangeEvents},
      {{"TCustomContribConfig", "TBaseContribConfig", kNotAnAccountClass}, DeclareCustomContribConfig},
      {{"TMaxContribMgr", kRoot, kNotAnAccountClass}, DeclareMaxContribMgr},
      {{"TCalcContributionValue", kRoot, kNotAnAccountClass}, DeclareCalcContributionValue},
      {{"TRetireUpdatedBalance", kRoot, kNotAnAccountClass}, DeclareRetireUpdatedBalance},
      {{"TRetireUpdatedBalances", "", kNotAnAccountClass}, DeclareRetireUpdatedBalances},
      {{"TActRetireMonth", kRoot, kNotAnAccountClass}, DeclareActRetireMonth},
      {{"TActRetireMonths", "", kNotAnAccountClass}, DeclareActRetireMonths},
      {{"TPreRetireBalance", kRoot, kNotAnAccountClass}, DeclarePreRetireBalance},
      {{"TPreRetireBalances", "", kNotAnAccountClass}, DeclarePreRetireBalances},
      {{"TPreRetireValues", kRoot, kNotAnAccountClass}, DeclarePreRetireValues},
      {{"TRetireTaxCalcClass", kRoot, kNotAnAccountClass}, DeclareRetireTaxCalcClass},
      {{"TRetireActMgr", kRoot, kNotAnAccountClass}, DeclareRetireActMgr},
      {{"TRetireAccount", "TRetireBaseAct", kAbstractAccountType}, DeclareRetireAccount},
      {{"TContribChangeEvent", kRoot, kNotAnAccountClass}, DeclareContribChangeEvent},
      {{"TCashValueAccount", "TRetireAccount", kAbstractAccountType}, DeclareCashValueAccount},
      {{"TPersonIncomeHistory", kRoot, kNotAnAccountClass}, DeclarePersonIncomeHistory},
      {{"TRetirePersonBase", kRoot, kNotAnAccountClass}, DeclareRetirePersonBase},
  };
  return rows;
}

void DeclareConstants(ScriptDeclarations& d) {
  const char* moneyTypes[] = {"rmtMonthly", "rmtAnnualTotal", "rmtMonthlyAverage", "rmtRetireAverage"};
  const char* startMethods[] = {"sdsmAtRetirement", "sdsmDate", "sdsmOwnersAge", "sdsmYearsAfterRetirement",
                                "sdsm59Half"};
  const char* startValueTypes[] = {"sdsvtNone", "sdsvtDate", "sdsvtAge", "sdsvtYears"};
  const char* transferMethods[] = {"rttmDollar", "rttmTaxBracketLimit", "rttmMinAnnualDist"};
  const char* yosTimes[] = {"yctCurrent", "yctRetirement"};
  const auto ordinals = [&](const auto& aNames) {
    int i = 0;
    for (const char* name : aNames) d.DeclareConstant(name, ScriptValue(i++));
  };
  ordinals(moneyTypes);
  ordinals(startMethods);
  ordinals(startValueTypes);
  ordinals(transferMethods);
  ordinals(yosTimes);
  d.DeclareConstant("MIN_SHORTFALL", ScriptValue(MIN_SHORTFALL));
  d.DeclareConstant("MAX_DOLLAR_PAYOUT", ScriptValue(MAX_DOLLAR_PAYOUT));
  d.DeclareConstant("PAYOUTMETHOD_LO", ScriptValue(PAYOUTMETHOD_LO));
  d.DeclareConstant("PAYOUTMETHOD_HI", ScriptValue(PAYOUTMETHOD_HI));
  d.DeclareConstant("STR_TAX_TRANS_ANNUAL_DOLLAR_TRANSFER", ScriptValue(STR_TAX_TRANS_ANNUAL_DOLLAR_TRANSFER));
  d.DeclareConstant("STR_TAX_TRANS_ANNUAL_MIN_DIST", ScriptValue(STR_TAX_TRANS_ANNUAL_MIN_DIST));
  d.DeclareConstant("STR_TAX_TRANS_TAX_BRACKET_LIMIT", ScriptValue(STR_TAX_TRANS_TAX_BRACKET_LIMIT));
  d.DeclareConstant("MIN_MONTHLY_ROR", ScriptValue(MIN_MONTHLY_ROR));
  d.DeclareConstant("MAX_MONTHLY_ROR", ScriptValue(MAX_MONTHLY_ROR));
  d.DeclareConstant("STR_MAIN", ScriptValue(STR_MAIN));
  d.DeclareConstant("STR_AGE", ScriptValue(STR_AGE));
  d.DeclareConstant("STR_CALENDAR_YEAR", ScriptValue(STR_CALENDAR_YEAR));
  d.DeclareConstant("STR_DATE", ScriptValue(STR_DATE));
  d.DeclareConstant("STR_YEARS", ScriptValue(STR_YEARS));
  d.DeclareConstant("STR_METHOD", ScriptValue(STR_METHOD));
  d.DeclareConstant("STR_CONTRIB_METHOD_INI", ScriptValue(STR_CONTRIB_METHOD_INI));
  d.DeclareConstant("STR_PERCENT", ScriptValue(STR_PERCENT));
  d.DeclareConstant("STR_DOLLAR", ScriptValue(STR_DOLLAR));
  d.DeclareConstant("STR_ITEM", ScriptValue(STR_ITEM));
  d.DeclareConstant("STR_PRE_TAX_PERCENT_OF_MAX", ScriptValue(STR_PRE_TAX_PERCENT_OF_MAX));
  d.DeclareConstant("ROR_MONTHLY_RECIPOCAL", ScriptValue(ROR_MONTHLY_RECIPOCAL));
  d.DeclareConstant("MIN_RETIRE_TRANSFER_PERCENT", ScriptValue(MIN_RETIRE_TRANSFER_PERCENT));
  d.DeclareConstant("MAX_RETIRE_TRANSFER_PERCENT", ScriptValue(MAX_RETIRE_TRANSFER_PERCENT));
  d.DeclareConstant("MIN_RETIRE_TRANSFER_DOLLAR", ScriptValue(MIN_RETIRE_TRANSFER_DOLLAR));
  d.DeclareConstant("MAX_RETIRE_TRANSFER_DOLLAR", ScriptValue(MAX_RETIRE_TRANSFER_DOLLAR));
  d.DeclareConstant("STR_FORMAT_NEW_ACT_NAME", ScriptValue(STR_FORMAT_NEW_ACT_NAME));
}

TScriptPersonMaker& PersonMaker() {
  static TScriptPersonMaker maker;
  return maker;
}

}  // namespace

TRetireAccountEvent TatRetireBaseClassDispatcher::RetireAccountEvent(ScriptRuntimeServices& aServices,
                                                                    std::string aRoutine) {
  return TatEventDispatcher<void, TKIVUObject*, TRetireAccount*>(aServices, std::move(aRoutine), nullptr);
}

TInitEventValuesEvent TatRetireBaseClassDispatcher::InitEventValuesEvent(ScriptRuntimeServices& aServices,
                                                                        std::string aRoutine) {
  return TatEventDispatcher<void, TContribChangeEvent*>(aServices, std::move(aRoutine), nullptr);
}

const std::vector<TRetireBaseClassInfo>& RetireBaseClassLibraryClasses() {
  static const std::vector<TRetireBaseClassInfo> infos = [] {
    std::vector<TRetireBaseClassInfo> list;
    for (const TClassRow& row : ClassRows()) list.push_back(row.Info);
    return list;
  }();
  return infos;
}

namespace {

std::map<std::string, int>& OtherAccountClassTypes() {
  static std::map<std::string, int> types;
  return types;
}

int AccountTypeOf(const std::string& aClassName) {
  for (const TClassRow& row : ClassRows())
    if (SameScriptName(row.Info.Name, aClassName)) return row.Info.AccountType;
  const auto& others = OtherAccountClassTypes();
  const auto it = others.find(ScriptNameKey(aClassName));
  return it == others.end() ? kNotAnAccountClass : it->second;
}

}  // namespace

void SetScriptAccountClassType(const std::string& aClassName, int aAccountType) {
  OtherAccountClassTypes()[ScriptNameKey(aClassName)] = aAccountType;
}

int retire_base_rows::ClassAccountType(const ScriptClassDef& aClass) {
  for (const ScriptClassDef* c = &aClass; c; c = c->Ancestor()) {
    const int type = AccountTypeOf(c->Name());
    if (type == kNotAnAccountClass) continue;
    if (type == kAbstractAccountType) break;
    return type;
  }
  AbstractMember(aClass.Name(), "RetireAccountType");
}

void SetScriptPersonMaker(TScriptPersonMaker aMaker) { PersonMaker() = std::move(aMaker); }
const TScriptPersonMaker& ScriptPersonMaker() { return PersonMaker(); }

void DeclareRetireBaseClassLibrary(ScriptDeclarations& aDecl) {
  for (const TClassRow& row : ClassRows()) {
    row.Fill(aDecl);
  }
  // The read-only values read the projection's own constants on every access.
  aDecl.DeclareFunction(ScriptFunction("RECIPROCAL_365", "", [] { return RECIPROCAL_365; }));
  aDecl.DeclareFunction(ScriptFunction("RECIPROCAL_366", "", [] { return RECIPROCAL_366; }));
  DeclareConstants(aDecl);
}

void RegisterRetireBaseClassLibrary() { RegisterScriptLibrary({kLibraryName, false, DeclareRetireBaseClassLibrary}); }

}  // namespace kivu
