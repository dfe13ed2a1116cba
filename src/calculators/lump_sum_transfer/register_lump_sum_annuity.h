#pragma once

namespace kivu {

// Creates the program's one lump-sum transfer result and adds the Lump Sum
// Transfer window to the calculator registry.
void RegisterLumpSumAnnuityCalculators();

}  // namespace kivu
