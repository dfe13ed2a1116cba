// The payout options of a defined-benefit plan as plan scripts reach them.
// An option's own scripter stays the program's: scripts see only whether it
// exists and what its script defines.
#include <memory>
#include <utility>

#include "plans/plan/db_options.h"
#include "plans/plan/pension_plan.h"
#include "bindings/db_plan_class_rows.h"
#include "bindings/script_library_rows.h"
#include "shared/rtl/exceptions.h"

namespace kivu::db_plan_rows {

using namespace script_rows;

namespace {

// An object the program keeps to itself, as a value a script can hold,
// compare and test against nil.
ScriptValue Opaque(TKIVUObject* aObject) { return aObject ? ScriptValue::Object(aObject) : ScriptValue::Nil(); }

// No library hands INI files to scripts: only nil can be passed, which
// saves and loads nothing.
void RefuseIniFile(ScriptCallContext& aCtx, const char* aName) {
  if (aCtx.Arg(0).AsObject()) throw EKIVUException(std::string(aName) + " takes an INI file");
}

// The var arguments 2 to 4 of a table look-up: the warning and the two ages
// naming the cell, written back as integers.
void TablePercent(ScriptCallContext& aCtx, const TDBPlanOptionTable& aTable) {
  TDBOptionTableWarningMsgType warning = dbotwmtNone;
  float clientAge = 0, spouseAge = 0;
  const double value = aTable.GetPercent(static_cast<float>(aCtx.Arg(0).AsDouble()),
                                         static_cast<float>(aCtx.Arg(1).AsDouble()), warning, clientAge, spouseAge);
  aCtx.SetVarArg(2, ScriptValue(static_cast<int>(warning)));
  aCtx.SetVarArg(3, ScriptValue(static_cast<int>(clientAge)));
  aCtx.SetVarArg(4, ScriptValue(static_cast<int>(spouseAge)));
  aCtx.SetResult(ScriptValue(value));
}

void DefineBaseOptionMembers(ScriptClassDef& c) {
  using O = TDBPlanBaseOption;
  c.DefineMethod(Destroy<O>());
  c.DefineMethod(Method("SetDescription", "aDescript: String", [](O& o, std::string aText) { o.SetDescription(std::move(aText)); }));
  c.DefineMethod(Method("InitScripter", "", [](O& o) { o.InitScripter(); }));
  c.DefineMethod(Method("ScriptContains", "aSearchStr: string", [](O& o, const std::string& aText) { return o.ScriptContains(aText); }));
  c.DefineProperty(Get<O>("Guarantee", [](O& o) { return o.Guarantee(); }));
  c.DefineProperty(Field<O>("Name", &O::Name, &O::SetName));
  c.DefineProperty(Part<O>("Description", [](O& o) -> TKIVUObject* { return &o.DescriptionRef(); }, "TStream"));
  c.DefineProperty(Field<O>("DescriptionTxt", &O::DescriptionTxt, &O::SetDescriptionTxt));
  c.DefineProperty(Field<O>("ShortName", &O::ShortName, &O::SetShortName));
  c.DefineProperty(Field<O>("FullName", &O::FullName, &O::SetFullName));
  c.DefineProperty(Field<O>("SpousePercent", &O::SpousePercent, &O::SetSpousePercent));
  c.DefineProperty(Field<O>("GuaranteeCount", &O::GuaranteeCount, &O::SetGuaranteeCount));
  c.DefineProperty(Field<O>("ScriptErrorOccurred", &O::ScriptErrorOccurred));
  c.DefineProperty(Field<O>("ScriptErrorMsg", &O::ScriptErrorMsg));
  c.DefineProperty(Get<O>("TMSScripter2", [](O& o) { return Opaque(o.ScripterRef()); }));
  c.DefineProperty(Indexed<O, std::int64_t>("ScriptedCalc", [](O& o, std::int64_t aProc) {
    return aProc > 0 && aProc < O::kScriptedCalcCount && o.ScriptedCalc(static_cast<int>(aProc));
  }));
  c.DefineProperty(Get<O>("TMSScripterText", [](O& o) { return o.TMSScripterText(); }));
  c.DefineProperty(Field<O>("Scripted", &O::Scripted, &O::SetScripted));
  c.DefineProperty(Field<O>("TMSScript", &O::TMSScript, &O::SetTMSScript));
  c.DefineProperty(Part<O>("ScriptLineAdjs", [](O& o) { return &o.ScriptLineAdjs(); }, "TScriptLineAdjs"));
  c.DefineProperty(Get<O>("ScripterInitialized", [](O& o) { return o.ScripterInitialized(); }));
  c.DefineProperty(Get<O>("ActiveProc", [](O& o) { return static_cast<int>(o.ActiveProc()); }));
  c.DefineProperty(Get<O>("RunningScript", [](O& o) { return o.RunningScript(); }));
}

}  // namespace

void DeclareBaseOption(ScriptDeclarations& d) {
  using O = TDBPlanBaseOption;
  ScriptClassDef& c = d.DeclareClass<O>("TDBPlanBaseOption", kRoot);
  c.DefineMethod(RawMethod("Create", "aDBPlan: TDBPlan", 1, ScriptResultKind::srkClass,
                           [](ScriptCallContext& ctx) {
                             ctx.SetResult(ctx.Services().OwnObject(std::make_unique<O>(ctx.ObjectArg<TDBPlan>(0))));
                           },
                           true));
  DefineBaseOptionMembers(c);
}

void DeclarePrimaryOption(ScriptDeclarations& d) {
  using O = TDBPlanPrimaryOption;
  ScriptClassDef& c = d.DeclareClass<O>("TDBPlanPrimaryOption", "TDBPlanBaseOption");
  c.DefineMethod(RawMethod("Create", "aDBPlan: TDBPlan", 1, ScriptResultKind::srkClass,
                           [](ScriptCallContext& ctx) {
                             ctx.SetResult(ctx.Services().OwnObject(std::make_unique<O>(ctx.ObjectArg<TDBPlan>(0))));
                           },
                           true));
  c.DefineMethod(Destroy<O>());
  c.DefineMethod(Method("Clear", "", [](O& o) { o.Clear(); }));
  c.DefineProperty(Get<O>("SpouseHasPercent", [](O& o) { return o.SpouseHasPercent(); }));
  c.DefineProperty(Field<O>("SpouseBenefitLoss", &O::SpouseBenefitLoss, &O::SetSpouseBenefitLoss));
  c.DefineProperty(Get<O>("SpouseBenefitLossNotes", [](O& o) { return Opaque(&o.SpouseBenefitLossNotesRef()); }));
}

void DeclareOptionTable(ScriptDeclarations& d) {
  using T = TDBPlanOptionTable;
  ScriptClassDef& c = d.DeclareClass<T>("TDBPlanOptionTable", kRoot);
  c.DefineMethod(RawMethod("Create", "aOption: TDBPlanBaseOption", 1, ScriptResultKind::srkClass,
                           [](ScriptCallContext& ctx) {
                             auto* option = ctx.ObjectArg<TDBPlanBaseOption>(0);
                             if (!option) throw EKIVUException("TDBPlanOptionTable.Create needs an option");
                             ctx.SetResult(ctx.Services().OwnObject(
                                 std::make_unique<T>(option->Plan(), dynamic_cast<TDBPlanOption*>(option))));
                           },
                           true));
  c.DefineMethod(Destroy<T>());
  c.DefineMethod(AssignFrom<T>("aTable: TDBPlanOptionTable"));
  for (const char* name : {"SaveToINIFile", "LoadFromINIFile"})
    c.DefineMethod(RawMethod(name, "aIF: TMemINIFile; aSection: String", 2, ScriptResultKind::srkNone,
                             [name](ScriptCallContext& ctx) {
                               ctx.Self<T>();
                               RefuseIniFile(ctx, name);
                             }));
  ScriptFunctionDef percent = RawMethod(
      "GetPercent",
      "aClientAge: single; aSpouseAge: single; aMsgType: TDBOptionTableWarningMsgType; aClientProblemAge: integer; "
      "aSpouseProblemAge: integer",
      5, ScriptResultKind::srkVariant, [](ScriptCallContext& ctx) { TablePercent(ctx, ctx.Self<T>()); });
  percent.ByRefPositions = {2, 3, 4};
  c.DefineMethod(std::move(percent));
  c.DefineProperty(Field<T>("RequiresSpouseDOB", &T::RequiresSpouseDOB, &T::SetRequiresSpouseDOB));
  c.DefineProperty(Field<T>("TranslateMethod", &T::TranslateMethod, &T::SetTranslateMethod));
  c.DefineProperty(Get<T>("MinClientAge", [](T& t) { return t.MinClientAge(); }));
  c.DefineProperty(Get<T>("MaxClientAge", [](T& t) { return t.MaxClientAge(); }));
  c.DefineProperty(Get<T>("MinSpouseAge", [](T& t) { return t.MinSpouseAge(); }));
  c.DefineProperty(Get<T>("MaxSpouseAge", [](T& t) { return t.MaxSpouseAge(); }));
}

void DeclareOption(ScriptDeclarations& d) {
  using O = TDBPlanOption;
  ScriptClassDef& c = d.DeclareClass<O>("TDBPlanOption", "TDBPlanBaseOption");
  c.DefineMethod(RawMethod(
      "Create",
      "aDBPlan: TDBPlan; aOptions: TDBPlanOptions; aOptionID: integer; aOrder: integer; aOptionName: String; "
      "aDescrip: TStream; aClientPercent: double; aSpousePercent: double; aSpousePercentMethod: "
      "TDBSpousePercentMethod; aGuaranteeCount: integer; aScripted: boolean",
      11, ScriptResultKind::srkClass,
      [](ScriptCallContext& ctx) {
        // The description comes from another option's Description; nil
        // leaves it empty.
        std::string description;
        if (TKIVUObject* stream = ctx.Arg(5).AsObject()) {
          auto* ref = dynamic_cast<TOptionDescriptionRef*>(stream);
          if (!ref) throw EKIVUException("TDBPlanOption.Create takes its description from an option's Description");
          description = ref->Option().Description();
        }
        ctx.SetResult(ctx.Services().OwnObject(std::make_unique<O>(
            ctx.ObjectArg<TDBPlan>(0), ctx.ObjectArg<TDBPlanOptions>(1), static_cast<int>(ctx.Arg(2).AsInt64()),
            static_cast<int>(ctx.Arg(3).AsInt64()), ctx.Arg(4).AsString(), std::move(description),
            ctx.Arg(6).AsDouble(), ctx.Arg(7).AsDouble(), CheckedEnum<TDBSurvivorBaseMethod>(ctx.Arg(8)),
            static_cast<int>(ctx.Arg(9).AsInt64()), ctx.Arg(10).AsBoolean())));
      },
      true));
  c.DefineMethod(Destroy<O>());
  c.DefineMethod(Method("Assign", "aOption: TDBPlanOption", [](O& o, O* a) {
    if (a && a != &o) o.Assign(*a);
  }));
  ScriptFunctionDef percent = RawMethod(
      "GetOptionTablePercent",
      "aClientAge: double; aSpouseAge: double; aWarningType: TDBOptionTableWarningMsgType; aClientProblemAge: integer; "
      "aSpouseProblemAge: integer",
      5, ScriptResultKind::srkVariant, [](ScriptCallContext& ctx) { TablePercent(ctx, ctx.Self<O>().Table()); });
  percent.ByRefPositions = {2, 3, 4};
  c.DefineMethod(std::move(percent));
  c.DefineProperty(Field<O>("OptionID", &O::OptionID));
  c.DefineProperty(Field<O>("Order", &O::Order));
  c.DefineProperty(Get<O>("Popup", [](O& o) { return o.Popup(); }));
  c.DefineProperty(Part<O>("Table", [](O& o) { return &o.Table(); }, "TDBPlanOptionTable"));
  c.DefineProperty(Field<O>("ClientPercent", &O::ClientPercent, &O::SetClientPercent));
  c.DefineProperty(Get<O>("Info", [](O& o) { return o.Info(); }));
  c.DefineProperty(Field<O>("SpousePercentMethod", &O::SpousePercentMethod));
  c.DefineProperty(Get<O>("Editable", [](O& o) { return o.Editable(); }));
  c.DefineProperty(Field<O>("EditPrimaryPercent", &O::EditPrimaryPercent, &O::SetEditPrimaryPercent));
  c.DefineProperty(Field<O>("EditClientPercent", &O::EditClientPercent, &O::SetEditClientPercent));
  c.DefineProperty(Field<O>("EditSpousePercent", &O::EditSpousePercent, &O::SetEditSpousePercent));
  c.DefineProperty(Field<O>("EditSpouseDollar", &O::EditSpouseDollar, &O::SetEditSpouseDollar));
  c.DefineProperty(Field<O>("Visible", &O::Visible, &O::SetVisible));
  c.DefineProperty(Field<O>("MinCustomSpousePercent", &O::MinCustomSpousePercent, &O::SetMinCustomSpousePercent));
  c.DefineProperty(Field<O>("MaxCustomSpousePercent", &O::MaxCustomSpousePercent, &O::SetMaxCustomSpousePercent));
}

void DeclareOptions(ScriptDeclarations& d) {
  using L = TDBPlanOptions;
  ScriptClassDef& c = d.DeclareClass<L>("TDBPlanOptions", "");
  c.DefineMethod(RawMethod("Create", "aDBPlan: TDBPlan", 1, ScriptResultKind::srkClass,
                           [](ScriptCallContext& ctx) {
                             ctx.SetResult(ctx.Services().OwnObject(std::make_unique<L>(ctx.ObjectArg<TDBPlan>(0))));
                           },
                           true));
  c.DefineMethod(RawMethod("Add", "AItem: TDBPlanOption", 1, ScriptResultKind::srkInteger, [](ScriptCallContext& ctx) {
    L& list = ctx.Self<L>();
    std::unique_ptr<TDBPlanOption> item = ctx.AdoptArg<TDBPlanOption>(0);
    if (!item) throw EKIVUException("No item to add: the argument is nil");
    ctx.SetResult(ScriptValue(list.Add(std::move(item))));
  }));
  c.DefineMethod(Method("IndexByFullName", "aFullName: string", [](L& l, const std::string& aName) { return l.IndexByFullName(aName); }));
  c.DefineMethod(OfClass(Method("ByID", "aID: integer", [](L& l, int aID) { return l.ByID(aID); }), "TDBPlanOption"));
  c.DefineMethod(Method("ScriptContains", "aSearchStr: string", [](L& l, const std::string& aText) { return l.ScriptContains(aText); }));
  c.DefineMethod(AssignFrom<L>("aOptions: TDBPlanOptions"));
  c.DefineProperty(OfClass(Indexed<L, int>("Items", [](L& l, int aIndex) { return l.Items(aIndex); }), "TDBPlanOption"));
  c.DefineProperty(OfClass(Indexed<L, std::string>("ByName", [](L& l, const std::string& aName) { return l.ByName(aName); }),
                           "TDBPlanOption"));
  c.DefineProperty(Get<L>("HasCustomCalcs", [](L& l) { return l.HasCustomCalcs(); }));
  c.DefineProperty(Get<L>("Count", [](L& l) { return l.Count(); }));
  c.DefineProperty(Field<L>("PopupTextMethod", &L::PopupTextMethod, &L::SetPopupTextMethod));
  c.DefineProperty(Field<L>("CustomPopupText", &L::CustomPopupText, &L::SetCustomPopupText));
  c.DefineProperty(Field<L>("CalcsUsePercentOfPrimary", &L::CalcsUsePercentOfPrimary, &L::SetCalcsUsePercentOfPrimary));
  c.DefineProperty(Get<L>("PopupText", [](L& l) { return l.PopupText(); }));
  c.DefineProperty(Field<L>("InterpolateAgeMethod", &L::InterpolateAgeMethod, &L::SetInterpolateAgeMethod));
  c.DefineProperty(Field<L>("NumDecSurvivorPercent", &L::NumDecSurvivorPercent, &L::SetNumDecSurvivorPercent));
  c.DefineProperty(Field<L>("NumDecOptionGrid", &L::NumDecOptionGrid, &L::SetNumDecOptionGrid));
  c.DefineProperty(Get<L>("VisibilityScripted", [](L& l) { return l.VisibilityScripted(); }));
}

}  // namespace kivu::db_plan_rows
