#pragma once
// "GapAllocations": display options of the allocation chart and of the
// accumulation and distribution editor.
#include <string>

#include "gap_core/settings/gap_settings_enums.h"
#include "gap_core/settings/settings_ini_reads.h"
#include "shared/highlight_colors.h"
#include "settings/base_config.h"

namespace kivu {

class TRetireAllocConfig : public TBaseConfig {
public:
  static constexpr const char* ClassNameText = "TRetireAllocConfig";
  explicit TRetireAllocConfig(TMemIniFile* aDBINIFile = nullptr) : TBaseConfig(aDBINIFile) {}
  std::string ClassName() const override { return ClassNameText; }

  void LoadSettings(TMemIniFile& aIni) override;
  void SaveSettings(TMemIniFile& aIni) override;

  KIVU_SETTING(int, BandTransparency, 50)
  KIVU_SETTING(TColor, BandNormalColor, 12632256)
  KIVU_SETTING(TColor, BandHighlightColor, 65535)
  KIVU_SETTING(TColor, ChartHighlightSeriesColor, 170)
  KIVU_SETTING(bool, UseChartHighlightSeriesColor, true)
  KIVU_SETTING(bool, AllocationCustomNames, false)
  KIVU_SETTING(TRetireAllocationChartOption, AllocationChartOption, racoSimple)
  KIVU_SETTING(TColor, IncomeSeriesColor, 16711680)
  KIVU_SETTING(TAllocChartBottomAxis, ChartBottomAxis, acbaCalendarYear)
  KIVU_SETTING(int, DefaultYearsMethod, 1)
  KIVU_SETTING(TAllocChartDisplayValues, ChartDisplayValues, acdvAnnual)
  KIVU_SETTING(TAccumDistEditorDisplayOption, AccumDistLayoutOption, adedoTabs)

  // Cents show only in debug mode; the stored flag is kept either way.
  bool ShowPenniesInCalcs() const;
  void SetShowPenniesInCalcs(bool aValue) { FShowPenniesInCalcs = aValue; }

private:
  bool FShowPenniesInCalcs = false;
};

}  // namespace kivu
