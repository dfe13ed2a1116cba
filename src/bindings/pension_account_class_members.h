#pragma once
// The member tables of the pension account's own classes; each declares its
// class under the name and ancestor the library's class table gives.
namespace kivu {
class ScriptClassDef;
class ScriptDeclarations;
}

namespace kivu::pension_account_rows {

void DeclareMonthlyValues(ScriptDeclarations& d, const char* aName, const char* aAncestor);
void DeclareMonthlyValuesList(ScriptDeclarations& d, const char* aName, const char* aAncestor);
void DeclareComparison(ScriptDeclarations& d, const char* aName, const char* aAncestor);
void DeclareComparisons(ScriptDeclarations& d, const char* aName, const char* aAncestor);
void DeclarePensionAccount(ScriptDeclarations& d, const char* aName, const char* aAncestor);
// SaveCustomValuesToStream and LoadCustomValuesFromStream of a pension account.
void DefineCustomValueStreams(ScriptClassDef& aClass);
void DeclareDBAccount(ScriptDeclarations& d, const char* aName, const char* aAncestor);
void DeclareDBEarlyRetire(ScriptDeclarations& d, const char* aName, const char* aAncestor);
void DeclareDBActISSCrediting(ScriptDeclarations& d, const char* aName, const char* aAncestor);
void DeclareDBBaseCashAccount(ScriptDeclarations& d, const char* aName, const char* aAncestor);
void DeclareCashActScriptEvent(ScriptDeclarations& d, const char* aName, const char* aAncestor);
void DeclareCashActScriptEvents(ScriptDeclarations& d, const char* aName, const char* aAncestor);
void DeclareFixedIncomeChange(ScriptDeclarations& d, const char* aName, const char* aAncestor);
void DeclareFixedIncomeChanges(ScriptDeclarations& d, const char* aName, const char* aAncestor);
void DeclareFixedIncome(ScriptDeclarations& d, const char* aName, const char* aAncestor);
void DeclareDBCashAccount(ScriptDeclarations& d, const char* aName, const char* aAncestor);
void DeclareDBCashAccounts(ScriptDeclarations& d, const char* aName, const char* aAncestor);

}  // namespace kivu::pension_account_rows
