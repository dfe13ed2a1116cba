#pragma once
// The cash-value account a script builds with TCashValueAccount.Create: the
// program class leaves its name, type and required-distribution method to
// its descendants, so on this object those members raise the abstract-member
// error instead of answering.
#include <string>

#include "model/accounts/cash_value/cash_value_account.h"

namespace kivu {

class TScriptCashValueAccount final : public TCashValueAccount {
public:
  using TCashValueAccount::TCashValueAccount;
  std::string ClassName() const override { return "TCashValueAccount"; }

  std::string ActName(bool aWithOwner = false) const override;
  std::string UniqueName() const override;
  TRetireAccountType RetireAccountType() const override;
  int RMDMethod() const override;
};

}  // namespace kivu
