// The one rounding of contribution values shared by the contribution columns
// and the participant gap run.
#include <gtest/gtest.h>

#include "calculators/batch/model/bp_rounding.h"

namespace kivu::bp {
namespace {

TEST(BPContribRounding, CeilingIgnoresNoiseAndHalvesGoToEven) {
  EXPECT_DOUBLE_EQ(CeilContrib(7.000000000001, 0), 7);
  EXPECT_DOUBLE_EQ(CeilContrib(7.01, 0), 8);
  EXPECT_DOUBLE_EQ(CeilContrib(0.1 + 0.2, 1), 0.3);
  EXPECT_DOUBLE_EQ(CeilContrib(6.31, 1), 6.4);
  EXPECT_DOUBLE_EQ(RoundContrib(8.5, 0), 8);
  EXPECT_DOUBLE_EQ(RoundContrib(9.5, 0), 10);
  EXPECT_DOUBLE_EQ(RoundContrib(6.25, 1), 6.2);
}

TEST(BPContribRounding, ProposedPercentTakesTheLayoutsChoice) {
  // Rounded up to a whole percent, except the current paycheck.
  EXPECT_DOUBLE_EQ(RoundProposedContribPercent(6.12, 1, true, false), 7);
  EXPECT_DOUBLE_EQ(RoundProposedContribPercent(6.12, 1, true, true), 6.2);
  EXPECT_DOUBLE_EQ(RoundProposedContribPercent(6.12, 2, false, false), 6.12);
  EXPECT_DOUBLE_EQ(RoundProposedContribPercent(6.121, 2, false, false), 6.13);
}

}  // namespace
}  // namespace kivu::bp
