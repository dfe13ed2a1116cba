#pragma once

namespace kivu {

// Start-up: the 72(t) settings ("72t") and its settings page, the two result
// pages, and the calculator in the program list.
void RegisterSeventy2tCalculator();

}  // namespace kivu
