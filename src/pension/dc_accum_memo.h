#pragma once
// The last pre-retirement accumulation of a DC account and its Roth part:
// what it was worked out from and what it gave. Every projection run
// prepares its accounts again, while the accumulation to retirement depends
// on none of what a run changes (the income need, the withdrawals). When
// every value the accumulation reads is as it was, the account takes the
// kept rows, limits and balances instead of running each paycheck again.
//
// Only accumulations that read plain values are kept: a plan without
// scripts, no risk profile, no rate or fee functions, no loans, no deposit
// of the maximum, no scheduled contribution changes, no years-of-service
// rules and a calendar of the owner's own paychecks. The inputs are compared
// by value, so an edit that notifies no one is seen too.
#include <memory>

#include "shared/rtl/currency.h"
#include "shared/rtl/datetime.h"

namespace kivu {

class TDCAccount;

class TDCAccumMemo {
public:
  TDCAccumMemo();
  ~TDCAccumMemo();
  TDCAccumMemo(const TDCAccumMemo&) = delete;
  TDCAccumMemo& operator=(const TDCAccumMemo&) = delete;

  // Whether the accumulation reads only what the memo compares. aToday is
  // the clock as the account's calculation read it once for all its uses.
  static bool Keepable(TDCAccount& aAct, TDateTime aToday);
  // Read right before the accumulation would run, after the account has
  // set up both parts: when the inputs are as they were, puts the kept
  // results into both parts and answers true; otherwise notes the inputs
  // and answers false.
  bool TakeKept(TDCAccount& aAct, TDateTime aToday);
  // Keeps what the accumulation just gave; call right after it.
  void Keep(TDCAccount& aAct, Currency aBalance, Currency aRothBalance);
  void Forget();

  Currency Balance() const { return FBalance; }
  Currency RothBalance() const { return FRothBalance; }

private:
  struct TInputs;
  struct TOutputs;
  std::unique_ptr<TInputs> FInputs;
  std::unique_ptr<TOutputs> FOutputs;
  bool FValid = false;
  // The inputs were noted for the accumulation about to run.
  bool FNoted = false;
  Currency FBalance;
  Currency FRothBalance;
};

}  // namespace kivu
