// Generated texts of the defined-benefit plan summary: COLA, eligibility,
// payout options and member contributions.
#include <gtest/gtest.h>

#include "model/contrib/ee_contrib.h"
#include "plans/plan/db_cola.h"
#include "plans/plan/db_early_retire.h"
#include "plans/report/db_plan_descrip.h"
#include "plans/report/stand_in_db_account.h"

namespace kivu {
namespace {

struct DescripItemsTest : ::testing::Test {
  test::TStandInDBAccount Account;
  TDBPensionPlanDescrip Descrip;

  DescripItemsTest() {
    Account.Person.SetDOB(EncodeDate(1975, 3, 1));
    Account.Person.SetDOE(EncodeDate(2005, 7, 1));
    Account.Plan.Crediting().Add()->SetCreditingMethod(dbcmAge);
  }
  TDBCOLA& COLA() { return Account.Plan.COLA(); }
  TEEContrib& Contrib() { return Account.Plan.EEContrib(); }
  std::string COLAText() {
    Descrip.SetDBAct(&Account);
    return Descrip.RetireCOLADescrip();
  }
  std::string ContribText(std::unique_ptr<TPensionPlanSubItems>* aGrid = nullptr) {
    Descrip.SetDBAct(&Account);
    return Descrip.ContribEEDescrip(aGrid);
  }
};

TEST_F(DescripItemsTest, COLASentences) {
  COLA().SetMethod(comCompound);
  COLA().SetRate(2);
  COLA().SetMonth(1);
  EXPECT_EQ(COLAText(), "A 2% COLA is applied each January.");

  COLA().SetMethod(comFlatRate);
  COLA().SetRate(3);
  COLA().SetMonth(0);
  COLA().SetMaxAnnualBenefitForCOLA(Currency(1200));
  COLA().SetMaxTotalRetireCOLA(50);
  EXPECT_EQ(COLAText(),
            "A 3% non-compounding COLA is applied on the anniversary of the participant's retirement to a maximum "
            "annual value of $1,200, and a maximum of 50% increase from the original benefit,.");

  COLA().SetMaxAnnualBenefitForCOLA(Currency(0));
  COLA().SetMaxTotalRetireCOLA(0);
  COLA().SetMethod(comInflationCustom);
  COLA().SetCILPercent(100);
  COLA().SetMinPercent(1);
  COLA().SetMonth(7);
  EXPECT_EQ(COLAText(), "The COLA is tied to the inflation rate, but not less then 1%, is applied each July.");
  COLA().SetCILPercent(50);
  COLA().SetMaxPercent(3);
  COLA().SetProrate(true);
  EXPECT_EQ(COLAText(),
            "The COLA is equal to 50% of inflation rate, but not less then 1% or more than 3%, is applied each July. "
            "In the first year of retirement, the COLA is prorated based on the number of months retired.");

  // Never the internal placeholder: said like the custom inflation rule.
  COLA().SetMethod(comNonCompoundInflation);
  COLA().SetMaxPercent(0);
  COLA().SetProrate(false);
  COLA().SetMonth(0);
  EXPECT_EQ(COLAText(), "The COLA is tied to inflation but does not compound is applied on the anniversary of the "
                        "participant's retirement.");

  COLA().SetMethod(comInflation);
  COLA().SetHasMaxCOLAReduction(true);
  COLA().SetMaxCOLAReduction(80);
  EXPECT_EQ(COLAText(), "The COLA is tied to inflation is applied on the anniversary of the participant's retirement. "
                        "The benefit is protected so that it will retain at least 80% of its original value in "
                        "inflation-adjusted (real) dollars.");

  for (TCOLAMethod manual : {comUndefined, comCOLArray}) {
    COLA().SetMethod(manual);
    EXPECT_EQ(COLAText(), "The COLA description must be defined manually.");
  }
}

TEST_F(DescripItemsTest, COLARequirementsSortedAndWorded) {
  COLA().SetMethod(comCompound);
  COLA().SetRate(2);
  COLA().SetMonth(1);
  COLA().SetProrate(true);
  COLA().Requirements().Add(0, 0, 0, 2);
  EXPECT_EQ(COLAText(), "A 2% COLA is applied each January. It begins after the participant has been retired for two "
                        "years. In the first year of retirement, the COLA is prorated based on the number of months "
                        "retired.");

  COLA().SetProrate(false);
  COLA().Requirements().Add(0, 0, 25, 0);
  COLA().Requirements().Add(55, 62, 10, 12);
  EXPECT_EQ(COLAText(),
            "A 2% COLA is applied each January. COLA begins when one of the following requirements is met: 1) If the "
            "participant is 55 years old and has 10 YOS at retirement, it begins after the participant is 62 years "
            "old and has been retired for 12 years; 2) If the participant has 25 YOS at retirement, it begins at "
            "retirement; or 3) It begins after the participant has been retired for two years.");
  // The plan's own order is kept.
  EXPECT_EQ(COLA().Requirements().Items(0)->RetireYears(), 2);

  // A custom inflation rule with requirements is written by hand.
  COLA().SetMethod(comInflationCustom);
  EXPECT_EQ(COLAText(), "The COLA description must be defined manually.");
}

TEST_F(DescripItemsTest, HeadersAndEligibility) {
  TDBPlanEarlyRetire& rules = Account.Plan.EarlyRetire();
  rules.AddNormalRetireRequirements(false, 5, 65, 0);
  rules.AddNormalRetireRequirements(false, 30, 0, 0);
  Descrip.SetDBAct(&Account);
  EXPECT_EQ(Descrip.RetireCOLAHeader(), "Cost of Living Adjustment (COLA)");
  EXPECT_EQ(Descrip.RetireEligibilityHeader(), "Age & YOS Requirements");
  EXPECT_EQ(Descrip.NormalRetireDescrip(),
            "Retirement is available at age 65 with 5 years of service (YOS), or at any retirement age with 30 YOS.");
  EXPECT_EQ(Descrip.EarlyRetireDescrip(), "");
  EXPECT_EQ(Descrip.PayoutOptionsHeader(), "Retirement Payout Option");
  EXPECT_EQ(Descrip.ContribHeader(), "Retirement Plan Contributions");

  rules.Clear();
  rules.SetAllowed(true);
  rules.AddNormalRetireRequirements(false, 0, 0, 85);
  rules.AddNormalRetireRequirements(false, 0, 62, 0);
  rules.AddEarlyRetireRequirements(10, 55, 0, 0);
  rules.AddEarlyRetireRequirements(5, 0, 75, 5);
  Account.Options.push_back({"Joint 50%", "Half to the survivor."});
  Descrip.SetDBAct(&Account);
  EXPECT_EQ(Descrip.RetireEligibilityHeader(), "Normal & Early Retirement");
  EXPECT_EQ(Descrip.NormalRetireDescrip(),
            "Normal retirement (no penalty) is available with a combined age and years of service (YOS) of 85, or at "
            "age 62 with no service requirements.");
  EXPECT_EQ(Descrip.EarlyRetireDescrip(),
            "Early retirement requires a retirement age of 55 and 10 YOS or a combined age and YOS of 75 with a "
            "minimum of 5 YOS, and within 5 years of normal retirement.");
  EXPECT_EQ(Descrip.PayoutPreambleDescrip(), "The following options may be available to you at retirement.");

  rules.EarlyRequirements().Clear();
  EXPECT_EQ(Descrip.EarlyRetireDescrip(), "The plan allows early retirement.");
  rules.NormalRequirements().Clear();
  EXPECT_EQ(Descrip.NormalRetireDescrip(), "Value is unavailable.");
}

TEST_F(DescripItemsTest, ContributionSentences) {
  Contrib().SetPreTaxMethod(ptmTierredIncome);
  Contrib().TieredContribs().Add(20000, 3);
  Contrib().TieredContribs().Add(50000, 4);
  Contrib().TieredContribs().Add(-1, 5);
  EXPECT_EQ(ContribText(), "The member contributes 3% of their annual income up to $20,000, 4% of their income "
                           "between $20,000 and $50,000, and 5% of their income above $50,000.");

  Contrib().ClearPreTaxTiers();
  Contrib().TieredContribs().Add(-1, 0);
  EXPECT_EQ(ContribText(), "The member makes no contributions.");

  Contrib().ClearPreTaxTiers();
  Contrib().SetPreTaxMethod(ptmPercent);
  Contrib().SetPreTaxPercent(5);
  Contrib().SetAddPercentContribAboveSSIL(2);
  // The year and wage base of the last row of the Social Security table.
  EXPECT_EQ(ContribText(),
            "The pre-tax contribution is 5% of income below the Social Security Integration Level (SSIL), and 7% of "
            "income above the SSIL.  (The SSIL typically changes annually.  For 2026 the SSIL is $184,500).");
  Contrib().SetAddPercentContribAboveSSIL(0);
  EXPECT_EQ(ContribText(), "The pre-tax contribution is 5% of income.");
  Contrib().SetPreTaxPercent(0);
  EXPECT_EQ(ContribText(), "The contribution to the retirement plan is not defined.");

  Contrib().SetPreTaxMethod(ptmTieredYOSIncome);
  Contrib().SetCapLastYear(true);
  Contrib().YOSIncomeTiers().Add(10)->Tiers().Add(-1, 6);
  Contrib().YOSIncomeTiers().Add(20)->Tiers().Add(-1, 7);
  Account.YOS = 25.5;
  EXPECT_EQ(ContribText(),
            "Contribution not determeined. Not able to find contribution tiers for 25 years, 6 months of service.");
  Account.YOS = 15;
  EXPECT_EQ(ContribText(), "With between 10 and 20 years of service the member contributes 7%  of the income.");
}

TEST_F(DescripItemsTest, ContributionGrids) {
  Contrib().SetPreTaxMethod(ptmTierredIncome);
  for (double high : {10000.0, 20000.0, 30000.0, -1.0}) Contrib().TieredContribs().Add(high, high < 0 ? 6 : high / 10000);
  std::unique_ptr<TPensionPlanSubItems> grid;
  EXPECT_EQ(ContribText(&grid),
            "The member's contribution is determined by their annual income, as shown in the grid below.");
  ASSERT_TRUE(grid);
  EXPECT_EQ(grid->FirstColumnWidth(), 1.75);
  std::vector<std::string> labels;
  for (const TPensionPlanSubItem* row : *grid) labels.push_back(row->Value1 + " | " + row->Value2);
  EXPECT_EQ(labels, (std::vector<std::string>{"Income | Contribution Rate", "$10,000 or less | 1%",
                                              "$10,000 to $20,000 | 2%", "$20,000 to $30,000 | 3%",
                                              "More than $30,000 | 6%"}));

  Contrib().SetPreTaxMethod(ptmContribAge);
  ContribText(&grid);
  ASSERT_TRUE(grid);
  EXPECT_EQ(grid->Items(4)->Value1, "30000+");

  // The item dispatch hands the grid on.
  Descrip.SetDBAct(&Account);
  Descrip.GetAutoGeneratedItemText(pritContribEE, grid);
  EXPECT_TRUE(grid);
  Contrib().SetPreTaxMethod(ptmEmploymentYOS);
  EXPECT_EQ(ContribText(&grid), "The contribution to the retirement plan is not defined.");
}

}  // namespace
}  // namespace kivu
