#include "model/accounts/month_harness.h"

#include <cmath>
#include <limits>

#include "model/accounts/retire_account.h"
#include "model/accounts/retire_act_mgr.h"
#include "model/accounts/steady_pay_months_pay.h"
#include "shared/month_boundaries.h"
#include "shared/rtl/exceptions.h"

namespace kivu::test {

namespace {

const std::vector<TMonthStep> kNoSteps;

// Ends the manager's calculation however the run leaves.
struct CalcsScope {
  TRetireActMgr& Mgr;
  bool& Running;
  CalcsScope(TRetireActMgr& aMgr, bool& aRunning) : Mgr(aMgr), Running(aRunning) {
    Mgr.EnterCalcs();
    Running = true;
  }
  ~CalcsScope() {
    Running = false;
    Mgr.ExitCalcs();
  }
};

}  // namespace

void TMonthHarness::ReRequestAt(TRetireAccount& aAct, TDateTime aDate, TReRequest aRequest) {
  FScheduled.push_back({&aAct, YearOf(aDate), MonthOf(aDate), aRequest});
}

void TMonthHarness::Run(TDateTime aFirst, TDateTime aLast) {
  if (aLast < aFirst) throw EKIVUException("The last month of a run precedes its first");
  std::vector<TRetireAccount*> acts = FAccounts;
  if (acts.empty())
    for (TRetireAccount* act : FMgr.Accounts()) acts.push_back(act);
  for (TRetireAccount* act : acts)
    if (!act->Person()) throw EKIVUException(act->ClassName() + " has no owner to project");

  FSteps.clear();
  FMonths.clear();
  FSteadyPaid.clear();
  FUpdatedBalances.Clear();
  CalcsScope calcs(FMgr, FRunning);
  // Each run starts from fresh rows, as the engine's does.
  for (TRetireAccount* act : acts) act->ResetRequests();
  for (TRetireAccount* act : acts) act->BeforeProjection();

  const TDateTime last = LastDayOfMonth(aLast);
  for (TDateTime date = LastDayOfMonth(aFirst); date <= last; date = NextMonthLastDay(date)) {
    std::vector<TRetireAccount*> started;
    for (TRetireAccount* act : acts) {
      if (date < act->CalcedRetireDate()) continue;
      TRetireMonthPersonInfo& month = FMonths[act];
      month = TRetireMonthPersonInfo{};
      month.Person = act->Person();
      month.Date = date;
      month.Update(PrevMonthLastDay(date));
      act->InitMonth(month);
      TMonthStep step;
      step.Date = date;
      if (date <= act->DistRequestEndDate()) {
        // An account that says its request sets the taxed share is held to
        // it: the engine then hands it no share to start from.
        step.PercentTaxable = std::numeric_limits<double>::quiet_NaN();
        // Paid as the loops pay it: the harness, like them, holds the
        // accounts' manager calculating for the whole run.
        const TSteadyPayMonths* steady = FPaySteadyMonths ? act->SteadyPayMonths() : nullptr;
        if (steady && steady->PayInRun(month, step.Paid, step.PercentTaxable))
          ++FSteadyPaid[act];
        else
          step.Paid = act->RequestFunds(month, step.PercentTaxable);
        if (std::isnan(step.PercentTaxable)) {
          if (act->RequestSetsTaxShare())
            throw EKIVUException(act->ClassName() + " left the taxed share of its request unset");
          step.PercentTaxable = 0;
        }
      }
      FSteps[act].push_back(step);
      started.push_back(act);
    }

    for (TRetireAccount* act : started) {
      if (!act->AllowReRequest()) continue;
      for (const TScheduled& s : FScheduled)
        if (s.Account == act && s.Year == FMonths[act].Year && s.Month == FMonths[act].Month) ReRequest(*act, s.Request);
      if (FOnMonth) FOnMonth(*this, *act, FMonths[act]);
    }

    if (MonthOf(date) == 12)
      for (TRetireAccount* act : started) FSteps[act].back().EOYRMD = act->GetEOYRMDDist(date);
  }
  for (TRetireAccount* act : acts) act->AfterProjection();
}

Currency TMonthHarness::ReRequest(TRetireAccount& aAct, const TReRequest& aRequest) {
  auto it = FSteps.find(&aAct);
  if (!FRunning || it == FSteps.end() || it->second.empty())
    throw EKIVUException("A re-request needs a month the account has been driven in");
  TMonthStep& step = it->second.back();
  Currency balance;
  const Currency paid =
      aAct.ReRequestFunds(aRequest.Type, step.Date, aRequest.Amount, aRequest.PercentTaxable, balance, FUpdatedBalances);
  step.ReRequested += paid;
  step.ReRequestBalance = balance;
  return paid;
}

int TMonthHarness::SteadyMonthsPaid(const TRetireAccount& aAct) const {
  const auto it = FSteadyPaid.find(&aAct);
  return it == FSteadyPaid.end() ? 0 : it->second;
}

const std::vector<TMonthStep>& TMonthHarness::Steps(const TRetireAccount& aAct) const {
  auto it = FSteps.find(&aAct);
  return it == FSteps.end() ? kNoSteps : it->second;
}

const TMonthStep* TMonthHarness::Step(const TRetireAccount& aAct, int aYear, int aMonth) const {
  for (const TMonthStep& step : Steps(aAct))
    if (YearOf(step.Date) == aYear && MonthOf(step.Date) == aMonth) return &step;
  return nullptr;
}

Currency TMonthHarness::TotalForYear(const TRetireAccount& aAct, int aYear) const {
  Currency total;
  for (const TMonthStep& step : Steps(aAct))
    if (YearOf(step.Date) == aYear) total += step.Total();
  return total;
}

const TRetireMonthPersonInfo* TMonthHarness::CurrentMonth(const TRetireAccount& aAct) const {
  if (!FRunning) return nullptr;
  auto it = FMonths.find(&aAct);
  return it == FMonths.end() ? nullptr : &it->second;
}

}  // namespace kivu::test
