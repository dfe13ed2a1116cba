#include "bindings/dc_plan_class_rows.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "plans/plan/dc_er_contrib.h"
#include "plans/plan/pension_plan.h"
#include "bindings/plan_class_rows.h"
#include "bindings/script_bound_objects.h"
#include "bindings/script_library_rows.h"
#include "bindings/script_part_view.h"

namespace kivu::dc_plan_rows {

namespace {

using script_rows::AssignFrom;
using script_rows::CheckedEnum;
using script_rows::Destroy;
using script_rows::Field;
using script_rows::Get;
using script_rows::GetSet;
using script_rows::kRoot;
using script_rows::Live;
using script_rows::Method;
using script_rows::Part;
using script_rows::PartAssign;
using script_rows::PartGetSet;
using script_rows::PartProperty;
using script_rows::PlanAssign;
using script_rows::PlanConstructor;
using script_rows::PlanCreateClone;
using script_rows::RawMethod;
using script_rows::TScriptBound;
using script_rows::TScriptPartView;

using B = TDCERBaseMatchingContrib;
using E = TDCERContrib;
using R = TDCERRothMatchingContrib;

// A matching rule a script made keeps a plain pointer to the plan it was
// made for: every member first checks that the plan still lives.
template <class C>
ScriptFunctionDef Checked(ScriptFunctionDef aDef) {
  aDef.Adapter = [inner = std::move(aDef.Adapter)](ScriptCallContext& ctx) {
    Live(ctx.Self<C>());
    inner(ctx);
  };
  return aDef;
}
template <class C>
ScriptPropertyDef Checked(ScriptPropertyDef aDef) {
  if (aDef.Getter)
    aDef.Getter = [inner = std::move(aDef.Getter)](ScriptCallContext& ctx) {
      Live(ctx.Self<C>());
      inner(ctx);
    };
  if (aDef.Setter)
    aDef.Setter = [inner = std::move(aDef.Setter)](ScriptCallContext& ctx) {
      Live(ctx.Self<C>());
      inner(ctx);
    };
  return aDef;
}

// An enumeration property stored through the program's setter, the ordinal
// checked against the enumeration first.
template <class C, class En, class G, class S>
ScriptPropertyDef EnumField(std::string aName, G aGet, S aSet) {
  ScriptPropertyDef p = Get<C>(std::move(aName), [aGet](C& c) { return static_cast<En>(std::invoke(aGet, c)); });
  p.Kind = ScriptPropertyKind::sprkEnum;
  p.Setter = [aSet](ScriptCallContext& ctx) {
    const En value = CheckedEnum<En>(ctx.Arg(0));
    std::invoke(aSet, ctx.Self<C>(), value);
  };
  return p;
}

// The class a virtual constructor was called on decides what it makes.
bool CalledOn(const ScriptCallContext& aCtx, const char* aClass) {
  for (const ScriptClassDef* c = aCtx.CalledClass(); c; c = c->Ancestor())
    if (SameScriptName(c->Name(), aClass)) return true;
  return false;
}

template <class T>
std::unique_ptr<TKIVUObject> NewRule(TDCPlan* aPlan) {
  auto rule = std::make_unique<TScriptBound<T>>(aPlan);
  rule->Bind(aPlan);
  return rule;
}

ScriptFunctionDef RuleConstructor() {
  return RawMethod("Create", "aDCPlan: TDCPlan", 1, ScriptResultKind::srkClass,
                   [](ScriptCallContext& ctx) {
                     TDCPlan* plan = ctx.ObjectArg<TDCPlan>(0);
                     std::unique_ptr<TKIVUObject> rule;
                     if (CalledOn(ctx, "TDCERContrib")) rule = NewRule<E>(plan);
                     else if (CalledOn(ctx, "TDCERRothMatchingContrib")) rule = NewRule<R>(plan);
                     else rule = NewRule<B>(plan);
                     ctx.SetResult(ctx.Services().OwnObject(std::move(rule)));
                   },
                   true);
}

template <class T>
ScriptPropertyDef PartField(std::string aName, const char* aClassName, T& (E::*aGet)()) {
  return PartProperty<E>(std::move(aName), aClassName, [aGet](E& e) -> T& { return (e.*aGet)(); });
}

}  // namespace

void DeclareBaseMatchingContrib(ScriptDeclarations& d) {
  ScriptClassDef& c = d.DeclareClass<B>("TDCERBaseMatchingContrib", kRoot);
  c.DefineMethod(RuleConstructor());
  c.DefineMethod(Destroy<B>());
  c.DefineMethod(Checked<B>(AssignFrom<B>("aMatching: TDCERBaseMatchingContrib")));
  c.DefineMethod(Checked<B>(Method("ClearTiers", "", [](B& b) { b.ClearTiers(); })));
  c.DefineMethod(Checked<B>(Method("AddPercentMatchingTier", "aPercent: Double; aMatching: Double",
                                   [](B& b, double aPercent, double aMatching) {
                                     b.AddPercentMatchingTier(aPercent, aMatching);
                                   })));
  c.DefineMethod(Checked<B>(Method("AddYOSPercentMachingTier", "aPercent: double; aMatching: double; aMaxPercent: double",
                                   [](B& b, double aPercent, double aMatching, double aMaxPercent) {
                                     b.AddYOSPercentMachingTier(aPercent, aMatching, aMaxPercent);
                                   })));
  c.DefineMethod(Checked<B>(Method("SortTiers", "", [](B& b) { b.SortTiers(); })));
  c.DefineMethod(Checked<B>(Method(
      "Contribution",
      "aYOS: double; aIncome: currency; aYTDIncome: currency; aEEContrib: currency; aAnnualIncomeLimit: currency",
      [](B& b, double aYOS, Currency aIncome, Currency aYTDIncome, Currency aEEContrib, Currency aLimit) {
        return b.Contribution(aYOS, aIncome.ToDouble(), aYTDIncome.ToDouble(), aEEContrib.ToDouble(),
                              aLimit.ToDouble());
      })));
  c.DefineProperty(Checked<B>(Get<B>("HasERContrib", [](B& b) { return b.HasERContrib(); })));
  c.DefineProperty(Checked<B>(Get<B>("HasMatch", [](B& b) { return b.HasMatch(); })));
  c.DefineProperty(Checked<B>(Field<B>("MatchPercent", &B::MatchPercent, &B::SetMatchPercent)));
  c.DefineProperty(Checked<B>(Field<B>("MatchMaxPercent", &B::MatchMaxPercent, &B::SetMatchMaxPercent)));
  c.DefineProperty(Checked<B>(Field<B>("MatchMaxDollar", &B::MatchMaxDollar, &B::SetMatchMaxDollar)));
  // No library declares the tier list: a script can hold it, not use it.
  c.DefineProperty(Checked<B>(PartProperty<B>("Tiers", "TContribTiers", [](B& b) -> TContribTiers& { return b.Tiers(); })));
  c.DefineProperty(Checked<B>(Get<B>("HasTiers", [](B& b) { return b.HasTiers(); })));
  c.DefineProperty(Checked<B>(Field<B>("CalcTiered", &B::CalcTiered, &B::SetCalcTiered)));
  c.DefineProperty(Checked<B>(
      Get<B>("ContribTypes", [](B& b) { return static_cast<std::int64_t>(b.ContribTypes().Bits()); })));
}

void DeclareSSWBContrib(ScriptDeclarations& d) {
  using S = TDCPlanERSSWBContrib;
  ScriptClassDef& c = d.DeclareClass<TScriptPartView<S>>("TDCPlanERSSWBContrib", kRoot);
  c.DefineMethod(PartAssign<S>("aItem: TDCPlanERSSWBContrib"));
  c.DefineProperty(PartGetSet<bool, S>("Active", [](S& s) { return s.Active(); }, [](S& s, bool v) { s.SetActive(v); }));
  c.DefineProperty(PartGetSet<double, S>("PercentBelow", [](S& s) { return s.PercentBelow(); },
                                         [](S& s, double v) { s.SetPercentBelow(v); }));
  c.DefineProperty(PartGetSet<double, S>("PercentAbove", [](S& s) { return s.PercentAbove(); },
                                         [](S& s, double v) { s.SetPercentAbove(v); }));
}

void DeclareERContrib(ScriptDeclarations& d) {
  ScriptClassDef& c = d.DeclareClass<E>("TDCERContrib", "TDCERBaseMatchingContrib");
  c.DefineMethod(RuleConstructor());
  c.DefineMethod(Destroy<E>());
  c.DefineMethod(Checked<E>(AssignFrom<E>("aItem: TDCERContrib")));
  c.DefineMethod(Checked<E>(Method("SortTiers", "", [](E& e) { e.SortTiers(); })));
  c.DefineMethod(Checked<E>(Method("AddSalaryTier", "aSalary: currency; aPercent: double",
                                   [](E& e, Currency aSalary, double aPercent) { e.AddSalaryTier(aSalary, aPercent); })));
  c.DefineMethod(Checked<E>(Method("AddAgeTier", "aAge: Double; aPercent: Double",
                                   [](E& e, double aAge, double aPercent) { e.AddAgeTier(aAge, aPercent); })));
  c.DefineMethod(Checked<E>(Method("AddYOSTier", "aYOS: Double; aPercent: Double",
                                   [](E& e, double aYOS, double aPercent) { e.AddYOSTier(aYOS, aPercent); })));
  // Arguments 2 to 4 are the script's variables, written back as doubles.
  c.DefineMethod(Checked<E>(Method(
      "GetMatchingMaxPercent",
      "aPaycheckIncome: currency; aYOS: double; aCombinedPercent: double; aPreTaxPercent: double; aRothPercent: double",
      [](E& e, Currency aIncome, double aYOS, double& aCombined, double& aPreTax, double& aRoth) {
        e.GetMatchingMaxPercent(aIncome.ToDouble(), aYOS, aCombined, aPreTax, aRoth);
      })));
  c.DefineProperty(Checked<E>(EnumField<E, TDCERDepositTiming>("DepositTiming", &E::DepositTiming, &E::SetDepositTiming)));
  c.DefineProperty(Checked<E>(Field<E>("AllowCustomValues", &E::AllowCustomValues, &E::SetAllowCustomValues)));
  c.DefineProperty(Checked<E>(EnumField<E, TEmployerContribMethod>(
      "EditableMethods", &E::EditableMethods,
      [](E& e, TEmployerContribMethod v) { e.SetEditableMethods(static_cast<std::uint8_t>(v)); })));
  c.DefineProperty(Checked<E>(Get<E>("PercentMethodEditable", [](E& e) { return e.PercentMethodEditable(); })));
  c.DefineProperty(Checked<E>(Get<E>("MatchMethodEditable", [](E& e) { return e.MatchMethodEditable(); })));
  c.DefineProperty(Checked<E>(Field<E>("MatchHasTrueUp", &E::MatchHasTrueUp, &E::SetMatchHasTrueUp)));
  c.DefineProperty(Checked<E>(Get<E>("HasDollarContrib", [](E& e) { return e.HasDollarContrib(); })));
  c.DefineProperty(Checked<E>(
      EnumField<E, TEmployerDollarContribFreq>("DollarContribFreq", &E::DollarContribFreq, &E::SetDollarContribFreq)));
  c.DefineProperty(Checked<E>(Field<E>("DollarContribValue", &E::DollarContribValue, &E::SetDollarContribValue)));
  c.DefineProperty(Checked<E>(Field<E>("Percent", &E::Percent, &E::SetPercent)));
  // No library declares the profit-sharing rule: a script can hold it, not use it.
  c.DefineProperty(Checked<E>(PartField<TDCProfitSharing>("ProfitSharing", "TDCProfitSharing", &E::ProfitSharing)));
  c.DefineProperty(Checked<E>(PartField<TDCPlanERSSWBContrib>("SSWB", "TDCPlanERSSWBContrib", &E::SSWB)));
  c.DefineProperty(Checked<E>(Field<E>("ConditionalEEMin", &E::ConditionalEEMin, &E::SetConditionalEEMin)));
  c.DefineProperty(Checked<E>(Field<E>("ConditionalERContrib", &E::ConditionalERContrib, &E::SetConditionalERContrib)));
  c.DefineProperty(Checked<E>(Field<E>("AggregateLimit", &E::AggregateLimit, &E::SetAggregateLimit)));
  c.DefineProperty(Checked<E>(EnumField<E, TEmployerTierMethod>("TierMethod", &E::TierMethod, &E::SetTierMethod)));
  c.DefineProperty(Checked<E>(Get<E>("TierCount", [](E& e) { return e.TierCount(); })));
  c.DefineProperty(Checked<E>(Get<E>("RequiresAge", [](E& e) { return e.RequiresAge(); })));
  c.DefineProperty(Checked<E>(Field<E>("CustomCalcValue", &E::CustomCalcValue, &E::SetCustomCalcValue)));
  c.DefineProperty(Checked<E>(Get<E>("MaxYOSRequired", [](E& e) { return e.MaxYOSRequired(); })));
}

void DeclareRothMatchingContrib(ScriptDeclarations& d) {
  ScriptClassDef& c = d.DeclareClass<R>("TDCERRothMatchingContrib", "TDCERBaseMatchingContrib");
  c.DefineMethod(Checked<R>(AssignFrom<R>("aItem: TDCERRothMatchingContrib")));
  c.DefineProperty(Checked<R>(
      Field<R>("ERMatchesWithPreTaxContrib", &R::ERMatchesWithPreTaxContrib, &R::SetERMatchesWithPreTaxContrib)));
}

void DeclareESOPPlan(ScriptDeclarations& d) {
  using S = TDC_ESOPPlan;
  ScriptClassDef& c = d.DeclareClass<TScriptPartView<S>>("TDC_ESOPPlan", kRoot);
  c.DefineMethod(PartAssign<S>("aAct: TDC_ESOPPlan"));
  c.DefineProperty(PartGetSet<bool, S>("Active", [](S& s) { return s.Active(); }, [](S& s, bool v) { s.SetActive(v); }));
  c.DefineProperty(PartGetSet<double, S>("ContribValue", [](S& s) { return s.ContribValue(); },
                                         [](S& s, double v) { s.SetContribValue(v); }));
  c.DefineProperty(PartGetSet<bool, S>("HasLoan", [](S& s) { return s.HasLoan(); }, [](S& s, bool v) { s.SetHasLoan(v); }));
  c.DefineProperty(PartGetSet<int, S>("ContribChangeYear", [](S& s) { return s.ContribChangeYear(); },
                                      [](S& s, int v) { s.SetContribChangeYear(v); }));
  c.DefineProperty(PartGetSet<double, S>("NewContribValue", [](S& s) { return s.NewContribValue(); },
                                         [](S& s, double v) { s.SetNewContribValue(v); }));
}

void DeclareDCPlan(ScriptDeclarations& d) {
  using P = TDCPlan;
  ScriptClassDef& plan = d.DeclareClass<P>("TDCPlan", "TPensionPlan");
  plan.DefineMethod(PlanConstructor<P>());
  plan.DefineMethod(Destroy<P>());
  plan.DefineMethod(PlanCreateClone<P>());
  plan.DefineMethod(Method("InitializePlan", "", [](P& p) { p.InitializePlan(); }));
  plan.DefineMethod(PlanAssign<P>());
  plan.DefineMethod(Method("GetERContribDescrip", "aProfitSharingClass: string; aAllowBlankDescip: boolean",
                           [](P& p, const std::string& aClass, bool aAllowBlank) {
                             return p.GetERContribDescrip(aClass, aAllowBlank);
                           }));
  plan.DefineProperty(Field<P>("QualifyingYears", &P::QualifyingYears, &P::SetQualifyingYears));
  ScriptPropertyDef type = Get<P>("ContribPlanType", [](P& p) { return static_cast<TDCFundType>(p.ContribPlanType()); });
  plan.DefineProperty(std::move(type));
  plan.DefineProperty(Part<P>("ERContrib", [](P& p) { return &p.ERContrib(); }, "TDCERContrib"));
  plan.DefineProperty(Part<P>("ERRothContrib", [](P& p) { return &p.ERRothContrib(); }, "TDCERRothMatchingContrib"));
  plan.DefineProperty(Get<P>("RequiresDOEDOB", [](P& p) { return p.RequiresDOEDOB(); }));
  plan.DefineProperty(Part<P>("ContribLimits", [](P& p) { return &p.ContribLimits(); }, "TAnnualContribInfo"));
  plan.DefineProperty(GetSet<std::string, P>("DCPlanType", [](P& p) { return p.DCPlanType(); },
                                             [](P& p, std::string v) { p.SetDCPlanType(std::move(v)); }));
  plan.DefineProperty(Field<P>("HasRothAct", &P::HasRothAct, &P::SetHasRothAct));
  plan.DefineProperty(Field<P>("AnnualPercentFee", &P::AnnualPercentFee, &P::SetAnnualPercentFee));
  plan.DefineProperty(Get<P>("MaxYOSRequired", [](P& p) { return p.MaxYOSRequired(); }));
  plan.DefineProperty(Field<P>("PreTaxAllowsLoans", &P::PreTaxAllowsLoans, &P::SetPreTaxAllowsLoans));
  plan.DefineProperty(Field<P>("RothAllowsLoans", &P::RothAllowsLoans, &P::SetRothAllowsLoans));
  plan.DefineProperty(Field<P>("ScriptedYOSRequired", &P::ScriptedYOSRequired, &P::SetScriptedYOSRequired));
  plan.DefineProperty(Field<P>("ScriptedAgeRequired", &P::ScriptedAgeRequired, &P::SetScriptedAgeRequired));
}

}  // namespace kivu::dc_plan_rows
