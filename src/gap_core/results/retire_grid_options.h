#pragma once
// The choices of the retirement values grid that decide values: the income
// tax type the grid shows and which special-expense placements it offers.
#include <string>
#include <vector>

#include "gap_core/settings/gap_settings_enums.h"
#include "model/model_enums.h"

namespace kivu {

// Pre-tax only when a tax method is set and "Pre-Tax" is checked.
TRetireIncomeTaxType GetIncomeTaxType(TRetireTaxMethod aTaxMethod, bool aPreTaxChecked);

struct TSpecialExpenseChoices {
  // The entries offered, each with its value.
  std::vector<std::pair<std::string, int>> Entries;
  // The chosen value after the change.
  int Value = sseInIneed;
};

// All three placements when the need stands in one column (or the dollar
// model is used); otherwise "Include with Need" is not offered and a
// chosen 0 becomes 1.
TSpecialExpenseChoices UpdateSpecialExpenseChoices(bool aNeedInOneColumn, bool aUseDollarModel, int aCurrent);

}  // namespace kivu
