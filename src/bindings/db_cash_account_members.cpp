// The cash sub-accounts of a defined-benefit account in
// "PensionAccountClass": the accounts and their list, the script events that
// run the plan's cash-account hook, and the fixed income with its changes.
#include <memory>
#include <string>

#include "pension/db_account.h"
#include "pension/db_cash_account.h"
#include "model/contrib/annual_contrib_info.h"
#include "plans/plan/pension_plan.h"
#include "bindings/model/retire_base_class_rows.h"
#include "bindings/pension_account_class_members.h"

namespace kivu::pension_account_rows {

using namespace script_rows;
using retire_base_rows::ClassAccountType;
using retire_base_rows::ReferenceArg;

namespace {

constexpr int kScriptFreqCount = casfOnDate + 1;
constexpr int kFixedIncomeChangeTypeCount = fictYearInRetire + 1;
constexpr int kInterestCreditCount = icAnnually + 1;

TCashActScriptFreq FreqOf(const ScriptValue& aValue) {
  return static_cast<TCashActScriptFreq>(ScriptCheckedOrdinal(aValue, kScriptFreqCount, "TCashActScriptFreq"));
}

template <class T, class G, class S>
ScriptPropertyDef EnumOf(std::string aName, int aCount, const char* aType, G aGet, S aSet) {
  ScriptPropertyDef p = Get<T>(std::move(aName), [aGet](T& t) { return static_cast<int>(aGet(t)); });
  p.Kind = ScriptPropertyKind::sprkEnum;
  p.Setter = [aSet, aCount, aType](ScriptCallContext& ctx) {
    aSet(ctx.Self<T>(), ScriptCheckedOrdinal(ctx.Arg(0), aCount, aType));
  };
  return p;
}

template <class T>
ScriptFunctionDef AssignPersistent() {
  return Method("Assign", "aSource: TPersistent", [](T& t, TPersistent* aSource) {
    if (aSource && aSource != &t) t.Assign(*aSource);
  });
}

}  // namespace

void DeclareDBBaseCashAccount(ScriptDeclarations& d, const char* aName, const char* aAncestor) {
  using B = TDBBaseCashAccount;
  ScriptClassDef& c = d.DeclareClass<B>(aName, aAncestor);
  c.DefineMethod(RawMethod("RetireAccountType", "", 0, ScriptResultKind::srkEnum, [](ScriptCallContext& ctx) {
    if (auto* a = ctx.ObjectAs<B>()) ctx.SetResult(ScriptValue(static_cast<int>(a->RetireAccountType())));
    else ctx.SetResult(ScriptValue(ClassAccountType(*ctx.CalledClass())));
  }, true));
  c.DefineMethod(AssignPersistent<B>());
  // The owner is only referred to: an account the script created is freed
  // with the script and cannot be stored.
  ScriptPropertyDef owner = OfClass(Get<B>("DBAct", [](B& b) -> TKIVUObject* { return b.DBAct(); }), "TDBAccount");
  owner.Setter = [](ScriptCallContext& ctx) { ctx.Self<B>().SetDBAct(ReferenceArg<TDBAccount>(ctx, 0)); };
  c.DefineProperty(std::move(owner));
  c.DefineProperty(GetSet<Currency, B>("RetireBalance", [](B& b) { return b.RetireBalance(); },
                                       [](B& b, Currency v) { b.AssignRetireBalance(v); }));
  c.DefineProperty(GetSet<bool, B>("UseForRetireIncome", [](B& b) { return b.UseForRetireIncome(); },
                                   [](B& b, bool v) { b.SetUseForRetireIncome(v); }));
}

void DeclareCashActScriptEvent(ScriptDeclarations& d, const char* aName, const char* aAncestor) {
  using E = TCashActScriptEvent;
  ScriptClassDef& c = d.DeclareClass<E>(aName, aAncestor);
  c.DefineMethod(RawMethod("Create", "aFreq: TCashActScriptFreq; aValue: double", 2, ScriptResultKind::srkClass,
                           [](ScriptCallContext& ctx) {
                             ctx.SetResult(ctx.Services().OwnObject(
                                 std::make_unique<E>(FreqOf(ctx.Arg(0)), ctx.Arg(1).AsDouble())));
                           },
                           true));
  c.DefineProperty(EnumOf<E>("Freq", kScriptFreqCount, "TCashActScriptFreq", [](E& e) { return e.Freq; },
                             [](E& e, int v) { e.Freq = static_cast<TCashActScriptFreq>(v); }));
  c.DefineProperty(ScriptField("Value", &E::Value));
}

void DeclareCashActScriptEvents(ScriptDeclarations& d, const char* aName, const char* aAncestor) {
  using L = TCashActScriptevents;
  ScriptClassDef& c = d.DeclareClass<L>(aName, aAncestor);
  c.DefineMethod(Method("Clear", "", [](L& l) { l.Clear(); }));
  c.DefineMethod(RawMethod("Add", "aFreq: TCashActScriptFreq; aValue: double", 2, ScriptResultKind::srkClass,
                           [](ScriptCallContext& ctx) {
                             ctx.SetObjectResult(ctx.Self<L>().Add(FreqOf(ctx.Arg(0)), ctx.Arg(1).AsDouble()));
                           }));
  c.DefineMethod(AssignFrom<L>("aEvents: TCashActScriptevents"));
  ScriptPropertyDef has = Indexed<L, ScriptValue>("HasEventType", [](L& l, ScriptValue aFreq) {
    return l.HasEventType(FreqOf(aFreq));
  });
  c.DefineProperty(std::move(has));
}

void DeclareFixedIncomeChange(ScriptDeclarations& d, const char* aName, const char* aAncestor) {
  using F = TDBCashActFixedIncomeChange;
  ScriptClassDef& c = d.DeclareClass<F>(aName, aAncestor);
  c.DefineProperty(EnumOf<F>("ChangeType", kFixedIncomeChangeTypeCount, "TDBCashActFixedIncomeChangeType",
                             [](F& f) { return f.ChangeType; },
                             [](F& f, int v) { f.ChangeType = static_cast<TDBCashActFixedIncomeChangeType>(v); }));
  c.DefineProperty(ScriptField("ChangeValue", &F::ChangeValue));
  c.DefineProperty(ScriptField("Income", &F::Income));
}

void DeclareFixedIncomeChanges(ScriptDeclarations& d, const char* aName, const char* aAncestor) {
  using L = TDBCashActFixedIncomeChanges;
  ScriptClassDef& c = d.DeclareClass<L>(aName, aAncestor);
  c.DefineMethod(AssignFrom<L>("aItems: TDBCashActFixedIncomeChanges"));
  const auto adder = [](std::string aName, std::string aText, auto aAdd) {
    return OfClass(Method(std::move(aName), std::move(aText),
                          [aAdd](L& l, double aValue, Currency aIncome) -> TKIVUObject* {
                            return aAdd(l, aValue, aIncome);
                          }),
                   "TDBCashActFixedIncomeChange");
  };
  c.DefineMethod(adder("AddDateChange", "aDate: TDate; aNewIncome: currency",
                       [](L& l, double v, Currency i) { return l.AddDateChange(v, i); }));
  c.DefineMethod(adder("AddAgeChange", "aAge: double; aNewIncome: currency",
                       [](L& l, double v, Currency i) { return l.AddAgeChange(v, i); }));
  c.DefineMethod(adder("AddYearsInRetireChange", "aYearsInRetire: double; aNewIncome: currency",
                       [](L& l, double v, Currency i) { return l.AddYearsInRetireChange(v, i); }));
}

void DeclareFixedIncome(ScriptDeclarations& d, const char* aName, const char* aAncestor) {
  using F = TDBCashActFixedIncome;
  ScriptClassDef& c = d.DeclareClass<F>(aName, aAncestor);
  c.DefineMethod(ScriptConstructor<F>());
  c.DefineMethod(Destroy<F>());
  c.DefineMethod(AssignFrom<F>("aItem: TDBCashActFixedIncome"));
  c.DefineProperty(ScriptField("IsFixedIncome", &F::IsFixedIncome));
  c.DefineProperty(ScriptField("StartDate", &F::StartDate));
  c.DefineProperty(ScriptField("EndDate", &F::EndDate));
  c.DefineProperty(ScriptField("Income", &F::Income));
  c.DefineProperty(OfClass(Get<F>("Changes", [](F& f) -> TKIVUObject* { return &f.Changes(); }),
                           "TDBCashActFixedIncomeChanges"));
}

void DeclareDBCashAccount(ScriptDeclarations& d, const char* aName, const char* aAncestor) {
  using A = TDBCashAccount;
  ScriptClassDef& c = d.DeclareClass<A>(aName, aAncestor);
  c.DefineMethod(Destroy<A>());
  c.DefineMethod(Method("Invalidate", "", [](A& a) { a.Invalidate(); }));
  c.DefineMethod(Method("AllowReRequest", "", [](A& a) { return a.AllowReRequest(); }));
  c.DefineMethod(Method("Calculate", "", [](A& a) { a.Calculate(); }));
  c.DefineMethod(AssignPersistent<A>());
  c.DefineProperty(OfClass(Get<A>("ScriptEvents", [](A& a) -> TKIVUObject* { return &a.ScriptEvents(); }),
                           "TCashActScriptevents"));
  // The requirement flags, the footnote choice, ActActive, ActHasAccum and
  // Name read the account's computed answer; writing sets the stored value.
  c.DefineProperty(GetSet<bool, A>("RequiresAge", [](A& a) { return a.RequiresAge(); },
                                   [](A& a, bool v) { a.SetRequiresAge(v); }));
  c.DefineProperty(GetSet<bool, A>("RequiresYOS", [](A& a) { return a.RequiresYOS(); },
                                   [](A& a, bool v) { a.SetRequiresYOS(v); }));
  c.DefineProperty(EnumOf<A>("InterestCredit", kInterestCreditCount, "TInterestCredit",
                             [](A& a) { return a.InterestCredit(); },
                             [](A& a, int v) { a.SetInterestCredit(static_cast<TInterestCredit>(v)); }));
  c.DefineProperty(GetSet<bool, A>("AllowPreRetireWithdrawal", [](A& a) { return a.AllowPreRetireWithdrawal(); },
                                   [](A& a, bool v) { a.SetAllowPreRetireWithdrawal(v); }));
  c.DefineProperty(GetSet<bool, A>("AllowRetireWithdrawal", [](A& a) { return a.AllowRetireWithdrawal(); },
                                   [](A& a, bool v) { a.SetAllowRetireWithdrawal(v); }));
  c.DefineProperty(EnumOf<A>(
      "IncludeCashActBalanceInFootnote", 256, "TDBCashActBalanceFootnote",
      [](A& a) {
        const TDBPlan* plan = a.OwnerAct() ? a.OwnerAct()->DBPlan() : nullptr;
        if (a.UseDBPlanDef() && plan) return static_cast<int>(plan->CashAct().IncludeCashActBalanceInFootnote());
        return static_cast<int>(a.IncludeCashActBalanceInFootnote());
      },
      [](A& a, int v) { a.SetIncludeCashActBalanceInFootnote(v != 0); }));
  c.DefineProperty(GetSet<bool, A>("UseDBPlanDef", [](A& a) { return a.UseDBPlanDef(); },
                                   [](A& a, bool v) { a.SetUseDBPlanDef(v); }));
  c.DefineProperty(GetSet<bool, A>("ActActive", [](A& a) { return a.Active(); },
                                   [](A& a, bool v) { a.SetActActive(v); }));
  c.DefineProperty(GetSet<std::string, A>("Name", [](A& a) { return a.Name(); },
                                          [](A& a, std::string v) { a.SetOwnName(v); }));
  c.DefineProperty(GetSet<double, A>("CustomPayoutROR", [](A& a) { return a.CustomPayoutROR(); },
                                     [](A& a, double v) { a.SetCustomPayoutROR(v); }));
  c.DefineProperty(GetSet<bool, A>("ReduceBalanceWithDist", [](A& a) { return a.ReduceBalanceWithDist(); },
                                   [](A& a, bool v) { a.SetReduceBalanceWithDist(v); }));
  c.DefineProperty(GetSet<double, A>("NormalPayoutStartDate", [](A& a) { return a.NormalPayoutStartDate(); },
                                     [](A& a, double v) { a.SetNormalPayoutStartDate(v); }));
  c.DefineProperty(GetSet<bool, A>("ActHasAccum", [](A& a) { return a.ActHasAccum(); },
                                   [](A& a, bool v) { a.SetActHasAccum(v); }));
  c.DefineProperty(GetSet<bool, A>("AllowDist", [](A& a) { return a.AllowDist(); },
                                   [](A& a, bool v) { a.SetAllowDist(v); }));
  c.DefineProperty(OfClass(Get<A>("ContribLimits", [](A& a) -> TKIVUObject* { return &a.ContribLimits(); }),
                           "TAnnualContribInfo"));
  c.DefineProperty(OfClass(Get<A>("Accum", [](A& a) -> TKIVUObject* { return &a.Accum(); }), "TDBCashActAccumulator"));
  c.DefineProperty(OfClass(Get<A>("FixedIncome", [](A& a) -> TKIVUObject* { return &a.FixedIncome(); }),
                           "TDBCashActFixedIncome"));
  c.DefineProperty(Get<A>("AssignPayoutOptions", [](A& a) { return a.AssignPayoutOptions(); }));
  c.DefineProperty(Get<A>("RetireEEBalance", [](A& a) { return a.RetireEEBalance(); }));
  c.DefineProperty(Get<A>("RetireERBalance", [](A& a) { return a.RetireERBalance(); }));
  c.DefineProperty(EnumOf<A>("ScriptFreq", kScriptFreqCount, "TCashActScriptFreq", [](A& a) { return a.ScriptFreq(); },
                             [](A& a, int v) { a.SetScriptFreq(static_cast<TCashActScriptFreq>(v)); }));
  c.DefineProperty(GetSet<int, A>("ScriptFreqValue", [](A& a) { return a.ScriptFreqValue(); },
                                  [](A& a, int v) { a.SetScriptFreqValue(v); }));
}

void DeclareDBCashAccounts(ScriptDeclarations& d, const char* aName, const char* aAncestor) {
  using L = TDBCashAccounts;
  ScriptClassDef& c = d.DeclareClass<L>(aName, aAncestor);
  c.DefineMethod(OfClass(Method("Add", "aID: integer; aName: string",
                                [](L& l, int aID, std::string aName) -> TKIVUObject* { return l.Add(aID, aName); }),
                         "TDBCashAccount"));
  c.DefineMethod(OfClass(Method("ByID", "aID: integer", [](L& l, int aID) -> TKIVUObject* { return l.ByID(aID); }),
                         "TDBCashAccount"));
  c.DefineMethod(OfClass(Method("ByName", "aName: string",
                                [](L& l, std::string aName) -> TKIVUObject* { return l.ByName(aName); }),
                         "TDBCashAccount"));
  c.DefineMethod(AssignFrom<L>("aItems: TDBCashAccounts"));
  ScriptPropertyDef items =
      OfClass(Indexed<L, int>("Items", [](L& l, int i) -> TKIVUObject* { return l.Items(i); }), "TDBCashAccount");
  // Only an account the script made and still holds may take a place in the
  // list: one the program owns (another list's, the default one) would end
  // up owned twice.
  items.Setter = [](ScriptCallContext& ctx) {
    L& list = ctx.Self<L>();
    const int index = static_cast<int>(ctx.Index(0).AsInt64());
    ScriptCheckIndex(index, list.Count());
    auto* account = ctx.ObjectArg<TDBCashAccount>(0);
    if (!account) throw EKIVUException("A cash account list cannot hold nil");
    if (!ctx.Services().OwnsObject(account))
      throw EKIVUException("The cash account belongs to the program; only one the script created can be stored");
    if (list.DBAct() && list.DBAct()->Calculating())
      throw EKIVUException("A cash account cannot be replaced while its defined-benefit account calculates");
    list.SetItem(index, ctx.AdoptArg<TDBCashAccount>(0));
  };
  c.DefineProperty(std::move(items));
  c.SetDefaultProperty("Items");
}

}  // namespace kivu::pension_account_rows
