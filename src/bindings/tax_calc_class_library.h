#pragma once
// The script library "TaxCalcClass": the tax tables, years, filing statuses
// and brackets, the per-bracket tiers and the withholding computation, the
// global TaxTables and the constants clState and clStatus. Only tax-table
// scripters receive it.
namespace kivu {

class ScriptDeclarations;

void DeclareTaxCalcClassLibrary(ScriptDeclarations& aDecl);
void RegisterTaxCalcClassLibrary();

}  // namespace kivu
