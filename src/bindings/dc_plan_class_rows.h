#pragma once
// The defined-contribution plan classes of the plan library: the matching
// rule, the wage-base part, the employer contribution, the Roth match, the
// stock ownership part and the plan. Each routine declares one class with
// its members, in the library's order.
#include "script/engine/script_binding.h"

namespace kivu::dc_plan_rows {

void DeclareBaseMatchingContrib(ScriptDeclarations& d);
void DeclareSSWBContrib(ScriptDeclarations& d);
void DeclareERContrib(ScriptDeclarations& d);
void DeclareRothMatchingContrib(ScriptDeclarations& d);
void DeclareESOPPlan(ScriptDeclarations& d);
void DeclareDCPlan(ScriptDeclarations& d);

}  // namespace kivu::dc_plan_rows
