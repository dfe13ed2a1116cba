#pragma once
// A cash-value account kind whose accumulation simply hands over a fixed
// retirement balance, and a household that drives it with the published
// distribution rules in force.
#include <memory>

#include "model/accounts/account_fixture.h"
#include "model/accounts/cash_value/cash_value_account.h"
#include "model/accounts/month_harness.h"
#include "model/accounts/published_rmd_rules.h"
#include "model/calc_settings/retire_calc_settings.h"

namespace kivu::test {

class TTestCashAct : public TCashValueAccount {
public:
  TTestCashAct(TRetireActMgr* aActMgr, TRetirePersonBase* aPerson, double aPayoutROR, TRetirePayoutMethod aMethod)
      : TCashValueAccount(aActMgr, aPerson, aPayoutROR, aMethod, sdsmAtRetirement, 0) {}

  Currency Balance = Currency(100000);
  int Method = 0;
  int YearInherited = 0;
  int DeceasedBirthYear = 0;
  Currency InheritedMonthly;

  std::string ClassName() const override { return "TTestCashAct"; }
  std::string ActName(bool) const override { return Name(); }
  std::string UniqueName() const override { return InternalName(); }
  TRetireAccountType RetireAccountType() const override { return ratSavings; }
  int RMDMethod() const override { return Method; }
  int RMDYearInherited() const override { return YearInherited; }
  int RMDDeceasedBirthYear() const override { return DeceasedBirthYear; }
  Currency InheritedDistAmount(int, int, Currency, TDateTime) override { return InheritedMonthly; }
  // Marks the account dirty as a change of a setting does, its rows and
  // tables left as they were.
  void MarkDirty() { SetDirty(true); }
  // The accumulation's part: the balance, the cost basis, then UpdateValues.
  void Calculate() override {
    TCashValueAccount::Calculate();
    SetRetireBalance(Balance);
    SetRetireCostBasis(TaxCostBasis());
    UpdateValues();
  }
};

struct CashHousehold {
  ScopedPublishedRMDRules Rules;
  Household H;
  TMonthHarness Harness{H.Mgr};

  std::unique_ptr<TTestCashAct> NewAct(TRetirePayoutMethod aMethod, double aROR, Currency aBalance = Currency(100000)) {
    auto act = std::make_unique<TTestCashAct>(&H.Mgr, H.Client.get(), aROR, aMethod);
    act->Balance = aBalance;
    return act;
  }
  // The row of a month, null when none.
  static const TActRetireMonth* Row(TCashValueAccount& aAct, int aYear, int aMonth) {
    for (const TActRetireMonth* row : aAct.MonthlyValues())
      if (row->Year() == aYear && row->Month() == aMonth) return row;
    return nullptr;
  }
};

}  // namespace kivu::test
