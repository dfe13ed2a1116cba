#pragma once

namespace kivu {

// Creates the program's one lump-sum transfer result and adds the Lump Sum
// Transfer and Annuity Comparison windows to the calculator registry.
void RegisterLumpSumAnnuityCalculators();

}  // namespace kivu
