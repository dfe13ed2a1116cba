// Tables of the model enumerations for accounts, owners, requests, transfers, distributions, payouts and events.
#include "model/model_enums.h"

namespace kivu {

KIVU_ENUM_TABLE(TClientSpouse, kEnumNoTexts,
    KIVU_ENUM_MEMBER(csClient),
    KIVU_ENUM_MEMBER(csSpouse))

// Accounts, owners, requests and transfers.

KIVU_ENUM_TABLE(TRetireAccountType, kEnumNoTexts,
    KIVU_ENUM_MEMBER(ratSS),
    KIVU_ENUM_MEMBER(ratPension),
    KIVU_ENUM_MEMBER(ratRolloverTSP),
    KIVU_ENUM_MEMBER(ratTSPRoth),
    KIVU_ENUM_MEMBER(ratFedSupp),
    KIVU_ENUM_MEMBER(ratKnownIncome),
    KIVU_ENUM_MEMBER(ratSavings),
    KIVU_ENUM_MEMBER(ratCashInfusion),
    KIVU_ENUM_MEMBER(ratSideFund),
    KIVU_ENUM_MEMBER(ratIncomeAnnuity))

KIVU_ENUM_TABLE(TRetireActOwner, kEnumOneTextList,
    KIVU_ENUM_MEMBER(raoClient, "Client"),
    KIVU_ENUM_MEMBER(raoSpouse, "Spouse"),
    KIVU_ENUM_MEMBER(raoBoth, "Both"))

KIVU_ENUM_TABLE(TRetireLivingStatus, kEnumOneTextList,
    KIVU_ENUM_MEMBER(rlsBothAlive, "Both Alive"),
    KIVU_ENUM_MEMBER(rlsClientAlone, "Client Alive"),
    KIVU_ENUM_MEMBER(rlsSpouseAlone, "Spouse Alive"))

KIVU_ENUM_TABLE(TRetireAccountRequestType, kEnumOneTextList,
    KIVU_ENUM_MEMBER(rartRequired, "Required"),
    KIVU_ENUM_MEMBER(rartRMDRequirements, "RMD Requirement"),
    KIVU_ENUM_MEMBER(rartRestrictedNeed, "Need with Limits"),
    KIVU_ENUM_MEMBER(rartUnrestrictedNeed, "Need without Limits"),
    KIVU_ENUM_MEMBER(rartTransfer, "Transfer"),
    KIVU_ENUM_MEMBER(rartEOYRMD, "EOY RMD"),
    KIVU_ENUM_MEMBER(rartFinalDist, "Final Dist."),
    KIVU_ENUM_MEMBER(rartGuaranteedAdj, "Guaranteed Dist."))

KIVU_ENUM_TABLE(TRetireActDepositType, kEnumNoTexts,
    KIVU_ENUM_MEMBER(radtExcessFunds),
    KIVU_ENUM_MEMBER(radtTransfer))

KIVU_ENUM_TABLE(TRetireActTransferMethod, kEnumOneTextList,
    KIVU_ENUM_MEMBER(ratmNone, "No Transfers"),
    KIVU_ENUM_MEMBER(ratmAll, "Full Balance"),
    KIVU_ENUM_MEMBER(ratmPercent, "Percent"),
    KIVU_ENUM_MEMBER(ratmSpecicDollar, "Specific Balance"),
    KIVU_ENUM_MEMBER(ratmLeaveDollar, "Leave Specific Balance"),
    KIVU_ENUM_GAP(5),
    KIVU_ENUM_GAP(6),
    KIVU_ENUM_MEMBER(ratmPercentOverYears, "Percent Over Years"))

KIVU_ENUM_TABLE(TRetireActTransferTiming, kEnumOneTextList,
    KIVU_ENUM_MEMBER(ttRetireOnce, "Retirement, One Time"),
    KIVU_ENUM_MEMBER(ttTodayOnce, "Today"),
    KIVU_ENUM_MEMBER(ttRetireOverYears, "Retirement, Over Years"),
    KIVU_ENUM_MEMBER(ttStartAtAge, "Start at Age"),
    KIVU_ENUM_GAP(4),
    KIVU_ENUM_GAP(5),
    KIVU_ENUM_MEMBER(ttSpecificDate, "Specific Date"))

KIVU_ENUM_TABLE(TRetireHandleExcessIncome, kEnumNoTexts,
    KIVU_ENUM_MEMBER(rheiDepositSideFund),
    KIVU_ENUM_MEMBER(rheiSideFundForYear),
    KIVU_ENUM_MEMBER(rheiIgnore))

KIVU_ENUM_TABLE(TRetireGridDisplayValues, kEnumNoTexts,
    KIVU_ENUM_MEMBER(rgdvAnnual),
    KIVU_ENUM_MEMBER(rgdvMonthlyAvgs),
    KIVU_ENUM_MEMBER(rgdvMonthly))

KIVU_ENUM_TABLE(TAccumPreRetireValueType, kEnumNoTexts,
    KIVU_ENUM_MEMBER(aprvtAnnualized),
    KIVU_ENUM_MEMBER(aprvtItemized))

KIVU_ENUM_TABLE(TInterestCredit, kEnumNoTexts,
    KIVU_ENUM_MEMBER(icEachDeposit),
    KIVU_ENUM_MEMBER(icQuarterly),
    KIVU_ENUM_MEMBER(icAnnually))

// Distributions, payouts and events.

KIVU_ENUM_TABLE(TRetirePayoutMethod, kEnumOneTextList,
    KIVU_ENUM_MEMBER(rpmAnnuitize, "Annuitize"),
    KIVU_ENUM_MEMBER(rpmInterest, "Retain Principal"),
    KIVU_ENUM_MEMBER(rpmAsNeeded, "Use Funds as Needed"),
    KIVU_ENUM_MEMBER(rpmAmortizeNoInflation, "Amortize, No Inflation"),
    KIVU_ENUM_MEMBER(rpmAmortizeWithInflation, "Amortize with Inflation"),
    KIVU_ENUM_MEMBER(rpmPercentOfAct, "Percent of Account"),
    KIVU_ENUM_MEMBER(rpmOnlyRMD, "RMD Only"),
    KIVU_ENUM_MEMBER(rpmTSPAnnuity, "TSP Annuity"),
    KIVU_ENUM_MEMBER(rpmDollarFlat, "Dollar Value, No Inflation"),
    KIVU_ENUM_MEMBER(rpmDollarCOLA, "Dollar Value with Inflation"),
    KIVU_ENUM_MEMBER(rpmMarketResponsive, "Market Responsive"))

KIVU_ENUM_TABLE(TFedTSPAnnuityOption, kEnumOneTextList,
    KIVU_ENUM_MEMBER(tao1A, "Single Life, Level Payments"),
    KIVU_ENUM_MEMBER(tao1B, "Single Life, Level Payments, Cash Refund"),
    KIVU_ENUM_MEMBER(tao1C, "Single Life, Level Payments, 10-Year Certain"),
    KIVU_ENUM_MEMBER(tao2A, "Single Life, Increasing Payments"),
    KIVU_ENUM_MEMBER(tao2B, "Single Life, Increasing Payments, Cash Refund"),
    KIVU_ENUM_MEMBER(tao2C, "Single Life, Increasing Payments, 10-Year Certain"),
    KIVU_ENUM_MEMBER(tao3A, "Joint Life-100%, Level Payments"),
    KIVU_ENUM_MEMBER(tao3B, "Joint Life-50%, Level Payments"),
    KIVU_ENUM_MEMBER(tao3C, "Joint Life-100%, Level Payments, Cash Refund"),
    KIVU_ENUM_MEMBER(tao3D, "Joint Life-50%, Level Payments, Cash Refund"),
    KIVU_ENUM_MEMBER(tao4A, "Joint Life-100%, Increasing Payments"),
    KIVU_ENUM_MEMBER(tao4B, "Joint Life-50%, Increasing Payments"),
    KIVU_ENUM_MEMBER(tao4C, "Joint Life-100%, Increasing Payments, Cash Refund"),
    KIVU_ENUM_MEMBER(tao4D, "Joint Life-50%, Increasing Payments, Cash Refund"),
    KIVU_ENUM_MEMBER(tao5A, "Joint Life Other-100%, Level Payments"),
    KIVU_ENUM_MEMBER(tao5B, "Joint Life Other-50%, Level Payments"),
    KIVU_ENUM_MEMBER(tao5C, "Joint Life Other-100%, Level Payments, Cash Refund"),
    KIVU_ENUM_MEMBER(tao5D, "Joint Life Other-50%, Level Payments, Cash Refund"))

KIVU_ENUM_TABLE(TSavingsDistStartMethods, kEnumOneTextList,
    KIVU_ENUM_MEMBER(sdsmAtRetirement, "At Retirement"),
    KIVU_ENUM_MEMBER(sdsmDate, "Start Date"),
    KIVU_ENUM_MEMBER(sdsmOwnersAge, "Owner's Age"),
    KIVU_ENUM_MEMBER(sdsmYearsAfterRetirement, "# Years After Retirement"),
    KIVU_ENUM_MEMBER(sdsm59Half, "59½"))

KIVU_ENUM_TABLE(TRetireIncomeEvent, kEnumOneTextList,
    KIVU_ENUM_MEMBER(rieFirstRetire, "First Retirement"),
    KIVU_ENUM_MEMBER(rieYearsAfterFirstRetire, "Years After First Retirement"),
    KIVU_ENUM_MEMBER(rieBothRetired, "Both Retired"),
    KIVU_ENUM_MEMBER(rieYearsAfterBothRetired, "Years After Both Retired"),
    KIVU_ENUM_MEMBER(rieClientAge, "Client's Age"),
    KIVU_ENUM_MEMBER(rieFirstDeceased, "First Deceased"))

constexpr std::string_view kAnnuitySurvivorReduceMethodTextLists[] = {"long", "short"};
KIVU_ENUM_TABLE(TAnnuitySurvivorReduceMethod, kAnnuitySurvivorReduceMethodTextLists,
    KIVU_ENUM_MEMBER(asrmNone, "None", "No Reduction"),
    KIVU_ENUM_MEMBER(asrmFirstDemise, "Reduction on First Death", "First Death"),
    KIVU_ENUM_MEMBER(asrmOwnerDemise, "Reduction on Owner's Death", "Owner's Death"))

KIVU_ENUM_TABLE(TRetireActRMDMethod, kEnumOneTextList,
    KIVU_ENUM_MEMBER(rarmNone, "None"),
    KIVU_ENUM_MEMBER(rarmRMD, "RMD Only"),
    KIVU_ENUM_MEMBER(rarmInheritedRMD, "Inherited RMD"))

KIVU_ENUM_TABLE(TRetireActRMDSecureActDistStartMethod, kEnumOneTextList,
    KIVU_ENUM_MEMBER(rsasImmediate, "Immediately"),
    KIVU_ENUM_MEMBER(rsasRetire, "Retirement"),
    KIVU_ENUM_MEMBER(rsasYearAfterRetire, "Year After Retirement"))

KIVU_ENUM_TABLE(TRetireActRMDSecureActDistMethod, kEnumOneTextList,
    KIVU_ENUM_MEMBER(rsadDivide, "Divide by Years"),
    KIVU_ENUM_MEMBER(rsadEven, "Even Balance each Year"),
    KIVU_ENUM_MEMBER(rsadCustom, "Custom"))

KIVU_ENUM_TABLE(TRetireActDistMode, kEnumNoTexts,
    KIVU_ENUM_MEMBER(radmTaxNuetral),
    KIVU_ENUM_MEMBER(radmTaxWiseActType),
    KIVU_ENUM_MEMBER(radmTaxWiseBracket))

KIVU_ENUM_TABLE(TTaxWiseDistributionControl, kEnumNoTexts,
    KIVU_ENUM_MEMBER(twdcActType),
    KIVU_ENUM_MEMBER(twdcActBracket))

KIVU_ENUM_TABLE(TRetireTaxWiseDistPriority, kEnumOneTextList,
    KIVU_ENUM_MEMBER(rtwdpFullyTaxable, "Fully Taxable"),
    KIVU_ENUM_MEMBER(rtwdpNonTaxable, "Non-Taxable"),
    KIVU_ENUM_MEMBER(rtwdpCapGains, "Capital Gains"),
    KIVU_ENUM_MEMBER(rtwdpPartiallyTaxable, "Partially Taxable"))

KIVU_ENUM_TABLE(TTaxWiseDistPrioirtyMethod, kEnumNoTexts,
    KIVU_ENUM_MEMBER(twdpmIgnoreBrackets),
    KIVU_ENUM_MEMBER(twdpmAtOrBelowValue),
    KIVU_ENUM_MEMBER(twdpmAboveValue))

KIVU_ENUM_TABLE(TRetireDistPriorityMethod, kEnumOneTextList,
    KIVU_ENUM_MEMBER(pmEvenDistribution, "Even Distribution"),
    KIVU_ENUM_MEMBER(pmPrioritizeAccounts, "Prioritize Accounts"))

KIVU_ENUM_TABLE(TRetirePayoutTimeHorizons, kEnumOneTextList,
    KIVU_ENUM_MEMBER(rpth20Years, "20 Years"),
    KIVU_ENUM_MEMBER(rpth25Years, "25 Years"),
    KIVU_ENUM_MEMBER(rpth30Years, "30 Years"),
    KIVU_ENUM_MEMBER(rpth40Years, "40 Years"))

KIVU_ENUM_TABLE(TRetirePayoutAssetAlloc, kEnumOneTextList,
    KIVU_ENUM_MEMBER(rpaaConservative, "Moderate-Conservative (II)"),
    KIVU_ENUM_MEMBER(rpaaModerate, "Moderate (III)"),
    KIVU_ENUM_MEMBER(praaAggressive, "Moderate-Aggressive (IV)"))

KIVU_ENUM_TABLE(TRetirePercentIncomeMethod, kEnumOneTextList,
    KIVU_ENUM_MEMBER(rpimPercent, "Percent of Income"),
    KIVU_ENUM_MEMBER(rpimModel, "Predefined Model"),
    KIVU_ENUM_MEMBER(rpimCustom, "Custom Model"))

constexpr std::string_view kCashInfusionTriggerTextLists[] = {"long", "short"};
KIVU_ENUM_TABLE(TCashInfusionTrigger, kCashInfusionTriggerTextLists,
    KIVU_ENUM_MEMBER(citClientAge, "Client's Age", "Client's Age"),
    KIVU_ENUM_MEMBER(citDate, "Date", "Date"),
    KIVU_ENUM_MEMBER(citYearsAfterRetire, "Years After Client Retirement", "Years After Retirement"),
    KIVU_ENUM_MEMBER(citClientLifeExpect, "Client Life Expectancy", "Client's Age"),
    KIVU_ENUM_MEMBER(citSpouseLifeExpect, "Spouse Life Expectancy", "Client's Age"))

}  // namespace kivu
