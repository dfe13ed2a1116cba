#pragma once
// The funding loop of a participant gap run: the shortfall solver, then,
// when the layout allows it, one adjustment per round of the participant's
// Social Security share, retirement age or income percent until the solved
// contribution lies within the layout's thresholds. A chain of adjustments
// goes one way only (over- or under-funded) and is bounded in rounds, so a
// layout whose thresholds can never be met ends the participant, not the batch.
#include <functional>

#include "calculators/batch/model/bg_funding_changes.h"
#include "calculators/batch/model/bg_solvability.h"
#include "calculators/batch/model/bp_layout_config.h"

namespace kivu {

class TBatchGapValues;

// Rounds of the funding loop before a participant is given up.
inline constexpr int kMaxFundingRounds = 100;
inline constexpr char kFundingRoundsExceeded[] =
    "The funding adjustments did not settle within 100 rounds. Unable to resolve shortfall.";
inline constexpr char kUnableToResolveShortfall[] =
    "Insufficient time for additional savings. Unable to resolve shortfall.";

// What the adjustments change, on the projection and the participant alike.
class IBGFundingTarget {
public:
  virtual ~IBGFundingTarget() = default;
  // Social Security share in percent, whole retirement age, income percent.
  virtual double FieldValue(TBGOverFundedChangeField aField) const = 0;
  // The retirement age takes the whole part of aValue.
  virtual void SetFieldValue(TBGOverFundedChangeField aField, double aValue) = 0;
  virtual double CurrentAge() const = 0;
  // A Social Security share changes nothing when the projection has no
  // Social Security; its changes then never apply.
  virtual bool HasSocialSecurity() const = 0;
  // The share an over-funded Social Security change is recorded against.
  virtual double LayoutSSPercent() const = 0;
};

struct TBGSolveOutcome {
  TBGSolverResult Result;
  double AddPercent = 0;
};
using TBGSolveFunc = std::function<TBGSolveOutcome()>;

// 0 within the thresholds, 1 over-funded, 2 under-funded; aBase is the
// current pre-tax percent the absolute thresholds measure against.
int FundingThresholdState(const TBGFundingChangeOptions& aOptions, TRetireShortfallErrorType aCode,
                          double aAddPercent, double aBase);

bool CanAdjustOverFunded(const TBGFundingChangeOptions& aOptions, TBatchProcessType aType,
                         const IBGFundingTarget& aTarget);
bool CanAdjustUnderFunded(const TBGFundingChangeOptions& aOptions, TBatchProcessType aType,
                          const IBGFundingTarget& aTarget);
// One step of the first applying change, recorded in aChanges.
void AdjustOverFunded(const TBGFundingChangeOptions& aOptions, IBGFundingTarget& aTarget,
                      TBatchGapClientDataChanges& aChanges);
void AdjustUnderFunded(const TBGFundingChangeOptions& aOptions, IBGFundingTarget& aTarget,
                       TBatchGapClientDataChanges& aChanges);

struct TBGFundingLoopResult {
  // The solver's outcome of the last round.
  TBGSolveOutcome Last;
  int Rounds = 0;
  // The round bound ended the loop.
  bool RoundsExceeded = false;
};

// Runs the loop; sets ErrorType and Errors of aValues and records the
// changes in its DataChanges (CleanList and SolveFor are the caller's).
TBGFundingLoopResult RunFundingLoop(const TBGFundingChangeOptions& aOptions, TBatchProcessType aType,
                                    double aBase, const TBGSolveFunc& aSolve, IBGFundingTarget& aTarget,
                                    TBatchGapValues& aValues, TBGFundingSolution& aSolveFor);

}  // namespace kivu
