#include "calculators/debt_analyzer/model/plan_loan.h"

#include <algorithm>
#include <cmath>

#include "model/life_expectancy/time_value.h"
#include "shared/datetime_list.h"
#include "shared/money_routines.h"
#include "shared/month_boundaries.h"
#include "shared/rtl/format.h"

namespace kivu {

std::string TTSALoanPayments::CommaText() const {
  std::string text = "Date,Balance,Interest,Payment\n";
  for (const TTSALoanPayment& p : FItems)
    text += Format("%s,%m,%m,%m\n", {DateToStr(p.Date()), p.Balance(), p.Interest(), p.Payment()});
  return text;
}

TTSALoan::TTSALoan(int aLoanYears, TDateTime aStartDate, int aPayPerYear, double aAmount, double aRate)
    : FPayPerYear(std::max(aPayPerYear, 1)), FRate(aRate), FStartDate(aStartDate), FLoanValue(aAmount),
      FYearCount(std::max(aLoanYears, 1)) {
  const int n = FPayPerYear * FYearCount;
  if (FRate > 0) {
    FEffectiveRate = DeAnnualizeReturn(FRate, 365);
    const double r = DeAnnualizeReturn(FRate, FPayPerYear);
    FPayment = MoneyRound(static_cast<double>(AmortizedPayment(aAmount, r, n)));
  } else {
    FPayment = MoneyRound(aAmount / n);
  }
  TDateTimeList schedule;
  schedule.CreateGenericYearSchedule(FPayPerYear);
  FPayments.Add(FStartDate, aAmount, 0, 0);
  double balance = aAmount;
  TDateTime date = FStartDate;
  for (int i = 1; i < n; ++i) {
    const TDateTime next = schedule.GetNextDate(date);
    const double withInterest = Grown(balance, std::floor(next) - std::floor(date));
    FPayments.Add(next, withInterest - FPayment, withInterest - balance, FPayment);
    balance = withInterest - FPayment;
    date = next;
  }
  const TDateTime last = schedule.GetNextDate(date);
  const double lastPayment = Grown(balance, std::floor(last) - std::floor(date));
  FPayments.Add(last, 0, lastPayment - balance, lastPayment);
  FTotalPayments = (n - 1) * FPayment + lastPayment;
  FEndDate = last;
}

double TTSALoan::Grown(double aBalance, double aDays) const {
  if (aDays <= 0) return aBalance;
  return MoneyRound(static_cast<double>(aBalance * std::pow(1.0L + FEffectiveRate, aDays)));
}

double TTSALoan::BalanceByDate(TDateTime aDate) const {
  if (aDate < FStartDate || aDate >= FEndDate) return 0;
  for (int k = 1; k < FPayments.Count(); ++k) {
    const TTSALoanPayment& prior = FPayments.Items(k - 1);
    if (prior.Date() <= aDate && aDate <= FPayments.Items(k).Date())
      return Grown(prior.Balance(), std::floor(aDate) - std::floor(prior.Date()));
  }
  return 0;
}

double TTSALoan::BalanceOnDate(TDateTime aDate) const {
  if (aDate < FStartDate || aDate > FEndDate) return 0;
  const TTSALoanPayment* before = nullptr;
  for (int k = 0; k < FPayments.Count(); ++k) {
    const TTSALoanPayment& row = FPayments.Items(k);
    if (row.Date() == aDate) return row.Balance();
    if (row.Date() > aDate) break;
    before = &row;
  }
  return before ? Grown(before->Balance(), std::floor(aDate) - std::floor(before->Date())) : 0;
}

std::string TTSALoan::CommaText() const {
  return Format("%s,%s,%m,%.4f,%m\n", {DateToStr(FStartDate), DateToStr(FEndDate), FLoanValue, FRate, FPayment}) +
         FPayments.CommaText();
}

TTSALoan& TTSALoans::Add(std::unique_ptr<TTSALoan> aLoan) {
  FItems.push_back(std::move(aLoan));
  return *FItems.back();
}

double TTSALoans::BalanceForDate(TDateTime aDate) const {
  double sum = 0;
  for (const auto& loan : FItems)
    if (loan->EndDate() > aDate) sum += loan->BalanceByDate(aDate);
  return sum;
}

double TTSALoans::OutstandingOnDate(TDateTime aDate) const {
  double sum = 0;
  for (const auto& loan : FItems) sum += loan->BalanceOnDate(aDate);
  return sum;
}

double TTSALoans::HighestOutstandingInYearBefore(TDateTime aDate) const {
  double highest = 0;
  if (FItems.empty()) return 0;
  const TDateTime from = std::floor(IncMonth(aDate, -12));
  for (TDateTime day = from; day < std::floor(aDate); day += 1) {
    double total = 0;
    for (const auto& loan : FItems)
      if (loan->StartDate() <= day && day <= loan->EndDate()) total += loan->BalanceOnDate(day);
    highest = std::max(highest, total);
  }
  return highest;
}

bool TTSALoans::OpenLoans(TDateTime aDate) const {
  const TDateTime monthStart = FirstDayOfMonth(aDate);
  return std::any_of(FItems.begin(), FItems.end(), [monthStart](const auto& l) { return l->EndDate() >= monthStart; });
}

std::string TTSALoans::CommaText() const {
  std::string text = "*****************************\n******** Loans ***************\n*****************************\n";
  for (const auto& loan : FItems) text += loan->CommaText();
  return text;
}

double PlanLoanLimit(double aBalance, double aLoanablePercent, double aHighestBalanceInYear,
                     double aOutstandingNow) {
  const double dollarLimit = 50000 - std::max(0.0, aHighestBalanceInYear - aOutstandingNow);
  const double vestedLimit = MoneyRound(std::max(std::min(aBalance, 10000.0), aBalance * 0.5));
  return std::min(std::min(dollarLimit, vestedLimit), MoneyRound(aBalance * aLoanablePercent / 100));
}

}  // namespace kivu
