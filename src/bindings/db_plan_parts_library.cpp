// The defined-benefit plan as plan scripts reach it: its COLA with the
// eligibility rules, deferred retirement, the reduction prompt, its own
// terms, the flags its scripts reveal, its cash account and salary cap.
#include <memory>
#include <utility>

#include "plans/plan/db_cola.h"
#include "plans/plan/db_crediting.h"
#include "plans/plan/db_plan_settings.h"
#include "plans/plan/pension_plan.h"
#include "bindings/db_plan_class_rows.h"
#include "bindings/plan_class_rows.h"
#include "bindings/script_library_rows.h"
#include "script/stdlib/script_string_list.h"
#include "shared/rtl/exceptions.h"

namespace kivu::db_plan_rows {

using namespace script_rows;

namespace {

// A COLA array holds one rate a year of retirement; more than this is no
// plan's schedule.
constexpr int kMaxCOLAArrayCount = 1000;

TDBPlanTerminology TermTypeArg(const ScriptValue& aValue) {
  return CheckedEnum<TDBPlanTerminology>(aValue, "TDBPlanTerminology");
}

}  // namespace

void DeclareCOLARequirement(ScriptDeclarations& d) {
  using R = TCOLARequirement;
  ScriptClassDef& c = d.DeclareClass<R>("TCOLARequirement", kRoot);
  c.DefineMethod(ScriptConstructor<R, double, double, double, double>(
      "aAgeAtRetirement: double; aAgeInRetirement: double; aRetireYOS: double; aRetireYears: double"));
  c.DefineProperty(Field<R>("AgeAtRetirement", &R::AgeAtRetirement, &R::SetAgeAtRetirement));
  c.DefineProperty(Field<R>("AgeInRetirement", &R::AgeInRetirement, &R::SetAgeInRetirement));
  c.DefineProperty(Field<R>("RetireYOS", &R::RetireYOS, &R::SetRetireYOS));
  c.DefineProperty(Field<R>("RetireYears", &R::RetireYears, &R::SetRetireYears));
}

void DeclareCOLARequirements(ScriptDeclarations& d) {
  using L = TCOLARequirements;
  ScriptClassDef& c = d.DeclareClass<L>("TCOLARequirements", "");
  c.DefineMethod(RawMethod("Create", "aCOLA: TDBCOLA", 1, ScriptResultKind::srkClass,
                           [](ScriptCallContext& ctx) {
                             ctx.SetResult(ctx.Services().OwnObject(std::make_unique<L>(ctx.ObjectArg<TDBCOLA>(0))));
                           },
                           true));
  c.DefineMethod(RawMethod("Add", "AItem: TCOLARequirement", 1, ScriptResultKind::srkInteger, [](ScriptCallContext& ctx) {
    L& list = ctx.Self<L>();
    std::unique_ptr<TCOLARequirement> item = ctx.AdoptArg<TCOLARequirement>(0);
    if (!item) throw EKIVUException("No item to add: the argument is nil");
    const int index = list.Count();
    static_cast<TOwnedList<TCOLARequirement>&>(list).Add(std::move(item));
    ctx.SetResult(ScriptValue(index));
  }));
  c.DefineMethod(Method("Clear", "", [](L& l) { l.Clear(); }));
  c.DefineMethod(Method("QualifiesForCOLA",
                        "aAgeAtRetirement: double; aAgeInRetirement: double; aRetireYOS: double; aRetireYears: double",
                        [](L& l, double aAt, double aIn, double aYOS, double aYears) {
                          return l.QualifiesForCOLA(aAt, aIn, aYOS, aYears);
                        }));
  c.DefineMethod(Method("Count", "", [](L& l) { return l.Count(); }));
  c.DefineMethod(AssignFrom<L>("aItems: TCOLARequirements"));
  c.DefineProperty(
      OfClass(Indexed<L, int>("Items", [](L& l, int aIndex) { return l.Items(aIndex); }), "TCOLARequirement"));
}

void DeclareDeferredRetire(ScriptDeclarations& d) {
  using R = TDBPlanDeferredRetire;
  ScriptClassDef& c = d.DeclareClass<R>("TDBPlanDeferredRetire", kRoot);
  c.DefineMethod(ScriptConstructor<R>());
  c.DefineMethod(AssignFrom<R>("aDeferredRetire: TDBPlanDeferredRetire"));
  c.DefineProperty(Get<R>("Allowed", [](R& r) { return r.Allowed(); }));
  c.DefineProperty(Field<R>("PlanAllows", &R::PlanAllows, &R::SetPlanAllows));
  c.DefineProperty(Field<R>("ScriptAllows", &R::ScriptAllows, &R::SetScriptAllows));
  c.DefineProperty(Field<R>("CalcsOccur", &R::CalcsOccur, &R::SetCalcsOccur));
  c.DefineProperty(Field<R>("UserSelectsCalcTimeForSeparationBefore", &R::UserSelectsCalcTimeForSeparationBefore,
                            &R::SetUserSelectsCalcTimeForSeparationBefore));
}

void DeclareCOLA(ScriptDeclarations& d) {
  using C = TDBCOLA;
  ScriptClassDef& c = d.DeclareClass<C>("TDBCOLA", kRoot);
  c.DefineMethod(RawMethod("Create", "aDBPlan: TDBPlan", 1, ScriptResultKind::srkClass,
                           [](ScriptCallContext& ctx) {
                             ctx.SetResult(ctx.Services().OwnObject(std::make_unique<C>(ctx.ObjectArg<TDBPlan>(0))));
                           },
                           true));
  c.DefineMethod(Destroy<C>());
  c.DefineMethod(AssignFrom<C>("aCOLA: TDBCOLA"));
  c.DefineProperty(Field<C>("AllowOverride", &C::AllowOverride, &C::SetAllowOverride));
  c.DefineProperty(Field<C>("Method", &C::Method, &C::SetMethod));
  ScriptPropertyDef month = Field<C>("Month", &C::Month);
  month.Setter = [](ScriptCallContext& ctx) { ctx.Self<C>().SetMonth(CheckedByte<TDBCOLAMonth>(ctx.Arg(0))); };
  c.DefineProperty(std::move(month));
  c.DefineProperty(Field<C>("Prorate", &C::Prorate, &C::SetProrate));
  c.DefineProperty(Field<C>("Rate", &C::Rate, &C::SetRate));
  c.DefineProperty(Field<C>("EffectiveRate", &C::EffectiveRate));
  c.DefineProperty(Field<C>("CILPercent", &C::CILPercent, &C::SetCILPercent));
  c.DefineProperty(Field<C>("EffectiveCILPercent", &C::EffectiveCILPercent));
  c.DefineProperty(Field<C>("MinPercent", &C::MinPercent, &C::SetMinPercent));
  c.DefineProperty(Field<C>("EffectiveMinPercent", &C::EffectiveMinPercent));
  c.DefineProperty(Field<C>("MaxPercent", &C::MaxPercent, &C::SetMaxPercent));
  c.DefineProperty(Field<C>("EffectiveMaxPercent", &C::EffectiveMaxPercent));
  c.DefineProperty(Field<C>("MaxAnnualBenefitForCOLA", &C::MaxAnnualBenefitForCOLA, &C::SetMaxAnnualBenefitForCOLA));
  c.DefineProperty(Field<C>("MaxMonthlyBenefitForCOLA", &C::MaxMonthlyBenefitForCOLA));
  c.DefineProperty(Field<C>("HasMaxCOLAReduction", &C::HasMaxCOLAReduction, &C::SetHasMaxCOLAReduction));
  c.DefineProperty(Field<C>("MaxCOLAReduction", &C::MaxCOLAReduction, &C::SetMaxCOLAReduction));
  c.DefineProperty(Field<C>("MaxAnnualIncrease", &C::MaxAnnualIncrease, &C::SetMaxAnnualIncrease));
  c.DefineProperty(Field<C>("MaxMonthlyIncrease", &C::MaxMonthlyIncrease));
  c.DefineProperty(Field<C>("ScriptHasCOLA", &C::ScriptHasCOLA, &C::SetScriptHasCOLA));
  c.DefineProperty(Field<C>("MaxTotalRetireCOLA", &C::MaxTotalRetireCOLA, &C::SetMaxTotalRetireCOLA));
  c.DefineProperty(Field<C>("EffectiveMaxTotalRetireCOLA", &C::EffectiveMaxTotalRetireCOLA));
  // A count the array cannot take is refused with the array unchanged (the
  // program would empty it for a negative count).
  ScriptPropertyDef count = Field<C>("COLAArrayCount", &C::COLAArrayCount);
  count.Setter = [](ScriptCallContext& ctx) {
    const std::int64_t n = ctx.Arg(0).AsInt64();
    if (n < 0 || n > kMaxCOLAArrayCount)
      throw EListError("The COLA array count " + std::to_string(n) + " is outside 0 to " +
                       std::to_string(kMaxCOLAArrayCount));
    ctx.Self<C>().SetCOLAArrayCount(static_cast<int>(n));
  };
  c.DefineProperty(std::move(count));
  c.DefineProperty(IndexedSet<C, double, int>(
      "COLAArrayItem", [](C& a, int aIndex) { return a.COLAArrayItem(aIndex); },
      [](C& a, int aIndex, double aValue) {
        // Reading checks the index the way the program does; a write goes
        // where that read would.
        (void)a.COLAArrayItem(aIndex);
        a.SetCOLAArrayItem(aIndex, aValue);
      }));
  c.DefineProperty(Part<C>("Requirements", [](C& a) { return &a.Requirements(); }, "TCOLARequirements"));
  c.DefineProperty(Get<C>("Descrip", [](C& a) { return a.Descrip(); }));
}

void DeclareReductionPrompt(ScriptDeclarations& d) {
  using P = TDBPlanReductionPrompt;
  ScriptClassDef& c = d.DeclareClass<P>("TDBPlanReductionPrompt", kRoot);
  c.DefineMethod(AssignFrom<P>("aReducePrompt: TDBPlanReductionPrompt"));
  c.DefineProperty(Field<P>("Enabled", &P::Enabled, &P::SetEnabled));
  c.DefineProperty(Field<P>("Text", &P::Text, &P::SetText));
}

void DeclareTerm(ScriptDeclarations& d) {
  using T = TDBTerm;
  ScriptClassDef& c = d.DeclareClass<T>("TDBTerm", kRoot);
  c.DefineMethod(RawMethod("Create", "aTermType: TDBPlanTerminology; aTerm: string; aAbbr: string", 3,
                           ScriptResultKind::srkClass,
                           [](ScriptCallContext& ctx) {
                             ctx.SetResult(ctx.Services().OwnObject(std::make_unique<T>(
                                 TermTypeArg(ctx.Arg(0)), ctx.Arg(1).AsString(), ctx.Arg(2).AsString())));
                           },
                           true));
  c.DefineProperty(Field<T>("TermType", &T::TermType));
  c.DefineProperty(Get<T>("DefaultName", [](T& t) { return t.DefaultName(); }));
  c.DefineProperty(Get<T>("DefaultAbbr", [](T& t) { return t.DefaultAbbr(); }));
  c.DefineProperty(Field<T>("NewTerm", &T::NewTerm));
  c.DefineProperty(Field<T>("NewAbbr", &T::NewAbbr));
  c.DefineProperty(Get<T>("HasAbbr", [](T& t) { return t.HasAbbr(); }));
}

void DeclareTerms(ScriptDeclarations& d) {
  using L = TDBTerms;
  ScriptClassDef& c = d.DeclareClass<L>("TDBTerms", "");
  c.DefineMethod(RawMethod("Create", "aDBPlan: TDBPlan", 1, ScriptResultKind::srkClass,
                           [](ScriptCallContext& ctx) {
                             ctx.SetResult(ctx.Services().OwnObject(std::make_unique<L>(ctx.ObjectArg<TDBPlan>(0))));
                           },
                           true));
  c.DefineMethod(AssignFrom<L>("aTerms: TDBTerms"));
  c.DefineMethod(RawMethod("GetByType", "aTermType: TDBPlanTerminology", 1, ScriptResultKind::srkVariant,
                           [](ScriptCallContext& ctx) {
                             ctx.SetResult(ScriptValue(ctx.Self<L>().GetByType(TermTypeArg(ctx.Arg(0)))));
                           }));
  c.DefineMethod(OfClass(RawMethod("Add", "aTermType: TDBPlanTerminology; aTerm: string; aAbbr: string", 3,
                                   ScriptResultKind::srkClass,
                                   [](ScriptCallContext& ctx) {
                                     ctx.SetObjectResult(ctx.Self<L>().Add(TermTypeArg(ctx.Arg(0)),
                                                                           ctx.Arg(1).AsString(), ctx.Arg(2).AsString()));
                                   }),
                         "TDBTerm"));
  ScriptPropertyDef term = Indexed<L, ScriptValue>("Term", [](L& l, const ScriptValue& aType) {
    return l.Term(TermTypeArg(aType));
  });
  c.DefineProperty(std::move(term));
  c.SetDefaultProperty("Term");
  c.DefineProperty(Indexed<L, ScriptValue>("TermAbbr", [](L& l, const ScriptValue& aType) {
    return l.TermAbbr(TermTypeArg(aType));
  }));
}

void DeclareActScripted(ScriptDeclarations& d) {
  using S = TDBActScripted;
  ScriptClassDef& c = d.DeclareClass<S>("TDBActScripted", kRoot);
  c.DefineMethod(RawMethod("Create", "aDBPlan: TDBPlan", 1, ScriptResultKind::srkClass,
                           [](ScriptCallContext& ctx) {
                             ctx.SetResult(ctx.Services().OwnObject(std::make_unique<S>(ctx.ObjectArg<TDBPlan>(0))));
                           },
                           true));
  c.DefineMethod(AssignFrom<S>("aItem: TDBActScripted"));
  // A script-made object without a plan has no scripts to look through.
  c.DefineMethod(Method("Initialize", "", [](S& s) {
    if (s.Plan()) s.Initialize();
  }));
  c.DefineProperty(Get<S>("HasRetireActBalance", [](S& s) { return s.HasRetireActBalance(); }));
}

void DeclareCashAct(ScriptDeclarations& d) {
  using A = TDBPlanCashAct;
  ScriptClassDef& c = d.DeclareClass<A>("TDBPlanCashAct", kRoot);
  c.DefineMethod(AssignFrom<A>("aItem: TDBPlanCashAct"));
  c.DefineProperty(Field<A>("Name", &A::Name, &A::SetName));
  c.DefineProperty(Field<A>("HasAccum", &A::HasAccum, &A::SetHasAccum));
  c.DefineProperty(Field<A>("ShowRetireBalanceInReport", &A::ShowRetireBalanceInReport, &A::SetShowRetireBalanceInReport));
  c.DefineProperty(Field<A>("ShowLumpSumPayoutOptions", &A::ShowLumpSumPayoutOptions, &A::SetShowLumpSumPayoutOptions));
}

void DeclareSalaryCap(ScriptDeclarations& d) {
  using S = TDBSalaryCap;
  ScriptClassDef& c = d.DeclareClass<S>("TDBSalaryCap", kRoot);
  c.DefineMethod(AssignFrom<S>("aItem: TDBSalaryCap"));
  // The year crosses as a word.
  c.DefineMethod(Method("GetCapForYear", "aYear: word; aCustomCOLA: double", [](S& s, std::uint16_t aYear, double aCOLA) {
    return s.GetCapForYear(aYear, aCOLA);
  }));
  c.DefineProperty(Field<S>("Method", &S::Method, &S::SetMethod));
  c.DefineProperty(Field<S>("CustomValue", &S::CustomValue, &S::SetCustomValue));
  c.DefineProperty(Field<S>("CustomYear", &S::CustomYear, &S::SetCustomYear));
  c.DefineProperty(Field<S>("IndexMethod", &S::IndexMethod, &S::SetIndexMethod));
  c.DefineProperty(Field<S>("CustomCOLA", &S::CustomCOLA, &S::SetCustomCOLA));
}

void DeclareDBPlan(ScriptDeclarations& d) {
  using P = TDBPlan;
  ScriptClassDef& plan = d.DeclareClass<P>("TDBPlan", "TPensionPlan");
  plan.DefineMethod(PlanConstructor<P>());
  plan.DefineMethod(Destroy<P>());
  plan.DefineMethod(PlanCreateClone<P>());
  plan.DefineMethod(PlanAssign<P>());
  plan.DefineMethod(Method("InitializePlan", "", [](P& p) { p.InitializePlan(); }));
  plan.DefineMethod(Method("Clear", "", [](P& p) { p.Clear(); }));
  plan.DefineMethod(Method("GetOptionList", "aStrs: TStrings", [](P& p, TScriptStringList* aStrs) {
    if (!aStrs) return;
    TNamedIDList names;
    p.GetOptionList(names);
    aStrs->Clear();
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (i == 0) aStrs->Add(names[i].Name);
      else aStrs->AddObject(names[i].Name, ScriptValue(names[i].ID));
    }
  }));
  plan.DefineProperty(Part<P>("Scripted", [](P& p) { return &p.Scripted(); }, "TDBActScripted"));
  plan.DefineProperty(Part<P>("EarlyRetire", [](P& p) { return &p.EarlyRetire(); }, "TDBPlanEarlyRetire"));
  plan.DefineProperty(Field<P>("BenePackageAsIncome", &P::BenePackageAsIncome, &P::SetBenePackageAsIncome));
  plan.DefineProperty(Part<P>("ReductionPrompt", [](P& p) { return &p.ReductionPrompt(); }, "TDBPlanReductionPrompt"));
  plan.DefineProperty(Field<P>("AllowAddFunds", &P::AllowAddFunds, &P::SetAllowAddFunds));
  plan.DefineProperty(Part<P>("DeferredRetire", [](P& p) { return &p.DeferredRetire(); }, "TDBPlanDeferredRetire"));
  plan.DefineProperty(Part<P>("COLA", [](P& p) { return &p.COLA(); }, "TDBCOLA"));
  plan.DefineProperty(Part<P>("Crediting", [](P& p) { return &p.Crediting(); }, "TDBCreditingList"));
  plan.DefineProperty(
      Part<P>("PrimaryOption", [](P& p) -> TKIVUObject* { return &p.PrimaryOption(); }, "TDBPlanPrimaryOption"));
  plan.DefineProperty(Part<P>("Options", [](P& p) { return &p.Options(); }, "TDBPlanOptions"));
  plan.DefineProperty(Get<P>("DefaultOptions", [](P& p) {
    return ScriptValue::Object(&p.DefaultOptionsRef());  // the list stays the program's
  }));
  plan.DefineProperty(Get<P>("AllowsEditingOptions", [](P& p) { return p.AllowsEditingOptions(); }));
  plan.DefineProperty(Get<P>("RequireDisplaySpousePercent", [](P& p) { return p.RequireDisplaySpousePercent(); }));
  plan.DefineProperty(Part<P>("Printing", [](P& p) { return &p.Printing(); }, "TDBPrintingCfg"));
  plan.DefineProperty(Part<P>("Terms", [](P& p) { return &p.Terms(); }, "TDBTerms"));
  plan.DefineProperty(Part<P>("SalaryCap", [](P& p) { return &p.SalaryCap(); }, "TDBSalaryCap"));
  plan.DefineProperty(Part<P>("CashAct", [](P& p) { return &p.CashAct(); }, "TDBPlanCashAct"));
}

}  // namespace kivu::db_plan_rows
