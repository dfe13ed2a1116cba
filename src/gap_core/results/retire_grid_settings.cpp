#include "gap_core/results/retire_grid_settings.h"

#include <algorithm>

#include "gap_core/settings/pension_config.h"
#include "shared/ini_file.h"

namespace kivu {

namespace {
int InRange(int aValue, int aLow, int aHigh) { return aValue < aLow || aValue > aHigh ? 0 : aValue; }
}  // namespace

void TRetireGridSettings::Load(const TMemIniFile& aIni) {
  DetailViewType = InRange(aIni.ReadInteger(kSection, "DetailViewType", 0), 0, 3);
  ShowPennies = aIni.ReadBool(kSection, "ShowPennies", false);
  FooterFontOption = InRange(aIni.ReadInteger(kSection, "FooterFontOption", 0), 0, 2);
  FooterFontOffset = std::clamp(aIni.ReadInteger(kSection, "FooterFontOffset", 0), 0, 2);
  FooterFontBold = aIni.ReadBool(kSection, "FooterFontBold", true);
  ShowFooterRow = aIni.ReadBool(kSection, "ShowFooterRow", false);
  AfterExportData = InRange(aIni.ReadInteger("ExportData", "AfterExportData", 0), 0, 2);
}

void TRetireGridSettings::Save(TMemIniFile& aIni, const TPensionConfig& aConfig, bool aExportOptionsVisible) const {
  if (aExportOptionsVisible) aIni.WriteInteger(kSection, "DetailViewType", DetailViewType);
  aIni.WriteBool(kSection, "ShowPennies", ShowPennies);
  aIni.WriteInteger(kSection, "FooterFontOption", FooterFontOption);
  aIni.WriteInteger(kSection, "FooterFontOffset", FooterFontOffset);
  aIni.WriteBool(kSection, "FooterFontBold", FooterFontBold);
  aIni.WriteBool(kSection, "ShowFooterRow", ShowFooterRow);
  aIni.WriteBool(kSection, "ShowTotalIncomeColumn", aConfig.PrintGridShowTotalIncomeColumn());
  aIni.WriteBool(kSection, "ShowAnnualPercentTaxed", aConfig.PrintGridShowAnnualPercentTaxed());
  aIni.WriteBool(kSection, "IgnoredIncomeCollumn", aConfig.RetireGridIgnoredIncomeColumn());
}

TRetireGridFooterFontLook RetireGridFooterFont(int aGridPointSize, bool aGridBold, const TRetireGridSettings& aSettings,
                                               bool aDifferent) {
  if (!aDifferent) return {aGridPointSize, aGridBold};
  return {aGridPointSize + aSettings.FooterFontOffset, aSettings.FooterFontBold};
}

}  // namespace kivu
