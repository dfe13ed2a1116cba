// A defined-benefit design of the plan library in the running Gap Analysis
// window: the plan chooser offers it, and the client's projection pays its
// benefit from the library's definition.
#include <gtest/gtest.h>

#include "pension/db_account.h"
#include "pension/db_act_options.h"
#include "plans/plan/pension_plan.h"
#include "shell/main/gap_window_session.h"

namespace kivu {
namespace {

using namespace kivu::test;

class GapDBDesignPlan : public GapWindowSession {};

TEST_F(GapDBDesignPlan, AClientInTheStepRatePlanIsPaidItsBenefit) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  EnterJane(*gap, true, 9001);  // the step-rate service plan, chosen from the plan list
  TfrmKIVUPrint* centre = ShowCalculationsAndRequestPrint(*gap);
  ASSERT_NE(centre, nullptr);
  auto& jane = dynamic_cast<TRetirePerson&>(gap->RetireCalcs()->Client());
  auto* act = dynamic_cast<TDBAccount*>(jane.DBAct());
  ASSERT_NE(act, nullptr);
  ASSERT_NE(act->Plan(), nullptr);
  EXPECT_EQ(act->Plan()->PlanID(), 9001);
  EXPECT_EQ(act->Plan()->PlanName(), "Generic Step-Rate Service Plan");
  EXPECT_EQ(act->ActiveCreditingMethod(), dbcmYOSAccum);
  EXPECT_GT(act->CreditingValue(), 0);
  ASSERT_NE(act->PrimaryOption(), nullptr);
  EXPECT_GT(act->PrimaryOption()->MonthlyValue(), Currency(0));
}

}  // namespace
}  // namespace kivu
