#include "model/tsp/settings/tsp_annuity_rate_config.h"

#include <cmath>

#include "shared/ini_file.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {
const char* const kSection = "TSPAnnuityRate";
}

void TTSPAnnuityInterestRateConfig::LoadSettings(TMemIniFile& aIni) {
  TBaseConfig::LoadSettings(aIni);
  FUpdateAutomatically = aIni.ReadBool(kSection, "UpdateAutomatically", true);
  FLastAutoUpdate = aIni.ReadDate(kSection, "LastAutoUpdate", 0);
  FLastAutoUpdateChecked = aIni.ReadDateTime(kSection, "LastAutoUpdateChecked", 0);
  const int type = aIni.ReadInteger(kSection, "DATA_TYPE", tartAutomatic);
  FDataType = type == tartManual ? tartManual : tartAutomatic;
  FAnnuityRateDate = aIni.ReadDate(kSection, "Date", 0);
  FAnnuityRate = aIni.ReadFloat(kSection, "Rate", DefaultAnnuityRate);
}

void TTSPAnnuityInterestRateConfig::SaveSettings(TMemIniFile& aIni) {
  TBaseConfig::SaveSettings(aIni);
  aIni.WriteBool(kSection, "UpdateAutomatically", FUpdateAutomatically);
  aIni.WriteDate(kSection, "LastAutoUpdate", FLastAutoUpdate);
  aIni.WriteDateTime(kSection, "LastAutoUpdateChecked", FLastAutoUpdateChecked);
  aIni.WriteInteger(kSection, "DATA_TYPE", FDataType);
  aIni.WriteDate(kSection, "Date", FAnnuityRateDate);
  aIni.WriteFloat(kSection, "Rate", FAnnuityRate);
}

bool TTSPAnnuityInterestRateConfig::AutoCheckForUpdate() const {
  if (!FUpdateAutomatically) return false;
  const TDateTime today = Date();
  // A check dated after today means the clock went back: wait for it.
  if (std::floor(FLastAutoUpdateChecked) > today) return false;
  if (FDataType == tartManual) return true;
  int y1, m1, d1, y2, m2, d2;
  DecodeDate(FAnnuityRateDate, y1, m1, d1);
  DecodeDate(today, y2, m2, d2);
  return y1 != y2 || m1 != m2;
}

std::string TTSPAnnuityInterestRateConfig::GetRateSourceDescrip(TTSPAnnuityRateType aDataType, TDateTime aDate) {
  if (aDate <= 0) return "The TSP Annuity Interest Rate is using the default value.  It should be updated.";
  if (aDataType == tartManual)
    return Format("The TSP Annuity Interest Rate has been mannually entered on %s.",
                  {FormatDateTime("mmmm d, yyyy", aDate)});
  return Format("The TSP Annuity Interest Rate from %s.", {FormatDateTime("mmmm, yyyy", aDate)});
}

}  // namespace kivu
