#include "datamodules/ss_settings.h"

#include "datamodules/init/new_row_settings.h"
#include "settings/config.h"
#include "shared/ini_file.h"

namespace kivu {

namespace {

// An ordinal outside the enumeration reads as its first member, so that a
// damaged or newer settings text never yields a value no list can show.
template <class T>
T ReadOrdinal(const TMemIniFile& aIni, const char* aSection, const char* aKey, T aDefault, int aCount) {
  const int stored = aIni.ReadInteger(aSection, aKey, static_cast<int>(aDefault));
  return stored >= 0 && stored < aCount ? static_cast<T>(stored) : static_cast<T>(0);
}

}  // namespace

void TSocialSecurityCompareConfig::LoadSettings(const TMemIniFile& aIni) {
  const char* s = SectionName;
  FChartType = ReadOrdinal(aIni, s, "ChartType", sscdtCompareCashFlow, sscdtAccumIncome + 1);
  FGridMode = ReadOrdinal(aIni, s, "CompareScenarioGridMode", gmAnnual, gmMonthly + 1);
  FClientSpouseAges = aIni.ReadBool(s, "CompareScenarioCSAges", true);
  FClientSpouseIncome = aIni.ReadBool(s, "CompareScenarioCSIncome", true);
  FTotalIncome = aIni.ReadBool(s, "CompareScenarioTotalIncome", false);
  FAccumIncome = aIni.ReadBool(s, "CompareScenarioAccumIncome", true);
  FCashFlowLineType = ReadOrdinal(aIni, s, "CompareCashFlowLineType", sscfcltAlways, sscfcltNever + 1);
  FChartVertAxis = ReadOrdinal(aIni, s, "CompareScenarioChrtVert", sslatAverage, sslatAnnual + 1);
  FChartHorzAxis = ReadOrdinal(aIni, s, "CompareScenarioChrtHorz", batAges, batCalendarYear + 1);
  FDescripWidth = aIni.ReadInteger(s, "DescriptionsWidth", -1);
}

void TSocialSecurityCompareConfig::SaveSettings(TMemIniFile& aIni) const {
  const char* s = SectionName;
  aIni.WriteInteger(s, "ChartType", FChartType);
  aIni.WriteInteger(s, "CompareScenarioGridMode", FGridMode);
  aIni.WriteBool(s, "CompareScenarioCSAges", FClientSpouseAges);
  aIni.WriteBool(s, "CompareScenarioCSIncome", FClientSpouseIncome);
  aIni.WriteBool(s, "CompareScenarioTotalIncome", FTotalIncome);
  aIni.WriteBool(s, "CompareScenarioAccumIncome", FAccumIncome);
  aIni.WriteInteger(s, "CompareCashFlowLineType", FCashFlowLineType);
  aIni.WriteInteger(s, "CompareScenarioChrtHorz", FChartHorzAxis);
  aIni.WriteInteger(s, "CompareScenarioChrtVert", FChartVertAxis);
  aIni.WriteInteger(s, "DescriptionsWidth", FDescripWidth);
}

TSetupSocialSecurity::TSetupSocialSecurity(TMemIniFile* aDBINIFile)
    : TBaseConfig(aDBINIFile), FCompare(std::make_unique<TSocialSecurityCompareConfig>()) {}

TSetupSocialSecurity::~TSetupSocialSecurity() = default;

void TSetupSocialSecurity::LoadSettings(TMemIniFile& aIni) {
  const char* s = SectionName;
  FCalcAnalysis = ReadOrdinal(aIni, s, "CalcAnalysis", sscaNone, sscaLumpSumInvestment + 1);
  FCOLAMethod = ReadOrdinal(aIni, s, "COLAMethod", ssim10YearAvg, ssimCustom + 1);
  FCustomCOLA = aIni.ReadFloat(s, "CustomCOLA", 0.0);
  FScenarioFreq = ReadOrdinal(aIni, s, "ScenarioFreq", sfQuick, sfAnnual + 1);
  FAlwaysReportHighIncome = aIni.ReadBool(s, "AlwaysShowHighIncome", true);
  FRetireCOLA = aIni.ReadFloat(s, "RetireCOLA", 3.0);
  FRetireROR = aIni.ReadFloat(s, "RetireROR", 5.0);
  FTimeValueAge = aIni.ReadInteger(s, "TimeValueAge", 62);
  FLumpSumAge = aIni.ReadInteger(s, "LumpSumAge", 62);
  FCustomAgeMethod = ReadOrdinal(aIni, s, "CustomAgeMethod", sscamEditors, sscamTrackBar + 1);
  FShowGridMaxEarnings = aIni.ReadBool(s, "ShowGridMaxEarnings", true);
  FShowGridSubstantialEarnings = aIni.ReadBool(s, "ShowGridSubstantialEarnings", false);
  FEarningsStatementURL = aIni.ReadString(s, "EarningsStatementURL", DefaultEarningsStatementURL);
  FAdministrationWebAddress = aIni.ReadString(s, "AdministrationWebAddress", DefaultAdministrationWebAddress);
  FCompare->LoadSettings(aIni);
}

void TSetupSocialSecurity::SaveSettings(TMemIniFile& aIni) {
  const char* s = SectionName;
  aIni.WriteInteger(s, "CalcAnalysis", FCalcAnalysis);
  aIni.WriteInteger(s, "COLAMethod", FCOLAMethod);
  aIni.WriteFloat(s, "CustomCOLA", FCustomCOLA);
  aIni.WriteInteger(s, "ScenarioFreq", FScenarioFreq);
  aIni.WriteBool(s, "AlwaysShowHighIncome", FAlwaysReportHighIncome);
  aIni.WriteFloat(s, "RetireCOLA", FRetireCOLA);
  aIni.WriteFloat(s, "RetireROR", FRetireROR);
  aIni.WriteInteger(s, "TimeValueAge", FTimeValueAge);
  aIni.WriteInteger(s, "LumpSumAge", FLumpSumAge);
  aIni.WriteInteger(s, "CustomAgeMethod", FCustomAgeMethod);
  aIni.WriteBool(s, "ShowGridMaxEarnings", FShowGridMaxEarnings);
  aIni.WriteBool(s, "ShowGridSubstantialEarnings", FShowGridSubstantialEarnings);
  aIni.WriteString(s, "EarningsStatementURL", FEarningsStatementURL);
  aIni.WriteString(s, "AdministrationWebAddress", FAdministrationWebAddress);
  FCompare->SaveSettings(aIni);
}

TSetupSocialSecurity& SocialSecuritySetup() {
  return NewRowSettings<TSetupSocialSecurity>(TSetupSocialSecurity::SetupName);
}

void RegisterSocialSecuritySettings() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterSetupClass<TSetupSocialSecurity>(TSetupSocialSecurity::SetupName);
}

}  // namespace kivu
