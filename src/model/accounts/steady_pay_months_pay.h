#pragma once
// TSteadyPayMonths' month, inline for the month loops that ask it of an
// account every month; kept out of steady_pay_months.h, which the account's
// own header includes.
#include "model/accounts/retire_account_clean_in_run.h"
#include "model/accounts/retire_month_person_info.h"
#include "model/accounts/steady_pay_months.h"
#include "model/projection/act_retire_month_grow.h"

namespace kivu {

[[gnu::always_inline]] inline bool TSteadyPayMonths::Pay(const TRetireMonthPersonInfo& aMonth, Currency& aPaid,
                                                          double& aShare) const {
  if (!FOpen || aMonth.LivingStatus != FLiving || aMonth.Month == FChangeMonth || !(aMonth.PersonAge < FChangeAge) ||
      !FAct->KnownCleanInRun())
    return false;
  FRows->AddPaidMonth(aMonth.Date, aMonth.MonthSpan, aMonth.PersonAge, FPaid);
  *FLastPaid = aMonth.Date;
  aPaid = FPaid;
  aShare = FShare;
  return true;
}

}  // namespace kivu
