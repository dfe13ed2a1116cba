// The federal minimum retirement age, retirement rules, age reductions and
// FERS cost-of-living rate, against OPM's published figures.
#include <gtest/gtest.h>

#include "pension/federal/fed_retire_rules.h"

namespace kivu {
namespace {

TEST(FedRetireRulesTest, MinimumRetirementAgeByBirthYear) {
  const std::pair<int, double> cases[] = {{1940, 55},      {1947, 55},      {1948, 55.1667}, {1949, 55.3333},
                                          {1952, 55.8333}, {1953, 56},      {1958, 56},      {1964, 56},
                                          {1965, 56.1667}, {1969, 56.8333}, {1970, 57},      {1990, 57}};
  for (const auto& [year, mra] : cases) EXPECT_DOUBLE_EQ(FedMRA(year), mra) << year;
}

TEST(FedRetireRulesTest, NoPenaltyAge) {
  const double mra1960 = FedMRA(1960);
  // 31 years reached at 56.5: the later of that age and the MRA.
  EXPECT_DOUBLE_EQ(FedNoPenaltyAge(FedRegularRules(), mra1960, 56.5, 31), 56.5);
  EXPECT_DOUBLE_EQ(FedNoPenaltyAge(FedRegularRules(), mra1960, 52, 31), 56);
  // 12 years: only (62, 5) is met.
  EXPECT_DOUBLE_EQ(FedNoPenaltyAge(FedRegularRules(), mra1960, 57, 12), 62);
  EXPECT_DOUBLE_EQ(FedNoPenaltyAge(FedEarlyRules(), mra1960, 57, 12), 57);
  EXPECT_DOUBLE_EQ(FedNoPenaltyAge(FedRegularRules(), mra1960, 57, 3), 99);
  EXPECT_DOUBLE_EQ(FedNoPenaltyAge(FedSpecialRules(), mra1960, 48, 25), 48);
  EXPECT_DOUBLE_EQ(FedNoPenaltyAge(FedSpecialRules(), mra1960, 45, 20), 50);
  EXPECT_DOUBLE_EQ(FedNoPenaltyAge(FedSpecialRules(), mra1960, 45, 18), 99);
  EXPECT_TRUE(FedUsesSpecialRules(fetLawEnforecement, frtRegular));
  EXPECT_TRUE(FedUsesSpecialRules(fetRegular, frtOptionalGovtOffer));
  EXPECT_TRUE(FedUsesSpecialRules(fetRegular, frtMandatory));
  EXPECT_FALSE(FedUsesSpecialRules(fetRegular, frtOptionalElective));
}

TEST(FedRetireRulesTest, AgeReductions) {
  EXPECT_DOUBLE_EQ(FERSAgeReductionPercent(60), 25);
  EXPECT_DOUBLE_EQ(FERSAgeReductionPercent(24), 10);
  EXPECT_DOUBLE_EQ(FERSAgeReductionPercent(0), 0);
  EXPECT_DOUBLE_EQ(CSRSAgeReductionPercent(24), 4);
  EXPECT_DOUBLE_EQ(CSRSAgeReductionPercent(12), 2);
}

TEST(FedRetireRulesTest, FERSCOLARate) {
  const std::pair<double, double> cases[] = {{1.5, 0.015}, {2.0, 0.02}, {2.5, 0.02}, {3.0, 0.02}, {4.0, 0.03}, {0, 0}};
  for (const auto& [cpi, rate] : cases) EXPECT_NEAR(FERSCOLARate(cpi), rate, 1e-12) << cpi;
}

}  // namespace
}  // namespace kivu
