#pragma once
// Drives accounts through a projection the way the engine does, without
// the engine: the manager's EnterCalcs, ResetRequests and BeforeProjection
// on every account,
// then month end by month end InitMonth (from the account's CalcedRetireDate,
// with the owner's month record) and RequestFunds (up to DistRequestEndDate)
// for every account, then the month's extra requests (ReRequestFunds, where
// AllowReRequest holds), then in December GetEOYRMDDist; at the end
// AfterProjection and ExitCalcs (with SetPaySteadyMonths, an account's
// steady months are paid through its lane, as the month loops pay them).
// Every amount an account hands out is
// recorded per month. An account whose RequestSetsTaxShare holds but whose
// RequestFunds leaves the share unset makes Run raise EKIVUException.
#include <functional>
#include <map>
#include <vector>

#include "model/accounts/retire_month_person_info.h"
#include "model/model_enums.h"
#include "model/projection/act_retire_months.h"
#include "shared/rtl/currency.h"
#include "shared/rtl/datetime.h"

namespace kivu {
class TRetireAccount;
class TRetireActMgr;
}  // namespace kivu

namespace kivu::test {

// What one account handed out in one month.
struct TMonthStep {
  TDateTime Date = 0;
  // RequestFunds and the taxable share it gave.
  Currency Paid;
  double PercentTaxable = 0;
  // Sum of the month's ReRequestFunds answers.
  Currency ReRequested;
  // GetEOYRMDDist (December only).
  Currency EOYRMD;
  // The account's balance the last re-request reported (0 without one).
  Currency ReRequestBalance;

  Currency Total() const { return Paid + ReRequested + EOYRMD; }
};

// An extra amount the engine asks of an account after its RequestFunds.
struct TReRequest {
  TRetireAccountRequestType Type = rartUnrestrictedNeed;
  Currency Amount;
  double PercentTaxable = 1;
};

class TMonthHarness {
public:
  // Called after the month's RequestFunds of all accounts, once per account
  // that passed its start gate; may call ReRequest.
  using TMonthHook = std::function<void(TMonthHarness& aHarness, TRetireAccount& aAct,
                                        const TRetireMonthPersonInfo& aMonth)>;

  explicit TMonthHarness(TRetireActMgr& aMgr) : FMgr(aMgr) {}

  // The accounts driven, in this order. Without any, Run drives every
  // account registered with the manager.
  void Add(TRetireAccount& aAct) { FAccounts.push_back(&aAct); }
  // Asks aAct for aRequest in the month of aDate (any day of it).
  void ReRequestAt(TRetireAccount& aAct, TDateTime aDate, TReRequest aRequest);
  void SetOnMonth(TMonthHook aHook) { FOnMonth = std::move(aHook); }
  // Pays an account's steady months through the lane it keeps for the month
  // loops (SteadyPayMonths), as the loops do, in place of its RequestFunds.
  void SetPaySteadyMonths(bool aValue) { FPaySteadyMonths = aValue; }
  // How many months of the last run the account's lane paid.
  int SteadyMonthsPaid(const TRetireAccount& aAct) const;

  // Runs the month ends from the month of aFirst to the month of aLast.
  // Raises EKIVUException for an account without an owner or when aLast
  // precedes aFirst.
  void Run(TDateTime aFirst, TDateTime aLast);
  // Asks now, inside a month hook, and records the answer in the month.
  Currency ReRequest(TRetireAccount& aAct, const TReRequest& aRequest);

  // The months in which the account passed its start gate.
  const std::vector<TMonthStep>& Steps(const TRetireAccount& aAct) const;
  // Null when the account was not driven in that month.
  const TMonthStep* Step(const TRetireAccount& aAct, int aYear, int aMonth) const;
  // Everything the account handed out in a calendar year.
  Currency TotalForYear(const TRetireAccount& aAct, int aYear) const;
  // The balances every re-request carried forward, in order.
  TRetireUpdatedBalances& UpdatedBalances() { return FUpdatedBalances; }
  // The owner's month record of the account in the month being run.
  const TRetireMonthPersonInfo* CurrentMonth(const TRetireAccount& aAct) const;

private:
  struct TScheduled {
    TRetireAccount* Account;
    int Year;
    int Month;
    TReRequest Request;
  };

  TRetireActMgr& FMgr;
  std::vector<TRetireAccount*> FAccounts;
  std::vector<TScheduled> FScheduled;
  TMonthHook FOnMonth;
  std::map<const TRetireAccount*, std::vector<TMonthStep>> FSteps;
  std::map<const TRetireAccount*, TRetireMonthPersonInfo> FMonths;
  std::map<const TRetireAccount*, int> FSteadyPaid;
  bool FPaySteadyMonths = false;
  bool FRunning = false;
  TRetireUpdatedBalances FUpdatedBalances;
};

}  // namespace kivu::test
