#pragma once
// TPlainGrowthMonths' month, inline for the month loops that ask it of an
// account every month; kept out of plain_growth_months.h, which the
// account's own header includes.
#include "model/accounts/plain_growth_months.h"
#include "model/accounts/retire_account.h"
#include "model/accounts/retire_month_person_info.h"
#include "model/projection/act_retire_month_grow.h"
#include "shared/money_routines.h"

namespace kivu {

[[gnu::always_inline]] inline TActRetireMonth* TPlainGrowthMonths::GrowInRun(const TRetireMonthPersonInfo& aMonth,
                                                                              int aPlace) const {
  if (!FOpen || aPlace < 0 || !(aMonth.Date >= FFirstPaid)) return nullptr;
  // A January of a distribution age works out the year's required
  // distribution; a December may charge the year's fee.
  if (aMonth.Month == 1 ? aMonth.IsRMDAge : aMonth.Month == 12 && FDecemberFee) return nullptr;
  if (!FAct->CleanInCalculatingRun() || !aMonth.RetirementStatus.Contains(FOwner)) return nullptr;
  return FAct->MonthlyValues().GrowInPlaceInMonth(aMonth.Date, aMonth.MonthSpan, aMonth.PersonAge,
                                                  FFactors[static_cast<size_t>(aPlace)]);
}

[[gnu::always_inline]] inline TActRetireMonth* TPlainGrowthMonths::GrowMidMonthInRun(
    const TRetireMonthPersonInfo& aMonth, int aPlace) const {
  if (!FOpen || !(aMonth.Date >= FFirstPaid)) return nullptr;
  if (!FAct->CleanInCalculatingRun() || !aMonth.RetirementStatus.Contains(FOwner)) return nullptr;
  return FAct->MonthlyValues().GrowInPlaceInMonth(aMonth.Date, aMonth.MonthSpan, aMonth.PersonAge,
                                                  FFactors[static_cast<size_t>(aPlace)]);
}

inline void TPlainGrowthMonths::Answer(TActRetireMonth& aRow) const {
  // The row was grown this month and holds no distribution: setting one of
  // nothing, with the balance it has, would leave it as it is.
  aRow.SetPercentTaxable(FShare);
  if (*FRMDRemaining > Currency()) *FRMDRemaining = MoneyRoundCurrency(*FRMDRemaining);
}

}  // namespace kivu
