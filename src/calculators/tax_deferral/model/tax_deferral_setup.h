#pragma once
// "TaxDeferral": which of the four accounts the tax deferral calculator
// shows, whether its charts are drawn in 3D, and whether its deposit columns
// show the year's deposits or the deposits accumulated to that year.
#include <string>

#include "settings/base_config.h"

namespace kivu {

enum TTaxDeferralShowDepositType : int { tdsdtAnnualDep = 0, tdsdtAccumDep = 1 };

class TTaxDeferralSetup : public TBaseConfig {
public:
  static constexpr const char* ClassNameText = "TTaxDeferralSetup";
  static constexpr const char* SetupName = "TaxDeferral";
  explicit TTaxDeferralSetup(TMemIniFile* aDBINIFile = nullptr) : TBaseConfig(aDBINIFile) {}
  std::string ClassName() const override { return ClassNameText; }
  void LoadSettings(TMemIniFile& aIni) override;
  void SaveSettings(TMemIniFile& aIni) override;

  bool ShowAfterTaxAct = true;
  bool ShowTaxDeferredGrowthAct = false;
  bool ShowTaxFreeGrowthAct = true;
  bool ShowTaxDeferred = true;
  bool View3D = false;
  TTaxDeferralShowDepositType DepositType = tdsdtAnnualDep;
};

}  // namespace kivu
