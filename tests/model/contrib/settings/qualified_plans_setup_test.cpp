#include "model/contrib/settings/qualified_plans_setup.h"

#include <gtest/gtest.h>

#include "shared/ini_file.h"

namespace kivu {
namespace {

TEST(QualifiedPlansSetup, MissingItemsAreSkippedAndSavingWritesTheListInOrder) {
  TMemIniFile ini;
  ini.WriteInteger("QualifedPlans", "HIDDEN_COUNT", 2);
  ini.WriteInteger("QualifedPlans", "ITEM1", 8);
  TQualifiedPlansSetup setup;
  setup.HiddenPlanIds().Add(3);  // loading starts from an empty list
  setup.LoadSettings(ini);
  ASSERT_EQ(setup.HiddenPlanIds().Count(), 1);
  EXPECT_TRUE(setup.IsHidden(8));

  setup.HiddenPlanIds().Add(2);
  TMemIniFile out;
  setup.SaveSettings(out);
  EXPECT_EQ(out.ReadInteger("QualifedPlans", "HIDDEN_COUNT", -1), 2);
  EXPECT_EQ(out.ReadInteger("QualifedPlans", "ITEM1", -1), 8);
  EXPECT_EQ(out.ReadInteger("QualifedPlans", "ITEM2", -1), 2);
}

TEST(QualifiedPlansSetup, OfferedTypesAreTheNineEmployerTypesInRegistryOrder) {
  std::vector<std::string> names;
  for (TBaseRetireFundTypeClass fund : OfferedQualifiedPlanTypes()) names.push_back(fund->FundName());
  EXPECT_EQ(names, (std::vector<std::string>{"401(k)", "403(b)", "403(b)(7)", "457(b)", "SEP IRA", "SIMPLE IRA",
                                             "TDA", "TSA", "TSP"}));
}

}  // namespace
}  // namespace kivu
