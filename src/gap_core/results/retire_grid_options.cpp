#include "gap_core/results/retire_grid_options.h"

namespace kivu {

TRetireIncomeTaxType GetIncomeTaxType(TRetireTaxMethod aTaxMethod, bool aPreTaxChecked) {
  return aTaxMethod != rtmNone && aPreTaxChecked ? rittPreTax : rittAfterTax;
}

TSpecialExpenseChoices UpdateSpecialExpenseChoices(bool aNeedInOneColumn, bool aUseDollarModel, int aCurrent) {
  TSpecialExpenseChoices result;
  result.Value = aCurrent;
  if (aNeedInOneColumn || aUseDollarModel) {
    result.Entries.emplace_back("Include with Need", sseInIneed);
  } else if (aCurrent == sseInIneed) {
    result.Value = sseSingleColumn;
  }
  result.Entries.emplace_back("Single Column", sseSingleColumn);
  result.Entries.emplace_back("Column per Expense", sseColumnPerExpense);
  return result;
}

}  // namespace kivu
