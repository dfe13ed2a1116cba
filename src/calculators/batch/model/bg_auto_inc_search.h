#pragma once
// The automatic-increase solution of a participant gap run: the weakest
// step of the layout's escalation order (an immediate increase, then a
// yearly one for some years) whose projection is fully funded.
#include <functional>
#include <vector>

#include "calculators/batch/model/bg_solvability.h"
#include "shared/rtl/datetime.h"

namespace kivu {

class TBGPaycheckAutoInc;
class TCashContribDepositInc;
class TICashActContribs;
class TRetireCalcs;
class TRetireActAutoInc;
class TBatchGapPaycheckInc;

struct TBGAutoIncResult {
  TBGSolverResult Result;
  // The step found; -1 without one.
  int Step = -1;
};

// Step aStep of the layout's order: the immediate increase, the yearly
// increase and its whole number of years.
struct TBGAutoIncStepValues {
  double Initial = 0;
  double Annual = 0;
  int Years = 0;
  // What the step adds to the contribution in the end.
  double Contribution() const { return Years * Annual + Initial; }
};
TBGAutoIncStepValues AutoIncStepValues(const TBGPaycheckAutoInc& aConfig, int aStep);

// The lowest step in 0..aHighestStep at which aPercentFundedAt reaches 100,
// given that aHighestStep does: step 0 when it already does, else a
// halving search between a step below 100 and one at it.
int SearchAutoIncStep(int aHighestStep, const std::function<double(int)>& aPercentFundedAt);

// Puts step aStep on the accounts: each one's increase and scheduled changes
// cleared, the yearly increase of the step set from aIncDate on, and the
// immediate increase shared evenly over the accounts' own percents
// (aBasePercents, one per account).
void ApplyAutoIncStep(const TBGPaycheckAutoInc& aConfig, int aStep, TICashActContribs& aAccounts,
                      const std::vector<double>& aBasePercents, TDateTime aIncDate);
// The accounts' increases and scheduled changes cleared.
void ClearAccountIncreases(TICashActContribs& aAccounts);

// The search on the projection; the accounts' percents are put back after,
// their increases left to the caller.
TBGAutoIncResult AutoIncSolution(const TBGPaycheckAutoInc& aConfig, TICashActContribs& aAccounts,
                                 TRetireCalcs& aCalcs);

// The increase an account takes from a participant's stored automatic
// increase (percents of pay), and the gap paycheck's copy of an account's.
void CopyAutoIncToAccount(const TRetireActAutoInc& aInc, TCashContribDepositInc& aInfo, TDateTime aIncDate);
TBatchGapPaycheckInc GapPaycheckIncOf(const TCashContribDepositInc& aInfo, double aInitial);

}  // namespace kivu
