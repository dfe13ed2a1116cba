#pragma once
// The script libraries of pre-retirement accumulation: the accumulator of
// one account ("RetireBaseAccum"), the run's list, last inputs and balance
// calculator ("RetireCashValueCalc"), a plan's employee contribution rule
// ("PensionPlanEEContrib") with its tier tables
// ("RetireEEContribYOSIncomeTier"), and the defined-benefit cash account's
// contribution rules and accumulator ("RetireAccumDBCashAct").
#include <memory>
#include <string>
#include <vector>

#include "model/contrib/ee_contrib.h"
#include "script/engine/script_events.h"
#include "bindings/script_library_rows.h"

namespace kivu {

class ScriptRuntimeServices;

std::vector<script_rows::TScriptClassInfo> RetireBaseAccumLibraryClasses();
void DeclareRetireBaseAccumLibrary(ScriptDeclarations& aDecl);
void RegisterRetireBaseAccumLibrary();

std::vector<script_rows::TScriptClassInfo> RetireCashValueCalcLibraryClasses();
void DeclareRetireCashValueCalcLibrary(ScriptDeclarations& aDecl);
void RegisterRetireCashValueCalcLibrary();

std::vector<script_rows::TScriptClassInfo> PensionPlanEEContribLibraryClasses();
void DeclarePensionPlanEEContribLibrary(ScriptDeclarations& aDecl);
void RegisterPensionPlanEEContribLibrary();

// The handler a script function makes of the event: the function receives
// the sender and the hook point as an integer, and its result, as a
// boolean, is the answer. A previous handler still runs where the placement
// puts it, but its answer is ignored; with no script to answer (the
// scripter is gone) nothing runs and the answer is false.
class TatGetCustomCalcTypeActiveDispatcher {
public:
  TatGetCustomCalcTypeActiveDispatcher(ScriptRuntimeServices& aServices, std::string aRoutine,
                                       TGetCustomCalcTypeActive aPrevious,
                                       TScriptEventPlacement aPlacement = TScriptEventPlacement::sepReplace);
  bool operator()(TKIVUObject* aSender, TCustomPensionCalcTypes aCalcType) const;
  const std::string& Routine() const { return FRoutine; }
  const TGetCustomCalcTypeActive& Previous() const { return FPrevious; }

private:
  ScriptRuntimeServices* FServices;
  std::weak_ptr<const void> FAlive;
  std::string FRoutine;
  TGetCustomCalcTypeActive FPrevious;
  TScriptEventPlacement FPlacement;
};

std::vector<script_rows::TScriptClassInfo> RetireEEContribYOSIncomeTierLibraryClasses();
void DeclareRetireEEContribYOSIncomeTierLibrary(ScriptDeclarations& aDecl);
void RegisterRetireEEContribYOSIncomeTierLibrary();

std::vector<script_rows::TScriptClassInfo> RetireAccumDBCashActLibraryClasses();
void DeclareRetireAccumDBCashActLibrary(ScriptDeclarations& aDecl);
void RegisterRetireAccumDBCashActLibrary();

}  // namespace kivu
