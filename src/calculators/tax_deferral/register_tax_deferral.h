#pragma once

namespace kivu {

// Registers the "TaxDeferral" settings, adds the Tax Deferral window to the
// calculator registry and makes its report pipelines known to the report
// template checks.
void RegisterTaxDeferralCalculator();

}  // namespace kivu
