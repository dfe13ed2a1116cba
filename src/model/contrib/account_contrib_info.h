#pragma once
// The contribution-limit record behind an account: the account's view
// (IAccountContribInfo) of one TAnnualContribInfo. Installed as the accounts'
// record at start-up by RegisterContribLimitRecord().
#include <memory>

#include "model/accounts/account_rule_links.h"
#include "model/contrib/annual_contrib_info.h"

namespace kivu {

class TAccountContribInfo : public IAccountContribInfo {
public:
  explicit TAccountContribInfo(TNotifyEvent aOnChange = {});

  void Assign(const IAccountContribInfo& aSource) override;
  void SetIndexContribLimits(bool aValue) override;
  void SetIndexERContribLimits(bool aValue) override;
  bool IndexContribLimits() const override { return FInfo.IndexContribLimits(); }
  bool IndexERContribLimits() const override { return FInfo.IndexERContribLimits(); }
  // The custom settings when custom limits are set, else the fund class's
  // (allowed without a class).
  bool AllowEEContrib() const override;
  bool AllowERContrib() const override;
  int FundClassID() const override { return FInfo.FundClassID(); }
  void SetFundClassID(int aValue) override;
  bool HasFundClass() const override { return FInfo.HasAnnualLimits(); }
  std::string FundClassName() const override;
  void UpdateLimitsForYear(int aYear, int aBirthYear, bool aResetYTDContrib, bool aIncludeCatchup,
                           bool aIncludeAge60Incease, bool aRMDAgeThisYear, double aCOLA) override;
  Currency EETotalLimit() const override { return FInfo.EEAnnualLimit().TotalLimit(); }

  TAnnualContribInfo& Info() { return FInfo; }
  const TAnnualContribInfo& Info() const { return FInfo; }

private:
  void Changed();

  TNotifyEvent FOnChange;
  TAnnualContribInfo FInfo;
};

TContribInfoFactory AccountContribInfoFactory();

// Accounts made from now on own a TAccountContribInfo. Called once at start-up.
void RegisterContribLimitRecord();

}  // namespace kivu
