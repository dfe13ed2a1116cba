#include "gap_core/results/result_page_texts.h"

#include <gtest/gtest.h>

#include "engine/engine_fixture.h"
#include "gap_core/results/variable_parameters.h"
#include "gap_core/settings/pension_config.h"

namespace kivu {
namespace {

class TWords : public IPersonWords {
public:
  std::string Client = "Ann", Spouse;
  std::string GetPersonsFirstName(TClientSpouse aCS) const override { return aCS == csClient ? Client : Spouse; }
  std::string GetPersonHeShe(TClientSpouse aCS, const std::string& aDefault) const override {
    return aCS == csClient ? "she" : aDefault;
  }
  std::string GetPersonHisHer(TClientSpouse, const std::string& aDefault) const override { return aDefault; }
  std::string GetPersonHimHer(TClientSpouse, const std::string&) const override { return "him"; }
};

struct Texts : ::testing::Test {
  test::TEngineHousehold House;
  TPensionConfig Config;
  TWords Words;
  TTagPlanValues Plans[2];
  TResultPageTexts Make() {
    return TResultPageTexts(House.Calcs.get(), &Config, &Words, [this](TClientSpouse aCS) { return Plans[aCS]; });
  }
  std::string Tag(TClientSpouse aCS, const std::string& aTag) {
    TVariableParameters p;
    return Make().GetTextTagValue(aCS, aTag, p);
  }
};

TEST_F(Texts, TagTable) {
  House.AddSpouse();
  House.Calcs->Client().SetRetireAgeDbl(65.5);
  Plans[csClient] = {1, "State Plan", 0, 0, Currency()};
  Plans[csSpouse] = {2, "401(k)", 6.25, 5, Currency(123456.6)};
  struct Case {
    TClientSpouse cs;
    const char* tag;
    std::string expected;
  };
  const Case cases[] = {
      {csClient, "RetireAge", "65 Years, 6 Months"},
      {csClient, "retireage", "65 Years, 6 Months"},
      {csClient, "DCRetireBalance", "Tag Error #1B"},
      {csClient, "DCPreROR", "Tag Error #1C"},
      {csClient, "DCRetireROR", "Tag Error #1A"},
      {csClient, "PlanName", "State Plan"},
      {csSpouse, "DCRetireBalance", "$123,457"},
      {csSpouse, "DCPreROR", "6.25%"},
      {csSpouse, "DCRetireROR", "5%"},
      {csClient, "X", "Unknown Tag<X>"},
      {csClient, "Person", "Ann"},
      {csSpouse, "Person", "the spouse"},  // no first name: the role word, then "the spouse"
      {csClient, "GenderHeShe", "she"},
      {csSpouse, "GenderHisHer", "the spouse"},
      {csSpouse, "GenderHimHer", "him"},
  };
  for (const Case& c : cases) EXPECT_EQ(Tag(c.cs, c.tag), c.expected) << c.tag;
  Plans[csClient].PlanType = 0;
  EXPECT_EQ(Tag(csClient, "PlanName"), "Tag Error #2");
}

TEST_F(Texts, AddSavingsTitleFollowsPayPeriods) {
  Config.SetAddSavingsFreq(asfPrePaycheck);
  struct Case {
    int payPerYear;
    std::string expected;
  };
  for (const Case& c : {Case{26, "Additional Savings per Client's Paycheck"}, Case{12, "Additional Monthly Savings"},
                        Case{0, "Additional Savings per Client's Paycheck"}}) {
    House.Calcs->Client().SetPayPerYear(c.payPerYear);
    EXPECT_EQ(Make().GetAddSavingsTitle(csClient), c.expected) << c.payPerYear;
  }
  Config.SetAddSavingsFreq(asfMonthly);
  House.Calcs->Client().SetPayPerYear(26);
  EXPECT_EQ(Make().GetAddSavingsTitle(csClient), "Additional Monthly Savings");
}

TEST_F(Texts, AddSavingsCaptionDelay) {
  const TResultPageTexts texts = Make();
  EXPECT_EQ(texts.GetAddSavingsCaption(csClient, false, 0), " Starting in 0 Years");
  EXPECT_EQ(texts.GetAddSavingsCaption(csClient, false, 18), " Starting in 18 Months");
  EXPECT_EQ(texts.GetAddSavingsCaption(csClient, false, 24), " Starting in 2 Years");
  EXPECT_EQ(texts.GetAddSavingsCaption(csClient, false, 12), " Starting in 1 Year");
  EXPECT_EQ(texts.GetAddSavingsCaption(csClient, true, 1), "Additional Monthly Savings Starting in 1 Month");
}

TEST_F(Texts, RetireDatesDifferOnlyWithASpouse) {
  EXPECT_FALSE(Make().RetireDatesDiffer());
  House.AddSpouse();
  EXPECT_TRUE(Make().RetireDatesDiffer());
  EXPECT_FALSE(Make().GetAddSavingsMsg(csClient).empty());
}

}  // namespace
}  // namespace kivu
