// The members of the pension account's own classes in "PensionAccountClass":
// monthly values and their list, comparison lines and their list, and the
// pension account.
#include <memory>
#include <string>

#include "bindings/pension_account_class_members.h"

#include "model/accounts/act_notations.h"
#include "pension/db_support_records.h"
#include "pension/pension_account.h"
#include "pension/pension_comparisons.h"
#include "plans/custom/custom_prompt_data.h"
#include "plans/plan/pension_plan.h"
#include "bindings/model/retire_base_class_rows.h"
#include "shared/cmdline.h"

namespace kivu::pension_account_rows {

using namespace script_rows;
using retire_base_rows::RetireAccountTypeMethod;

void DeclareMonthlyValues(ScriptDeclarations& d, const char* aName, const char* aAncestor) {
  using V = TPensionMonthlyValues;
  ScriptClassDef& row = d.DeclareClass<V>(aName, aAncestor);
  row.DefineMethod(RawMethod("Create", "aDate: TDate", 1, ScriptResultKind::srkClass,
                             [](ScriptCallContext& ctx) {
                               ctx.SetResult(ctx.Services().OwnObject(std::make_unique<V>(ctx.Arg(0).AsDouble())));
                             },
                             true));
  row.DefineProperty(Get<V>("Date", [](V& v) { return static_cast<double>(v.Date()); }));
  row.DefineProperty(Get<V>("Days", [](V& v) { return v.Days; }));
  row.DefineProperty(Get<V>("IsLeapYear", [](V& v) { return v.IsLeapYear; }));
  row.DefineProperty(Get<V>("ClientsAge", [](V& v) { return v.ClientsAge; }));
  row.DefineProperty(Get<V>("SpousesAge", [](V& v) { return v.SpousesAge; }));
  row.DefineProperty(Get<V>("Income", [](V& v) { return v.Income; }));
}

void DeclareMonthlyValuesList(ScriptDeclarations& d, const char* aName, const char* aAncestor) {
  using L = TPensionMonthlyValuesList;
  ScriptClassDef& list = d.DeclareClass<L>(aName, aAncestor);
  list.DefineMethod(OfClass(
      Method("Add",
             "aDate: TDate; aDays: integer; aIsLeapYear: boolean; aClientAge: double; aSpouseAge: double; "
             "aIncome: currency",
             [](L& l, double aDate, int aDays, bool aLeap, double aClientAge, double aSpouseAge, Currency aIncome) {
               return l.Add(aDate, aDays, aLeap, aClientAge, aSpouseAge, aIncome);
             }),
      "TPensionMonthlyValues"));
  list.DefineMethod(OfClass(Method("ItemByDate", "aDate: TDate", [](L& l, double aDate) { return l.ItemByDate(aDate); }),
                            "TPensionMonthlyValues"));
  list.DefineMethod(
      Method("IncomeThroughDate", "aDate: TDate", [](L& l, double aDate) { return l.IncomeThroughDate(aDate); }));
  list.DefineMethod(Method("IndexOfDate", "aDate: TDate", [](L& l, double aDate) { return l.IndexOfDate(aDate); }));
  list.DefineProperty(Get<L>("TotalIncome", [](L& l) { return l.TotalIncome(); }));
}

void DeclareComparison(ScriptDeclarations& d, const char* aName, const char* aAncestor) {
  using C = TPensionComparison;
  ScriptClassDef& item = d.DeclareClass<C>(aName, aAncestor);
  item.DefineMethod(RawMethod("Create", "aID: integer; aCategory: string; aTitle: string; aValue: string", 4,
                              ScriptResultKind::srkClass,
                              [](ScriptCallContext& ctx) {
                                ctx.SetResult(ctx.Services().OwnObject(std::make_unique<C>(
                                    ctx.Arg(0).AsInteger(), ctx.Arg(1).AsString(), ctx.Arg(2).AsString(),
                                    ctx.Arg(3).AsString())));
                              },
                              true));
  item.DefineMethod(Method("UpdateValues", "aCategory: string; aTitle: string; aValue: string",
                           [](C& c, std::string aCategory, std::string aTitle, std::string aValue) {
                             c.UpdateValues(std::move(aCategory), std::move(aTitle), std::move(aValue));
                           }));
  item.DefineMethod(Method("Assign", "aItem: TPensionComparison", [](C& c, C* aItem) {
    if (aItem && aItem != &c) c.Assign(*aItem);
  }));
  item.DefineProperty(Get<C>("ID", [](C& c) { return c.ID(); }));
  item.DefineProperty(Get<C>("Category", [](C& c) { return c.Category(); }));
  item.DefineProperty(Get<C>("Title", [](C& c) { return c.Title(); }));
  item.DefineProperty(Get<C>("Value", [](C& c) { return c.Value(); }));
}

void DeclareComparisons(ScriptDeclarations& d, const char* aName, const char* aAncestor) {
  using L = TPensionComparisons;
  ScriptClassDef& list = d.DeclareClass<L>(aName, aAncestor);
  list.DefineMethod(Method("Assign", "aItems: TPensionComparisons", [](L& l, L* aItems) {
    if (aItems && aItems != &l) l.Assign(*aItems);
  }));
  list.DefineMethod(OfClass(Method("Add", "aID: integer; aCategory: string; aTitle: string; aValue: string",
                                   [](L& l, int aID, const std::string& aCategory, const std::string& aTitle,
                                      const std::string& aValue) { return l.Add(aID, aCategory, aTitle, aValue); }),
                            "TPensionComparison"));
  list.DefineMethod(OfClass(Method("ByID", "aID: integer", [](L& l, int aID) { return l.ByID(aID); }),
                            "TPensionComparison"));
  list.DefineMethod(Method("Sort", "", [](L& l) { l.Sort(); }));
  list.DefineProperty(Get<L>("CategoryCount", [](L& l) { return l.CategoryCount(); }));
  list.DefineProperty(Indexed<L, int>("Category", [](L& l, int aIndex) { return l.Category(aIndex); }));
  list.DefineProperty(Indexed<L, TPensionComparison*>(
      "CategoryIdx", [](L& l, TPensionComparison* aItem) { return l.CategoryIdx(aItem); }));
}

void DefineCustomValueStreams(ScriptClassDef& aClass) {
  // No library hands streams to scripts: only nil can be passed, which
  // saves and loads nothing.
  for (const char* name : {"SaveCustomValuesToStream", "LoadCustomValuesFromStream"})
    aClass.DefineMethod(RawMethod(name, "aStream: TStream", 1, ScriptResultKind::srkNone, [name](ScriptCallContext& ctx) {
      ctx.Self<TPensionAccount>();
      if (ctx.Arg(0).AsObject()) throw EKIVUException(std::string(name) + " takes a stream");
    }));
}

void DeclarePensionAccount(ScriptDeclarations& d, const char* aName, const char* aAncestor) {
  using A = TPensionAccount;
  ScriptClassDef& act = d.DeclareClass<A>(aName, aAncestor);
  act.DefineMethod(RetireAccountTypeMethod(ScriptResultKind::srkEnum));
  act.DefineMethod(Method("Calculate", "", [](A& a) { a.Calculate(); }));
  act.DefineMethod(Method("ClearCustomization", "", [](A& a) { a.ClearCustomization(); }));
  act.DefineMethod(Method("Initialize", "", [](A& a) { a.Initialize(); }));
  act.DefineMethod(Method("ConfigChanged", "", [](A& a) { a.ConfigChanged(); }));
  act.DefineMethod(Method("AddCustomNotation", "aID: integer; aNotation: String",
                          [](A& a, int aID, const std::string& aNotation) {
                            // Diagnostic (negative) codes only in debug mode.
                            if (aID < 0 && !IsDebugMode()) return;
                            a.AddCustomNotation(aID, aNotation);
                          }));
  act.DefineMethod(Method("Update", "", [](A& a) { a.Update(); }));
  DefineCustomValueStreams(act);
  act.DefineProperty(Get<A>("Initialized", [](A& a) { return a.Initialized(); }));
  act.DefineProperty(Get<A>("ShowYOS", [](A& a) { return a.ShowYOS(); }));
  act.DefineProperty(Get<A>("ShowCreditingAndQualifingYOS", [](A& a) { return a.ShowCreditingAndQualifingYOS(); }));
  act.DefineProperty(Get<A>("AltActName", [](A& a) { return a.AltActName(); }));
  act.DefineProperty(Get<A>("AllowDateYOSMethod", [](A& a) { return a.AllowDateYOSMethod(); }));
  act.DefineProperty(Get<A>("PlanType", [](A& a) { return a.PlanType(); }));
  act.DefineProperty(Get<A>("PlanID", [](A& a) { return a.PlanID(); }));
  act.DefineProperty(Get<A>("CreditingYOS", [](A& a) { return a.CreditingYOS(); }));
  act.DefineProperty(Get<A>("HasCustomPrompts", [](A& a) { return a.HasCustomPrompts(); }));
  act.DefineProperty(Get<A>("IsCustomPlan", [](A& a) { return a.IsCustomPlan(); }));
  act.DefineProperty(Get<A>("RetireYOSAdjust", [](A& a) { return a.RetireYOSAdjust(); }));
  act.DefineProperty(Get<A>("CurrYOSAdjust", [](A& a) { return a.CurrYOSAdjust(); }));
  act.DefineProperty(Get<A>("RunningScript", [](A& a) { return a.RunningScript(); }));
  act.DefineProperty(OfClass(Get<A>("ScriptErrors", [](A& a) -> TKIVUObject* { return &a.ScriptErrorsObject(); }),
                             "TStrings"));
  // The coded notation list is no string list: it crosses as an opaque
  // object, so no string-list member can be called on it.
  act.DefineProperty(Get<A>("Notations", [](A& a) -> TKIVUObject* { return &a.Notations(); })).Kind =
      ScriptPropertyKind::sprkVariant;
  act.DefineProperty(OfClass(Get<A>("Comparisons", [](A& a) { return &a.Comparisons(); }), "TPensionComparisons"));
  act.DefineProperty(OfClass(Get<A>("Custom", [](A& a) { return &a.Custom(); }), "TCustomPromptDataMgr"));
  act.DefineProperty(
      Indexed<A, double>("CreditingYOSThrough", [](A& a, double aDate) { return a.CreditingYOSThrough(aDate); }));
  act.DefineProperty(GetSet<double, A>("ElectivePercent", [](A& a) { return a.ElectivePercent(); },
                                       [](A& a, double v) { a.SetElectivePercent(v); }));
  act.DefineProperty(GetSet<double, A>("ScriptedYOSEndDate", [](A& a) { return a.ScriptedYOSEndDate(); },
                                       [](A& a, double v) { a.SetScriptedYOSEndDate(v); }));
  act.DefineProperty(GetSet<std::string, A>("CustomPlanName", [](A& a) { return a.CustomPlanName(); },
                                            [](A& a, const std::string& v) { a.SetCustomPlanName(v); }));
  // The account owns its plan: it takes only a plan the script created, and
  // not while a script of its current plan runs (that would free it).
  ScriptPropertyDef plan = OfClass(Get<A>("Plan", [](A& a) { return a.Plan(); }), "TPensionPlan");
  plan.Setter = [](ScriptCallContext& ctx) {
    A& a = ctx.Self<A>();
    if (a.RunningScript()) throw EKIVUException("The plan cannot be replaced while one of its scripts runs");
    a.SetPlan(ctx.AdoptArg<TPensionPlan>(0));
  };
  act.DefineProperty(std::move(plan));
}

}  // namespace kivu::pension_account_rows
