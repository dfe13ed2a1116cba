#include "model/contrib/account_contrib_info.h"

namespace kivu {

TAccountContribInfo::TAccountContribInfo(TNotifyEvent aOnChange) : FOnChange(aOnChange) {}

void TAccountContribInfo::Changed() {
  FOnChange(nullptr);
}

void TAccountContribInfo::Assign(const IAccountContribInfo& aSource) {
  if (&aSource == this) return;
  if (const auto* source = dynamic_cast<const TAccountContribInfo*>(&aSource)) {
    FInfo.Assign(source->FInfo);
  } else {
    FInfo.SetIndexContribLimits(aSource.IndexContribLimits());
    FInfo.SetIndexERContribLimits(aSource.IndexERContribLimits());
    FInfo.SetFundClassID(aSource.FundClassID());
  }
  Changed();
}

void TAccountContribInfo::SetIndexContribLimits(bool aValue) {
  if (aValue == FInfo.IndexContribLimits()) return;
  FInfo.SetIndexContribLimits(aValue);
  Changed();
}

void TAccountContribInfo::SetIndexERContribLimits(bool aValue) {
  if (aValue == FInfo.IndexERContribLimits()) return;
  FInfo.SetIndexERContribLimits(aValue);
  Changed();
}

bool TAccountContribInfo::AllowEEContrib() const {
  if (FInfo.CustomLimits()) return FInfo.CustomAllowEEContrib();
  return !FInfo.FundClass() || FInfo.FundClass()->AllowEEContrib();
}

bool TAccountContribInfo::AllowERContrib() const {
  if (FInfo.CustomLimits()) return FInfo.CustomAllowERContrib();
  return !FInfo.FundClass() || FInfo.FundClass()->AllowERContrib();
}

void TAccountContribInfo::SetFundClassID(int aValue) {
  if (aValue == FInfo.FundClassID()) return;
  FInfo.SetFundClassID(aValue);
  Changed();
}

std::string TAccountContribInfo::FundClassName() const {
  return FInfo.FundClass() ? FInfo.FundClass()->FundName() : std::string();
}

void TAccountContribInfo::UpdateLimitsForYear(int aYear, int aBirthYear, bool aResetYTDContrib, bool aIncludeCatchup,
                                              bool aIncludeAge60Incease, bool aRMDAgeThisYear, double aCOLA) {
  FInfo.UpdateLimitsForYear(aYear, aBirthYear, aResetYTDContrib, aIncludeCatchup, aIncludeAge60Incease,
                            aRMDAgeThisYear, aCOLA);
}

TContribInfoFactory AccountContribInfoFactory() {
  return [](TNotifyEvent aOnChange) { return std::make_unique<TAccountContribInfo>(aOnChange); };
}

void RegisterContribLimitRecord() {
  SetContribInfoFactory(AccountContribInfoFactory());
}

}  // namespace kivu
