#include "gap_core/input/plan_page_values.h"

#include <gtest/gtest.h>

#include "pension/db_account.h"
#include "pension/dc_account.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "pension/pension_fixture.h"
#include "model/employment/employment_history.h"

namespace kivu {
namespace {

using test::PensionHousehold;

class PlanPageValuesTest : public ::testing::Test {
protected:
  PlanPageValuesTest() {
    H.Plans[156] = [] {
      auto plan = PensionHousehold::DBPlan(156);
      plan->SetAllowAddFunds(true);
      plan->AddCreditingYOS().SetAllowed(true);
      plan->AddQualifingYOS().SetAllowed(true);
      plan->COLA().SetAllowOverride(true);
      return plan;
    };
    H.Plans[kFERSPlanID] = [] {
      auto plan = PensionHousehold::DBPlan(kFERSPlanID);
      plan->SetAllowAddFunds(true);
      plan->AddCreditingYOS().SetAllowed(true);
      plan->AddQualifingYOS().SetAllowed(true);
      return plan;
    };
  }
  TDBAccount& Plan(int aPlanID) {
    P.SetPlanID(aPlanID);
    return *P.DBAct();
  }
  PensionHousehold H;
  TRetirePerson& P = *H.Client;
};

TEST_F(PlanPageValuesTest, ServiceRowsBecomeTiersWithOpenEnds) {
  Plan(156);
  TPlanPageValues v;
  v.BreaksChosen = true;
  v.BISRows = {{std::nullopt, std::nullopt, 60}};
  AssignPlanPageValues(v, P);
  ASSERT_EQ(P.PlanHistory().Count(), 1);
  EXPECT_EQ(P.PlanHistory().GetTier(0).StartDate(), -1);
  EXPECT_EQ(P.PlanHistory().GetTier(0).EndDate(), -1);
  EXPECT_DOUBLE_EQ(P.PlanHistory().GetTier(0).Percent(), 60);

  v.BISRows = {{std::nullopt, EncodeDate(2004, 12, 31), 100}, {EncodeDate(2010, 1, 1), std::nullopt, std::nullopt}};
  AssignPlanPageValues(v, P);
  ASSERT_EQ(P.PlanHistory().Count(), 2);
  EXPECT_EQ(P.PlanHistory().GetTier(0).StartDate(), -1);
  EXPECT_EQ(P.PlanHistory().GetTier(0).EndDate(), EncodeDate(2004, 12, 31));
  EXPECT_EQ(P.PlanHistory().GetTier(1).StartDate(), EncodeDate(2010, 1, 1));
  EXPECT_EQ(P.PlanHistory().GetTier(1).EndDate(), -1);
  EXPECT_DOUBLE_EQ(P.PlanHistory().GetTier(1).Percent(), 0);  // an empty cell

  v.BreaksChosen = false;
  AssignPlanPageValues(v, P);
  EXPECT_EQ(P.PlanHistory().Count(), 0);
}

TEST_F(PlanPageValuesTest, ANegativeStoredPercentCountsAsNoneInsteadOfFailing) {
  Plan(156);
  TPlanPageValues v;
  v.BreaksChosen = true;
  v.BISRows = {{std::nullopt, std::nullopt, -20}};
  ASSERT_NO_THROW(AssignPlanPageValues(v, P));
  EXPECT_DOUBLE_EQ(P.PlanHistory().GetTier(0).Percent(), 0);
}

TEST_F(PlanPageValuesTest, YearsOfServiceAndDefinedBenefitValues) {
  TDBAccount& act = Plan(156);
  TPlanPageValues v;
  v.CustomPlanNameVisible = true;
  v.CustomPlanName = "County plan";
  v.YOSMethod = 1;
  v.DOE = EncodeDate(1998, 3, 2) + 0.4;
  v.YOSThroughDate = 12.5;
  v.YOSDate = EncodeDate(2024, 12, 31);
  v.AddFunds = 2500;
  v.AddCreditingYOS = 1.5;
  v.AddQualifyingYOS = 2;
  v.FASMethod = fasmManual;
  v.FASValue = 81234.56;
  v.SpousesDOBVisible = true;
  v.SpousesDOB = EncodeDate(1967, 4, 1);
  v.CustomCOLAVisible = true;
  v.OverrideCOLA = true;
  v.COLAMethod = 1;
  v.COLAFrequency = 2;
  v.COLAFixedRate = 2.5;
  v.DivorceMethod = 2;
  v.DivorceDollar = 350;
  AssignPlanPageValues(v, P);
  EXPECT_EQ(act.CustomPlanName(), "County plan");
  EXPECT_EQ(P.YOSMethod(), rymDateYOS);
  EXPECT_EQ(P.DOE(), EncodeDate(1998, 3, 2));
  EXPECT_DOUBLE_EQ(P.YOSThroughDate(), 12.5);
  EXPECT_EQ(P.YOSDate(), EncodeDate(2024, 12, 31));
  EXPECT_EQ(act.AddFunds(), Currency(2500));
  EXPECT_DOUBLE_EQ(act.AddCreditingYOS(), 1.5);
  EXPECT_DOUBLE_EQ(act.AddQualifyingYOS(), 2);
  EXPECT_EQ(act.FASMethod(), fasmManual);
  EXPECT_EQ(act.FASManual(), Currency(81234.56));
  EXPECT_EQ(P.SpousesDOB(), EncodeDate(1967, 4, 1));
  EXPECT_TRUE(act.COLA().OverrideCOLA());
  EXPECT_EQ(act.COLA().Method(), dbccmFixedRateCompound);
  EXPECT_EQ(act.COLA().Frequency(), 2);
  EXPECT_DOUBLE_EQ(act.COLA().FixedRate(), 2.5);
  EXPECT_EQ(act.DivorceReduceMethod(), 2);
  EXPECT_EQ(act.DivorceReduceDollar(), Currency(350));

  // Hidden editors and out-of-range methods.
  v.CustomPlanNameVisible = false;
  v.SpousesDOB.reset();
  v.FASMethod = 7;
  AssignPlanPageValues(v, P);
  EXPECT_EQ(act.CustomPlanName(), "");
  EXPECT_FALSE(P.SpousesDOBValid());
  EXPECT_EQ(act.FASMethod(), fasmExact);
}

TEST_F(PlanPageValuesTest, AFederalPlanIgnoresAdditionalFundsAndService) {
  TDBAccount& act = Plan(kFERSPlanID);
  TPlanPageValues v;
  v.AddFunds = 2500;
  v.AddCreditingYOS = 1.5;
  v.AddQualifyingYOS = 2;
  AssignPlanPageValues(v, P);
  EXPECT_EQ(act.AddFunds(), Currency());
  EXPECT_DOUBLE_EQ(act.AddCreditingYOS(), 0);
  EXPECT_DOUBLE_EQ(act.AddQualifyingYOS(), 0);
}

TEST_F(PlanPageValuesTest, RulesThePlanDoesNotOfferTakeZero) {
  H.Plans[157] = [] { return PensionHousehold::DBPlan(157); };
  TDBAccount& act = Plan(157);
  TPlanPageValues v;
  v.AddFunds = 10;
  v.AddCreditingYOS = 1;
  AssignPlanPageValues(v, P);
  EXPECT_EQ(act.AddFunds(), Currency());
  EXPECT_DOUBLE_EQ(act.AddCreditingYOS(), 0);
}

}  // namespace
}  // namespace kivu

namespace kivu {
namespace {

// A member who leaves before retiring: the stored choice of when the benefit
// starts. Normal retirement at 65 with 5 years, early from 63 with 10; the
// member (born 15 July 1965) retires at 62 and leaves at the end of January
// 2027.
class DeferredBenefitStartTest : public ::testing::Test {
protected:
  DeferredBenefitStartTest() {
    H.Plans[951] = [] {
      auto plan = test::PensionHousehold::DBPlan(951, dbcmYOSFlat, [](TDBCrediting& r) { r.AddYOSCrediting(40, 2); });
      plan->EarlyRetire().AddNormalRetireRequirements(false, 5, 65, 0);
      plan->EarlyRetire().AddEarlyRetireRequirements(10, 63, 0, 0);
      plan->EarlyRetire().SetAllowed(true);
      plan->DeferredRetire().SetPlanAllows(true);
      return plan;
    };
    P.SetPlanID(951);
  }
  // The benefit start after the stored values reach the account.
  TDateTime StartWith(int aStoredChoice) {
    TPlanPageValues v;
    v.Deferred.Election = 1;
    v.Deferred.Method = 1;
    v.Deferred.SeparationDate = EncodeDate(2027, 1, 31);
    v.Deferred.SeparationStartBenefitStart = aStoredChoice;
    AssignPlanPageValues(v, P);
    return P.DBAct()->BenefitStartDate();
  }
  test::PensionHousehold H;
  TRetirePerson& P = *H.Client;
};

TEST_F(DeferredBenefitStartTest, TheStoredChoiceSetsTheStart) {
  TDBAccount& act = *P.DBAct();
  ASSERT_EQ(P.RetireDate(), EncodeDate(2027, 7, 31));
  const TDateTime early = EncodeDate(2028, 7, 31);   // 63
  const TDateTime normal = EncodeDate(2030, 7, 31);  // 65
  // 0, as a stored "no" reads: the early date, as it lies after the retirement.
  EXPECT_EQ(StartWith(0), early);
  // 1, as a stored "yes" reads: the normal benefit.
  EXPECT_EQ(StartWith(1), normal);
  // 2: the early benefit, where a yes/no reading would have taken the normal one.
  EXPECT_EQ(StartWith(2), early);
  EXPECT_EQ(act.DeferredRetire().Data().SeparationStartBenefitStart(), 2);
  // A value no release stores counts as none.
  EXPECT_EQ(StartWith(7), early);
  EXPECT_EQ(act.DeferredRetire().Data().SeparationStartBenefitStart(), 0);
}

}  // namespace
}  // namespace kivu

namespace kivu {
namespace {

class DCPlanPageValuesTest : public ::testing::Test {
protected:
  DCPlanPageValuesTest() {
    H.AddDCPlan(901);
    P.SetPlanID(901);
  }
  TDCAccount& Act() { return *P.DCAct(); }
  test::PensionHousehold H;
  TRetirePerson& P = *H.Client;
};

TEST_F(DCPlanPageValuesTest, TheStoredBalanceAndRateReachTheAccount) {
  ASSERT_NE(P.DCAct(), nullptr);
  TPlanPageValues v;
  v.DCActBalance = 145000;
  v.DCAccumROR = 6.5;
  AssignPlanPageValues(v, P);
  EXPECT_EQ(Act().ActBalance(), Currency(145000));
  EXPECT_DOUBLE_EQ(Act().AccumROR(), 6.5);

  // The settings' default rate, when imposed, replaces the entered one.
  H.Mgr.Settings().SetUseDefaultAccumROR(true);
  H.Mgr.Settings().SetDefaultAccumROR(4.25);
  AssignPlanPageValues(v, P);
  EXPECT_DOUBLE_EQ(Act().AccumROR(), 4.25);
  EXPECT_EQ(Act().ActBalance(), Currency(145000));
}

TEST_F(DCPlanPageValuesTest, TheBalanceGrowsAtTheRateUntilRetirement) {
  // Nothing is paid in (no pay), so the balance at retirement is today's
  // balance grown at 6% for the 2 years and 1.5 months to 31 July 2027:
  // between 100,000 x 1.06^2 = 112,360 and 100,000 x 1.06^2.2 = 113,674.
  TPlanPageValues v;
  v.DCActBalance = 100000;
  v.DCAccumROR = 6;
  AssignPlanPageValues(v, P);
  const double atRetirement = Act().RetireActBalance().ToDouble();
  EXPECT_GT(atRetirement, 112360);
  EXPECT_LT(atRetirement, 113674);

  v.DCActBalance = 0;
  AssignPlanPageValues(v, P);
  EXPECT_EQ(Act().RetireActBalance(), Currency());
}

}  // namespace
}  // namespace kivu
