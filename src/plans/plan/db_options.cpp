#include "plans/plan/db_options.h"

#include "model/db_option_calc_info.h"
#include "model/model_constants.h"
#include "plans/plan/pension_plan.h"
#include "script/engine/script_errors.h"
#include "script/engine/script_libraries.h"
#include "shared/diag_logger.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

constexpr int kProcCount = TDBPlanBaseOption::kScriptedCalcCount - 1;

bool IsPlanGlobalName(std::string_view aName) { return aName.size() >= 3 && SameText(aName.substr(0, 3), "gv_"); }

std::string ProcName(TDBOptionScriptCalc aProc) { return std::string(DBOptionCalcInfo(aProc).ProcName); }

// Up to 4 decimals without trailing zeros, then "%".
std::string PercentText(double aValue) { return FormatFloat("0.####", aValue) + "%"; }

// The offset of a (column, line) position of a text whose lines end in CR LF,
// LF or CR; npos past the text.
std::size_t OffsetOf(const std::string& aText, TScriptPoint aPos) {
  std::size_t at = 0;
  for (int line = 1; line < aPos.Y; ++line) {
    const std::size_t brk = aText.find_first_of("\r\n", at);
    if (brk == std::string::npos) return std::string::npos;
    at = brk + (aText.compare(brk, 2, "\r\n") == 0 ? 2 : 1);
  }
  const std::size_t offset = at + static_cast<std::size_t>(aPos.X > 0 ? aPos.X - 1 : 0);
  return offset <= aText.size() ? offset : std::string::npos;
}

// Maps an error position of the expanded script back. A directive whose
// include was not found stays in the text; an error at it belongs to the
// script where the directive stands, not to an include that does not exist.
TScriptPoint MapErrorPos(const TScriptLineAdjs& aAdjs, const std::string& aExpanded, TScriptPoint aPos,
                         std::string& aIncludeName) {
  TScriptPoint pos = aAdjs.GetPosAdj(aPos, aIncludeName);
  if (aIncludeName.empty()) return pos;
  const std::size_t at = OffsetOf(aExpanded, aPos);
  const std::string directive = "{#" + aIncludeName + "}";
  if (at == std::string::npos || aExpanded.compare(at, directive.size(), directive) != 0) return pos;
  TScriptLineAdjs expanded;
  for (const TScriptLineAdj* adj : aAdjs)
    if (!(adj->StartPos() == aPos && adj->EndPos() == aPos && SameText(adj->IncludeName(), aIncludeName)))
      expanded.Add(adj->IncludeName(), adj->StartPos(), adj->EndPos());
  return expanded.GetPosAdj(aPos, aIncludeName);
}

// Restores the running procedure and the run depth, also when a script raises.
struct TRunScope {
  std::uint8_t& Proc;
  int& Depth;
  std::uint8_t Previous;
  int PreviousDepth;
  TRunScope(std::uint8_t& aProc, int& aDepth, std::uint8_t aNewProc)
      : Proc(aProc), Depth(aDepth), Previous(aProc), PreviousDepth(aDepth) {
    Proc = aNewProc;
    ++Depth;
  }
  ~TRunScope() {
    Proc = Previous;
    Depth = PreviousDepth;
  }
};

struct TDepthScope {
  int& Depth;
  explicit TDepthScope(int& aDepth) : Depth(aDepth) { ++Depth; }
  ~TDepthScope() { --Depth; }
};

}  // namespace

// ---- what both option kinds share ----

TDBPlanBaseOption::TDBPlanBaseOption(TDBPlan* aDBPlan) : FPlan(aDBPlan) {}

TDBPlanBaseOption::~TDBPlanBaseOption() = default;

void TDBPlanBaseOption::SetTMSScript(std::string aValue) {
  FTMSScript = std::move(aValue);
  FreeScripter();
}

void TDBPlanBaseOption::FreeScripter() {
  FTMSScripter.reset();
  FScripterInitialized = false;
}

void TDBPlanBaseOption::InitScripter() {
  if (FTMSScripter) return;
  auto scripter = std::make_unique<TatPascalScripter>();
  scripter->SetSaveCompiledCode(true);
  scripter->SetOnCompileError([this](std::string& t, int l, int c, bool& r) { ScriptError(true, t, l, c, r); });
  scripter->SetOnRuntimeError([this](std::string& t, int l, int c, bool& r) { ScriptError(false, t, l, c, r); });
  scripter->SetOptionExplicit(true);
  scripter->SetSourceCode(FTMSScript);
  AddScriptLibraries(*scripter, skPlanCalculation);
  // The DB account adds these just before it runs a procedure; known by
  // name now, so that scripts using them compile whenever they first do.
  for (const char* name : {STR_SCRIPT_PERSON, "Option"}) scripter->DeclareObjectName(name);
  FTMSScripter = std::move(scripter);
  FScripterInitialized = true;
}

std::string TDBPlanBaseOption::TMSScripterText() const {
  return FTMSScripter ? FTMSScripter->SourceCode() : std::string();
}

void TDBPlanBaseOption::CompileScript() {
  InitScripter();
  if (FTMSScripter->Compiled()) return;
  FScriptedCalc.fill(false);
  FGlobalNames.clear();
  if (!FTMSScripter->Compile()) return;  // reported, and handled by a receiver
  for (int proc = 1; proc <= kProcCount; ++proc)
    FScriptedCalc[static_cast<std::size_t>(proc)] =
        FTMSScripter->RoutineExists(ProcName(static_cast<TDBOptionScriptCalc>(proc)));
  for (const TScriptVariableInfo& g : FTMSScripter->Globals())
    if (!g.IsConstant && IsPlanGlobalName(g.Name)) FGlobalNames.push_back(g.Name);
}

void TDBPlanBaseOption::LoadPlanGlobals() {
  if (!FPlan || FGlobalNames.empty()) return;
  TGlobalScriptVars& store = FPlan->CustomPensionCalcs().GlobalVars();
  for (const std::string& name : FGlobalNames) {
    const TGlobalScriptVar* stored = store.GetByName(name);
    FTMSScripter->SetGlobal(name, stored ? stored->Value() : ScriptValue::Null());
  }
}

void TDBPlanBaseOption::StorePlanGlobals() {
  if (!FPlan || FGlobalNames.empty()) return;
  TGlobalScriptVars& store = FPlan->CustomPensionCalcs().GlobalVars();
  for (const std::string& name : FGlobalNames) store.AddUpdate(name, FTMSScripter->GetGlobal(name));
}

void TDBPlanBaseOption::ExecScriptMethod(TDBOptionScriptCalc aProc, TScriptedVariables& aVariables) {
  const std::string name = ProcName(aProc);
  if (IsLoggingOn()) DiagLogger().Send("ExecScriptMethod3: " + name);
  CompileScript();
  FScriptErrorMsg.clear();
  TRunScope scope(FActiveProc, FRunDepth, static_cast<std::uint8_t>(aProc));
  for (const TScriptedVariable& v : aVariables)
    if (FTMSScripter->GlobalExists(v.Name)) FTMSScripter->SetGlobal(v.Name, v.Value);
  LoadPlanGlobals();
  {
    TDepthScope running(FRunDepth);
    FTMSScripter->ExecuteSubroutine(name);
  }
  for (TScriptedVariable& v : aVariables)
    if (FTMSScripter->GlobalExists(v.Name)) v.Value = FTMSScripter->GetGlobal(v.Name);
  StorePlanGlobals();
}

bool TDBPlanBaseOption::RunVisibleFunction() {
  CompileScript();
  LoadPlanGlobals();
  ScriptValue result;
  {
    TDepthScope running(FRunDepth);
    result = FTMSScripter->ExecuteFunction(STR_CALC_OPTION_VISIBLE);
  }
  StorePlanGlobals();
  return result.AsBoolean();
}

void TDBPlanBaseOption::ScriptError(bool aCompileTime, std::string& aText, int aLine, int aColumn, bool& aRaise) {
  FScriptErrorOccurred = true;
  const std::string kind = aCompileTime ? "Compile Time" : "Runtime";
  const std::string planName = FPlan ? FPlan->PlanName() : std::string("<unassinged>");
  const int planID = FPlan ? FPlan->PlanID() : -1;
  std::string include;
  const TScriptPoint pos = MapErrorPos(FScriptLineAdjs, TMSScripterText(), {aColumn, aLine}, include);
  const std::string place = include.empty()
                                ? Format("%s%s%s", {"[B]", FName, "[/B]"})
                                : Format("%s%s%s (used in %s%s%s)", {"[B]", include, "[/B]", "[B]", FName, "[/B]"});
  const std::string word = include.empty() ? "script" : "include file";
  const std::string heading = Format("A %s Exception in the survivor benefit option %s (%s [%d]) %s. ",
                                     {kind, word, planName, planID, place});
  const std::string message = Format("%s Exception: %s Calculation cancelled.\rLine %d, column %d.",
                                     {heading, CutEngineText(aText), pos.Y, pos.X});
  FScriptErrorMsg = message;
  aText = message;
  aRaise = true;
  if (FOnScriptError) FOnScriptError(this, message, aRaise);
}

void TDBPlanBaseOption::AssignTo(TDBPlanBaseOption& aDest) const {
  if (&aDest == this) return;
  aDest.FRunDepth = 0;
  aDest.FScriptLineAdjs.Assign(FScriptLineAdjs);
  aDest.FDescription = FDescription;
  aDest.FName = FName;
  aDest.FSpousePercent = FSpousePercent;
  aDest.FScriptErrorMsg = FScriptErrorMsg;
  aDest.FScriptErrorOccurred = FScriptErrorOccurred;
  aDest.FScripted = FScripted;
  aDest.FTMSScript = FTMSScript;
  aDest.FShortName = FShortName;
  aDest.FFullName = FFullName;
  aDest.FGuaranteeCount = FGuaranteeCount;
  aDest.FActiveProc = FActiveProc;
  aDest.FScriptedCalc = FScriptedCalc;
  aDest.FListPosition = FListPosition;
  aDest.FGlobalNames = FGlobalNames;
  aDest.FreeScripter();
}

bool TDBPlanBaseOption::ScriptContains(std::string_view aSearchStr) const {
  return FScripted && UpperCase(FTMSScript).find(UpperCase(aSearchStr)) != std::string::npos;
}

bool TDBPlanBaseOption::ScriptedCalc(int aProc) const {
  return aProc > 0 && aProc < kScriptedCalcCount && FScriptedCalc[static_cast<size_t>(aProc)];
}

void TDBPlanBaseOption::SetScriptedCalc(int aProc, bool aValue) {
  if (aProc > 0 && aProc < kScriptedCalcCount) FScriptedCalc[static_cast<size_t>(aProc)] = aValue;
}

void TDBPlanPrimaryOption::AssignTo(TDBPlanBaseOption& aDest) const {
  TDBPlanBaseOption::AssignTo(aDest);
  if (auto* dest = dynamic_cast<TDBPlanPrimaryOption*>(&aDest); dest && dest != this) {
    dest->FSpouseBenefitLoss = FSpouseBenefitLoss;
    dest->FSpouseBenefitLossNotes = FSpouseBenefitLossNotes;
  }
}

TDBPlanOption::TDBPlanOption(TDBPlan* aDBPlan, TDBPlanOptions* aOptions)
    : TDBPlanBaseOption(aDBPlan), FOptions(aOptions), FTable(aDBPlan, this) {}

TDBPlanOption::TDBPlanOption(TDBPlan* aDBPlan, TDBPlanOptions* aOptions, int aOptionID, int aOrder,
                             std::string aOptionName, std::string aDescrip, double aClientPercent,
                             double aSpousePercent, TDBSurvivorBaseMethod aSpousePercentMethod, int aGuaranteeCount,
                             bool aScripted)
    : TDBPlanOption(aDBPlan, aOptions) {
  FOptionID = aOptionID;
  FOrder = aOrder;
  SetName(std::move(aOptionName));
  SetDescription(std::move(aDescrip));
  FClientPercent = aClientPercent;
  SetSpousePercent(aSpousePercent);
  FSpousePercentMethod = aSpousePercentMethod;
  SetGuaranteeCount(aGuaranteeCount);
  SetScripted(aScripted);
}

std::string TDBPlanOption::Info() const {
  const std::string client = FClientPercent < 1 ? (FOptions ? FOptions->PopupText() : std::string(STR_DB_OPTION_POPUP_TEXT))
                                                : PercentText(FClientPercent);
  std::string info = Format("Client Perent: %s; Spouse %s", {client, PercentText(SpousePercent())});
  if (GuaranteeCount() > 0) info += "; Guaranteed Payments: " + IntToStr(GuaranteeCount());
  if (FSpousePercentMethod == dbspmUmodifiedOption) info += "; Percent of Primary";
  return info;
}

std::string TDBPlanOption::SurvivorPercentText() const {
  if (FPercentOfOptionDisplay == 1) return NA_STR;
  if (FPercentOfOptionDisplay == 2) return FDBPercentOfOptionCustomText;
  return {};
}

bool TDBPlanOption::Visible() const {
  if (ScriptErrorOccurred() || !ScriptedCalc(dboscGetOptionVisible)) return FVisible;
  // Options are never created const; running the script changes only the
  // engine and the error state.
  auto& self = const_cast<TDBPlanOption&>(*this);
  try {
    return self.RunVisibleFunction();
  } catch (const EScriptError&) {
    return FVisible;  // reported through the option's error event
  }
}

void TDBPlanOption::AssignTo(TDBPlanBaseOption& aDest) const {
  TDBPlanBaseOption::AssignTo(aDest);
  auto* dest = dynamic_cast<TDBPlanOption*>(&aDest);
  if (!dest || dest == this) return;
  dest->FSpousePercentMethod = FSpousePercentMethod;
  dest->FOptionID = FOptionID;
  dest->FTable.Assign(FTable);
  dest->FClientPercent = FClientPercent;
  dest->FOrder = FOrder;
  dest->FMaxCustomSpousePercent = FMaxCustomSpousePercent;
  dest->FMinCustomSpousePercent = FMinCustomSpousePercent;
  dest->FEditSpousePercent = FEditSpousePercent;
  dest->FEditPrimaryPercent = FEditPrimaryPercent;
  dest->FEditClientPercent = FEditClientPercent;
  dest->FEditSpouseDollar = FEditSpouseDollar;
  dest->FPercentOfOptionCalcMethod = FPercentOfOptionCalcMethod;
  dest->FCalcPercentOfAltOptionName = FCalcPercentOfAltOptionName;
  dest->FPercentOfOptionDisplay = FPercentOfOptionDisplay;
  dest->FDBPercentOfOptionCustomText = FDBPercentOfOptionCustomText;
  dest->FVisible = FVisible;
}

void TDBPlanOptions::Adopt(TDBPlanOption& aOption) const {
  aOption.SetPlan(FPlan);
  if (!FPlan) return;
  TDBPlan* plan = FPlan;
  aOption.SetOnScriptError([plan](TKIVUObject* aSender, const std::string& aErrorText, bool& aShowError) {
    plan->ScriptError(aSender, aErrorText, aShowError);
  });
}

TDBPlanOption* TDBPlanOptions::Add(int aOptionID, int aOrder, std::string aOptionName, std::string aDescrip,
                                   double aClientPercent, double aSpousePercent,
                                   TDBSurvivorBaseMethod aSpousePercentMethod, int aGuaranteeCount, bool aScripted) {
  auto option = std::make_unique<TDBPlanOption>(FPlan, this, aOptionID, aOrder, std::move(aOptionName),
                                                std::move(aDescrip), aClientPercent, aSpousePercent,
                                                aSpousePercentMethod, aGuaranteeCount, aScripted);
  TDBPlanOption* item = option.get();
  Adopt(*item);
  Add(std::move(option));
  return item;
}

bool TDBPlanOptions::VisibilityScripted() const {
  for (const TDBPlanOption* option : *this)
    if (option->ScriptedCalc(dboscGetOptionVisible)) return true;
  return false;
}

int TDBPlanOptions::Add(std::unique_ptr<TDBPlanOption> aOption) {
  aOption->SetListPosition(Count());
  const int index = Count();
  TOwnedList::Add(std::move(aOption));
  Sort([](const TDBPlanOption& a, const TDBPlanOption& b) { return a.Order() < b.Order(); });
  return index;
}

TDBPlanOption* TDBPlanOptions::AddNew() {
  auto option = std::make_unique<TDBPlanOption>(FPlan, this);
  TDBPlanOption* item = option.get();
  Adopt(*item);
  Add(std::move(option));
  return item;
}

void TDBPlanOptions::Assign(const TDBPlanOptions& aOptions) {
  if (&aOptions == this) return;
  FPopupTextMethod = aOptions.FPopupTextMethod;
  FCustomPopupText = aOptions.FCustomPopupText;
  FInterpolateAgeMethod = aOptions.FInterpolateAgeMethod;
  FNumDecSurvivorPercent = aOptions.FNumDecSurvivorPercent;
  FNumDecOptionGrid = aOptions.FNumDecOptionGrid;
  FCalcsUsePercentOfPrimary = aOptions.FCalcsUsePercentOfPrimary;
  while (Count() > aOptions.Count()) Delete(Count() - 1);
  while (Count() < aOptions.Count()) Adopt(*TOwnedList::Add(std::make_unique<TDBPlanOption>(FPlan, this)));
  for (int i = 0; i < Count(); ++i) Items(i)->Assign(*aOptions.Items(i));
}

TDBPlanOption* TDBPlanOptions::ByName(std::string_view aName) const {
  if (TDBPlanOption* option = TOwnedList::ByName(aName)) return option;
  for (TDBPlanOption* option : *this)
    if (SameText(option->ShortName(), aName)) return option;
  return nullptr;
}

int TDBPlanOptions::IndexByFullName(std::string_view aFullName) const {
  for (int i = 0; i < Count(); ++i)
    if (SameText(Items(i)->FullName(), aFullName)) return i;
  return -1;
}

bool TDBPlanOptions::HasCustomCalcs() const {
  for (const TDBPlanOption* option : *this)
    if (option->Scripted()) return true;
  return false;
}

bool TDBPlanOptions::ScriptContains(std::string_view aSearchStr) const {
  for (const TDBPlanOption* option : *this)
    if (option->ScriptContains(aSearchStr)) return true;
  return false;
}

std::string TDBPlanOptions::PopupText() const {
  if (FPopupTextMethod == dbpotCustom && !FCustomPopupText.empty()) return FCustomPopupText;
  return STR_DB_OPTION_POPUP_TEXT;
}

}  // namespace kivu
