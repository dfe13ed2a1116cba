#pragma once

namespace kivu {

// Adds the Life Insurance Analysis window to the calculator registry and
// makes its report pipelines known to the report template checks.
void RegisterLifeInsuranceCalculator();

}  // namespace kivu
