// The scenario editor's values stored as items: every value for the current
// data, only the changed ones for a what-if, with the three comparisons.
#include "gap_core/scenarios/scenario_capture.h"

#include <gtest/gtest.h>

namespace kivu {
namespace {

// A client with a pre-tax account contributing 5 % of pay (or $100 a
// paycheck) and an adjustment to income of 5 %.
TScenarioEditorFacts ClientWithAnAccount() {
  TScenarioEditorFacts f;
  f.IncomeOffset = 5;
  f.PreRetireCOLA = 3;
  f.RetireCOLA = 2.5;
  TScenarioPersonFacts& p = f.Persons[0];
  p.Exists = true;
  p.RetireAge = 62;
  p.RetireMonth = 6;
  p.LifeExpectMethod = lemAge;
  p.LifeExpectAge = 90;
  TScenarioActFacts& a = p.Acts[sratPreTax];
  a.Shown = true;
  a.ContribMethod = 0;
  a.ContribPercent = 5;
  a.ContribDollar = 100;
  a.PayoutMethod = rpmAsNeeded;
  return f;
}

struct CaptureCase {
  const char* Name;
  TRetireScenarioDataType Type;
  double Value;
  bool Stored;
};

class ScenarioCapture : public ::testing::Test {
protected:
  void SetUp() override {
    Values = ScenarioEditorValuesFromFacts(Facts);
    CaptureScenarioItems(Facts, Values, true, nullptr, Defaults);
  }
  TScenarioEditorFacts Facts = ClientWithAnAccount();
  TScenarioEditorValues Values;
  TScenarioDataItems Defaults{STR_CURRENT_SCENARIO};
  TScenarioDataItems Scenario{"What if", &Defaults};
};

TEST_F(ScenarioCapture, TheCurrentDataHoldsEveryValueAndAScenarioOfThemNone) {
  EXPECT_TRUE(Defaults.TypeExists(rsdtClientRetireAge));
  EXPECT_TRUE(Defaults.TypeExists(rsdtClientDCPreTaxContribMethod));
  // Every value is stored for the current data, the percent under "As Needed" too.
  EXPECT_TRUE(Defaults.TypeExists(rsdtClientDCPreTaxPayoutPercent));
  CaptureScenarioItems(Facts, Values, false, &Defaults, Scenario);
  EXPECT_TRUE(Scenario.IsEmpty());
}

TEST_F(ScenarioCapture, OnlyValuesThatDifferAreStored) {
  const CaptureCase cases[] = {
      {"a percent within 0.0001", rsdtClientDCPreTaxContribPercent, 5.00005, false},
      {"a percent beyond 0.0001", rsdtClientDCPreTaxContribPercent, 5.001, true},
      {"the same retirement age", rsdtClientRetireAge, 62, false},
      {"another retirement age", rsdtClientRetireAge, 63, true},
      {"no adjustment against a current 5", rsdtAdjIncome, 0, true},
      {"the current adjustment", rsdtAdjIncome, 5, false},
      {"dollars while the method is percent", rsdtClientDCPreTaxContribDollar, 250, false},
      {"a payout percent under As Needed", rsdtClientDCPreTaxPayoutPercent, 4, false},
      {"inflation within 0.0001", rsdtInflationBeforeReitre, 3.00001, false},
      {"another month", rsdtClientRetireMonth, 0, true},
  };
  for (const CaptureCase& c : cases) {
    TScenarioEditorValues edited = Values;
    edited.Set(c.Type, c.Value);
    CaptureScenarioItems(Facts, edited, false, &Defaults, Scenario);
    EXPECT_EQ(Scenario.TypeExists(c.Type), c.Stored) << c.Name;
    EXPECT_EQ(Scenario.Count(), c.Stored ? 1 : 0) << c.Name;
  }
}

TEST_F(ScenarioCapture, ASwitchedContributionMethodIsStoredWithBothAmounts) {
  Facts.Persons[0].Acts[sratPreTax].ContribMethod = 1;
  CaptureScenarioItems(Facts, Values, false, &Defaults, Scenario);
  EXPECT_EQ(Scenario.Count(), 3);
  ASSERT_TRUE(Scenario.TypeExists(rsdtClientDCPreTaxContribMethod));
  EXPECT_EQ(Scenario.ByType(rsdtClientDCPreTaxContribMethod, false)->Value().ToDouble(), 1);
  EXPECT_EQ(Scenario.ByType(rsdtClientDCPreTaxContribDollar, false)->Value().ToDouble(), 100);
  EXPECT_EQ(Scenario.ByType(rsdtClientDCPreTaxContribPercent, false)->Value().ToDouble(), 5);
}

TEST_F(ScenarioCapture, APayoutPercentIsKeptUnderThePercentMethods) {
  for (TRetirePayoutMethod method : {rpmPercentOfAct, rpmMarketResponsive}) {
    TScenarioEditorValues edited = Values;
    edited.Set(rsdtClientDCPreTaxPayoutMethod, method);
    edited.Set(rsdtClientDCPreTaxPayoutPercent, 4);
    CaptureScenarioItems(Facts, edited, false, &Defaults, Scenario);
    EXPECT_TRUE(Scenario.TypeExists(rsdtClientDCPreTaxPayoutPercent)) << method;
  }
}

TEST_F(ScenarioCapture, TheItemsGiveTheEditorsTheirValuesBack) {
  TScenarioEditorValues edited = Values;
  edited.Set(rsdtClientRetireAge, 64);
  edited.Set(rsdtAdjIncome, 0);
  CaptureScenarioItems(Facts, edited, false, &Defaults, Scenario);
  const TScenarioEditorValues back = ScenarioEditorValuesFromItems(Facts, Scenario, Values);
  EXPECT_EQ(back, edited);
  // And the current data gives the current values.
  EXPECT_EQ(ScenarioEditorValuesFromItems(Facts, Defaults, Values), Values);
}

TEST_F(ScenarioCapture, AnOptionThePlanNoLongerOffersGivesItsFirstOption) {
  TScenarioPersonFacts& p = Facts.Persons[0];
  p.ShowDBAct = true;
  p.DBOptions = {{7, "Single Life"}, {8, "Joint 50%"}};
  Scenario.Add(rsdtClientDBOption, 99);
  EXPECT_EQ(ScenarioEditorValuesFromItems(Facts, Scenario, Values).Get(rsdtClientDBOption), 7);
  Scenario.Add(rsdtClientDBOption, 8);
  EXPECT_EQ(ScenarioEditorValuesFromItems(Facts, Scenario, Values).Get(rsdtClientDBOption), 8);
}

TEST_F(ScenarioCapture, TheSocialSecurityStartIsOneEncodedValue) {
  EXPECT_EQ(EncodeScenarioSSStart(sssmNone, 66), 0);
  EXPECT_EQ(EncodeScenarioSSStart(sssmRetireAge, 66), 1);
  EXPECT_EQ(EncodeScenarioSSStart(sssmNoPenalty, 66), 2);
  EXPECT_EQ(EncodeScenarioSSStart(sssmManualAge, 66.5), 66.5);
  Facts.Persons[0].ShowSSStartMethod = true;
  Scenario.Add(rsdtClientSSStartAge, 68.0);
  const TScenarioEditorValues values = ScenarioEditorValuesFromItems(Facts, Scenario, Values);
  EXPECT_EQ(values.SSStartMethod(csClient), sssmManualAge);
  EXPECT_EQ(values.Get(rsdtClientSSStartAge), 68);
}

}  // namespace
}  // namespace kivu
