#include "bindings/model/pension_types_constants.h"

#include "model/model_constants.h"
#include "model/model_enums.h"

namespace kivu {

namespace {

template <class T>
TPensionTypesConstant EnumValue(std::string_view aName, T aValue) {
  return {aName, ScriptValue(EnumOrd(aValue)), &EnumType<T>()};
}
TPensionTypesConstant Id(std::string_view aName, int aValue) { return {aName, ScriptValue(aValue)}; }
TPensionTypesConstant Named(std::string_view aName, int aValue) { return {aName, ScriptValue(aValue)}; }
TPensionTypesConstant Named(std::string_view aName, const char* aValue) { return {aName, ScriptValue(aValue)}; }
template <class E>
TPensionTypesConstant Named(std::string_view aName, TEnumSet<E> aValue) {
  return {aName, ScriptValue(static_cast<std::int64_t>(aValue.Bits()))};
}
// Values that scripts receive as currency.
TPensionTypesConstant Currencied(std::string_view aName, double aValue) { return {aName, ScriptValue(Currency(aValue))}; }
// A date constant crosses as its whole day number.
TPensionTypesConstant DayNumber(std::string_view aName, TDateTime aValue) {
  return {aName, ScriptValue(static_cast<int>(aValue))};
}

#define E(x) EnumValue(#x, x)
#define N(x) Named(#x, x)
#define Cur(x) Currencied(#x, x)
#define Day(x) DayNumber(#x, x)

std::vector<TPensionTypesConstant> BuildConstants() {
  return {
    // Enumeration values; the names only, never their numbers, are written here.
    E(ppstTSA), E(ppstTSARoth), E(ppst457), E(ppst457Roth), E(ppstDistOneAct), E(ppstOtherAct),
    E(ledoLifeExpectAge), E(ledoNumYears),
    E(asfMonthly), E(asfPrePaycheck),
    E(rartRequired), E(rartRMDRequirements), E(rartRestrictedNeed), E(rartUnrestrictedNeed), E(rartTransfer),
    E(rartEOYRMD), E(rartFinalDist),
    E(radtExcessFunds), E(radtTransfer),
    E(rymDOE), E(rymDateYOS),
    E(dboscNone), E(dboscPercentOfPrmary), E(dboscCalcMonthlyDollar), E(dboscAfterCalcMonthly),
    E(dboscCalcClientPercent), E(dboscCalcClientDollar), E(dboscCalcSpousePercent), E(dboscCalcSpouseDollar),
    E(dboscGetOptionVisible), E(dboscCalcMinDist), E(dboscAfterCalcOption), E(dboscLastParticipantRequest),
    E(dboscLastRequest),
    E(dbcabfDefault), E(dbcabfInclude), E(dbcabfExclude),
    E(rarmNone), E(rarmRMD), E(rarmInheritedRMD),
    E(rsasImmediate), E(rsasRetire), E(rsasYearAfterRetire),
    E(rsadDivide), E(rsadEven), E(rsadCustom),
    E(rittPreTax), E(rittAfterTax),
    E(rpmAnnuitize), E(rpmInterest), E(rpmAsNeeded), E(rpmAmortizeNoInflation), E(rpmAmortizeWithInflation),
    E(rpmPercentOfAct), E(rpmOnlyRMD), E(rpmTSPAnnuity), E(rpmDollarFlat), E(rpmDollarCOLA),
    E(rpmMarketResponsive),
    E(sdsmAtRetirement), E(sdsmDate), E(sdsmOwnersAge), E(sdsmYearsAfterRetirement), E(sdsm59Half),
    E(asrmNone), E(asrmFirstDemise), E(asrmOwnerDemise),
    E(gimStandard), E(gimPlanAndSavingsAnalysis),
    E(rsifoBothProportionally), E(rsifoBothSameValue), E(rsifoRothOnly), E(rsifoPreTaxOnly),
    E(radmPercentOfPay), E(radmDollar), E(radmMaximum),
    E(sadimNone), E(sadimIncContribValue), E(sadimIncContribPercent), E(sadimCustomize),
    E(saditYears), E(saditMaxIncrease),
    E(ccetAge), E(ccetCalendarYear), E(ccetDate), E(ccetYears),
    E(rsetNone), E(rsetDataError), E(rsetUnableToFund),
    E(prrmEveryYear), E(prrmEveryOtherYear), E(prrmEveryThirdYear), E(prrmWaitUntilDate),
    E(raoClient), E(raoSpouse), E(raoBoth),
    E(gqcdDefaultAccumValue), E(gqcdDefaultPayoutValue), E(gqcdRetireAge), E(gqcdLifeExpect), E(gqcdDBOption),
    E(gqcdDCContrib), E(gqcdDCAccumROR), E(gqcdDCAnnuityRate), E(gqcdDCPayoutROR), E(gqcdDCPayoutPercent),
    E(gqcdSavingsContrib), E(gqcdSavingsAccumROR), E(gqcdSavingsPayoutAnnuityRate), E(gqcdSavingsPayoutROR),
    E(gqcdSavingsPayoutPercent), E(gqcdIncomeValues), E(gqcdPreRetireCOLA), E(gqcdRetireCOLA),
    E(gqcdTaxThreshold),
    E(dbdrmNone), E(dbdrmPercentOfTotal), E(dbdrmMonthlyDollar), E(dbdrmPercentForYOS),
    E(cvWaiting), E(cvDBOption), E(cvDCAccumROR), E(cvDCPayoutROR), E(cvRetireAge), E(cvRetireIncomeNeeded),
    E(cvLifeExpect), E(cvInflation), E(cvAddSavingsPreRetireROR), E(cvAddSavingsRetireROR),
    E(pcvaNone), E(pcvaAssignFromEditors), E(pcvaAssignFromClass),
    E(rgdvAnnual), E(rgdvMonthlyAvgs), E(rgdvMonthly),
    E(ratSS), E(ratPension), E(ratRolloverTSP), E(ratTSPRoth), E(ratFedSupp), E(ratKnownIncome), E(ratSavings),
    E(ratCashInfusion), E(ratSideFund),
    E(icEachDeposit), E(icQuarterly), E(icAnnually),
    E(dbdaiNone), E(dbdaiFixed), E(dbdaiUserDefined),
    E(dbdtmSelect), E(dbdtmSpinEdit),
    E(dbdscmOverrideAll), E(dbdscmCalcBalance), E(dbdscmCalcIncome),
    E(dbdtlMonths), E(dbdtlYears),
    E(dbspmReducedOption), E(dbspmUmodifiedOption),
    Id("rasaPreTax", rasaPreTax), Id("rasaRoth", rasaRoth),
    E(ratmNone), E(ratmAll), E(ratmSpecicDollar), E(ratmLeaveDollar),
    E(ttRetireOnce), E(ttTodayOnce),
    E(dbccmInflation), E(dbccmFixedRateCompound), E(dbccmFixedRateSimple), E(dbccmNoCOLA),
    E(dbccfEveryYear), E(dbccfEveryOtherYear), E(dbccfEveryThirdYear),
    E(dbpotPopup), E(dbpotCustom),
    E(bisNone), E(bisOnePlan),
    E(fasmExact), E(fasmSimple), E(fasmManual),
    E(faslmNone), E(faslmFixedDollar), E(faslmIndexedDollar), E(faslmInflatedDollar),
    E(dbotimTruncateAges), E(dbotimMonthlyAge), E(dbotimQuarterlyAge), E(dbotimSemiAnnualAge),
    E(dbotimUseFractionalAges), E(dbotimRoundAges),
    E(aprvtAnnualized), E(aprvtItemized),
    E(lemIRSTables), E(lemIRSTablesPlusYears), E(lemAge), E(lemPercentile),
    E(radmTaxNuetral), E(radmTaxWiseActType), E(radmTaxWiseBracket),
    E(dbssiftmIncomeBelowSSIL), E(dbssiftmFAS),
    E(ocvMonthlyValue), E(ocvPercentOfPrimary), E(ocvClientValue), E(ocvClientPercent), E(ocvSpouseValue),
    E(ocvSpousePercent),
    E(gmGenderNeutral), E(gmGenderSpecific),
    E(amTruncateAge), E(amRoundAge), E(amInterpolateAge),
    E(pgSurvivor), E(pgPrimary), E(pgNeedsIncome),
    E(dbcmAnniversary), E(dbcmJan), E(dbcmFed), E(dbcmMar), E(dbcmApr), E(dbcmMay), E(dbcmJun), E(dbcmJul),
    E(dbcmAug), E(dbcmSep), E(dbcmOct), E(dbcmNov), E(dbcmDec),
    E(comUndefined), E(comInflation), E(comCompound), E(comFlatRate), E(comInflationCustom),
    E(comNonCompoundInflation), E(comCOLArray),
    E(crmRetireMonth), E(crmSpecify),
    E(ectERMatching), E(ectPercentOfSalary), E(ectProfitSharing), E(ectDollar), E(ectConditionalContrib),
    E(ectTieredMatching), E(ectAggMatch),
    E(dbdrcoStartOfBenefit), E(dbdrcoSeparationOfService),
    E(dbdreNone), E(dbdreSeparateBefore), E(dbdreDelayBenefits),
    E(dbdrmAge), E(dbdrmDate),
    E(epmUndefined), E(epmMultiplier), E(epmCumulative), E(epmRetireAgeProrate), E(epmRetireAgeTruncate),
    E(epmRetireAgeRoundAge), E(epmRetireAgeProrateQuarterly),
    E(eptMonthly), E(eptAnnual),
    E(epcbNormalGrid), E(epcbAge),
    E(ptmNone), E(ptmPercent), E(ptmTierredIncome), E(ptmEmploymentAge), E(ptmEmploymentYOS),
    E(ptmEmploymentDate),
    E(dbdcmSingle), E(dbdcmRangesOnStartDate),
    E(dbcmNone), E(dbcmAge), E(dbcmYOSAccum), E(dbcmYOSFlat), E(dbcmDOEAccum), E(dbcmISS),
    E(dbcmAgePlusYOSAccum), E(dbcmAgePlusYOSMultiply), E(dbcmTierYOSWithBase), E(dbcmAgeGrid), E(dbcmDOEMult),
    E(dbacmCalc), E(dbacmManualAnnual), E(dbacmManualTotal),
    E(dbprmTruncate), E(dbprmRound), E(dbprmCeiling), E(dbprmMonthlyProrate), E(dbprmQuarterlyProrate),
    E(dmInterpolate), E(dmTruncate), E(dmRound),
    E(ritnmPercent), E(ritnmDollar),
    E(rpimPercent), E(rpimModel), E(rpimCustom),
    E(epsmNone), E(epsmFlatRate), E(epsmEmployeeClass),
    E(edcfNone), E(edcfAllChecks), E(edcfLastOfMonth), E(edcfLastOfQuarter), E(edcfLastOfYear),
    E(rtmNone), E(rtmFlatTax), E(rtmTaxWise),
    E(rieFirstRetire), E(rieYearsAfterFirstRetire), E(rieBothRetired), E(rieYearsAfterBothRetired),
    E(rieClientAge), E(rieFirstDeceased),
    E(msmNone), E(msmMilitarySvcDates), E(msmMilitarySvcYOS),
    E(citClientAge), E(citDate), E(citYearsAfterRetire), E(citClientLifeExpect), E(citSpouseLifeExpect),
    E(rlstbNoTaxes), E(rlstbAboveCost), E(rlstbFullyTaxable),
    E(kitbNoTaxes), E(kitbPerentTaxable), E(kitbFullyTaxable),
    E(cactm12Months), E(cactmCalendarYear),
    E(aitmIncome), E(aitmCapitalGains),
    E(tatGFCSIFund), E(tatLifeCycleFund),
    E(tspG), E(tspF), E(tspC), E(tspS), E(tspI),
    E(tspattRoth), E(tspattPreTax),
    E(pritPrimaryOptionHeader), E(pritPrimaryOptionFormula), E(pritFAS), E(pritPercentCrediting),
    E(pritRetireCOLAHeader), E(pritRetireCOLADescrip), E(pritRetireEligibilityHeader),
    E(pritNormalRetireRequirements), E(pritEarlyRetireRequirements), E(pritPayoutOptions),
    E(pritPayoutPreamble), E(pritOptionDescriptions), E(pritContribHeader), E(pritContribEE), E(pritContribER),
    E(scvmNone), E(scvm401A17Limit), E(scvmCustom),
    E(scimNone), E(scimInflation), E(scim401A17_10YearAvg), E(scim401A17_20YearAvg), E(scim401A17_30YearAvg),
    E(scimCustom),
    E(prioAutoGeneratedText), E(prioCustomText), E(prioDoNotPrint),
    E(pcitHeader), E(pcitSubHeader), E(pcitText),
    E(dbptPrimaryOption), E(dbptFAS), E(dbptPercentCrediting), E(dbptCOLA), E(dbptNormalRetire),
    E(dbptEarlyRetire), E(dbptNormalAndEarlyRetire), E(dbptAgeYOSRequirement),
    E(dbsblUnassigned), E(dbsblNone), E(dbsblDescribe),
    E(edo5Years), E(edoFullBalance), E(edoFromESOP),
    E(rtwdpFullyTaxable), E(rtwdpNonTaxable), E(rtwdpCapGains), E(rtwdpPartiallyTaxable),
    E(twdpmIgnoreBrackets), E(twdpmAtOrBelowValue), E(twdpmAboveValue),
    E(eecmBoth), E(eecmPercentOnly), E(eecmMatchingOnly),
    E(etmNone), E(etmSalary), E(etmAge), E(etmYOS), E(etmPercentMatching), E(etmYOSPercentMatching),
    E(dcftNone), E(dcft401k), E(dcft457), E(dcftSEP_IRA), E(dcftSimpleIRA), E(dcft403b), E(dcftTSA),
    E(dcft403b7), E(dcftTDA), E(dcftTSP), E(dcft401a), E(dcftIRA), E(dcftCustom), E(dcftCashBalanceER),
    E(depsssimNone), E(depsssimDouble), E(depsssimCustom),
    E(dedtWithDeposit), E(dedtLastContribOfQuarter), E(dedtLastContribOfYear),
    E(mccExclusionAllowance), E(mccFour02g), E(mccFour15c), E(mccBasicLimit), E(mccOptionA), E(mccOptionB),
    E(mccOptionC), E(mccOther), E(mccAfterCalcERContrib),
    E(cmmNone), E(cmmOverrideSelected), E(cmmCustomizeAll),
    E(rlsBothAlive), E(rlsClientAlone), E(rlsSpouseAlone),
    E(cpcOverrideCrediting), E(cpcAfterCrediting), E(cpcCalculatePenalty), E(cpcAfterCalculatePenalty),
    E(cpcAfterCalculateValue), E(cpcAfterRequestFunds), E(cpcAfterReRequestFunds), E(cpcValuesChanged),
    E(cpcDBCalcSSIL), E(cpcOverrideInflation), E(cpcAfterFAS), E(cpcAfterCalcYearsEarly), E(cpcDBAfterSSIL),
    E(cpcInitPensionPlan), E(cpcBeforeCalculateValue), E(cpcBeginCalculate), E(cpcDBCalcFAS),
    E(cpcDCOverrideERContrib), E(cpcDBAfterCalcOptions), E(cpcOverrideContrib), E(cpcInitPensionAct),
    E(cpcDBCashActAdjContrib),
    E(pmEvenDistribution), E(pmPrioritizeAccounts),
    E(ecm3PercentMatch), E(ecm2PercentFlat),
    // Named constants.
    N(NO_PENSION_FILE), N(CA_STRS_PENSION_PLAN), N(CSRS_ID), Day(LAST_CSRS_START_DATE), N(STR_401k), N(FERS_ID),
    N(CSRS_OFFSET_ID), N(RETIREMENT_GAP_GROUP_ID), N(STR_PENSION_CUSTOM_DATA), N(STR_SCRIPT_PLAN),
    N(STR_SCRIPT_CUSTOM_CALC), N(STR_SCRIPT_PERSON), N(STR_SCRIPT_ACCUM_DATE), N(STR_SCRIPT_ACCUMULATOR),
    N(STR_ANNUITY_RATE_PAYOUT_CAPTION), N(STR_INTEREST_RATE_PAYOUT_CAPTION),
    N(STR_INTEREST_ANNUITY_PAYOUT_CAPTION), N(STR_PROFIT_SHARING_EMPLOYEE_CLASS), N(STR_ANNUAL_PERCENT_PAYOUT),
    N(STR_MONTHLY_PAYOUT_DOLLAR), N(STR_CASH_BALANCE_COLA_ON_MAX_BALANCE), N(STR_DATE_ENTERED_PLAN), N(STR_SCD),
    N(STR_ACT_INCOME_ANNUITY), N(STR_CONTRIB_INCREASE_LIMIT_METHOD), N(STR_MAXIMUM_CONTRIB_INCREASE),
    N(STR_ANNUAL_INC_DOLLAR), N(STR_ANNUAL_INC_PERCENT), N(STR_ANNUAL_PERCENTAGE_INC), N(STR_MAXIMUM_CONTRIB),
    N(MAX_CONTRIB_INCREASE_CAPTION_WIDTH), N(MAX_CONTRIB_CAPTION_WIDTH), N(STR_RETIRE_GRID_AGE_DIVIDER),
    N(STR_RETIRE_GRID_DO_NOT_SHOW_AGE), Cur(MAX_ER_PROFIT_SHARING_SSI_PERCENT), N(STR_CHANGE_CONTRIB),
    N(STR_CHANGE_FUTURE_CONTRIB), N(STR_CONTRIB_METHOD_PROMPT), N(STR_CHANGE_CONTRIB_PERCENT_OF_INCOME),
    N(STR_CHANGE_CONTRIB_DOLLARS_PER_PAYCHECK), N(STR_CHANGE_CONTRIB_CHANGE_TO_MAX_CONTRIB),
    N(STR_CONTRIB_INC_METHOD), N(STR_CONTRIB_INC_NONE), N(STR_CONTRIB_INC_VALUE), N(STR_CONTRIB_INC_PERCENTAGE),
    N(STR_CONTRIB_INC_TERM), N(STR_INC_TERM_NUM_YEARS), N(STR_INC_TERM_MAX_VALUE),
    N(STR_CONTRIB_INC_HAS_MAX_CONTRIB), N(STR_MAX_CONTRIB), N(HISTORIC_CONTRIB_LIMIT), N(FEDERAL_SUMMARY_NAME),
    N(FEDERAL_SUMMARY_ABBR), N(FEDERAL_SUMMARY_ABBR_SHORT), N(MIN_MULTIDAY_DAYS), N(MAX_MULTIDAY_DAYS),
    N(STR_PROMPT_USE_GLIDE_PATHS_FOR_CASH_ACTS), N(STR_DC_MANDATORY_CONTRIB_NOTE), N(MIN_TAX_FACTOR_YEAR),
    N(MAX_TAX_FACTOR_YEAR), N(ESOP_TX_INITIAL_MIN), N(ESOP_TX_INITIAL_MAX), N(ESOP_TX_CONTRIB_MIN),
    N(ESOP_TX_CONTRIB_MAX), N(ESOP_TX_6_YEARS_MIN), N(ESOP_TX_6_YEARS_MAX), N(ESOP_PRIOR_TX_MIN),
    N(ESOP_PRIOR_TX_MAX), N(GAP_ALL_CONTROLS), N(SAVINGS_ACT_DATA_CHANGED_TYPES),
    N(STR_UNABLE_TO_ASSING_ANNUAL_INC_METHODS), N(DEFAULT_DB_PM_PAYOUTMETHOD),
    N(CAPTION_RETIRE_ACCUM_ASSET_TYPE), N(CAPTION_RETIRE_DIST_ASSET_TYPE), N(RETIRE_ASSET_TYPE_EDITOR_WIDTH),
    Cur(MIN_RETIRE_INCOME_PERCENT), Cur(MAX_RETIRE_INCOME_PERCENT), N(CAPTION_USE_GLIDE_PATH),
    N(CAPTION_GLIDE_PATH), N(PENSION_FILE_EXT), N(NO_PLAN_LIMIT_NAME), N(NO_PLAN_LIMIT_ID),
    N(STR_PAYOUT_PERCENT), N(STR_INITIAL_PAYOUT_PERCENT), N(STR_CALC_PRIMARY_PERCENT),
    N(STR_CALC_MONTHLY_DOLLAR), N(STR_CALC_AFTER_MONTHLY), N(STR_CALC_OPTION_VISIBLE),
    N(STR_CALC_CLIENT_PERCENT), N(STR_CALC_CLIENT_DOLLAR), N(STR_CALC_SPOUSE_PERCENT),
    N(STR_CALC_SPOUSE_DOLLAR), N(STR_CALC_MINACTDIST), N(STR_AFTER_CALC_OPTION),
    N(STR_LAST_PARTICIPANT_REQUEST), N(STR_LAST_REQUEST1), N(STR_ACT_SHORTFALL),
    N(AT_RETIRE_TRANSFER_PRE_TAX_ACT_ID), N(AT_RETIRE_TRANSFER_ROTH_ACT_ID), N(RETIRE_INCOME_EVENTS_ALL),
    N(RETIRE_INCOME_EVENT_ONE_TIME), N(MARKET_RESPONSE_NOT_AVAILABLE), N(STR_RETIRE_MONTHLY_INCOME),
    N(STR_RETIRE_AFTER_TAX_INCOME), N(STR_SIDE_FUND_HEADER), N(STR_SIDE_FUND_DESCRIP),
    N(STR_TAX_BRACKET_INCLUSION), N(STR_TAX_BRACKET_COUNT), N(STR_TAX_BRACKET_VALUE), N(SCRIPT_PERSON_OBJECT),
    N(SCRIPT_PLAN_OBJECT), N(SCRIPT_CUSTOM_CALC_OBJECT), N(SCRIPT_ACCUM_DATE), N(SCRIPT_ACCUMULATOR),
    N(CURRENCY_FORMAT_STR), N(STR_DB_OPTION_POPUP_TEXT), N(NA_STR), N(MIN_FEDERAL_RETIRE_AGE),
    N(MAX_FEDERAL_RETIRE_AGE), N(TAX_DISTRIBUTION_THRESHOLD), N(STR_BUCKET_STRATEGY),
    N(STR_INSUFFICENT_TIME_FOR_ADD_SAVINGS), N(MIN_CHECKS_FOR_SUFFICIENT_TIME), N(STR_UNABLE_TO_FUND),
  };
}

#undef E
#undef N
#undef Cur
#undef Day

}  // namespace

const std::vector<TPensionTypesConstant>& PensionTypesConstants() {
  static const std::vector<TPensionTypesConstant> constants = BuildConstants();
  return constants;
}

}  // namespace kivu
