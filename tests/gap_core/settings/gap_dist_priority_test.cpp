#include "gap_core/settings/gap_dist_priority.h"

#include <gtest/gtest.h>

#include "gap_core/settings/gap_act_dist.h"

namespace kivu {
namespace {

TEST(GapDistPriority, CarriesEveryListOfTheSettings) {
  TGapActDist settings;
  TTaxNeutralDistPriroties engineDefaults;
  engineDefaults.AddDefaultItems();
  const TRetireActDistPriority defaults = ToDistPriority(settings);
  EXPECT_EQ(defaults.TaxNeutral.Priorities.Items(), engineDefaults.Items());

  settings.TaxNeutralPriorities = {rtndpPayoutMethod, rtndpSideFund};
  settings.PayoutMethodPriority = {rpmOnlyRMD};
  settings.TaxWisePriority[twdpmAboveValue] = {settings.TaxWisePriority[twdpmAboveValue].back()};
  settings.TaxWiseAllowed[twdpmAtOrBelowValue].clear();
  TRetireActDistPriority converted = ToDistPriority(settings);
  EXPECT_EQ(converted.TaxNeutral.Priorities.Items(),
            (std::vector<TRetireTaxNeutralDistPriority>{rtndpPayoutMethod, rtndpSideFund}));
  EXPECT_EQ(converted.TaxNeutral.PayoutMethodPriority.Items(), settings.PayoutMethodPriority);
  EXPECT_EQ(converted.TaxWise.ActTypeConfig.GetPriority(twdpmAboveValue).Items(),
            settings.TaxWisePriority[twdpmAboveValue]);
  EXPECT_EQ(converted.TaxWise.ActTypeConfig.GetAllowDist(twdpmAtOrBelowValue).Count(), 0);
  EXPECT_EQ(converted.TaxWise.ActTypeConfig.GetPriority(twdpmIgnoreBrackets).Items(),
            settings.TaxWisePriority[twdpmIgnoreBrackets]);
}

}  // namespace
}  // namespace kivu
