#pragma once
// TSteadyPayMonths' month, inline for the month loops that ask it of an
// account every month; kept out of steady_pay_months.h, which the account's
// own header includes.
#include <algorithm>

#include "model/accounts/retire_account.h"
#include "model/accounts/retire_month_person_info.h"
#include "model/accounts/steady_pay_months.h"
#include "model/projection/act_retire_month_grow.h"

namespace kivu {

[[gnu::always_inline]] inline bool TSteadyPayMonths::PayInRun(const TRetireMonthPersonInfo& aMonth, Currency& aPaid,
                                                               double& aShare) const {
  if (aMonth.LivingStatus != FLiving || !FAct->CleanInCalculatingRun()) return false;
  Currency paid = FPaid;
  if (FKind == TKind::OnMonthRows) {
    if (aMonth.Month == FChangeMonth || !PayFromMonthRow(aMonth)) return false;
  } else {
    if (FKind == TKind::NotingDate) {
      if (aMonth.Month == FChangeMonth || !(aMonth.PersonAge < FChangeAge)) return false;
      *FLastPaid = aMonth.Date;
    } else if (FKind == TKind::ThroughKept) {
      const size_t next = *FKeptNext;
      if (next >= FKeptEnd || (*FKept)[next].Date != aMonth.Date) return false;
      paid = (*FKept)[next].Amount;
      *FKeptNext = next + 1;
    } else if (!InStretch(aMonth)) {
      return false;
    }
    // One place appends, so that the row's code is inlined once. A record
    // whose growth place is found holds a day that exists in its span (the
    // fill works both out from the same date), which the row then need
    // not ask again.
    if (FKind != TKind::ThroughWithoutRows)
      FRows->AddPaidMonth(aMonth.Date, aMonth.MonthSpan, aMonth.PersonAge, paid, aMonth.MonthFactorPlace >= 0);
  }
  aPaid = paid;
  aShare = FShare;
  return true;
}

inline bool TSteadyPayMonths::InStretch(const TRetireMonthPersonInfo& aMonth) const {
  // Every last day of a month up to the last date is one the account kept;
  // another day is left to it.
  return aMonth.Date <= FLastDate && aMonth.Date == static_cast<TDateTime>(aMonth.MonthSpan.EndDay - 1);
}

inline bool TSteadyPayMonths::PayFromMonthRow(const TRetireMonthPersonInfo& aMonth) const {
  // The month's row is the last one, appended by the account's month start;
  // a record without its month decoded is left to the account, whose
  // yearly adjustment goes by the month it decodes.
  if (!(aMonth.Date <= FLastDate) || aMonth.Year == 0 || aMonth.Month < 1 || aMonth.Month > 12 || FRows->IsEmpty())
    return false;
  TActRetireMonth& row = FRows->Last();
  if (row.Date() != aMonth.Date) return false;
  // A payment of nothing leaves the row as it is.
  if (FPaid > Currency()) row.SetDistAndBalance(rartRequired, FPaid, std::max(Currency(), row.Balance() - FPaid));
  return true;
}

}  // namespace kivu
