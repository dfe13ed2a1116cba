#pragma once
// The data build's check of a tax-table library's scripts: each compiles as
// a tax-table script (tax-table libraries, declared variables, "Taxes").
#include <vector>

#include "plans/tax/tax_library_builder.h"

namespace kivu {

// Raises EKIVUException "<file>:<line>:<column>: <message>" for the first
// script that does not compile. The tax-table libraries must be registered.
void CheckTaxScriptsCompile(const std::vector<TTaxScriptSource>& aScripts);

}  // namespace kivu
