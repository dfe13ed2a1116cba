#pragma once
// The member tables of the defined-contribution classes of
// "PensionAccountClass": the two maximum-contribution calculators, the Roth
// account and the defined-contribution account. Each declares its class
// under the name and ancestor the library's class table gives.
namespace kivu {
class ScriptDeclarations;
}

namespace kivu::pension_account_rows {

void DeclareDCPreTaxMaxContribMgr(ScriptDeclarations& d, const char* aName, const char* aAncestor);
void DeclareDCRothMaxContribMgr(ScriptDeclarations& d, const char* aName, const char* aAncestor);
void DeclareDCRothAccount(ScriptDeclarations& d, const char* aName, const char* aAncestor);
void DeclareDCAccount(ScriptDeclarations& d, const char* aName, const char* aAncestor);

}  // namespace kivu::pension_account_rows
