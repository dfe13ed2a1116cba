#pragma once
// The income tool's rules (the level of the income need and the
// cost-of-living adjustments) and the tax threshold tool's tiers (the
// brackets of the income need, with a 0 % tier in front when the lowest
// bracket is above 0).
#include <array>
#include <string>
#include <vector>

#include "model/model_enums.h"
#include "shared/enum_set.h"

namespace kivu {

class TRetireCalcs;
class TRetireIncomePercentModel;
class TRetireIncomeTaxTiers;

enum TGQCIncomeDataType : int {
  gqcidtPercentOfIncome, gqcidtFirstRetire, gqcidtBothRetired, gqcidtSurvivor, gqcidtPreCOLA, gqcidtRetireCOLA,
};
using TGQCIncomeDataTypeSet = TEnumSet<TGQCIncomeDataType>;

// Slider ranges.
inline constexpr int kIncomePercentMin = -90;
inline constexpr int kIncomePercentMax = 200;
inline constexpr int kPercentOfIncomeMin = 10;
inline constexpr int kPercentOfIncomeMax = 500;
inline constexpr int kCOLAMax = 1200;

// The percent-of-income model whose sliders the tool shows, or null when
// the tool shows the single income-level slider.
TRetireIncomePercentModel* QuickPercentModel(TRetireCalcs& aCalcs);

struct TIncomeSliders {
  bool PercentEditors = false;
  bool HasSpouse = false;
  // By TGQCIncomeDataType.
  std::array<int, 6> Positions{};
};
TIncomeSliders ReadIncomeSliders(TRetireCalcs& aCalcs);
// Every applied movement is reported, changed or not.
TGapQuickChangeDataSet ApplyIncomeSliders(TRetireCalcs& aCalcs, TGQCIncomeDataTypeSet aMoved,
                                          const std::array<int, 6>& aPositions);
struct TIncomeHint {
  std::string Title;
  std::string Text;
};
TIncomeHint IncomeHint(TGQCIncomeDataType aType, int aPosition, bool aHasSpouse);

// The tax threshold tool's tier list.
class TTaxThresholdTiers {
public:
  // Rebuilds the list when the brackets changed; true when it did.
  bool Update(const TRetireIncomeTaxTiers& aBrackets);
  const std::vector<double>& Tiers() const { return FTiers; }
  int OffsetIdx() const { return FOffsetIdx; }
  int MaxPosition() const { return static_cast<int>(FTiers.size()) - 1; }
  bool ValidPosition(int aPosition) const { return aPosition >= 0 && aPosition < static_cast<int>(FTiers.size()); }
  // The position of the tier that stands for the threshold: the tier equal
  // to it, else the highest tier below it, else 0.
  int PositionFor(double aThreshold) const;
  std::string TickLabel(int aPosition) const;
  std::string HintText(int aPosition) const;

private:
  std::vector<double> FTiers;
  int FOffsetIdx = 0;
};

// The tax threshold tool applies: the projection is advanced and tax-wise
// by tax category, and the income need has brackets.
bool TaxThresholdApplies(TRetireCalcs& aCalcs);
// Writes the tier at the position as the threshold; true when it changed.
bool ApplyTaxThreshold(TRetireCalcs& aCalcs, const TTaxThresholdTiers& aTiers, int aPosition);
double CurrentTaxThreshold(TRetireCalcs& aCalcs);
const TRetireIncomeTaxTiers& QuickIncomeNeedBrackets(TRetireCalcs& aCalcs);

}  // namespace kivu
