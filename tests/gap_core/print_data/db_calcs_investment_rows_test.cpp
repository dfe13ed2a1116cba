// The retirement investment rows: the side fund, savings accounts with the
// rules for inherited accounts, and known incomes.
#include "db_calcs_fixture.h"

#include "model/accounts/income_acts/annuity_income_act.h"
#include "model/accounts/income_acts/annuity_income_acts.h"
#include "model/accounts/income_acts/known_income_act.h"
#include "model/accounts/income_acts/lump_sum_act.h"
#include "model/accounts/income_acts/lump_sum_acts.h"
#include "model/accounts/income_acts/known_income_acts.h"
#include "model/accum/savings_act.h"
#include "model/accum/savings_acts.h"
#include "gap_core/print_data/db_plan_row_texts.h"

namespace kivu::test {
namespace {

struct DBCalcsInvestmentRowsTest : DBCalcsHousehold {
  TSavingsAct& Inherited(int aYear) {
    TSavingsAct* act = Calcs->SavingsActs().AddAccount(1);
    act->SetName("Inherited IRA");
    act->SetClientSpouseID(csClient);
    act->SetBalance(Currency(40000));
    act->SetRMDMethod(rarmInheritedRMD);
    act->SetYearInherited(aYear);
    return *act;
  }
  std::vector<std::string> Distributions() {
    std::vector<std::string> rows;
    bool in = false;
    for (const std::string& row : RowsUnder("Retirement Investments", "Inherited IRA")) {
      if (row.find("T | ") == 0) in = row.find("Retirement Distributions") != std::string::npos;
      else if (in) rows.push_back(row.substr(row.find(" | ", 4) + 3));
    }
    return rows;
  }
};

TEST_F(DBCalcsInvestmentRowsTest, TheSideFundComesFirst) {
  DM->PreparePrint();
  const std::vector<std::string> rows = Rows("Retirement Investments");
  ASSERT_GE(rows.size(), 3u);
  EXPECT_EQ(rows[0].find("N | Side Fund / Additional Savings  | WQH will calculate"), 0u);
  EXPECT_EQ(rows[1].find("D | Side Fund / Additional Savings  | Prior to Retirement* | "), 0u);
  EXPECT_EQ(rows[2].find("D | Side Fund / Additional Savings  | During Retirement* | "), 0u);
  PensionConfig.SetRiskProfileReportType(rprtFelnhart);
  DM->PreparePrint();
  EXPECT_EQ(Rows("Retirement Investments")[0].find("N | Side Fund / Additional Savings  | We will calculate"), 0u);
}

TEST_F(DBCalcsInvestmentRowsTest, TheSideFundSaysWhetherItsSavingsRiseWithTheClientsRaises) {
  const std::string row = "D | Side Fund / Additional Savings  | Annual Increase Ann's with Raise | ";
  for (const bool rises : {false, true}) {
    Calcs->RetireValues().SetIncreaseMonthlySavings(rises);
    DM->PreparePrint();
    const std::vector<std::string> rows = Rows("Retirement Investments");
    ASSERT_GE(rows.size(), 4u);
    EXPECT_EQ(rows[3], row + (rises ? "Yes" : "No"));
  }
}

TEST_F(DBCalcsInvestmentRowsTest, AnInheritanceBeforeTheTenYearRuleShowsOnlyTheYear) {
  Inherited(2019);
  DM->PreparePrint();
  const std::vector<std::string> expected = {"Required Minimum Distribution | Inherited RMD", "Year Inherited | 2019",
                                             "Payout Method | " + PayoutMethodText(Calcs->SavingsActs()[0]->PayoutMethod())};
  const std::vector<std::string> rows = Distributions();
  ASSERT_GE(rows.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + 3), expected);
}

TEST_F(DBCalcsInvestmentRowsTest, AnInheritanceUnderTheTenYearRuleShowsItsMethodAndShares) {
  TSavingsAct& act = Inherited(2020);
  act.SetSecureActDistMethod(rsadCustom);
  act.SetSecureActDistYears({50, 30, 20});
  DM->PreparePrint();
  std::vector<std::string> rows = Distributions();
  ASSERT_GE(rows.size(), 6u);
  EXPECT_EQ(rows[1], "Year Inherited | 2020");
  EXPECT_EQ(rows[2].find("Distribution Start Method | "), 0u);
  EXPECT_EQ(rows[3], "Distribution Method | Custom");
  EXPECT_EQ(rows[4], "Distribution Per Year | 50%; 30%; 20%");

  act.SetSecureActDistYears({});
  DM->PreparePrint();
  rows = Distributions();
  ASSERT_GE(rows.size(), 5u);
  EXPECT_EQ(rows[4], "Custom Distribution | All at End of 10 Years");
}

TEST_F(DBCalcsInvestmentRowsTest, AJointIncomeHasOneCOLARow) {
  AddSpouse();
  TKnownIncomeAct* income = Calcs->KnownIncomeActs().AddAccount(1);
  income->SetName("Rental");
  income->SetOwner(raoBoth);
  income->SetPayValue(Currency(900));
  income->SetGrowthPreRetire(1);
  income->SetGrowthPostRetire(2);
  DM->PreparePrint();
  const std::vector<std::string> rows = RowsUnder("Known Incomes", "Rental");
  int colaRows = 0;
  for (const std::string& row : rows) {
    colaRows += row.find("Annual COLA*") != std::string::npos ? 1 : 0;
    EXPECT_EQ(row.find("Before Retirement*"), std::string::npos);
  }
  EXPECT_EQ(colaRows, 1);
  EXPECT_NE(std::find(rows.begin(), rows.end(), "D | Rental | Owner | Both"), rows.end());
  EXPECT_NE(std::find(rows.begin(), rows.end(), "D | Rental | Income Stream Value | $900 Monthly"), rows.end());

  // The owner's own income shows the two rates apart.
  income->SetOwner(raoClient);
  DM->PreparePrint();
  int twoRates = 0;
  for (const std::string& row : RowsUnder("Known Incomes", "Rental"))
    twoRates += row.find("Before Retirement* | 1.00%") != std::string::npos ? 1 : 0;
  EXPECT_EQ(twoRates, 1);
}

TEST_F(DBCalcsInvestmentRowsTest, OnlyAnIncomeStartingBeforeRetirementShowsWhatIsSaved) {
  TKnownIncomeAct* income = Calcs->KnownIncomeActs().AddAccount(1);
  income->SetName("Consulting");
  income->SetPayValue(Currency(500));
  income->SetPreRetireIncome(kiprSave);
  income->SetSavePercent(40);
  const auto saved = [&] {
    int found = 0;
    for (const std::string& row : RowsUnder("Known Incomes", "Consulting"))
      found += row.find("Pre-Retirement Distribution Option | Save for Retirement") != std::string::npos ||
                       row.find("Percent of Pre-Retirement Income to Save | 40%") != std::string::npos
                   ? 1
                   : 0;
    return found;
  };
  income->SetStarting(kisOwnerRetire);
  DM->PreparePrint();
  EXPECT_EQ(saved(), 0);
  const std::vector<std::string> rows = RowsUnder("Known Incomes", "Consulting");
  EXPECT_NE(std::find(rows.begin(), rows.end(), "D | Consulting | Starting Date* | 7/31/2027"), rows.end());

  // A year before the first retirement.
  income->SetStarting(kisDate);
  income->SetStartingValue(EncodeDate(2026, 6, 30));
  DM->PreparePrint();
  EXPECT_EQ(saved(), 2) << ::testing::PrintToString(RowsUnder("Known Incomes", "Consulting"));
}

TEST_F(DBCalcsInvestmentRowsTest, OnlyActiveAnnuitiesArePrintedUnderTheirHeader) {
  TRetireAnnuityIncomeAct* annuity = Calcs->AnnuityIncomeActs().AddAccount(1);
  annuity->SetName("Fixed Annuity");
  annuity->SetActive(false);
  DM->PreparePrint();
  EXPECT_TRUE(Rows("Annuity Accounts").empty());

  annuity->SetActive(true);
  annuity->SetPayoutTerm(raptSingleLife);
  annuity->SetStartMethod(rasmClientsAge);
  annuity->SetStartAge(70);
  DM->PreparePrint();
  const std::vector<std::string> rows = RowsUnder("Annuity Accounts", "Fixed Annuity");
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows[0], "D | Fixed Annuity | Account Balance | $0");
  EXPECT_NE(std::find(rows.begin(), rows.end(), "D | Fixed Annuity | Payments Begin | Client's age: 70"), rows.end());
  EXPECT_NE(std::find(rows.begin(), rows.end(), "D | Fixed Annuity | Guarantees Return of Principal | False"),
            rows.end());
  for (const std::string& row : rows) EXPECT_EQ(row.find("Survivor Reduction"), std::string::npos);
}

TEST_F(DBCalcsInvestmentRowsTest, ALumpSumAtAnAgeCanBeMovedToRetirement) {
  TLumpSumAct* lumpSum = Calcs->LumpSumActs().AddAccount(1);
  lumpSum->SetName("Inheritance");
  lumpSum->SetTrigger(citClientAge);
  lumpSum->SetTriggerValue(70);
  lumpSum->SetDistValue(Currency(25000));
  DM->PreparePrint();
  const std::vector<std::string> rows = RowsUnder("Lump Sums", "Inheritance");
  ASSERT_GE(rows.size(), 4u);
  EXPECT_EQ(rows[1], "D | Inheritance | Type of Event | Client's Age");
  EXPECT_EQ(rows[2].find("D | Inheritance | Client's Age | "), 0u);
  EXPECT_EQ(rows[3].find("D | Inheritance | If the Event Occurs Prior to Retirement, Move it to the Start of "
                         "Retirement | "),
            0u);
  EXPECT_NE(std::find(rows.begin(), rows.end(), "D | Inheritance | Current Value | $25,000"), rows.end());
}

}  // namespace
}  // namespace kivu::test
