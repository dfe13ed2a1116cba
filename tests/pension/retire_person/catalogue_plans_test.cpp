// Plan IDs of the program's own plan library: the account class follows the
// library's plan type.
#include <gtest/gtest.h>

#include "pension/db_account.h"
#include "pension/pension_plan_source.h"
#include "model/accounts/retire_act_mgr.h"
#include "pension/retire_person/retire_person.h"
#include "plans/container/builtin_plan_data.h"
#include "plans/container/builtin_resources.h"
#include "plans/pension_manager.h"
#include "plans/plan/pension_plan.h"
#include "shared/rtl/clock.h"

namespace kivu {
namespace {

TEST(CataloguePlansTest, SeedPlansGiveTheirAccountClasses) {
  RegisterBuiltInPlanData();
  DisconnectPensionData();
  ScopedFixedClock clock(EncodeDate(2025, 6, 15));
  TRetireActMgr mgr;
  TRetirePerson person(&mgr, csClient, nullptr);
  person.SetDOB(EncodeDate(1965, 7, 15));
  struct Case {
    int PlanID;
    const char* ClassName;
  } cases[] = {{900, "TDBAccount"}, {439, "TFederalAccount"}, {440, "TFederalAccount"}, {441, "TFederalAccount"}};
  for (const Case& c : cases) {
    person.SetPlanID(c.PlanID);
    ASSERT_NE(person.DBAct(), nullptr) << c.PlanID;
    EXPECT_EQ(person.DBAct()->ClassName(), c.ClassName);
    EXPECT_EQ(person.DBAct()->PlanID(), c.PlanID);
    EXPECT_EQ(person.DBAct()->Plan()->PlanName(), GetPensionPlanName(c.PlanID));
  }
  // A custom plan's type comes from the custom-plan look-up, none until one is installed.
  person.SetPlanID(10000000);
  EXPECT_EQ(person.PensionActType(), pptNone);
  SetCustomPlanTypeLookup([](int) { return pptDB; });
  person.SetPlanID(10000001);
  ASSERT_NE(person.DBAct(), nullptr);
  EXPECT_TRUE(person.DBAct()->IsCustomPlan());
  SetCustomPlanTypeLookup({});
  DisconnectPensionData();
  UnregisterBuiltInResource(kPensionDataResource);
}

TEST(CataloguePlansTest, AccountWithoutAPlanAndTheCustomRange) {
  TRetireActMgr mgr;
  TDBAccount act(&mgr, nullptr);
  EXPECT_EQ(act.PlanID(), -1);
  EXPECT_EQ(act.ActID(), 0);
  EXPECT_FALSE(act.IsCustomPlan());
  for (const auto& [id, custom] : {std::pair{9999999, false}, std::pair{10000000, true}}) {
    auto plan = std::make_unique<TDBPlan>();
    plan->SetPlanID(id);
    act.SetPlan(std::move(plan));
    EXPECT_EQ(act.IsCustomPlan(), custom) << id;
    EXPECT_EQ(act.ActID(), id);
  }
}

}  // namespace
}  // namespace kivu
