// The search for the weakest automatic-increase step that funds the need.
#include <gtest/gtest.h>

#include <set>

#include "calculators/batch/model/bg_auto_inc.h"
#include "calculators/batch/model/bg_auto_inc_search.h"
#include "model/accounts/cash_value/cash_act_contribs.h"

namespace kivu {
namespace {

TEST(BGAutoIncSearch, EightStepsFirstFundedAtStepFiveGiveFive) {
  for (int first = 0; first < 8; ++first) {
    SCOPED_TRACE(first);
    std::set<int> asked;
    const int step = SearchAutoIncStep(7, [&](int aStep) {
      asked.insert(aStep);
      return aStep >= first ? 100.0 : 80.0 + aStep;
    });
    EXPECT_EQ(step, first);
    // Halving: never more than step 0 and three more looks.
    EXPECT_LE(asked.size(), 4u);
  }
}

TEST(BGAutoIncSearch, StepValuesFollowTheLayoutsOrder) {
  TBGPaycheckAutoInc config;
  config.Steps().Initialize();
  ASSERT_GT(config.Steps().Count(), 0);
  const TBGAutoIncStepValues last = AutoIncStepValues(config, config.Steps().Count() - 1);
  EXPECT_DOUBLE_EQ(last.Annual, config.MaxAnnualInc);
  EXPECT_EQ(last.Years, config.IncYearsMax);
  EXPECT_DOUBLE_EQ(last.Contribution(), last.Years * last.Annual + last.Initial);
}

}  // namespace
}  // namespace kivu
