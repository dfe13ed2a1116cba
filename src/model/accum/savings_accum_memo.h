#pragma once
// The last pre-retirement accumulation of a savings account: what it was
// worked out from and what it gave. Every projection run prepares its
// accounts again, while an account's accumulation to retirement depends on
// none of what a run changes (the income need, the withdrawals). When every
// value the accumulation reads is as it was, the account takes the kept rows
// and totals instead of running each pay period again.
//
// Only accounts whose accumulation reads plain values are kept: no Roth
// pair, no risk profile, no rate or fee functions, no inherited
// distributions, no deposit of the maximum and no customized deposit
// changes. The inputs are compared by value, so an edit that notifies no one
// is seen too; the account's own edit count covers its settings.
#include <cstdint>
#include <memory>

#include "shared/rtl/currency.h"
#include "shared/rtl/datetime.h"

namespace kivu {

class TSavingsAct;


class TSavingsAccumMemo {
public:
  TSavingsAccumMemo();
  ~TSavingsAccumMemo();
  TSavingsAccumMemo(const TSavingsAccumMemo&) = delete;
  TSavingsAccumMemo& operator=(const TSavingsAccumMemo&) = delete;

  // Whether the accumulation of an account with neither side of a Roth pair
  // (its one caller has just found none) reads only what Matches compares.
  static bool KeepableUnpaired(TSavingsAct& aAct);
  // Of an account KeepableUnpaired has just said yes for (the caller asks it
  // first), read right before the accumulation would run. aToday is the
  // clock as the account's calculation read it once for all its uses.
  bool Matches(TSavingsAct& aAct, std::uint64_t aEditCount, TDateTime aToday) const;
  // Notes the inputs; call right before the accumulation runs.
  void NoteInputs(TSavingsAct& aAct, std::uint64_t aEditCount, TDateTime aToday);
  // Keeps what the accumulation just gave.
  void Keep(TSavingsAct& aAct, Currency aTotal, Currency aCostBasis);
  // Puts the kept rows and limits back into the account, as the
  // accumulation leaves them, on the rows each list keeps from its clearing;
  // rows that nothing wrote since they were kept or last put back are taken
  // back as they are.
  void Restore(TSavingsAct& aAct);
  void Forget();

  Currency Total() const { return FTotal; }
  Currency CostBasis() const { return FCostBasis; }

private:
  struct TInputs;
  struct TOutputs;
  std::unique_ptr<TInputs> FInputs;
  std::unique_ptr<TOutputs> FOutputs;
  bool FValid = false;
  Currency FTotal;
  Currency FCostBasis;
};

}  // namespace kivu
