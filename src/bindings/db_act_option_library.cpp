// The payment options of a defined-benefit account and their list in
// "PensionAccountClass". The model decides who may assign which value and
// when; the adapters forward and pass the model's texts through.
#include "bindings/db_act_option_library.h"

#include <memory>
#include <string>

#include "pension/db_account.h"
#include "pension/db_act_options.h"
#include "plans/plan/db_options.h"
#include "script/engine/script_adapters.h"
#include "script/engine/script_binding.h"
#include "bindings/owner_bound_part.h"
#include "bindings/script_library_rows.h"

namespace kivu {

using namespace script_rows;

namespace {

using O = TDBActBaseOption;

template <class G>
ScriptPropertyDef Value(const char* aName, G aGet) {
  return Get<O>(aName, aGet);
}
template <class V, class G, class S>
ScriptPropertyDef Value(const char* aName, G aGet, S aSet) {
  return GetSet<V, O>(aName, aGet, aSet);
}

// The incoming message is not read: the model's message (empty when the
// value was taken as it is) replaces it in the script's variable.
template <class V>
ScriptFunctionDef SpouseSetter(const char* aName, const char* aText, void (O::*aSet)(V, std::string&)) {
  ScriptFunctionDef def = RawMethod(aName, aText, 2, ScriptResultKind::srkNone, [aSet](ScriptCallContext& ctx) {
    std::string message;
    (ctx.Self<O>().*aSet)(ArgOf<V>::Get(ctx, ctx.Arg(0), 0), message);
    ctx.SetVarArg(1, ScriptValue(message));
  });
  def.ByRefPositions = {1};
  return def;
}

void DeclareOptionMethods(ScriptClassDef& option) {
  option.DefineMethod(Destroy<O>());
  option.DefineMethod(AssignFrom<O>("aItem: TDBActBaseOption"));
  option.DefineMethod(Method("ClearCustomization", "", [](O& o) { o.ClearCustomization(); }));
  option.DefineMethod(Method("IniScirpting", "", [](O& o) { o.IniScirpting(); }));
  option.DefineMethod(Method("GetClientValueFromBothValue", "aMonthlyValue: currency",
                             [](O& o, Currency aValue) { return o.GetClientValueFromBothValue(aValue); }));
  option.DefineMethod(Method("GetSpouseValueFromBothValue", "aMonthlyValue: currency",
                             [](O& o, Currency aValue) { return o.GetSpouseValueFromBothValue(aValue); }));
  // The corrected value goes back into the script's variable.
  option.DefineMethod(RawMethod(
      "GetPresonSetPercentErrorMsg", "aCS: TClientSpouse; aValue: double; aMinLimit: double; aMaxLimit: double", 4,
      ScriptResultKind::srkVariant, [](ScriptCallContext& ctx) {
        ctx.Self<O>();
        const auto cs = CheckedEnum<TClientSpouse>(ctx.Arg(0));
        double value = ctx.Arg(1).AsDouble();
        const std::string message =
            O::GetPresonSetPercentErrorMsg(cs, value, ctx.Arg(2).AsDouble(), ctx.Arg(3).AsDouble());
        ctx.SetVarArg(1, ScriptValue(value));
        ctx.SetResult(ScriptValue(message));
      })).ByRefPositions = {1};
  option.DefineMethod(SpouseSetter("SetSpousePercent", "aValue: double; aErrorMsg: string", &O::SetSpousePercent));
  option.DefineMethod(SpouseSetter("SetSpouseDollar", "aValue: currency; aErrorMsg: string", &O::SetSpouseDollar));
  // The format is a number picture for the program's own formatter: no C
  // format call sees it, so any text is safe.
  option.DefineMethod(Method("ClientPercentStr", "aFormat: String",
                             [](O& o, const std::string& aFormat) { return o.ClientPercentStr(aFormat); }));
  option.DefineMethod(Method("SpousePercentStr", "aFormat: String",
                             [](O& o, const std::string& aFormat) { return o.SpousePercentStr(aFormat); }));
  option.DefineMethod(RawMethod("MonthlyIncome", "aLivingStatus: TRetireLivingStatus", 1,
                                ScriptResultKind::srkVariant, [](ScriptCallContext& ctx) {
                                  const auto status = CheckedEnum<TRetireLivingStatus>(ctx.Arg(0));
                                  ctx.SetResult(ScriptValue(ctx.Self<O>().MonthlyIncome(status)));
                                }));
  option.DefineMethod(Method("ResetRequests", "", [](O& o) { o.ResetRequests(); }));
  option.DefineMethod(Method("UpdateAnnualValues", "", [](O& o) { o.UpdateAnnualValues(); }));
  option.DefineMethod(Method("IncreaseActTotalDist", "aIncValue: currency",
                             [](O& o, Currency aValue) { o.IncreaseActTotalDist(aValue); }));
  option.DefineMethod(Method("CalcDivorceReduce", "", [](O& o) { o.CalcDivorceReduce(); }));
}

void DeclareOptionProperties(ScriptClassDef& option) {
  option.DefineProperty(Part<O>("PlanOption", [](O& o) { return o.PlanOption(); }, "TDBPlanBaseOption"));
  option.DefineProperty(Value("OptionID", [](O& o) { return o.OptionID(); }));
  option.DefineProperty(Value("Name", [](O& o) { return o.Name(); }));
  option.DefineProperty(Value("ShortName", [](O& o) { return o.ShortName(); }));
  option.DefineProperty(Part<O>("Description", [](O& o) -> TKIVUObject* {
    TDBPlanBaseOption* plan = o.PlanOption();
    return plan ? &plan->DescriptionRef() : nullptr;
  }, "TStream"));
  option.DefineProperty(Value("DescriptionTxt", [](O& o) { return o.DescriptionTxt(); }));
  option.DefineProperty(Value<Currency>("PreDivorceReductMonthlyValue",
                                        [](O& o) { return o.PreDivorceReductMonthlyValue(); },
                                        [](O& o, Currency v) { o.SetPreDivorceReductMonthlyValue(v); }));
  option.DefineProperty(Value("HasDivorceReduction", [](O& o) { return o.HasDivorceReduction(); }));
  option.DefineProperty(Value("MonthlyDivorceReduct", [](O& o) { return o.MonthlyDivorceReduct(); }));
  option.DefineProperty(Value<Currency>("MonthlyValue", [](O& o) { return o.MonthlyValue(); },
                                        [](O& o, Currency v) { o.SetMonthlyValue(v); }));
  option.DefineProperty(Value<double>("PercentOfPrimary", [](O& o) { return o.PercentOfPrimary(); },
                                      [](O& o, double v) { o.SetPercentOfPrimary(v); }));
  option.DefineProperty(Value<Currency>("AnnualValue", [](O& o) { return o.AnnualValue(); },
                                        [](O& o, Currency v) { o.SetAnnualValue(v); }));
  option.DefineProperty(Value("IsHighestMonthlyValue", [](O& o) { return o.IsHighestMonthlyValue(); }));
  option.DefineProperty(Value<Currency>("ClientValue", [](O& o) { return o.ClientValue(); },
                                        [](O& o, Currency v) { o.SetClientValue(v); }));
  option.DefineProperty(Value<double>("ClientPercent", [](O& o) { return o.ClientPercent(); },
                                      [](O& o, double v) { o.SetClientPercent(v); }));
  option.DefineProperty(Value("ClientValuePopsUpToPrimary", [](O& o) { return o.ClientValuePopsUpToPrimary(); }));
  option.DefineProperty(Value("SpousePercent", [](O& o) { return o.SpousePercent(); }));
  option.DefineProperty(Value("SpousePercentCustomized", [](O& o) { return o.SpousePercentCustomized(); }));
  option.DefineProperty(Value("CalcSpouseDollar", [](O& o) { return o.CalcSpouseDollar(); }));
  option.DefineProperty(Value("CalcSpousePercent", [](O& o) { return o.CalcSpousePercent(); }));
  option.DefineProperty(Value("SpouseValue", [](O& o) { return o.SpouseValue(); }));
  option.DefineProperty(Value("Customized", [](O& o) { return o.Customized(); }));
  option.DefineProperty(Value("MonthlyCost", [](O& o) { return o.MonthlyCost(); }));
  option.DefineProperty(Value("Visible", [](O& o) { return o.Visible(); }));
  // The option's own monthly rows, with their class from "RetireBaseClass".
  option.DefineProperty(Part<O>("MonthlyValues", [](O& o) { return &o.MonthlyValues(); }, "TActRetireMonths"));
  // Bit n for the n-th customisable value (monthly value 1, percent of
  // primary 2, client value 4, client percent 8, spouse value 16, spouse
  // percent 32).
  option.DefineProperty(Value("CustomizedValues", [](O& o) { return static_cast<int>(o.CustomizedValues()); }));
  // A list of doubles no library declares: scripts hold it and pass it on.
  option.DefineProperty(Part<O>("AnnualIncomes", [](O& o) { return &o.AnnualIncomeList(); }, "TDoubleList"));
  option.DefineProperty(Value("IsPrimary", [](O& o) { return o.IsPrimary(); }));
  option.DefineProperty(Value("IsPopup", [](O& o) { return o.IsPopup(); }));
  option.DefineProperty(Value("TotalRetireDist", [](O& o) { return o.TotalRetireDist(); }));
}

}  // namespace

void DeclareDBActBaseOption(ScriptDeclarations& d, const char* aName, const char* aAncestor) {
  ScriptClassDef& option = d.DeclareClass<O>(aName, aAncestor);
  DeclareOptionMethods(option);
  DeclareOptionProperties(option);
}

void DeclareDBActBaseOptions(ScriptDeclarations& d, const char* aName, const char* aAncestor) {
  using L = TDBActBaseOptions;
  ScriptClassDef& list = d.DeclareClass<L>(aName, aAncestor);
  list.DefineMethod(CreateBoundTo<L, TDBAccount>("aDBAct: TDBAccount", "the defined-benefit account it belongs to"));
  // Only an option the script created and still holds moves into the list;
  // one another list owns stays where it is.
  list.DefineMethod(RawMethod("Add", "AItem: TDBActBaseOption", 1, ScriptResultKind::srkInteger,
                              [](ScriptCallContext& ctx) {
                                L& l = ctx.Self<L>();
                                std::unique_ptr<TDBActBaseOption> item = ctx.AdoptArg<TDBActBaseOption>(0);
                                if (!item) throw EKIVUException("Add needs the payment option to add");
                                l.Add(std::move(item));
                                ctx.SetResult(ScriptValue(l.Count() - 1));
                              }));
  list.DefineMethod(Method("GetIndexByName", "aName: String; aMustBeVisible: boolean",
                           [](L& l, const std::string& aName, bool aVisible) {
                             return l.GetIndexByName(aName, aVisible);
                           }));
  list.DefineMethod(Method("IndexByID", "aID: integer", [](L& l, int aID) { return l.IndexByID(aID); }));
  list.DefineMethod(Method("IndexByFullName", "aFullName: string",
                           [](L& l, const std::string& aName) { return l.IndexByFullName(aName); }));
  list.DefineMethod(Method("GetIdxFromVisibleIdx", "aIndex: integer",
                           [](L& l, int aIndex) { return l.GetIdxFromVisibleIdx(aIndex); }));
  list.DefineMethod(Method("GetVisibleIdxIdx", "aIndex: integer",
                           [](L& l, int aIndex) { return l.GetVisibleIdxIdx(aIndex); }));
  list.DefineMethod(Method("RunningScript", "", [](L& l) { return l.RunningScript(); }));
  list.DefineMethod(Method("HasHiddenOptions", "", [](L& l) { return l.HasHiddenOptions(); }));
  list.DefineMethod(Method("InitVisibility", "", [](L& l) { l.InitVisibility(); }));
  list.DefineProperty(OfClass(Indexed<L, std::string, bool>("ByName",
                                                           [](L& l, const std::string& aName, bool aVisible) {
                                                             const int i = l.GetIndexByName(aName, aVisible);
                                                             return i < 0 ? nullptr : l.Items(i);
                                                           }),
                              "TDBActBaseOption"));
  list.DefineProperty(OfClass(Indexed<L, int>("ByID", [](L& l, int aID) { return l.ByID(aID); }), "TDBActBaseOption"));
  list.DefineProperty(Get<L>("Customized", [](L& l) { return l.Customized(); }));
  list.DefineProperty(Get<L>("VisibleCount", [](L& l) { return l.VisibleCount(); }));
  list.DefineProperty(OfClass(Indexed<L, int>("VisibleOptions", [](L& l, int aIndex) { return l.VisibleOptions(aIndex); }),
                              "TDBActBaseOption"));
  list.DefineProperty(GetSet<bool, L>("PercentCreditingRequired", [](L& l) { return l.PercentCreditingRequired(); },
                                      [](L& l, bool v) { l.SetPercentCreditingRequired(v); }));
}

void DeclareDBActPrimaryOption(ScriptDeclarations& d, const char* aName, const char* aAncestor) {
  using P = TDBActPrimaryOption;
  ScriptClassDef& primary = d.DeclareClass<P>(aName, aAncestor);
  primary.DefineProperty(Get<P>("SpouseHasPercent", [](P& p) { return p.SpouseHasPercent(); }));
  primary.DefineProperty(Get<P>("GuaranteeCount", [](P& p) { return p.GuaranteeCount(); }));
}

void DeclareDBActOption(ScriptDeclarations& d, const char* aName, const char* aAncestor) {
  using S = TDBActOption;
  ScriptClassDef& option = d.DeclareClass<S>(aName, aAncestor);
  option.DefineMethod(Method("ClearCustomization", "", [](S& s) { s.ClearCustomization(); }));
  option.DefineProperty(Part<S>("PlanOption", [](S& s) { return s.PlanOption(); }, "TDBPlanOption"));
  option.DefineProperty(Get<S>("OptionTableMsg", [](S& s) { return static_cast<int>(s.OptionTableMsg()); }));
  option.DefineProperty(Get<S>("OptionTableClientAge", [](S& s) { return s.OptionTableClientAge(); }));
  option.DefineProperty(Get<S>("OptionTableSpouseAge", [](S& s) { return s.OptionTableSpouseAge(); }));
}

}  // namespace kivu
