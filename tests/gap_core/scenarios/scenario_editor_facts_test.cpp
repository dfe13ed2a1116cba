// The scenario editor's facts read from a couple's projection: the
// household, the income need, each person's plan and dates, and the labels
// they give.
#include "gap_core/scenarios/scenario_editor_facts.h"

#include <gtest/gtest.h>

#include "gap_core/results/db_option_household.h"
#include "gap_core/scenarios/gap_scenario_config.h"
#include "gap_core/scenarios/scenario_editor_rules.h"
#include "gap_core/scenarios/scenario_value_labels.h"

namespace kivu {
namespace {

TEST(ScenarioEditorFacts, ACoupleWithADefinedBenefitPlan) {
  test::DBOptionHousehold h;
  TGapScenarioConfig config(*h.Calcs);
  const TScenarioEditorFacts f = BuildScenarioEditorFacts(config, nullptr);
  EXPECT_TRUE(f.HasSpouse);
  EXPECT_EQ(f.GapPayoutMethod, rpmAsNeeded);
  EXPECT_EQ(f.IncomeFirst, 85);
  const TScenarioPersonFacts& client = f.Person(csClient);
  EXPECT_TRUE(client.Exists);
  EXPECT_TRUE(client.ShowDBAct);
  EXPECT_FALSE(client.FedDBAct);
  EXPECT_EQ(client.PlanID, test::kSurvivorOptionsPlan);
  EXPECT_FALSE(client.DBOptions.empty());
  EXPECT_EQ(client.RetireAge, 62);
  EXPECT_EQ(client.LifeExpectMethod, lemAge);
  EXPECT_DOUBLE_EQ(client.LifeExpectAge, 90);
  EXPECT_FALSE(client.Acts[sratPreTax].Shown);
  const TScenarioPersonFacts& spouse = f.Person(csSpouse);
  EXPECT_TRUE(spouse.Exists);
  EXPECT_DOUBLE_EQ(spouse.LifeExpectAge, 92);

  const TScenarioValueLabels labels = ScenarioValueLabels(f, {});
  EXPECT_EQ(labels.at("lliClientRetireAgeValue"), "62");
  EXPECT_EQ(labels.at("lliRetireIntValue"), "5%");  // the side fund's rate during retirement
  EXPECT_EQ(labels.at("lliSpouseLifeExpectAgeValue"), "92y 0m");
  // The selected option's name, or the plan's first.
  std::string expected = client.DBOptions.front().second;
  for (const auto& [id, name] : client.DBOptions)
    if (id == client.DBOptionID) expected = name;
  EXPECT_EQ(labels.at("lliClientDBOptionValue"), expected);
  EXPECT_EQ(ScenarioInitDefaultsView(f).Visible("lgClientDBOption"), true);

  h.Calcs->SetHasSpouse(false);
  const TScenarioEditorFacts single = BuildScenarioEditorFacts(config, nullptr);
  EXPECT_FALSE(single.HasSpouse);
  EXPECT_FALSE(single.Person(csSpouse).Exists);
  EXPECT_EQ(ScenarioValueLabels(single, {}).at("lliSpouseRetireAgeValue"), "");
}

}  // namespace
}  // namespace kivu
