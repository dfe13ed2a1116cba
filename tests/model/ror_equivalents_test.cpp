#include "model/ror_equivalents.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/model_exceptions.h"
#include "shared/rtl/exceptions.h"

namespace kivu {
namespace {

TEST(ROREquivalent, FactorsOfEveryPeriod) {
  const TROREquivalent r(5);
  const double common = std::pow(1.05, 1.0 / 365), leap = std::pow(1.05, 1.0 / 366);
  EXPECT_DOUBLE_EQ(r.DailyROR(false), common);
  EXPECT_DOUBLE_EQ(r.DailyROR(true), leap);
  EXPECT_EQ(r.PeriodROR(1, false), r.DailyROR(false));
  EXPECT_EQ(r.PeriodROR(0, true), 1.0);
  EXPECT_DOUBLE_EQ(r.PeriodROR(2, false), common * common);
  EXPECT_DOUBLE_EQ(r.PeriodROR(30, true), std::pow(leap, 30));
  // A whole year grows by the annual rate.
  EXPECT_NEAR(r.PeriodROR(365, false), 1.05, 1e-12);
  EXPECT_NEAR(r.PeriodROR(366, true), 1.05, 1e-12);
  EXPECT_EQ(r.PeriodROR(400, false), std::pow(r.DailyROR(false), 400));
  EXPECT_EQ(r.PeriodROR(-1, false), 1.0 / r.DailyROR(false));
}

TEST(ROREquivalent, ZeroAndLowestRates) {
  EXPECT_EQ(TROREquivalent(0).PeriodROR(31, false), 1.0);
  EXPECT_EQ(TROREquivalent(-100).PeriodROR(31, false), 0.0);
  EXPECT_THROW(TROREquivalent(-100.5), EPensionRangeException);
  EXPECT_THROW(TROREquivalent(std::nan("")), EPensionRangeException);
}

TEST(ROREquivalent, SharedTablesAreTheExactRate) {
  const auto five = SharedROREquivalent(5.0);
  EXPECT_EQ(SharedROREquivalent(5.0), five);
  // A rate a hair away gets its own table, never a near one.
  const auto near = SharedROREquivalent(5.00005);
  EXPECT_NE(near, five);
  EXPECT_EQ(near->ROR(), 5.00005);
  const TROREquivalent fresh(5.0);
  for (int days : {1, 2, 28, 31, 366}) EXPECT_EQ(five->PeriodROR(days, true), fresh.PeriodROR(days, true));
  // Many other rates later the table is still right, rebuilt or kept.
  for (int i = 0; i < 40; ++i) SharedROREquivalent(i * 0.25);
  EXPECT_EQ(SharedROREquivalent(5.0)->PeriodROR(31, false), fresh.PeriodROR(31, false));
  EXPECT_THROW(SharedROREquivalent(-101), EPensionRangeException);
}

TEST(ROREquivalents, OneTablePerDistinctRate) {
  TROREquivalents rates;
  TROREquivalent& five = rates.GetRates(5.0);
  EXPECT_EQ(&rates.GetRates(5.00005), &five);  // closer than 0.0001: the same table
  EXPECT_EQ(&rates.Add(4.99995), &five);
  EXPECT_EQ(rates.Count(), 1);
  TROREquivalent& other = rates.GetRates(5.0002);
  EXPECT_NE(&other, &five);
  EXPECT_EQ(rates.Count(), 2);
  EXPECT_EQ(rates.IndexOf(5.0002), 1);
  EXPECT_EQ(rates.IndexOf(7), -1);
  EXPECT_EQ(&rates.Items(0), &five);
  EXPECT_THROW(rates.Items(2), EListError);
  EXPECT_THROW(rates.Items(-1), EListError);
}

TEST(ROREquivalents, FactorByDays) {
  TROREquivalents rates;
  EXPECT_EQ(rates.GetRates(14, true, 6), rates.GetRates(6).PeriodROR(14, true));
  EXPECT_EQ(rates.GetRates(1, false, 6), rates.GetRates(6).DailyROR(false));
  EXPECT_EQ(rates.GetRates(0, false, 6), 1.0);
  EXPECT_EQ(rates.GetRates(400, false, 6), std::pow(rates.GetRates(6).DailyROR(false), 400));
  EXPECT_EQ(rates.Count(), 1);
  rates.Clear();
  EXPECT_EQ(rates.Count(), 0);
}

}  // namespace
}  // namespace kivu
