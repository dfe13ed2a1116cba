#pragma once
// Whether the shortfall solver can work on a batch participant at all: pay,
// paychecks left, and accounts that pay as needed with nothing scheduled
// that the solver would fight. The facts are gathered from the projection
// first, so the rules read plain values.
#include <string>
#include <vector>

#include "model/model_enums.h"

namespace kivu {

class TICashActContribs;
class TRetireCalcs;

// A solver outcome: rsetNone (0) solved, rsetDataError (1), rsetUnableToFund (2).
struct TBGSolverResult {
  TRetireShortfallErrorType Code = rsetNone;
  std::string Message;
};

struct TBGSolvableAccount {
  TRetirePayoutMethod PayoutMethod = rpmAsNeeded;
  TRetireActDepMethod ContribMethod = radmPercentOfPay;
  bool IncreaseAssigned = false;
  bool HasFutureChanges = false;
  double PayoutRate = 0;
};

struct TBGSolvableInputs {
  double PayPerCheck = 0;
  int PayPerYear = 0;
  int PaychecksUntilRetire = 0;
  double SideFundRate = 0;
  std::vector<TBGSolvableAccount> Accounts;
};

TBGSolverResult CheckShortfallSolvable(const TBGSolvableInputs& aInputs);
// The facts of the projection's client and of the accounts the solver would change.
TBGSolvableInputs SolvableInputsOf(TRetireCalcs& aCalcs, TICashActContribs& aAccounts);

}  // namespace kivu
