// The COLA override's report sentence, the deferred-retirement dates and the
// account's support records.
#include <gtest/gtest.h>

#include "pension/db_account.h"
#include "pension/pension_fixture.h"
#include "plans/custom/custom_prompt_data.h"
#include "shared/month_boundaries.h"

namespace kivu {
namespace {

using test::PensionHousehold;

TEST(DBCOLAConfigTest, ReportSentences) {
  const std::string lead =
      "The internally configured cost of living adjustment (COLA) was overridden for illustration purposes. ";
  struct Case {
    TDBCustomCOLAMethod Method;
    double Percent, Max, Rate;
    std::uint8_t Frequency;
    std::string Tail;
  } cases[] = {
      {dbccmInflation, 50, 0, 0, 0, "The COLA in retirement is 50% of inflation."},
      {dbccmInflation, 75, 3.25, 0, 0, "The COLA in retirement is 75% of inflation but will not exceed 3.25%."},
      {dbccmFixedRateCompound, 100, 0, 2.5, 1, "The COLA in retirement is 2.5% compounded every other year."},
      {dbccmFixedRateSimple, 100, 0, 2, 0, "The COLA in retirement is a non-compounding 2%."},
      {dbccmNoCOLA, 100, 0, 0, 0, "No COLAs are applied during retirement."},
  };
  for (const Case& c : cases) {
    TDBCOLAConfig cola;
    cola.SetMethod(c.Method);
    cola.SetPercentOfCOLA(c.Percent);
    cola.SetMaxCOLA(c.Max);
    cola.SetFixedRate(c.Rate);
    cola.SetFrequency(c.Frequency);
    EXPECT_EQ(cola.ReportDescription(), lead + c.Tail);
  }
  TDBCOLAConfig cola;
  cola.SetFixedRate(2.5);
  EXPECT_DOUBLE_EQ(cola.EffectiveFixedRate(), 1.025);
  cola.SetOverrideCOLA(true);
  EXPECT_FALSE(cola.OverrideCOLA());  // no plan allows it
}

class DBSettingsTest : public ::testing::Test {
protected:
  PensionHousehold H;
  TRetirePerson& P = *H.Client;
  TDBAccount& Account(bool aDeferredAllowed) {
    H.Plans[900] = [aDeferredAllowed] {
      auto plan = PensionHousehold::DBPlan(900);
      plan->DeferredRetire().SetPlanAllows(aDeferredAllowed);
      plan->COLA().SetAllowOverride(true);
      plan->ReductionPrompt().SetEnabled(true);
      return plan;
    };
    P.SetPlanID(-1);
    P.SetPlanID(900);
    return *P.DBAct();
  }
};

TEST_F(DBSettingsTest, DelayedStartByDateEndsItsMonth) {
  TDBAccount& act = Account(true);
  TDBActDeferredRetire& d = act.DeferredRetire();
  d.Data().SetElection(2);
  d.Data().SetMethod(1);
  d.Data().SetDelayStartDate(EncodeDate(2029, 3, 15));
  EXPECT_EQ(d.DelayDate(), EncodeDate(2029, 3, 31));
  EXPECT_NEAR(d.DelayAge(), TRetirePersonBase::CalcRetireAge(P.DOB(), EncodeDate(2029, 3, 31)), 1e-9);
  EXPECT_EQ(d.SeparationDate(), P.RetireDate());
  EXPECT_DOUBLE_EQ(d.SeparationAge(), P.RetireAgeDbl());
  EXPECT_EQ(act.IncomeStartDate(), EncodeDate(2029, 3, 31));
  EXPECT_TRUE(act.COLA().OverrideCOLA() == false);
  act.COLA().SetOverrideCOLA(true);
  EXPECT_TRUE(act.COLA().OverrideCOLA());
}

TEST_F(DBSettingsTest, APlanWithoutDeferredRetirementKeepsTheDefaults) {
  H.AddSpouse();
  P.SetSpousesDOB(H.Spouse->DOB());
  TDBAccount& act = Account(false);
  TDBActDeferredRetire& d = act.DeferredRetire();
  d.Data().SetElection(1);
  d.Data().SetMethod(0);
  d.Data().SetSeparationStartAge(58);
  const double spouseAge = TRetirePersonBase::CalcRetireAge(P.SpousesDOB(), P.RetireDate());
  EXPECT_EQ(d.SeparationDate(), P.RetireDate());
  EXPECT_EQ(d.DelayDate(), P.RetireDate());
  EXPECT_DOUBLE_EQ(d.SeparationAge(), P.RetireAgeDbl());
  EXPECT_DOUBLE_EQ(d.DelayAge(), P.RetireAgeDbl());
  EXPECT_DOUBLE_EQ(d.SeparationSpousesAge(), spouseAge);
  EXPECT_DOUBLE_EQ(d.DelaySpousesAge(), spouseAge);
}

TEST(PensionMonthlyValuesTest, LookUpsByDate) {
  TPensionMonthlyValuesList list;
  EXPECT_EQ(list.ItemByDate(EncodeDate(2030, 1, 31)), nullptr);
  for (int m = 1; m <= 3; ++m)
    list.Add(LastDayOfMonth(EncodeDate(2030, m, 1)), 30, false, 65, 63, Currency(1000 * m));
  const TDateTime last = LastDayOfMonth(EncodeDate(2030, 3, 1));
  EXPECT_EQ(list.ItemByDate(last), list.Items(2));
  EXPECT_EQ(list.ItemByDate(LastDayOfMonth(EncodeDate(2030, 1, 1))), list.Items(0));
  EXPECT_EQ(list.ItemByDate(EncodeDate(2030, 2, 10)), nullptr);
  EXPECT_EQ(list.IncomeThroughDate(EncodeDate(2029, 12, 31)), Currency());
  EXPECT_EQ(list.IncomeThroughDate(EncodeDate(2030, 3, 1)), Currency(3000));
  EXPECT_EQ(list.TotalIncome(), Currency(6000));
  EXPECT_EQ(list.IndexOfDate(last + 0.5), 2);
}

TEST_F(DBSettingsTest, ReductionPromptNeedsText) {
  TDBAccount& act = Account(false);
  act.ReductionPrompt().Active = true;
  EXPECT_FALSE(act.ReductionPrompt().Visible());  // enabled, but no text
  act.DBPlan()->ReductionPrompt().SetText("Reduction for service credit purchase");
  EXPECT_TRUE(act.ReductionPrompt().Visible());
  act.ReductionPrompt().Reset();
  EXPECT_FALSE(act.ReductionPrompt().Active);
  EXPECT_EQ(act.ReductionPrompt().Text, "Reduction for service credit purchase");
}

TEST_F(DBSettingsTest, EligibilityCacheLimitsAndPlanChange) {
  TDBAccount& act = Account(false);
  TDBRetireElgibility cache;
  TDBRetireAgeElgibilityOptions found;
  TDBRetireAgeElgibilityOptions options;
  options.EarliestLeaveDate = EncodeDate(2025, 6, 30);
  cache.AddValues(act, options);
  EXPECT_TRUE(cache.FindValues(act, found));
  EXPECT_EQ(found.EarliestLeaveDate, options.EarliestLeaveDate);
  act.SetAddQualifyingYOS(2);
  EXPECT_FALSE(cache.FindValues(act, found));
  EXPECT_EQ(found.EarliestLeaveDate, 0);
  EXPECT_EQ(cache.Count(), 1);

  // Sets stored for other inputs: a miss keeps 250, empties 251.
  for (const int stored : {250, 251}) {
    SCOPED_TRACE(stored);
    cache.Reset();
    for (int i = 0; i < stored; ++i) {
      act.SetAddQualifyingYOS(10 + i);
      cache.AddValues(act, options);
    }
    act.SetAddQualifyingYOS(1000);
    EXPECT_FALSE(cache.FindValues(act, found));
    EXPECT_EQ(cache.Count(), stored == 250 ? 250 : 0);
  }
  // Another plan's account empties the cache at its first look-up.
  cache.AddValues(act, options);
  H.Plans[901] = [] { return PensionHousehold::DBPlan(901); };
  P.SetPlanID(901);
  EXPECT_FALSE(cache.FindValues(*P.DBAct(), found));
  EXPECT_EQ(cache.Count(), 0);
}

}  // namespace
}  // namespace kivu
