// The FERS plan of the built-in library sets the member's after-tax
// contribution by coverage: OPM's 0.8 % (FERS), 3.1 % (FERS-RAE, first hired
// in 2013) and 4.4 % (FERS-FRAE, first hired from 2014), from the client's
// answer to the plan's coverage prompt or, unanswered, the year of the date
// of employment.
#include <gtest/gtest.h>

#include <string>

#include "pension/db_account.h"
#include "pension/pension_fixture.h"
#include "model/contrib/ee_contrib.h"
#include "plans/custom/custom_prompt_data.h"
#include "plans/plan/pension_plan.h"
#include "bindings/builtin_plans_fixture.h"

namespace kivu {
namespace {

constexpr int kFERS = 440;

class FERSContributionTest : public test::BuiltInPlansTest {
protected:
  // The client on FERS, employed on 1 July of aHireYear, the coverage prompt
  // answered aCoverage (left at its default when empty), after a calculation.
  TDBAccount& Account(int aHireYear, const std::string& aCoverage = {}) {
    FHousehold.Plans[kFERS] = [this] { return FFactory.CreatePension(kFERS); };
    TRetirePerson& p = *FHousehold.Client;
    p.SetDOE(EncodeDate(aHireYear, 7, 1));
    p.SetPlanID(0);
    p.SetPlanID(kFERS);
    TDBAccount& act = *p.DBAct();
    TCustomPromptData* prompt = act.Custom().Prompts().GetByName("FERSCoverage");
    if (!prompt) throw std::runtime_error("the FERS plan has no coverage prompt");
    if (!aCoverage.empty()) prompt->SetValue(ScriptValue(aCoverage));
    act.Calculate();
    return act;
  }

  test::PensionHousehold FHousehold;
};

TEST_F(FERSContributionTest, TheCoverageSetsTheAfterTaxRate) {
  struct TCase {
    int HireYear;
    const char* Coverage;  // empty: unanswered
    double Percent;
  } cases[] = {
      {2010, "", 0.8}, {2012, "", 0.8}, {2013, "", 3.1}, {2014, "", 4.4}, {2015, "", 4.4},
      // The answer overrides the date: a rehired member keeps earlier coverage.
      {2015, "FERS", 0.8}, {2015, "FERS-RAE", 3.1}, {2010, "FERS-FRAE", 4.4},
      {2013, "By date of employment", 3.1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.HireYear) + " " + c.Coverage);
    TDBAccount& act = Account(c.HireYear, c.Coverage);
    EXPECT_TRUE(act.ScriptErrors().empty()) << act.ScriptErrors().front();
    const TEEContrib& rule = act.Plan()->EEContrib();
    EXPECT_DOUBLE_EQ(rule.AfterTaxPercent(), c.Percent);
    // Always after tax: no pre-tax contribution beside it.
    EXPECT_EQ(rule.PreTaxMethod(), ptmNone);
    EXPECT_EQ(rule.PreTaxDollarContrib(Currency(2000), Currency(2000), EncodeDate(c.HireYear, 7, 1), 30,
                                       EncodeDate(2025, 6, 13), 40, 10),
              Currency());
    EXPECT_EQ(rule.AfterTaxDollarContrib(Currency(2000)), Currency(2000 * c.Percent / 100));
  }
}

TEST_F(FERSContributionTest, AChangedAnswerTakesEffectAtTheNextCalculation) {
  TDBAccount& act = Account(2015);
  EXPECT_DOUBLE_EQ(act.Plan()->EEContrib().AfterTaxPercent(), 4.4);
  act.Custom().Prompts().GetByName("FERSCoverage")->SetValue(ScriptValue(std::string("FERS")));
  act.Calculate();
  EXPECT_DOUBLE_EQ(act.Plan()->EEContrib().AfterTaxPercent(), 0.8);
  // Back to unanswered: the date decides again.
  act.Custom().Prompts().GetByName("FERSCoverage")->AssignDefaultValue();
  act.Calculate();
  EXPECT_DOUBLE_EQ(act.Plan()->EEContrib().AfterTaxPercent(), 4.4);
}

TEST_F(FERSContributionTest, OnlyTheAccountsOwnPlanChanges) {
  Account(2015);
  // The library's definition keeps the plain FERS rate of its [EEContrib].
  EXPECT_DOUBLE_EQ(FFactory.CreatePension(kFERS)->EEContrib().AfterTaxPercent(), 0.8);
}

}  // namespace
}  // namespace kivu
