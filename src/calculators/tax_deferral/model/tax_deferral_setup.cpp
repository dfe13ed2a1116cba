#include "calculators/tax_deferral/model/tax_deferral_setup.h"

#include "shared/ini_file.h"

namespace kivu {

namespace {
const char* const kSection = "TaxDeferral";
}

void TTaxDeferralSetup::LoadSettings(TMemIniFile& aIni) {
  TBaseConfig::LoadSettings(aIni);
  ShowAfterTaxAct = aIni.ReadBool(kSection, "ShowAfterTaxAct", true);
  ShowTaxDeferredGrowthAct = aIni.ReadBool(kSection, "ShowTaxDeferredGrowthAct", false);
  ShowTaxFreeGrowthAct = aIni.ReadBool(kSection, "ShowTaxFreeGrowthAct", true);
  ShowTaxDeferred = aIni.ReadBool(kSection, "ShowTaxDeferred", true);
  View3D = aIni.ReadBool(kSection, "View3D", false);
  const int type = aIni.ReadInteger(kSection, "DepositType", tdsdtAnnualDep);
  DepositType = type == tdsdtAccumDep ? tdsdtAccumDep : tdsdtAnnualDep;
}

void TTaxDeferralSetup::SaveSettings(TMemIniFile& aIni) {
  TBaseConfig::SaveSettings(aIni);
  aIni.WriteBool(kSection, "ShowAfterTaxAct", ShowAfterTaxAct);
  aIni.WriteBool(kSection, "ShowTaxDeferredGrowthAct", ShowTaxDeferredGrowthAct);
  aIni.WriteBool(kSection, "ShowTaxFreeGrowthAct", ShowTaxFreeGrowthAct);
  aIni.WriteBool(kSection, "ShowTaxDeferred", ShowTaxDeferred);
  aIni.WriteBool(kSection, "View3D", View3D);
  aIni.WriteInteger(kSection, "DepositType", DepositType);
}

}  // namespace kivu
