#pragma once
// "PENSION_CONFIG": the one settings object of the gap analysis. It keeps
// the result pages' Quick Gap visibility and order, the Calculations page's
// page order and visible groups, report, grid, chart and FEGLI options, the
// payout methods that may be chosen, the default distribution priorities and
// its companions (budget chart setup, grid colours, Retirement Solutions
// print switches).
//
// The page list is built from the result-page registry when the object is
// created, so every page class must be registered before the first request.
#include <memory>
#include <string>
#include <vector>

#include "gap_core/settings/gap_act_dist.h"
#include "gap_core/settings/gap_settings_enums.h"
#include "gap_core/settings/pension_analysis_windows.h"
#include "gap_core/settings/pension_grid_config.h"
#include "gap_core/settings/retire_budget_setup.h"
#include "gap_core/settings/settings_ini_reads.h"
#include "model/model_enums.h"
#include "settings/base_config.h"

namespace kivu {

class TPensionConfig : public TBaseConfig {
public:
  static constexpr const char* ClassNameText = "TPensionConfig";
  explicit TPensionConfig(TMemIniFile* aDBINIFile = nullptr);
  ~TPensionConfig() override;
  std::string ClassName() const override { return ClassNameText; }

  void LoadSettings(TMemIniFile& aIni) override;
  void SaveSettings(TMemIniFile& aIni) override;

  // Empties aItems and refills it from the result-page registry.
  static void UpdateAnalysisWindows(TPensionAnalysisWindows& aItems);
  // ActivePayoutMethods less the program-wide and the given exclusions; when
  // that is empty every method not excluded; empty only when all eleven are.
  TRetirePayoutMethodSet GetAvailablePayoutMethods(TRetirePayoutMethodSet aExclude) const;
  TRetirePayoutMethodSet AvailablePayoutMethods(TRetirePayoutMethodSet aExclude) const {
    return GetAvailablePayoutMethods(aExclude);
  }
  static TRetirePayoutMethodSet ExcludedPayoutMethods() { return EXCLUDED_PAYOUT_METHODS; }
  static bool IncludePayoutMethodInVersion(TRetirePayoutMethod aMethod) {
    return !EXCLUDED_PAYOUT_METHODS.Contains(aMethod);
  }

  TPensionAnalysisWindows& AnalysisWindows() { return FAnalysisWindows; }
  std::vector<std::string>& GAPageOrder() { return FGAPageOrder; }
  std::vector<std::string>& GAVisibleGroups() { return FGAVisibleGroups; }
  TGapActDist& ActDist() { return FActDist; }
  TPensionGridConfig& Grid() { return FGrid; }
  TRetireBudgetSetup& Budget() { return FBudget; }
  TRetireSolutionsConfig& RetireSolutions() { return FRetireSolutions; }
  const std::vector<int>& ShowPlanIDS() const { return FShowPlanIDS; }
  void SetShowPlanIDS(std::vector<int> aIDs) { FShowPlanIDS = std::move(aIDs); }
  const std::vector<int>& ShowStateIDs() const { return FShowStateIDs; }
  void SetShowStateIDs(std::vector<int> aIDs) { FShowStateIDs = std::move(aIDs); }
  TRetirePayoutMethodSet ActivePayoutMethods() const { return FActivePayoutMethods; }
  void SetActivePayoutMethods(TRetirePayoutMethodSet aValue) { FActivePayoutMethods = aValue; }
  bool ScenarioShowCalcs() const {
    return FScenarioCalcAddMonthlySavings || FScenarioCalcAddLumpSumToday || FScenarioCalcAddLumpSumRetire ||
           FScenarioCalcFirstShortfallDate || FScenarioCalcCashAvailableAtLifeExpect;
  }
  // Brought into 50..90 when set.
  double TaxWiseMaxTaxRate() const { return FTaxWiseMaxTaxRate; }
  void SetTaxWiseMaxTaxRate(double aValue);

  // "Pension"
  KIVU_SETTING(TGenderMethod, PensionGenderMethod, gmGenderNeutral)
  KIVU_SETTING(bool, GapAnalysisUseLargeCalcIcons, false)
  KIVU_SETTING(bool, ShowAllAnalysisPages, true)
  KIVU_SETTING(bool, OptionErrorOccurred, false)
  KIVU_SETTING(TOptionErrorAction, OptionErrorAction, oeaHideOption)
  KIVU_SETTING(TPensionMainReportOrder, MainReportOrder, pmroDataThenCalcs)
  KIVU_SETTING(bool, PrintDataAndCalcsOnSeparatePages, false)
  KIVU_SETTING(TPensionReportCaption, ReportCaption, prtGapAnalysis)
  KIVU_SETTING(bool, AllowSavingsSolutionsOneChartReport, false)
  KIVU_SETTING(bool, IndexAnnualLimits, true)
  KIVU_SETTING(bool, AlwaysShowTSPTab, true)
  KIVU_SETTING(TFEGLISummaryPremiumCalcs, FEGLISummaryPremiumCalcs, fspcDetail)
  KIVU_SETTING(TFEGLIYearsDisplayMethod, FEGLIYearDisplayMethod, fydmShowKeyYears)
  KIVU_SETTING(bool, PrintFEGLIPremium, false)
  KIVU_SETTING(bool, PrintFEGLIAccumPremium, false)
  KIVU_SETTING(bool, PrintFEGLICoverage, false)
  KIVU_SETTING(bool, FEGLICustomDefineKeyYears, false)
  KIVU_SETTING(bool, FEGLIShowCurrentYear, false)
  KIVU_SETTING(bool, FEGLIShowAgesDivisibleBy, true)
  KIVU_SETTING(int, FEGLIAgesDivisibleBy, 5)
  KIVU_SETTING(bool, FEGLIShowYearsDivisibleBy, false)
  KIVU_SETTING(int, FEGLIYearsDivisibleBy, 5)
  KIVU_SETTING(bool, FEGLIShowAllYearsBetween, true)
  KIVU_SETTING(int, FEGLIAllYearsStartAge, 55)
  KIVU_SETTING(int, FEGLIAllYearsEndAge, 65)
  KIVU_SETTING(bool, FEGLIShowAgesNearRetire, true)
  KIVU_SETTING(int, FEGLIShowAgesBeforeRetire, 5)
  KIVU_SETTING(int, FEGLIShowAgesAfterRetire, 2)
  KIVU_SETTING(bool, UseDefaultSettingsOnTSP, true)
  KIVU_SETTING(TGridPageOrientation, GridPageOrientation, gpoPortrait)
  KIVU_SETTING(TRiskProfileReportType, RiskProfileReportType, rprtRetail)
  KIVU_SETTING(TFEGLIChartColorMethod, FEGLIChartColors, fccmReportTheme)
  KIVU_SETTING(TGraphWindowState, GraphWindowState, gwsNormal)
  KIVU_SETTING(TPensionGraph, GraphSelected, pgPrimary)
  KIVU_SETTING(bool, ShowAllPlans, true)
  KIVU_SETTING(bool, ShowPlanCateogryColumn, false)
  KIVU_SETTING(int, DefaultPlanID, 156)
  KIVU_SETTING(int, DefaultPlanTypeID, 1)
  KIVU_SETTING(bool, AppendPlanNameWithID, false)
  KIVU_SETTING(TRetireChartIncomeDisplay, RetirementYearsGridContents, rccByAct)
  KIVU_SETTING(bool, RetireYearsChartsFullPage, false)
  KIVU_SETTING(bool, ShowIncomeInOneColumn, false)
  KIVU_SETTING(TShowSpecialExpenses, ShowSpecialExpenses, sseInIneed)
  KIVU_SETTING(int, GapCalcNavBarMaxVisibleGroups, -1)
  KIVU_SETTING(bool, GapAnalysisHideDisabledPages, true)
  KIVU_SETTING(bool, QuickGapDBAlwaysShowAddFundsYOSPrompts, false)
  KIVU_SETTING(bool, QuickGapAlwaysShowCashActPayoutStartMethod, false)
  KIVU_SETTING(TLifeExpectDisplayOption, LifeExpectDisplayOption, ledoLifeExpectAge)
  KIVU_SETTING(bool, DBOptionsVertSizeToShowAll, false)
  KIVU_SETTING(bool, DBOptionGridFullSize, false)
  KIVU_SETTING(bool, DBOptionGridAllowHSizing, false)
  KIVU_SETTING(int, DBOptionGridHSizing, 0)
  KIVU_SETTING(TAddSavingsFreq, AddSavingsFreq, asfMonthly)
  // Whether Roth 401(k) and Roth TSP balances take required distributions;
  // none are required for them from 2024 on, so both start false.
  KIVU_SETTING(bool, RMDsFrom401kRoth, false)
  KIVU_SETTING(bool, RMDsFromTSPRoth, false)
  KIVU_SETTING(bool, TSPAnnuityOtherBeneIgnoreCashFlow, true)
  // The TSP pages work with the G/F/C/S/I and lifecycle fund allocations.
  KIVU_SETTING(bool, TSPUseDetailMode, false)
  KIVU_SETTING(TGapShortfallCalcMethod, ShortfallCalcMethod, gscmPercentFunded)
  KIVU_SETTING(TRetireGridDisplayValues, GridDisplayValues, rgdvMonthlyAvgs)
  KIVU_SETTING(bool, PrintGridIncludeExcessIncome, true)
  KIVU_SETTING(bool, PrintGridShowTotalIncomeColumn, true)
  KIVU_SETTING(bool, PrintGridShowAnnualPercentTaxed, true)
  KIVU_SETTING(bool, RetireGridIgnoredIncomeColumn, true)
  KIVU_SETTING(bool, FedSummaryReportIncludeSocialSecurity, true)
  KIVU_SETTING(bool, SSCalcDetailsIncludeInReport, true)
  KIVU_SETTING(double, TopTaxTierMinPercentIncome, 2.0)
  // "PENSION_CONFIG"
  KIVU_SETTING(bool, ShowDetailAccum, false)
  KIVU_SETTING(bool, ShowInterestClms, false)
  KIVU_SETTING(TAccumPreRetireValueType, AccumPreRetireValueType, aprvtAnnualized)
  KIVU_SETTING(TGapReportVertLayout, ReportVerticalLayout, grvlNormal)
  KIVU_SETTING(bool, QG2COLAs, false)
  // "RetireYearsReport"
  KIVU_SETTING(bool, RetireYearsGridShowYear, true)
  KIVU_SETTING(bool, RetireYearsGridShowDate, true)
  KIVU_SETTING(TRetireYearsGridRowHeaderAgeConfig, RetireYearsGridAgeOption, ryghacClientOnly)
  KIVU_SETTING(int, RetireYearsGridAgeDecimals, 0)
  // "Gap_Scenarios"
  KIVU_SETTING(bool, ScenarioCalcAddMonthlySavings, true)
  KIVU_SETTING(bool, ScenarioCalcAddLumpSumToday, true)
  KIVU_SETTING(bool, ScenarioCalcAddLumpSumRetire, true)
  KIVU_SETTING(bool, ScenarioCalcFirstShortfallDate, true)
  KIVU_SETTING(bool, ScenarioCalcCashAvailableAtLifeExpect, true)
  // Kept while the program runs, never stored.
  KIVU_SETTING(bool, DBGridShowAddSavings, false)
  KIVU_SETTING(bool, DBGridShowAddSavingsInMonths, false)
  KIVU_SETTING(TDBGridAddSavingsPosition, DBGridAddSavingsPosition, aspBeforeValues)
  KIVU_SETTING(TPensionYOSMethod, YOSMethod, pymStandard)
  KIVU_SETTING(bool, RetireYearsGridShowCellLocation, false)
  KIVU_SETTING(TRetireIncomeTaxType, RetireYearsGridTaxType, rittAfterTax)

private:
  void LoadPages(TMemIniFile& aIni);
  void LoadPensionKeys(TMemIniFile& aIni);
  void LoadActDist(TMemIniFile& aIni);
  void SavePensionKeys(TMemIniFile& aIni) const;
  void SaveActDist(TMemIniFile& aIni) const;

  TPensionAnalysisWindows FAnalysisWindows;
  std::vector<std::string> FGAPageOrder;
  std::vector<std::string> FGAVisibleGroups;
  std::vector<int> FShowPlanIDS;
  std::vector<int> FShowStateIDs{0, 100};
  TRetirePayoutMethodSet FActivePayoutMethods = TRetirePayoutMethodSet::Range(rpmAnnuitize, rpmMarketResponsive);
  double FTaxWiseMaxTaxRate = 90;
  TGapActDist FActDist;
  TPensionGridConfig FGrid;
  TRetireBudgetSetup FBudget;
  TRetireSolutionsConfig FRetireSolutions;
};

}  // namespace kivu
