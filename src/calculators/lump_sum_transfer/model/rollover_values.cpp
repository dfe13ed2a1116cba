#include "calculators/lump_sum_transfer/model/rollover_values.h"

namespace kivu {

void TRolloverValues::Changed() {
  if (OnChange) OnChange();
}

void TRolloverValues::SetROActive(bool aValue) {
  if (FROActive == aValue) return;
  FROActive = aValue;
  Changed();
}

void TRolloverValues::UpdateValues(const std::string& aFund1Name, const std::string& aFund2Name, double aFund1Value,
                                   double aFund2Value) {
  FFund1Name = aFund1Name;
  FFund2Name = aFund2Name;
  FFund1Value = aFund1Value;
  FFund2Value = aFund2Value;
  FROActive = true;
  Changed();
}

TRolloverValues& RolloverValues() {
  static TRolloverValues values;
  return values;
}

}  // namespace kivu
