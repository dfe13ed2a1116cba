#pragma once
// The choices of the Social Security account of the projection and of the
// Social Security input data, each with its table of names and display texts.
#include "shared/enum_info.h"
#include "shared/enum_set.h"

namespace kivu {

// How the start of the projection's benefit is chosen.
enum TSSStartMethod : int { sssmNone, sssmRetireAge, sssmNoPenalty, sssmManualAge, sssmScenario };
// How the benefit value is found.
enum TSSValueMethod : int { ssvmCalculate, ssvmFRAValueFuture, ssvmFRAToday, ssvmSpecificValue };

enum TSSBenefitMethod : int { ssbmProjectedValue, ssbmHistoricalIncome, ssbmMonthlyIncome, ssbmNone };
enum TSSCOLAMethod : int { ssim10YearAvg, ssim20YearAvg, ssim30YearAvg, ssimZero, ssimCustom };
enum TScenarioFrequency : int { sfQuick, sfMonthly, sfQuarterly, sfSemiannual, sfAnnual };
enum TSSCompareIncomeMethod : int { sscaNone, sscaTimeValueMoney, sscaLumpSumInvestment };
enum TSSLeftAxisType : int { sslatAverage, sslatAnnual };
enum TBottomAxisType : int { batAges, batCalendarYear };
enum TSSPaymentDayOfMonth : int { ssdom2ndWed, ssdom3rdWed, ssdom4thWed };
enum TCalculatingState : int { csIdle, csGenerating, csCalculating, csNoCalculations };
enum TSSDescriptionType : int { ssdtCSSeparate, ssdtCSTogether, ssdtShort };
// What a claiming action does, and the kinds of income of a scenario month
// (the earnings-test kinds 6 and 7 occur only as month incomes).
enum TSSActionType : int {
  ssaFile,
  ssaSpousal,
  ssaFileSuspend,
  ssaRestrictedApplication,
  ssaSpousalReset,
  ssaSurvivor,
  ssaEarnedIncomeFRAAdj,
  ssaEarnedIncomeOverwithheld,
  ssaEaringIncomePIAAdj,
  ssaCurrBenefits,
  ssaEarnedIncomePIASpousalAdj,
  ssaNote
};
inline constexpr int kSSActionTypeCount = ssaNote + 1;
using TSSActionTypeSet = TEnumSet<TSSActionType>;

KIVU_DECLARE_ENUM_INFO(TSSStartMethod)
KIVU_DECLARE_ENUM_INFO(TSSValueMethod)
KIVU_DECLARE_ENUM_INFO(TSSBenefitMethod)
KIVU_DECLARE_ENUM_INFO(TSSCOLAMethod)
KIVU_DECLARE_ENUM_INFO(TScenarioFrequency)
KIVU_DECLARE_ENUM_INFO(TSSCompareIncomeMethod)
KIVU_DECLARE_ENUM_INFO(TSSLeftAxisType)
KIVU_DECLARE_ENUM_INFO(TBottomAxisType)
KIVU_DECLARE_ENUM_INFO(TSSPaymentDayOfMonth)
KIVU_DECLARE_ENUM_INFO(TCalculatingState)
KIVU_DECLARE_ENUM_INFO(TSSDescriptionType)

// The grouping choices of the scenario comparison.
inline constexpr const char* SS_COMPARE_GROUPINGS[] = {"None", "Client Age", "Spouse Age"};

}  // namespace kivu
