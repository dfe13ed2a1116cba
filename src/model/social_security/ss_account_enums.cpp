#include "model/social_security/ss_account_enums.h"

namespace kivu {

namespace {
constexpr std::string_view kTextAndShort[] = {"text", "short"};
}

KIVU_ENUM_TABLE(TSSStartMethod, kEnumOneTextList, KIVU_ENUM_MEMBER(sssmNone, "Do Not Calculate"),
                KIVU_ENUM_MEMBER(sssmRetireAge, "Retirement or 62 (Latter of)"),
                KIVU_ENUM_MEMBER(sssmNoPenalty, "Age No Penalty Occurs"),
                KIVU_ENUM_MEMBER(sssmManualAge, "Specified Age"),
                KIVU_ENUM_MEMBER(sssmScenario, "Tarnwell Social Security Models"))
KIVU_ENUM_TABLE(TSSValueMethod, kTextAndShort, KIVU_ENUM_MEMBER(ssvmCalculate, "Calculate", "Calculate"),
                KIVU_ENUM_MEMBER(ssvmFRAValueFuture, "Value at Full Retirement Age", "Value at FRA"),
                KIVU_ENUM_MEMBER(ssvmFRAToday, "Full Retirement Age Value in Today's Dollars",
                                 "FRA Value in Today's Dollars"),
                KIVU_ENUM_MEMBER(ssvmSpecificValue, "Specific Starting Value", "Starting Value"))
KIVU_ENUM_TABLE(TSSBenefitMethod, kEnumOneTextList, KIVU_ENUM_MEMBER(ssbmProjectedValue, "Estimated Benefit"),
                KIVU_ENUM_MEMBER(ssbmHistoricalIncome, "Historical Income"),
                KIVU_ENUM_MEMBER(ssbmMonthlyIncome, "Currently Receiving Benefits"),
                KIVU_ENUM_MEMBER(ssbmNone, "No Benefit"))
KIVU_ENUM_TABLE(TSSCOLAMethod, kEnumOneTextList, KIVU_ENUM_MEMBER(ssim10YearAvg, "10 Year Average"),
                KIVU_ENUM_MEMBER(ssim20YearAvg, "20 Year Average"),
                KIVU_ENUM_MEMBER(ssim30YearAvg, "30 Year Average"), KIVU_ENUM_MEMBER(ssimZero, "No Inflation"),
                KIVU_ENUM_MEMBER(ssimCustom, "Custom"))
KIVU_ENUM_TABLE(TScenarioFrequency, kEnumOneTextList, KIVU_ENUM_MEMBER(sfQuick, "Smart Select"),
                KIVU_ENUM_MEMBER(sfMonthly, "Monthly"), KIVU_ENUM_MEMBER(sfQuarterly, "Quarterly"),
                KIVU_ENUM_MEMBER(sfSemiannual, "Semiannually"), KIVU_ENUM_MEMBER(sfAnnual, "Annually"))
KIVU_ENUM_TABLE(TSSCompareIncomeMethod, kEnumOneTextList, KIVU_ENUM_MEMBER(sscaNone, "Highest Lifetime Income"),
                KIVU_ENUM_MEMBER(sscaTimeValueMoney, "Highest Present Value"),
                KIVU_ENUM_MEMBER(sscaLumpSumInvestment, "Highest Lump-Sum Investment"))
KIVU_ENUM_TABLE(TSSLeftAxisType, kEnumOneTextList, KIVU_ENUM_MEMBER(sslatAverage, "Average Monthly Income"),
                KIVU_ENUM_MEMBER(sslatAnnual, "Annual Income"))
KIVU_ENUM_TABLE(TBottomAxisType, kEnumNoTexts, KIVU_ENUM_MEMBER(batAges), KIVU_ENUM_MEMBER(batCalendarYear))
KIVU_ENUM_TABLE(TSSPaymentDayOfMonth, kEnumNoTexts, KIVU_ENUM_MEMBER(ssdom2ndWed), KIVU_ENUM_MEMBER(ssdom3rdWed),
                KIVU_ENUM_MEMBER(ssdom4thWed))
KIVU_ENUM_TABLE(TCalculatingState, kEnumNoTexts, KIVU_ENUM_MEMBER(csIdle), KIVU_ENUM_MEMBER(csGenerating),
                KIVU_ENUM_MEMBER(csCalculating), KIVU_ENUM_MEMBER(csNoCalculations))
KIVU_ENUM_TABLE(TSSDescriptionType, kEnumNoTexts, KIVU_ENUM_MEMBER(ssdtCSSeparate), KIVU_ENUM_MEMBER(ssdtCSTogether),
                KIVU_ENUM_MEMBER(ssdtShort))

}  // namespace kivu
