// The cash-balance rows of a defined-benefit plan whose scripts add two cash
// sub-accounts (the program's own "Example Cash Accounts Plan"): whether the
// balances pay retirement income and how they are paid out.
#include "db_calcs_fixture.h"

#include "pension/db_account.h"
#include "pension/db_cash_account.h"
#include "gap_core/print_data/db_plan_row_texts.h"
#include "bindings/program_script_libraries.h"

namespace kivu::test {
namespace {

constexpr int kCashAccountsPlan = 905;

struct DBCalcsCashBalanceRowsTest : DBCalcsSeedPlanHousehold {
  static void SetUpTestSuite() { RegisterProgramScriptLibraries(); }
  DBCalcsCashBalanceRowsTest() {
    Client().SetDOE(EncodeDate(2001, 9, 1));
    Client().SetPlanID(kCashAccountsPlan);
  }
  TDBAccount& Act() { return *Client().DBAct(); }
  // Every cash sub-account gets the same payout settings, as the input page gives them.
  template <class F>
  void EachCashAct(F aSet) {
    for (TDBCashAccount* cash : Act().CashActs()) aSet(*cash);
  }
  std::vector<std::string> CashRows() {
    std::vector<std::string> picked;
    bool in = false;
    for (const std::string& row : RowsUnder("Ann's Data", "Retirement Plan Data")) {
      in = in || row.find("Cash Balance Used for Retirement Income") != std::string::npos;
      if (in) picked.push_back(row.substr(std::string("D | Retirement Plan Data | ").size()));
    }
    return picked;
  }
};

TEST_F(DBCalcsCashBalanceRowsTest, TheSubAccountsSayWhetherTheyPayIncomeAndHow) {
  Act().Calculate();  // the plan's scripts add the sub-accounts
  ASSERT_EQ(Act().CashActs().Count(), 2);
  EachCashAct([](TDBCashAccount& c) {
    c.SetPayoutMethod(rpmPercentOfAct);
    c.SetPayoutROR(5);
    c.SetPayoutPercent(4);
  });
  struct TCase {
    const char* Name;
    bool UsedForIncome;
    bool RatesShown;
    std::vector<std::string> Expected;
  };
  const TCase cases[] = {
      {"not used for income", false, true,
       {"Cash Balance Used for Retirement Income | No", "Payout Method | Percent of Account",
        "Retirement Rate of Return* | 5.00%", "Payout Percent | 4.00%"}},
      {"used for income", true, true,
       {"Cash Balance Used for Retirement Income | Yes", "Payout Method | Percent of Account",
        "Retirement Rate of Return* | 5.00%", "Payout Percent | 4.00%"}},
      {"rates of return hidden by a risk profile", true, false, {"Cash Balance Used for Retirement Income | Yes"}},
  };
  TFixedRiskProfile profile;
  for (const TCase& c : cases) {
    EachCashAct([&](TDBCashAccount& cash) { cash.SetUseForRetireIncome(c.UsedForIncome); });
    Calcs->SetRiskProfile(c.RatesShown ? nullptr : &profile);
    DM->PreparePrint();
    ASSERT_EQ(Act().CashActs().Count(), 2) << c.Name;
    EXPECT_EQ(CashRows(), c.Expected) << c.Name;
  }
  Calcs->SetRiskProfile(nullptr);
}

TEST_F(DBCalcsCashBalanceRowsTest, BalancesThatCannotBePaidOutInRetirementShowNoPayoutRows) {
  Act().Calculate();
  ASSERT_EQ(Act().CashActs().Count(), 2);
  DM->PreparePrint();
  ASSERT_FALSE(CashRows().empty());
  EachCashAct([](TDBCashAccount& c) { c.SetAllowDist(false); });
  DM->PreparePrint();
  EXPECT_TRUE(CashRows().empty());
}

TEST_F(DBCalcsCashBalanceRowsTest, BothSpellingsOfACashBalanceAccountGiveOneCaption) {
  Act().Calculate();
  ASSERT_EQ(Act().CashActs().Count(), 2);
  Act().CashActs().Items(0)->SetOwnName("Cash Balance Account");
  Act().CashActs().Items(1)->SetOwnName("Cash Balance");
  EachCashAct([](TDBCashAccount& c) { c.SetIncludeCashActBalanceInFootnote(true); });
  DM->PreparePrint();
  std::vector<std::string> captions;
  for (const TDBPostCalcDetail* detail : DM->PrintData().DBPostCalcDetails) captions.push_back(detail->Caption);
  const std::string caption = "Estimated Cash Balance Account Balance at Retirement";
  EXPECT_EQ(std::count(captions.begin(), captions.end(), caption), 2) << ::testing::PrintToString(captions);
  const TDBPostCalcDetails& details = DM->PrintData().DBPostCalcDetails;
  EXPECT_TRUE(details.Items(details.Count() - 1)->OffsetBottom);
}

// A plan without cash accounts has no cash-balance rows at all.
struct DBCalcsNoCashBalanceTest : DBCalcsHousehold {
  DBCalcsNoCashBalanceTest() { GivePlan(csClient, kDBPlanID); }
};

TEST_F(DBCalcsNoCashBalanceTest, APlanWithoutCashAccountsHasNoCashBalanceRows) {
  DM->PreparePrint();
  for (const std::string& row : RowsUnder("Ann's Data", "Retirement Plan Data")) {
    EXPECT_EQ(row.find("Cash Balance"), std::string::npos) << row;
    EXPECT_EQ(row.find("Payout Method"), std::string::npos) << row;
  }
}

}  // namespace
}  // namespace kivu::test
