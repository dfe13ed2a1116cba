#pragma once
// What the custom plan editor shows of a custom defined-contribution plan's
// text (the INI text stored in CustomPlanInfo.Data): its fund type, the
// employer's contribution and its tiers, flat-rate profit sharing, the Roth
// account and the employee's limits; the text of a new plan from those
// values, and a stored text with only the edited values written back.
#include <string>
#include <string_view>
#include <vector>

namespace kivu {

class TMemIniFile;

// The employer contribution a custom plan's editor offers.
enum TCustomPlanERMethod : int { cpmNone = 0, cpmPercentOfSalary = 1, cpmMatching = 2 };

// One item of [DCERTiers]: the values by position, as "DCTierMethod" reads
// them (for percent matching: the employee percent up to which the tier
// matches, then the matching rate).
struct TCustomDCPlanTier {
  double First = 0;
  double Second = 0;
  double Third = 0;
  bool operator==(const TCustomDCPlanTier&) const = default;
};

// What the editor shows of a custom DC plan's text.
struct TCustomDCPlanValues {
  int FundTypeID = 1;  // 401(k)
  TCustomPlanERMethod ERMethod = cpmNone;
  double ERPercent = 0;
  double MatchPercent = 0;
  double MatchMaxPercent = 0;
  int TierMethod = 0;  // TEmployerTierMethod
  std::vector<TCustomDCPlanTier> Tiers;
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

// The stored text with the values that differ between aShown (what the
// editor read from it) and aEdited written in; every other key, and every
// edited key's neighbours, stay as stored.
std::string EditedCustomDCPlanText(const TMemIniFile& aStored, const TCustomDCPlanValues& aShown,
                                   const TCustomDCPlanValues& aEdited);

// Why a stored text cannot be edited (not a defined-contribution plan's
// text, or one the plan reader refuses); empty when it can.
std::string CustomDCPlanTextProblem(std::string_view aText);

}  // namespace kivu
