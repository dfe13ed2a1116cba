#pragma once

namespace kivu {

// The college funding calculator in the program: the "College" settings and
// their "College Types" page, the result pages, and the calculator in the
// program list.
void RegisterCollegeFundingCalculator();

}  // namespace kivu
