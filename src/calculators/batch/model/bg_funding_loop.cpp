#include "calculators/batch/model/bg_funding_loop.h"

#include <algorithm>
#include <cmath>

#include "calculators/batch/model/bg_gap_values.h"

namespace kivu {

namespace {

bool AdjustableType(const TBGFundingChangeOptions& aOptions, TBatchProcessType aType) {
  return aOptions.AllowAdjScenario && (aType == bptGap || aType == bptGapWithPay);
}

double WholeAge(const IBGFundingTarget& aTarget) { return std::trunc(aTarget.FieldValue(bgffcRetireAge)); }

bool OverFundedApplies(const TBGOverFundedChange& aChange, const IBGFundingTarget& aTarget) {
  switch (aChange.ChangeField) {
    case bgffcSocialSecurity:
      return aTarget.HasSocialSecurity() && aTarget.FieldValue(bgffcSocialSecurity) > aChange.ChangeLimit;
    case bgffcRetireAge: {
      const double age = WholeAge(aTarget);
      return age > aChange.ChangeLimit && aTarget.CurrentAge() < age - 1;
    }
    case bgffcPercentOfIncome: return aTarget.FieldValue(bgffcPercentOfIncome) < aChange.ChangeLimit;
  }
  return false;
}

bool UnderFundedApplies(const TBGUnderFundedChange& aChange, const IBGFundingTarget& aTarget) {
  switch (aChange.ChangeField) {
    case bgufcSocialSecurity:
      return aTarget.HasSocialSecurity() && aTarget.FieldValue(bgffcSocialSecurity) < aChange.ChangeLimit;
    case bgufcRetireAge: return WholeAge(aTarget) < aChange.ChangeLimit;
    case bgufcPercentOfIncome: return aTarget.FieldValue(bgffcPercentOfIncome) > aChange.ChangeLimit;
  }
  return false;
}

// Both lists name their fields in the same order.
TBGOverFundedChangeField FieldOf(TBGUnderFundedChangeField aField) {
  return static_cast<TBGOverFundedChangeField>(static_cast<int>(aField));
}

}  // namespace

int FundingThresholdState(const TBGFundingChangeOptions& aOptions, TRetireShortfallErrorType aCode,
                          double aAddPercent, double aBase) {
  if (!aOptions.HasThresholds) return aCode == rsetUnableToFund ? 2 : 0;
  const double p = aAddPercent;
  if ((aOptions.HasMinRelativeValue() && aOptions.MinRelativeValue > p) ||
      (aOptions.HasMinAbsoluteValue() && aOptions.MinAbsoluteValue > p + aBase))
    return 1;
  if ((aOptions.HasMaxRelativeValue() && aOptions.MaxRelativeValue < p) ||
      (p > 0 && aOptions.HasMaxAbsoluteValue() && aOptions.MaxAbsoluteValue < p + aBase))
    return 2;
  return 0;
}

bool CanAdjustOverFunded(const TBGFundingChangeOptions& aOptions, TBatchProcessType aType,
                         const IBGFundingTarget& aTarget) {
  if (!AdjustableType(aOptions, aType)) return false;
  for (const TBGOverFundedChange* change : aOptions.OverFundedChanges())
    if (OverFundedApplies(*change, aTarget)) return true;
  return false;
}

bool CanAdjustUnderFunded(const TBGFundingChangeOptions& aOptions, TBatchProcessType aType,
                          const IBGFundingTarget& aTarget) {
  if (!AdjustableType(aOptions, aType)) return false;
  for (const TBGUnderFundedChange* change : aOptions.UnderFundedChanges())
    if (UnderFundedApplies(*change, aTarget)) return true;
  return false;
}

void AdjustOverFunded(const TBGFundingChangeOptions& aOptions, IBGFundingTarget& aTarget,
                      TBatchGapClientDataChanges& aChanges) {
  for (const TBGOverFundedChange* change : aOptions.OverFundedChanges()) {
    if (!OverFundedApplies(*change, aTarget)) continue;
    const TBGOverFundedChangeField field = change->ChangeField;
    double previous = aTarget.FieldValue(field);
    double value = previous;
    switch (field) {
      case bgffcSocialSecurity:
        value = std::max(change->ChangeLimit, previous - change->ChangeValue);
        previous = aTarget.LayoutSSPercent();
        break;
      case bgffcRetireAge:
        previous = WholeAge(aTarget);
        value = std::trunc(std::max(change->ChangeLimit, previous - change->ChangeValue));
        break;
      case bgffcPercentOfIncome: value = std::min(change->ChangeLimit, previous + change->ChangeValue); break;
    }
    aTarget.SetFieldValue(field, value);
    aChanges.Add(bgoctOverFunded, field, previous, value);
    return;
  }
}

void AdjustUnderFunded(const TBGFundingChangeOptions& aOptions, IBGFundingTarget& aTarget,
                       TBatchGapClientDataChanges& aChanges) {
  for (const TBGUnderFundedChange* change : aOptions.UnderFundedChanges()) {
    if (!UnderFundedApplies(*change, aTarget)) continue;
    const TBGOverFundedChangeField field = FieldOf(change->ChangeField);
    double previous = aTarget.FieldValue(field);
    double value = previous;
    switch (field) {
      case bgffcSocialSecurity: value = std::min(change->ChangeLimit, previous + change->ChangeValue); break;
      case bgffcRetireAge:
        previous = WholeAge(aTarget);
        value = std::trunc(std::min(change->ChangeLimit, previous + change->ChangeValue));
        break;
      case bgffcPercentOfIncome: value = std::max(change->ChangeLimit, previous - change->ChangeValue); break;
    }
    aTarget.SetFieldValue(field, value);
    aChanges.Add(bgoctUnderFunded, field, previous, value);
    return;
  }
}

TBGFundingLoopResult RunFundingLoop(const TBGFundingChangeOptions& aOptions, TBatchProcessType aType,
                                    double aBase, const TBGSolveFunc& aSolve, IBGFundingTarget& aTarget,
                                    TBatchGapValues& aValues, TBGFundingSolution& aSolveFor) {
  TBGFundingLoopResult result;
  bool adjust = aOptions.AllowAdjScenario;
  const bool summary = aType == bptGapSummary;
  auto fail = [&](TRetireShortfallErrorType aCode, const std::string& aMessage) {
    aValues.ErrorType = aCode;
    aValues.Errors().push_back(aMessage.empty() ? std::string(kUnableToResolveShortfall) : aMessage);
  };
  for (;;) {
    if (result.Rounds >= kMaxFundingRounds) {
      // A change that never reaches its limit (a step of 0, say) would
      // otherwise keep the batch here for good.
      result.RoundsExceeded = true;
      fail(rsetUnableToFund, kFundingRoundsExceeded);
      return result;
    }
    ++result.Rounds;
    result.Last = aSolve();
    const TRetireShortfallErrorType code = result.Last.Result.Code;
    const std::string& message = result.Last.Result.Message;
    const int state = FundingThresholdState(aOptions, code, result.Last.AddPercent, aBase);

    if (!adjust && state == 2) {
      fail(rsetUnableToFund, message);
      return result;
    }
    const bool underPossible = adjust && aSolveFor != bgfsOverfunded && !summary &&
                               CanAdjustUnderFunded(aOptions, aType, aTarget);
    if (!summary && code == rsetUnableToFund && !underPossible) {
      TBatchGapClientDataChange* last = aValues.DataChanges().GetLastChangeType(bgoctOverFunded);
      if (!adjust || !last) {
        fail(code, message);
        return result;
      }
      // The last over-funded step went too far: back one step, and solve
      // again without adjusting (the outcome of the undone step is stale).
      aTarget.SetFieldValue(last->ChangeField, last->PrevValue);
      last->RestorePrevValue();
      adjust = false;
      continue;
    }
    if (!adjust || summary) {
      aValues.ErrorType = code;
      return result;
    }
    if (aSolveFor != bgfsUnderFunded && code == rsetNone && state == 1 &&
        CanAdjustOverFunded(aOptions, aType, aTarget)) {
      AdjustOverFunded(aOptions, aTarget, aValues.DataChanges());
      aSolveFor = bgfsOverfunded;
    } else if (aSolveFor != bgfsOverfunded && underPossible && (code == rsetUnableToFund || state == 2)) {
      AdjustUnderFunded(aOptions, aTarget, aValues.DataChanges());
      aSolveFor = bgfsUnderFunded;
    } else {
      // A data error of the solver is never left standing as a success.
      if (code == rsetDataError) fail(code, message);
      else if (state == 2) aValues.ErrorType = rsetUnableToFund;
      return result;
    }
  }
}

}  // namespace kivu
