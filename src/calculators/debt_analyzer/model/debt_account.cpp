#include "calculators/debt_analyzer/model/debt_account.h"

#include <algorithm>
#include <cmath>

#include "shared/money_routines.h"
#include "shared/month_boundaries.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {
// Payment-card brands are shown by neutral captions; the ordinals stay.
constexpr const char* kDebtTypeNames[kDebtAccountTypeCount] = {
    "Credit Union", "Automotive", "Department Store", "Credit Card", "Financial Company",
    "Charge Card", "Bank Card", "Store Card", "Other", "Student Loan"};
}  // namespace

std::string DebtAccountTypeName(int aOrdinal) {
  if (aOrdinal < 0 || aOrdinal >= kDebtAccountTypeCount) aOrdinal = datOther;
  return kDebtTypeNames[aOrdinal];
}

void TDebtActMonths::Add(TDateTime aDate, double aPayment, double aBalance, double aInterestPaid) {
  FItems.emplace_back(aDate, aPayment, aBalance, aInterestPaid);
}

int TDebtActMonths::IndexOfDate(TDateTime aDate) const {
  if (FItems.empty() || aDate < FItems.front().Date() || aDate > FItems.back().Date()) return -1;
  for (int i = 0; i < Count(); ++i)
    if (FItems[static_cast<size_t>(i)].Date() == aDate) return i;
  throw EKIVUException(Format("Date not found--strange: %s [%s--%s]",
                              {DateToStr(aDate), DateToStr(FItems.front().Date()), DateToStr(FItems.back().Date())}));
}

double TDebtActMonths::BalanceForDate(TDateTime aDate) const {
  const int index = IndexOfDate(aDate);
  return index < 0 ? 0 : FItems[static_cast<size_t>(index)].Balance();
}

std::string TDebtActMonths::CommaText() const {
  std::string text = "Date,Payment,Balance,Interest\n";
  for (const TDebtActMonth& m : FItems)
    text += Format("%s,%m,%m,%m\n", {DateToStr(m.Date()), m.Payment(), m.Balance(), m.InterestPaid()});
  return text;
}

TDebtAccount::TDebtAccount(bool aTrackPayments, TDebtAccountType aActType, double aBalance, double aRate,
                           double aPayment)
    : FTrackPayments(aTrackPayments), FLoanRate(aRate), FBalance(aBalance), FPayment(aPayment), FActType(aActType) {
  CalcSchedule();
}

void TDebtAccount::AssignValues(TDebtAccountType aActType, int aPaysPerYear, double aBalance, double aRate,
                                double aPayment) {
  (void)aPaysPerYear;  // debts are paid monthly
  FActType = aActType;
  FBalance = aBalance;
  FLoanRate = aRate;
  FPayment = aPayment;
  CalcSchedule();
}

void TDebtAccount::CalcSchedule() {
  if (FTrackPayments) FMonths.Clear();
  if (FPayment == 0 || FBalance == 0) {
    FTtlInterestPaid = 0;
    FNumPayments = -1;
    return;
  }
  const long double g = 1.0L + DeAnnualizeReturn(FLoanRate, 365);
  FStartDate = PrevMonthLastDay(Date());
  if (FTrackPayments) FMonths.Add(FStartDate, 0, FBalance, 0);
  FTtlInterestPaid = 0;
  double balance = FBalance;
  int made = 0;
  TDateTime previous = FStartDate;
  bool paidOff = false;
  while (!paidOff && made <= kMaxDebtPayments) {
    const TDateTime monthEnd = NextMonthLastDay(previous);
    const double days = std::floor(monthEnd) - std::floor(previous);
    const double withInterest = MoneyRound(static_cast<double>(std::pow(g, days) * balance));
    const double interest = withInterest - balance;
    if (interest > FPayment) {
      FTtlInterestPaid = 0;
      FNumPayments = -1;
      return;
    }
    FTtlInterestPaid += interest;
    double paid = FPayment;
    if (FPayment >= withInterest) {
      paid = withInterest;
      FNumPayments = made + balance / FPayment;
      FEndDate = monthEnd;
      paidOff = true;
    }
    balance = MoneyRound(withInterest - paid);
    ++made;
    if (FTrackPayments) FMonths.Add(monthEnd, paid, balance, interest);
    previous = monthEnd;
  }
  if (made > kMaxDebtPayments) {
    FTtlInterestPaid = 0;
    FNumPayments = -1;
  }
}

double TDebtAccount::GetInterestThroughMonth(int aCount) const {
  double sum = 0;
  for (int i = 0; i < aCount && i < FMonths.Count(); ++i) sum += FMonths.Items(i).InterestPaid();
  return sum;
}

double TDebtAccount::GetInterestThroughDate(TDateTime aDate) const {
  double sum = 0;
  for (int i = 0; i < FMonths.Count(); ++i)
    if (FMonths.Items(i).Date() <= aDate) sum += FMonths.Items(i).InterestPaid();
  return sum;
}

double TDebtAccount::BalanceByDate(TDateTime aDate) const {
  if (aDate < FStartDate || (FDeactivationMonth != -1 && aDate >= FDeactivationMonth) ||
      (FNumPayments > -1 && aDate >= FEndDate) || FMonths.Count() == 0)
    return 0;
  TDateTime previousDate = FStartDate;
  double previousBalance = FMonths.Items(0).Balance();
  for (int i = 0; i < FMonths.Count(); ++i) {
    const TDebtActMonth& month = FMonths.Items(i);
    if (month.Date() == aDate) return month.EffectiveBalance();
    if (month.Date() > aDate) {
      const double span = std::floor(month.Date()) - std::floor(previousDate);
      const double elapsed = std::floor(aDate) - std::floor(previousDate);
      if (span < 2 || elapsed <= 1) return previousBalance;
      return previousBalance - MoneyRound(elapsed * (previousBalance - month.Balance()) / span);
    }
    previousDate = month.Date();
    previousBalance = month.Balance();
  }
  throw EKIVUException(Format("date not found in debt list %s [%s--%s]",
                              {DateToStr(aDate), DateToStr(FStartDate), DateToStr(FEndDate)}));
}

std::string TDebtAccount::CommaText() const {
  return Format("%s,%m,%.4f,%m,%.2f\n", {ActName(), FBalance, FLoanRate, FPayment, FNumPayments}) +
         FMonths.CommaText();
}

TDebtAccount& TDebtAccounts::Add(TDebtAccountType aActType, double aBalance, double aRate, double aPayment) {
  FItems.push_back(std::make_unique<TDebtAccount>(true, aActType, aBalance, aRate, aPayment));
  return *FItems.back();
}

void TDebtAccounts::Assign(const TDebtAccounts& aOther) {
  FItems.clear();
  for (const auto& debt : aOther.FItems) Add(debt->ActType(), debt->Balance(), debt->LoanRate(), debt->Payment());
}

void TDebtAccounts::SortByBalanceAt(TDateTime aMonthEnd) {
  std::stable_sort(FItems.begin(), FItems.end(), [aMonthEnd](const auto& a, const auto& b) {
    return a->Months().BalanceForDate(aMonthEnd) < b->Months().BalanceForDate(aMonthEnd);
  });
}

double TDebtAccounts::TotalDebt() const {
  double sum = 0;
  for (const auto& debt : FItems) sum += debt->Balance();
  return sum;
}

double TDebtAccounts::TotalPayment() const {
  double sum = 0;
  for (const auto& debt : FItems) sum += debt->Payment();
  return sum;
}

TDateTime TDebtAccounts::MaxDate() const {
  TDateTime latest = 0;
  for (const auto& debt : FItems) latest = std::max(latest, debt->EndDate());
  return latest;
}

double TDebtAccounts::TotalInterest() const {
  double sum = 0;
  for (const auto& debt : FItems) sum += debt->InterestPaid();
  return sum;
}

double TDebtAccounts::GetTotalMonthlyDebt(TDateTime aDate) const {
  double sum = 0;
  for (const auto& debt : FItems) sum += debt->BalanceByDate(aDate);
  return sum;
}

int TDebtAccounts::ActiveCount() const {
  return static_cast<int>(std::count_if(FItems.begin(), FItems.end(), [](const auto& d) { return d->Active(); }));
}

bool TDebtAccounts::AllPayOff() const {
  return !FItems.empty() && std::all_of(FItems.begin(), FItems.end(), [](const auto& d) { return d->PaysOff(); });
}

std::string TDebtAccounts::CommaText() const {
  std::string text = "*****************************\n******** Debts ***************\n*****************************\n";
  for (const auto& debt : FItems) text += debt->CommaText();
  return text;
}

}  // namespace kivu
