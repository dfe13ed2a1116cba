// The buy-back cost of temporary service, year by year.
#include <gtest/gtest.h>

#include "pension/federal/fed_buyback.h"
#include "shared/date_routines.h"
#include "shared/money_routines.h"

namespace kivu {
namespace {

TBuyBackTempSvcCost Cost(TDateTime aEnd, TDateTime aRepurchase, double aCost) {
  TBuyBackTempSvcCost cost;
  cost.SetEmploymentEndDate(aEnd);
  cost.SetRepurchaseDate(aRepurchase);
  cost.SetInitialRepurchaseCost(Currency(aCost));
  return cost;
}

TEST(BuyBackTest, EmploymentEndedBefore1982GrowsAt3PercentThroughout) {
  TBuyBackTempSvcCost cost = Cost(EncodeDate(1980, 6, 30), EncodeDate(1990, 6, 30), 1000);
  double c = MoneyRound(1000 * (1 + 0.03 * CalculateYears(EncodeDate(1980, 6, 30), EncodeDate(1980, 12, 31))));
  for (int y = 1981; y < 1990; ++y) c = MoneyRound(c * 1.03);
  c = MoneyRound(c * (1 + 0.03 * CalculateYears(EncodeDate(1990, 1, 1), EncodeDate(1990, 6, 30))));
  EXPECT_EQ(cost.BuybackCost(), Currency(c));
  ASSERT_EQ(cost.Values().Count(), 11);
  EXPECT_EQ(cost.Values().Items(0).EOYDate, EncodeDate(1980, 6, 30));
  EXPECT_EQ(cost.Values().Items(5).EOYDate, EncodeDate(1985, 12, 31));
  EXPECT_EQ(cost.Values().Items(10).EOYDate, EncodeDate(1990, 6, 30));
}

TEST(BuyBackTest, LaterEmploymentFollowsTheYearlyTable) {
  // OPM's rates: 2.125 % (2018), 2.75 % (2019), 2.25 % (2020).
  TBuyBackTempSvcCost cost = Cost(EncodeDate(2017, 12, 31), EncodeDate(2020, 12, 31), 1000);
  // The rest of 2017 at OPM's 1.875 %.
  double c = MoneyRound(1000 * (1 + 0.01875 * CalculateYears(EncodeDate(2017, 12, 31), EncodeDate(2017, 12, 31))));
  c = MoneyRound(c * 1.02125);
  c = MoneyRound(c * 1.0275);
  c = MoneyRound(c * (1 + 0.0225 * CalculateYears(EncodeDate(2020, 1, 1), EncodeDate(2020, 12, 31))));
  EXPECT_EQ(cost.BuybackCost(), Currency(c));
  EXPECT_EQ(cost.Values().Count(), 4);
}

TEST(BuyBackTest, TheSameYearTakesOneStepAndNoTimeCostsNothing) {
  TBuyBackTempSvcCost cost = Cost(EncodeDate(2019, 3, 31), EncodeDate(2019, 9, 30), 1000);
  EXPECT_EQ(cost.BuybackCost(),
            Currency(MoneyRound(1000 * (1 + 0.0275 * CalculateYears(EncodeDate(2019, 3, 31), EncodeDate(2019, 9, 30))))));
  ASSERT_EQ(cost.Values().Count(), 1);
  EXPECT_EQ(cost.Values().Items(0).EOYDate, EncodeDate(2019, 9, 30));
  TBuyBackTempSvcCost none = Cost(EncodeDate(2019, 9, 30), EncodeDate(2019, 9, 30), 1000);
  EXPECT_EQ(none.BuybackCost(), Currency(1000));
}

}  // namespace
}  // namespace kivu
