// The library's 403(b) plan read from the built container: a defined-
// contribution plan under the 403(b) fund type's limits, with a Roth account
// its start-up opens, loans from both accounts and the employer's values left
// to the employer file. It is also what the program loads for plan 426, the
// plan of batch clients and of the paycheck projection's accounts.
#include <gtest/gtest.h>

#include <memory>

#include "model/contrib/retire_fund_types.h"
#include "plans/pension_manager.h"
#include "plans/pension_plan_data.h"
#include "plans/plan/pension_plan.h"
#include "bindings/builtin_plans_fixture.h"

namespace kivu {
namespace {

constexpr int k403b = 426;

class Generic403bPlanTest : public test::BuiltInPlansTest {};

TEST_F(Generic403bPlanTest, ItIsADCPlanUnderThe403bLimitsWithARothAccountAndLoans) {
  std::unique_ptr<TPensionPlan> loaded = FFactory.CreatePension(k403b);
  auto* plan = dynamic_cast<TDCPlan*>(loaded.get());
  ASSERT_NE(plan, nullptr);
  EXPECT_EQ(plan->PlanName(), "Generic 403(b) Plan");
  EXPECT_EQ(plan->FundClass(), T401kFund::Class());
  ASSERT_EQ(plan->ContribLimits().FundClass(), T403bFund::Class());
  EXPECT_EQ(plan->ContribLimits().FundClass()->FundName(), "403(b)");
  EXPECT_TRUE(plan->HasRothAct());  // opened by the start-up script
  EXPECT_TRUE(plan->PreTaxAllowsLoans());
  EXPECT_TRUE(plan->RothAllowsLoans());
  EXPECT_TRUE(plan->ERContrib().AllowCustomValues());
  EXPECT_DOUBLE_EQ(plan->EEContrib().PreTaxPercent(), 5);
  EXPECT_FALSE(plan->EEContrib().Mandatory());
  EXPECT_FALSE(plan->CustomPensionCalcs().ErrorOccurred());
}

// The program's own lookup (the pension data service over the built-in
// library) hands out the library's plan for 426, no longer the stand-in of a
// plan the library does not have.
TEST_F(Generic403bPlanTest, TheProgramsLookupFindsIt) {
  DisconnectPensionData();
  FreePensionPlanData();
  std::unique_ptr<TPensionPlan> plan = PensionPlanData().LoadPensionPlanData(k403b);
  auto* dc = dynamic_cast<TDCPlan*>(plan.get());
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(dc->PlanName(), "Generic 403(b) Plan");
  EXPECT_EQ(dc->PlanWarning(), "");
  EXPECT_TRUE(dc->HasRothAct());
  FreePensionPlanData();
  DisconnectPensionData();
}

}  // namespace
}  // namespace kivu
