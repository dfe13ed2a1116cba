#pragma once
// The retirement budget chart and import settings of the gap settings.
#include <vector>

#include "gap_core/settings/gap_settings_enums.h"
#include "gap_core/settings/settings_ini_reads.h"
#include "shared/highlight_colors.h"

namespace kivu {

class TMemIniFile;

class TRetireBudgetSetup {
public:
  static constexpr int DefaultColorCount = 8;

  void LoadSettings(TMemIniFile& aIni);
  void SaveSettings(TMemIniFile& aIni) const;
  // Entry aIndex mod 8 of the default colours (aIndex from 0).
  static TColor GetDefaultColor(int aIndex);

  KIVU_SETTING(TRetireBudgetStartEndMethod, EventMethod, rbsemAge)
  KIVU_SETTING(TRetireBudgetChartType, ChartType, rbctMultiYearBar)
  KIVU_SETTING(TRetireBudgetDisplayValue, DisplayValue, rbdvAvgMonthly)
  KIVU_SETTING(TRetireBudgetValueOption, ValueOption, rbvoItemizeValue)
  KIVU_SETTING(bool, RenameAllBudgetItems, false)
  KIVU_SETTING(bool, IncludeImportantPriority, true)
  KIVU_SETTING(bool, IncludeDiscretionaryPriority, true)

  bool UseDefaultChartColors() const { return FUseDefaultChartColors; }
  void SetUseDefaultChartColors(bool aValue) { FUseDefaultChartColors = aValue; }
  const std::vector<TColor>& SeriesColors() const { return FSeriesColors; }
  void SetSeriesColors(std::vector<TColor> aColors) { FSeriesColors = std::move(aColors); }
  // The default colours when UseDefaultChartColors, else SeriesColors.
  std::vector<TColor> SeriesColorArray() const;

private:
  bool FUseDefaultChartColors = true;
  std::vector<TColor> FSeriesColors;
};

}  // namespace kivu
