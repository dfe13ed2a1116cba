#include "gap_core/settings/pension_config.h"

#include <algorithm>
#include <exception>

#include "gap_core/results/db_calc_form_registry.h"
#include "shared/diag_logger.h"
#include "shared/ini_file.h"
#include "shared/rtl/comma_text.h"
#include "shared/rtl/format.h"

namespace kivu {
namespace {

const char* const kPension = "Pension";
const char* const kPensionConfig = "PENSION_CONFIG";
const char* const kRetireYearsReport = "RetireYearsReport";
const char* const kScenarios = "Gap_Scenarios";
const char* const kOldQuickGap = "Gap Calc Form-Up Front";
const char* const kQuickGapVisible = "QuickGapTabVisible";
const char* const kAdvancedCalc = "AdvanedCalc";
const char* const kSortOrder = "Pension Analysis Sort Order";
const char* const kPageOrder = "Gap Analysis Page Order";
const char* const kVisibleGroups = "Gap Analysis Calc Nav Bar Visible Groups";
const char* const kExcludedMethods = "ExcludedRetirePayoutMethods";
const char* const kTaxNeutralPriority = "GapTaxNeutralActDistPriority";
const char* const kTaxNeutralPayout = "GapTaxNeutralDistPayoutMethod";
const char* const kOldMonthlyValues = "TfrmPensionMonthlyValues";

std::string TaxWisePrioritySection(int aMethod) { return "GapTaxWiseActDistPriority_" + std::to_string(aMethod); }
std::string TaxWiseAllowedSection(int aMethod) { return "GapTaxWiseActDistAllowed_" + std::to_string(aMethod); }

std::vector<int> ReadIntegerList(const TMemIniFile& aIni, const std::string& aKey) {
  std::vector<int> result;
  for (const std::string& item : SplitCommaText(aIni.ReadString(kPension, aKey, "")))
    result.push_back(StrToIntDef(item, 0));
  return result;
}

void WriteIntegerList(TMemIniFile& aIni, const std::string& aKey, const std::vector<int>& aValues) {
  std::vector<std::string> items;
  for (int v : aValues) items.push_back(std::to_string(v));
  aIni.WriteString(kPension, aKey, JoinCommaText(items));
}

// The items of a "Count"/"Item_n" section as integers (a text that is not a
// number reads as aMissing), in item order.
std::vector<std::pair<int, int>> ReadItems(const TMemIniFile& aIni, const std::string& aSection, int aCount) {
  std::vector<std::pair<int, int>> result;
  for (const auto& [index, text] : ReadNumberedEntries(aIni, aSection, "Item_", 0, aCount))
    result.emplace_back(index, StrToIntDef(text, -1));
  return result;
}

template <class T>
void WriteItems(TMemIniFile& aIni, const std::string& aSection, const std::vector<T>& aItems) {
  aIni.WriteInteger(aSection, "Count", static_cast<std::int64_t>(aItems.size()));
  for (size_t i = 0; i < aItems.size(); ++i)
    aIni.WriteInteger(aSection, "Item_" + std::to_string(i), static_cast<int>(aItems[i]));
}

// Reads a key from the older section when only that section holds it.
const char* MonthlyValuesSection(const TMemIniFile& aIni, const std::string& aKey) {
  return aIni.ValueExists(kOldMonthlyValues, aKey) && !aIni.ValueExists(kPension, aKey) ? kOldMonthlyValues
                                                                                          : kPension;
}

}  // namespace

TPensionConfig::TPensionConfig(TMemIniFile* aDBINIFile) : TBaseConfig(aDBINIFile) {
  UpdateAnalysisWindows(FAnalysisWindows);
}

TPensionConfig::~TPensionConfig() = default;

void TPensionConfig::UpdateAnalysisWindows(TPensionAnalysisWindows& aItems) {
  aItems.Clear();
  for (const TDBCalcFormClass* c : DBCalcFormClasses())
    aItems.Add(c->ClassName(), c->ClassPageName(), true, c->ClassDefaultVisibleInQuickGap(), c->ClassPageOrder());
}

void TPensionConfig::SetTaxWiseMaxTaxRate(double aValue) { FTaxWiseMaxTaxRate = std::clamp(aValue, 50.0, 90.0); }

TRetirePayoutMethodSet TPensionConfig::GetAvailablePayoutMethods(TRetirePayoutMethodSet aExclude) const {
  const TRetirePayoutMethodSet excluded = ExcludedPayoutMethods() + aExclude;
  const TRetirePayoutMethodSet result = FActivePayoutMethods - excluded;
  if (!result.Empty()) return result;
  return TRetirePayoutMethodSet::Range(rpmAnnuitize, rpmMarketResponsive) - excluded;
}

void TPensionConfig::LoadSettings(TMemIniFile& aIni) {
  TBaseConfig::LoadSettings(aIni);
  try {
    FPensionGenderMethod = ReadRangedEnum(aIni, kPension, "PensionGenderMethod", gmGenderNeutral, gmGenderNeutral,
                                          gmGenderSpecific);
    FGapAnalysisUseLargeCalcIcons = aIni.ReadBool(kPension, "GapAnalysisUseLargeCalcIcons", false);
    FShowAllAnalysisPages = aIni.ReadBool(kPension, "Show All Analysis", true);
    LoadPages(aIni);
    FOptionErrorOccurred = false;
    LoadPensionKeys(aIni);

    FGAPageOrder = aIni.ReadSection(kPageOrder);
    FGAVisibleGroups = aIni.ReadSection(kVisibleGroups);

    if (aIni.ValueExists(kPension, "RetirementYearsGridContents")) aIni.DeleteKey(kPension, "RetirementYearsGridContents");
    FRetirementYearsGridContents =
        ReadRangedEnum(aIni, kPension, "RetirementYearsDisplayMode", rccByAct, rccByAct, rccIncomeVsShortfall);
    FTopTaxTierMinPercentIncome = 2.0;

    FShowDetailAccum = aIni.ReadBool(kPensionConfig, "ShowAccumBalanceDetail", false);
    FShowInterestClms = aIni.ReadBool(kPensionConfig, "ShowInterestColumns", false);
    FAccumPreRetireValueType = ReadRangedEnum(aIni, kPensionConfig, "AccumDisplayMethod", aprvtAnnualized,
                                              aprvtAnnualized, aprvtItemized);
    FReportVerticalLayout =
        ReadRangedEnum(aIni, kPensionConfig, "ReportVertLayout", grvlNormal, grvlNormal, grvlVeryTight);
    FQG2COLAs = aIni.ReadBool(kPensionConfig, "QuickGap2COLAS", false);
    FRetireSolutions.LoadSettings(aIni);
    FRetireYearsGridShowYear = aIni.ReadBool(kRetireYearsReport, "ShowYearColumn", true);
    FRetireYearsGridShowDate = aIni.ReadBool(kRetireYearsReport, "ShowDate", true);
    FRetireYearsGridAgeOption = ReadRangedEnum(aIni, kRetireYearsReport, "AgeOption", ryghacClientOnly,
                                               ryghacNoAgeClm, ryghacClientSpouseOneClm);
    FRetireYearsGridAgeDecimals = aIni.ReadInteger(kRetireYearsReport, "AgeDecimals", 0);
    FRetireYearsChartsFullPage = aIni.ReadBool(kPension, "RetireYearsChartsFullPage", false);
    FShowIncomeInOneColumn = aIni.ReadBool(kPension, "ShowIncomeInOneColumn", false);
    FShowSpecialExpenses =
        ReadRangedEnum(aIni, kPension, "ShowSpecialExpenses", sseInIneed, sseInIneed, sseColumnPerExpense);
    FGapCalcNavBarMaxVisibleGroups = aIni.ReadInteger(kPension, "GapCalcNavBarMaxVisibleGroups", -1);
    FGapAnalysisHideDisabledPages = aIni.ReadBool(kPension, "GapAnalysisHideDisabledPages", true);
    FQuickGapDBAlwaysShowAddFundsYOSPrompts = aIni.ReadBool(kPension, "QuickGapDBAlwaysShowAddFundsYOSPrompts", false);
    FQuickGapAlwaysShowCashActPayoutStartMethod =
        aIni.ReadBool(kPension, "QuickGapAlwaysShowCashActPayoutStartMethod", false);
    FBudget.LoadSettings(aIni);
    FLifeExpectDisplayOption = ReadRangedEnum(aIni, kPension, "LifeExpectDisplayOption", ledoLifeExpectAge,
                                              ledoLifeExpectAge, ledoNumYears);
    FDBOptionsVertSizeToShowAll = aIni.ReadBool(kPension, "DBOptionsVertSizeToShowAll", false);
    FDBOptionGridFullSize = aIni.ReadBool(kPension, "DBOptionGridFullSize", false);
    FDBOptionGridAllowHSizing = aIni.ReadBool(kPension, "FDBOptionGridAllowHSizing", false);
    FDBOptionGridHSizing = aIni.ReadInteger(kPension, "FDBOptionGridHSizing", 0);
    FAddSavingsFreq = ReadRangedEnum(aIni, kPension, "AddSavingsFreq", asfMonthly, asfMonthly, asfPrePaycheck);

    FActivePayoutMethods = {};
    for (int m = rpmAnnuitize; m <= rpmMarketResponsive; ++m)
      if (!aIni.ValueExists(kExcludedMethods, std::to_string(m)))
        FActivePayoutMethods.Include(static_cast<TRetirePayoutMethod>(m));
    LoadActDist(aIni);

    FRMDsFrom401kRoth = aIni.ReadBool(kPension, "RMDsFrom401kRoth", false);
    FRMDsFromTSPRoth = aIni.ReadBool(kPension, "RMDsFromTSPRoth", false);
    FTSPAnnuityOtherBeneIgnoreCashFlow = aIni.ReadBool(kPension, "TSPAnnuityOtherBeneIgnoreCashFlow", true);
    FScenarioCalcAddMonthlySavings = aIni.ReadBool(kScenarios, "CalcAddMonthlySavings", true);
    FScenarioCalcAddLumpSumToday = aIni.ReadBool(kScenarios, "CalcAddLumpSumToday", true);
    FScenarioCalcAddLumpSumRetire = aIni.ReadBool(kScenarios, "CalcAddLumpSumRetire", true);
    FScenarioCalcFirstShortfallDate = aIni.ReadBool(kScenarios, "CalcFirstShortfallDate", true);
    FScenarioCalcCashAvailableAtLifeExpect = aIni.ReadBool(kScenarios, "CalcCashAvailableAtLifeExpect", true);
    FShortfallCalcMethod = ReadRangedEnum(aIni, kPension, "ShortfallCalcMethod", gscmPercentFunded,
                                          gscmPercentFunded, gscmFundingAvailable);

    FGridDisplayValues = ReadRangedEnum(aIni, MonthlyValuesSection(aIni, "DisplayValues"), "DisplayValues",
                                        rgdvMonthlyAvgs, rgdvAnnual, rgdvMonthly);
    FPrintGridIncludeExcessIncome =
        aIni.ReadBool(MonthlyValuesSection(aIni, "IncludeExcessIncome"), "IncludeExcessIncome", true);
    FPrintGridShowTotalIncomeColumn =
        aIni.ReadBool(MonthlyValuesSection(aIni, "ShowTotalIncomeColumn"), "ShowTotalIncomeColumn", true);
    FPrintGridShowAnnualPercentTaxed =
        aIni.ReadBool(MonthlyValuesSection(aIni, "ShowAnnualPercentTaxed"), "ShowAnnualPercentTaxed", true);
    FRetireGridIgnoredIncomeColumn =
        aIni.ReadBool(MonthlyValuesSection(aIni, "IgnoredIncomeCollumn"), "IgnoredIncomeCollumn", true);

    FFedSummaryReportIncludeSocialSecurity = aIni.ReadBool(kPension, "FedSummaryReportIncludeSocialSecurity", true);
    FSSCalcDetailsIncludeInReport = aIni.ReadBool(kPension, "SSCalcDetailsIncludeInReport", true);
    FGrid.LoadSettings(aIni);
  } catch (const std::exception& e) {
    DebugMessage("TPensionConfig", 0x000000FF, std::string("Error loading Pension File Settings: ") + e.what());
    throw;
  }
}

void TPensionConfig::LoadPages(TMemIniFile& aIni) {
  for (const auto& page : FAnalysisWindows) {
    const std::string& name = page->Name();
    if (aIni.ValueExists(kOldQuickGap, name))
      page->SetShowInQuickGap(aIni.ReadBool(kOldQuickGap, name, page->DefaultVisibleInQuickGap()));
    else
      page->SetShowInQuickGap(aIni.ReadBool(kQuickGapVisible, name, page->DefaultVisibleInQuickGap()));
    page->SetAdvancedCalc(aIni.ReadBool(kAdvancedCalc, name, page->AdvancedCalc()));
    page->SetSortOrder(aIni.ReadInteger(kSortOrder, name, page->SortOrder()));
  }
  if (aIni.ValueExists(kPension, "InitialAnalysisPage")) {
    if (TPensionAnalysisWindow* first = FAnalysisWindows.GetByName(aIni.ReadString(kPension, "InitialAnalysisPage", "")))
      first->SetSortOrder(-1);
    aIni.DeleteKey(kPension, "InitialAnalysisPage");
    // The settings text is written out so that the older key stays gone; a
    // failure there never stops the load.
    try {
      if (!aIni.FileName().empty()) aIni.UpdateFile();
    } catch (const std::exception& e) {
      DebugMessage("TPensionConfig", 0x000000FF,
                   std::string("Unable to update INI File while loading Pension File Settings: ") + e.what());
    }
  }
  FAnalysisWindows.UpdateOrder();
}

void TPensionConfig::LoadPensionKeys(TMemIniFile& aIni) {
  FOptionErrorAction =
      ReadRangedEnum(aIni, kPension, "OptionErrorAction", oeaHideOption, oeaCloseWindow, oeaHideOption);
  FMainReportOrder =
      ReadRangedEnum(aIni, kPension, "MainReportOrder", pmroDataThenCalcs, pmroDataThenCalcs, pmroCalcsThenData);
  FPrintDataAndCalcsOnSeparatePages = aIni.ReadBool(kPension, "PrintDataAndCalcsOnSeparatePages", false);
  FReportCaption = ReadRangedEnum(aIni, kPension, "ReportTitle", prtGapAnalysis, prtGapAnalysis, prtRetireIncomePlan);
  FAllowSavingsSolutionsOneChartReport = aIni.ReadBool(kPension, "AllowSavingsSolutionsOneChartReport", false);
  FIndexAnnualLimits = aIni.ReadBool(kPension, "IndexAnnualLimits", true);
  FAlwaysShowTSPTab = aIni.ReadBool(kPension, "AlwaysShowTSPTab", true);
  FTSPUseDetailMode = aIni.ReadBool(kPension, "TSPUseDetailMode", false);
  FFEGLISummaryPremiumCalcs =
      ReadRangedEnum(aIni, kPension, "FEGLISummaryPremiumCalcs", fspcDetail, fspcDetail, fspcShort);
  FFEGLIYearDisplayMethod =
      ReadRangedEnum(aIni, kPension, "FEGLIYearDisplayMethod", fydmShowKeyYears, fydmShowKeyYears, fydmPerPaycheck);
  const bool printCharts = aIni.ReadBool(kPension, "PrintFEGLICharts", false);
  FPrintFEGLIPremium = aIni.ReadBool(kPension, "PrintFEGLIPremium", printCharts);
  FPrintFEGLIAccumPremium = aIni.ReadBool(kPension, "PrintFEGLIAccumPremium", printCharts);
  FPrintFEGLICoverage = aIni.ReadBool(kPension, "PrintFEGLICoverage", printCharts);
  FFEGLICustomDefineKeyYears = aIni.ReadBool(kPension, "FEGLICustomDefineKeyYears", false);
  FFEGLIShowCurrentYear = aIni.ReadBool(kPension, "FEGLIShowCurrentYear", false);
  FFEGLIShowAgesDivisibleBy = aIni.ReadBool(kPension, "FEGLIShowAgesDivisibleBy", true);
  FFEGLIAgesDivisibleBy = aIni.ReadInteger(kPension, "FEGLIAgesDivisibleBy", 5);
  FFEGLIShowYearsDivisibleBy = aIni.ReadBool(kPension, "FEGLIShowYearsDivisibleBy", false);
  FFEGLIYearsDivisibleBy = aIni.ReadInteger(kPension, "FEGLIYearsDivisibleBy", 5);
  FFEGLIShowAllYearsBetween = aIni.ReadBool(kPension, "FEGLIShowAllYearsBetween", true);
  FFEGLIAllYearsStartAge = aIni.ReadInteger(kPension, "FEGLIAllYearsStartAge", 55);
  FFEGLIAllYearsEndAge = aIni.ReadInteger(kPension, "FEGLIAllYearsEndAge", 65);
  FFEGLIShowAgesNearRetire = aIni.ReadBool(kPension, "FEGLIShowAgesNearRetire", true);
  FFEGLIShowAgesBeforeRetire = aIni.ReadInteger(kPension, "FEGLIShowAgesBeforeRetire", 5);
  FFEGLIShowAgesAfterRetire = aIni.ReadInteger(kPension, "FEGLIShowAgesAfterRetire", 2);
  FUseDefaultSettingsOnTSP = aIni.ReadBool(kPension, "UseDefaultValuesOnTSP", true);
  FGridPageOrientation =
      ReadRangedEnum(aIni, kPension, "GridPageOrientation", gpoPortrait, gpoPortrait, gpoAutomatic);
  FRiskProfileReportType =
      ReadRangedEnum(aIni, kPension, "RiskProfileReportType", rprtRetail, rprtRetail, rprtFelnhart);
  FFEGLIChartColors =
      ReadRangedEnum(aIni, kPension, "FEGLIChartColors", fccmReportTheme, fccmReportTheme, fccmContrastColors);
  FGraphWindowState = ReadRangedEnum(aIni, kPension, "GraphWindowState", gwsNormal, gwsNormal, gwsMaximized);
  FGraphSelected = ReadRangedEnum(aIni, kPension, "GraphSelected", pgPrimary, pgSurvivor, pgNeedsIncome);
  FShowAllPlans = aIni.ReadBool(kPension, "ShowAllPlans", true);
  FShowPlanCateogryColumn = aIni.ReadBool(kPension, "howPlanCateogryColumn", false);
  FShowPlanIDS = ReadIntegerList(aIni, "ShowPlanIDS");
  FShowStateIDs = aIni.ValueExists(kPension, "ShowStateIDs") ? ReadIntegerList(aIni, "ShowStateIDs")
                                                             : std::vector<int>{0, 100};
  FDefaultPlanID = aIni.ReadInteger(kPension, "DefaultPlanID", 156);
  FDefaultPlanTypeID = aIni.ReadInteger(kPension, "DefaultPlanTypeID", 1);
  SetTaxWiseMaxTaxRate(aIni.ReadFloat(kPension, "TaxWiseMaxTaxRate", 90));
  FAppendPlanNameWithID = aIni.ReadBool(kPension, "AppendPlanNameWithID", false);
}

void TPensionConfig::LoadActDist(TMemIniFile& aIni) {
  // Tax-neutral priorities: each known kind once, in stored order; none
  // stored gives the defaults.
  auto& priorities = FActDist.TaxNeutralPriorities;
  priorities.clear();
  if (aIni.ValueExists(kTaxNeutralPriority, "Count")) {
    for (const auto& [index, value] : ReadItems(aIni, kTaxNeutralPriority, aIni.ReadInteger(kTaxNeutralPriority, "Count", 0)))
      if (value >= 0 && value < kTaxNeutralPriorityCount &&
          std::find(priorities.begin(), priorities.end(), value) == priorities.end())
        priorities.push_back(value);
  }
  if (priorities.empty()) priorities = TGapActDist::DefaultTaxNeutralPriorities();

  // The payout-method order always holds the same methods; a stored item
  // moves its method to the item's position.
  auto& methods = FActDist.PayoutMethodPriority;
  methods = TGapActDist::DefaultPayoutMethodPriority();
  for (const auto& [index, value] : ReadItems(aIni, kTaxNeutralPayout, aIni.ReadInteger(kTaxNeutralPayout, "Count", 0))) {
    if (value < rpmAnnuitize || value > rpmMarketResponsive) continue;
    if (index >= static_cast<int>(methods.size())) continue;
    const auto it = std::find(methods.begin(), methods.end(), static_cast<TRetirePayoutMethod>(value));
    if (it == methods.end() || it - methods.begin() == index) continue;
    const TRetirePayoutMethod method = *it;
    methods.erase(it);
    methods.insert(methods.begin() + index, method);
  }

  for (int m = 0; m < kTaxWiseMethodCount; ++m) {
    auto& order = FActDist.TaxWisePriority[static_cast<size_t>(m)];
    order = TGapActDist::DefaultTaxWiseOrder(static_cast<TTaxWiseDistPrioirtyMethod>(m));
    const std::string prioritySection = TaxWisePrioritySection(m);
    int target = 0;
    for (const auto& [index, value] :
         ReadItems(aIni, prioritySection, aIni.ReadInteger(prioritySection, "Count", static_cast<int>(order.size())))) {
      if (value < rtwdpFullyTaxable || value > rtwdpPartiallyTaxable) continue;
      const auto it = std::find(order.begin(), order.end(), static_cast<TRetireTaxWiseDistPriority>(value));
      const auto kind = *it;
      order.erase(it);
      order.insert(order.begin() + std::min<int>(target, static_cast<int>(order.size())), kind);
      ++target;
    }
    auto& allowed = FActDist.TaxWiseAllowed[static_cast<size_t>(m)];
    allowed.clear();
    const std::string allowedSection = TaxWiseAllowedSection(m);
    if (aIni.SectionExists(allowedSection)) {
      for (const auto& [index, value] : ReadItems(aIni, allowedSection, aIni.ReadInteger(allowedSection, "Count", 0)))
        if (value >= rtwdpFullyTaxable && value <= rtwdpPartiallyTaxable)
          allowed.push_back(static_cast<TRetireTaxWiseDistPriority>(value));
    } else {
      allowed = {rtwdpFullyTaxable, rtwdpNonTaxable, rtwdpCapGains, rtwdpPartiallyTaxable};
    }
  }
}

void TPensionConfig::SaveSettings(TMemIniFile& aIni) {
  TBaseConfig::SaveSettings(aIni);
  aIni.WriteInteger(kPension, "PensionGenderMethod", FPensionGenderMethod);
  aIni.WriteBool(kPension, "GapAnalysisUseLargeCalcIcons", FGapAnalysisUseLargeCalcIcons);
  aIni.WriteBool(kPension, "Show All Analysis", FShowAllAnalysisPages);

  aIni.EraseSection(kOldQuickGap);
  for (const auto& page : FAnalysisWindows) {
    aIni.WriteBool(kQuickGapVisible, page->Name(), page->ShowInQuickGap());
    aIni.WriteBool(kAdvancedCalc, page->Name(), page->AdvancedCalc());
    aIni.WriteInteger(kSortOrder, page->Name(), page->SortOrder());
  }
  SavePensionKeys(aIni);

  ClearSection(aIni, kPageOrder);
  for (size_t i = 0; i < FGAPageOrder.size(); ++i) aIni.WriteInteger(kPageOrder, FGAPageOrder[i], static_cast<int>(i));
  ClearSection(aIni, kVisibleGroups);
  for (const std::string& group : FGAVisibleGroups) aIni.WriteInteger(kVisibleGroups, group, 0);

  aIni.WriteInteger(kPension, "RetirementYearsDisplayMode", FRetirementYearsGridContents);
  aIni.WriteBool(kPensionConfig, "ShowAccumBalanceDetail", FShowDetailAccum);
  aIni.WriteBool(kPensionConfig, "ShowInterestColumns", FShowInterestClms);
  aIni.WriteInteger(kPensionConfig, "AccumDisplayMethod", FAccumPreRetireValueType);
  aIni.WriteInteger(kPensionConfig, "ReportVertLayout", FReportVerticalLayout);
  aIni.WriteBool(kPensionConfig, "QuickGap2COLAS", FQG2COLAs);
  FRetireSolutions.SaveSettings(aIni);
  aIni.WriteBool(kRetireYearsReport, "ShowYearColumn", FRetireYearsGridShowYear);
  aIni.WriteBool(kRetireYearsReport, "ShowDate", FRetireYearsGridShowDate);
  aIni.WriteInteger(kRetireYearsReport, "AgeOption", FRetireYearsGridAgeOption);
  aIni.WriteInteger(kRetireYearsReport, "AgeDecimals", FRetireYearsGridAgeDecimals);
  aIni.WriteBool(kPension, "RetireYearsChartsFullPage", FRetireYearsChartsFullPage);
  aIni.WriteBool(kPension, "ShowIncomeInOneColumn", FShowIncomeInOneColumn);
  aIni.WriteInteger(kPension, "ShowSpecialExpenses", FShowSpecialExpenses);
  aIni.WriteInteger(kPension, "GapCalcNavBarMaxVisibleGroups", FGapCalcNavBarMaxVisibleGroups);
  aIni.WriteBool(kPension, "GapAnalysisHideDisabledPages", FGapAnalysisHideDisabledPages);
  aIni.WriteBool(kPension, "QuickGapDBAlwaysShowAddFundsYOSPrompts", FQuickGapDBAlwaysShowAddFundsYOSPrompts);
  aIni.WriteBool(kPension, "QuickGapAlwaysShowCashActPayoutStartMethod", FQuickGapAlwaysShowCashActPayoutStartMethod);
  FBudget.SaveSettings(aIni);
  aIni.WriteInteger(kPension, "LifeExpectDisplayOption", FLifeExpectDisplayOption);
  aIni.WriteBool(kPension, "DBOptionsVertSizeToShowAll", FDBOptionsVertSizeToShowAll);
  aIni.WriteBool(kPension, "DBOptionGridFullSize", FDBOptionGridFullSize);
  aIni.WriteBool(kPension, "FDBOptionGridAllowHSizing", FDBOptionGridAllowHSizing);
  aIni.WriteInteger(kPension, "FDBOptionGridHSizing", FDBOptionGridHSizing);
  aIni.WriteInteger(kPension, "AddSavingsFreq", FAddSavingsFreq);

  ClearSection(aIni, kExcludedMethods);
  for (int m = rpmAnnuitize; m <= rpmMarketResponsive; ++m)
    if (!FActivePayoutMethods.Contains(static_cast<TRetirePayoutMethod>(m)))
      aIni.WriteInteger(kExcludedMethods, std::to_string(m), 0);
  SaveActDist(aIni);

  aIni.WriteBool(kPension, "RMDsFrom401kRoth", FRMDsFrom401kRoth);
  aIni.WriteBool(kPension, "RMDsFromTSPRoth", FRMDsFromTSPRoth);
  aIni.WriteBool(kPension, "TSPAnnuityOtherBeneIgnoreCashFlow", FTSPAnnuityOtherBeneIgnoreCashFlow);
  aIni.WriteBool(kScenarios, "CalcAddMonthlySavings", FScenarioCalcAddMonthlySavings);
  aIni.WriteBool(kScenarios, "CalcAddLumpSumToday", FScenarioCalcAddLumpSumToday);
  aIni.WriteBool(kScenarios, "CalcAddLumpSumRetire", FScenarioCalcAddLumpSumRetire);
  aIni.WriteBool(kScenarios, "CalcFirstShortfallDate", FScenarioCalcFirstShortfallDate);
  aIni.WriteBool(kScenarios, "CalcCashAvailableAtLifeExpect", FScenarioCalcCashAvailableAtLifeExpect);
  aIni.WriteInteger(kPension, "ShortfallCalcMethod", FShortfallCalcMethod);
  aIni.WriteInteger(kPension, "DisplayValues", FGridDisplayValues);
  aIni.WriteBool(kPension, "IncludeExcessIncome", FPrintGridIncludeExcessIncome);
  aIni.WriteBool(kPension, "ShowTotalIncomeColumn", FPrintGridShowTotalIncomeColumn);
  aIni.WriteBool(kPension, "ShowAnnualPercentTaxed", FPrintGridShowAnnualPercentTaxed);
  aIni.WriteBool(kPension, "IgnoredIncomeCollumn", FRetireGridIgnoredIncomeColumn);
  aIni.WriteBool(kPension, "FedSummaryReportIncludeSocialSecurity", FFedSummaryReportIncludeSocialSecurity);
  aIni.WriteBool(kPension, "SSCalcDetailsIncludeInReport", FSSCalcDetailsIncludeInReport);
  FGrid.SaveSettings(aIni);
}

void TPensionConfig::SavePensionKeys(TMemIniFile& aIni) const {
  aIni.WriteInteger(kPension, "OptionErrorAction", FOptionErrorAction);
  aIni.WriteInteger(kPension, "MainReportOrder", FMainReportOrder);
  aIni.WriteBool(kPension, "PrintDataAndCalcsOnSeparatePages", FPrintDataAndCalcsOnSeparatePages);
  aIni.WriteInteger(kPension, "ReportTitle", FReportCaption);
  aIni.WriteBool(kPension, "AllowSavingsSolutionsOneChartReport", FAllowSavingsSolutionsOneChartReport);
  aIni.WriteBool(kPension, "IndexAnnualLimits", FIndexAnnualLimits);
  aIni.WriteBool(kPension, "AlwaysShowTSPTab", FAlwaysShowTSPTab);
  aIni.WriteBool(kPension, "TSPUseDetailMode", FTSPUseDetailMode);
  aIni.WriteInteger(kPension, "FEGLISummaryPremiumCalcs", FFEGLISummaryPremiumCalcs);
  aIni.WriteInteger(kPension, "FEGLIYearDisplayMethod", FFEGLIYearDisplayMethod);
  aIni.WriteBool(kPension, "PrintFEGLIPremium", FPrintFEGLIPremium);
  aIni.WriteBool(kPension, "PrintFEGLIAccumPremium", FPrintFEGLIAccumPremium);
  aIni.WriteBool(kPension, "PrintFEGLICoverage", FPrintFEGLICoverage);
  aIni.WriteBool(kPension, "FEGLICustomDefineKeyYears", FFEGLICustomDefineKeyYears);
  aIni.WriteBool(kPension, "FEGLIShowCurrentYear", FFEGLIShowCurrentYear);
  aIni.WriteBool(kPension, "FEGLIShowAgesDivisibleBy", FFEGLIShowAgesDivisibleBy);
  aIni.WriteInteger(kPension, "FEGLIAgesDivisibleBy", FFEGLIAgesDivisibleBy);
  aIni.WriteBool(kPension, "FEGLIShowYearsDivisibleBy", FFEGLIShowYearsDivisibleBy);
  aIni.WriteInteger(kPension, "FEGLIYearsDivisibleBy", FFEGLIYearsDivisibleBy);
  aIni.WriteBool(kPension, "FEGLIShowAllYearsBetween", FFEGLIShowAllYearsBetween);
  aIni.WriteInteger(kPension, "FEGLIAllYearsStartAge", FFEGLIAllYearsStartAge);
  aIni.WriteInteger(kPension, "FEGLIAllYearsEndAge", FFEGLIAllYearsEndAge);
  aIni.WriteBool(kPension, "FEGLIShowAgesNearRetire", FFEGLIShowAgesNearRetire);
  aIni.WriteInteger(kPension, "FEGLIShowAgesBeforeRetire", FFEGLIShowAgesBeforeRetire);
  aIni.WriteInteger(kPension, "FEGLIShowAgesAfterRetire", FFEGLIShowAgesAfterRetire);
  aIni.WriteBool(kPension, "UseDefaultValuesOnTSP", FUseDefaultSettingsOnTSP);
  aIni.WriteInteger(kPension, "GridPageOrientation", FGridPageOrientation);
  aIni.WriteInteger(kPension, "RiskProfileReportType", FRiskProfileReportType);
  aIni.WriteInteger(kPension, "FEGLIChartColors", FFEGLIChartColors);
  aIni.WriteInteger(kPension, "GraphWindowState", FGraphWindowState);
  aIni.WriteInteger(kPension, "GraphSelected", FGraphSelected);
  aIni.WriteBool(kPension, "ShowAllPlans", FShowAllPlans);
  aIni.WriteBool(kPension, "howPlanCateogryColumn", FShowPlanCateogryColumn);
  WriteIntegerList(aIni, "ShowPlanIDS", FShowPlanIDS);
  WriteIntegerList(aIni, "ShowStateIDs", FShowStateIDs);
  aIni.WriteInteger(kPension, "DefaultPlanID", FDefaultPlanID);
  aIni.WriteInteger(kPension, "DefaultPlanTypeID", FDefaultPlanTypeID);
  aIni.WriteFloat(kPension, "TaxWiseMaxTaxRate", FTaxWiseMaxTaxRate);
  aIni.WriteBool(kPension, "AppendPlanNameWithID", FAppendPlanNameWithID);
}

void TPensionConfig::SaveActDist(TMemIniFile& aIni) const {
  ClearSection(aIni, kTaxNeutralPriority);
  WriteItems(aIni, kTaxNeutralPriority, FActDist.TaxNeutralPriorities);
  ClearSection(aIni, kTaxNeutralPayout);
  WriteItems(aIni, kTaxNeutralPayout, FActDist.PayoutMethodPriority);
  for (int m = 0; m < kTaxWiseMethodCount; ++m) {
    ClearSection(aIni, TaxWisePrioritySection(m));
    WriteItems(aIni, TaxWisePrioritySection(m), FActDist.TaxWisePriority[static_cast<size_t>(m)]);
    // Items beyond the count left from earlier saves are ignored on reading.
    WriteItems(aIni, TaxWiseAllowedSection(m), FActDist.TaxWiseAllowed[static_cast<size_t>(m)]);
  }
}

}  // namespace kivu
