#pragma once

namespace kivu {

// The debt analyzer and the interest calculator: their settings, settings
// page and windows in the calculator registry.
void RegisterDebtAndInterestCalculators();

}  // namespace kivu
