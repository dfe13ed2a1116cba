// The gauge's figures and texts for the two shortfall methods.
#include "gap_core/results/general_overview_funding.h"

#include <gtest/gtest.h>

namespace kivu {
namespace {

TFundingFigures Figures(TGapShortfallCalcMethod aMethod, double aValue, double aShortfall) {
  TFundingFigures f;
  f.Method = aMethod;
  f.FundingValue = aValue;
  f.Shortfall = Currency(aShortfall);
  f.TotalNeed = Currency(5000);
  f.TotalIncome = Currency(3000);
  return f;
}

TEST(GeneralOverviewFunding, ANegativeShortfallMeetsTheNeed) {
  const TFundingView v = BuildFundingView(Figures(gscmPercentFunded, 130, -500));
  EXPECT_FALSE(v.Error);
  EXPECT_EQ(v.Percent, 100);
  EXPECT_EQ(v.TargetCaption, "Estimated calculation meets (or exceeds) estimated retirement income needs.");
  EXPECT_EQ(v.Header, "Average monthly income goal during retirement: $5,000");
}

TEST(GeneralOverviewFunding, PercentFundedTextsAndTruncatedPercent) {
  const TFundingView v = BuildFundingView(Figures(gscmPercentFunded, 60.75, 2000));
  EXPECT_EQ(v.Percent, 60);
  EXPECT_EQ(v.TargetCaption, "The estimated average monthly income in retirement is $3,000.");
  EXPECT_EQ(v.Footer, "The estimated income is 39.3% less the Retirement Income Needed.");
}

TEST(GeneralOverviewFunding, FundingAvailableTextsAndErrors) {
  TFundingView v = BuildFundingView(Figures(gscmFundingAvailable, 72.5, 2000));
  EXPECT_EQ(v.TargetCaption, "The current funding is estimated to provide 72.5% of the Retirement Income Needed.");
  EXPECT_TRUE(v.Footer.empty());
  // Beyond three times the need the search gives up at its maximum.
  v = BuildFundingView(Figures(gscmFundingAvailable, -2, 2000));
  EXPECT_TRUE(v.Error);
  EXPECT_NE(v.ErrorText.find("maximum adjustment percent (200%)"), std::string::npos) << v.ErrorText;
  v = BuildFundingView(Figures(gscmFundingAvailable, -1, 2000));
  EXPECT_NE(v.ErrorText.find("minumum adjustment percent (-90%)"), std::string::npos) << v.ErrorText;
}

TEST(GeneralOverviewFunding, NoNeedCannotBeCalculated) {
  TFundingFigures f = Figures(gscmPercentFunded, 0, 100);
  f.TotalNeed = Currency();
  const TFundingView v = BuildFundingView(f);
  EXPECT_EQ(v.TargetCaption, "Unable to calculate.");
  EXPECT_EQ(v.Percent, 0);
}

}  // namespace
}  // namespace kivu
