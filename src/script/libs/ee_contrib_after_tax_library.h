#pragma once
// The after-tax members of a plan's employee contribution rule (`TEEContrib`)
// for plan scripts, so that a plan sets a member's after-tax rate from the
// client's answers (FERS, FERS-RAE, FERS-FRAE). They are declared under the
// library name "PensionPlanEEContrib" only while the program registers no
// fuller library of that name; a full one, whenever registered, takes its
// place and this one never replaces it.
namespace kivu {

class ScriptDeclarations;

void DeclareEEContribAfterTaxMembers(ScriptDeclarations& aDecl);
void RegisterEEContribAfterTaxMembers();

}  // namespace kivu
