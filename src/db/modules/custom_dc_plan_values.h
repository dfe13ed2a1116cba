#pragma once
// What the custom plan editor shows of a custom defined-contribution plan's
// text (the INI text stored in CustomPlanInfo.Data): its fund type, the
// employer's contribution, flat-rate profit sharing, the Roth account and
// the employee's limits; and the text written back from those values.
#include <string>

namespace kivu {

class TMemIniFile;

// The employer contribution a custom plan's editor offers.
enum TCustomPlanERMethod : int { cpmNone = 0, cpmPercentOfSalary = 1, cpmMatching = 2 };

// What the editor shows of a custom DC plan's text.
struct TCustomDCPlanValues {
  int FundTypeID = 1;  // 401(k)
  TCustomPlanERMethod ERMethod = cpmNone;
  double ERPercent = 0;
  double MatchPercent = 0;
  double MatchMaxPercent = 0;
  bool ProfitSharing = false;
  double ProfitSharingPercent = 0;
  bool HasRoth = false;
  bool StandardLimits = true;
  double EEAnnualLimit = 0;
  double EECatchUp = 0;
};
// The plan text of the values, as the custom plans store it, and back.
std::string CustomDCPlanText(const TCustomDCPlanValues& aValues);
TCustomDCPlanValues CustomDCPlanValues(const TMemIniFile& aText);

}  // namespace kivu
