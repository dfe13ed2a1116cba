// The rows of a defined-contribution plan and its value table, and the
// contribution rows that savings accounts share with it.
#include "db_calcs_fixture.h"

#include "pension/dc_account.h"
#include "model/accum/savings_act.h"
#include "model/contrib/ee_contrib.h"
#include "plans/plan/dc_er_contrib.h"
#include "plans/plan/pension_plan.h"
#include "model/accum/savings_acts.h"
#include "model/contrib/cash_contrib_deposit_inc.h"
#include "model/contrib/contrib_change_events.h"
#include "model/contrib/custom_contrib_config.h"

namespace kivu::test {
namespace {

struct DBCalcsDCPlanRowsTest : DBCalcsHousehold {
  DBCalcsDCPlanRowsTest() {
    GivePlan(csClient, kDCPlanID);
    TDCAccount& act = Act();
    act.DCPlan()->EEContrib().SetAllowElective(true);
    act.SetActBalance(Currency(50000));
    act.SetContribMethod(radmPercentOfPay);
    act.SetContribPercent(5);
  }
  TDCAccount& Act() { return *dynamic_cast<TDCAccount*>(Client().DefaultPensionAct()); }
  TSavingsAct& Savings(int aDepositsPerYear) {
    TSavingsAct* act = Calcs->SavingsActs().AddAccount(1);
    act->SetName("Brokerage");
    act->SetClientSpouseID(csClient);
    act->SetBalance(Currency(10000));
    act->SetDepType(radmDollar);
    act->SetDepDollar(Currency(100));
    act->SetDepPerYear(aDepositsPerYear);
    TContribChangeEvents& events = act->CustomContribChanges().Events();
    events.AddEvent(ccetCalendarYear, radmDollar, 2026, 0, Currency(100));
    events.AddEvent(ccetCalendarYear, radmDollar, 2027, 0, Currency(150));
    return *act;
  }
  std::string Ongoing() {
    for (const std::string& row : RowsUnder("Retirement Investments", "Brokerage"))
      if (row.find("Ongoing Contributions | ") != std::string::npos) return row.substr(row.rfind(" | ") + 3);
    return "<none>";
  }
  struct TEntry {
    std::string Prompt;
    int Values;
  };
  std::vector<TEntry> Table() {
    std::vector<TEntry> entries;
    report::Pipeline& p = DM->plDCValues;
    for (int i = 0; i < p.RecordCount(); ++i)
      entries.push_back({Field(p, i, "IsHeader").AsBoolean() ? "# " + Text(p, i, "Header") : Text(p, i, "Prompt"),
                         static_cast<int>(Field(p, i, "ValueCount").AsInteger())});
    return entries;
  }
};

TEST_F(DBCalcsDCPlanRowsTest, AnAccountWithoutChangeEventsHasTheContributionSentence) {
  DM->PreparePrint();
  const std::vector<std::string> rows = RowsUnder("Ann's Data", "Retirement Plan Data");
  int sentences = 0;
  for (const std::string& row : rows) {
    sentences += row.find("N | Retirement Plan Data | Contributions: ") == 0 ? 1 : 0;
    EXPECT_EQ(row.find("Ongoing Contributions"), std::string::npos);
  }
  EXPECT_EQ(sentences, 1);
  EXPECT_NE(std::find(rows.begin(), rows.end(), "D | Retirement Plan Data | Current Balance | $50,000"), rows.end());
}

TEST_F(DBCalcsDCPlanRowsTest, TheDepositFrequencyIsNamedOrCounted) {
  TSavingsAct& act = Savings(26);
  DM->PreparePrint();
  EXPECT_EQ(Ongoing(), act.DepDescrip() + ", Bi-Weekly");
  act.SetDepPerYear(10);
  DM->PreparePrint();
  EXPECT_EQ(Ongoing(), act.DepDescrip() + ", 10 times per year");
  act.SetDepPerYear(0);
  DM->PreparePrint();
  EXPECT_EQ(Ongoing(), "None");
}

TEST_F(DBCalcsDCPlanRowsTest, AnIncreaseTheMethodCannotExpressIsLeftOutAndTheReportPrints) {
  TSavingsAct& act = Savings(12);
  act.SetDepType(radmMaximum);
  act.DepositIncrease().SetMethod(sadimIncContribValue);
  act.DepositIncrease().SetIncDollar(Currency(10));
  act.DepositIncrease().SetIncYears(5);
  EXPECT_NO_THROW(DM->PreparePrint());
  EXPECT_EQ(Ongoing(), "Maximum");
  for (const std::string& row : RowsUnder("Retirement Investments", "Brokerage")) {
    EXPECT_EQ(row.find("Annual"), std::string::npos) << row;
    EXPECT_EQ(row.find("Number of years to increase"), std::string::npos) << row;
  }
  EXPECT_FALSE(Rows("Retirement Income").empty());  // the rows after it are there
}

TEST_F(DBCalcsDCPlanRowsTest, WithoutATaxMethodTheSavingsRowsHaveOneValue) {
  DM->PreparePrint();
  const std::vector<TEntry> table = Table();
  ASSERT_EQ(table.size(), 10u);
  EXPECT_EQ(table[0].Prompt, "# Estimated \"" + Act().Name() + "\" Account Values");
  EXPECT_EQ(table[0].Values, 1);
  EXPECT_EQ(table[1].Prompt, "Balance at Retirement");
  EXPECT_EQ(table[5].Prompt, "# Estimated Additional Savings Required to Solve the Retirement Shortfall");
  EXPECT_EQ(table[5].Values, 0);
  for (int i = 6; i < 10; ++i) EXPECT_EQ(table[i].Values, 1) << table[i].Prompt;
  EXPECT_EQ(table[7].Prompt, "Additional Monthly Savings Needed Starting in 12 Months");

  Settings().SetTaxMethod(rtmFlatTax);
  DM->PreparePrint();
  const std::vector<TEntry> taxed = Table();
  EXPECT_EQ(taxed[5].Values, 2);
  for (int i = 6; i < 10; ++i) EXPECT_EQ(taxed[i].Values, 2) << taxed[i].Prompt;
}

TEST_F(DBCalcsDCPlanRowsTest, ThePlanAndSavingsAnalysisReadsInSentenceCase) {
  DM->SetInputMode(gimPlanAndSavingsAnalysis);
  DM->PreparePrint();
  const std::vector<TEntry> table = Table();
  ASSERT_GE(table.size(), 2u);
  EXPECT_EQ(table[1].Prompt, "Balance at retirement");
}

TEST_F(DBCalcsDCPlanRowsTest, TheEmployeeClassAndTheEmployerSentence) {
  const std::string classRow = "D | Retirement Plan Data | Employee Class | Staff";
  struct TCase {
    const char* Name;
    double Percent;
    bool Classes;
    bool ShowsClass;
    std::string Employer;  // empty: no employer notation
  };
  const TCase cases[] = {
      {"no employer money", 0, false, false, ""},
      {"a percent of pay", 3, false, false, "Employer: The employer contributes 3% of pay."},
      {"profit sharing by class", 0, true, true,
       "Employer: The employer contributes 3% profit sharing."},
  };
  for (const TCase& c : cases) {
    TDCERContrib& employer = Act().DCPlan()->ERContrib();
    employer.SetPercent(c.Percent);
    TDCProfitSharing& sharing = employer.ProfitSharing();
    sharing.EmployeeClasses().Clear();
    sharing.SetMethod(c.Classes ? epsmEmployeeClass : epsmNone);
    if (c.Classes) {
      sharing.EmployeeClasses().Add("Managers", 0);
      sharing.EmployeeClasses().Add("Staff", 3);
    }
    Act().SetProfitSharingClass("Staff");
    DM->PreparePrint();
    const std::vector<std::string> rows = RowsUnder("Ann's Data", "Retirement Plan Data");
    EXPECT_EQ(std::find(rows.begin(), rows.end(), classRow) != rows.end(), c.ShowsClass) << c.Name;
    std::vector<std::string> employerRows;
    for (const std::string& row : rows)
      if (row.find(" | Employer: ") != std::string::npos) employerRows.push_back(row);
    if (c.Employer.empty()) {
      EXPECT_TRUE(employerRows.empty()) << c.Name;
    } else {
      EXPECT_EQ(employerRows, std::vector<std::string>{"N | Retirement Plan Data | " + c.Employer + " | group 0"})
          << c.Name;
    }
  }
}

}  // namespace
}  // namespace kivu::test
