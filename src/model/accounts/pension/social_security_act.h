#pragma once
// The person's Social Security account as far as the person and its pension
// accounts need it: the way its benefit start is chosen. The benefit itself
// is computed by the Social Security account proper once it is built here.
#include <string>

#include "model/accounts/retire_account.h"

namespace kivu {

enum TSSStartMethod : int { sssmNone, sssmRetireAge, sssmNoPenalty, sssmManualAge, sssmScenario };

class TSocialSecurityAct : public TRetireAccount {
public:
  using TRetireAccount::TRetireAccount;
  std::string ClassName() const override { return "TSocialSecurityAct"; }

  TSSStartMethod StartMethod() const { return FStartMethod; }
  void SetStartMethod(TSSStartMethod aValue) {
    if (aValue == FStartMethod) return;
    FStartMethod = aValue;
    Changed();
  }
  // Copies the settings the person hands on in its AssignTo.
  void AssignSettings(const TSocialSecurityAct& aSource) { SetStartMethod(aSource.FStartMethod); }

  bool PayoutAsNeeded() const override { return false; }
  std::string ActName(bool) const override { return "Social Security"; }
  bool HasBalance() override { return false; }
  bool HasRetireBalance() override { return false; }
  bool IsTaxable() override { return true; }
  std::string UniqueName() const override { return "TSocialSecurityAct_" + std::to_string(Person() ? Person()->ClientSpouse() : 0); }
  TRetireAccountType RetireAccountType() const override { return ratSS; }
  Currency RequestFunds(const TRetireMonthPersonInfo&, double& aPercentTaxable) override {
    aPercentTaxable = 1;
    return Currency();
  }
  Currency ReRequestFunds(TRetireAccountRequestType, TDateTime, Currency, double, Currency&,
                          TRetireUpdatedBalances&) override {
    return Currency();
  }

private:
  TSSStartMethod FStartMethod = sssmRetireAge;
};

}  // namespace kivu
