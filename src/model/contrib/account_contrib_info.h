#pragma once
// The contribution-limit record every account owns, over the annual limits
// of its fund class (or its custom limits), and the start-up call that makes
// it the record accounts are given.
#include <memory>
#include <string>

#include "model/accounts/account_rule_links.h"
#include "model/contrib/annual_contrib_info.h"

namespace kivu {

class TAccountContribInfo : public IAccountContribInfo {
public:
  explicit TAccountContribInfo(TNotifyEvent aOnChange = {}) : FInfo(aOnChange) {}

  TAnnualContribInfo& Info() { return FInfo; }
  const TAnnualContribInfo& Info() const { return FInfo; }

  // Copies the limits when the source is a record of this kind; the
  // neutral stand-in carries only its fund class and indexing flags.
  void Assign(const IAccountContribInfo& aSource) override;
  void SetIndexContribLimits(bool aValue) override { FInfo.SetIndexContribLimits(aValue); }
  void SetIndexERContribLimits(bool aValue) override { FInfo.SetIndexERContribLimits(aValue); }
  bool IndexContribLimits() const override { return FInfo.IndexContribLimits(); }
  bool IndexERContribLimits() const override { return FInfo.IndexERContribLimits(); }
  bool AllowEEContrib() const override;
  bool AllowERContrib() const override;
  int FundClassID() const override { return FInfo.FundClassID(); }
  void SetFundClassID(int aValue) override { FInfo.SetFundClassID(aValue); }
  bool HasFundClass() const override { return FInfo.HasAnnualLimits(); }
  std::string FundClassName() const override;
  void UpdateLimitsForYear(int aYear, int aBirthYear, bool aResetYTDContrib, bool aIncludeCatchup,
                           bool aIncludeAge60Incease, bool aRMDAgeThisYear, double aCOLA) override {
    FInfo.UpdateLimitsForYear(aYear, aBirthYear, aResetYTDContrib, aIncludeCatchup, aIncludeAge60Incease,
                              aRMDAgeThisYear, aCOLA);
  }
  Currency EETotalLimit() const override { return FInfo.EEAnnualLimit().TotalLimit(); }

private:
  TAnnualContribInfo FInfo;
};

// Accounts made from now on own a TAccountContribInfo. Called once at start-up.
void RegisterContribLimitRecord();

}  // namespace kivu
