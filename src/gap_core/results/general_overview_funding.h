#pragma once
// What the General Overview's gauge shows for one projection: the funded
// percent with its texts, or the text saying why no funding level exists.
#include <string>

#include "gap_core/settings/gap_settings_enums.h"
#include "shared/rtl/currency.h"

namespace kivu {

struct TFundingFigures {
  TGapShortfallCalcMethod Method = gscmPercentFunded;
  // PercentFunded of the all-years period, or the searched adjustment
  // (negative when the search failed: -1 below the minimum).
  double FundingValue = 0;
  Currency Shortfall, TotalNeed, TotalIncome;
};

struct TFundingView {
  bool Error = false;
  std::string ErrorText;
  int Percent = 0;
  std::string Header, Footer, TargetCaption;
};

inline constexpr double kMinFundingAdjustment = -90;
inline constexpr double kMaxFundingAdjustment = 200;

TFundingView BuildFundingView(const TFundingFigures& aFigures);

}  // namespace kivu
