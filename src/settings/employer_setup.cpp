#include "settings/employer_setup.h"

#include <exception>

#include "shared/diag_logger.h"
#include "shared/ini_file.h"

namespace kivu {
namespace {
const char* const kEmployerSection = "Employer";
}

void TEmployerSetup::LoadSettings(TMemIniFile& aIni) {
  TBaseConfig::LoadSettings(aIni);
  DebugMessage("TEmployerSetup", 0x00FFFFFF, "TEmployerSetup.LoadSettings");
  try {
    FUseDefaultER = aIni.ReadBool(kEmployerSection, "UseDefaultER", false);
    FDefaultEmployer = aIni.ReadInteger(kEmployerSection, "Default", 4);
    FUseDefaultFICAMedicareRates = aIni.ReadBool(kEmployerSection, "UseDefaultFICAMedicareRates", true);
    FDefaultFICARate = aIni.ReadFloat(kEmployerSection, "FICARate", PublishedFICARate);
    FDefaultMedicareRate = aIni.ReadFloat(kEmployerSection, "MedicareRate", PublishedMedicareRate);
    FLastERFile = aIni.ReadInteger(kEmployerSection, "LastID", -1);
  } catch (const std::exception& e) {
    DebugMessage("TEmployerSetup", 0x000000FF, std::string("Error loading employer settings: ") + e.what());
    throw;
  }
}

void TEmployerSetup::SaveSettings(TMemIniFile& aIni) {
  TBaseConfig::SaveSettings(aIni);
  aIni.WriteBool(kEmployerSection, "UseDefaultER", FUseDefaultER);
  aIni.WriteInteger(kEmployerSection, "Default", FDefaultEmployer);
  aIni.WriteBool(kEmployerSection, "UseDefaultFICAMedicareRates", FUseDefaultFICAMedicareRates);
  aIni.WriteFloat(kEmployerSection, "FICARate", FDefaultFICARate);
  aIni.WriteFloat(kEmployerSection, "MedicareRate", FDefaultMedicareRate);
  aIni.WriteInteger(kEmployerSection, "LastID", FLastERFile);
}

}  // namespace kivu
