#pragma once
// The plain month of a cash-value account, made by the month loops
// themselves rather than by the account's InitMonth and RequestFunds: most
// account months of a run are a savings account that pays only when asked
// growing by its own rates, and two calls with their checks per such month
// cost more than the row they make. The account stays the judge of every
// other month (LoopMayGrowMonthInRun), which it makes itself.
#include "model/accounts/cash_value/cash_value_account.h"
#include "model/accounts/retire_act_mgr.h"
#include "model/accounts/retire_month_person_info.h"
#include "model/person/retire_person_base.h"
#include "model/projection/act_retire_month_grow.h"

namespace kivu {

// The plain month of aAct on aMonth (its owner's record, whose
// MonthFactorPlace gives its growth among the account's month factors and
// is found only for a day its span holds): the account's row grown by its
// factor, as InitMonth makes it, and its request of nothing answered as
// RequestFunds answers it, taxed at nothing. Null, with nothing done, for a month the
// account makes itself; the caller then calls InitMonth and RequestFunds
// as for any account. Asked only by a loop that holds the account's manager
// calculating for its whole run (RunHoldsManager, as it sets up), in a
// month its request pass asks the account for its scheduled payment:
// nothing the months started or the requests before it read the row's
// taxed share, nor does January's required distribution.
// aGrewMonthBefore: the loop grew the account's month before this one
// itself, with the same record, and has not asked the account to start a
// month since (LoopMayGrowNextMonthInRun then answers for
// LoopMayGrowMonthInRun, and the owner's retirement holds).
// aMidMonth: the caller knows aMonth is neither a January nor a December
// and its growth place is found, so that neither is asked again (aDecember
// is then false).
template <bool aMidMonth>
[[gnu::always_inline]] inline TActRetireMonth* GrowPlainCashMonthAs(TCashValueAccount& aAct,
                                                                     const TRetireMonthPersonInfo& aMonth,
                                                                     bool aDecember, bool aGrewMonthBefore) {
  const int place = aMonth.MonthFactorPlace;
  if (!aMidMonth && place < 0) return nullptr;
  const bool december = !aMidMonth && aDecember;
  if (aGrewMonthBefore) {
    // The owner retired by the month before is retired now: the begun
    // months' owner changes only where the months start again or lose
    // their owner, both leaving the month flags false until the account's
    // own month start, and the persons' retirement dates hold for the run.
    if (!aAct.LoopMayGrowNextMonthInRun(december)) return nullptr;
  } else {
    if (!aAct.LoopMayGrowMonthInRun(aMonth.Date, december)) return nullptr;
    // Before the owner's retirement the request leaves the row's taxed
    // share unset: the account's own steps.
    if ((aMonth.RetirementStatus * aAct.BegunMonthsOwnerSet()).Empty()) return nullptr;
  }
  TActRetireMonth* row = aAct.MonthlyValues().GrowInPlaceInMonth(aMonth.Date, aMonth.MonthSpan, aMonth.PersonAge,
                                                                  aAct.MonthFactors()[place], true);
  // January's required distribution reads the December balance, the one
  // the row grew from, and not the row.
  if (!aMidMonth && row && aMonth.Month == 1) aAct.NoteJanuaryRequired(aMonth, row->Balance() - row->Interest());
  return row;
}

[[gnu::always_inline]] inline TActRetireMonth* GrowPlainCashMonth(TCashValueAccount& aAct,
                                                                   const TRetireMonthPersonInfo& aMonth,
                                                                   bool aDecember, bool aGrewMonthBefore = false) {
  return GrowPlainCashMonthAs<false>(aAct, aMonth, aDecember, aGrewMonthBefore);
}

// Whether aAct belongs to aRunMgr, the manager of the loop's run, and that
// manager calculates: the loop then holds it calculating for the rest of
// its run. The loops make an account's plain and steady months themselves
// only then; any other account is never known clean in the run.
inline bool RunHoldsManager(const TRetireAccount& aAct, const TRetireActMgr& aRunMgr) {
  return aAct.ActMgr() == &aRunMgr && aRunMgr.Calculating();
}

}  // namespace kivu
