#include "engine/dist_default_setup.h"

#include <gtest/gtest.h>

namespace kivu {
namespace {

TEST(DistDefaultSetup, TaxNeutralKeysAndPayoutMethods) {
  TTaxNeutralDistPriroties keys;
  keys.Add({rtndpPayoutMethod, rtndpSideFund, rtndpSideFund});
  EXPECT_EQ(keys.Count(), 2);
  keys.AddDefaultItems();
  EXPECT_EQ(keys.Items(), (std::vector{rtndpSideFund, rtndpLowerRetireROR, rtndpLowerRetireBalance}));

  TRetirePayoutMethods methods;
  EXPECT_EQ(methods.Count(), 9);
  EXPECT_EQ(methods.IndexOf(rpmAnnuitize), -1);
  EXPECT_EQ(methods.IndexOf(rpmTSPAnnuity), -1);
  EXPECT_EQ(methods[0], rpmInterest);
  EXPECT_EQ(methods[8], rpmMarketResponsive);
  EXPECT_EQ(TTaxNeutralDistSetup().Priorities.Count(), 0);
}

TEST(DistDefaultSetup, TaxWiseOrdersPerMethodAndAssignCompletesOnlyTheOrders) {
  TTaxWiseBaseActTypeDistOrder order;
  EXPECT_EQ(order.GetPriority(twdpmAboveValue).CommaText(),
            "rtwdpNonTaxable,rtwdpCapGains,rtwdpPartiallyTaxable,rtwdpFullyTaxable");
  for (int m = 0; m < TTaxWiseBaseActTypeDistOrder::PriorityCount; ++m)
    EXPECT_EQ(order.GetAllowDist(static_cast<TTaxWiseDistPrioirtyMethod>(m)).Count(), 4);

  TRetireActDistPriority source;
  source.TaxWise.ActTypeConfig.GetPriority(twdpmAtOrBelowValue).Clear();
  source.TaxWise.ActTypeConfig.GetPriority(twdpmAtOrBelowValue).Add(rtwdpCapGains);
  source.TaxWise.ActTypeConfig.GetAllowDist(twdpmAtOrBelowValue).Clear();
  source.TaxNeutral.Priorities.AddDefaultItems();
  TRetireActDistPriority target;
  target.Assign(source);
  EXPECT_EQ(target.TaxWise.ActTypeConfig.GetPriority(twdpmAtOrBelowValue)[0], rtwdpCapGains);
  EXPECT_EQ(target.TaxWise.ActTypeConfig.GetPriority(twdpmAtOrBelowValue).Count(), 4);
  EXPECT_EQ(target.TaxWise.ActTypeConfig.GetAllowDist(twdpmAtOrBelowValue).Count(), 0);
  EXPECT_EQ(target.TaxNeutral.Priorities.Count(), 3);
}

}  // namespace
}  // namespace kivu
