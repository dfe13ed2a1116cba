// "RetireAccumDBCashAct": the contribution rules and the accumulator of a
// defined-benefit plan's cash accounts, as the cash-account adjustment hook
// sees them ("Accumulator"). Rules and accumulators a script creates keep
// handles on the account (and limits) they were made on.
#include <memory>

#include "pension/db_cash_account.h"
#include "pension/db_cash_act_accumulator.h"
#include "model/contrib/annual_contrib_info.h"
#include "bindings/accumulation_script_libraries.h"
#include "bindings/script_bound_objects.h"

namespace kivu {

namespace {

using namespace script_rows;
using Contrib = TDBCashActContrib;
using EE = TDBEECashActContrib;
using ER = TDBERCashActContrib;
using Acc = TDBCashActAccumulator;

template <class T, class G>
ScriptPropertyDef LiveObjectGet(std::string aName, G aGet) {
  return Get<T>(std::move(aName), [aGet](T& t) { return aGet(Live(t)); });
}
template <class V, class T, class G, class S>
ScriptPropertyDef LiveObjectGetSet(std::string aName, G aGet, S aSet) {
  return GetSet<V, T>(std::move(aName), [aGet](T& t) { return aGet(Live(t)); },
                      [aSet](T& t, V v) { aSet(Live(t), v); });
}
// An enumerated property checked against the enumeration's range.
template <class T, class G, class S>
ScriptPropertyDef LiveEnum(std::string aName, int aCount, const char* aType, G aGet, S aSet) {
  ScriptPropertyDef p = LiveObjectGet<T>(std::move(aName), [aGet](T& t) { return static_cast<int>(aGet(t)); });
  p.Kind = ScriptPropertyKind::sprkEnum;
  p.Setter = [aSet, aCount, aType](ScriptCallContext& ctx) {
    aSet(Live(ctx.Self<T>()), ScriptCheckedOrdinal(ctx.Arg(0), aCount, aType));
  };
  return p;
}

TRetireAccount& AccountArg(const ScriptCallContext& ctx) {
  auto* account = ctx.ObjectArg<TRetireAccount>(0);
  if (!account)
    throw EKIVUException("A " + std::string(ctx.CalledClass()->Name()) + " needs the account it belongs to");
  return *account;
}

// The rule of the class the script names, bound to its account.
ScriptFunctionDef CreateContrib() {
  return RawMethod("Create", "aParentAct: TRetireAccount", 1, ScriptResultKind::srkClass,
                   [](ScriptCallContext& ctx) {
                     TRetireAccount& account = AccountArg(ctx);
                     const std::string& name = ctx.CalledClass()->Name();
                     std::unique_ptr<TKIVUObject> made;
                     const auto bound = [&account](auto aRule) {
                       aRule->Bind(&account);
                       return std::unique_ptr<TKIVUObject>(std::move(aRule));
                     };
                     if (SameScriptName(name, "TDBEECashActContrib"))
                       made = bound(std::make_unique<TScriptBound<EE>>(&account));
                     else if (SameScriptName(name, "TDBERCashActContrib"))
                       made = bound(std::make_unique<TScriptBound<ER>>(&account));
                     else
                       made = bound(std::make_unique<TScriptBound<Contrib>>(&account));
                     ctx.SetResult(ctx.Services().OwnObject(std::move(made)));
                   },
                   true);
}

// Assign as the target's class copies: the employee and employer parts come
// along only from a rule of the same kind.
ScriptFunctionDef AssignContrib() {
  return Method("Assign", "aItem: TDBCashActContrib", [](Contrib& c, Contrib* a) {
    if (!a || a == &c) return;
    Live(c);
    Live(*a);
    if (auto* er = dynamic_cast<ER*>(&c))
      if (const auto* src = dynamic_cast<const ER*>(a)) return er->Assign(*src);
    if (auto* ee = dynamic_cast<EE*>(&c))
      if (const auto* src = dynamic_cast<const EE*>(a)) return ee->Assign(*src);
    c.Contrib::Assign(*a);
  });
}

void DeclareCashActContrib(ScriptDeclarations& d) {
  ScriptClassDef& c = d.DeclareClass<Contrib>("TDBCashActContrib", "TObject");
  c.DefineMethod(CreateContrib());
  c.DefineMethod(Destroy<Contrib>());
  c.DefineMethod(Method("Clear", "", [](Contrib& x) { Live(x).Clear(); }));
  c.DefineMethod(AssignContrib());
  c.DefineMethod(Method("Initialize", "", [](Contrib& x) { Live(x).Initialize(); }));
  c.DefineProperty(LiveObjectGetSet<Currency, Contrib>(
      "Balance", [](Contrib& x) { return x.Balance(); }, [](Contrib& x, Currency v) { x.SetBalance(v); }));
  c.DefineProperty(LiveObjectGetSet<Currency, Contrib>(
      "Dollar", [](Contrib& x) { return x.Dollar(); }, [](Contrib& x, Currency v) { x.SetDollar(v); }));
  c.DefineProperty(LiveObjectGetSet<double, Contrib>(
      "Percent", [](Contrib& x) { return x.Percent(); }, [](Contrib& x, double v) { x.SetPercent(v); }));
  c.DefineProperty(LiveObjectGetSet<Currency, Contrib>(
      "PercentDollarOffset", [](Contrib& x) { return x.PercentDollarOffset(); },
      [](Contrib& x, Currency v) { x.SetPercentDollarOffset(v); }));
  c.DefineProperty(LiveObjectGetSet<double, Contrib>(
      "AnnualDollarContribInc", [](Contrib& x) { return x.AnnualDollarContribInc(); },
      [](Contrib& x, double v) { x.SetAnnualDollarContribInc(v); }));
  c.DefineProperty(LiveObjectGetSet<int, Contrib>(
      "AnnualDollarContribIncCheckNo", [](Contrib& x) { return x.AnnualDollarContribIncCheckNo(); },
      [](Contrib& x, int v) { x.SetAnnualDollarContribIncCheckNo(v); }));
  c.DefineProperty(LiveEnum<Contrib>(
      "ContribMethod", kCashActContribMethodCount, "TCashActContribMethod",
      [](Contrib& x) { return x.ContribMethod(); },
      [](Contrib& x, int v) { x.SetContribMethod(static_cast<TCashActContribMethod>(v)); }));
  c.DefineProperty(
      OfClass(LiveObjectGet<Contrib>("Tiers", [](Contrib& x) -> TKIVUObject* { return PartOf(x, &x.Tiers()); }),
              "TEEContribTierItems"));
}

void DeclareEECashActContrib(ScriptDeclarations& d) {
  ScriptClassDef& c = d.DeclareClass<EE>("TDBEECashActContrib", "TDBCashActContrib");
  c.DefineMethod(Method("AssignPlanContrib", "aContrib: TEEContrib", [](EE& x, TEEContrib* aContrib) {
    if (!aContrib) throw EKIVUException("AssignPlanContrib needs a plan's employee contribution rule");
    Live(x).AssignPlanContrib(*aContrib);
  }));
}

void DeclareERCashActContrib(ScriptDeclarations& d) {
  ScriptClassDef& c = d.DeclareClass<ER>("TDBERCashActContrib", "TDBCashActContrib");
  c.DefineMethod(AssignContrib());
  c.DefineProperty(LiveObjectGetSet<double, ER>(
      "ERMatchPercent", [](ER& x) { return x.ERMatchPercent(); }, [](ER& x, double v) { x.SetERMatchPercent(v); }));
  c.DefineProperty(LiveObjectGetSet<double, ER>(
      "ERMaxMatchPercent", [](ER& x) { return x.ERMaxMatchPercent(); },
      [](ER& x, double v) { x.SetERMaxMatchPercent(v); }));
}

// The accumulator keeps plain pointers to its account and its limits: one a
// script makes holds handles on both.
ScriptFunctionDef CreateAccumulator() {
  return RawMethod("Create", "aParentAct: TRetireAccount; aContribLimits: TAnnualContribInfo", 2,
                   ScriptResultKind::srkClass, [](ScriptCallContext& ctx) {
                     TRetireAccount& account = AccountArg(ctx);
                     auto* limits = ctx.ObjectArg<TAnnualContribInfo>(1);
                     auto made = std::make_unique<TScriptBound<Acc>>(&account, limits);
                     made->Bind(&account);
                     made->Bind(limits);
                     ctx.SetResult(ctx.Services().OwnObject(std::move(made)));
                   },
                   true);
}

// The employer rule cannot be replaced: a number assigned to ERContrib is
// the period's actual employer contribution in whole dollars. An object is
// refused, since its reference would otherwise be stored as dollars.
void SetERContribDollars(ScriptCallContext& ctx) {
  Acc& acc = Live(ctx.Self<Acc>());
  const ScriptValue& value = ctx.Arg(0);
  if (value.IsObject())
    throw EKIVUException("ERContrib takes a whole number of dollars; the employer rule itself cannot be replaced");
  acc.SetERActualContrib(Currency(static_cast<double>(value.AsInt64())));
}

void DeclareCashActAccumulator(ScriptDeclarations& d) {
  ScriptClassDef& c = d.DeclareClass<Acc>("TDBCashActAccumulator", "TBaseActAccumulator");
  c.DefineMethod(CreateAccumulator());
  c.DefineMethod(Destroy<Acc>());
  c.DefineMethod(Method("Initialize", "aBalanceDate: TDate", [](Acc& a, double aDate) { Live(a).Initialize(aDate); }));
  c.DefineMethod(Method("Assign", "aItem: TDBCashActAccumulator", [](Acc& a, Acc* aItem) {
    if (aItem && aItem != &a) Live(a).Assign(Live(*aItem));
  }));
  c.DefineProperty(LiveObjectGet<Acc>("PayPerYearSet", [](Acc& a) { return a.PayPerYearSet(); }));
  c.DefineProperty(LiveObjectGetSet<bool, Acc>(
      "UsePaycheckValues", [](Acc& a) { return a.UsePaycheckValues(); },
      [](Acc& a, bool v) { a.SetUsePaycheckValues(v); }));
  c.DefineProperty(LiveObjectGetSet<int, Acc>(
      "PayPerYear", [](Acc& a) { return a.PayPerYear(); }, [](Acc& a, int v) { a.SetPayPerYear(v); }));
  c.DefineProperty(LiveEnum<Acc>("InterestAccrueMethod", caicmQuarterly + 1, "TDBCashActInterestAccrueMethod",
                                 [](Acc& a) { return a.InterestAccrueMethod(); },
                                 [](Acc& a, int v) { a.SetInterestAccrueMethod(static_cast<std::uint8_t>(v)); }));
  c.DefineProperty(LiveObjectGetSet<std::uint16_t, Acc>(
      "InterestAccrueMonth", [](Acc& a) { return a.InterestAccrueMonth(); },
      [](Acc& a, std::uint16_t v) { a.SetInterestAccrueMonth(v); }));
  c.DefineProperty(LiveObjectGetSet<int, Acc>(
      "StartMonthsBeforeRetire", [](Acc& a) { return a.StartMonthsBeforeRetire(); },
      [](Acc& a, int v) { a.SetStartMonthsBeforeRetire(v); }));
  c.DefineProperty(LiveObjectGetSet<int, Acc>(
      "StartYearsBeforeRetire", [](Acc& a) { return a.StartYearsBeforeRetire(); },
      [](Acc& a, int v) { a.SetStartYearsBeforeRetire(v); }));
  c.DefineProperty(LiveObjectGetSet<int, Acc>(
      "StartMonthsFromNow", [](Acc& a) { return a.StartMonthsFromNow(); },
      [](Acc& a, int v) { a.SetStartMonthsFromNow(v); }));
  c.DefineProperty(LiveObjectGetSet<double, Acc>(
      "StartDate", [](Acc& a) { return a.StartDate(); }, [](Acc& a, double v) { a.SetStartDate(v); }));
  c.DefineProperty(LiveObjectGetSet<int, Acc>(
      "FundClassID", [](Acc& a) { return a.FundClassID(); }, [](Acc& a, int v) { a.SetFundClassID(v); }));
  c.DefineProperty(LiveEnum<Acc>("ContribsStopMethod", kCashActContribStopMethodCount, "TDBCashActContribStopMethod",
                                 [](Acc& a) { return a.ContribsStopMethod(); },
                                 [](Acc& a, int v) { a.SetContribsStopMethod(static_cast<TDBCashActContribStopMethod>(v)); }));
  c.DefineProperty(LiveObjectGetSet<double, Acc>(
      "CustomContribStopDate", [](Acc& a) { return a.CustomContribStopDate(); },
      [](Acc& a, double v) { a.SetCustomContribStopDate(v); }));
  c.DefineProperty(
      OfClass(LiveObjectGet<Acc>("EEContrib", [](Acc& a) -> TKIVUObject* { return PartOf(a, &a.EEContrib()); }),
              "TDBEECashActContrib"));
  ScriptPropertyDef er =
      OfClass(LiveObjectGet<Acc>("ERContrib", [](Acc& a) -> TKIVUObject* { return PartOf(a, &a.ERContrib()); }),
              "TDBERCashActContrib");
  er.Setter = SetERContribDollars;
  c.DefineProperty(std::move(er));
}

void DeclareCashActConstants(ScriptDeclarations& d) {
  for (int i = 0; i < kCashActContribMethodCount; ++i)
    d.DeclareConstant(CashActContribMethodName(static_cast<TCashActContribMethod>(i)), ScriptValue(i));
  const std::pair<const char*, int> named[] = {
      {"cacsmRetirement", cacsmRetirement}, {"cacsmCustomDate", cacsmCustomDate}, {"cacsmSeparation", cacsmSeparation},
      {"caicmNormal", caicmNormal},         {"caicmAnnual", caicmAnnual},         {"caicmQuarterly", caicmQuarterly},
      {"cattAge", cattAge},                 {"cattYOS", cattYOS},
  };
  for (const auto& [name, value] : named) d.DeclareConstant(name, ScriptValue(value));
  const auto mask = [](TCashActContribMethodSet aSet) { return static_cast<std::int64_t>(aSet.Bits()); };
  d.DeclareFunction(ScriptFunction("CASH_ACT_CONTRIB_METHOD_USES_AGE", "",
                                   [mask] { return mask(CASH_ACT_CONTRIB_METHOD_USES_AGE); }));
  d.DeclareFunction(ScriptFunction("CASH_ACT_CONTRIB_METHOD_USES_YOS", "",
                                   [mask] { return mask(CASH_ACT_CONTRIB_METHOD_USES_YOS); }));
}

const std::vector<TScriptClassRow>& RetireAccumDBCashActRows() {
  static const std::vector<TScriptClassRow> rows = {
      {{"TDBCashActContrib", "TObject"}, DeclareCashActContrib},
      {{"TDBEECashActContrib", "TDBCashActContrib"}, DeclareEECashActContrib},
      {{"TDBERCashActContrib", "TDBCashActContrib"}, DeclareERCashActContrib},
      {{"TDBCashActAccumulator", "TBaseActAccumulator"}, DeclareCashActAccumulator},
  };
  return rows;
}

}  // namespace

std::vector<TScriptClassInfo> RetireAccumDBCashActLibraryClasses() { return ClassInfosOf(RetireAccumDBCashActRows()); }
void DeclareRetireAccumDBCashActLibrary(ScriptDeclarations& aDecl) {
  DeclareClassRows(aDecl, RetireAccumDBCashActRows());
  DeclareCashActConstants(aDecl);
}
void RegisterRetireAccumDBCashActLibrary() {
  RegisterScriptLibrary({"RetireAccumDBCashAct", false, DeclareRetireAccumDBCashActLibrary});
}

}  // namespace kivu
