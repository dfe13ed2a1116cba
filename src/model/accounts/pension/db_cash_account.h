#pragma once
// A cash account of a defined-benefit plan, as far as its DB account needs
// it here: whether it is active, pays out, and has its balance reduced by the
// plan's reduction. Its contributions, interest and payouts are the cash
// account's own calculation, which builds on this class.
#include <string>

#include "model/accounts/retire_account.h"

namespace kivu {

class TDBAccount;

class TDBCashAccount : public TRetireAccount {
public:
  TDBCashAccount(TRetireActMgr* aActMgr, TRetirePersonBase* aPerson, TDBAccount* aOwnerAct)
      : TRetireAccount(aActMgr, aPerson), FOwnerAct(aOwnerAct) {}
  std::string ClassName() const override { return "TDBCashAccount"; }

  TDBAccount* OwnerAct() const { return FOwnerAct; }
  bool Active() const override { return FActive; }
  void SetActive(bool aValue) { FActive = aValue; }
  bool ActHasDist() const override { return FActHasDist; }
  void SetActHasDist(bool aValue) { FActHasDist = aValue; }
  bool ReduceBalanceWithDist() const { return FReduceBalanceWithDist; }
  void SetReduceBalanceWithDist(bool aValue) { FReduceBalanceWithDist = aValue; }
  void Assign(const TDBCashAccount& aItem) {
    FActive = aItem.FActive;
    FActHasDist = aItem.FActHasDist;
    FReduceBalanceWithDist = aItem.FReduceBalanceWithDist;
  }
  void EnterCalc() { EnterCalculating(); }
  void ExitCalc() { ExitCalculating(); }

  bool IsStandalone() const override { return false; }
  bool PayoutAsNeeded() const override { return true; }
  std::string ActName(bool) const override { return Name(); }
  bool HasBalance() override { return false; }
  bool HasRetireBalance() override { return false; }
  bool IsTaxable() override { return true; }
  std::string UniqueName() const override { return InternalName(); }
  TRetireAccountType RetireAccountType() const override { return ratPension; }
  Currency RequestFunds(const TRetireMonthPersonInfo&, double& aPercentTaxable) override {
    aPercentTaxable = 1;
    return Currency();
  }
  Currency ReRequestFunds(TRetireAccountRequestType, TDateTime, Currency, double, Currency&,
                          TRetireUpdatedBalances&) override {
    return Currency();
  }

private:
  TDBAccount* FOwnerAct;
  bool FActive = false;
  bool FActHasDist = true;
  bool FReduceBalanceWithDist = false;
};

}  // namespace kivu
