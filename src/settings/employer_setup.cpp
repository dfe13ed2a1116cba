#include "settings/employer_setup.h"

#include <exception>

#include "shared/diag_logger.h"
#include "shared/ini_file.h"

namespace kivu {
namespace {
const char* const kSection = "Employer";
}

void TEmployerSetup::LoadSettings(TMemIniFile& aIni) {
  TBaseConfig::LoadSettings(aIni);
  DebugMessage("TEmployerSetup", 0x00FFFFFF, "TEmployerSetup.LoadSettings");
  try {
    FUseDefaultER = aIni.ReadBool(kSection, "UseDefaultER", false);
    FDefaultEmployer = aIni.ReadInteger(kSection, "Default", 4);
    FUseDefaultFICAMedicareRates = aIni.ReadBool(kSection, "UseDefaultFICAMedicareRates", true);
    FDefaultFICARate = aIni.ReadFloat(kSection, "FICARate", PublishedFICARate);
    FDefaultMedicareRate = aIni.ReadFloat(kSection, "MedicareRate", PublishedMedicareRate);
    FLastERFile = aIni.ReadInteger(kSection, "LastID", -1);
  } catch (const std::exception& e) {
    DebugMessage("TEmployerSetup", 0x000000FF, std::string("Error loading employer settings: ") + e.what());
    throw;
  }
}

void TEmployerSetup::SaveSettings(TMemIniFile& aIni) {
  TBaseConfig::SaveSettings(aIni);
  aIni.WriteBool(kSection, "UseDefaultER", FUseDefaultER);
  aIni.WriteInteger(kSection, "Default", FDefaultEmployer);
  aIni.WriteBool(kSection, "UseDefaultFICAMedicareRates", FUseDefaultFICAMedicareRates);
  aIni.WriteFloat(kSection, "FICARate", FDefaultFICARate);
  aIni.WriteFloat(kSection, "MedicareRate", FDefaultMedicareRate);
  aIni.WriteInteger(kSection, "LastID", FLastERFile);
}

}  // namespace kivu
