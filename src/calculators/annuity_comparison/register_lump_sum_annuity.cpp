#include "calculators/annuity_comparison/register_lump_sum_annuity.h"

#include "calculators/annuity_comparison/annuity_comparison_window.h"
#include "calculators/lump_sum_transfer/lump_sum_transfer_window.h"
#include "calculators/lump_sum_transfer/model/rollover_values.h"

namespace kivu {

void RegisterLumpSumAnnuityCalculators() {
  RolloverValues();
  TCalculateFormClassList& calculators = CalculateFormClasses();
  for (const TCalculateFormClass* cls : {&TfrmChildRollover::Class(), &TfrmChildAnnuityComp::Class()})
    if (calculators.IndexOf(cls) < 0) calculators.Add(*cls);
}

}  // namespace kivu
