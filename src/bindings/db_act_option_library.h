#pragma once
// The payment options of a defined-benefit account as option and plan
// scripts see them ("Option" in an option script): the values a survivor
// option's script reads and sets, and the account's option list. Beside
// them, the account's settings objects: its COLA override, its deferred
// retirement election, its reduction prompt and the qualifying service it
// has already counted. The library "PensionAccountClass" declares these
// classes through the routines below, each under the name and ancestor its
// class table gives.
namespace kivu {

class ScriptDeclarations;

void DeclareDBActBaseOption(ScriptDeclarations& aDecl, const char* aName, const char* aAncestor);
void DeclareDBActBaseOptions(ScriptDeclarations& aDecl, const char* aName, const char* aAncestor);
void DeclareDBActPrimaryOption(ScriptDeclarations& aDecl, const char* aName, const char* aAncestor);
void DeclareDBActOption(ScriptDeclarations& aDecl, const char* aName, const char* aAncestor);

void DeclareDBCOLAConfig(ScriptDeclarations& aDecl, const char* aName, const char* aAncestor);
void DeclareDBActDeferredRetireData(ScriptDeclarations& aDecl, const char* aName, const char* aAncestor);
void DeclareDBActDeferredRetire(ScriptDeclarations& aDecl, const char* aName, const char* aAncestor);
void DeclareDBReduceAccount(ScriptDeclarations& aDecl, const char* aName, const char* aAncestor);
void DeclareHoldQualifiedHistory(ScriptDeclarations& aDecl, const char* aName, const char* aAncestor);
void DeclareHoldQualifiedHistoryItems(ScriptDeclarations& aDecl, const char* aName, const char* aAncestor);

}  // namespace kivu
