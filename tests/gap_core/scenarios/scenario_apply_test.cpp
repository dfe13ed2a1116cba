// Scenarios applied to real projections: a FERS member with a TSP and a
// Roth TSP and a spouse on the IRS tables, and the couple of the survivor
// option plan.
#include "gap_core/scenarios/scenario_apply.h"

#include <gtest/gtest.h>

#include "gap_core/results/db_option_household.h"
#include "gap_core/scenarios/gap_scenario_config.h"
#include "gap_core/scenarios/scenario_capture.h"
#include "pension/federal_account.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/model_constants.h"
#include "pension/tsp_accounts/tsp_accounts.h"

namespace kivu {
namespace {

using test::DBOptionHousehold;

TRetirePerson& PersonOf(DBOptionHousehold& aH, TClientSpouse aCS) {
  return static_cast<TRetirePerson&>(aCS == csClient ? aH.Calcs->Client() : aH.Calcs->Spouse());
}

// The household with its current data captured, as the editor keeps it.
struct Applied {
  explicit Applied(int aPlanID = FERS_ID) : H(aPlanID), Config(*H.Calcs) {
    Config.SetIncludeAccumROR(true);
    Config.SetIncludeDistOptions(true);
    if (TFederalAccount* fed = Config.GetFedAct(csClient)) {
      fed->TSPAct().SetContribMethod(0);
      fed->TSPAct().SetContribPercent(5);
      fed->TSPRothAct().SetIncluded(true);
      fed->TSPRothAct().SetContribMethod(1);
      fed->TSPRothAct().SetContribDollar(Currency(150));
    }
    PersonOf(H, csSpouse).SetRetireLifeExpectMethod(lemIRSTables);
    Capture();
  }
  void Capture() {
    Facts = BuildScenarioEditorFacts(Config, nullptr);
    DefaultValues = ScenarioEditorValuesFromFacts(Facts);
    CaptureScenarioItems(Facts, DefaultValues, true, nullptr, Defaults);
  }
  TScenarioEditorValues Apply(const TScenarioDataItems& aItems) {
    const TScenarioEditorValues values = ScenarioEditorValuesFromItems(Facts, aItems, DefaultValues);
    ApplyScenarioEditorValues(Config, values);
    return values;
  }
  TScenarioEditorValues Now() const { return ScenarioEditorValuesFromFacts(BuildScenarioEditorFacts(Config, nullptr)); }

  DBOptionHousehold H;
  TGapScenarioConfig Config;
  TScenarioEditorFacts Facts;
  TScenarioEditorValues DefaultValues;
  TScenarioDataItems Defaults{STR_CURRENT_SCENARIO};
};

TEST(ScenarioApply, TheCurrentDataAfterAScenarioPutsEveryValueBack) {
  Applied a;
  ASSERT_TRUE(a.Facts.Person(csClient).Acts[sratRoth].Shown);
  const TScenarioEditorValues before = a.Now();
  TScenarioDataItems s("What if", &a.Defaults);
  s.Add(rsdtClientRetireAge, 60);
  s.Add(rsdtSpouseRetireAge, 64);
  s.Add(rsdtSpouseLifeExpectAge, 97.0);
  s.Add(rsdtClientDCPreTaxContribMethod, 1);
  s.Add(rsdtClientDCPreTaxContribDollar, 300.0);
  s.Add(rsdtClientDCPreTaxContribPercent, 5.0);  // a switched method keeps both amounts
  s.Add(rsdtClientDCRothContribMethod, 0);
  s.Add(rsdtClientDCRothContribPercent, 3.0);
  s.Add(rsdtClientDCRothContribDollar, 150.0);
  s.Add(rsdtInflationBeforeReitre, 1.5);
  a.Apply(s);
  TFederalAccount* fed = a.Config.GetFedAct(csClient);
  EXPECT_EQ(PersonOf(a.H, csClient).RetireAgeInt(), 60);
  EXPECT_EQ(PersonOf(a.H, csSpouse).RetireLifeExpectMethod(), lemAge);
  EXPECT_NEAR(PersonOf(a.H, csSpouse).RetireLifeExpectAgeCalc(), 97, 0.01);
  EXPECT_EQ(fed->TSPAct().ContribMethod(), radmDollar);
  EXPECT_EQ(fed->TSPAct().ContribDollar(), Currency(300));
  EXPECT_EQ(fed->TSPRothAct().ContribMethod(), radmPercentOfPay);
  EXPECT_DOUBLE_EQ(fed->TSPRothAct().ContribPercent(), 3);

  // Capturing right after applying gives the scenario back.
  TScenarioDataItems again("Again", &a.Defaults);
  CaptureScenarioItems(BuildScenarioEditorFacts(a.Config, nullptr), a.Now(), false, &a.Defaults, again);
  EXPECT_EQ(again.DataChanges(), s.DataChanges());

  a.Apply(a.Defaults);
  // The spouse is back on the IRS tables, not on the table age fixed.
  EXPECT_EQ(PersonOf(a.H, csSpouse).RetireLifeExpectMethod(), lemIRSTables);
  EXPECT_EQ(a.Now(), before);
}

TEST(ScenarioApply, AScenarioOfTheRetirementAgeChangesThatAlone) {
  Applied a;
  const TScenarioEditorValues before = a.Now();
  TScenarioDataItems s("Retire at 63", &a.Defaults);
  s.Add(rsdtClientRetireAge, 63);
  a.Apply(s);
  TScenarioEditorValues after = a.Now();
  EXPECT_EQ(after.Get(rsdtClientRetireAge), 63);
  after.Set(rsdtClientRetireAge, before.Get(rsdtClientRetireAge));
  // The start age of a benefit that starts at retirement moves with it.
  after.Set(rsdtClientSSStartAge, before.Get(rsdtClientSSStartAge));
  EXPECT_EQ(after, before);
}

TEST(ScenarioApply, TheSettingsDefaultPayoutMethodLeavesTheAccountsPayoutsAlone) {
  Applied a;
  a.H.Calcs->Settings().SetUseDefaultPayoutMethod(true);
  TTSPBaseAccount& tsp = a.Config.GetFedAct(csClient)->TSPAct();
  const TRetirePayoutMethod own = tsp.StoredPayoutMethod();
  TScenarioDataItems s("Annuity", &a.Defaults);
  s.Add(rsdtClientDCPreTaxPayoutMethod, own == rpmAnnuitize ? rpmAsNeeded : rpmAnnuitize);
  a.Apply(s);
  EXPECT_EQ(tsp.StoredPayoutMethod(), own);
}

TEST(ScenarioApply, ChangingOnlyTheDefaultPayoutMethodInvalidatesTheProjection) {
  Applied a;
  TRetireCalcSettings& settings = a.H.Calcs->Settings();
  settings.SetUseDefaultPayoutMethod(true);
  settings.SetDefaultPayoutMethod(rpmAsNeeded);
  a.Capture();
  a.H.Calcs->Calculate();
  ASSERT_FALSE(a.H.Calcs->Dirty());
  TScenarioDataItems s("Interest only", &a.Defaults);
  s.Add(rsdtDefaultCashActDistMethod, rpmInterest);
  a.Apply(s);
  EXPECT_EQ(settings.DefaultPayoutMethod(), rpmInterest);
  EXPECT_TRUE(a.H.Calcs->Dirty());
}

TEST(ScenarioApply, TheMethodIsWrittenBeforeTheAmountItChooses) {
  Applied a;
  TTSPBaseAccount& tsp = a.Config.GetFedAct(csClient)->TSPAct();
  TScenarioDataItems s("Dollars", &a.Defaults);
  s.Add(rsdtClientDCPreTaxContribMethod, 1);
  s.Add(rsdtClientDCPreTaxContribDollar, 275.0);
  s.Add(rsdtClientDCPreTaxContribPercent, 5.0);
  a.Apply(s);
  EXPECT_EQ(tsp.ContribMethod(), radmDollar);
  EXPECT_EQ(tsp.ContribDollar(), Currency(275));
  EXPECT_EQ(tsp.AnnualContribDollar(), Currency(275) * PersonOf(a.H, csClient).PayPerYear());
}

TEST(ScenarioApply, AStoredOptionThePlanNoLongerHasSelectsItsFirst) {
  Applied a(test::kSurvivorOptionsPlan);
  ASSERT_FALSE(a.Facts.Person(csClient).DBOptions.empty());
  TScenarioDataItems s("Gone", &a.Defaults);
  s.Add(rsdtClientDBOption, 987654);
  a.Apply(s);
  EXPECT_EQ(a.H.DBAct()->ActiveOptionID(), a.Facts.Person(csClient).DBOptions.front().first);
}

}  // namespace
}  // namespace kivu
