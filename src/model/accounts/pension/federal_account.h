#pragma once
// The federal CSRS and FERS account (plan IDs 439, 440 and 441) as far as
// the person's service rules need it: a defined-benefit account with deposit
// and redeposit service. Its annuity arithmetic builds on this class.
#include <string>

#include "model/accounts/pension/db_account.h"

namespace kivu {

class TFederalAccount : public TDBAccount {
public:
  using TDBAccount::TDBAccount;
  std::string ClassName() const override { return "TFederalAccount"; }
  bool UsesDeferredRetire() const override { return false; }
  // Service bought back by deposits and redeposits, in decimal years.
  virtual double DepositYOS() const { return 0; }
  virtual double RedepositYOS() const { return 0; }
};

}  // namespace kivu
