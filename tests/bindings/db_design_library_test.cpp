// The library's defined-benefit designs as the program lists and loads them:
// each is listed once for the shell's filter under the generic plans' state,
// loads through the plan service and starts without a script error.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "plans/pension_manager.h"
#include "plans/pension_plan_abstracts.h"
#include "plans/pension_plan_data.h"
#include "plans/plan/pension_plan.h"
#include "bindings/builtin_plans_fixture.h"
#include "shared/ini_file.h"

namespace kivu {
namespace {

class DBDesignLibraryTest : public test::BuiltInPlansTest {
protected:
  void SetUp() override {
    test::BuiltInPlansTest::SetUp();
    DisconnectPensionData();
    FreePensionPlanData();
  }
  void TearDown() override {
    FreePensionPlanData();
    DisconnectPensionData();
    test::BuiltInPlansTest::TearDown();
  }
};

constexpr int kFirstDesign = 9001, kLastDesign = 9012;

TEST_F(DBDesignLibraryTest, EachDesignIsListedOnceAndLoadsAndStartsWithoutAScriptError) {
  TPensionPlanAbstracts listed;
  FManager.GetPensionPlans(listed, {ppcUS}, false, false, {}, {});
  std::set<std::string> names;
  for (int i = 0; i < listed.Count(); ++i) names.insert(listed.Items(i)->PlanName());
  EXPECT_EQ(names.size(), static_cast<std::size_t>(listed.Count())) << "a plan name is given twice";
  for (int id = kFirstDesign; id <= kLastDesign; ++id) {
    SCOPED_TRACE(id);
    int times = 0;
    for (int i = 0; i < listed.Count(); ++i) times += listed.Items(i)->PlanID() == id;
    EXPECT_EQ(times, 1);
    TPensionPlanAbstract* entry = listed.ByID(id);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->StateID(), 101);
    EXPECT_EQ(entry->PlanType(), pptDB);
    EXPECT_EQ(entry->Category(), ppcGeneric);
    EXPECT_EQ(entry->PlanName().rfind("Generic ", 0), 0u) << entry->PlanName();

    std::unique_ptr<TPensionPlan> plan = PensionPlanData().LoadPensionPlanData(id);
    ASSERT_NE(plan, nullptr);
    ASSERT_NE(dynamic_cast<TDBPlan*>(plan.get()), nullptr);
    EXPECT_EQ(plan->PlanID(), id);
    EXPECT_EQ(plan->PlanName(), entry->PlanName());
    EXPECT_FALSE(plan->HasPlanWarning()) << plan->PlanWarning();
    std::string errors;
    plan->SetOnScriptError([&errors](TKIVUObject*, const std::string& aText, bool& aShow) {
      errors += aText;
      aShow = false;
    });
    plan->InitializePlan();
    EXPECT_EQ(errors, "");
    EXPECT_FALSE(plan->CustomPensionCalcs().ErrorOccurred());
  }
  EXPECT_EQ(FManager.DefaultPlanForState(101), 900);
}

// Every plan the shell lists loads through the plan service and starts
// without a script error.
TEST_F(DBDesignLibraryTest, EveryListedPlanLoadsAndStartsWithoutAScriptError) {
  TPensionPlanAbstracts listed;
  FManager.GetPensionPlans(listed, {ppcUS}, false, false, {}, {});
  ASSERT_GT(listed.Count(), 20);
  for (int i = 0; i < listed.Count(); ++i) {
    const int id = listed.Items(i)->PlanID();
    SCOPED_TRACE(id);
    std::unique_ptr<TPensionPlan> plan = PensionPlanData().LoadPensionPlanData(id);
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->PlanID(), id);
    EXPECT_EQ(plan->PlanType(), listed.Items(i)->PlanType());  // the library's plan, not the base plan
    std::string errors;
    plan->SetOnScriptError([&errors](TKIVUObject*, const std::string& aText, bool& aShow) {
      errors += aText;
      aShow = false;
    });
    plan->InitializePlan();
    EXPECT_EQ(errors, "");
    EXPECT_FALSE(plan->CustomPensionCalcs().ErrorOccurred());
  }
}

// The plan that allows deferred retirement takes the DROP months prompt's
// scenario settings from the library's template; the plans that do not
// allow it say so.
TEST_F(DBDesignLibraryTest, TheDeferringPlanTakesTheDropTemplate) {
  TMemIniFile step;
  FManager.GetPlanData(9001, false, step);
  EXPECT_TRUE(step.ReadBool("DeferredRetirement", "Allow", false));
  EXPECT_EQ(step.ReadString("CustomPrompts0", "Name", ""), "DROPMonths");
  EXPECT_EQ(step.ReadString("CustomPrompts0", "AnalysisName", ""), "DROP Analysis");
  EXPECT_EQ(step.ReadString("CustomPrompts0", "CustomScenarioPrompt", ""), "DROP months");
  EXPECT_EQ(step.ReadInteger("CustomPrompts0_CustomAssum_0", "AssumActive", 0), 1);
  for (int id : {9002, 9004}) {
    std::unique_ptr<TPensionPlan> plan = PensionPlanData().LoadPensionPlanData(id);
    auto* db = dynamic_cast<TDBPlan*>(plan.get());
    ASSERT_NE(db, nullptr);
    EXPECT_FALSE(db->DeferredRetire().PlanAllows()) << id;
  }
  std::unique_ptr<TPensionPlan> plan = PensionPlanData().LoadPensionPlanData(9001);
  EXPECT_TRUE(dynamic_cast<TDBPlan&>(*plan).DeferredRetire().PlanAllows());
}

}  // namespace
}  // namespace kivu
