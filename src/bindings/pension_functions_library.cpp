// "PensionFunctions": the plan catalogue (TPensionPlanData) and the plan
// questions plan scripts ask by plan ID or of a plan. The catalogue's class
// shares its script name with the plan record of "PensionPlanClass"; this
// library is added first, so the name stands for the catalogue, while a
// plan record still answers as a record.
#include <memory>
#include <string>

#include "model/model_exceptions.h"
#include "plans/plan/custom_calc_lookup_table.h"
#include "plans/pension_plan_data.h"
#include "plans/plan_utilities.h"
#include "bindings/projection_script_libraries.h"
#include "bindings/script_ini_file.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {

using namespace script_rows;
using P = TPensionPlanData;

// An argument the program member cannot do without.
template <class T>
T& Needed(const ScriptCallContext& aCtx, int aIndex, const char* aMethod, const char* aParam) {
  T* object = aCtx.ObjectArg<T>(aIndex);
  if (!object) throw EKIVUException(Format("%s: %s is nil", {std::string(aMethod), std::string(aParam)}));
  return *object;
}

// The new plan is the script's. One the script neither frees nor hands to
// an owner is freed when the run that made it ends, so that plans made in a
// loop or kept in a local variable do not pile up for the scripter's life;
// a variable still holding it then reads as freed.
ScriptFunctionDef CreatePlanWithDataMethod() {
  return OfClass(
      RawMethod("CreatePlanWithData", "aPlanID: integer; aSourceIF: TMemINIFile", 2, ScriptResultKind::srkClass,
                [](ScriptCallContext& ctx) {
                  P& data = ctx.Self<P>();
                  const int planID = ctx.Arg(0).AsInteger();
                  const auto* source = ctx.ObjectArg<TScriptIniFile>(1);
                  if (!source)
                    throw ERetirePlanException(Format("Unable to load pension %d, no plan definition given", {planID}));
                  if (!source->Ini().ValueExists("Main", "PlanType"))
                    throw ERetirePlanException(
                        Format("Unable to load pension %d, the plan definition holds no plan", {planID}));
                  std::unique_ptr<TPensionPlan> plan = data.CreatePlanWithData(planID, source->Ini());
                  const TObjectHandle handle = plan->Handle();
                  ctx.SetResult(ctx.Services().OwnObject(std::move(plan)));
                  ScriptRuntimeServices* services = &ctx.Services();
                  services->AtRunEnd([services, handle] {
                    TKIVUObject* left = handle.Get();
                    if (left && services->OwnsObject(left)) services->AdoptObject(left).reset();
                  });
                }),
      "TPensionPlan");
}

// The lookup-table procedures are the catalogue's class procedures: the
// tables and the INI object stay the script's.
template <class Table, class Fn>
ScriptFunctionDef TableProcedure(const char* aName, const char* aText, Fn aFn) {
  return RawMethod(aName, aText, 3, ScriptResultKind::srkNone, [aName, aFn](ScriptCallContext& ctx) {
    TScriptIniFile& ini = Needed<TScriptIniFile>(ctx, 0, aName, "aIF");
    Table& table = Needed<Table>(ctx, 2, aName, "aTable");
    aFn(PensionPlanData(), ini.Ini(), ctx.Arg(1).AsString(), table);
  }, true);
}

void DeclareCatalogue(ScriptDeclarations& d) {
  ScriptClassDef& data = d.DeclareClass<P>("TPensionPlanData", "TObject");
  data.DefineMethod(ScriptConstructor<P>());
  data.DefineMethod(Destroy<P>());
  // Kept as a name only: it hands every script an empty value.
  data.DefineMethod(RawMethod("GetEmployeePercent",
                              "aPlanID: integer; aSalary: double; aDOE: TDate; aCurrDate: TDate; aEmploymentAge: double",
                              5, ScriptResultKind::srkVariant, [](ScriptCallContext&) {}));
  data.DefineMethod(CreatePlanWithDataMethod());
  data.DefineMethod(RawMethod("GetStateName", "aID: integer", 1, ScriptResultKind::srkVariant,
                              [](ScriptCallContext& ctx) {
                                ctx.SetResult(ScriptValue(PensionPlanData().GetStateName(ctx.Arg(0).AsInteger())));
                              }, true));
  using T = TCustomCalcLookupTable;
  using L = TCustomCalcLookupTables;
  data.DefineMethod(TableProcedure<T>(
      "LoadLookupTable", "aIF: TMemINIFile; aSection: string; aTable: TCustomCalcLookupTable",
      [](P& p, TMemIniFile& aIF, const std::string& aSection, T& aTable) { p.LoadLookupTable(aIF, aSection, aTable); }));
  data.DefineMethod(TableProcedure<L>(
      "LoadLookupTables", "aIF: TMemINIFile; aSection: string; aTables: TCustomCalcLookupTables",
      [](P& p, TMemIniFile& aIF, const std::string& aSection, L& aTables) { p.LoadLookupTables(aIF, aSection, aTables); }));
  data.DefineMethod(TableProcedure<T>(
      "SaveLookupTable", "aIF: TMemINIFile; aSection: string; aTable: TCustomCalcLookupTable",
      [](P& p, TMemIniFile& aIF, const std::string& aSection, T& aTable) { p.SaveLookupTable(aIF, aSection, aTable); }));
  data.DefineMethod(TableProcedure<L>(
      "SaveLookupTables", "aIF: TMemINIFile; aSection: string; aTables: TCustomCalcLookupTables",
      [](P& p, TMemIniFile& aIF, const std::string& aSection, L& aTables) { p.SaveLookupTables(aIF, aSection, aTables); }));

  // Kept as a name only: reading it gives the empty value.
  ScriptPropertyDef contrib;
  contrib.Name = "EmployeeContrib";
  contrib.IndexCount = 6;
  contrib.Getter = [](ScriptCallContext&) {};
  data.DefineProperty(std::move(contrib));
  data.DefineProperty(Indexed<P, int>("PlanType", [](P& p, int aPlanID) { return p.GetPensionPlanType(aPlanID); }));
}

const std::vector<TScriptClassRow>& PensionFunctionsRows() {
  static const std::vector<TScriptClassRow> rows = {
      {{"TPensionPlanData", "TObject"}, DeclareCatalogue},
  };
  return rows;
}

void DeclareFunctions(ScriptDeclarations& d) {
  d.DeclareFunction(ScriptFunction("GetLifeExpectMethodDescrip", "aLifeExpectMethod: TLifeExpectMethod; aOffset: double",
                                   [](int aMethod, double aOffset) {
                                     // Any ordinal reaches the program, which names the one it does not know.
                                     return GetLifeExpectMethodDescrip(static_cast<TLifeExpectMethod>(aMethod), aOffset);
                                   }));
  d.DeclareFunction(OfClass(ScriptFunction("PensionPlanData", "", [] { return &PensionPlanData(); }),
                            "TPensionPlanData"));
  d.DeclareFunction(ScriptFunction("GetIsFederalPlan", "aPlanID: integer", [](int aPlanID) { return GetIsFederalPlan(aPlanID); }));
  d.DeclareFunction(ScriptFunction("GetIsCSRSOffset", "aPlanID: integer", [](int aPlanID) { return GetIsCSRSOffset(aPlanID); }));
  d.DeclareFunction(ScriptFunction("GetFERTransferDateValid", "aDate: TDateTime",
                                   [](double aDate) { return GetFERTransferDateValid(aDate); }));
  d.DeclareFunction(ScriptFunction("GetPensionPlanDOEWarningMsg", "aPlan: TPensionPlan; aDOE: TDate",
                                   [](TPensionPlan* aPlan, double aDOE) { return GetPensionPlanDOEWarningMsg(aPlan, aDOE); }));
}

}  // namespace

std::vector<TScriptClassInfo> PensionFunctionsLibraryClasses() { return ClassInfosOf(PensionFunctionsRows()); }

void DeclarePensionFunctionsLibrary(ScriptDeclarations& aDecl) {
  DeclareClassRows(aDecl, PensionFunctionsRows());
  DeclareFunctions(aDecl);
  aDecl.DeclareConstant("ritNeed", ScriptValue(0));
  aDecl.DeclareConstant("ritSource", ScriptValue(1));
}

}  // namespace kivu
