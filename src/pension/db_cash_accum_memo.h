#pragma once
// The last accumulation of a defined-benefit cash account: what it was
// worked out from and what it gave. Every projection run calculates the DB
// account again, and with it each cash account's accumulation to
// retirement, the plan's contribution hook before every paycheck included,
// while none of it depends on what a run changes (the income need, the
// withdrawals). When nothing in the household was edited since (the
// account manager's edit count: every account's and person's change and
// every calculation-wide setting) and every plain value the accumulation
// reads is as it was, the account takes the kept rows, limits and the
// script-set payout values instead of running each paycheck again; the
// accumulator itself still holds the state the kept run left in it.
//
// Kept only where that is the whole story: no risk profile, no rows with
// transfers, and a run that added no script error (a failing hook reports
// again on every calculation).
#include <cstdint>
#include <memory>

namespace kivu {

class TDBCashAccount;

class TDBCashAccumMemo {
public:
  TDBCashAccumMemo();
  ~TDBCashAccumMemo();
  TDBCashAccumMemo(const TDBCashAccumMemo&) = delete;
  TDBCashAccumMemo& operator=(const TDBCashAccumMemo&) = delete;

  // Read right before the accumulation would run, inside the DB account's
  // calculation: when the inputs are as they were, puts the kept results
  // into the account and answers true; otherwise notes the inputs and
  // answers false.
  bool TakeKept(TDBCashAccount& aAct);
  // Keeps what the accumulation just gave; call right after it.
  void Keep(TDBCashAccount& aAct);
  void Forget();
  bool Valid() const { return FValid; }

private:
  struct TInputs;
  struct TOutputs;
  std::unique_ptr<TInputs> FInputs;
  std::unique_ptr<TOutputs> FOutputs;
  bool FValid = false;
  bool FNoted = false;
};

}  // namespace kivu
