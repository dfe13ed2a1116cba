#pragma once
// TRolloverValues: the program's one record of the last lump-sum transfer
// (the two accounts' names and final values), which the annuity comparison
// copies from. Active only while the transfer has rows.
#include <functional>
#include <string>

namespace kivu {

class TRolloverValues {
public:
  bool ROActive() const { return FROActive; }
  void SetROActive(bool aValue);
  void UpdateValues(const std::string& aFund1Name, const std::string& aFund2Name, double aFund1Value,
                    double aFund2Value);

  std::string FFund1Name, FFund2Name;
  double FFund1Value = 0, FFund2Value = 0;
  // The one listener (the annuity comparison window while it is open).
  std::function<void()> OnChange;

private:
  void Changed();
  bool FROActive = false;
};

// The program-wide object, created on first use.
TRolloverValues& RolloverValues();

}  // namespace kivu
