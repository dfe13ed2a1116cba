#pragma once
// Colours and bold rows of the retirement-years grid, and which charts of
// the Retirement Solutions page are printed.
#include <array>

#include "gap_core/settings/settings_ini_reads.h"
#include "model/model_enums.h"
#include "shared/highlight_colors.h"

namespace kivu {

class TMemIniFile;

class TPensionGridConfig {
public:
  void LoadSettings(TMemIniFile& aIni);
  void SaveSettings(TMemIniFile& aIni) const;

  KIVU_SETTING(bool, UseColors, false)
  KIVU_SETTING(bool, UseColorsInPrintedReport, true)
  KIVU_SETTING(bool, BoldTotalIncome, true)
  KIVU_SETTING(bool, BoldShortfall, true)
  KIVU_SETTING(int, RowHeaderColorID, 0)
  KIVU_SETTING(int, NeedColorID, 0)
  KIVU_SETTING(int, IncomeColorID, 0)
  KIVU_SETTING(int, BalanceColorID, 0)
  KIVU_SETTING(int, ShortfallColorID, 0)

  // Each id looked up in the highlight palette at every read.
  TColor RowHeaderColor() const { return HighlightColorByID(FRowHeaderColorID); }
  TColor NeedColor() const { return HighlightColorByID(FNeedColorID); }
  TColor IncomeColor() const { return HighlightColorByID(FIncomeColorID); }
  TColor BalanceColor() const { return HighlightColorByID(FBalanceColorID); }
  TColor ShortfallColor() const { return HighlightColorByID(FShortfallColorID); }
};

class TRetireSolutionsConfig {
public:
  TRetireSolutionsConfig() { FPrint.fill(true); }
  void LoadSettings(TMemIniFile& aIni);
  void SaveSettings(TMemIniFile& aIni) const;
  bool GetPrintConfigOption(TRetireSavingsSolution aValue) const;
  void SetPrintConfigOption(TRetireSavingsSolution aValue, bool aPrint);
  // The key of a solution: its question text.
  static const char* QuestionText(TRetireSavingsSolution aValue);

private:
  std::array<bool, 10> FPrint{};
};

}  // namespace kivu
