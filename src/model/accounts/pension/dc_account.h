#pragma once
// The pension account of a defined-contribution plan as far as the person
// needs it: its kind and its plan. Its accumulation and payouts build on
// this class.
#include <string>

#include "model/accounts/pension/pension_account.h"

namespace kivu {

class TDCAccount : public TPensionAccount {
public:
  using TPensionAccount::TPensionAccount;
  std::string ClassName() const override { return "TDCAccount"; }
  int PlanType() const override { return 2; }
  std::string AltActName() const override { return ActName(); }
  bool AllowDateYOSMethod() override { return false; }
  bool ShowYOS() const override { return false; }
  bool PayoutAsNeeded() const override { return true; }
  bool HasBalance() override { return true; }
  bool HasRetireBalance() override { return true; }
  Currency RequestFunds(const TRetireMonthPersonInfo&, double& aPercentTaxable) override {
    aPercentTaxable = 1;
    return Currency();
  }
  Currency ReRequestFunds(TRetireAccountRequestType, TDateTime, Currency, double, Currency&,
                          TRetireUpdatedBalances&) override {
    return Currency();
  }
};

}  // namespace kivu
