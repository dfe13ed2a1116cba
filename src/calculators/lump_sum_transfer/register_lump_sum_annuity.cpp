#include "calculators/lump_sum_transfer/register_lump_sum_annuity.h"

#include "calculators/lump_sum_transfer/lump_sum_transfer_window.h"
#include "calculators/lump_sum_transfer/model/rollover_values.h"

namespace kivu {

void RegisterLumpSumAnnuityCalculators() {
  RolloverValues();
  TCalculateFormClassList& calculators = CalculateFormClasses();
  if (calculators.IndexOf(&TfrmChildRollover::Class()) < 0) calculators.Add(TfrmChildRollover::Class());
}

}  // namespace kivu
