#pragma once
// The start-up choice of the tax-table library's source from the command line.
namespace kivu {

// "/TaxTableFile" with a value names the tax-table file and makes the file the
// source; without a value the source is left as it is.
void ApplyTaxTableFileSwitch();

}  // namespace kivu
