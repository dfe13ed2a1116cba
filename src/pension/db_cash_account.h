#pragma once
// The cash balances a defined-benefit plan carries beside its pension (a
// DROP account, a supplement, a cash-balance part): each is a cash account
// tied to its DB account, whose balance at retirement comes from its own
// accumulation and which pays like a cash account or as a fixed income.
// The DB account keeps its default one from the plan's definition and the
// further ones plan scripts add; all are calculated inside the DB
// account's calculation, never on their own.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "model/accounts/cash_value/cash_value_account.h"
#include "pension/db_cash_act_accumulator.h"
#include "shared/owned_list.h"

namespace kivu {

class TDBCashAccumMemo;

class TActAccumulators;
class TCashCalcRetireBalance;
class TDBAccount;

class TDBBaseCashAccount : public TCashValueAccount {
public:
  TDBBaseCashAccount(TRetireActMgr* aActMgr, TRetirePersonBase* aPerson);
  std::string ClassName() const override { return "TDBBaseCashAccount"; }
  void Assign(const TPersistent& aSource) override;
  std::string UniqueName() const override;
  TRetireAccountType RetireAccountType() const override { return ratRolloverTSP; }
  int RMDMethod() const override { return 1; }

  TDBAccount* DBAct() const { return FDBAct; }
  void SetDBAct(TDBAccount* aValue) { FDBAct = aValue; }
  bool UseForRetireIncome() const { return FUseForRetireIncome; }
  void SetUseForRetireIncome(bool aValue);
  // The balance at retirement set from outside the accumulation (scripts):
  // rounded to cents; the distribution start and the payout follow it.
  virtual void AssignRetireBalance(Currency aValue);

protected:
  TDBAccount* FDBAct = nullptr;

private:
  bool FUseForRetireIncome = false;
};

enum TCashActScriptFreq : int {
  casfNever, casfEveryTime, casfPaymentInYear, casfEveryN, casfOnce, casfOnAge, casfOnDate,
};

// Whether a script trigger fires on an accumulation date. casfEveryN with a
// value below 1 never fires.
bool CashActScriptFires(TCashActScriptFreq aFreq, double aValue, const TAccumDate& aDate);

struct TCashActScriptEvent : public TKIVUObject {
  TCashActScriptEvent() = default;
  TCashActScriptEvent(TCashActScriptFreq aFreq, double aValue) : Freq(aFreq), Value(aValue) {}
  std::string ClassName() const override { return "TCashActScriptEvent"; }
  TCashActScriptFreq Freq = casfNever;
  double Value = 0;
};

class TCashActScriptevents : public TKIVUObject {
public:
  std::string ClassName() const override { return "TCashActScriptevents"; }
  // The event with the same Freq and an equal Value, else a new one.
  TCashActScriptEvent* Add(TCashActScriptFreq aFreq, double aValue);
  void Assign(const TCashActScriptevents& aEvents);
  void Clear() { FItems.Clear(); }
  bool HasEventType(TCashActScriptFreq aFreq) const;
  int Count() const { return FItems.Count(); }
  bool IsEmpty() const { return FItems.IsEmpty(); }
  auto begin() const { return FItems.begin(); }
  auto end() const { return FItems.end(); }

private:
  TOwnedList<TCashActScriptEvent> FItems;
};

enum TDBCashActFixedIncomeChangeType : int { fictDate, fictAge, fictYearInRetire };

struct TDBCashActFixedIncomeChange : public TKIVUObject {
  std::string ClassName() const override { return "TDBCashActFixedIncomeChange"; }
  TDBCashActFixedIncomeChangeType ChangeType = fictDate;
  double ChangeValue = 0;
  Currency Income;
};

class TDBCashActFixedIncomeChanges : public TKIVUObject {
public:
  std::string ClassName() const override { return "TDBCashActFixedIncomeChanges"; }
  // Each gives the new change, placed in order of ChangeValue.
  TDBCashActFixedIncomeChange* AddDateChange(TDateTime aDate, Currency aNewIncome) {
    return AddChange(fictDate, aDate, aNewIncome);
  }
  TDBCashActFixedIncomeChange* AddAgeChange(double aAge, Currency aNewIncome) {
    return AddChange(fictAge, aAge, aNewIncome);
  }
  TDBCashActFixedIncomeChange* AddYearsInRetireChange(double aYearsInRetire, Currency aNewIncome) {
    return AddChange(fictYearInRetire, aYearsInRetire, aNewIncome);
  }
  void Assign(const TDBCashActFixedIncomeChanges& aItems);
  void Clear() { FItems.Clear(); }
  int Count() const { return FItems.Count(); }
  TDBCashActFixedIncomeChange* Items(int aIndex) const { return FItems.Items(aIndex); }

private:
  TDBCashActFixedIncomeChange* AddChange(TDBCashActFixedIncomeChangeType aType, double aValue, Currency aIncome);
  TOwnedList<TDBCashActFixedIncomeChange> FItems;
};

class TDBCashActFixedIncome : public TKIVUObject {
public:
  std::string ClassName() const override { return "TDBCashActFixedIncome"; }
  void Assign(const TDBCashActFixedIncome& aItem);
  bool IsFixedIncome = false;
  TDateTime StartDate = 0;
  TDateTime EndDate = 0;
  Currency Income;
  TDBCashActFixedIncomeChanges& Changes() { return FChanges; }
  const TDBCashActFixedIncomeChanges& Changes() const { return FChanges; }
  // The income in force at the date, age and years in retirement: the change
  // with the highest value that has been reached, else Income.
  Currency IncomeFor(TDateTime aDate, double aAge, double aYearsInRetire) const;

private:
  TDBCashActFixedIncomeChanges FChanges;
};

class TDBCashAccount : public TDBBaseCashAccount {
public:
  TDBCashAccount(TRetireActMgr* aActMgr, TRetirePersonBase* aPerson, TDBAccount* aOwnerAct);
  ~TDBCashAccount() override;
  std::string ClassName() const override { return "TDBCashAccount"; }
  void Assign(const TPersistent& aSource) override;
  void Assign(const TDBCashAccount& aItem) { Assign(static_cast<const TPersistent&>(aItem)); }

  // ---- Answers towards the projection ----
  bool Active() const override;
  bool ActHasAccum() const override;
  bool ActHasDist() const override;
  bool Visible() const override;
  std::string ActName(bool aWithOwner = false) const override;
  bool HasRetireBalance() override;
  std::string Name() const override;
  TDateTime DistRequestEndDate() override;
  bool IsStandalone() const override { return false; }
  TRetireAccount* ParentAccount() const override;
  bool ReportsOwnBalance() const override { return FNormalPayoutStartDate > 0; }
  void Calculate() override;
  void InitMonth(const TRetireMonthPersonInfo& aMonth) override;
  Currency RequestFunds(const TRetireMonthPersonInfo& aMonth, double& aPercentTaxable) override;
  Currency ReRequestFunds(TRetireAccountRequestType aRequestType, TDateTime aDate, Currency aRequested,
                          double aPercentTaxable, Currency& aBalance,
                          TRetireUpdatedBalances& aUpdatedBalances) override;
  bool AllowReRequest() override { return TDBBaseCashAccount::AllowReRequest() && ActHasDist(); }
  void Invalidate() override;
  Currency RetireBalance() override;
  bool UseStandardGrowth(const TRetireMonthPersonInfo& aMonth, double& aFactor) override;
  bool AllowRMDCalc(const TRetireMonthPersonInfo& aMonth) override;
  bool AllowPayout(const TRetireMonthPersonInfo& aMonth) override;
  void AssignRetireBalance(Currency aValue) override;

  TDBAccount* OwnerAct() const { return FDBAct; }
  // The DB account raises the counter while it calculates the account.
  void EnterCalc() { EnterCalculating(); }
  void ExitCalc() { ExitCalculating(); }
  bool AssignPayoutOptions() const;
  bool IncludeCashActBalanceInFootnote() const;
  bool RequiresAge() const;
  bool RequiresYOS() const;
  // Whether the account may pay in retirement.
  bool AllowsRetireDist() const;

  // ---- Settings (script names) ----
  bool UseDBPlanDef() const { return FUseDBPlanDef; }
  void SetUseDBPlanDef(bool aValue) { Store(FUseDBPlanDef, aValue); }
  bool ActActive() const { return FActActive; }
  void SetActActive(bool aValue) { Store(FActActive, aValue); }
  bool OwnActHasAccum() const { return FActHasAccum; }
  void SetActHasAccum(bool aValue) { Store(FActHasAccum, aValue); }
  bool AllowDist() const { return FAllowDist; }
  void SetAllowDist(bool aValue) { Store(FAllowDist, aValue); }
  TInterestCredit InterestCredit() const { return FInterestCredit; }
  void SetInterestCredit(TInterestCredit aValue) { Store(FInterestCredit, aValue); }
  const std::string& OwnName() const { return FName; }
  void SetOwnName(const std::string& aValue) { Store(FName, aValue); }
  TCashActScriptFreq ScriptFreq() const { return FScriptFreq; }
  void SetScriptFreq(TCashActScriptFreq aValue) { Store(FScriptFreq, aValue); }
  int ScriptFreqValue() const { return FScriptFreqValue; }
  void SetScriptFreqValue(int aValue) { Store(FScriptFreqValue, aValue); }
  TCashActScriptevents& ScriptEvents() { return FScriptEvents; }
  Currency RetireEEBalance() const { return FRetireEEBalance; }
  Currency RetireERBalance() const { return FRetireERBalance; }
  TDBCashActFixedIncome& FixedIncome() { return FFixedIncome; }
  const TDBCashActFixedIncome& FixedIncome() const { return FFixedIncome; }
  void SetRequiresAge(bool aValue) { Store(FRequiresAge, aValue); }
  void SetRequiresYOS(bool aValue) { Store(FRequiresYOS, aValue); }
  // The two are set by the plan's scripts inside the DB account's
  // calculation and cleared by Invalidate: setting them signals no change.
  double CustomPayoutROR() const { return FCustomPayoutROR; }
  void SetCustomPayoutROR(double aValue);
  double CustomMonthlyFactor() const { return FCustomMonthlyFactor; }
  bool ReduceBalanceWithDist() const { return FReduceBalanceWithDist; }
  void SetReduceBalanceWithDist(bool aValue) { Store(FReduceBalanceWithDist, aValue); }
  TDateTime NormalPayoutStartDate() const { return FNormalPayoutStartDate; }
  void SetNormalPayoutStartDate(TDateTime aValue) { FNormalPayoutStartDate = aValue; }
  bool AllowPreRetireWithdrawal() const { return FAllowPreRetireWithdrawal; }
  void SetAllowPreRetireWithdrawal(bool aValue) { Store(FAllowPreRetireWithdrawal, aValue); }
  bool AllowRetireWithdrawal() const { return FAllowRetireWithdrawal; }
  void SetAllowRetireWithdrawal(bool aValue) { Store(FAllowRetireWithdrawal, aValue); }
  void SetIncludeCashActBalanceInFootnote(bool aValue) { Store(FIncludeInFootnote, aValue); }
  TDBCashActAccumulator& Accum() const { return *FAccum; }
  TAnnualContribInfo& ContribLimits() const { return *FLimits; }
  TCashCalcRetireBalance& RetireCalc() const { return *FRetireCalc; }

  // ---- The plan hook ----
  // Runs the plan's contribution-adjustment calculation for an accumulation
  // date when the account's triggers fire on it.
  void ScriptEventHandler(TAccumDate& aAccumDate);
  using TAdjContribHandler =
      std::function<void(TDBCashAccount& aCashAct, TAccumDate& aAccumDate, TDBCashActAccumulator& aAccumulator)>;
  // Stands in for the plan's script of the contribution-adjustment hook;
  // Test hook: only tests of the account alone set it, empty restores the script.
  static void SetAdjContribHandler(TAdjContribHandler aHandler);
  // Counts the handlers set, so that a kept accumulation is not taken for
  // one made with another handler.
  static std::uint64_t AdjContribHandlerCount();
  // The next calculation runs the accumulation again rather than take the
  // kept one.
  void ForgetKeptAccum();

private:
  template <class T>
  void Store(T& aField, const T& aValue) {
    if (aField == aValue) return;
    aField = aValue;
    Changed();
  }
  bool DBCalculating() const;
  bool PlanHookActive() const;

  bool FUseDBPlanDef = true;
  bool FActActive = true;
  bool FActHasAccum = false;
  bool FAllowDist = true;
  TInterestCredit FInterestCredit = icEachDeposit;
  std::string FName;
  TCashActScriptFreq FScriptFreq = casfNever;
  int FScriptFreqValue = 0;
  TCashActScriptevents FScriptEvents;
  Currency FRetireEEBalance;
  Currency FRetireERBalance;
  TDBCashActFixedIncome FFixedIncome;
  bool FRequiresAge = false;
  bool FRequiresYOS = false;
  double FCustomPayoutROR = 0;
  double FCustomMonthlyFactor = 1;
  bool FReduceBalanceWithDist = false;
  TDateTime FNormalPayoutStartDate = 0;
  bool FAllowPreRetireWithdrawal = false;
  bool FAllowRetireWithdrawal = false;
  bool FIncludeInFootnote = false;
  TAnnualContribInfo* FLimits = nullptr;
  std::unique_ptr<TAnnualContribInfo> FOwnLimits;
  std::unique_ptr<TDBCashActAccumulator> FAccum;
  std::unique_ptr<TCashCalcRetireBalance> FRetireCalc;
  std::unique_ptr<TDBCashAccumMemo> FAccumMemo;
  int FCalcCounter = 0;
};

// The DB account's further cash accounts, which plan scripts add.
class TDBCashAccounts : public TKIVUObject, public TOwnedList<TDBCashAccount> {
public:
  TDBCashAccounts(TRetireActMgr* aActMgr, TDBAccount* aDBAct) : FActMgr(aActMgr), FDBAct(aDBAct) {}
  std::string ClassName() const override { return "TDBCashAccounts"; }
  TDBAccount* DBAct() const { return FDBAct; }
  // Puts aAccount at aIndex (EListError outside the list) and frees the
  // account it replaces; the new one belongs to this list's DB account.
  // Refused (EKIVUException) while the DB account calculates, since the
  // running accumulation may be using the one replaced.
  void SetItem(int aIndex, std::unique_ptr<TDBCashAccount> aAccount);
  // The account with the ID; a new one (own settings) when there is none.
  TDBCashAccount* Add(int aID, const std::string& aName);
  TDBCashAccount* ByID(int aID) const;
  // By own name, case ignored.
  TDBCashAccount* ByName(const std::string& aName) const;
  // Each source account is copied into the account with its ID; one without
  // a counterpart here is added first.
  void Assign(const TDBCashAccounts& aItems);

private:
  TRetireActMgr* FActMgr;
  TDBAccount* FDBAct;
};

}  // namespace kivu
