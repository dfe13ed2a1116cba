#include "gap_core/settings/retire_budget_setup.h"

#include "shared/ini_file.h"

namespace kivu {
namespace {

const char* const kBudgetSection = "GACalc_RetireBudet";
const char* const kColorSection = "RetireBudgetChartColors";

constexpr TColor kBudgetDefaultColors[TRetireBudgetSetup::DefaultColorCount] = {
    RGBColor(96, 166, 159), RGBColor(120, 182, 217), RGBColor(102, 130, 187), RGBColor(163, 113, 130),
    RGBColor(238, 186, 105), RGBColor(144, 186, 88), RGBColor(69, 108, 104), RGBColor(117, 101, 164),
};

}  // namespace

TColor TRetireBudgetSetup::GetDefaultColor(int aIndex) {
  if (aIndex < 0) aIndex = 0;
  return kBudgetDefaultColors[aIndex % DefaultColorCount];
}

std::vector<TColor> TRetireBudgetSetup::SeriesColorArray() const {
  if (FUseDefaultChartColors) return {std::begin(kBudgetDefaultColors), std::end(kBudgetDefaultColors)};
  return FSeriesColors;
}

void TRetireBudgetSetup::LoadSettings(TMemIniFile& aIni) {
  FEventMethod = ReadRangedEnum(aIni, kBudgetSection, "EventMethod", rbsemAge, rbsemAge, rbsemDate);
  FRenameAllBudgetItems = aIni.ReadBool(kBudgetSection, "RenameAllBudgetItems", false);
  FChartType = ReadRangedEnum(aIni, kBudgetSection, "ChartType", rbctMultiYearBar, rbctMultiYearBar, rbctAnnualPie);
  FDisplayValue = ReadRangedEnum(aIni, kBudgetSection, "DisplayValue", rbdvAvgMonthly, rbdvAvgMonthly, rbdvPercent);
  FValueOption =
      ReadRangedEnum(aIni, kBudgetSection, "ValueOption", rbvoItemizeValue, rbvoItemizeValue, rbvoPriorityValue);
  FIncludeImportantPriority = aIni.ReadBool(kBudgetSection, "IncludeImportantPriority", true);
  FIncludeDiscretionaryPriority = aIni.ReadBool(kBudgetSection, "IncludeDiscretionaryPriority", true);

  FUseDefaultChartColors = aIni.ReadBool(kColorSection, "UseDefaultColors", true);
  FSeriesColors.clear();
  const int count = aIni.ReadInteger(kColorSection, "Count", 0);
  if (count < 1) {
    FSeriesColors.assign(std::begin(kBudgetDefaultColors), std::end(kBudgetDefaultColors));
    return;
  }
  for (const auto& [index, text] : ReadNumberedEntries(aIni, kColorSection, "Color", 1, count)) {
    const TColor color = aIni.ReadInteger(kColorSection, "Color" + std::to_string(index), -1);
    if (color > 0) FSeriesColors.push_back(color);
  }
}

void TRetireBudgetSetup::SaveSettings(TMemIniFile& aIni) const {
  aIni.WriteInteger(kBudgetSection, "EventMethod", FEventMethod);
  aIni.WriteBool(kBudgetSection, "RenameAllBudgetItems", FRenameAllBudgetItems);
  aIni.WriteInteger(kBudgetSection, "ChartType", FChartType);
  aIni.WriteInteger(kBudgetSection, "DisplayValue", FDisplayValue);
  aIni.WriteInteger(kBudgetSection, "ValueOption", FValueOption);
  aIni.WriteBool(kBudgetSection, "IncludeImportantPriority", FIncludeImportantPriority);
  aIni.WriteBool(kBudgetSection, "IncludeDiscretionaryPriority", FIncludeDiscretionaryPriority);

  ClearSection(aIni, kColorSection);
  aIni.WriteBool(kColorSection, "UseDefaultColors", FUseDefaultChartColors);
  aIni.WriteInteger(kColorSection, "Count", static_cast<std::int64_t>(FSeriesColors.size()));
  for (size_t i = 0; i < FSeriesColors.size(); ++i)
    aIni.WriteInteger(kColorSection, "Color" + std::to_string(i + 1), FSeriesColors[i]);
}

}  // namespace kivu
