#include "calculators/debt_analyzer/model/loan_plan.h"

#include <algorithm>
#include <cmath>

#include "calculators/debt_analyzer/model/debt_minimizer.h"
#include "shared/datetime_list.h"
#include "shared/money_routines.h"
#include "shared/month_boundaries.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/format.h"
#include "shared/text_rules.h"

namespace kivu {

namespace {
constexpr const char* kIndent = "   ";

// A schedule's 28 February is the month end, so a leap year pays on the 29th.
TDateTime LeapMonthEnd(TDateTime aDate) {
  int y, m, d;
  DecodeDate(aDate, y, m, d);
  return (m == 2 && d == 28 && IsLeapYear(y)) ? EncodeDate(y, 2, 29) : aDate;
}
}  // namespace

struct TLoanPlan::TRun {
  TDateTimeList Schedule;
  double A = 0;   // account balance
  double D = 0;   // deposit per deposit date
  long double AccountFactor = 1, BaseFactor = 1;
  TDateTime LastDeposit = 0, NextDeposit = 0;
  TDateTime P = 0, M = 0;
  TDateTime ThisMonthEnd = 0, NextMonthEnd = 0;
};

void TLoanPlan::Clear() {
  FTSALoans.Clear();
  FTSAAccount.Clear();
  FActions.Clear();
}

void TLoanPlan::Calculate(TLoanTransferMethod aTransferMethod, TDateTime aHardEndDate) {
  Clear();
  // Every run starts from its own inputs: a date left by an earlier run
  // would bound the other plan's projection.
  FEndingCalcDate = 0;
  FDebts.Assign(FDMC.Debts());
  TRun run;
  run.Schedule.CreateGenericYearSchedule(FDMC.DepPerYear());
  run.A = FDMC.TSABalance();
  run.D = FDMC.TSAMonthlyDeposit();
  run.AccountFactor = 1.0L + DeAnnualizeReturn(FDMC.TSARate(), 365);
  run.BaseFactor = 1.0L + DeAnnualizeReturn(FDMC.LoanBaseRate(), 365);
  const TDateTime today = Date();
  run.P = PrevMonthLastDay(today);
  FTSAAccount.Add(run.P, 0, 0, run.A);
  run.M = NextMonthLastDay(run.P);
  run.ThisMonthEnd = run.M;
  run.NextMonthEnd = NextMonthLastDay(run.M);
  run.LastDeposit = run.Schedule.GetPriorDate(today);
  run.NextDeposit = run.Schedule.GetNextDate(run.LastDeposit);
  if (run.NextDeposit <= today) run.NextDeposit = run.Schedule.GetNextDate(run.NextDeposit);
  const TDateTime endLimit = aHardEndDate > 0 ? aHardEndDate : FDMC.MaxDate();

  while (run.M <= endLimit && FDebts.ActiveCount() > 0) {
    FDebts.SortByBalanceAt(run.M);
    run.NextDeposit = LeapMonthEnd(run.Schedule.GetNextDate(run.LastDeposit));
    ProcessDeposits(run);
    const double available = FDMC.LoanLimit(run.A, FTSALoans, run.M) - FTSALoans.OutstandingOnDate(run.M);
    if (FLoanPlanMethod == lpmMoveToTSA) {
      // A debt whose last payment falls this month is settled by that payment.
      for (int i = 0; i < FDebts.Count(); ++i) {
        const TDebtAccount& debt = FDebts.Items(i);
        if (!debt.Active() || debt.EndDate() == run.M) continue;
        if (available > debt.Months().BalanceForDate(run.M)) TakeLoan(run, aTransferMethod, available);
        break;
      }
    }
    const double increase = SettlePaidOffDebts(run) + SettleEndingLoans(run);
    if (increase > 0) run.D += increase;
    FEndingCalcDate = run.M;
    run.P = run.M;
    run.M = NextMonthLastDay(run.M);
  }
  while (run.M <= aHardEndDate || FTSALoans.OpenLoans(run.M)) {
    run.NextDeposit = LeapMonthEnd(run.Schedule.GetNextDate(run.LastDeposit));
    ProcessDeposits(run);
    run.D += SettleEndingLoans(run);
    FEndingCalcDate = run.M;
    run.P = run.M;
    run.M = NextMonthLastDay(run.M);
  }
}

void TLoanPlan::ProcessDeposits(TRun& aRun) {
  while (aRun.NextDeposit > 0 && aRun.NextDeposit <= aRun.M) {
    const double days = std::floor(aRun.NextDeposit) - std::floor(aRun.LastDeposit);
    const double before = aRun.A;
    aRun.A = MoneyRound(static_cast<double>(aRun.A * std::pow(aRun.AccountFactor, days)));
    const double interest = aRun.A - before;
    aRun.A += aRun.D;
    const double lent = FTSALoans.BalanceForDate(aRun.NextDeposit);
    aRun.A += MoneyRound(static_cast<double>(lent * std::pow(aRun.BaseFactor, days) - lent));
    FTSAAccount.Add(aRun.NextDeposit, aRun.D, interest, aRun.A);
    aRun.LastDeposit = aRun.NextDeposit;
    aRun.NextDeposit = LeapMonthEnd(aRun.Schedule.GetNextDate(aRun.NextDeposit));
  }
}

TFreedCashSplit TLoanPlan::SplitFreedCash(double aFreedMonthly, double aLoanPayment) const {
  const int perYear = FDMC.DepPerYear();
  const double perDeposit = perYear == 12 ? aFreedMonthly : MoneyRound(aFreedMonthly * 12 / perYear);
  const double d = perDeposit - aLoanPayment;
  TFreedCashSplit split;
  double income = d;
  if (d >= 0) {
    const double toAccount = MoneyRound(d * FDMC.PercentIncreaseToTSA() / 100);
    split.DepositIncrease = MoneyRound(toAccount * FDMC.TaxBracketIncrease());
    income = MoneyRound(d - toAccount);
  }
  // The change is told per paycheck, a reduction as much as an increase.
  if (perYear != FDMC.PayPerYear()) income = MoneyRound(income * perYear / FDMC.PayPerYear());
  split.IncomeChange = income;
  return split;
}

void TLoanPlan::TakeLoan(TRun& aRun, TLoanTransferMethod aMethod, double aAvailable) {
  std::vector<TDebtAccount*> active;
  for (int i = 0; i < FDebts.Count(); ++i)
    if (FDebts.Items(i).Active() && FDebts.Items(i).EndDate() != aRun.M) active.push_back(&FDebts.Items(i));
  if (aMethod == ltmGreedy) std::reverse(active.begin(), active.end());
  std::vector<const TDebtAccount*> chosen;
  double remaining = aAvailable, payoff = 0, freed = 0;
  for (TDebtAccount* debt : active) {
    const double balance = debt->Months().BalanceForDate(aRun.M);
    if (remaining <= balance) continue;
    remaining -= balance;
    if (aMethod == ltmGreedy) {
      const int index = debt->Months().IndexOfDate(aRun.M);
      if (index >= 0) debt->Months().Items(index).SetTransferMonth(true);
    }
    debt->SetDeactivationMonth(aRun.M);
    payoff += balance;
    freed += debt->Payment();
    chosen.push_back(debt);
  }
  if (chosen.empty()) return;
  auto loan = std::make_unique<TTSALoan>(FDMC.TSALoanYears(), aRun.M, FDMC.DepPerYear(), payoff, FDMC.LoanRate());
  const double loanPayment = loan->Payment();
  const TFreedCashSplit split = SplitFreedCash(freed, loanPayment);
  FActions.Add(WhenText(aRun, aRun.M), LoanActionText(chosen, payoff, freed, loanPayment, split));
  FTSALoans.Add(std::move(loan));
  aRun.D += split.DepositIncrease;
}

double TLoanPlan::SettlePaidOffDebts(TRun& aRun) {
  double increase = 0;
  const std::string plan = FDMC.AccountType();
  for (int i = 0; i < FDebts.Count(); ++i) {
    TDebtAccount& debt = FDebts.Items(i);
    if (!debt.Active() || !debt.PaysOff() || debt.EndDate() != aRun.M) continue;
    debt.SetDeactivationMonth(aRun.M);
    const TFreedCashSplit split = SplitFreedCash(debt.Payment(), 0);
    const double payment = debt.Payment();
    std::string text = Format("Your %s loan will be paid off. ", {debt.ActName()});
    if (split.DepositIncrease > 0 && split.IncomeChange > 0)
      text += Format("Split the after-tax payment of %m between an increase in income of %m and a pre-tax %s deposit of %m.",
                     {payment, split.IncomeChange, plan, split.DepositIncrease});
    else if (split.DepositIncrease > 0)
      text += Format("Move the after-tax payment of %m to a a pre-tax %s deposit of %m.",
                     {payment, plan, split.DepositIncrease});
    else if (split.IncomeChange > 0)
      text += Format("The after-tax payment of %m effectively becomes an increase to income.", {payment});
    else
      text += Format("The after-tax payment of %m results in a decrease of incoem of %m.",
                     {payment, std::fabs(split.IncomeChange)});
    FActions.Add(WhenText(aRun, aRun.M), text);
    increase += split.DepositIncrease;
  }
  return increase;
}

double TLoanPlan::SettleEndingLoans(TRun& aRun) {
  // Every loan ending in the month is settled, in the order taken: each
  // one's payment moves to the account.
  double increase = 0;
  for (int i = 0; i < FTSALoans.Count(); ++i) {
    const TTSALoan& loan = FTSALoans.Items(i);
    if (loan.EndDate() < aRun.P || loan.EndDate() >= aRun.M) continue;
    increase += loan.Payment();
    FActions.Add(FormatDateTime("mmmm, yyyy", loan.EndDate()),
                 Format("Your %s %s loan will be paid off. Move the loan payment of %m to your %s account.",
                        {IntToOrdinal(i + 1), FDMC.AccountType(), loan.Payment(), FDMC.AccountType()}));
  }
  return increase;
}

std::string TLoanPlan::WhenText(const TRun& aRun, TDateTime aDate) const {
  if (aDate == aRun.ThisMonthEnd) return "Immediately";
  if (aDate <= aRun.NextMonthEnd) return "Next Month";
  return FormatDateTime("mmmm, yyyy", aDate);
}

std::string TLoanPlan::LoanActionText(const std::vector<const TDebtAccount*>& aChosen, double aPayoff, double aFreed,
                                      double aLoanPayment, const TFreedCashSplit& aSplit) const {
  std::string names;
  if (aChosen.size() == 1) {
    names = aChosen.front()->ActName() + " account";
  } else {
    for (size_t i = 0; i + 1 < aChosen.size(); ++i) names += aChosen[i]->ActName() + (i + 2 < aChosen.size() ? ", " : " ");
    names += "and " + aChosen.back()->ActName() + " accounts";
  }
  const std::string plan = FDMC.AccountType();
  std::string text = Format(
      "Take a loan against your %s account of %m and payoff your %s. Take the after-tax payment of %m to %s and replace it with",
      {plan, aPayoff, names, aFreed, std::string(aChosen.size() == 1 ? "this account" : "these accounts")});
  const double perDeposit = FDMC.DepPerYear() == 12 ? aFreed : MoneyRound(aFreed * 12 / FDMC.DepPerYear());
  if (aLoanPayment > perDeposit)
    return Format("%s an after-tax loan payment of %m. This will result in a after-tax per-paycheck reduction of  income of %m.",
                  {text, aLoanPayment, std::fabs(aSplit.IncomeChange)});
  text = Format("%s:\r%s1) An after-tax loan payment of %m;", {text, kIndent, aLoanPayment});
  const bool depositLine = aSplit.DepositIncrease > 0;
  if (depositLine)
    text = Format("%s\r%s2) A %s account deposit of %m%s",
                  {text, kIndent, plan, aSplit.DepositIncrease, std::string(aSplit.IncomeChange > 0 ? ";" : ".")});
  if (aSplit.IncomeChange > 0)
    text = Format("%s\r%s%d) Take an per-paycheck increase in income of %m",
                  {text, kIndent, depositLine ? 3 : 2, aSplit.IncomeChange});
  return text;
}

TDateTime TLoanPlan::MaxDate() const {
  TDateTime latest = -1;
  for (int i = 0; i < FDebts.Count(); ++i) latest = std::max(latest, FDebts.Items(i).DeactivationMonth());
  for (int i = 0; i < FTSALoans.Count(); ++i) latest = std::max(latest, FTSALoans.Items(i).EndDate());
  return latest;
}

double TLoanPlan::TotalInterest() const {
  double sum = 0;
  for (int i = 0; i < FDebts.Count(); ++i) {
    const TDebtAccount& debt = FDebts.Items(i);
    sum += debt.Active() ? debt.InterestPaid() : debt.GetInterestThroughDate(debt.DeactivationMonth());
  }
  for (int i = 0; i < FTSALoans.Count(); ++i) sum += FTSALoans.Items(i).TotalInterest();
  return sum;
}

double TLoanPlan::EndingLoanBalance() const {
  const TDateTime end = LastDayOfMonth(FDMC.EndDate());
  return FDebts.GetTotalMonthlyDebt(end) + FTSALoans.OutstandingOnDate(end);
}

}  // namespace kivu
