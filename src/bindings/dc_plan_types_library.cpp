#include "bindings/dc_plan_types_library.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "model/contrib/annual_contrib_info.h"
#include "model/contrib/retire_fund_types.h"
#include "bindings/model/retire_base_class_rows.h"
#include "bindings/script_part_view.h"
#include "script/stdlib/script_string_list.h"

namespace kivu {

namespace {

using namespace script_rows;

// ---- the fund types ----

// The two base classes have no instances in the program; scripts still call
// their class methods, which give the base answers, except the three that
// identify a fund type and have no implementation there.
template <class Base>
class TBaseFundAnswers final : public Base {
public:
  explicit TBaseFundAnswers(const char* aClass) : FClass(aClass) {}
  int ID() const override { retire_base_rows::AbstractMember(FClass, "ID"); }
  std::string FundName() const override { retire_base_rows::AbstractMember(FClass, "FundName"); }
  TDCFundType FundType() const override { retire_base_rows::AbstractMember(FClass, "FundType"); }

private:
  const char* FClass;
};

TBaseRetireFundTypeClass BaseFundClass() {
  static const TBaseFundAnswers<TBaseRetireFundType> answers("TBaseRetireFundType");
  return &answers;
}
TBaseRetireFundTypeClass Base403bFundClass() {
  static const TBaseFundAnswers<T403bBaseFund> answers("T403bBaseFund");
  return &answers;
}

struct TFundClassRow {
  const char* Name;
  const char* Ancestor;
  TBaseRetireFundTypeClass (*Fund)();
  std::vector<const char*> Redeclared;  // the class methods the class overrides, in declaration order
};

// The fund-type classes in declaration order.
const std::vector<TFundClassRow>& FundClassRows() {
  static const std::vector<TFundClassRow> rows = {
      {"TBaseRetireFundType", kRoot, BaseFundClass, {}},
      {"T401kFund", "TBaseRetireFundType", T401kFund::Class,
       {"ID", "FundName", "FundType", "SupportsRoth", "SupportsLoans", "SupportsStrechIRA"}},
      {"T457Fund", "TBaseRetireFundType", T457Fund::Class,
       {"ID", "FundName", "FundType", "SupportsRoth", "SupportsLoans", "SupportsStrechIRA"}},
      {"TSEPIRAFund", "TBaseRetireFundType", TSEPIRAFund::Class,
       {"ID", "FundName", "FundType", "ContribsStopAtRMDAge", "AnnualEEContribLimit", "AnnualEECatchup",
        "AnnualEEHigherCatchUpMinDollar", "AnnualEEHigherCatchUpMinPercentOfBase", "AnnualTotalContribLimit",
        "AllowEEContrib", "SupportsRoth"}},
      {"TSimpleIRA", "TBaseRetireFundType", TSimpleIRA::Class,
       {"ID", "FundName", "FundType", "ContribsStopAtRMDAge", "AnnualEEContribLimit", "AnnualEECatchup",
        "AnnualTotalContribLimit", "AnnualEEHigherCatchUpMinDollar", "AllowERContrib", "SupportsRoth"}},
      {"T403bBaseFund", "TBaseRetireFundType", Base403bFundClass, {"SupportsRoth", "SupportsLoans"}},
      {"TTSAFund", "T403bBaseFund", TTSAFund::Class, {"ID", "FundName", "FundType", "DefaultFundClass"}},
      {"T403bFund", "T403bBaseFund", T403bFund::Class, {"ID", "FundName", "FundType", "SupportsStrechIRA"}},
      {"T403b7Fund", "T403bBaseFund", T403b7Fund::Class, {"ID", "FundName", "FundType", "SupportsLoans"}},
      {"TTDAFund", "T403bBaseFund", TTDAFund::Class, {"ID", "FundName", "FundType"}},
      {"TTSPFundLimits", "TBaseRetireFundType", TTSPFundLimits::Class,
       {"ID", "FundName", "FundType", "SupportsStrechIRA", "SupportsRoth"}},
      {"TCustomFund", "TBaseRetireFundType", TCustomFund::Class, {"ID", "FundName", "FundType", "Custom"}},
      {"TIRAFund", "TBaseRetireFundType", TIRAFund::Class,
       {"AllowedAsERAct", "ID", "FundName", "FundType", "SupportsRoth", "ContribsStopAtRMDAge",
        "AnnualEEContribLimit", "AnnualEECatchup", "AnnualTotalContribLimit", "AnnualEEHigherCatchUpMinDollar",
        "AnnualEEHigherCatchUpMinPercentOfBase", "AllowERContrib", "SupportsStrechIRA"}},
  };
  return rows;
}

// The fund type of the class a class method was called on: the call goes
// through that class, so its own override answers.
TBaseRetireFundTypeClass CalledFund(const ScriptCallContext& aCtx) {
  if (const ScriptClassDef* c = aCtx.CalledClass())
    for (const TFundClassRow& row : FundClassRows())
      if (SameScriptName(c->Name(), row.Name)) return row.Fund();
  throw EKIVUException("A fund type's class method is called on the fund type class itself");
}

using F = TBaseRetireFundType;

struct TFundAnswer {
  const char* Name;
  const char* ParamText;
  int ArgCount;
  ScriptResultKind Kind;
  std::function<void(ScriptCallContext&, const F&)> Answer;
};

template <class R>
std::function<void(ScriptCallContext&, const F&)> AnswerOf(R (F::*aFn)() const) {
  return [aFn](ScriptCallContext& ctx, const F& f) { SetResultOf(ctx, (f.*aFn)()); };
}
std::function<void(ScriptCallContext&, const F&)> AgeAnswer(Currency (F::*aFn)(int) const) {
  return [aFn](ScriptCallContext& ctx, const F& f) {
    const int age = ArgOf<int>::Get(ctx, ctx.Arg(0), 0);
    SetResultOf(ctx, (f.*aFn)(age));
  };
}

// The 24 class methods of the base class, in declaration order.
const std::vector<TFundAnswer>& FundAnswers() {
  using K = ScriptResultKind;
  static const std::vector<TFundAnswer> answers = {
      {"ID", "", 0, K::srkInteger, AnswerOf(&F::ID)},
      {"FundName", "", 0, K::srkVariant, AnswerOf(&F::FundName)},
      {"FundType", "", 0, K::srkEnum, AnswerOf(&F::FundType)},
      {"Custom", "", 0, K::srkVariant, AnswerOf(&F::Custom)},
      {"HighIncomeLimitsPreTaxContribToBasic", "", 0, K::srkVariant,
       AnswerOf(&F::HighIncomeLimitsPreTaxContribToBasic)},
      {"SupportsRoth", "", 0, K::srkVariant, AnswerOf(&F::SupportsRoth)},
      {"DefaultFundClass", "", 0, K::srkVariant, AnswerOf(&F::DefaultFundClass)},
      {"SupportsLoans", "", 0, K::srkVariant, AnswerOf(&F::SupportsLoans)},
      {"AllowedAsERAct", "", 0, K::srkVariant, AnswerOf(&F::AllowedAsERAct)},
      {"RequiresEOYAge", "", 0, K::srkVariant, AnswerOf(&F::RequiresEOYAge)},
      {"ContribLimitYear", "", 0, K::srkInteger, AnswerOf(&F::ContribLimitYear)},
      {"EEContribBasedOnAge", "", 0, K::srkVariant, AnswerOf(&F::EEContribBasedOnAge)},
      {"SupportsStrechIRA", "", 0, K::srkVariant, AnswerOf(&F::SupportsStrechIRA)},
      {"AllowEEContrib", "", 0, K::srkVariant, AnswerOf(&F::AllowEEContrib)},
      {"AnnualEEContribLimit", "", 0, K::srkVariant, AnswerOf(&F::AnnualEEContribLimit)},
      {"AnnualEECatchup", "", 0, K::srkVariant, AnswerOf(&F::AnnualEECatchup)},
      {"AnnualEEHigherCatchUpMinDollar", "", 0, K::srkVariant, AnswerOf(&F::AnnualEEHigherCatchUpMinDollar)},
      {"AnnualEEHigherCatchUpMinPercentOfBase", "", 0, K::srkVariant,
       AnswerOf(&F::AnnualEEHigherCatchUpMinPercentOfBase)},
      {"ContribsStopAtRMDAge", "", 0, K::srkVariant, AnswerOf(&F::ContribsStopAtRMDAge)},
      {"MaxActValue", "", 0, K::srkVariant, AnswerOf(&F::MaxActValue)},
      {"AllowERContrib", "", 0, K::srkVariant, AnswerOf(&F::AllowERContrib)},
      {"ERContribLimit", "aEOYAge: integer", 1, K::srkVariant, AgeAnswer(&F::ERContribLimit)},
      {"AnnualTotalContribLimit", "aEOYAge: integer", 1, K::srkVariant, AgeAnswer(&F::AnnualTotalContribLimit)},
      {"Description", "", 0, K::srkVariant,
       [](ScriptCallContext& ctx, const F& f) { ctx.SetResult(ScriptValue(f.Description())); }},
  };
  return answers;
}

ScriptFunctionDef FundClassMethod(const TFundAnswer& aAnswer) {
  auto answer = aAnswer.Answer;
  return RawMethod(aAnswer.Name, aAnswer.ParamText, aAnswer.ArgCount, aAnswer.Kind,
                   [answer](ScriptCallContext& ctx) { answer(ctx, *CalledFund(ctx)); }, true);
}

void DeclareFundClass(ScriptDeclarations& d, const TFundClassRow& aRow) {
  // No script object is ever of a fund type class: scripts use the classes.
  ScriptClassDef& c = d.DeclareClass(aRow.Name, aRow.Ancestor, [](const TKIVUObject&) { return false; });
  if (aRow.Fund == BaseFundClass) {
    for (const TFundAnswer& a : FundAnswers()) c.DefineMethod(FundClassMethod(a));
    return;
  }
  for (const char* name : aRow.Redeclared)
    for (const TFundAnswer& a : FundAnswers())
      if (SameScriptName(a.Name, name)) c.DefineMethod(FundClassMethod(a));
}

// ---- the registry ----

using TFundsView = TScriptPartView<TRetireFundTypeClasses>;

// The registry's one view: the program's, so a script cannot free it.
TFundsView& RegistryView() {
  static TFundsView view(nullptr, RetireFunds(), "TRetireFundTypeClasses");
  return view;
}

void DeclareRegistry(ScriptDeclarations& d) {
  using R = TRetireFundTypeClasses;
  ScriptClassDef& c = d.DeclareClass<TFundsView>("TRetireFundTypeClasses", "");
  c.DefineMethod(Method("GetIDByName", "aName: string",
                        [](TFundsView& v, const std::string& aName) { return v.Part().GetIDByName(aName); }));
  c.DefineMethod(Method("GetIdxByName", "aName: string",
                        [](TFundsView& v, const std::string& aName) { return v.Part().GetIdxByName(aName); }));
  c.DefineMethod(Method("GetIdxByID", "aID: integer", [](TFundsView& v, int aID) { return v.Part().GetIdxByID(aID); }));
  // The third argument is not read: stored scripts get every fund type
  // whatever set they pass.
  c.DefineMethod(RawMethod("GetFundTypes", "aIncludeCustom: boolean; aStrs: TStrings; aExcludeTypes: TDCFundTypes", 3,
                           ScriptResultKind::srkNone, [](ScriptCallContext& ctx) {
                             const R& funds = ctx.Self<TFundsView>().Part();
                             const bool includeCustom = ctx.Arg(0).AsBoolean();
                             auto* strs = ctx.ObjectArg<TScriptStringList>(1);
                             if (!strs) throw EKIVUException("GetFundTypes needs a string list to fill");
                             TFundTypeItems items;
                             funds.GetFundTypes(includeCustom, items);
                             for (const auto& [name, id] : items) strs->AddObject(name, ScriptValue(id));
                           }));
}

// ---- the contribution records ----

using TConfigView = TScriptPartView<TDCContribConfig>;
using TYTDView = TScriptPartView<TEEYTDContrib>;
using TLimitView = TScriptPartView<TEEContribLimit>;

void DeclareContribConfig(ScriptDeclarations& d) {
  using C = TDCContribConfig;
  ScriptClassDef& c = d.DeclareClass<TConfigView>("TDCContribConfig", kRoot);
  c.DefineMethod(PartAssign<C>("aItem: TDCContribConfig"));
  c.DefineMethod(RawMethod("Clear", "", 0, ScriptResultKind::srkNone,
                           [](ScriptCallContext& ctx) { SelfPart<C>(ctx).Clear(); }));
  ScriptPropertyDef taxType = PartGet<C>("TaxType", [](C& c) { return c.FTaxType; });
  taxType.Kind = ScriptPropertyKind::sprkEnum;
  taxType.Setter = [](ScriptCallContext& ctx) {
    const auto value = CheckedEnum<TDCRetireActTaxType>(ctx.Arg(0), "TDCRetireActTaxType");
    SelfPart<C>(ctx).FTaxType = value;
  };
  c.DefineProperty(std::move(taxType));
  c.DefineProperty(PartGetSet<bool, C>("IncomeAllowsCatchUp", [](C& c) { return c.FIncomeAllowsCatchUp; },
                                       [](C& c, bool v) { c.FIncomeAllowsCatchUp = v; }));
  c.DefineProperty(PartGetSet<std::string, C>("TargetActUniqueName", [](C& c) { return c.FTargetActUniqueName; },
                                              [](C& c, std::string v) { c.FTargetActUniqueName = std::move(v); }));
  c.DefineProperty(PartGetSet<bool, C>("RolloverCatchupContrib", [](C& c) { return c.FRolloverCatchupContrib; },
                                       [](C& c, bool v) { c.FRolloverCatchupContrib = v; }));
  c.DefineProperty(PartGetSet<Currency, C>("ExcessContrib", [](C& c) { return c.FExcessContrib; },
                                           [](C& c, Currency v) { c.FExcessContrib = v; }));
}

void DeclareSalaryLimit(ScriptDeclarations& d) {
  ScriptClassDef& c = d.DeclareClass("TAnnualSalaryLimit", kRoot, [](const TKIVUObject&) { return false; });
  ScriptFunctionDef get = ScriptFunction("GetSalaryLimitForYear", "aYear: integer; aCOLA: Double",
                                         [](int aYear, double aCOLA) {
                                           return TAnnualSalaryLimit::GetSalaryLimitForYear(aYear, aCOLA);
                                         });
  get.IsClassMethod = true;
  c.DefineMethod(std::move(get));
}

void DeclareYTDContrib(ScriptDeclarations& d) {
  using Y = TEEYTDContrib;
  ScriptClassDef& c = d.DeclareClass<TYTDView>("TEEYTDContrib", kRoot);
  c.DefineMethod(Method("IncContrib", "aTaxType: TDCRetireActTaxType; aValue: currency",
                        [](TYTDView& v, int aTaxType, Currency aValue) {
                          // The record refuses a tax type it does not have.
                          v.Part().IncContrib(static_cast<TDCRetireActTaxType>(aTaxType), aValue);
                        }));
  c.DefineMethod(Method("Clear", "", [](TYTDView& v) { v.Part().Clear(); }));
  c.DefineMethod(PartAssign<Y>("aItem: TEEYTDContrib"));
  c.DefineProperty(PartGet<Y>("YTDPreTax", [](Y& y) { return y.YTDPreTax(); }));
  c.DefineProperty(PartGet<Y>("YTDRoth", [](Y& y) { return y.YTDRoth(); }));
  c.DefineProperty(PartGet<Y>("YTDTotal", [](Y& y) { return y.YTDTotal(); }));
}

void DeclareContribLimit(ScriptDeclarations& d) {
  using L = TEEContribLimit;
  ScriptClassDef& c = d.DeclareClass<TLimitView>("TEEContribLimit", kRoot);
  c.DefineMethod(Method("TotalLimit", "", [](TLimitView& v) { return v.Part().TotalLimit(); }));
  c.DefineMethod(Method("Clear", "", [](TLimitView& v) { v.Part().Clear(); }));
  c.DefineMethod(PartAssign<L>("aItem: TEEContribLimit"));
  c.DefineProperty(PartGetSet<Currency, L>("BaseLimit", [](L& l) { return l.FBaseLimit; },
                                           [](L& l, Currency v) { l.FBaseLimit = v; }));
  c.DefineProperty(PartGetSet<Currency, L>("CatchupLimit", [](L& l) { return l.FCatchupLimit; },
                                           [](L& l, Currency v) { l.FCatchupLimit = v; }));
}

void DeclareAnnualContribInfo(ScriptDeclarations& d) {
  using A = TAnnualContribInfo;
  ScriptClassDef& c = d.DeclareClass<A>("TAnnualContribInfo", kRoot);
  // Every such object a script reaches belongs to an account, a plan or an
  // accumulator: Destroy refuses it.
  c.DefineMethod(Destroy<A>());
  c.DefineMethod(AssignFrom<A>("aItem: TAnnualContribInfo"));
  c.DefineMethod(Method("ClearYTDContrib", "", [](A& a) { a.ClearYTDContrib(); }));
  c.DefineMethod(Method("SetLimitsToPercent", "aPercent: double", [](A& a, double aPercent) { a.SetLimitsToPercent(aPercent); }));
  c.DefineMethod(Method("GetEEActualContrib", "aContribConfig: TDCContribConfig; aRequestedContrib: currency",
                        [](A& a, TConfigView* aConfig, Currency aRequested) {
                          if (!aConfig) throw EKIVUException("GetEEActualContrib needs a contribution configuration");
                          return a.GetEEActualContrib(aConfig->Part(), aRequested);
                        }));
  c.DefineMethod(Method("GetERActualContrib", "aRequestedContrib: currency; aYTDSalary: currency; aActBalance: currency",
                        [](A& a, Currency aRequested, Currency aYTDSalary, Currency aBalance) {
                          return a.GetERActualContrib(aRequested, aYTDSalary, aBalance);
                        }));
  c.DefineMethod(Method("SetYTDValues",
                        "aYTDEEPreTaxContrib: currency; aYTDEERothContrib: currency; aYTDERContrib: currency",
                        [](A& a, Currency aPreTax, Currency aRoth, Currency aER) { a.SetYTDValues(aPreTax, aRoth, aER); }));
  c.DefineMethod(Method("UpdateLimitsForYear",
                        "aYear: integer; aBirthYear: integer; aResetYTDContrib: boolean; aIncludeCatchup: boolean; "
                        "aIncludeAge60Incease: boolean; aRMDAgeThisYear: boolean; aCOLA: Double",
                        [](A& a, int aYear, int aBirthYear, bool aReset, bool aCatchup, bool aAge60, bool aRMDAge,
                           double aCOLA) { a.UpdateLimitsForYear(aYear, aBirthYear, aReset, aCatchup, aAge60, aRMDAge, aCOLA); }));

  c.DefineProperty(Field<A>("HasAnnualLimits", &A::HasAnnualLimits));
  c.DefineProperty(Field<A>("IndexContribLimits", &A::IndexContribLimits, &A::SetIndexContribLimits));
  c.DefineProperty(Field<A>("IndexERContribLimits", &A::IndexERContribLimits, &A::SetIndexERContribLimits));
  c.DefineProperty(Field<A>("FundClassID", &A::FundClassID, &A::SetFundClassID));
  // The records inside the object: the object's own, seen through views.
  c.DefineProperty(PartProperty<A>("EEAnnualLimit", "TEEContribLimit", [](A& a) -> TEEContribLimit& {
    return const_cast<TEEContribLimit&>(a.EEAnnualLimit());
  }));
  c.DefineProperty(Field<A>("ERAnnualLimit", &A::ERAnnualLimit));
  c.DefineProperty(Field<A>("TotalAnnualLimit", &A::TotalAnnualLimit));
  c.DefineProperty(Field<A>("MaxActValue", &A::MaxActValue));
  c.DefineProperty(Field<A>("MaxActValueCOLA", &A::MaxActValueCOLA, &A::SetMaxActValueCOLA));
  c.DefineProperty(Field<A>("RequiredEOYAge", &A::RequiredEOYAge));
  c.DefineProperty(PartProperty<A>("YTDEEContrib", "TEEYTDContrib", [](A& a) -> TEEYTDContrib& {
    return const_cast<TEEYTDContrib&>(a.YTDEEContrib());
  }));
  c.DefineProperty(Field<A>("YTDERContrib", &A::YTDERContrib));
  c.DefineProperty(Field<A>("YTDTotalContrib", &A::YTDTotalContrib));
  c.DefineProperty(Field<A>("AnnualSalaryLimit", &A::AnnualSalaryLimit));
  c.DefineProperty(Field<A>("EOYAge", &A::EOYAge));
  // From the custom settings when the limits are custom, else from the fund
  // type; allowed without one.
  c.DefineProperty(Get<A>("AllowEEContrib", [](A& a) {
    if (a.CustomLimits()) return a.CustomAllowEEContrib();
    return !a.FundClass() || a.FundClass()->AllowEEContrib();
  }));
  c.DefineProperty(Get<A>("AllowERContrib", [](A& a) {
    if (a.CustomLimits()) return a.CustomAllowERContrib();
    return !a.FundClass() || a.FundClass()->AllowERContrib();
  }));
  c.DefineProperty(Field<A>("CustomLimits", &A::CustomLimits, &A::SetCustomLimits));
  c.DefineProperty(Field<A>("CustomContribLimitYear", &A::CustomContribLimitYear, &A::SetCustomContribLimitYear));
  c.DefineProperty(Field<A>("CustomAllowEEContrib", &A::CustomAllowEEContrib, &A::SetCustomAllowEEContrib));
  c.DefineProperty(Field<A>("CustomizeEEContribLimit", &A::CustomizeEEContribLimit, &A::SetCustomizeEEContribLimit));
  c.DefineProperty(Field<A>("CustomEELimit", &A::CustomEELimit, &A::SetCustomEELimit));
  c.DefineProperty(Field<A>("CustomEECatchupLimit", &A::CustomEECatchupLimit, &A::SetCustomEECatchupLimit));
  c.DefineProperty(Field<A>("CustomEECatchUpAge60Dollar", &A::CustomEECatchUpAge60Dollar, &A::SetCustomEECatchUpAge60Dollar));
  c.DefineProperty(Field<A>("CustomEECatchupAge60IncPercent", &A::CustomEECatchupAge60IncPercent,
                            &A::SetCustomEECatchupAge60IncPercent));
  c.DefineProperty(Field<A>("CustomERLimit", &A::CustomERLimit, &A::SetCustomERLimit));
  c.DefineProperty(Field<A>("CustomERLimitStepValue", &A::CustomERLimitStepValue, &A::SetCustomERLimitStepValue));
  c.DefineProperty(Field<A>("CustomAllowERContrib", &A::CustomAllowERContrib, &A::SetCustomAllowERContrib));
  c.DefineProperty(Field<A>("CustomContribsStopAfterRMDAge", &A::CustomContribsStopAfterRMDAge,
                            &A::SetCustomContribsStopAfterRMDAge));
  c.DefineProperty(Field<A>("CustomTotalLimit", &A::CustomTotalLimit, &A::SetCustomTotalLimit));
  c.DefineProperty(Field<A>("Description", &A::Description));
}

// ---- the declaration table ----

void DeclareFundClasses(ScriptDeclarations& d, int aFirst, int aLast) {
  const auto& rows = FundClassRows();
  for (int i = aFirst; i <= aLast; ++i) DeclareFundClass(d, rows[static_cast<std::size_t>(i)]);
}

const std::vector<TScriptClassRow>& DCPlanTypesRows() {
  static const std::vector<TScriptClassRow> rows = {
      {{"TDCContribConfig", kRoot}, DeclareContribConfig},
      {{"TAnnualSalaryLimit", kRoot}, DeclareSalaryLimit},
      {{"TBaseRetireFundType", kRoot}, [](ScriptDeclarations& d) { DeclareFundClasses(d, 0, 0); }},
      {{"TRetireFundTypeClasses", ""}, DeclareRegistry},
      {{"T401kFund", "TBaseRetireFundType"}, [](ScriptDeclarations& d) { DeclareFundClasses(d, 1, 1); }},
      {{"T457Fund", "TBaseRetireFundType"}, [](ScriptDeclarations& d) { DeclareFundClasses(d, 2, 2); }},
      {{"TSEPIRAFund", "TBaseRetireFundType"}, [](ScriptDeclarations& d) { DeclareFundClasses(d, 3, 3); }},
      {{"TSimpleIRA", "TBaseRetireFundType"}, [](ScriptDeclarations& d) { DeclareFundClasses(d, 4, 4); }},
      {{"T403bBaseFund", "TBaseRetireFundType"}, [](ScriptDeclarations& d) { DeclareFundClasses(d, 5, 5); }},
      {{"TTSAFund", "T403bBaseFund"}, [](ScriptDeclarations& d) { DeclareFundClasses(d, 6, 6); }},
      {{"T403bFund", "T403bBaseFund"}, [](ScriptDeclarations& d) { DeclareFundClasses(d, 7, 7); }},
      {{"T403b7Fund", "T403bBaseFund"}, [](ScriptDeclarations& d) { DeclareFundClasses(d, 8, 8); }},
      {{"TTDAFund", "T403bBaseFund"}, [](ScriptDeclarations& d) { DeclareFundClasses(d, 9, 9); }},
      {{"TTSPFundLimits", "TBaseRetireFundType"}, [](ScriptDeclarations& d) { DeclareFundClasses(d, 10, 10); }},
      {{"TCustomFund", "TBaseRetireFundType"}, [](ScriptDeclarations& d) { DeclareFundClasses(d, 11, 11); }},
      {{"TIRAFund", "TBaseRetireFundType"}, [](ScriptDeclarations& d) { DeclareFundClasses(d, 12, 12); }},
      {{"TEEYTDContrib", kRoot}, DeclareYTDContrib},
      {{"TEEContribLimit", kRoot}, DeclareContribLimit},
      {{"TAnnualContribInfo", kRoot}, DeclareAnnualContribInfo},
  };
  return rows;
}

void DeclareDCPlanConstants(ScriptDeclarations& d) {
  const std::pair<const char*, int> numbers[] = {
      {"MAX_ER_MATCH_PERCENT", 400}, {"MAX_ER_MAX_MATCH_PERCENT", 100}, {"MAX_ER_MAX_CONTRIB", 100},
      {"UNUSED_EOY_AGE", -1},        {"USUSED_CONTRIB_CLASS_ID", -9999}, {"FUND_CLASS_ID_TSA", 0},
      {"FUND_CLASS_401K", 1},        {"FUND_CLASS_457", 2},             {"FUND_CLASS_SEP", 3},
      {"FUND_CLASS_403B", 4},        {"FUND_CLASS_403B7", 5},           {"FUND_CLASS_TDA", 6},
      {"FUND_CLASS_TSP", 7},         {"FUND_CLASS_SIMPLE", 8},          {"FUND_CLASS_IRA", 9},
      {"FUND_CLASS_DEFAULT", 1},     {"FUND_CLASS_CUSTOM", 10000},      {"LIMIT_TRUNC_FACTOR", 500},
  };
  for (const auto& [name, value] : numbers) d.DeclareConstant(name, ScriptValue(value));
  d.DeclareConstant("LIMIT_TRUNC_FACTOR_INVERSE", ScriptValue(Currency::FromRaw(20)));  // 1/500
  d.DeclareConstant("PROMPT_ER_MATCHES_ROTH_CONTRIB",
                    ScriptValue("Matching Contributions to the Roth Account are Integrated with the Pre-Tax Account"));
  d.DeclareConstant("PROMPT_PERCENT_OF_MAX_TO_PRE_TAX_ACT_BRIEF", ScriptValue("% of Max. to Pre-Tax Act"));
  d.DeclareConstant("PROMPT_PERCENT_OF_MAX_TO_PRE_TAX_ACT_DESCRIP",
                    ScriptValue("Percent of Maximum to Pre-Tax Account (Remainder Deposited to Roth)"));
}

}  // namespace

std::vector<TScriptClassInfo> DCPlanTypesLibraryClasses() { return ClassInfosOf(DCPlanTypesRows()); }

void DeclareDCPlanTypesLibrary(ScriptDeclarations& aDecl) {
  DeclareClassRows(aDecl, DCPlanTypesRows());
  ScriptFunctionDef funds;
  funds.Name = "RetireFunds";
  funds.ResultKind = ScriptResultKind::srkClass;
  funds.ResultClass = "TRetireFundTypeClasses";
  funds.Adapter = [](ScriptCallContext& ctx) { ctx.SetObjectResult(&RegistryView()); };
  aDecl.DeclareFunction(std::move(funds));
  DeclareDCPlanConstants(aDecl);
}

void RegisterDCPlanTypesLibrary() { RegisterScriptLibrary({"DCPlanTypes", false, DeclareDCPlanTypesLibrary}); }

}  // namespace kivu
