#include "calculators/debt_analyzer/model/loan_plan.h"

#include <gtest/gtest.h>

#include "calculators/debt_analyzer/model/debt_minimizer.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/datetime.h"

namespace kivu {
namespace {

class LoanPlanTest : public ::testing::Test {
protected:
  ScopedFixedClock FClock{EncodeDate(2025, 1, 31)};

  static std::unique_ptr<TDebtMinimizer> Model(double aBalance, double aLoanable = 50) {
    auto model = std::make_unique<TDebtMinimizer>("401(k)", 5, 180);
    model->BeginUpdate();
    model->SetTSABalance(aBalance);
    model->SetLoanablePercent(aLoanable);
    model->SetLoanRate(4);
    model->SetTaxBracket(28);
    model->SetPercentIncreaseToTSA(100);
    return model;
  }
};

TEST(PlanLoanLimit, FollowsTheDollarAndVestedLimits) {
  struct Case { double balance, loanable, highest, outstanding, limit; };
  for (const Case c : {Case{15000, 90, 0, 0, 10000}, Case{15000, 50, 0, 0, 7500}, Case{200000, 50, 0, 0, 50000},
                       Case{8000, 90, 0, 0, 7200},
                       // A $30,000 loan repaid seven months ago still counts against the $50,000.
                       Case{200000, 50, 30000, 0, 20000}, Case{200000, 50, 30000, 10000, 30000}})
    EXPECT_DOUBLE_EQ(PlanLoanLimit(c.balance, c.loanable, c.highest, c.outstanding), c.limit)
        << c.balance << " " << c.loanable << " " << c.highest;
}

TEST_F(LoanPlanTest, LoanRepaidWithinTwelveMonthsLowersTheLimit) {
  auto model = Model(200000);
  TTSALoans loans;
  // $30,000 over one year at no interest, $2,500 a month from August 2024.
  loans.Add(std::make_unique<TTSALoan>(1, EncodeDate(2024, 7, 31), 12, 30000, 0));
  ASSERT_EQ(loans.Items(0).EndDate(), EncodeDate(2025, 7, 31));
  // On 31 January 2026 the highest balance of the year before is January 2025's $15,000.
  EXPECT_DOUBLE_EQ(model->LoanLimit(200000, loans, EncodeDate(2026, 1, 31)), 35000);
  EXPECT_DOUBLE_EQ(model->LoanLimit(200000, TTSALoans(), EncodeDate(2026, 1, 31)), 50000);
}

TEST_F(LoanPlanTest, SplitOfFreedCash) {
  auto model = Model(20000);
  const TLoanPlan& plan = model->Proposed();
  // 100 % to the account at a 28 % bracket: $72 after tax is a $100 deposit.
  TFreedCashSplit split = plan.SplitFreedCash(72, 0);
  EXPECT_DOUBLE_EQ(split.DepositIncrease, 100);
  EXPECT_DOUBLE_EQ(split.IncomeChange, 0);
  // A loan payment above the freed payments: no deposit, less income.
  split = plan.SplitFreedCash(100, 150);
  EXPECT_DOUBLE_EQ(split.DepositIncrease, 0);
  EXPECT_DOUBLE_EQ(split.IncomeChange, -50);
  model->SetPayPerYear(26);
  split = plan.SplitFreedCash(100, 150);
  EXPECT_DOUBLE_EQ(split.IncomeChange, -23.08);
  model->SetPercentIncreaseToTSA(50);
  model->SetPayPerYear(12);
  split = plan.SplitFreedCash(100, 0);
  EXPECT_DOUBLE_EQ(split.DepositIncrease, 69.44);
  EXPECT_DOUBLE_EQ(split.IncomeChange, 50);
}

TEST_F(LoanPlanTest, InputsAreHeldToTheirRanges) {
  auto model = Model(0);
  model->SetTaxBracket(150);
  model->SetDepPerYear(0);
  model->SetPayPerYear(500);
  EXPECT_DOUBLE_EQ(model->TaxBracket(), 99);
  EXPECT_NEAR(model->TaxBracketIncrease(), 100, 1e-9);
  EXPECT_EQ(model->DepPerYear(), 1);
  EXPECT_EQ(model->PayPerYear(), 99);
  model->SetPercentIncreaseToTSA(-5);
  EXPECT_DOUBLE_EQ(model->PercentIncreaseToTSA(), 0);
}

TEST_F(LoanPlanTest, ProposedPaysTheLargestDebtsFirstAndCurrentNeverBorrows) {
  auto model = Model(40000);  // limit $20,000
  model->Debts().Add(datOther, 3000, 22, 100);
  model->Debts().Add(datVisa, 15000, 18, 400);
  model->Debts().Add(datDiscover, 4000, 20, 150);
  model->EndUpdate();
  const TLoanPlan& proposed = model->Proposed();
  ASSERT_GE(proposed.TSALoans().Count(), 1);
  const TTSALoan& first = proposed.TSALoans().Items(0);
  EXPECT_EQ(first.StartDate(), EncodeDate(2025, 1, 31));
  const TDebtAccounts& debts = proposed.Debts();
  double chosen = 0;
  for (int i = 0; i < debts.Count(); ++i) {
    const TDebtAccount& d = debts.Items(i);
    if (d.ActType() == datOther) EXPECT_NE(d.DeactivationMonth(), EncodeDate(2025, 1, 31));
    else {
      EXPECT_EQ(d.DeactivationMonth(), EncodeDate(2025, 1, 31));
      chosen += d.Months().BalanceForDate(EncodeDate(2025, 1, 31));
    }
  }
  EXPECT_DOUBLE_EQ(first.LoanBalance(), chosen);
  ASSERT_GE(proposed.Actions().Count(), 1);
  EXPECT_EQ(proposed.Actions().Items(0).TimePeriod(), "Immediately");
  EXPECT_EQ(proposed.Actions().Items(0).Description().rfind(
                "Take a loan against your 401(k) account of $" , 0), 0u);
  EXPECT_NE(proposed.Actions().Items(0).Description().find(
                "and payoff your Bank Card and Credit Card accounts. Take the after-tax payment of $550.00 to these accounts"),
            std::string::npos);
  EXPECT_EQ(model->Current().TSALoans().Count(), 0);
  for (int i = 0; i < model->Current().Actions().Count(); ++i)
    EXPECT_EQ(model->Current().Actions().Items(i).Description().rfind("Your ", 0), 0u);
  EXPECT_LT(proposed.TotalInterest(), model->Current().TotalInterest());
}

std::string FirstAction(std::initializer_list<TDebtAccountType> aTypes, double aFreedPayment) {
  double balance = 1000 * static_cast<double>(aTypes.size());
  TDebtMinimizer model("403(b)", 5, 180);
  model.BeginUpdate();
  model.SetTSABalance(200000);
  model.SetLoanablePercent(50);
  model.SetLoanRate(4);
  model.SetTaxBracket(28);
  model.SetPercentIncreaseToTSA(50);
  for (TDebtAccountType t : aTypes) {
    model.Debts().Add(t, balance, 12, aFreedPayment);
    balance -= 1000;
  }
  model.EndUpdate();
  return model.Proposed().Actions().Count() ? model.Proposed().Actions().Items(0).Description() : std::string();
}

TEST_F(LoanPlanTest, ActionTextsNameOneTwoOrThreeDebts) {
  const std::string one = FirstAction({datVisa}, 100);
  EXPECT_EQ(one.rfind("Take a loan against your 403(b) account of $909.67 and payoff your Bank Card account. "
                      "Take the after-tax payment of $100.00 to this account and replace it with:\r"
                      "   1) An after-tax loan payment of $", 0), 0u) << one;
  EXPECT_NE(one.find(";\r   2) A 403(b) account deposit of $"), std::string::npos) << one;
  EXPECT_NE(one.find(";\r   3) Take an per-paycheck increase in income of $"), std::string::npos) << one;
  const std::string two = FirstAction({datVisa, datDiscover}, 100);
  EXPECT_NE(two.find("payoff your Bank Card and Credit Card accounts. Take the after-tax payment of $200.00 to these accounts"),
            std::string::npos) << two;
  const std::string three = FirstAction({datVisa, datDiscover, datOther}, 100);
  EXPECT_NE(three.find("payoff your Bank Card, Credit Card and Other accounts."), std::string::npos) << three;
  // A small freed payment under a five-year loan's payment reduces income.
  const std::string low = FirstAction({datVisa}, 10);
  EXPECT_NE(low.find("this account and replace it with an after-tax loan payment of $"), std::string::npos) << low;
  EXPECT_NE(low.find(". This will result in a after-tax per-paycheck reduction of  income of $"), std::string::npos)
      << low;
}

TEST_F(LoanPlanTest, TwoLoansEndingInOneMonthBothMoveTheirPayments) {
  auto model = Model(40000);
  model->SetTSARate(0);
  model->SetDepPerYear(1);  // one deposit and one loan payment a year, on 31 December
  model->SetPercentIncreaseToTSA(0);
  model->Debts().Add(datOther, 15000, 0, 100);
  model->Debts().Add(datVisa, 5500, 0, 300);
  model->Debts().Add(datStudentLoan, 30000, 0, 100);
  model->EndUpdate();
  const TLoanPlan& plan = model->Proposed();
  ASSERT_GE(plan.TSALoans().Count(), 2);
  const TTSALoan& first = plan.TSALoans().Items(0);
  const TTSALoan& second = plan.TSALoans().Items(1);
  EXPECT_EQ(first.StartDate(), EncodeDate(2025, 1, 31));
  EXPECT_EQ(second.StartDate(), EncodeDate(2025, 2, 28));
  ASSERT_EQ(first.EndDate(), second.EndDate());
  int settled = 0;
  for (int i = 0; i < plan.Actions().Count(); ++i)
    if (plan.Actions().Items(i).Description().find("loan will be paid off. Move the loan payment") != std::string::npos)
      ++settled;
  EXPECT_EQ(settled, 2);
  const TDateTime nextDeposit = EncodeDate(2030, 12, 31);
  bool found = false;
  for (int i = 0; i < plan.TSAAccount().Count(); ++i)
    if (plan.TSAAccount().Items(i).Date() == nextDeposit) {
      found = true;
      EXPECT_NEAR(plan.TSAAccount().Items(i).Deposit(), first.Payment() + second.Payment(), 0.001);
    }
  EXPECT_TRUE(found);
}

TEST_F(LoanPlanTest, EachCalculationStartsFromItsOwnInputs) {
  auto fillSecond = [](TDebtMinimizer& aModel) {
    aModel.BeginUpdate();
    aModel.SetTSABalance(0);
    aModel.SetTSAMonthlyDeposit(0);
    aModel.Debts().Clear();
    aModel.Debts().Add(datOther, 1000, 12, 100);
    aModel.EndUpdate();
  };
  auto sequential = Model(40000);
  sequential->Debts().Add(datVisa, 15000, 18, 400);
  sequential->EndUpdate();
  ASSERT_GT(sequential->Proposed().TSALoans().Count(), 0);
  fillSecond(*sequential);
  auto alone = Model(40000);
  alone->EndUpdate();
  fillSecond(*alone);
  for (const TLoanPlan* plan : {&sequential->Current(), &sequential->Proposed()}) {
    const TLoanPlan& other = plan == &sequential->Current() ? alone->Current() : alone->Proposed();
    ASSERT_EQ(plan->TSAAccount().Count(), other.TSAAccount().Count());
    EXPECT_EQ(plan->TSAAccount().EndDate(), other.TSAAccount().EndDate());
    EXPECT_EQ(plan->MaxDate(), other.MaxDate());
    EXPECT_DOUBLE_EQ(plan->TotalInterest(), other.TotalInterest());
  }
  EXPECT_EQ(sequential->Current().TSAAccount().EndDate(), EncodeDate(2025, 11, 30));
}

}  // namespace
}  // namespace kivu
