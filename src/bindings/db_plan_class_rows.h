#pragma once
// The defined-benefit plan classes of the plan library: the retirement
// requirements and penalties, the benefit crediting, and the plan with its
// COLA, terms, salary cap and smaller parts. Each routine declares one class
// with its members, in the library's order.
#include "script/engine/script_binding.h"

namespace kivu::db_plan_rows {

// Retirement requirements and early retirement.
void DeclareNormalRequirement(ScriptDeclarations& d);
void DeclareNormalRequirements(ScriptDeclarations& d);
void DeclareEarlyRequirement(ScriptDeclarations& d);
void DeclareEarlyRequirements(ScriptDeclarations& d);
void DeclarePenaltyItem(ScriptDeclarations& d);
void DeclarePenaltyItems(ScriptDeclarations& d);
void DeclareYOSPenaltyItem(ScriptDeclarations& d);
void DeclareYOSPenaltyItems(ScriptDeclarations& d);
void DeclareEarlyRetire(ScriptDeclarations& d);

// Benefit crediting.
void DeclareCreditingItem(ScriptDeclarations& d);
void DeclareISSCrediting(ScriptDeclarations& d);
void DeclareCreditingItems(ScriptDeclarations& d);
void DeclareCreditingYOSTier(ScriptDeclarations& d);
void DeclareCreditingYOSTiers(ScriptDeclarations& d);
void DeclareCreditingAge(ScriptDeclarations& d);
void DeclareCreditingAges(ScriptDeclarations& d);
void DeclareCreditingAgeTable(ScriptDeclarations& d);
void DeclareCrediting(ScriptDeclarations& d);
void DeclareCreditingList(ScriptDeclarations& d);

// Payout options.
void DeclareBaseOption(ScriptDeclarations& d);
void DeclarePrimaryOption(ScriptDeclarations& d);
void DeclareOptionTable(ScriptDeclarations& d);
void DeclareOption(ScriptDeclarations& d);
void DeclareOptions(ScriptDeclarations& d);

// COLA, deferred retirement, terms, salary cap and the plan.
void DeclareCOLARequirement(ScriptDeclarations& d);
void DeclareCOLARequirements(ScriptDeclarations& d);
void DeclareDeferredRetire(ScriptDeclarations& d);
void DeclareCOLA(ScriptDeclarations& d);
void DeclareReductionPrompt(ScriptDeclarations& d);
void DeclareTerm(ScriptDeclarations& d);
void DeclareTerms(ScriptDeclarations& d);
void DeclareActScripted(ScriptDeclarations& d);
void DeclareCashAct(ScriptDeclarations& d);
void DeclareSalaryCap(ScriptDeclarations& d);
void DeclareDBPlan(ScriptDeclarations& d);

}  // namespace kivu::db_plan_rows
