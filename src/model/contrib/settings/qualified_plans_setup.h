#pragma once
// "QualifedPlans": the qualified plan types the adviser never meets and has
// hidden; they are not offered where a plan type is chosen.
#include <vector>

#include "model/contrib/retire_fund_types.h"
#include "shared/integer_list.h"
#include "settings/base_config.h"

namespace kivu {

class TQualifiedPlansSetup : public TBaseConfig {
public:
  static constexpr const char* ClassNameText = "TQualifiedPlansSetup";
  static constexpr const char* SectionName = "QualifedPlans";

  explicit TQualifiedPlansSetup(TMemIniFile* aDBINIFile = nullptr) : TBaseConfig(aDBINIFile) {}
  std::string ClassName() const override { return ClassNameText; }
  void LoadSettings(TMemIniFile& aIni) override;
  void SaveSettings(TMemIniFile& aIni) override;

  TIntegerList& HiddenPlanIds() { return FHiddenPlanIds; }
  const TIntegerList& HiddenPlanIds() const { return FHiddenPlanIds; }
  bool IsHidden(int aFundTypeID) const { return FHiddenPlanIds.ValueExists(aFundTypeID); }

private:
  TIntegerList FHiddenPlanIds;
};

// The fund types an adviser may hide or choose for an employer: those of the
// registry, in its order, that are no custom type and may be an employer's.
std::vector<TBaseRetireFundTypeClass> OfferedQualifiedPlanTypes();

// The registered "QualifedPlans" object, null when there is none.
TQualifiedPlansSetup* QualifiedPlansSetup();

void RegisterQualifiedPlansSetup();

}  // namespace kivu
