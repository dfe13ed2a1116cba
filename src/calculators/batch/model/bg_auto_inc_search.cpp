#include "calculators/batch/model/bg_auto_inc_search.h"

#include <cmath>

#include "calculators/batch/model/bg_auto_inc.h"
#include "calculators/batch/model/bg_gap_paychecks.h"
#include "calculators/batch/model/bp_client_parts.h"
#include "engine/retire_calcs.h"
#include "engine/retire_saving_values.h"
#include "engine/retire_values_time_period.h"
#include "model/accounts/cash_value/cash_act_contribs.h"
#include "model/contrib/cash_contrib_deposit_inc.h"
#include "model/contrib/custom_contrib_config.h"
#include "model/person/retire_person_base.h"
#include "shared/money_routines.h"

namespace kivu {

namespace {

constexpr char kNoSteps[] = "No auto-increment steps included in configuration data.";
constexpr char kUnableToResolve[] = "Insufficient time for additional savings. Unable to resolve shortfall.";

}  // namespace

TBGAutoIncStepValues AutoIncStepValues(const TBGPaycheckAutoInc& aConfig, int aStep) {
  TBGAutoIncStepValues values;
  values.Initial = aConfig.Steps().GetStepValue(bpstInitalContrib, aStep);
  values.Annual = aConfig.Steps().GetStepValue(bpstAnnualContrib, aStep);
  values.Years = static_cast<int>(std::trunc(aConfig.Steps().GetStepValue(bpstNumYears, aStep)));
  return values;
}

int SearchAutoIncStep(int aHighestStep, const std::function<double(int)>& aPercentFundedAt) {
  if (aHighestStep <= 0 || aPercentFundedAt(0) >= 100) return 0;
  int lo = 0, hi = aHighestStep;  // lo below 100, hi at it
  while (hi - lo > 1) {
    const int mid = lo + (hi - lo) / 2;
    if (aPercentFundedAt(mid) >= 100) hi = mid;
    else lo = mid;
  }
  return hi;
}

void ClearAccountIncreases(TICashActContribs& aAccounts) {
  for (int i = 0; i < aAccounts.Count(); ++i) {
    ICashActContrib* act = aAccounts.Items(i);
    if (TCashContribDepositInc* inc = act->IncInfo()) inc->Clear();
    if (TCustomContribConfig* changes = act->ContribChangeEvents()) changes->Clear();
  }
}

void ApplyAutoIncStep(const TBGPaycheckAutoInc& aConfig, int aStep, TICashActContribs& aAccounts,
                      const std::vector<double>& aBasePercents, TDateTime aIncDate) {
  const TBGAutoIncStepValues step = AutoIncStepValues(aConfig, aStep);
  ClearAccountIncreases(aAccounts);
  const int count = aAccounts.Count();
  for (int i = 0; i < count; ++i) {
    ICashActContrib* act = aAccounts.Items(i);
    const double base = i < static_cast<int>(aBasePercents.size()) ? aBasePercents[static_cast<std::size_t>(i)]
                                                                     : act->ContribPercent();
    act->SetContribPercent(RoundToDecimals(base + step.Initial / count, 4));
    if (TCashContribDepositInc* inc = act->IncInfo()) {
      inc->SetIncDate(aIncDate);
      inc->SetIncLimitMethod(saditYears);
      inc->SetIncYears(step.Years);
      inc->SetIncPercent(step.Annual);
      inc->SetMethod(sadimIncContribValue);
    }
  }
}

TBGAutoIncResult AutoIncSolution(const TBGPaycheckAutoInc& aConfig, TICashActContribs& aAccounts,
                                 TRetireCalcs& aCalcs) {
  TBGAutoIncResult result;
  const int stepCount = aConfig.Steps().Count();
  if (stepCount == 0) {
    result.Result = {rsetUnableToFund, kNoSteps};
    return result;
  }
  std::vector<double> saved;
  double current = 0;
  for (int i = 0; i < aAccounts.Count(); ++i) {
    saved.push_back(aAccounts.Items(i)->ContribPercent());
    current += saved.back();
  }
  int highest = stepCount - 1;
  if (aConfig.HasMaxContrib)
    while (highest >= 0 && AutoIncStepValues(aConfig, highest).Contribution() + current > aConfig.MaxContrib + 1e-9)
      --highest;

  const TDateTime incDate = aCalcs.Client().GetRaiseDate();
  auto percentFundedAt = [&](int aStep) {
    ApplyAutoIncStep(aConfig, aStep, aAccounts, saved, incDate);
    return aCalcs.RetireValues().Averages().PercentFunded();
  };
  if (highest < 0 || percentFundedAt(highest) < 100) {
    result.Result = {rsetUnableToFund, kUnableToResolve};
  } else {
    result.Step = SearchAutoIncStep(highest, percentFundedAt);
  }
  for (int i = 0; i < aAccounts.Count(); ++i) aAccounts.Items(i)->SetContribPercent(saved[static_cast<std::size_t>(i)]);
  return result;
}

void CopyAutoIncToAccount(const TRetireActAutoInc& aInc, TCashContribDepositInc& aInfo, TDateTime aIncDate) {
  aInfo.Clear();
  aInfo.SetIncDate(aIncDate);
  aInfo.SetIncPercent(aInc.IncPercent);
  aInfo.SetIncDollar(aInc.IncDollar);
  aInfo.SetIncPercentage(aInc.IncPercentage);
  aInfo.SetIncLimitMethod(aInc.LimitMethod);
  aInfo.SetIncYears(aInc.IncYears);
  aInfo.SetMaxIncValue(aInc.MaxIncPercent);
  aInfo.SetHasMaxContrib(aInc.HasMaxContrib);
  aInfo.SetMaxContrib(aInc.MaxContribPercent);
  aInfo.SetMethod(aInc.Method);
}

TBatchGapPaycheckInc GapPaycheckIncOf(const TCashContribDepositInc& aInfo, double aInitial) {
  TBatchGapPaycheckInc inc;
  inc.InitialInc = aInitial;
  inc.Method = aInfo.Method();
  inc.LimitMethod = aInfo.IncLimitMethod();
  inc.IncPercent = aInfo.IncPercent();
  inc.MaxIncValue = aInfo.MaxIncValue();
  inc.IncYears = aInfo.IncYears();
  inc.MaxContrib = aInfo.MaxContrib();
  inc.HasMaxContrib = aInfo.HasMaxContrib();
  return inc;
}

}  // namespace kivu
