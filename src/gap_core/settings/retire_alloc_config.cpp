#include "gap_core/settings/retire_alloc_config.h"

#include "shared/cmdline.h"
#include "shared/ini_file.h"

namespace kivu {
namespace {
const char* const kSection = "GapAllocations";
}

bool TRetireAllocConfig::ShowPenniesInCalcs() const { return IsDebugMode() && FShowPenniesInCalcs; }

void TRetireAllocConfig::LoadSettings(TMemIniFile& aIni) {
  TBaseConfig::LoadSettings(aIni);
  FDefaultYearsMethod = ReadRangedInteger(aIni, kSection, "AllocYearsMethod", 1, 0, 2, 0);
  FAllocationCustomNames = aIni.ReadBool(kSection, "AllocationCustomNames", false);
  FAllocationChartOption =
      ReadRangedEnum(aIni, kSection, "RetireAllocChartOption", racoSimple, racoSimple, racoShortfallOnly);
  FChartBottomAxis = ReadRangedEnum(aIni, kSection, "ChartBottomAxis", acbaCalendarYear, acbaCalendarYear, acbaAges);
  FChartDisplayValues = ReadRangedEnum(aIni, kSection, "ChartDisplayValues", acdvAnnual, acdvAnnual, acdvAvgMonthly);
  FAccumDistLayoutOption =
      ReadRangedEnum(aIni, kSection, "EditorLayoutDisplayOption", adedoTabs, adedoTabs, adedoVertical);
  FShowPenniesInCalcs = aIni.ReadBool(kSection, "ShowPenniesInCalcs;", false);
  FBandTransparency = aIni.ReadInteger(kSection, "BandTransparency", 50);
  FBandNormalColor = aIni.ReadInteger(kSection, "BandNormalColor", 12632256);
  FBandHighlightColor = aIni.ReadInteger(kSection, "BandHighlightColor", 65535);
  FUseChartHighlightSeriesColor = aIni.ReadBool(kSection, "UseShortfallSrsHighlighColor", true);
  FChartHighlightSeriesColor = aIni.ReadInteger(kSection, "ShortfallSrsHighlighColor", 170);
  FIncomeSeriesColor = aIni.ReadInteger(kSection, "IncomeSrsColor", 16711680);
}

void TRetireAllocConfig::SaveSettings(TMemIniFile& aIni) {
  TBaseConfig::SaveSettings(aIni);
  aIni.WriteInteger(kSection, "AllocYearsMethod", FDefaultYearsMethod);
  aIni.WriteBool(kSection, "AllocationCustomNames", FAllocationCustomNames);
  aIni.WriteInteger(kSection, "RetireAllocChartOption", FAllocationChartOption);
  aIni.WriteInteger(kSection, "ChartBottomAxis", FChartBottomAxis);
  aIni.WriteInteger(kSection, "ChartDisplayValues", FChartDisplayValues);
  aIni.WriteInteger(kSection, "EditorLayoutDisplayOption", FAccumDistLayoutOption);
  aIni.WriteBool(kSection, "ShowPenniesInCalcs;", FShowPenniesInCalcs);
  aIni.WriteInteger(kSection, "BandTransparency", FBandTransparency);
  aIni.WriteInteger(kSection, "BandNormalColor", FBandNormalColor);
  aIni.WriteInteger(kSection, "BandHighlightColor", FBandHighlightColor);
  aIni.WriteBool(kSection, "UseShortfallSrsHighlighColor", FUseChartHighlightSeriesColor);
  aIni.WriteInteger(kSection, "ShortfallSrsHighlighColor", FChartHighlightSeriesColor);
  aIni.WriteInteger(kSection, "IncomeSrsColor", FIncomeSeriesColor);
}

}  // namespace kivu
