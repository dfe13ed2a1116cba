#include "plans/plan/custom_pension_calc_mgr.h"

#include <algorithm>
#include <istream>
#include <sstream>

#include "model/model_exceptions.h"
#include "plans/plan/pension_plan.h"
#include "script/engine/script_errors.h"
#include "script/engine/script_libraries.h"
#include "shared/diag_logger.h"
#include "shared/enum_info.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {
constexpr int kEventTexts = 0;
constexpr int kRoutineTexts = 1;
constexpr int kVariableTexts = 2;

std::vector<std::string> SplitNames(std::string_view aText) {
  std::vector<std::string> names;
  std::size_t start = 0;
  while (start <= aText.size()) {
    const std::size_t comma = std::min(aText.find(',', start), aText.size());
    std::string name = Trim(aText.substr(start, comma - start));
    if (!name.empty()) names.push_back(std::move(name));
    start = comma + 1;
  }
  return names;
}

bool StartsWithPlanGlobalPrefix(std::string_view aName) {
  return aName.size() >= 3 && SameText(aName.substr(0, 3), "gv_");
}

void ReplaceAll(std::string& aText, std::string_view aWhat, std::string_view aWith) {
  for (std::size_t at = aText.find(aWhat); at != std::string::npos; at = aText.find(aWhat, at + aWith.size()))
    aText.replace(at, aWhat.size(), aWith);
}

// The entry routine's name, made once per hook rather than on every run.
const std::string& RoutineOf(TCustomPensionCalcTypes aCalcType) {
  static const auto kRoutines = [] {
    std::array<std::string, kCustomPensionCalcTypeCount> names;
    for (int t = 0; t < kCustomPensionCalcTypeCount; ++t)
      names[t] = CustomCalcRoutine(static_cast<TCustomPensionCalcTypes>(t));
    return names;
  }();
  return kRoutines[aCalcType];
}

void LogScript(TCustomPensionCalcTypes aCalcType, const std::string& aSource) {
  if (IsLoggingOn()) DiagLogger().SendMsgValue("Script for " + std::string(EnumName(aCalcType)), aSource);
}
}  // namespace

std::string CutEngineText(const std::string& aText) {
  std::size_t at = aText.find("Source position");
  if (at == std::string::npos) at = aText.find("Position");
  if (at != std::string::npos) return aText.substr(0, at);
  return Trim(aText) + ".";
}

std::string CustomCalcDisplayName(TCustomPensionCalcTypes aCalcType) {
  return std::string(EnumText(aCalcType, kEventTexts));
}

std::string CustomCalcRoutine(TCustomPensionCalcTypes aCalcType) {
  return std::string(EnumText(aCalcType, kRoutineTexts));
}

const std::vector<std::string>& CustomCalcRequiredGlobals(TCustomPensionCalcTypes aCalcType) {
  static const auto kLists = [] {
    std::array<std::vector<std::string>, kCustomPensionCalcTypeCount> lists;
    for (int t = 0; t < kCustomPensionCalcTypeCount; ++t)
      lists[t] = SplitNames(EnumText(static_cast<TCustomPensionCalcTypes>(t), kVariableTexts));
    return lists;
  }();
  return kLists[aCalcType];
}

void TScriptedVariable::Init(std::string aName, ScriptValue aValue, bool aOutput, bool aOptional) {
  Name = std::move(aName);
  Value = std::move(aValue);
  Output = aOutput;
  Optional = aOptional;
}

// ---- one calculation ----

TCustomPensionCalc::TCustomPensionCalc(TCustomPensionCalcTypes aCalcType, TScriptErrorHandler aRunError,
                                       TScriptErrorHandler aCompileError, std::istream* aScript, bool aActive)
    : FRoutine(RoutineOf(aCalcType)), FActive(aActive), FCalcType(aCalcType) {
  FScripter.SetSaveCompiledCode(true);
  if (aScript) {
    aScript->clear();
    aScript->seekg(0);
    FScripter.LoadSourceFromStream(*aScript);
  }
  FScripter.SetOptionExplicit(true);
  FScripter.SetOnCompileError(std::move(aCompileError));
  FScripter.SetOnRuntimeError(std::move(aRunError));
  AddScriptLibraries(FScripter, skPlanCalculation);
  // Added after the libraries, so that it is seen through the plan class
  // library once that is registered.
  FScripter.AddObject("CustomCalc", this);
  // Objects the plan and its accounts add later, some only just before the
  // hook that uses them runs: known by name now, so scripts that use them
  // compile whenever they are first compiled.
  for (const char* name : {"Plan", "Person"}) FScripter.DeclareObjectName(name);
  // A cash account sets these three before each of thousands of runs.
  const char* const cashActNames[] = {"AccumDate", "Accumulator", "CashAct"};
  for (std::size_t i = 0; i < FCashActSlots.size(); ++i) FCashActSlots[i] = FScripter.ObjectSlot(cashActNames[i]);
  LogScript(aCalcType, FScripter.SourceCode());
}

bool TCustomPensionCalc::ScriptContains(std::string_view aSearchStr) const {
  return FoldCase(FScripter.SourceCode()).find(FoldCase(aSearchStr)) != std::string::npos;
}

void TCustomPensionCalc::SetCashActObjects(TKIVUObject* aAccumDate, TKIVUObject* aAccumulator,
                                           TKIVUObject* aCashAct) {
  FScripter.SetObjectAt(FCashActSlots[0], aAccumDate);
  FScripter.SetObjectAt(FCashActSlots[1], aAccumulator);
  FScripter.SetObjectAt(FCashActSlots[2], aCashAct);
}

bool TCustomPensionCalc::EnsureCompiled() {
  if (!FScripter.Compiled() && !FScripter.Compile()) return false;
  if (!FGlobalNamesListed) {
    FGlobalNamesListed = true;
    for (const TScriptVariableInfo& g : FScripter.Globals())
      if (!g.IsConstant && StartsWithPlanGlobalPrefix(g.Name)) FGlobalNames.push_back(g.Name);
  }
  return true;
}

// ---- the manager ----

TCustomPensionCalcMgr::TCustomPensionCalcMgr(TPensionPlan* aOwnerPlan) : FOwnerPlan(aOwnerPlan) {}

TCustomPensionCalcMgr::~TCustomPensionCalcMgr() = default;

TCustomPensionCalc* TCustomPensionCalcMgr::NewCalc(TCustomPensionCalcTypes aCalcType, bool aActive,
                                                   std::istream* aScript) {
  FErrorOccurred = false;
  const auto onRun = [this](std::string& t, int l, int c, bool& r) { ScriptError(false, t, l, c, r); };
  const auto onCompile = [this](std::string& t, int l, int c, bool& r) { ScriptError(true, t, l, c, r); };
  std::unique_ptr<TCustomPensionCalc> calc =
      aCalcType == cpcOverrideInflation
          ? std::make_unique<TCustomPensionInflationCalc>(aCalcType, onRun, onCompile, aScript, aActive)
          : std::make_unique<TCustomPensionCalc>(aCalcType, onRun, onCompile, aScript, aActive);
  FCurrentCalc = calc.get();
  calc->PrepareScript();
  return Keep(std::move(calc));
}

TCustomPensionCalc* TCustomPensionCalcMgr::Keep(std::unique_ptr<TCustomPensionCalc> aCalc) {
  if (FErrorOccurred) {
    if (FCurrentCalc == aCalc.get()) FCurrentCalc = nullptr;
    return nullptr;
  }
  FTypes.Include(aCalc->CalcType());
  return FCalcs.Add(std::move(aCalc));
}

TCustomPensionCalc* TCustomPensionCalcMgr::AddCalc(TCustomPensionCalcTypes aCalcType, bool aActive,
                                                   std::istream* aTMSStream) {
  if (aCalcType < 0 || aCalcType >= kCustomPensionCalcTypeCount) return nullptr;
  return NewCalc(aCalcType, aActive, aTMSStream);
}

TCustomPensionCalc* TCustomPensionCalcMgr::AddCalc(TCustomPensionCalcTypes aCalcType, bool aActive,
                                                   std::string aScript, const TCustomCalctIncludces* aIncludes) {
  if (aCalcType < 0 || aCalcType >= kCustomPensionCalcTypeCount) return nullptr;
  std::istringstream none;
  TCustomPensionCalc* calc = NewCalc(aCalcType, aActive, &none);
  if (!calc) return nullptr;
  if (aIncludes) {
    try {
      aIncludes->ParseScript(aScript, &calc->ScriptLineAdjs());
    } catch (const EScriptCompileError& e) {
      // Reported like any compile error of the calculation; the calculation
      // is not kept.
      FCurrentCalc = calc;
      std::string text = e.what();
      bool raise = true;
      ScriptError(true, text, e.Line(), e.Column(), raise);
      FCurrentCalc = nullptr;
      FCalcs.Remove(calc);
      if (raise) throw EScriptCompileError(text, e.Line(), e.Column());
      return nullptr;
    }
  }
  calc->Scripter().SetSourceCode(std::move(aScript));
  LogScript(aCalcType, calc->Scripter().SourceCode());
  return calc;
}

void TCustomPensionCalcMgr::EnsureNotCalculating() const {
  // Removing the calculations would free the scripter that is running.
  if (Calculating())
    throw ERetirePlanException("The plan's custom calculations cannot be removed while one of them runs");
}

void TCustomPensionCalcMgr::Clear() {
  EnsureNotCalculating();
  FCurrentCalc = nullptr;
  FCalcs.Clear();
  FTypes = {};
  FGlobalVars.Clear();
  FChecked.fill(false);
}

void TCustomPensionCalcMgr::Assign(const TCustomPensionCalcMgr& aCalcMgr) {
  FErrorOccurred = aCalcMgr.FErrorOccurred;
}

TCustomPensionCalc* TCustomPensionCalcMgr::FindByType(TCustomPensionCalcTypes aCalcType, bool aMustBeActive) const {
  for (TCustomPensionCalc* calc : FCalcs)
    if (calc->CalcType() == aCalcType && (!aMustBeActive || calc->Active())) return calc;
  return nullptr;
}

int TCustomPensionCalcMgr::Count() const {
  return static_cast<int>(std::count_if(FCalcs.begin(), FCalcs.end(), [](const TCustomPensionCalc* c) { return c->Active(); }));
}

void TCustomPensionCalcMgr::EnableAll() {
  for (TCustomPensionCalc* calc : FCalcs) calc->SetActive(true);
}

void TCustomPensionCalcMgr::AddObjectToScript(const std::string& aName, TKIVUObject* aObj) {
  for (TCustomPensionCalc* calc : FCalcs) calc->AddObject(aName, aObj);
}

void TCustomPensionCalcMgr::AddCashActObjectsToScript(TKIVUObject* aAccumDate, TKIVUObject* aAccumulator,
                                                      TKIVUObject* aCashAct) {
  for (TCustomPensionCalc* calc : FCalcs) calc->SetCashActObjects(aAccumDate, aAccumulator, aCashAct);
}

bool TCustomPensionCalcMgr::HasRetirementScripting() const {
  for (const TCustomPensionCalc* calc : FCalcs)
    if (calc->Active() && RETIREMENT_SCRIPTING_CALCS.Contains(calc->CalcType())) return true;
  return false;
}

bool TCustomPensionCalcMgr::ScriptContains(std::string_view aSearchStr, TCustomPensionCalcTypesSet& aTypes) const {
  aTypes = {};
  for (const TCustomPensionCalc* calc : FCalcs)
    if (calc->ScriptContains(aSearchStr)) aTypes.Include(calc->CalcType());
  return !aTypes.Empty();
}

bool TCustomPensionCalcMgr::ScriptContains(std::string_view aSearchStr) const {
  TCustomPensionCalcTypesSet types;
  return ScriptContains(aSearchStr, types);
}

TCustomPensionCalcTypesSet TCustomPensionCalcMgr::ScriptContainsTypes(std::string_view aSearchStr) const {
  TCustomPensionCalcTypesSet types;
  ScriptContains(aSearchStr, types);
  return types;
}

void TCustomPensionCalcMgr::LoadPlanGlobals(TCustomPensionCalc& aCalc) {
  for (const std::string& name : aCalc.GlobalNames()) {
    const TGlobalScriptVar* stored = FGlobalVars.GetByName(name);
    aCalc.Scripter().SetGlobal(name, stored ? stored->Value() : ScriptValue::Null());
  }
}

void TCustomPensionCalcMgr::StorePlanGlobals(TCustomPensionCalc& aCalc) {
  for (const std::string& name : aCalc.GlobalNames()) FGlobalVars.AddUpdate(name, aCalc.Scripter().GetGlobal(name));
}

void TCustomPensionCalcMgr::RunScript(TCustomPensionCalc& aCPC) {
  const TCustomPensionCalcTypes type = aCPC.CalcType();
  struct Restore {
    TCustomPensionCalcMgr& M;
    TCustomPensionCalc* Previous;
    TCustomPensionCalcTypes Type;
    bool WasRunning;
    ~Restore() {
      --M.FRunDepth;
      if (!WasRunning) M.FRunning.Exclude(Type);
      M.FCurrentCalc = Previous;
    }
  } restore{*this, FCurrentCalc, type, FRunning.Contains(type)};
  ++FRunDepth;
  FRunning.Include(type);
  FCurrentCalc = &aCPC;
  FErrorOccurred = false;
  if (!aCPC.EnsureCompiled()) return;
  const bool hasGlobals = !aCPC.GlobalNames().empty();
  if (hasGlobals) LoadPlanGlobals(aCPC);
  aCPC.Scripter().ExecuteSubroutine(aCPC.Routine());
  if (hasGlobals) StorePlanGlobals(aCPC);
}

void TCustomPensionCalcMgr::CheckRequiredGlobals(TCustomPensionCalc& aCalc, const TScriptedVariables& aVariables) {
  const std::vector<std::string>& required = CustomCalcRequiredGlobals(aCalc.CalcType());
  std::vector<std::string> declared;
  for (const TScriptVariableInfo& g : aCalc.Scripter().Globals())
    if (!g.IsConstant) declared.push_back(g.Name);
  if (declared.size() == aVariables.size()) return;
  const auto listed = [](const std::vector<std::string>& aNames, const std::string& aName) {
    return std::any_of(aNames.begin(), aNames.end(), [&](const std::string& n) { return SameText(n, aName); });
  };
  int missing = 0;
  for (const std::string& name : required) {
    if (listed(declared, name)) continue;
    const bool optional = std::any_of(aVariables.begin(), aVariables.end(), [&](const TScriptedVariable& v) {
      return v.Optional && SameText(v.Name, name);
    });
    if (!optional) ++missing;
  }
  if (missing == 0) return;
  const TCustomPensionCalcTypes type = aCalc.CalcType();
  const std::string message = "Error in " + (FOwnerPlan ? FOwnerPlan->PlanName() : std::string()) + " [" +
                              std::to_string(FOwnerPlan ? FOwnerPlan->PlanID() : 0) + "] script: " +
                              std::string(EnumName(type)) + " [" + aCalc.Name() + "]:  Script missing " +
                              std::to_string(missing) + " required global variables. ";
  bool raise = true;
  if (FOnScriptError) FOnScriptError(this, message, raise);
  if (raise) throw ERetirePlanException(message);
}

void TCustomPensionCalcMgr::RunCalc(TCustomPensionCalcTypes aCalcType) {
  TScriptedVariables none;
  RunCalc(aCalcType, none);
}

void TCustomPensionCalcMgr::RunCalc(TCustomPensionCalcTypes aCalcType, TScriptedVariables& aVariables) {
  // Hooks that must not start again while they run, and the one that waits
  // for every other run to end.
  if ((aCalcType == cpcCalculatePenalty || aCalcType == cpcDBAfterCalcOptions) && RunningScript(aCalcType)) return;
  if (aCalcType == cpcAfterCalcYearsEarly && Calculating()) return;
  struct Restore {
    TCustomPensionCalcMgr& M;
    TCustomPensionCalc* Previous;
    ~Restore() {
      --M.FRunDepth;
      M.FCurrentCalc = Previous;
    }
  } restore{*this, FCurrentCalc};
  ++FRunDepth;
  FErrorOccurred = false;
  TCustomPensionCalc* calc = ByType(aCalcType, true);
  if (!calc) return;
  FCurrentCalc = calc;
  if (!calc->EnsureCompiled()) return;
  FErrorOccurred = false;
  TatPascalScripter& scripter = calc->Scripter();
  const bool exchanges = !CustomCalcRequiredGlobals(aCalcType).empty();
  if (exchanges && !FChecked[aCalcType]) {
    FChecked[aCalcType] = true;
    CheckRequiredGlobals(*calc, aVariables);
  }
  if (exchanges)
    for (const TScriptedVariable& v : aVariables)
      if (scripter.GlobalExists(v.Name)) scripter.SetGlobal(v.Name, v.Value);
  RunScript(*calc);
  if (exchanges)
    for (TScriptedVariable& v : aVariables)
      if (v.Output && scripter.GlobalExists(v.Name)) v.Value = scripter.GetGlobal(v.Name);
}

void TCustomPensionCalcMgr::RunInitializePlan() {
  TCustomPensionCalc* calc = ByType(cpcInitPensionPlan, true);
  if (!calc) return;
  struct Restore {
    TCustomPensionCalcMgr& M;
    TCustomPensionCalc* Previous;
    ~Restore() { M.FCurrentCalc = Previous; }
  } restore{*this, FCurrentCalc};
  FCurrentCalc = calc;
  calc->AddObject("Plan", FOwnerPlan);
  RunScript(*calc);
}

void TCustomPensionCalcMgr::ScriptError(bool aCompileTime, std::string& aText, int aLine, int aColumn,
                                        bool& aRaise) {
  const std::string kind = aCompileTime ? "Compile Time" : "Runtime";
  std::string include;
  TScriptPoint pos{aColumn, aLine};
  std::string display;
  if (FCurrentCalc) {
    pos = FCurrentCalc->ScriptLineAdjs().GetPosAdj(pos, include);
    display = FCurrentCalc->Name();
  }
  const std::string place = include.empty()
                                ? "[B]" + display + "[/B] script"
                                : "[B]" + include + "[/B]\" include file (used in [B]" + display + "[/B])";
  const std::string planName = FOwnerPlan ? FOwnerPlan->PlanName() : std::string();
  const int planID = FOwnerPlan ? FOwnerPlan->PlanID() : 0;
  const std::string heading = "A " + kind + " Exception in pension script [B]" + planName + "[/B] [[B]" +
                              std::to_string(planID) + "[/B]] in " + place + ". ";
  const std::string message = heading + " Exception: " + CutEngineText(aText) + " Calculation cancelled.\r[B]Line " +
                              std::to_string(pos.Y) + ", column " + std::to_string(pos.X) + ".[/B]";
  FErrorOccurred = true;
  aText = message;
  aRaise = true;
  if (FOnScriptError) {
    std::string plain = message;
    ReplaceAll(plain, "[B]", "\"");
    ReplaceAll(plain, "[/B]", "\"");
    FOnScriptError(this, plain, aRaise);
  }
}

}  // namespace kivu
