#pragma once
// The last paycheck simulation of a TSP pair: what it was worked out from
// and what it gave. Every projection run calculates the pair again, while
// the simulation to retirement depends on none of what a run changes (the
// income need, the withdrawals). When every value the simulation reads is
// as it was, the pair takes the kept rows, limits and balances instead of
// walking each paycheck again.
//
// Only simulations that read plain values are kept: no deposit of the
// maximum and no customized deposit changes on either side. The inputs are
// compared by value, so an edit that notifies no one is seen too.
#include <memory>

#include "shared/rtl/datetime.h"

namespace kivu {

class TTSPAccount;

class TTSPSimulationMemo {
public:
  TTSPSimulationMemo();
  ~TTSPSimulationMemo();
  TTSPSimulationMemo(const TTSPSimulationMemo&) = delete;
  TTSPSimulationMemo& operator=(const TTSPSimulationMemo&) = delete;

  // Read right before the walk, after the simulation has set its dates:
  // when the inputs are as they were, puts the kept results into the pair,
  // the yearly rows (of aPayPerYear paychecks a year) included, and answers
  // true; otherwise notes the inputs and answers false.
  bool TakeKept(TTSPAccount& aAct, TDateTime aToday, int aPayPerYear);
  // Keeps what the walk just gave; call right after it and the yearly rows
  // built from it.
  void Keep(TTSPAccount& aAct);
  void Forget();

private:
  struct TInputs;
  struct TOutputs;
  std::unique_ptr<TInputs> FInputs;
  std::unique_ptr<TOutputs> FOutputs;
  bool FValid = false;
};

}  // namespace kivu
