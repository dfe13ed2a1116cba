#include "calculators/rmd/model/rmd_setup.h"

#include "settings/config.h"
#include "shared/ini_file.h"

namespace kivu {

void TRMDSetup::LoadSettings(TMemIniFile& aIni) {
  TBaseConfig::LoadSettings(aIni);
  const int type = aIni.ReadInteger(Section, "YearType", rytCalendar);
  FYearType = type == rytSequential ? rytSequential : rytCalendar;
  FShowFactionalAges = aIni.ReadBool(Section, "ShowFractionalAges", false);
}

void TRMDSetup::SaveSettings(TMemIniFile& aIni) {
  TBaseConfig::SaveSettings(aIni);
  aIni.WriteInteger(Section, "YearType", FYearType);
  aIni.WriteBool(Section, "ShowFractionalAges", FShowFactionalAges);
}

TRMDSetup& RMDSetup() {
  if (TConfig* config = GetConfig())
    if (auto* setup = config->Get<TRMDSetup>(TRMDSetup::SettingsName)) return *setup;
  static TRMDSetup fallback;
  return fallback;
}

}  // namespace kivu
