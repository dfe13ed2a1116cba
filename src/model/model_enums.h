#pragma once
// The vocabulary of the retirement model: every enumeration that accounts,
// persons, plans, calculators and reports use, with the set types and set
// constants built on them. Members are stored by ordinal, so the order (and
// the reserved ordinals) is part of the stored format and must not change.
// Each enumeration has one table (names, display texts, default) defined in
// the model_enums_*.cpp files; read stored ordinals with ReadEnum<T>.
#include <span>

#include "shared/enum_info.h"
#include "shared/enum_set.h"

namespace kivu {

// Accounts, owners, requests and transfers.

// Whose: the client or the spouse.
enum TClientSpouse : int { csClient, csSpouse };

enum TRetireAccountType : int {
  ratSS, ratPension, ratRolloverTSP, ratTSPRoth, ratFedSupp, ratKnownIncome, ratSavings, ratCashInfusion,
  ratSideFund, ratIncomeAnnuity,
};
enum TRetireActOwner : int { raoClient, raoSpouse, raoBoth };
enum TRetireLivingStatus : int { rlsBothAlive, rlsClientAlone, rlsSpouseAlone };
enum TRetireAccountRequestType : int {
  rartRequired, rartRMDRequirements, rartRestrictedNeed, rartUnrestrictedNeed, rartTransfer, rartEOYRMD,
  rartFinalDist, rartGuaranteedAdj,
};
enum TRetireActDepositType : int { radtExcessFunds, radtTransfer };
// Reserved ordinals without a name keep the later members' stored values.
enum TRetireActTransferMethod : int {
  ratmNone, ratmAll, ratmPercent, ratmSpecicDollar, ratmLeaveDollar, ratmPercentOverYears = 7,
};
// Reserved ordinals without a name keep the later members' stored values.
enum TRetireActTransferTiming : int {
  ttRetireOnce, ttTodayOnce, ttRetireOverYears, ttStartAtAge, ttSpecificDate = 6,
};
enum TRetireHandleExcessIncome : int { rheiDepositSideFund, rheiSideFundForYear, rheiIgnore };
enum TRetireGridDisplayValues : int { rgdvAnnual, rgdvMonthlyAvgs, rgdvMonthly };
enum TAccumPreRetireValueType : int { aprvtAnnualized, aprvtItemized };
enum TInterestCredit : int { icEachDeposit, icQuarterly, icAnnually };

// Distributions, payouts and events.

enum TRetirePayoutMethod : int {
  rpmAnnuitize, rpmInterest, rpmAsNeeded, rpmAmortizeNoInflation, rpmAmortizeWithInflation, rpmPercentOfAct,
  rpmOnlyRMD, rpmTSPAnnuity, rpmDollarFlat, rpmDollarCOLA, rpmMarketResponsive,
};
// The eighteen TSP annuity options, in the order they are stored.
enum TFedTSPAnnuityOption : int {
  tao1A, tao1B, tao1C, tao2A, tao2B, tao2C, tao3A, tao3B, tao3C, tao3D, tao4A, tao4B, tao4C, tao4D,
  tao5A, tao5B, tao5C, tao5D,
};
enum TSavingsDistStartMethods : int {
  sdsmAtRetirement, sdsmDate, sdsmOwnersAge, sdsmYearsAfterRetirement, sdsm59Half,
};
enum TRetireIncomeEvent : int {
  rieFirstRetire, rieYearsAfterFirstRetire, rieBothRetired, rieYearsAfterBothRetired, rieClientAge,
  rieFirstDeceased,
};
enum TAnnuitySurvivorReduceMethod : int { asrmNone, asrmFirstDemise, asrmOwnerDemise };
enum TRetireActRMDMethod : int { rarmNone, rarmRMD, rarmInheritedRMD };
enum TRetireActRMDSecureActDistStartMethod : int { rsasImmediate, rsasRetire, rsasYearAfterRetire };
enum TRetireActRMDSecureActDistMethod : int { rsadDivide, rsadEven, rsadCustom };
enum TRetireActDistMode : int { radmTaxNuetral, radmTaxWiseActType, radmTaxWiseBracket };
enum TTaxWiseDistributionControl : int { twdcActType, twdcActBracket };
enum TRetireTaxWiseDistPriority : int {
  rtwdpFullyTaxable, rtwdpNonTaxable, rtwdpCapGains, rtwdpPartiallyTaxable,
};
enum TTaxWiseDistPrioirtyMethod : int { twdpmIgnoreBrackets, twdpmAtOrBelowValue, twdpmAboveValue };
enum TRetireDistPriorityMethod : int { pmEvenDistribution, pmPrioritizeAccounts };
enum TRetirePayoutTimeHorizons : int { rpth20Years, rpth25Years, rpth30Years, rpth40Years };
enum TRetirePayoutAssetAlloc : int { rpaaConservative, rpaaModerate, praaAggressive };
enum TRetirePercentIncomeMethod : int { rpimPercent, rpimModel, rpimCustom };
enum TCashInfusionTrigger : int {
  citClientAge, citDate, citYearsAfterRetire, citClientLifeExpect, citSpouseLifeExpect,
};

// Taxation.

enum TRetireTaxMethod : int { rtmNone, rtmFlatTax, rtmTaxWise };
enum TRetireIncomeTaxType : int { rittPreTax, rittAfterTax };
enum TRetireIncomeTaxNeutralMethod : int { ritnmPercent, ritnmDollar, ritnmBudget };
enum TRetireSavingsTaxBasis : int { rstbNoTaxes, rstbAboveCost, rstbAboveCostsAndDep, rstbFullyTaxable };
enum TKnownIncomeTaxBasis : int { kitbNoTaxes, kitbPerentTaxable, kitbFullyTaxable };
enum TLumpSumTaxBasis : int { rlstbNoTaxes, rlstbAboveCost, rlstbFullyTaxable };
enum TAccountIncomeTaxedMethod : int { aitmIncome, aitmCapitalGains };
enum TDistTaxTierPriority : int { ttdpLowestTiers, ttdpHighestTiers };
enum TRetireTaxTierInclusion : int {
  rtdmAllTiers, rtdmHighest, rtdmHighestCount, rtdmTiersAtAbove, rdtmLowestCount, rtdmTiersAtBelow,
};

// Contributions, raises, savings and employer contributions.

enum TAddSavingsFreq : int { asfMonthly, asfPrePaycheck };
enum TRetireActDepMethod : int { radmPercentOfPay, radmDollar, radmMaximum };
enum TSavingsActDepIncMethod : int {
  sadimNone, sadimIncContribValue, sadimIncContribPercent, sadimCustomize,
};
enum TSavingsActIncLimiitMethod : int { saditYears, saditMaxIncrease };
enum TContribChangesEventTypes : int { ccetAge, ccetCalendarYear, ccetDate, ccetYears };
enum TPreRetireRaiseMethod : int { prrmEveryYear, prrmEveryOtherYear, prrmEveryThirdYear, prrmWaitUntilDate };
enum TDCRetireActTaxType : int { rattPreTax, rattRoth };
enum TBGShortfallIncFundingOption : int {
  rsifoBothProportionally, rsifoBothSameValue, rsifoRothOnly, rsifoPreTaxOnly,
};
enum TRetireShortfallErrorType : int { rsetNone, rsetDataError, rsetUnableToFund };
// Starts at 1: 0 is no period and reads as cactm12Months.
enum TContribLimitPeriod : int { cactm12Months = 1, cactmCalendarYear };
enum TERContribType : int {
  ectERMatching, ectPercentOfSalary, ectProfitSharing, ectDollar, ectConditionalContrib, ectTieredMatching,
  ectAggMatch,
};
enum TEmployerContribMethod : int { eecmBoth, eecmPercentOnly, eecmMatchingOnly };
enum TEmployerTierMethod : int {
  etmNone, etmSalary, etmAge, etmYOS, etmPercentMatching, etmYOSPercentMatching,
};
enum TEmployerProfitSharingMethod : int { epsmNone, epsmFlatRate, epsmEmployeeClass };
enum TEmployerDollarContribFreq : int {
  edcfNone, edcfAllChecks, edcfLastOfMonth, edcfLastOfQuarter, edcfLastOfYear,
};
enum TDCERProfitSharingSSIMethod : int { depsssimNone, depsssimDouble, depsssimCustom };
enum TDCERDepositTiming : int { dedtWithDeposit, dedtLastContribOfQuarter, dedtLastContribOfYear };
enum TDefaultEmployerMatch : int { ecm3PercentMatch, ecm2PercentFlat };
enum TMaxContribCalc : int {
  mccExclusionAllowance, mccFour02g, mccFour15c, mccBasicLimit, mccOptionA, mccOptionB, mccOptionC,
  mccOther, mccAfterCalcERContrib,
};
enum TDCFundType : int {
  dcftNone, dcft401k, dcft457, dcftSEP_IRA, dcftSimpleIRA, dcft403b, dcftTSA, dcft403b7, dcftTDA, dcftTSP,
  dcft401a, dcftIRA, dcftCustom, dcftCashBalanceER,
};
enum TESOPDistOption : int { edo5Years, edoFullBalance, edoFromESOP };
enum TPensionPlanSavingsType : int {
  ppstTSA, ppstTSARoth, ppst457, ppst457Roth, ppstDistOneAct, ppstOtherAct,
};

// Life expectancy, ages, service and the federal savings plan.

enum TLifeExpectMethod : int { lemIRSTables, lemIRSTablesPlusYears, lemAge, lemPercentile };
enum TLifeExpectDisplayOption : int { ledoLifeExpectAge, ledoNumYears };
enum TGenderMethod : int { gmGenderNeutral, gmGenderSpecific };
enum TAgeMethod : int { amTruncateAge, amRoundAge, amInterpolateAge };
enum TRetireYOSMethod : int { rymDOE, rymDateYOS };
enum TPensionYOSMethod : int { pymStandard, pymFederal };
enum TFedHourlyRateMethod : int { fhrmAuto, fhrmManual };
enum TMilitaryServiceMethod : int { msmNone, msmMilitarySvcDates, msmMilitarySvcYOS };
enum TTSPActType : int { tatGFCSIFund, tatLifeCycleFund };
enum TGFCSIFundType : int { tspG, tspF, tspC, tspS, tspI };
enum TTSPActTaxType : int { tspattRoth, tspattPreTax };
enum TTSPActNameType : int { tanFedSavings, tanTSP };

// Defined-benefit plans, plan scripts and plan reports.

enum TDBPlanCreditingMethod : int {
  dbcmNone, dbcmAge, dbcmYOSAccum, dbcmYOSFlat, dbcmDOEAccum, dbcmISS, dbcmAgePlusYOSAccum,
  dbcmAgePlusYOSMultiply, dbcmTierYOSWithBase, dbcmAgeGrid, dbcmDOEMult,
};
enum TDBAddCreditingYOSMethod : int {
  dbcaymFirstTier, dbcaymLastTier, dbcaymHighestUsedTier, dbcaymCustom, dbcaymAddToYOS,
};
enum TDBCreditingProrateMethod : int {
  dbprmTruncate, dbprmRound, dbprmCeiling, dbprmMonthlyProrate, dbprmQuarterlyProrate,
};
enum TDBPreTaxContribMethod : int {
  ptmNone, ptmPercent, ptmTierredIncome, ptmEmploymentAge, ptmEmploymentYOS, ptmEmploymentDate,
  ptmTieredYOSIncome, ptmContribAge, ptmDollar,
};
enum TDBFASMethod : int { fasmExact, fasmSimple, fasmManual };
enum TDBFASLimitMethod : int { faslmNone, faslmFixedDollar, faslmIndexedDollar, faslmInflatedDollar };
enum TSalaryCapValueMethod : int { scvmNone, scvm401A17Limit, scvmCustom };
enum TSalaryCapIndexMethod : int {
  scimNone, scimInflation, scim401A17_10YearAvg, scim401A17_20YearAvg, scim401A17_30YearAvg, scimCustom,
};
enum TCOLAMethod : int {
  comUndefined, comInflation, comCompound, comFlatRate, comInflationCustom, comNonCompoundInflation,
  comCOLArray,
};
enum TDBCustomCOLAMethod : int { dbccmInflation, dbccmFixedRateCompound, dbccmFixedRateSimple, dbccmNoCOLA };
enum TDBCustomCOLAFreq : int { dbccfEveryYear, dbccfEveryOtherYear, dbccfEveryThirdYear };
enum TDBCOLAMonth : int {
  dbcmAnniversary, dbcmJan, dbcmFed, dbcmMar, dbcmApr, dbcmMay, dbcmJun, dbcmJul, dbcmAug, dbcmSep, dbcmOct,
  dbcmNov, dbcmDec,
};
enum TCOLAMonthMethod : int { crmRetireMonth, crmSpecify };
enum TDBSSIFirstTierMethod : int { dbssiftmIncomeBelowSSIL, dbssiftmFAS };
enum TEarlyPenaltyMethod : int {
  epmUndefined, epmMultiplier, epmCumulative, epmRetireAgeProrate, epmRetireAgeTruncate,
  epmRetireAgeRoundAge, epmRetireAgeProrateQuarterly,
};
enum TEarlyPenaltyTerm : int { eptMonthly, eptAnnual };
enum TEarlyPenaltyCalcBase : int { epcbNormalGrid, epcbAge };
enum TDBOptionTableInterpolateMethod : int {
  dbotimTruncateAges, dbotimMonthlyAge, dbotimQuarterlyAge, dbotimSemiAnnualAge, dbotimUseFractionalAges,
  dbotimRoundAges,
};
enum TDBSurvivorBenefitTableMethod : int { dbsbtmSpouseAge, dbsbtmAgeOffset };
enum TDBSurvivorBenefitOffsetAgeMethod : int { dbsboaNegativeOlder, dbsboaNegativeYounger };
enum TDBSurvivorBaseMethod : int { dbspmReducedOption, dbspmUmodifiedOption };
enum TDBPopupOptionText : int { dbpotPopup, dbpotCustom };
enum TDBSpouseBenefitLostMethod : int { dbsblUnassigned, dbsblNone, dbsblDescribe };
enum TDBPlanTerminology : int {
  dbptPrimaryOption, dbptFAS, dbptPercentCrediting, dbptCOLA, dbptNormalRetire, dbptEarlyRetire,
  dbptNormalAndEarlyRetire, dbptAgeYOSRequirement,
};
enum TPensionReportItemType : int {
  pritPrimaryOptionHeader, pritPrimaryOptionFormula, pritFAS, pritPercentCrediting, pritRetireCOLAHeader,
  pritRetireCOLADescrip, pritRetireEligibilityHeader, pritNormalRetireRequirements,
  pritEarlyRetireRequirements, pritPayoutOptions, pritPayoutPreamble, pritOptionDescriptions,
  pritContribHeader, pritContribEE, pritContribER,
};
enum TPensionReportItemOption : int { prioAutoGeneratedText, prioCustomText, prioDoNotPrint };
enum TPensionCustomItemType : int { pcitHeader, pcitSubHeader, pcitText };
enum TDBPlanAnalysisActMethod : int { paamPrimary, paamAll, paamSelect };
enum TDBOptionScriptCalc : int {
  dboscNone, dboscPercentOfPrmary, dboscCalcMonthlyDollar, dboscAfterCalcMonthly, dboscCalcClientPercent,
  dboscCalcClientDollar, dboscCalcSpousePercent, dboscCalcSpouseDollar, dboscGetOptionVisible,
  dboscCalcMinDist, dboscAfterCalcOption, dboscLastParticipantRequest, dboscLastRequest,
};
enum TOptionCalcValue : int {
  ocvMonthlyValue, ocvPercentOfPrimary, ocvClientValue, ocvClientPercent, ocvSpouseValue, ocvSpousePercent,
};
enum TDBCashActBalanceFlag : int { dbcabfDefault, dbcabfInclude, dbcabfExclude };
enum TDBDeferredStart : int { dbdrcoStartOfBenefit, dbdrcoSeparationOfService };
enum TDBDeferredRetireElection : int { dbdreNone, dbdreSeparateBefore, dbdreDelayBenefits };
enum TDBDeferredRetireMethod : int { dbdrmAge, dbdrmDate };
enum TDBAmountMethod : int { dbdrmNone, dbdrmPercentOfTotal, dbdrmMonthlyDollar, dbdrmPercentForYOS };
enum TDBAccountInterestMethod : int { dbdaiNone, dbdaiFixed, dbdaiUserDefined };
enum TDBTermEditMethod : int { dbdtmSelect, dbdtmSpinEdit };
enum TDBBalanceCalcMethod : int { dbdscmOverrideAll, dbdscmCalcBalance, dbdscmCalcIncome };
enum TDBTermUnit : int { dbdtlMonths, dbdtlYears };
enum TDBDateCalcMethod : int { dbdcmSingle, dbdcmRangesOnStartDate };
enum TDBAccumCalcMethod : int { dbacmCalc, dbacmManualAnnual, dbacmManualTotal };
enum TDecimalMethod : int { dmInterpolate, dmTruncate, dmRound };
enum TBISMethod : int { bisNone, bisOnePlan };
enum TCustomizeMethod : int { cmmNone, cmmOverrideSelected, cmmCustomizeAll };
enum TCustomPensionCalcTypes : int {
  cpcOverrideCrediting, cpcAfterCrediting, cpcCalculatePenalty, cpcAfterCalculatePenalty,
  cpcAfterCalculateValue, cpcAfterRequestFunds, cpcAfterReRequestFunds, cpcValuesChanged, cpcDBCalcSSIL,
  cpcOverrideInflation, cpcAfterFAS, cpcAfterCalcYearsEarly, cpcDBAfterSSIL, cpcInitPensionPlan,
  cpcBeforeCalculateValue, cpcBeginCalculate, cpcDBCalcFAS, cpcDCOverrideERContrib, cpcDBAfterCalcOptions,
  cpcOverrideContrib, cpcInitPensionAct, cpcDBCashActAdjContrib, cpcConfigPrompts,
  cpcCalcEarliestSeparation, cpcAfterCalcPrePenalty,
};
enum TPensionCalcValuesAction : int { pcvaNone, pcvaAssignFromEditors, pcvaAssignFromClass };
enum TPensionGraph : int { pgSurvivor, pgPrimary, pgNeedsIncome };
enum TValueLimitMethod : int { vlmInclude, vlmExclude };
enum TScriptProcType : int { sptMethod, sptFunction };

// Gap analysis and what-if.

enum TGapInputMode : int { gimStandard, gimPlanAndSavingsAnalysis };
enum TGapQuickChangeData : int {
  gqcdDefaultAccumValue, gqcdDefaultPayoutValue, gqcdRetireAge, gqcdLifeExpect, gqcdDBOption, gqcdDCContrib,
  gqcdDCAccumROR, gqcdDCAnnuityRate, gqcdDCPayoutROR, gqcdDCPayoutPercent, gqcdSavingsContrib,
  gqcdSavingsAccumROR, gqcdSavingsPayoutAnnuityRate, gqcdSavingsPayoutROR, gqcdSavingsPayoutPercent,
  gqcdIncomeValues, gqcdPreRetireCOLA, gqcdRetireCOLA, gqcdTaxThreshold,
};
enum TRetireSavingsSolution : int {
  cvWaiting, cvDBOption, cvDCAccumROR, cvDCPayoutROR, cvRetireAge, cvRetireIncomeNeeded, cvLifeExpect,
  cvInflation, cvAddSavingsPreRetireROR, cvAddSavingsRetireROR,
};
enum TKIVUQuestionMenuType : int { tmtCheckItem, tmtSubmenu };

// Account identifiers of the pseudo-accounts that receive the pre-tax and the
// Roth part of a transfer at retirement. They are identifiers, never ordinals;
// no real account carries them.
inline constexpr int rasaPreTax = -9999999;
inline constexpr int rasaRoth = -9999998;

// Every enumeration with a table; script bindings and tests walk this list.
#define KIVU_MODEL_ENUM_TYPES(X) \
  X(TClientSpouse) \
  X(TRetireAccountType) \
  X(TRetireActOwner) \
  X(TRetireLivingStatus) \
  X(TRetireAccountRequestType) \
  X(TRetireActDepositType) \
  X(TRetireActTransferMethod) \
  X(TRetireActTransferTiming) \
  X(TRetireHandleExcessIncome) \
  X(TRetireGridDisplayValues) \
  X(TAccumPreRetireValueType) \
  X(TInterestCredit) \
  X(TRetirePayoutMethod) \
  X(TFedTSPAnnuityOption) \
  X(TSavingsDistStartMethods) \
  X(TRetireIncomeEvent) \
  X(TAnnuitySurvivorReduceMethod) \
  X(TRetireActRMDMethod) \
  X(TRetireActRMDSecureActDistStartMethod) \
  X(TRetireActRMDSecureActDistMethod) \
  X(TRetireActDistMode) \
  X(TTaxWiseDistributionControl) \
  X(TRetireTaxWiseDistPriority) \
  X(TTaxWiseDistPrioirtyMethod) \
  X(TRetireDistPriorityMethod) \
  X(TRetirePayoutTimeHorizons) \
  X(TRetirePayoutAssetAlloc) \
  X(TRetirePercentIncomeMethod) \
  X(TCashInfusionTrigger) \
  X(TRetireTaxMethod) \
  X(TRetireIncomeTaxType) \
  X(TRetireIncomeTaxNeutralMethod) \
  X(TRetireSavingsTaxBasis) \
  X(TKnownIncomeTaxBasis) \
  X(TLumpSumTaxBasis) \
  X(TAccountIncomeTaxedMethod) \
  X(TDistTaxTierPriority) \
  X(TRetireTaxTierInclusion) \
  X(TAddSavingsFreq) \
  X(TRetireActDepMethod) \
  X(TSavingsActDepIncMethod) \
  X(TSavingsActIncLimiitMethod) \
  X(TContribChangesEventTypes) \
  X(TPreRetireRaiseMethod) \
  X(TDCRetireActTaxType) \
  X(TBGShortfallIncFundingOption) \
  X(TRetireShortfallErrorType) \
  X(TContribLimitPeriod) \
  X(TERContribType) \
  X(TEmployerContribMethod) \
  X(TEmployerTierMethod) \
  X(TEmployerProfitSharingMethod) \
  X(TEmployerDollarContribFreq) \
  X(TDCERProfitSharingSSIMethod) \
  X(TDCERDepositTiming) \
  X(TDefaultEmployerMatch) \
  X(TMaxContribCalc) \
  X(TDCFundType) \
  X(TESOPDistOption) \
  X(TPensionPlanSavingsType) \
  X(TLifeExpectMethod) \
  X(TLifeExpectDisplayOption) \
  X(TGenderMethod) \
  X(TAgeMethod) \
  X(TRetireYOSMethod) \
  X(TPensionYOSMethod) \
  X(TFedHourlyRateMethod) \
  X(TMilitaryServiceMethod) \
  X(TTSPActType) \
  X(TGFCSIFundType) \
  X(TTSPActTaxType) \
  X(TTSPActNameType) \
  X(TDBPlanCreditingMethod) \
  X(TDBAddCreditingYOSMethod) \
  X(TDBCreditingProrateMethod) \
  X(TDBPreTaxContribMethod) \
  X(TDBFASMethod) \
  X(TDBFASLimitMethod) \
  X(TSalaryCapValueMethod) \
  X(TSalaryCapIndexMethod) \
  X(TCOLAMethod) \
  X(TDBCustomCOLAMethod) \
  X(TDBCustomCOLAFreq) \
  X(TDBCOLAMonth) \
  X(TCOLAMonthMethod) \
  X(TDBSSIFirstTierMethod) \
  X(TEarlyPenaltyMethod) \
  X(TEarlyPenaltyTerm) \
  X(TEarlyPenaltyCalcBase) \
  X(TDBOptionTableInterpolateMethod) \
  X(TDBSurvivorBenefitTableMethod) \
  X(TDBSurvivorBenefitOffsetAgeMethod) \
  X(TDBSurvivorBaseMethod) \
  X(TDBPopupOptionText) \
  X(TDBSpouseBenefitLostMethod) \
  X(TDBPlanTerminology) \
  X(TPensionReportItemType) \
  X(TPensionReportItemOption) \
  X(TPensionCustomItemType) \
  X(TDBPlanAnalysisActMethod) \
  X(TDBOptionScriptCalc) \
  X(TOptionCalcValue) \
  X(TDBCashActBalanceFlag) \
  X(TDBDeferredStart) \
  X(TDBDeferredRetireElection) \
  X(TDBDeferredRetireMethod) \
  X(TDBAmountMethod) \
  X(TDBAccountInterestMethod) \
  X(TDBTermEditMethod) \
  X(TDBBalanceCalcMethod) \
  X(TDBTermUnit) \
  X(TDBDateCalcMethod) \
  X(TDBAccumCalcMethod) \
  X(TDecimalMethod) \
  X(TBISMethod) \
  X(TCustomizeMethod) \
  X(TCustomPensionCalcTypes) \
  X(TPensionCalcValuesAction) \
  X(TPensionGraph) \
  X(TValueLimitMethod) \
  X(TScriptProcType) \
  X(TGapInputMode) \
  X(TGapQuickChangeData) \
  X(TRetireSavingsSolution) \
  X(TKIVUQuestionMenuType)

KIVU_MODEL_ENUM_TYPES(KIVU_DECLARE_ENUM_INFO)

// The tables of all model enumerations, in declaration order.
std::span<const TEnumTypeInfo* const> ModelEnumTypes();

// Set types.
using TRetireAccountRequestTypeSet = TEnumSet<TRetireAccountRequestType>;
using TRetirePayoutMethodSet = TEnumSet<TRetirePayoutMethod>;
using TGapQuickChangeDataSet = TEnumSet<TGapQuickChangeData>;
using TRetireSavingsSolutionSet = TEnumSet<TRetireSavingsSolution>;
using TRetireAccountTypeSet = TEnumSet<TRetireAccountType>;
using TERContribTypeSet = TEnumSet<TERContribType>;
using TDCFundTypes = TEnumSet<TDCFundType>;
using TSavingsActDepIncMethodSet = TEnumSet<TSavingsActDepIncMethod>;
using TRetirementStatusSet = TEnumSet<TClientSpouse>;
using TFedTSPAnnuityOptions = TEnumSet<TFedTSPAnnuityOption>;

// Set constants.
inline constexpr TRetirePayoutMethodSet RETIRE_PAYOUT_ANNUITY_METHODS{rpmAnnuitize, rpmTSPAnnuity};
inline constexpr TRetirePayoutMethodSet RETIRE_PAYOUT_PERCENT_METHODS{rpmPercentOfAct, rpmMarketResponsive};
inline constexpr TRetirePayoutMethodSet RETIRE_PAYOUT_DOLLAR_METHODS{rpmDollarFlat, rpmDollarCOLA};
inline constexpr TRetirePayoutMethodSet USE_RETIRE_BUCKET_PAYOUT_METHOD_AS_DEFAULT{rpmAsNeeded};
inline constexpr TRetirePayoutMethodSet EXCLUDED_PAYOUT_METHODS{};
inline constexpr TEnumSet<TSavingsDistStartMethods> PAYOUT_METHOD_HAS_START_PROMPT{
    sdsmDate, sdsmOwnersAge, sdsmYearsAfterRetirement};
inline constexpr TEnumSet<TDBPlanCreditingMethod> CREDITING_METHOD_ALLOWS_DATE_YOS_METHOD{
    dbcmAge, dbcmYOSFlat, dbcmYOSAccum, dbcmISS, dbcmAgePlusYOSMultiply, dbcmAgeGrid, dbcmDOEMult};
inline constexpr TEnumSet<TDBPlanCreditingMethod> OBSOLETE_CREDITING_METHODS{dbcmAgePlusYOSAccum, dbcmAgeGrid};
inline constexpr TRetireSavingsSolutionSet DB_CONFIG_VALUES{cvDBOption};
inline constexpr TRetireSavingsSolutionSet DC_CONFIG_VALUES{cvDCAccumROR, cvDCPayoutROR};
inline constexpr TEnumSet<TCustomPensionCalcTypes> DB_ACT_CUSTOM_CALCS =
    TEnumSet<TCustomPensionCalcTypes>::Range(cpcOverrideCrediting, cpcAfterCalcPrePenalty) -
    TEnumSet<TCustomPensionCalcTypes>{cpcValuesChanged, cpcDCOverrideERContrib};
inline constexpr TEnumSet<TCustomPensionCalcTypes> DC_ACT_CUSTOM_CALCS{
    cpcAfterCalculateValue, cpcAfterRequestFunds,    cpcAfterReRequestFunds,
    cpcOverrideInflation,   cpcInitPensionPlan,      cpcBeforeCalculateValue,
    cpcBeginCalculate,      cpcDCOverrideERContrib,  cpcInitPensionAct};
inline constexpr TEnumSet<TRetireIncomeEvent> RETIRE_INCOME_EVENTS_ALL =
    TEnumSet<TRetireIncomeEvent>::Range(rieFirstRetire, rieFirstDeceased);
inline constexpr TEnumSet<TRetireIncomeEvent> RETIRE_INCOME_EVENT_ONE_TIME{rieFirstRetire, rieBothRetired,
                                                                          rieFirstDeceased};
inline constexpr TRetirementStatusSet rsBothRetired{csClient, csSpouse};
inline constexpr TFedTSPAnnuityOptions TSP_JOINT_ANNUITIES = TFedTSPAnnuityOptions::Range(tao3A, tao5D);
inline constexpr TFedTSPAnnuityOptions TSP_INCREASING_ANNUITIES{tao2A, tao2B, tao2C, tao4A, tao4B, tao4C, tao4D};
inline constexpr TFedTSPAnnuityOptions TSP_50_PERCENT_SURVIVOR_ANNUITIES{tao3B, tao3D, tao4B, tao4D, tao5B, tao5D};
inline constexpr TFedTSPAnnuityOptions TSP_JOINT_OTHER_ANNUITIES = TFedTSPAnnuityOptions::Range(tao5A, tao5D);

}  // namespace kivu
