#include "model/model_enums.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/model_constants.h"
#include "shared/rtl/format.h"

namespace kivu {
namespace {

TEST(ModelEnums, EveryTableIsWellFormed) {
  std::set<std::string_view> typeNames;
  std::set<std::string_view> memberNames;
  for (const TEnumTypeInfo* t : ModelEnumTypes()) {
    SCOPED_TRACE(std::string(t->TypeName));
    EXPECT_TRUE(typeNames.insert(t->TypeName).second) << "type listed twice";
    ASSERT_GT(t->Count(), 0);
    EXPECT_TRUE(t->InRange(t->DefaultOrdinal));
    EXPECT_FALSE(t->NameOf(t->DefaultOrdinal).empty()) << "default must be a named member";
    EXPECT_LE(t->TextLists.size(), static_cast<std::size_t>(kMaxEnumTextLists));
    for (const auto& m : t->Members) {
      // Scripts see every member as a constant under its own name: names are
      // unique across the whole model.
      if (m.IsNamed()) {
        EXPECT_TRUE(memberNames.insert(m.Name).second) << m.Name;
      }
      for (std::size_t list = t->TextLists.size(); list < m.Texts.size(); ++list)
        EXPECT_TRUE(m.Texts[list].empty()) << m.Name << " has a text beyond its lists";
    }
  }
  EXPECT_EQ(ModelEnumTypes().size(), 125u);
}

TEST(ModelEnums, StoredOrdinalsRoundTripAndOutOfRangeReadsAsDefault) {
  for (const TEnumTypeInfo* t : ModelEnumTypes()) {
    SCOPED_TRACE(std::string(t->TypeName));
    for (int ord = t->Low(); ord <= t->High(); ++ord) EXPECT_EQ(t->ReadOrdinal(ord), ord);
    for (int bad : {t->Low() - 1, t->High() + 1, -1, 1000, -2147483647 - 1, 2147483647})
      if (!t->InRange(bad)) {
        EXPECT_EQ(t->ReadOrdinal(bad), t->DefaultOrdinal) << bad;
      }
    EXPECT_EQ(t->NameOf(t->High() + 1), "");
    EXPECT_EQ(t->TextOf(t->High() + 1), "");
    EXPECT_EQ(t->TextOf(t->Low(), kMaxEnumTextLists), "");
    EXPECT_EQ(t->TextOf(t->Low(), -1), "");
  }
}

TEST(ModelEnums, MemberCountsAndFixedOrdinals) {
  struct Case { const TEnumTypeInfo& type; int low, high; };
  const Case cases[] = {
      {EnumType<TRetireAccountType>(), 0, 9},
      {EnumType<TRetirePayoutMethod>(), 0, 10},
      {EnumType<TRetireActTransferMethod>(), 0, 7},
      {EnumType<TRetireActTransferTiming>(), 0, 6},
      {EnumType<TContribLimitPeriod>(), 1, 2},
      {EnumType<TDCFundType>(), 0, 13},
      {EnumType<TDBCOLAMonth>(), 0, 12},
      {EnumType<TGapQuickChangeData>(), 0, 18},
      {EnumType<TCustomPensionCalcTypes>(), 0, 24},
      {EnumType<TDBOptionScriptCalc>(), 0, 12},
      {EnumType<TPensionReportItemType>(), 0, 14},
      {EnumType<TClientSpouse>(), 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type.TypeName));
    EXPECT_EQ(c.type.Low(), c.low);
    EXPECT_EQ(c.type.High(), c.high);
  }
  static_assert(rpmAnnuitize == 0 && rpmMarketResponsive == 10);
  static_assert(ratmPercentOverYears == 7 && ttSpecificDate == 6);
  static_assert(cactm12Months == 1 && cactmCalendarYear == 2);
  static_assert(dbcmDec == 12 && dcftCashBalanceER == 13);
  static_assert(cpcAfterCalcPrePenalty == 24 && dboscLastRequest == 12);
  static_assert(rasaPreTax == AT_RETIRE_TRANSFER_PRE_TAX_ACT_ID && rasaRoth == AT_RETIRE_TRANSFER_ROTH_ACT_ID);
}

TEST(ModelEnums, ContribLimitPeriodStartsAtOne) {
  EXPECT_EQ(ReadEnum<TContribLimitPeriod>(0), cactm12Months);
  EXPECT_EQ(ReadEnum<TContribLimitPeriod>(1), cactm12Months);
  EXPECT_EQ(ReadEnum<TContribLimitPeriod>(2), cactmCalendarYear);
  EXPECT_EQ(ReadEnum<TContribLimitPeriod>(3), cactm12Months);
  EXPECT_EQ(EnumText(cactm12Months), "12 Month Periods");
  EXPECT_EQ(EnumText(cactmCalendarYear), "Calendar Years");
  EXPECT_EQ(EnumType<TContribLimitPeriod>().TextOf(0), "");
}

TEST(ModelEnums, ReservedOrdinalsKeepTheirValuesButAreNotOffered) {
  EXPECT_EQ(ReadEnum<TRetireActTransferMethod>(5), static_cast<TRetireActTransferMethod>(5));
  EXPECT_EQ(EnumText(static_cast<TRetireActTransferMethod>(6)), "");
  EXPECT_EQ(EnumName(static_cast<TRetireActTransferMethod>(6)), "");
  EXPECT_EQ(ReadEnum<TRetireActTransferMethod>(7), ratmPercentOverYears);
  EXPECT_EQ(EnumText(ratmPercentOverYears), "Percent Over Years");
  EXPECT_EQ(ReadEnum<TRetireActTransferMethod>(8), ratmNone);
  EXPECT_EQ(EnumText(static_cast<TRetireActTransferTiming>(4)), "");
  EXPECT_EQ(EnumText(ttSpecificDate), "Specific Date");

  const std::vector<TRetireActTransferMethod> methods = {ratmNone,         ratmAll,         ratmPercent,
                                                         ratmSpecicDollar, ratmLeaveDollar, ratmPercentOverYears};
  EXPECT_EQ(EnumChoices<TRetireActTransferMethod>(), methods);
  const std::vector<TRetireActTransferTiming> timings = {ttRetireOnce, ttTodayOnce, ttRetireOverYears, ttStartAtAge,
                                                         ttSpecificDate};
  EXPECT_EQ(EnumChoices<TRetireActTransferTiming>(), timings);
}

// Texts exactly as the program shows them, odd spellings included.
TEST(ModelEnums, DisplayTexts) {
  struct Case { std::string_view got, want; };
  const Case cases[] = {
      {EnumText(raoBoth), "Both"},
      {EnumText(rlsClientAlone), "Client Alive"},
      {EnumText(rartGuaranteedAdj), "Guaranteed Dist."},
      {EnumText(rpmInterest), "Retain Principal"},
      {EnumText(rpmMarketResponsive), "Market Responsive"},
      {EnumText(sdsm59Half), "59\u00BD"},
      {EnumText(praaAggressive), "Moderate-Aggressive (IV)"},
      {EnumText(rstbAboveCostsAndDep), "Above Costs Basis and Deposits"},
      {EnumText(rdtmLowestCount), "Lowest # of Tax Brackets"},
      {EnumText(scim401A17_20YearAvg), "20 Year 401(ka)(17) Average"},
      {EnumText(dbotimUseFractionalAges), "Franctional Ages"},
      {EnumText(comCOLArray), ""},
      {EnumText(dbpotPopup), "\"Pop-Up\""},
      {EnumText(dbssiftmFAS), "Full [FAS]"},
      {EnumText(depsssimDouble), "Double (up to 5.7%)"},
      {EnumText(mccAfterCalcERContrib), "After Calc ER Contrib"},
      {EnumText(dbcmFed), "February"},
      {EnumText(sptFunction), "function"},
      {EnumText(cvAddSavingsRetireROR), "Additional Savings Retirement Interest Rates"},
      {EnumText(tmtSubmenu), "Sub-Menu"},
      {EnumText(ratSS), ""},  // no texts declared
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(ModelEnums, SecondaryTextLists) {
  const auto& cit = EnumType<TCashInfusionTrigger>();
  const int shortList = cit.TextListIndex("short");
  ASSERT_EQ(shortList, 1);
  EXPECT_EQ(EnumText(citClientLifeExpect, 0), "Client Life Expectancy");
  EXPECT_EQ(EnumText(citClientLifeExpect, shortList), "Client's Age");
  EXPECT_EQ(EnumText(citSpouseLifeExpect, shortList), "Client's Age");
  EXPECT_EQ(EnumText(citYearsAfterRetire, shortList), "Years After Retirement");

  EXPECT_EQ(EnumText(asrmFirstDemise, 1), "First Death");
  EXPECT_EQ(EnumText(lemIRSTablesPlusYears, 1), "Life Expectancy Offset");
  EXPECT_EQ(EnumText(ledoNumYears, 1), "Life Expectancy (Years)");
  EXPECT_EQ(EnumText(etmYOSPercentMatching, 3), "Maximum Percent of Salary");
  EXPECT_EQ(EnumText(etmPercentMatching, 4), "Starting Year");
  EXPECT_EQ(EnumText(etmNone, 4), "");
  EXPECT_EQ(EnumText(dbsbtmAgeOffset, 1), "AgeOffsets");
  EXPECT_EQ(EnumText(dbsbtmSpouseAge, 2), "OptionValues");
  EXPECT_EQ(EnumText(dbptCOLA, 1), "COLA");
  EXPECT_EQ(EnumText(dbptNormalRetire, 1), "");

  const auto& sol = EnumType<TRetireSavingsSolution>();
  EXPECT_EQ(EnumText(cvRetireAge, sol.TextListIndex("question")), "What if I change my retirement age?");
  EXPECT_EQ(EnumText(cvWaiting, sol.TextListIndex("chart title")),
            "<SavingsFreq> Required<lf>for Waiting Before Starting Savings");

  const auto& cpc = EnumType<TCustomPensionCalcTypes>();
  const int routine = cpc.TextListIndex("routine"), vars = cpc.TextListIndex("variables");
  EXPECT_EQ(EnumText(cpcInitPensionPlan, routine), "InitializePlan");
  EXPECT_EQ(EnumText(cpcCalcEarliestSeparation, routine), "Calcualte");
  EXPECT_EQ(EnumText(cpcAfterReRequestFunds, vars), "Date, Requested, Granted, Balance");
  EXPECT_EQ(EnumText(cpcValuesChanged), "On Values Changed");
  EXPECT_EQ(cpc.TextListIndex("no such list"), -1);
}

TEST(ModelEnums, NamesAsScriptsSeeThem) {
  EXPECT_EQ(EnumName(radmTaxNuetral), "radmTaxNuetral");
  EXPECT_EQ(EnumName(kitbPerentTaxable), "kitbPerentTaxable");
  EXPECT_EQ(EnumName(dbspmUmodifiedOption), "dbspmUmodifiedOption");
  EXPECT_EQ(EnumType<TTaxWiseDistPrioirtyMethod>().TypeName, "TTaxWiseDistPrioirtyMethod");
  EXPECT_EQ(EnumType<TSavingsActIncLimiitMethod>().TypeName, "TSavingsActIncLimiitMethod");
  int ord = -1;
  EXPECT_TRUE(EnumType<TDBPreTaxContribMethod>().FindName("PTMTIERREDINCOME", ord));
  EXPECT_EQ(ord, ptmTierredIncome);
  EXPECT_FALSE(EnumType<TRetireActTransferMethod>().FindName("", ord));
  EXPECT_FALSE(EnumType<TRetireActTransferMethod>().FindName("ratmBogus", ord));
}

TEST(ModelEnums, SetConstants) {
  EXPECT_TRUE(RETIRE_PAYOUT_ANNUITY_METHODS.Contains(rpmTSPAnnuity));
  EXPECT_FALSE(RETIRE_PAYOUT_ANNUITY_METHODS.Contains(rpmInterest));
  EXPECT_TRUE(EXCLUDED_PAYOUT_METHODS.Empty());
  EXPECT_EQ(DB_ACT_CUSTOM_CALCS.Count(), 23);
  EXPECT_FALSE(DB_ACT_CUSTOM_CALCS.Contains(cpcValuesChanged));
  EXPECT_FALSE(DB_ACT_CUSTOM_CALCS.Contains(cpcDCOverrideERContrib));
  EXPECT_TRUE(DB_ACT_CUSTOM_CALCS.Contains(cpcAfterCalcPrePenalty));
  EXPECT_EQ(DC_ACT_CUSTOM_CALCS.Count(), 9);
  EXPECT_EQ(RETIRE_INCOME_EVENTS_ALL.Count(), 6);
  EXPECT_TRUE(RETIRE_INCOME_EVENT_ONE_TIME <= RETIRE_INCOME_EVENTS_ALL);
  EXPECT_FALSE(RETIRE_INCOME_EVENT_ONE_TIME.Contains(rieClientAge));
  EXPECT_EQ(rsBothRetired.Count(), 2);
  EXPECT_TRUE(OBSOLETE_CREDITING_METHODS.Contains(dbcmAgeGrid));
  EXPECT_FALSE(CREDITING_METHOD_ALLOWS_DATE_YOS_METHOD.Contains(dbcmAgePlusYOSAccum));
  EXPECT_FALSE(PAYOUT_METHOD_HAS_START_PROMPT.Contains(sdsmAtRetirement));
}

TEST(ModelConstants, DatesAndMessages) {
  EXPECT_EQ(LAST_CSRS_START_DATE, EncodeDate(1983, 12, 31));
  EXPECT_EQ(Format(MARKET_RESPONSE_NOT_AVAILABLE, {std::string(EnumText(praaAggressive)),
                                                   std::string(EnumText(rpth20Years))}),
            "The Market Responsive payout option is not aviable with a Asset Allocation of "
            "\"Moderate-Aggressive (IV)\" and a Time Horizon of \"20 Years\". Market Responsive distributions "
            "are turned off.");
  EXPECT_EQ(Format(STR_DC_MANDATORY_CONTRIB_NOTE, {"6.5%"}),
            "Note: Participant makes a mandatory contribution of 6.5% of gross pay.");
  EXPECT_EQ(std::string_view(VALUE_DISPLAY_TEXTS[1]), "Show \"N/A\"");
}

}  // namespace
}  // namespace kivu
