#include "calculators/interest_calculator/model/int_calc.h"

#include <algorithm>
#include <cmath>

#include "shared/money_routines.h"

namespace kivu {

namespace {
constexpr const char* kRangeMessage = "Future value outside of range. Unable to perform calculation.";
}

void TIntCalcClass::BuildPeriods() {
  const int n = std::max(FDepPerYear, 1);
  // Rounded so that 2.4 years of 4 periods is 9.6 periods, not 9.59999….
  const double periods = RoundToDecimals(n * std::max(FNumYears, 0.0), 6);
  const int whole = static_cast<int>(std::trunc(periods));
  const int count = static_cast<int>(std::ceil(periods));
  const double fraction = periods - whole;
  double amount = FDepPerYear > 0 ? FDepValue : 0;
  const bool grows = FDepPerYear > 0 && (FDepIncMethod == dtIncPercent || FDepIncMethod == dtPercentPaycheck);
  const double growth = 1 + FDepIncValue / 100;
  FDeposits.Clear();
  FYears.Clear();
  TIntCalcDeposit& opening = FDeposits.Add(FCurrentValue);
  if (FCalcType == ictAccum) opening.SetAccumDep(FCurrentValue);
  int year = 1;
  for (int i = 1; i <= count; ++i) {
    const double frac = (i == count && fraction > 0) ? fraction : 0;
    const bool paid = FDepOccur == doBeginningOfPeriod || frac == 0;
    FDeposits.Add(year, paid, paid ? amount : 0, FIntRate, frac);
    if (i % n == 0) {
      if (FDepPerYear > 0) {
        if (grows) amount = MoneyRound(amount * growth);
        else if (FDepIncMethod == dtIncDollar) amount += FDepIncValue;
      }
      ++year;
    }
  }
}

bool TIntCalcClass::Project(double& aFinal) {
  FErrorMsg.clear();
  double balance = FCurrentValue;
  double accumulated = FCalcType == ictDist ? 0 : FCurrentValue;
  const double t = FTaxRate / 100;
  const double sign = FCalcType == ictDist ? -1 : 1;
  double rate = 0, g = 0;
  bool haveRate = false;
  for (int i = 1; i < FDeposits.Count(); ++i) {
    TIntCalcDeposit& row = FDeposits.Items(i);
    if (balance < -kIntCalcRangeLimit || balance > kIntCalcRangeLimit) {
      FErrorMsg = kRangeMessage;
      FYears.Clear();
      return false;
    }
    const double start = balance;
    if (FDepOccur == doBeginningOfPeriod) balance += sign * row.Deposit();
    if (!haveRate || row.ROR() != rate) {
      rate = row.ROR();
      g = FDepPerYear > 1 ? DeAnnualizeReturn(rate, FDepPerYear) : rate / 100;
      haveRate = true;
    }
    const double interest = row.FracOfPeriod() > 0
                                ? MoneyRound(static_cast<double>(balance * (std::pow(1.0L + g, row.FracOfPeriod()) - 1)))
                                : MoneyRound(balance * g);
    const double tax = t != 0 ? MoneyRound(t * interest) : 0;
    balance = MoneyRound(balance + interest - tax);
    if (FDepOccur == doEndOfPeriod && row.FracOfPeriod() == 0) balance += sign * row.Deposit();
    balance = MoneyRound(balance);
    accumulated += row.Deposit();
    row.UpdateCalcFields(start, interest, tax, balance, FDepPerYear * row.Deposit(), accumulated);
  }
  aFinal = balance;
  BuildYears();
  return true;
}

void TIntCalcClass::BuildYears() {
  FYears.Clear();
  if (FDeposits.Count() == 0) return;
  FYears.Append(FDeposits.Items(0));
  const int n = std::max(FDepPerYear, 1);
  const int last = FDeposits.Count() - 1;
  for (int y = 1;; ++y) {
    const int first = 1 + (y - 1) * n;
    if (first > last) break;
    const int end = std::min(first + n - 1, last);
    TIntCalcDeposit row = FDeposits.Items(end);
    row.SetNumber(y);
    row.SetStartBalance(FDeposits.Items(first).StartBalance());
    double interest = 0, taxes = 0;
    bool depositChanged = false, interestChanged = false;
    for (int k = first; k <= end; ++k) {
      interest += FDeposits.Items(k).Interest();
      taxes += FDeposits.Items(k).Taxes();
      depositChanged = depositChanged || FDeposits.Items(k).DepositChanged();
      interestChanged = interestChanged || FDeposits.Items(k).InterestChanged();
    }
    row.SetInterest(MoneyRound(interest));
    row.SetTaxes(MoneyRound(taxes));
    row.SetChangedMarks(depositChanged, interestChanged);
    FYears.Append(row);
  }
}

double TIntCalcClass::CalcDeposits(bool aRebuild, bool aSetFutureValue) {
  if (aRebuild) BuildPeriods();
  double final = 0;
  if (Project(final) && aSetFutureValue) FFutureValue = MoneyRound(final);
  return final;
}

void TIntCalcClass::CalcFromYears() {
  for (int i = 1; i < FDeposits.Count(); ++i) {
    TIntCalcDeposit& period = FDeposits.Items(i);
    for (int y = 1; y < FYears.Count(); ++y) {
      const TIntCalcDeposit& year = FYears.Items(y);
      if (year.Number() != period.Year()) continue;
      const bool deposit = period.DepositChanged() || year.DepositChanged();
      const bool interest = period.InterestChanged() || year.InterestChanged();
      period.SetROR(year.ROR());
      if (period.AllowDeposit()) period.SetDeposit(FDepPerYear < 1 ? 0 : year.Deposit());
      period.SetChangedMarks(deposit, interest);
      break;
    }
  }
  double final = 0;
  Project(final);
  FErrorMsg.clear();
}

}  // namespace kivu
