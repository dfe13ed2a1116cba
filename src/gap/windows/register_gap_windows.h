#pragma once

namespace kivu {

// Adds the Gap Analysis window to the calculator registry and its input
// pages (Other Accounts, Calculations) to the input page registry, and lets
// the pages take the persons' first names from the main data module; makes
// the gap report pipelines known to the report template checks.
void RegisterGapWindows();

}  // namespace kivu
