#include "gap_core/settings/pension_grid_config.h"

#include "shared/ini_file.h"

namespace kivu {
namespace {

const char* const kGridSection = "PensionGridColors";
const char* const kSolutionsSection = "RetireSolutions_PrintChart";

const char* const kQuestions[10] = {
    "What if I wait to increase my contribution amount?",
    "How do the various options affect additional savings?",
    "How does the rate of return prior to retirement on my retirement account affect my recommendations?",
    "How does the rate of return during retirement on my retirement account affect my recommendations?",
    "What if I change my retirement age?",
    "What if I change my retirement income goal?",
    "How does my life expectancy affect my recommendations?",
    "How does inflation affect my recommendations?",
    "How does the rate of return prior to retirement on additional savings affect my recommendations?",
    "How does the rate of return during retirement on additional savings affect my recommendations?",
};

bool ValidSolution(TRetireSavingsSolution aValue) { return aValue >= cvWaiting && aValue <= cvAddSavingsRetireROR; }

}  // namespace

void TPensionGridConfig::LoadSettings(TMemIniFile& aIni) {
  FUseColors = aIni.ReadBool(kGridSection, "UseColors", false);
  FRowHeaderColorID = aIni.ReadInteger(kGridSection, "RowHeaderColor", 0);
  FNeedColorID = aIni.ReadInteger(kGridSection, "NeedColor", 0);
  FIncomeColorID = aIni.ReadInteger(kGridSection, "IncomeColor", 0);
  FBoldTotalIncome = aIni.ReadBool(kGridSection, "BoldTotalIncome", true);
  FBalanceColorID = aIni.ReadInteger(kGridSection, "BalanceColor", 0);
  FShortfallColorID = aIni.ReadInteger(kGridSection, "ShortfallColor", 0);
  FBoldShortfall = aIni.ReadBool(kGridSection, "BoldShortfall", true);
  FUseColorsInPrintedReport = aIni.ReadBool(kGridSection, "UseColorsInPrintedReport", true);
}

void TPensionGridConfig::SaveSettings(TMemIniFile& aIni) const {
  aIni.WriteBool(kGridSection, "UseColors", FUseColors);
  aIni.WriteInteger(kGridSection, "RowHeaderColor", FRowHeaderColorID);
  aIni.WriteInteger(kGridSection, "NeedColor", FNeedColorID);
  aIni.WriteInteger(kGridSection, "IncomeColor", FIncomeColorID);
  aIni.WriteBool(kGridSection, "BoldTotalIncome", FBoldTotalIncome);
  aIni.WriteInteger(kGridSection, "BalanceColor", FBalanceColorID);
  aIni.WriteInteger(kGridSection, "ShortfallColor", FShortfallColorID);
  aIni.WriteBool(kGridSection, "BoldShortfall", FBoldShortfall);
  aIni.WriteBool(kGridSection, "UseColorsInPrintedReport", FUseColorsInPrintedReport);
}

const char* TRetireSolutionsConfig::QuestionText(TRetireSavingsSolution aValue) {
  return ValidSolution(aValue) ? kQuestions[aValue] : "";
}

bool TRetireSolutionsConfig::GetPrintConfigOption(TRetireSavingsSolution aValue) const {
  return ValidSolution(aValue) && FPrint[static_cast<size_t>(aValue)];
}

void TRetireSolutionsConfig::SetPrintConfigOption(TRetireSavingsSolution aValue, bool aPrint) {
  if (ValidSolution(aValue)) FPrint[static_cast<size_t>(aValue)] = aPrint;
}

void TRetireSolutionsConfig::LoadSettings(TMemIniFile& aIni) {
  for (int i = 0; i < 10; ++i) FPrint[static_cast<size_t>(i)] = aIni.ReadBool(kSolutionsSection, kQuestions[i], true);
}

void TRetireSolutionsConfig::SaveSettings(TMemIniFile& aIni) const {
  for (int i = 0; i < 10; ++i) aIni.WriteBool(kSolutionsSection, kQuestions[i], FPrint[static_cast<size_t>(i)]);
}

}  // namespace kivu
