#include "calculators/batch/model/bg_solvability.h"

#include <cmath>

#include "engine/retire_calcs.h"
#include "engine/retire_saving_values.h"
#include "model/accounts/cash_value/cash_act_contribs.h"
#include "model/accounts/cash_value/cash_act_interfaces.h"
#include "model/contrib/cash_contrib_deposit_inc.h"
#include "model/contrib/contrib_change_events.h"
#include "model/contrib/custom_contrib_config.h"
#include "model/person/retire_person_base.h"
#include "shared/enum_info.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {

TBGSolverResult Fail(TRetireShortfallErrorType aCode, std::string aMessage) { return {aCode, std::move(aMessage)}; }

}  // namespace

TBGSolverResult CheckShortfallSolvable(const TBGSolvableInputs& aInputs) {
  if (aInputs.PayPerCheck < 1) return Fail(rsetDataError, "Client has no income to illustrate");
  if (aInputs.PayPerYear <= 0) return Fail(rsetDataError, "Client has no paychecks per year.");
  if (aInputs.Accounts.empty())
    return Fail(rsetDataError, "No accounts were included in the account list. Unable to perform calculation.");
  if (aInputs.PaychecksUntilRetire <= 0) return Fail(rsetUnableToFund, "Insufficient time for additional savings.");
  for (const TBGSolvableAccount& act : aInputs.Accounts) {
    if (act.PayoutMethod != rpmAsNeeded || act.ContribMethod == radmMaximum)
      return Fail(rsetDataError, "Unable to solve shortfall with account payout method set to \"" +
                                     std::string(EnumText(act.PayoutMethod)) + "\"");
    if (act.IncreaseAssigned)
      return Fail(rsetDataError, "Shortfall annual increase method should not be assigned but in fact is.");
    if (act.HasFutureChanges)
      return Fail(rsetDataError, "Unable to solve shortfall. Future changes in contributions not allowed.");
    if (std::fabs(act.PayoutRate - aInputs.SideFundRate) > 1e-9)
      return Fail(rsetDataError,
                  Format("Distribution rates of return for side fund (%4f%%) and account (%.4f%%) must be euqal but "
                         "are not.",
                         {aInputs.SideFundRate, act.PayoutRate}));
  }
  return {};
}

TBGSolvableInputs SolvableInputsOf(TRetireCalcs& aCalcs, TICashActContribs& aAccounts) {
  TRetirePersonBase& person = aCalcs.Client();
  TBGSolvableInputs inputs;
  inputs.PayPerCheck = person.PayrollIncome().ToDouble();
  inputs.PayPerYear = person.PayPerYear();
  inputs.PaychecksUntilRetire = person.PaychecksUntilRetire();
  // The side fund takes the projection's retirement rate in every run.
  inputs.SideFundRate = aCalcs.RetireValues().RetireROR();
  for (int i = 0; i < aAccounts.Count(); ++i) {
    ICashActContrib* contrib = aAccounts.Items(i);
    TBGSolvableAccount act;
    act.ContribMethod = contrib->ContribMethod();
    if (auto* dist = dynamic_cast<IRetireActDistOptions*>(contrib)) {
      act.PayoutMethod = dist->PayoutMethod();
      act.PayoutRate = dist->RetireROR();
    }
    if (const TCashContribDepositInc* inc = contrib->DepositInc()) act.IncreaseAssigned = inc->Method() != sadimNone;
    if (const TCustomContribConfig* changes = contrib->CustomContribs())
      act.HasFutureChanges = changes->Events().Count() > 0;
    inputs.Accounts.push_back(act);
  }
  return inputs;
}

}  // namespace kivu
