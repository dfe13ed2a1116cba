#include "model/contrib/account_contrib_info.h"

namespace kivu {

void TAccountContribInfo::Assign(const IAccountContribInfo& aSource) {
  if (&aSource == this) return;
  if (const auto* record = dynamic_cast<const TAccountContribInfo*>(&aSource)) {
    FInfo.Assign(record->FInfo);
    return;
  }
  FInfo.SetFundClassID(aSource.FundClassID());
  FInfo.SetIndexContribLimits(aSource.IndexContribLimits());
  FInfo.SetIndexERContribLimits(aSource.IndexERContribLimits());
}

bool TAccountContribInfo::AllowEEContrib() const {
  if (FInfo.CustomLimits()) return FInfo.CustomAllowEEContrib();
  return FInfo.FundClass() ? FInfo.FundClass()->AllowEEContrib() : true;
}

bool TAccountContribInfo::AllowERContrib() const {
  if (FInfo.CustomLimits()) return FInfo.CustomAllowERContrib();
  return FInfo.FundClass() ? FInfo.FundClass()->AllowERContrib() : true;
}

std::string TAccountContribInfo::FundClassName() const {
  return FInfo.FundClass() ? FInfo.FundClass()->FundName() : std::string();
}

void RegisterContribLimitRecord() {
  SetContribInfoFactory(
      [](TNotifyEvent aOnChange) -> std::unique_ptr<IAccountContribInfo> {
        return std::make_unique<TAccountContribInfo>(aOnChange);
      });
}

}  // namespace kivu
