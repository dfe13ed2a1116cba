#pragma once
// A small account kind and its owning list, and a household of a manager,
// a client and a spouse under a fixed clock.
#include <memory>
#include <string>

#include "model/accounts/act_notations.h"
#include "model/accounts/pre_retire_values.h"
#include "model/accounts/retire_account.h"
#include "model/accounts/retire_act_msgs.h"
#include "shared/rtl/exceptions.h"
#include "model/accounts/retire_act_mgr.h"
#include "model/person/test_person.h"
#include "model/projection/act_retire_months.h"
#include "shared/rtl/clock.h"
#include "shared/test_dates.h"

namespace kivu::test {

class TSavingsAct : public TRetireAccount {
public:
  using TRetireAccount::TRetireAccount;
  using TRetireAccount::SetCalcedRetireDate;
  using TRetireAccount::SetDistStartDate;
  int CalculateCalls = 0;
  bool AsNeeded = false;
  std::string ClassName() const override { return "TSavingsAct"; }
  bool PayoutAsNeeded() const override { return AsNeeded; }
  std::string ActName(bool) const override { return Name(); }
  bool HasBalance() override { return true; }
  bool HasRetireBalance() override { return true; }
  bool IsTaxable() override { return true; }
  std::string UniqueName() const override { return InternalName(); }
  TRetireAccountType RetireAccountType() const override { return ratSavings; }
  void Calculate() override {
    ++CalculateCalls;
    TRetireAccount::Calculate();
  }
  Currency RequestFunds(const TRetireMonthPersonInfo&, double& aPercentTaxable) override {
    aPercentTaxable = 1;
    return Currency();
  }
  Currency ReRequestFunds(TRetireAccountRequestType, TDateTime, Currency, double, Currency&,
                          TRetireUpdatedBalances&) override {
    return Currency();
  }
  // Fills n month rows from the first month end after aStart.
  void AddMonths(TDateTime aStart, int n, Currency aBalance = Currency(1000)) {
    TDateTime d = aStart;
    for (int i = 0; i < n; ++i) {
      d = IncMonth(d, 1);
      MonthlyValues().AddMonth(d, 0, aBalance, 0, 1);
    }
  }
};

class TSavingsActs : public TRetireOtherAccounts {
public:
  using TRetireOtherAccounts::TRetireOtherAccounts;
  std::string ClassName() const override { return "TSavingsActs"; }
  std::string NewAccountName() const override { return "New Savings Account"; }
  void ResetOwners() override {}
  TSavingsAct* AddAccount(TRetirePersonBase* aPerson, int aActID) {
    auto* act = Add(std::make_unique<TSavingsAct>(ActMgr(), aPerson));
    act->SetActID(aActID);
    return act;
  }
};

struct Household {
  ScopedFixedClock Clock{EncodeDate(2025, 6, 15) + 0.5};
  TRetireActMgr Mgr;
  std::unique_ptr<TTestPerson> Client = std::make_unique<TTestPerson>(&Mgr, csClient, nullptr);
  std::unique_ptr<TTestPerson> Spouse;

  // Client born 1970-07-15, retiring at 65 in the birth month, living to 90.
  Household() { SetUp(*Client, "Ann", D(1970, 7, 15), 65, 7, 90); }

  static void SetUp(TTestPerson& p, const std::string& aName, TDateTime aDOB, int aRetireAge, int aRetireMonth,
                    double aLifeAge) {
    p.SetFirstName(aName);
    p.SetDOB(aDOB);
    p.SetRetireAgeInt(aRetireAge);
    p.SetRetireMonth(aRetireMonth);
    p.SetRetireLifeExpectMethod(lemAge);
    p.SetRetireLifeExpectAgeData(aLifeAge);
  }

  TTestPerson& AddSpouse(TDateTime aDOB, int aRetireAge, int aRetireMonth, double aLifeAge) {
    Spouse = std::make_unique<TTestPerson>(&Mgr, csSpouse, nullptr);
    SetUp(*Spouse, "Bob", aDOB, aRetireAge, aRetireMonth, aLifeAge);
    Client->SetSpouse(Spouse.get());
    Spouse->SetSpouse(Client.get());
    Client->SetHasSpouse(true);
    Spouse->SetHasSpouse(true);
    Client->SetSpousesDOB(aDOB);
    return *Spouse;
  }
};

}  // namespace kivu::test
