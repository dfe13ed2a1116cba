// The coverage list of the plan library checked against the built
// container: every design value it names is in the plan and section it says.
#include <gtest/gtest.h>

#include <string>

#include "bindings/builtin_plans_fixture.h"
#include "shared/ini_file.h"
#include "support/build_paths.h"

namespace kivu {
namespace {

class PlanCoverageTest : public test::BuiltInPlansTest {};

TEST_F(PlanCoverageTest, EveryListedValueIsInTheBuiltLibrary) {
  TMemIniFile coverage(std::string(kivu::test::SourceTreeFolder()) + "/data/plans/coverage.ini");
  const int count = coverage.ReadInteger("Coverage", "Count", 0);
  ASSERT_GT(count, 0);
  for (int i = 0; i < count; ++i) {
    const std::string item = "Item" + std::to_string(i);
    const std::string what = coverage.ReadString(item, "What", "");
    SCOPED_TRACE(what);
    ASSERT_FALSE(what.empty());
    TMemIniFile plan;
    FManager.GetPlanData(coverage.ReadInteger(item, "Plan", 0), false, plan);
    ASSERT_TRUE(plan.ValueExists("Main", "PlanType")) << "plan " << coverage.ReadString(item, "Plan", "");
    const std::string section = coverage.ReadString(item, "Section", "");
    const std::string key = coverage.ReadString(item, "Key", "");
    ASSERT_TRUE(plan.ValueExists(section, key)) << "[" << section << "] " << key;
    if (coverage.ValueExists(item, "Value"))
      EXPECT_EQ(plan.ReadString(section, key, ""), coverage.ReadString(item, "Value", "")) << "[" << section << "] " << key;
  }
}

}  // namespace
}  // namespace kivu
