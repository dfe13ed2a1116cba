// The level monthly payment solver shared by the account kinds.
#include <cmath>
#include <vector>

#include "model/accounts/retire_account.h"
#include "model/person/retire_person_base.h"
#include "shared/diag_logger.h"
#include "shared/money_routines.h"
#include "shared/month_boundaries.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {

struct TAmortPeriod {
  TDateTime Date;
  int Days;
  bool RaiseMonth;
  int Month;
  bool LeapYear;
  double Growth = 1;  // the period's growth factor, the same in every trial
};

Currency Cents(double aValue) { return Currency(MoneyRound(aValue)); }

}  // namespace

Currency TRetireAccount::CalcAmortizedPayment(bool aWithInflation, Currency aBalance, double aROR,
                                              Currency aEndingBalance, Currency aAnnualFeePercent,
                                              TDateTime aStartDate) const {
  if (!FPerson) throw EKIVUException(ClassName() + " has no owner: no payment can be computed");
  if (IsLoggingOn()) DiagLogger().Send("CalcAmortizedPayment");
  TRetirePersonBase& owner = *FPerson;
  const TDateTime lifeEnd = owner.RetireLifeExpectDate();
  const TDateTime retireDate = owner.RetireDate();
  const TDateTime start = retireDate >= aStartDate ? retireDate : aStartDate;
  if (lifeEnd <= start || aBalance <= Currency(1) ||
      (aBalance - aEndingBalance < Currency(1) && aROR < 0.00001))
    return Currency();

  const int raiseMonth = owner.RetireRaiseMonth();
  std::vector<TAmortPeriod> periods;
  {
    int y, m, d;
    DecodeDate(aStartDate, y, m, d);
    periods.push_back({aStartDate, 0, m == raiseMonth, m, IsLeapYear(y)});
  }
  TDateTime prev = start;
  while (true) {
    const TDateTime next = NextMonthLastDay(1, prev);
    int y, m, d;
    DecodeDate(next, y, m, d);
    const int days = static_cast<int>(Trunc(next) - Trunc(periods.back().Date));
    periods.push_back({next, days, m == raiseMonth, m, IsLeapYear(y)});
    prev = next;
    if (next >= lifeEnd || periods.size() > 2000) break;
  }
  const int n = static_cast<int>(periods.size());

  const double r365 = std::pow(1 + aROR / 100, RECIPROCAL_365) - 1;
  const double r366 = std::pow(1 + aROR / 100, RECIPROCAL_366) - 1;
  const double raiseFactor = aWithInflation ? 1 + owner.RetireCOLA() / 100 : 1;
  const bool hasFee = aAnnualFeePercent > Currency();
  const double feeFactor = 1 - aAnnualFeePercent.ToDouble() / 100;
  const bool startsAtRetirement = start == retireDate;
  // The bisection below runs the whole schedule for every trial payment;
  // the growth of each period depends on the period alone.
  for (TAmortPeriod& p : periods)
    p.Growth = std::pow(1 + RateForDate(0, p.Date, p.LeapYear ? r366 : r365), p.Days);

  auto simulate = [&](Currency aPayment) {
    Currency balance = aBalance;
    Currency payment = aPayment;
    for (int i = 0; i < n; ++i) {
      const TAmortPeriod& p = periods[i];
      balance = Cents(balance.ToDouble() * p.Growth);
      if (aWithInflation && p.RaiseMonth) payment = Cents(payment.ToDouble() * raiseFactor);
      if (!(i == 0 && startsAtRetirement)) balance -= payment;
      if (hasFee && p.Month == 12) balance = Cents(balance.ToDouble() * feeFactor);
    }
    return balance;
  };

  Currency low = Currency(std::trunc((aBalance - aEndingBalance).ToDouble() / (3.0 * n)));
  Currency high = Currency(std::fabs(aBalance.ToDouble()) * (1 + aROR / 100) / 4);
  Currency lowResult = simulate(low);
  Currency highResult = simulate(high);
  if (highResult > aEndingBalance) {
    const std::string lowText = Format("%m (result: %m)", {low, lowResult});
    low = high;
    lowResult = highResult;
    high = high * 10.0;
    highResult = simulate(high);
    if (highResult > Currency())
      throw EKIVUException(Format(
          "Unable to calculate amortized balance of %m over %d months.\r"
          "Calculations included low estimates of %s, %m (result: %m), and a high \r"
          "estimate of %m (result: %m). Rate of return: %.4f",
          {aBalance, n, lowText, low, lowResult, high, highResult, aROR}));
  }
  for (int round = 0; round < 500; ++round) {
    const Currency mid = Cents((low + high).ToDouble() / 2);
    const Currency result = simulate(mid);
    if (result < aEndingBalance) high = mid;
    else if (result >= aEndingBalance + Currency(100)) low = mid;
    else return mid;
    if ((high - low).ToDouble() < 0.03) break;
  }
  return low;
}

}  // namespace kivu
