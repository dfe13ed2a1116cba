// The comparison of the traditional and the proposed distribution: the grid's
// rows for brackets only one method has, and the distribution manager left
// following the brackets with its restricted-funds choice as it was, also when
// a run fails.
#include "gap_core/results/retire_tax_method_values.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/retire_act_dist_mgr.h"
#include "engine/retire_calcs.h"
#include "engine/retire_saving_values.h"
#include "gap_core/results/db_option_household.h"
#include "model/calc_settings/retire_calc_settings.h"

namespace kivu {
namespace {

double Value(const TRetireTaxDataSource& aData, int aRecord, int aItem) {
  return aData.GetValue(aRecord, aItem).ToDouble();
}

TEST(RetireTaxMethodComparison, ABracketOnlyTheTraditionalMethodHasIsZeroForProposed) {
  test::DBOptionHousehold h;
  TRetireActDistMgr& mgr = h.Calcs->RetireValues().DistMgr();
  TRetireTaxDataSource data;
  int run = 0;
  CompareDistributionMethods(mgr, data, [&](TRetireTaxMethodValues& aMethod) {
    if (run++ == 0) {
      aMethod.ShortfallBrackets().Add(Currency(12), Currency(400));
      aMethod.ShortfallBrackets().Add(Currency(22), Currency(250));
      aMethod.IncomeTaxTiers().Add(12, 12, Currency(800), Currency(100));
      aMethod.SetTotals(Currency(1000), Currency(100), Currency(900));
    } else {
      aMethod.ShortfallBrackets().Add(Currency(12), Currency(150));
      aMethod.SetTotals(Currency(0), Currency(0), Currency(0));
    }
  });
  ASSERT_EQ(data.TaxTiers().Count(), 1);
  ASSERT_EQ(data.ShortfallBrackets().Count(), 2);
  EXPECT_EQ(data.ShortfallBrackets()[1], 22);
  const int n = 1;
  const int shortfall = TRetireTaxDataSource::kFixedItems + 2 * n;
  EXPECT_EQ(Value(data, 0, shortfall + 1), 250);
  EXPECT_EQ(Value(data, 1, shortfall + 1), 0);
  EXPECT_EQ(Value(data, 1, shortfall), 150);
  EXPECT_EQ(Value(data, 0, shortfall + 2), 650);  // "Total Shortfall"
  EXPECT_EQ(Value(data, 0, TRetireTaxDataSource::kFixedItems), 800);
  EXPECT_EQ(data.GetValue(0, 0).AsString(), "Traditional");
  EXPECT_EQ(data.GetValue(1, 0).AsString(), "Proposed");
  EXPECT_DOUBLE_EQ(Value(data, 0, 7), 10);  // percent taxed
  EXPECT_DOUBLE_EQ(Value(data, 1, 7), 0);   // no gross income
  EXPECT_EQ(data.ItemCount(), TRetireTaxDataSource::kFixedItems + 3 * n + 2 + 1);
}

TEST(RetireTaxMethodComparison, TheManagerFollowsTheBracketsAgainAfterEveryRun) {
  for (const bool allow : {false, true}) {
    for (const bool fails : {false, true}) {
      test::DBOptionHousehold h;
      TRetireActDistMgr& mgr = h.Calcs->RetireValues().DistMgr();
      mgr.SetAllowAccessToRestricedTaxFunds(allow);
      TRetireTaxDataSource data;
      bool sawTraditional = false;
      auto run = [&](TRetireTaxMethodValues& aMethod) {
        if (&aMethod == &data.Traditional()) {
          sawTraditional = !mgr.BracketSensative() && mgr.AllowAccessToRestricedTaxFunds();
          if (fails) throw std::runtime_error("run failed");
        }
      };
      if (fails) EXPECT_THROW(CompareDistributionMethods(mgr, data, run), std::runtime_error);
      else CompareDistributionMethods(mgr, data, run);
      EXPECT_TRUE(sawTraditional);
      EXPECT_TRUE(mgr.BracketSensative()) << allow << fails;
      EXPECT_EQ(mgr.AllowAccessToRestricedTaxFunds(), allow) << fails;
    }
  }
}

TEST(RetireTaxMethodComparison, TheResultsOfATaxWiseProjection) {
  test::DBOptionHousehold h;
  h.Calcs->Settings().SetTaxMethod(rtmTaxWise);
  TRetireSavingValues& values = h.Calcs->RetireValues();
  TRetireTaxDataSource data;
  CompareDistributionMethods(values.DistMgr(), data, [&](TRetireTaxMethodValues& aMethod) {
    values.Calculate();
    aMethod.Take(*h.Calcs);
  });
  for (int r = 0; r < 2; ++r) {
    EXPECT_GT(Value(data, r, 4), 0) << r;  // gross income
    EXPECT_FALSE(data.GetValue(r, 1).AsString().empty());
    EXPECT_FALSE(data.GetValue(r, 2).AsString().empty());
  }
  EXPECT_TRUE(values.DistMgr().BracketSensative());
}

}  // namespace
}  // namespace kivu
