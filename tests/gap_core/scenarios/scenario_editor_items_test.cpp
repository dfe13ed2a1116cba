// The scenario editor's shared editor definitions: ranges, formats and
// choice lists, and the payout methods each person's editors offer.
#include "gap_core/scenarios/scenario_editor_items.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "gap_core/settings/pension_config.h"

namespace kivu {
namespace {

bool Offers(const std::vector<TScenarioChoice>& aChoices, int aMethod) {
  return std::any_of(aChoices.begin(), aChoices.end(), [&](const TScenarioChoice& c) { return c.Value == aMethod; });
}

TEST(ScenarioEditorItems, RangesAndFormats) {
  struct Case {
    TScenarioEditorItemKind Kind;
    double Min, Max;
    const char* Format;
  } cases[] = {
      {eriContribDollar, 0, 999999, ""},
      {eriContribPercent, 0, 90, ",0.000%;(,0.000%)"},
      {eriROR, 0, 12, ",0.0000%;(,0.0000%)"},
      {eriIncomePercent, 10, 500, ",0.00%;(,0.00%)"},
      {eriLIfeExpectAge, 60, 120, ",0.00;(,0.00)"},
      {eriLifeExpectPercentile, 10, 99, ",0.00%;(,0.00%)"},
      {eriLifeExpectAdj, -20, 30, ",0.00;(,0.00)"},
      {eriTaxRate, 0, 50, ",0%;(,0%)"},
      {eriAnnuityRate, 0, 50, ""},
      {eriAnnuityReduceValue, 0, 100, ",0.####%;(,0.####%)"},
      {eriRetireAge, 40, 85, ""},
      {eriSSStartAge, 62, 70, ",0.00;(,0.00)"},
      {eriAdjIncome, -90, 200, ""},
      {eriFlatTax, 0, 50, ""},
  };
  for (const Case& c : cases) {
    const TScenarioEditorItemDef& def = ScenarioEditorItemDef(c.Kind);
    SCOPED_TRACE(def.Name);
    EXPECT_EQ(def.Min, c.Min);
    EXPECT_EQ(def.Max, c.Max);
    EXPECT_EQ(def.Format, c.Format);
  }
  EXPECT_EQ(HoldToItemRange(eriContribPercent, 95), 90);
  EXPECT_EQ(HoldToItemRange(eriLifeExpectAdj, -25), -20);
  EXPECT_EQ(HoldToItemRange(eriCheckBox, 5), 5);
}

TEST(ScenarioEditorItems, ChoiceLists) {
  const auto& months = ScenarioEditorItemDef(eriRetireMonth).Choices;
  ASSERT_EQ(months.size(), 12u);
  EXPECT_EQ(months.front(), (TScenarioChoice{0, "January"}));
  EXPECT_EQ(months.back(), (TScenarioChoice{11, "December"}));
  // The claiming scenario is no start method a scenario can choose.
  const auto& start = ScenarioEditorItemDef(eriSSStartAgeMethod).Choices;
  ASSERT_EQ(start.size(), 4u);
  EXPECT_EQ(start[3], (TScenarioChoice{3, "Specified Age"}));
  const auto& tsp = ScenarioEditorItemDef(eriTSPAnnuityTypes).Choices;
  ASSERT_EQ(tsp.size(), 18u);
  EXPECT_EQ(tsp[0].Text, "Single Life, Level Payments");
  EXPECT_EQ(tsp[17], (TScenarioChoice{17, "Joint Life Other-50%, Level Payments, Cash Refund"}));
  EXPECT_EQ(ScenarioEditorItemDef(eriAnnuityReduceMethod).Choices,
            (std::vector<TScenarioChoice>{{0, "No Reduction"}, {1, "First Death"}, {2, "Owner's Death"}}));
  EXPECT_EQ(TSPAnnuityCaption(18), "");
  EXPECT_EQ(AnnuityReduceMethodName(3), "");
}

TEST(ScenarioEditorItems, OnlyAFederalPersonIsOfferedTheTSPAnnuity) {
  TPensionConfig config;
  config.SetActivePayoutMethods({rpmAnnuitize, rpmInterest, rpmTSPAnnuity});
  const std::vector<TScenarioChoice> federal = ScenarioPayoutMethodChoices(config, true);
  const std::vector<TScenarioChoice> dc = ScenarioPayoutMethodChoices(config, false);
  EXPECT_TRUE(Offers(federal, rpmTSPAnnuity));
  EXPECT_FALSE(Offers(dc, rpmTSPAnnuity));
  EXPECT_EQ(dc, (std::vector<TScenarioChoice>{{rpmAnnuitize, "Annuitize"}, {rpmInterest, "Retain Principal"}}));
}

TEST(ScenarioEditorItems, WithEveryMethodExcludedTheListsHoldWhatTheSettingsGive) {
  TPensionConfig config;
  config.SetActivePayoutMethods({});
  for (bool withTSP : {true, false}) {
    TRetirePayoutMethodSet exclude;
    if (!withTSP) exclude.Include(rpmTSPAnnuity);
    const TRetirePayoutMethodSet available = config.GetAvailablePayoutMethods(exclude);
    const std::vector<TScenarioChoice> choices = ScenarioPayoutMethodChoices(config, withTSP);
    EXPECT_FALSE(choices.empty());
    for (int m = rpmAnnuitize; m <= rpmMarketResponsive; ++m)
      EXPECT_EQ(Offers(choices, m), available.Contains(static_cast<TRetirePayoutMethod>(m))) << m << withTSP;
  }
}

}  // namespace
}  // namespace kivu
