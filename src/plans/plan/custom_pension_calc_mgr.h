#pragma once
// A plan's scripted custom calculations: each script is bound to one hook of
// the benefit calculation, compiled on its first run, handed named values in
// and out through its globals, and shares the plan's "gv_" globals with the
// plan's other scripts. Compile and run errors become framed messages that
// name the plan, the calculation (or the include) and the position.
#include <array>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/model_enums.h"
#include "plans/custom/global_script_vars.h"
#include "plans/plan/custom_calc_includes.h"
#include "plans/plan/custom_calc_lookup_table.h"
#include "plans/plan/plan_script_error.h"
#include "script/engine/scripter.h"
#include "shared/enum_set.h"
#include "shared/rtl/datetime.h"
#include "shared/rtl/kivu_object.h"

namespace kivu {

class TPensionPlan;

using TCustomPensionCalcTypesSet = TEnumSet<TCustomPensionCalcTypes>;

inline constexpr int kCustomPensionCalcTypeCount = cpcAfterCalcPrePenalty + 1;

// The hooks whose calculations take part in the retirement projection.
inline constexpr TCustomPensionCalcTypesSet RETIREMENT_SCRIPTING_CALCS{
    cpcAfterRequestFunds, cpcAfterReRequestFunds, cpcOverrideInflation, cpcDCOverrideERContrib,
    cpcDBCashActAdjContrib};

// The engine's error text up to its position part; a text without one,
// trimmed and closed with a period.
std::string CutEngineText(const std::string& aText);

// The display name, the procedure a hook's script defines and the globals it
// must declare.
std::string CustomCalcDisplayName(TCustomPensionCalcTypes aCalcType);
std::string CustomCalcRoutine(TCustomPensionCalcTypes aCalcType);
const std::vector<std::string>& CustomCalcRequiredGlobals(TCustomPensionCalcTypes aCalcType);

// A value handed to a hook's script; outputs are read back after the run,
// optional ones need not be declared by the script.
struct TScriptedVariable {
  std::string Name;
  ScriptValue Value;
  bool Output = false;
  bool Optional = false;

  void Init(std::string aName, ScriptValue aValue, bool aOutput = false, bool aOptional = false);
  bool IsNull() const { return Value.IsEmptyOrNull(); }
};
using TScriptedVariables = std::vector<TScriptedVariable>;

class TCustomPensionCalc : public TKIVUObject {
public:
  // aScript, when given, is read from its start.
  TCustomPensionCalc(TCustomPensionCalcTypes aCalcType, TScriptErrorHandler aRunError,
                     TScriptErrorHandler aCompileError, std::istream* aScript, bool aActive);
  std::string ClassName() const override { return "TCustomPensionCalc"; }

  TCustomPensionCalcTypes CalcType() const { return FCalcType; }
  std::string Name() const { return CustomCalcDisplayName(FCalcType); }
  bool Active() const { return FActive; }
  void SetActive(bool aValue) { FActive = aValue; }
  bool ScriptContains(std::string_view aSearchStr) const;
  void PrepareScript() {}
  void AddObject(const std::string& aName, TKIVUObject* aObj) { FScripter.AddObject(aName, aObj); }
  // "AccumDate", "Accumulator" and "CashAct", which a defined-benefit cash
  // account sets before every run of its hook and clears after it.
  void SetCashActObjects(TKIVUObject* aAccumDate, TKIVUObject* aAccumulator, TKIVUObject* aCashAct);
  TatPascalScripter& Scripter() { return FScripter; }
  TScriptLineAdjs& ScriptLineAdjs() { return FScriptLineAdjs; }
  const TScriptLineAdjs& ScriptLineAdjs() const { return FScriptLineAdjs; }
  // The script's plan-level globals (names beginning "gv_"), listed once
  // after the first compile.
  const std::vector<std::string>& GlobalNames() const { return FGlobalNames; }
  bool GlobalNamesListed() const { return FGlobalNamesListed; }
  // Compiles when needed and lists the plan globals once; false when the
  // compile failed and the error was handled.
  bool EnsureCompiled();
  // The hook's routine, found by name at its first run and again only
  // after the script is compiled anew.
  TScriptRoutineHandle& Routine() { return FRoutine; }

private:
  TatPascalScripter FScripter;
  TScriptRoutineHandle FRoutine;
  bool FActive;
  TCustomPensionCalcTypes FCalcType;
  TScriptLineAdjs FScriptLineAdjs;
  std::vector<std::string> FGlobalNames;
  bool FGlobalNamesListed = false;
  std::array<int, 3> FCashActSlots{};  // the scripter's places of the cash account's three names
};

// The calculation of the cost-of-living increase of a DB benefit: the account
// fills the fields, sets Value to PreviousValue, runs the hook and takes Value.
class TCustomPensionInflationCalc : public TCustomPensionCalc {
public:
  using TCustomPensionCalc::TCustomPensionCalc;
  std::string ClassName() const override { return "TCustomPensionInflationCalc"; }

  double Years = 0;
  double InitialValue = 0;
  double COLARate = 0;
  double Value = 0;
  double PreviousValue = 0;
  int CalendarYear = 0;
  int COLAEventCount = 0;
  TDateTime Date;
  double Age = 0;
};

class TCustomPensionCalcMgr : public TKIVUObject {
public:
  explicit TCustomPensionCalcMgr(TPensionPlan* aOwnerPlan);
  ~TCustomPensionCalcMgr() override;
  TCustomPensionCalcMgr(const TCustomPensionCalcMgr&) = delete;
  TCustomPensionCalcMgr& operator=(const TCustomPensionCalcMgr&) = delete;
  std::string ClassName() const override { return "TCustomPensionCalcMgr"; }

  TPensionPlan* OwnerPlan() const { return FOwnerPlan; }

  // Null for a type above the last hook or a script that failed.
  TCustomPensionCalc* AddCalc(TCustomPensionCalcTypes aCalcType, bool aActive, std::istream* aTMSStream);
  // The script with its include directives expanded first; an include that
  // cannot be expanded (one naming itself) is reported as a compile error.
  TCustomPensionCalc* AddCalc(TCustomPensionCalcTypes aCalcType, bool aActive, std::string aScript,
                              const TCustomCalctIncludces* aIncludes);
  // Removes every calculation and every plan global; refused (and nothing
  // removed) while a calculation of this manager runs.
  void Clear();
  // Raises ERetirePlanException while a calculation of this manager runs.
  void EnsureNotCalculating() const;
  // Copies the error flag only: a copy starts with no run in progress.
  void Assign(const TCustomPensionCalcMgr& aCalcMgr);

  // Inline for the answer "none of that type", which the projection's
  // hooks get every month from most plans.
  TCustomPensionCalc* ByType(TCustomPensionCalcTypes aCalcType, bool aMustBeActive) const {
    if (aCalcType >= 0 && aCalcType < kCustomPensionCalcTypeCount && !FTypes.Contains(aCalcType)) return nullptr;
    return FindByType(aCalcType, aMustBeActive);
  }
  bool Active(TCustomPensionCalcTypes aCalcType) const { return ByType(aCalcType, true) != nullptr; }
  TCustomPensionCalc* Items(TCustomPensionCalcTypes aCalcType) const { return ByType(aCalcType, false); }
  TCustomPensionCalc* ByIndex(int aIndex) const { return FCalcs.Items(aIndex); }
  // Every calculation, active or not.
  int CalcCount() const { return FCalcs.Count(); }
  // The number of active calculations.
  int Count() const;
  int ActiveCount() const { return Count(); }
  bool HasCustomCalcs() const { return Count() > 0; }
  void EnableAll();
  void AddObjectToScript(const std::string& aName, TKIVUObject* aObj);
  // AddObjectToScript of "AccumDate", "Accumulator" and "CashAct" at once.
  void AddCashActObjectsToScript(TKIVUObject* aAccumDate, TKIVUObject* aAccumulator, TKIVUObject* aCashAct);

  void RunScript(TCustomPensionCalc& aCPC);
  void RunCalc(TCustomPensionCalcTypes aCalcType);
  void RunCalc(TCustomPensionCalcTypes aCalcType, TScriptedVariables& aVariables);
  // The plan's initialization hook, with the plan added as "Plan".
  void RunInitializePlan();

  bool RunningScript(TCustomPensionCalcTypes aCalcType) const { return FRunning.Contains(aCalcType); }
  bool Calculating() const { return FRunDepth > 0; }
  bool HasRetirementScripting() const;
  bool ScriptContains(std::string_view aSearchStr, TCustomPensionCalcTypesSet& aTypes) const;
  bool ScriptContains(std::string_view aSearchStr) const;
  TCustomPensionCalcTypesSet ScriptContainsTypes(std::string_view aSearchStr) const;

  TCustomCalcLookupTables& LookupTables() { return FLookupTables; }
  const TCustomCalcLookupTables& LookupTables() const { return FLookupTables; }
  TCustomPensionCalc* CurrentCalc() const { return FCurrentCalc; }
  bool ErrorOccurred() const { return FErrorOccurred; }
  TGlobalScriptVars& GlobalVars() { return FGlobalVars; }
  const TPensoinPlanScriptErrorEvent& OnScriptError() const { return FOnScriptError; }
  void SetOnScriptError(TPensoinPlanScriptErrorEvent aEvent) { FOnScriptError = std::move(aEvent); }

private:
  TCustomPensionCalc* NewCalc(TCustomPensionCalcTypes aCalcType, bool aActive, std::istream* aScript);
  TCustomPensionCalc* Keep(std::unique_ptr<TCustomPensionCalc> aCalc);
  void CheckRequiredGlobals(TCustomPensionCalc& aCalc, const TScriptedVariables& aVariables);
  TCustomPensionCalc* FindByType(TCustomPensionCalcTypes aCalcType, bool aMustBeActive) const;
  void LoadPlanGlobals(TCustomPensionCalc& aCalc);
  void StorePlanGlobals(TCustomPensionCalc& aCalc);
  void ScriptError(bool aCompileTime, std::string& aText, int aLine, int aColumn, bool& aRaise);

  int FRunDepth = 0;
  TPensionPlan* FOwnerPlan;
  bool FErrorOccurred = false;
  TCustomPensionCalc* FCurrentCalc = nullptr;
  TOwnedList<TCustomPensionCalc> FCalcs;
  // Every type a calculation of FCalcs has (perhaps more, after a removal):
  // asking for a type the plan has no calculation of, as the projection
  // does for its hooks every month, is answered without reading the
  // calculations.
  TCustomPensionCalcTypesSet FTypes;
  TCustomCalcLookupTables FLookupTables;
  TCustomPensionCalcTypesSet FRunning;
  TPensoinPlanScriptErrorEvent FOnScriptError;
  std::array<bool, kCustomPensionCalcTypeCount> FChecked{};
  TGlobalScriptVars FGlobalVars;
};

}  // namespace kivu
