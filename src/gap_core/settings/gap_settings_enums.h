#pragma once
// The choices the gap settings store by ordinal. Ordinals are the stored
// form: the order of members must not change.
#include <array>
#include <string>

// The budget event method is the need model's own (one definition for both).
#include "model/income_need/income_need_enums.h"

namespace kivu {

enum TOptionErrorAction : int { oeaCloseWindow, oeaHideOption };
enum TGraphWindowState : int { gwsNormal, gwsMinimized, gwsMaximized };
enum TPensionMainReportOrder : int { pmroDataThenCalcs, pmroCalcsThenData };
enum TPensionReportCaption : int {
  prtGapAnalysis, prtPensionReport, prtRetirePlanningRpt, prtFedBeneAnalysis, prtRetireIncomePlan,
};
enum TGridPageOrientation : int { gpoPortrait, gpoLandscape, gpoAutomatic };
enum TRetireChartIncomeDisplay : int { rccByAct, rccIncomeVsShortfall };
enum TGapReportVertLayout : int { grvlNormal, grvlTight, grvlVeryTight };
enum TRetireYearsGridRowHeaderAgeConfig : int {
  ryghacNoAgeClm, ryghacClientOnly, ryghacClientSpouseTwoClms, ryghacClientSpouseOneClm,
};
enum TRiskProfileReportType : int { rprtRetail, rprtInstitutional, rprtFelnhart };
enum TFEGLIChartColorMethod : int { fccmReportTheme, fccmContrastColors };
enum TShowSpecialExpenses : int { sseInIneed, sseSingleColumn, sseColumnPerExpense };
enum TFEGLISummaryPremiumCalcs : int { fspcDetail, fspcShort };
enum TFEGLIYearsDisplayMethod : int { fydmShowKeyYears, fydmShowYears, fydmPerPaycheck };
enum TGapShortfallCalcMethod : int { gscmPercentFunded, gscmFundingAvailable };
enum TDBGridAddSavingsPosition : int { aspBeforeValues, aspAfterValues };

enum TRetireBudgetChartType : int { rbctMultiYearBar, rbctOnePie, rbctAnnualPie };
enum TRetireBudgetDisplayValue : int { rbdvAvgMonthly, rbdvAnnual, rbdvPercent };
enum TRetireBudgetValueOption : int { rbvoItemizeValue, rbvoCategoryValue, rbvoPriorityValue };

enum TRetireAllocationChartOption : int { racoSimple, racoShowActs, racoShortfallOnly };
enum TAllocChartBottomAxis : int { acbaCalendarYear, acbaYearOfRetire, acbaAges };
enum TAllocChartDisplayValues : int { acdvAnnual, acdvAvgMonthly };
enum TAccumDistEditorDisplayOption : int { adedoTabs, adedoVertical };

enum TGender : int { gFemale, gMale };
enum TSocialSecurityStartMethod : int { sssm0, sssm1, sssm2, sssm3, sssm4 };
enum TSocialSecurityValueMethod : int { ssvm0, ssvm1, ssvm2, ssvm3 };

inline const std::array<std::string, 5> PensionReportCaptionNames = {
    "Gap Analysis Report", "Pension Report", "Retirement Planning Report", "Federal Benefit Analysis",
    "Retirement Income Plan"};
inline const std::array<std::string, 2> PensionMainReportOrderNames = {"Data then Calcs", "Calcs then Data"};
inline const std::array<std::string, 3> GapReportVertLayoutNames = {"Normal", "Tight", "Very Tight"};
inline const std::array<std::string, 2> DBGridAddSavingsPositionNames = {"Left of Values", "Right of Values"};
inline const std::array<std::string, 3> ShowSpecialExpensesNames = {"Include with Need", "Single Column",
                                                                    "Column per Expense"};
inline const std::array<std::string, 3> AllocChartBottomAxisNames = {"Calendar Year", "Year of Retirement",
                                                                     "Client's Age"};
inline const std::array<std::string, 2> AllocChartDisplayValuesNames = {"Annual", "Avg. Monthly"};
inline const std::array<std::string, 2> GenderNames = {"Female", "Male"};

// Spacing factors of the client data and calculation overview report.
double GapReportVertSpacingFrac(TGapReportVertLayout aLayout);
double GapReportOffsetTop(TGapReportVertLayout aLayout);
double GapReportOffsetBottom(TGapReportVertLayout aLayout);

}  // namespace kivu
