#pragma once
// The tax-table library built into the program (library kivu_tax_data, made at
// build time from data/taxtables). The program calls this once at start-up.
namespace kivu {

void RegisterBuiltInTaxTableData();

}  // namespace kivu
