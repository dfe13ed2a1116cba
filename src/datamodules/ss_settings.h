#pragma once
// "Social Security Timing": the claiming engine's defaults (section
// "SocialSecurity") and, owned by it, the display choices of the scenario
// comparison page (section "TfrmSSCalcCompare"). The data module and the
// claiming calculator copy these values into the calculation data.
#include <memory>
#include <string>

#include "model/social_security/ss_account_enums.h"
#include "settings/base_config.h"

namespace kivu {

// How the claiming calculator edits a custom claiming age.
enum TSSCustomAgeMethod : int { sscamEditors, sscamTrackBar };
enum TSocialSecurityGridMode : int { gmAnnual, gmMonthly };
enum TSSCashFlowChangeLineType : int { sscfcltAlways, sscfcltPrinting, sscfcltNever };
enum TSSCompareChartDisplayType : int {
  sscdtCompareCashFlow,
  sscdtCompareIncomeYears,
  sscdtTotalTimeValue,
  sscdtAccumIncome
};

class TSocialSecurityCompareConfig {
public:
  static constexpr const char* SectionName = "TfrmSSCalcCompare";

  void LoadSettings(const TMemIniFile& aIni);
  void SaveSettings(TMemIniFile& aIni) const;

  bool ClientSpouseAges() const { return FClientSpouseAges; }
  void SetClientSpouseAges(bool aValue) { FClientSpouseAges = aValue; }
  bool ClientSpouseIncome() const { return FClientSpouseIncome; }
  void SetClientSpouseIncome(bool aValue) { FClientSpouseIncome = aValue; }
  bool TotalIncome() const { return FTotalIncome; }
  void SetTotalIncome(bool aValue) { FTotalIncome = aValue; }
  bool AccumIncome() const { return FAccumIncome; }
  void SetAccumIncome(bool aValue) { FAccumIncome = aValue; }
  TSocialSecurityGridMode GridMode() const { return FGridMode; }
  void SetGridMode(TSocialSecurityGridMode aValue) { FGridMode = aValue; }
  TSSCashFlowChangeLineType CashFlowLineType() const { return FCashFlowLineType; }
  void SetCashFlowLineType(TSSCashFlowChangeLineType aValue) { FCashFlowLineType = aValue; }
  // -1: not set.
  int DescripWidth() const { return FDescripWidth; }
  void SetDescripWidth(int aValue) { FDescripWidth = aValue; }
  TSSCompareChartDisplayType ChartType() const { return FChartType; }
  void SetChartType(TSSCompareChartDisplayType aValue) { FChartType = aValue; }
  TSSLeftAxisType ChartVertAxis() const { return FChartVertAxis; }
  void SetChartVertAxis(TSSLeftAxisType aValue) { FChartVertAxis = aValue; }
  TBottomAxisType ChartHorzAxis() const { return FChartHorzAxis; }
  void SetChartHorzAxis(TBottomAxisType aValue) { FChartHorzAxis = aValue; }

private:
  bool FClientSpouseAges = true;
  bool FClientSpouseIncome = true;
  bool FTotalIncome = false;
  bool FAccumIncome = true;
  TSocialSecurityGridMode FGridMode = gmAnnual;
  TSSCashFlowChangeLineType FCashFlowLineType = sscfcltAlways;
  int FDescripWidth = -1;
  TSSCompareChartDisplayType FChartType = sscdtCompareCashFlow;
  TSSLeftAxisType FChartVertAxis = sslatAverage;
  TBottomAxisType FChartHorzAxis = batAges;
};

class TSetupSocialSecurity : public TBaseConfig {
public:
  static constexpr const char* ClassNameText = "TSetupSocialSecurity";
  // The name under which the object is registered and fetched.
  static constexpr const char* SetupName = "Social Security Timing";
  static constexpr const char* SectionName = "SocialSecurity";

  explicit TSetupSocialSecurity(TMemIniFile* aDBINIFile = nullptr);
  ~TSetupSocialSecurity() override;
  std::string ClassName() const override { return ClassNameText; }
  void LoadSettings(TMemIniFile& aIni) override;
  void SaveSettings(TMemIniFile& aIni) override;

  TSSCompareIncomeMethod CalcAnalysis() const { return FCalcAnalysis; }
  void SetCalcAnalysis(TSSCompareIncomeMethod aValue) { FCalcAnalysis = aValue; }
  TScenarioFrequency ScenarioFrequency() const { return FScenarioFreq; }
  void SetScenarioFrequency(TScenarioFrequency aValue) { FScenarioFreq = aValue; }
  // Percent.
  double RetireCOLA() const { return FRetireCOLA; }
  void SetRetireCOLA(double aValue) { FRetireCOLA = aValue; }
  double RetireROR() const { return FRetireROR; }
  void SetRetireROR(double aValue) { FRetireROR = aValue; }
  int TimeValueAge() const { return FTimeValueAge; }
  void SetTimeValueAge(int aValue) { FTimeValueAge = aValue; }
  int LumpSumAge() const { return FLumpSumAge; }
  void SetLumpSumAge(int aValue) { FLumpSumAge = aValue; }
  bool AlwaysReportHighIncome() const { return FAlwaysReportHighIncome; }
  void SetAlwaysReportHighIncome(bool aValue) { FAlwaysReportHighIncome = aValue; }
  TSSCustomAgeMethod CustomAgeMethod() const { return FCustomAgeMethod; }
  void SetCustomAgeMethod(TSSCustomAgeMethod aValue) { FCustomAgeMethod = aValue; }
  TSocialSecurityCompareConfig& Compare() { return *FCompare; }
  const TSocialSecurityCompareConfig& Compare() const { return *FCompare; }
  double CustomCOLA() const { return FCustomCOLA; }
  void SetCustomCOLA(double aValue) { FCustomCOLA = aValue; }
  TSSCOLAMethod COLAMethod() const { return FCOLAMethod; }
  void SetCOLAMethod(TSSCOLAMethod aValue) { FCOLAMethod = aValue; }
  bool ShowGridMaxEarnings() const { return FShowGridMaxEarnings; }
  void SetShowGridMaxEarnings(bool aValue) { FShowGridMaxEarnings = aValue; }
  bool ShowGridSubstantialEarnings() const { return FShowGridSubstantialEarnings; }
  void SetShowGridSubstantialEarnings(bool aValue) { FShowGridSubstantialEarnings = aValue; }
  // The Social Security Administration's online earnings statement, which
  // the person pages open in the browser.
  static constexpr const char* DefaultEarningsStatementURL = "https://www.ssa.gov/myaccount/";
  const std::string& EarningsStatementURL() const { return FEarningsStatementURL; }
  void SetEarningsStatementURL(const std::string& aValue) { FEarningsStatementURL = aValue; }
  // The administration's web address the reports' glossary points to.
  static constexpr const char* DefaultAdministrationWebAddress = "www.ssa.gov";
  const std::string& AdministrationWebAddress() const { return FAdministrationWebAddress; }
  void SetAdministrationWebAddress(const std::string& aValue) { FAdministrationWebAddress = aValue; }

private:
  TSSCompareIncomeMethod FCalcAnalysis = sscaNone;
  TScenarioFrequency FScenarioFreq = sfQuick;
  double FRetireCOLA = 3.0;
  double FRetireROR = 5.0;
  int FTimeValueAge = 62;
  int FLumpSumAge = 62;
  bool FAlwaysReportHighIncome = true;
  TSSCustomAgeMethod FCustomAgeMethod = sscamEditors;
  std::unique_ptr<TSocialSecurityCompareConfig> FCompare;
  double FCustomCOLA = 0.0;
  TSSCOLAMethod FCOLAMethod = ssim10YearAvg;
  bool FShowGridMaxEarnings = true;
  bool FShowGridSubstantialEarnings = false;
  std::string FEarningsStatementURL = DefaultEarningsStatementURL;
  std::string FAdministrationWebAddress = DefaultAdministrationWebAddress;
};

// The registered "Social Security Timing" object; the built-in defaults
// while no settings are loaded.
TSetupSocialSecurity& SocialSecuritySetup();

// Registers "Social Security Timing" with the settings framework; a second
// call does nothing.
void RegisterSocialSecuritySettings();

}  // namespace kivu
