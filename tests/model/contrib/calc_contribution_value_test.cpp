#include "model/contrib/calc_contribution_value.h"

#include <gtest/gtest.h>

#include "model/contrib/cash_contrib_deposit_inc.h"
#include "model/contrib/contrib_change_events.h"
#include "model/contrib/max_contrib_mgr.h"
#include "model/model_exceptions.h"
#include "shared/test_dates.h"

namespace kivu {
namespace {

using test::D;

Currency Elective(TDateTime aDate, TRetireActDepMethod aMethod, double aPercent, Currency aDollar,
                  TCashContribDepositInc* aInc, double aPercentOfMax = 100, Currency aOther = 0,
                  const TMaxContribMgr* aMgr = nullptr) {
  return TCalcContributionValue::CalcElectiveContribValue4(aDate, D(2025, 6, 16), 23000, 2000, aOther, aMethod,
                                                           aPercent, aDollar, aInc, aPercentOfMax, aMgr);
}

TEST(MaxContribMgr, PerPayShareOfTheLimit) {
  TMaxContribMgr mgr;
  EXPECT_EQ(mgr.ContribPerYear(), 12);
  mgr.SetContribPerYear(26);
  EXPECT_EQ(mgr.GetContrib(23000, 1), Currency(884.61));
  EXPECT_EQ(mgr.GetContrib(26000, 1), Currency(1000));
  EXPECT_EQ(mgr.GetContrib(23000, 0.5), Currency(442.30));
  EXPECT_EQ(mgr.GetContrib(0, 1), Currency());
  mgr.SetContribPerYear(0);
  EXPECT_DOUBLE_EQ(mgr.ContribPerYearInverse(), 1);
  EXPECT_EQ(mgr.GetContrib(23000.456, 1), Currency(23000.46));
  TMaxContribMgr copy;
  copy.Assign(mgr);
  EXPECT_EQ(copy.ContribPerYear(), 0);
}

TEST(CalcElectiveContribValue, YearlyIncreasesWithinTheirLimit) {
  TCashContribDepositInc inc;
  inc.SetMethod(sadimIncContribValue);
  inc.SetIncDate(D(2025, 1, 1));
  inc.SetIncPercent(1);
  inc.SetIncYears(3);
  // 6 % of 2,000: one point more each 1 January, for three years.
  EXPECT_EQ(Elective(D(2025, 12, 31), radmPercentOfPay, 6, 0, &inc), Currency(120));
  EXPECT_EQ(Elective(D(2026, 1, 1), radmPercentOfPay, 6, 0, &inc), Currency(140));
  EXPECT_EQ(Elective(D(2028, 1, 1), radmPercentOfPay, 6, 0, &inc), Currency(180));
  EXPECT_EQ(Elective(D(2035, 1, 1), radmPercentOfPay, 6, 0, &inc), Currency(180));
  EXPECT_EQ(Elective(D(2020, 1, 1), radmPercentOfPay, 6, 0, &inc), Currency(120)) << "before the start";
  // A largest total increase instead of a number of years.
  inc.SetIncLimitMethod(saditMaxIncrease);
  inc.SetMaxIncValue(2.5);
  EXPECT_EQ(Elective(D(2035, 1, 1), radmPercentOfPay, 6, 0, &inc), Currency(170));
  inc.SetHasMaxContrib(true);
  inc.SetMaxContrib(7);
  EXPECT_EQ(Elective(D(2035, 1, 1), radmPercentOfPay, 6, 0, &inc), Currency(140));
  // Dollars grow by a percentage.
  TCashContribDepositInc pct;
  pct.SetMethod(sadimIncContribPercent);
  pct.SetIncDate(D(2025, 7, 1));
  pct.SetIncPercentage(10);
  pct.SetIncYears(2);
  EXPECT_EQ(Elective(D(2030, 1, 1), radmDollar, 0, 100.005, &pct), Currency(121.01));
  EXPECT_EQ(Elective(D(2030, 1, 1), radmDollar, 0, 100, nullptr), Currency(100));
  // No valid limit: no increase.
  pct.SetIncYears(0);
  EXPECT_EQ(Elective(D(2030, 1, 1), radmDollar, 0, 100, &pct), Currency(100));
}

TEST(CalcElectiveContribValue, PercentOfPayIsCappedAndMaximumTakesTheLimitShare) {
  EXPECT_EQ(Elective(D(2026, 1, 1), radmPercentOfPay, 95, 0, nullptr), Currency(1800));
  TMaxContribMgr mgr;
  mgr.SetContribPerYear(26);
  EXPECT_EQ(Elective(D(2026, 1, 1), radmMaximum, 0, 0, nullptr, 100, 0, &mgr), Currency(884.61));
  EXPECT_EQ(Elective(D(2026, 1, 1), radmMaximum, 0, 0, nullptr, 100, 84.61, &mgr), Currency(800));
  EXPECT_EQ(Elective(D(2026, 1, 1), radmMaximum, 0, 0, nullptr, 100, 900, &mgr), Currency());
  EXPECT_EQ(Elective(D(2026, 1, 1), radmMaximum, 0, 0, nullptr, 50, 900, &mgr), Currency(442.30));
}

TEST(CalcElectiveContribValue, BadInputIsRefused) {
  TMaxContribMgr mgr;
  EXPECT_THROW(Elective(D(2026, 1, 1), static_cast<TRetireActDepMethod>(5), 5, 0, nullptr), EKIVUException);
  try {
    Elective(D(2026, 1, 1), static_cast<TRetireActDepMethod>(5), 5, 0, nullptr);
  } catch (const EKIVUException& e) {
    EXPECT_STREQ(e.what(), "unknown value for aContribMethod: 5");
  }
  EXPECT_THROW(Elective(D(2026, 1, 1), radmPercentOfPay, -1, 0, nullptr), EPensionRangeException);
  EXPECT_THROW(Elective(D(2026, 1, 1), radmDollar, 0, -5, nullptr), EPensionRangeException);
  EXPECT_THROW(Elective(D(2026, 1, 1), radmMaximum, 0, 0, nullptr, 100, 0, nullptr), EKIVUException);
  EXPECT_THROW(Elective(D(2026, 1, 1), radmMaximum, 0, 0, nullptr, -10, 0, &mgr), EPensionRangeException);
}

TEST(CashContribDepositInc, HasDepositIncrease) {
  int changes = 0;
  struct TCounter {
    int& Count;
    void Changed(TKIVUObject*) { ++Count; }
  } counter{changes};
  TCashContribDepositInc inc(TNotifyEvent::Of<&TCounter::Changed>(&counter));
  EXPECT_FALSE(inc.HasDepositIncrease(3, radmPercentOfPay, 6, nullptr)) << "sadimNone";
  inc.SetMethod(sadimIncContribValue);
  EXPECT_TRUE(inc.HasDepositIncrease(3, radmPercentOfPay, 6, nullptr)) << "raises grow percent of pay";
  EXPECT_FALSE(inc.HasDepositIncrease(0, radmPercentOfPay, 6, nullptr));
  inc.SetIncPercent(1);
  inc.SetIncYears(2);
  EXPECT_TRUE(inc.HasDepositIncrease(0, radmPercentOfPay, 6, nullptr));
  EXPECT_FALSE(inc.HasDepositIncrease(3, radmDollar, 100, nullptr)) << "no dollar increase";
  inc.SetIncDollar(50);
  EXPECT_TRUE(inc.HasDepositIncrease(0, radmDollar, 100, nullptr));
  EXPECT_FALSE(inc.HasDepositIncrease(3, radmMaximum, 0, nullptr));
  inc.SetMethod(sadimIncContribPercent);
  inc.SetIncPercentage(5);
  EXPECT_FALSE(inc.HasDepositIncrease(0, radmDollar, 0, nullptr)) << "nothing to grow";
  EXPECT_TRUE(inc.HasDepositIncrease(0, radmDollar, 100, nullptr));
  inc.SetMethod(sadimCustomize);
  TContribChangeEvents events;
  EXPECT_FALSE(inc.HasDepositIncrease(0, radmDollar, 100, &events));
  events.Add();
  EXPECT_TRUE(inc.HasDepositIncrease(0, radmDollar, 100, &events));
  const int before = changes;
  inc.SetIncPercent(1.00001);  // within the tolerance
  EXPECT_EQ(changes, before);
  inc.SetIncDate(EncodeDate(2025, 4, 9));
  EXPECT_EQ(changes, before + 1);
  EXPECT_EQ(inc.IncMonth(), 4);
  EXPECT_EQ(inc.IncDay(), 9);
  EXPECT_DOUBLE_EQ(inc.IncValue(radmDollar), 50);
  inc.Clear();
  EXPECT_EQ(inc.Method(), sadimNone);
  EXPECT_EQ(inc.IncYears(), 0);
}

}  // namespace
}  // namespace kivu
