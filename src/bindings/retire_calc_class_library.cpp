// "RetireCalcClass": the projection context of a client file (TRetireCalcs)
// and one projection with its results (TRetireSavingValues). A projection a
// script makes points to the context it was made for; once that context is
// freed every member call on it is a run-time error.
#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "engine/retire_calcs.h"
#include "engine/retire_roll_up.h"
#include "engine/retire_saving_values.h"
#include "model/accum/savings_acts.h"
#include "model/accum/side_fund.h"
#include "model/accounts/income_acts/known_income_acts.h"
#include "model/accounts/income_acts/lump_sum_acts.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "pension/retire_person/retire_person.h"
#include "bindings/projection_script_libraries.h"
#include "bindings/script_bound_objects.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {

using namespace script_rows;
using C = TRetireCalcs;
using V = TRetireSavingValues;

// The income-need brackets of a projection as scripts hold them: the list
// itself is no program object a script can refer to, so each projection
// hands out one stand-in, the same one on every read. No library declares
// members for it.
class TIncomeNeedBracketsRef final : public TKIVUObject {
public:
  explicit TIncomeNeedBracketsRef(const V& aValues) : FValues(aValues.Handle()) {}
  std::string ClassName() const override { return "TRetireIncomeTaxTiers"; }
  bool Serves(const V& aValues) const { return FValues.Get() == &aValues; }

private:
  TObjectHandle FValues;
};

TKIVUObject* IncomeNeedBracketsOf(const V& aValues) {
  static std::mutex lock;
  static std::unordered_map<const V*, std::unique_ptr<TIncomeNeedBracketsRef>> refs;
  const std::lock_guard<std::mutex> guard(lock);
  // Stand-ins of projections that are gone (or whose address a new one took).
  std::erase_if(refs, [](const auto& entry) { return !entry.second->Serves(*entry.first); });
  std::unique_ptr<TIncomeNeedBracketsRef>& ref = refs[&aValues];
  if (!ref) ref = std::make_unique<TIncomeNeedBracketsRef>(aValues);
  return ref.get();
}

// ---- TRetireAverageValuesTimePeriod ----

void DeclareAveragePeriod(ScriptDeclarations& d) {
  ScriptClassDef& period = d.DeclareClass<TRetireAverageValuesTimePeriod>("TRetireAverageValuesTimePeriod",
                                                                         "TRetireValuesTimePeriod");
  period.DefineMethod(Destroy<TRetireAverageValuesTimePeriod>());
}

// ---- TRetireSavingValues ----

template <class G>
ScriptPropertyDef LiveValuesGet(std::string aName, G aGet) {
  return Get<V>(std::move(aName), [aGet](V& v) { return aGet(Live(v)); });
}
template <class T, class G, class S>
ScriptPropertyDef LiveValuesGetSet(std::string aName, G aGet, S aSet) {
  return GetSet<T, V>(std::move(aName), [aGet](V& v) { return aGet(Live(v)); },
                      [aSet](V& v, T aValue) { aSet(Live(v), aValue); });
}
template <class F>
ScriptFunctionDef LiveProc(const char* aName, F aFn) {
  return Method(aName, "", [aFn](V& v) { aFn(Live(v)); });
}

// The program's lump sum takes the tax method, a switch for the value at
// retirement and a whole number of years. The script's second argument is
// the number of years from today the lump sum is discounted to; years at or
// beyond retirement give the value at retirement, as the program does.
Currency LumpSumSavingsNeeded(V& aValues, int aTaxMethod, int aYears) {
  if (aYears < 0)
    throw EKIVUException(Format("GetLumpSumSavingsNeeded: the number of years cannot be negative (%d)", {aYears}));
  return aValues.GetLumpSumSavingsNeeded(static_cast<TRetireTaxSavingsMethod>(aTaxMethod), false, aYears);
}

// Kept as names only: each hands the script an empty value.
ScriptFunctionDef EmptyBracketMethod(const char* aName) {
  return RawMethod(aName, "aTaxMethod: TRetireTaxSavingsMethod; aBracket: double", 2, ScriptResultKind::srkVariant,
                   [](ScriptCallContext&) {});
}

void DeclareSavingValues(ScriptDeclarations& d) {
  ScriptClassDef& v = d.DeclareClass<V>("TRetireSavingValues", "TObject");
  v.DefineMethod(RawMethod("Create", "aRetireCalcs: TRetireCalcs", 1, ScriptResultKind::srkClass,
                           [](ScriptCallContext& ctx) {
                             C* calcs = ctx.ObjectArg<C>(0);
                             if (!calcs) throw EKIVUException("TRetireSavingValues.Create: aRetireCalcs is nil");
                             auto values = std::make_unique<TScriptBound<V>>(*calcs);
                             values->Bind(calcs);
                             ctx.SetResult(ctx.Services().OwnObject(std::move(values)));
                           }, true));
  v.DefineMethod(Destroy<V>());
  v.DefineMethod(Method("Assign", "aItem: TRetireSavingValues", [](V& a, V* aItem) {
    if (aItem && aItem != &a) Live(a).Assign(Live(*aItem));
  }));
  v.DefineMethod(LiveProc("Calculate", [](V& a) { a.Calculate(); }));
  v.DefineMethod(LiveProc("Invalidate", [](V& a) { a.Invalidate(); }));
  v.DefineMethod(Method("GetLumpSumSavingsNeeded", "aTaxMethod: TRetireTaxSavingsMethod; aYears: double",
                        [](V& a, int aTaxMethod, int aYears) { return LumpSumSavingsNeeded(Live(a), aTaxMethod, aYears); }));
  v.DefineMethod(EmptyBracketMethod("GetAddMonthlySavingsBelowBracket"));
  v.DefineMethod(EmptyBracketMethod("GetAddMonthlySavingsAboveBracket"));
  v.DefineMethod(EmptyBracketMethod("GetAddMonthlySavingsAtBracket"));
  // Kept as a name only: it fills nothing.
  v.DefineMethod(RawMethod("GetAccounts", "aActs: TRetireAccounts; aCheckAct: TCheckActFunc", 2,
                           ScriptResultKind::srkNone, [](ScriptCallContext&) {}));

  v.DefineProperty(LiveValuesGet("Dirty", [](V& a) { return a.Dirty(); }));
  // The list crosses with its own class; the property names none.
  v.DefineProperty(
      LiveValuesGet("Accounts", [](V& a) -> TKIVUObject* { return const_cast<TRetireAccounts*>(&a.Accounts()); }));
  v.DefineProperty(
      OfClass(LiveValuesGet("SideFundAct", [](V& a) { return PartOf(a, &a.SideFundAct()); }), "TRetireSideFundAct"));
  v.DefineProperty(OfClass(LiveValuesGet("IncomeNeedBrackets", [](V& a) { return IncomeNeedBracketsOf(a); }),
                           "TRetireIncomeTaxTiers"));
  v.DefineProperty(LiveValuesGet("HasShortfall", [](V& a) { return a.HasShortfall(); }));
  // Stored as it is; the projection is not marked changed.
  v.DefineProperty(LiveValuesGetSet<bool>(
      "EvenDistributions", [](V& a) { return a.EvenDistributions(); },
      [](V& a, bool aValue) { a.SetEvenDistributions(aValue); }));
  v.DefineProperty(LiveValuesGetSet<Currency>(
      "InitialNeed", [](V& a) { return a.InitialNeed(); }, [](V& a, Currency aValue) { a.SetInitialNeed(aValue); }));
  v.DefineProperty(LiveValuesGetSet<double>(
      "PreRetireROR", [](V& a) { return a.PreRetireROR(); }, [](V& a, double aValue) { a.SetPreRetireROR(aValue); }));
  v.DefineProperty(LiveValuesGetSet<double>(
      "RetireROR", [](V& a) { return a.RetireROR(); }, [](V& a, double aValue) { a.SetRetireROR(aValue); }));
  v.DefineProperty(LiveValuesGetSet<bool>(
      "IncreaseMonthlySavings", [](V& a) { return a.IncreaseMonthlySavings(); },
      [](V& a, bool aValue) { a.SetIncreaseMonthlySavings(aValue); }));
  v.DefineProperty(LiveValuesGet("YearsUntilRetire", [](V& a) { return a.YearsUntilRetire(); }));
  v.DefineProperty(OfClass(
      LiveValuesGet("MonthlyValues", [](V& a) { return PartOf<TRetireValuesTimePeriods>(a, &a.MonthlyValues()); }),
      "TRetireValuesTimePeriods"));
  v.DefineProperty(OfClass(LiveValuesGet("AnnualValues", [](V& a) { return PartOf(a, &a.AnnualValues()); }),
                           "TRetireValuesTimePeriods"));
  v.DefineProperty(OfClass(LiveValuesGet("MonthlyAvgs", [](V& a) { return PartOf(a, &a.MonthlyAvgs()); }),
                           "TRetireValuesTimePeriods"));
  v.DefineProperty(LiveValuesGet("RetireSavingsNeeded", [](V& a) { return a.RetireSavingsNeeded(); }));
  v.DefineProperty(LiveValuesGet("SavingsNeededPreTax", [](V& a) { return a.SavingsNeededPreTax(); }));
  v.DefineProperty(LiveValuesGet("SavingsNeededAfterTax", [](V& a) { return a.SavingsNeededAfterTax(); }));
  v.DefineProperty(LiveValuesGet("FinalBalanceTotal", [](V& a) { return a.FinalBalanceTotal(); }));
  v.DefineProperty(LiveValuesGet("CurrBalance", [](V& a) { return a.CurrBalance(); }));
  v.DefineProperty(LiveValuesGet("CurrRetireSavings", [](V& a) { return a.CurrRetireSavings(); }));
  v.DefineProperty(LiveValuesGet("RetireBalance", [](V& a) { return a.RetireBalance(); }));
  v.DefineProperty(
      OfClass(LiveValuesGet("Averages", [](V& a) { return PartOf(a, &a.Averages()); }), "TRetireValuesTimePeriod"));
  // Kept as a name only: reading gives the empty value, writing does nothing.
  ScriptPropertyDef changed;
  changed.Name = "OnChanged";
  changed.Getter = [](ScriptCallContext&) {};
  changed.Setter = [](ScriptCallContext&) {};
  v.DefineProperty(std::move(changed));
  v.DefineProperty(LiveValuesGet("RerequestActListCount", [](V& a) { return a.RerequestActListCount(); }));
}

// ---- TRetireCalcs ----

void DeclareCalcs(ScriptDeclarations& d) {
  ScriptClassDef& c = d.DeclareClass<C>("TRetireCalcs", "TObject");
  c.DefineMethod(RawMethod("Create", "aAdvanced: boolean", 1, ScriptResultKind::srkClass,
                           [](ScriptCallContext& ctx) {
                             ctx.SetResult(ctx.Services().OwnObject(
                                 std::make_unique<C>(ctx.Arg(0).AsBoolean(), &NewRetirePerson)));
                           }, true));
  c.DefineMethod(Destroy<C>());
  c.DefineMethod(Method("Assign", "aCalcs: TRetireCalcs", [](C& a, C* aCalcs) {
    if (aCalcs && aCalcs != &a) a.Assign(*aCalcs);
  }));
  c.DefineMethod(Method("Calculate", "", [](C& a) { a.Calculate(); }));
  c.DefineMethod(Method("Invalidate", "", [](C& a) { a.Invalidate(); }));
  c.DefineMethod(Method("ResetRequests", "", [](C& a) { a.ResetRequests(); }));
  c.DefineMethod(Method("SetAccountIndexes", "", [](C& a) { a.SetAccountIndexes(); }));

  c.DefineProperty(Part<C>("Settings", [](C& a) { return &a.Settings(); }, "TRetireCalcSettings"));
  c.DefineProperty(Get<C>("Advanced", [](C& a) { return a.Advanced(); }));
  c.DefineProperty(Part<C>("Client", [](C& a) { return &a.Client(); }, "TRetirePerson"));
  c.DefineProperty(Get<C>("Dirty", [](C& a) { return a.Dirty(); }));
  c.DefineProperty(Get<C>("HasPreRetireInflation", [](C& a) { return a.HasPreRetireInflation(); }));
  c.DefineProperty(Get<C>("HighCS", [](C& a) { return static_cast<TClientSpouse>(a.HighCS()); }));
  c.DefineProperty(GetSet<bool, C>("HasSpouse", [](C& a) { return a.HasSpouse(); },
                                   [](C& a, bool aValue) { a.SetHasSpouse(aValue); }));
  c.DefineProperty(OfClass(Indexed<C, int>("Persons", [](C& a, int aIndex) { return &a.Persons(aIndex); }),
                           "TRetirePerson"));
  c.DefineProperty(Get<C>("RetireStartDate", [](C& a) { return static_cast<double>(a.RetireStartDate()); }));
  c.DefineProperty(Get<C>("BothRetiredDate", [](C& a) { return static_cast<double>(a.BothRetiredDate()); }));
  c.DefineProperty(Get<C>("FirstRetiredDate", [](C& a) { return static_cast<double>(a.FirstRetiredDate()); }));
  c.DefineProperty(Get<C>("RetireEndDate", [](C& a) { return static_cast<double>(a.RetireEndDate()); }));
  c.DefineProperty(Get<C>("RetireMonthCount", [](C& a) { return a.RetireMonthCount(); }));
  c.DefineProperty(Part<C>("RetireValues", [](C& a) { return &a.RetireValues(); }, "TRetireSavingValues"));
  c.DefineProperty(Part<C>("SavingsActs", [](C& a) { return &a.SavingsActs(); }, "TSavingsActs"));
  c.DefineProperty(Part<C>("KnownIncomeActs", [](C& a) { return &a.KnownIncomeActs(); }, "TKnownIncomeActs"));
  c.DefineProperty(Part<C>("LumpSumActs", [](C& a) { return &a.LumpSumActs(); }, "TLumpSumActs"));
  c.DefineProperty(Part<C>("Spouse", [](C& a) { return &a.Spouse(); }, "TRetirePerson"));
  c.DefineProperty(Get<C>("SpouseHasPlan", [](C& a) { return a.SpouseHasPlan(); }));
}

const std::vector<TScriptClassRow>& RetireCalcClassRows() {
  static const std::vector<TScriptClassRow> rows = {
      {{"TRetireAverageValuesTimePeriod", "TRetireValuesTimePeriod"}, DeclareAveragePeriod},
      {{"TRetireSavingValues", "TObject"}, DeclareSavingValues},
      {{"TRetireCalcs", "TObject"}, DeclareCalcs},
  };
  return rows;
}

}  // namespace

std::vector<TScriptClassInfo> RetireCalcClassLibraryClasses() { return ClassInfosOf(RetireCalcClassRows()); }

void DeclareRetireCalcClassLibrary(ScriptDeclarations& aDecl) {
  DeclareClassRows(aDecl, RetireCalcClassRows());
  aDecl.DeclareConstant("brtRestricted", ScriptValue(0));
  aDecl.DeclareConstant("brtUnrestricted", ScriptValue(1));
  aDecl.DeclareConstant("rtsmNoTaxes", ScriptValue(static_cast<int>(rtsmNoTaxes)));
  aDecl.DeclareConstant("rtsmPreTaxMoney", ScriptValue(static_cast<int>(rtsmPreTaxMoney)));
  aDecl.DeclareConstant("rtsmAfterTaxMoney", ScriptValue(static_cast<int>(rtsmAfterTaxMoney)));
}

void RegisterProjectionScriptLibraries() {
  RegisterScriptLibrary({"RetireCalcClass", false, DeclareRetireCalcClassLibrary});
  RegisterScriptLibrary({"RetireSettingsClass", false, DeclareRetireSettingsClassLibrary});
  RegisterScriptLibrary({"PensionFunctions", false, DeclarePensionFunctionsLibrary});
  RegisterScriptLibrary({"SocialSecurityTypes", false, DeclareSocialSecurityTypesLibrary});
}

}  // namespace kivu
