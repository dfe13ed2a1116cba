#pragma once

namespace kivu {

// Registers the projection's income-need model classes, the percent-of-pay
// model first, then the budget model, then the dollar model; once per
// process.
void RegisterEngineClasses();

}  // namespace kivu
