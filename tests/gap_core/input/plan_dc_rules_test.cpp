#include "gap_core/input/plan_dc_rules.h"

#include <gtest/gtest.h>

#include "model/model_enums.h"

namespace kivu {
namespace {

// ---- the account editors ----

TEST(DCProfitSharingClass, StoredNameMatchesWithoutCaseElseTheLowestRateClass) {
  const std::vector<TDCProfitSharingClassItem> classes{{"A", 4}, {"B", 2}, {"C", 2}, {"D", 6}};
  EXPECT_EQ(DCProfitSharingClassToStore("b", classes), std::nullopt);
  EXPECT_EQ(DCProfitSharingClassToStore("D", classes), std::nullopt);
  // Unknown or empty: the lowest rate, the first of equal rates.
  EXPECT_EQ(DCProfitSharingClassToStore("Executive", classes), "B");
  EXPECT_EQ(DCProfitSharingClassToStore("", classes), "B");
  EXPECT_EQ(DCProfitSharingClassToStore("x", {}), std::nullopt);
}

TEST(DCEditorsLayout, MandatoryContributionShowsTheNoteAndTheElectiveCaption) {
  TDCEditorsInput in;
  in.Mandatory = true;
  in.MandatoryPercent = 3;
  in.AllowEEContrib = in.AllowElective = true;
  TDCEditorsLayout r = DCEditorsLayout(in);
  EXPECT_TRUE(r.MandatoryNote);
  EXPECT_EQ(r.MandatoryNoteText, "Note: Participant makes a mandatory contribution of 3% of gross pay.");
  EXPECT_EQ(r.PreTaxContribCaption, "Elective Contributions");
  EXPECT_TRUE(r.PreTaxContrib);

  in.Mandatory = false;
  in.AllowElective = false;
  r = DCEditorsLayout(in);
  EXPECT_FALSE(r.MandatoryNote);
  EXPECT_EQ(r.PreTaxContribCaption, "Contributions");
  EXPECT_FALSE(r.PreTaxContrib);
}

TEST(DCEditorsLayout, DefaultAccumulationRateShowsAsLabelsWithUpToFourDecimals) {
  TDCEditorsInput in;
  in.UseDefaultAccumROR = true;
  in.DefaultAccumROR = 6.12345;
  in.HasRothAct = true;
  TDCEditorsLayout r = DCEditorsLayout(in);
  EXPECT_FALSE(r.AccumROR);
  EXPECT_TRUE(r.AccumRORLabel);
  EXPECT_TRUE(r.RothAccumRORLabel);
  EXPECT_FALSE(r.RothAccumROR);
  EXPECT_EQ(r.AccumRORText, "6.1235%");
  in.DefaultAccumROR = 7.5;
  EXPECT_EQ(DCEditorsLayout(in).AccumRORText, "7.5%");
}

TEST(DCEditorsLayout, GroupsFollowThePlanAndTheDebugSwitch) {
  struct Case {
    const char* name;
    void (*set)(TDCEditorsInput&);
    bool (*check)(const TDCEditorsLayout&);
  };
  const Case cases[] = {
      {"no Roth hides the Roth column", [](TDCEditorsInput&) {},
       [](const TDCEditorsLayout& r) { return !r.RothAct && !r.RothLoan && !r.ShowPercentOfMax; }},
      {"Roth with percent of maximum",
       [](TDCEditorsInput& i) { i.HasRothAct = i.RequiresPreTaxPercentOfMax = i.RothAllowsLoans = true; },
       [](const TDCEditorsLayout& r) { return r.RothAct && r.ShowPercentOfMax && r.RothLoan && !r.RothLoanItems; }},
      {"loan items only with a current loan",
       [](TDCEditorsInput& i) { i.PreTaxAllowsLoans = i.PreTaxLoanChecked = true; },
       [](const TDCEditorsLayout& r) { return r.PreTaxLoan && r.PreTaxLoanItems; }},
      {"a checked loan the plan does not allow stays hidden", [](TDCEditorsInput& i) { i.PreTaxLoanChecked = true; },
       [](const TDCEditorsLayout& r) { return !r.PreTaxLoan && !r.PreTaxLoanItems; }},
      {"employer match needs employee contributions",
       [](TDCEditorsInput& i) { i.AllowERContrib = i.HasERContrib = i.ERMatchEditable = i.ERPercentEditable = true; },
       [](const TDCEditorsLayout& r) { return r.ERContrib && r.ERPercent && !r.ERMatching; }},
      {"employer group needs the account to allow it",
       [](TDCEditorsInput& i) { i.HasERContrib = i.CanHaveEEContrib = i.ERMatchEditable = true; },
       [](const TDCEditorsLayout& r) { return !r.ERContrib && !r.ERMatching; }},
      {"profit sharing by class needs classes", [](TDCEditorsInput& i) { i.ProfitSharingByClass = true; },
       [](const TDCEditorsLayout& r) { return !r.ProfitSharingClass; }},
      {"years of service by through date",
       [](TDCEditorsInput& i) {
         i.RequiresDOEData = true;
         i.YOSMethod = 1;
       },
       [](const TDCEditorsLayout& r) { return r.YOSMethod && !r.DOE && r.YOSDate && r.YOSThroughDate && r.BreaksInSvc; }},
      {"without /debug no projected balances", [](TDCEditorsInput&) {},
       [](const TDCEditorsLayout& r) { return !r.ProjectedBalances; }},
      {"with /debug projected balances", [](TDCEditorsInput& i) { i.Debug = true; },
       [](const TDCEditorsLayout& r) { return r.ProjectedBalances; }},
  };
  for (const Case& c : cases) {
    TDCEditorsInput in;
    c.set(in);
    EXPECT_TRUE(c.check(DCEditorsLayout(in))) << c.name;
  }
}

TEST(DCDistStartDateRange, RunsFromTodayToTheEndOfRetirementYearPlusFifty) {
  const TDateRange r = DCDistStartDateRange(EncodeDate(2026, 12, 29) + 0.75, 2031);
  EXPECT_EQ(r.Min, EncodeDate(2026, 12, 29));
  EXPECT_EQ(r.Max, EncodeDate(2081, 12, 31));
}

// ---- payout methods ----

TEST(DCEffectivePayoutMethod, FallsBackAndWritesBack) {
  struct Case {
    std::optional<int> list;
    bool useDefault;
    std::vector<int> offered;
    int gapDefault;
    int method;
    bool writeBack;
  };
  const std::vector<int> all{0, 1, 2, 3, 4, 5, 6, 8, 9, 10};
  const Case cases[] = {
      {5, false, all, 2, 5, false},                // offered: kept
      {std::nullopt, false, all, 2, 0, false},     // empty reads 0, offered
      {7, false, all, 4, 4, true},                 // TSP annuity never offered: gap default
      {10, false, {0, 2, 5}, 4, 2, true},          // gap default not offered: funds as needed
      {10, false, {0, 5}, 4, 0, true},             // neither: the lowest offered
      {3, false, {}, 6, 6, true},                  // nothing offered: the gap default
      {5, true, {2, 5}, 2, 2, true},               // the settings' default, refused: fallback
  };
  for (const Case& c : cases) {
    const TDCPayoutMethodChoice r = DCEffectivePayoutMethod(c.list, c.useDefault, 9, c.offered, c.gapDefault);
    EXPECT_EQ(r.Method, c.method) << c.list.value_or(-1);
    EXPECT_EQ(r.WriteBack, c.writeBack) << c.list.value_or(-1);
  }
  // The settings' default when it is offered.
  EXPECT_EQ(DCEffectivePayoutMethod(5, true, 9, all, 2).Method, 9);
}

// ---- the distribution sections ----

TDCPayoutInput PreTax(int aMethod) {
  TDCPayoutInput in;
  in.Section = TDCPayoutSection::PreTax;
  in.Method = aMethod;
  in.HasSpouse = true;
  return in;
}

TEST(DCPayoutLayout, MarketResponsiveTableLimitsTheInitialPercent) {
  TDCPayoutInput in = PreTax(rpmMarketResponsive);
  in.TimeHorz = rpth20Years;
  in.AssetAlloc = praaAggressive;
  in.Percent = 12;
  TDCPayoutLayout r = DCPayoutLayout(in);
  ASSERT_TRUE(r.MarketNote);
  EXPECT_NE(r.MarketNoteText.find("\"Moderate-Aggressive (IV)\""), std::string::npos) << r.MarketNoteText;
  EXPECT_NE(r.MarketNoteText.find("\"20 Years\""), std::string::npos) << r.MarketNoteText;
  EXPECT_DOUBLE_EQ(r.PercentMax, 9.9);
  EXPECT_EQ(r.ClampedPercent, 9.9);
  EXPECT_EQ(r.PercentCaption, "Initial Payout Percent");

  in.TimeHorz = rpth30Years;
  in.AssetAlloc = rpaaModerate;
  in.Percent = 8;
  r = DCPayoutLayout(in);
  EXPECT_FALSE(r.MarketNote);
  EXPECT_EQ(r.ClampedPercent, 5.8);

  // Within the limit nothing changes; percent of account allows 100.
  in.Percent = 5.8;
  EXPECT_EQ(DCPayoutLayout(in).ClampedPercent, std::nullopt);
  in = PreTax(rpmPercentOfAct);
  in.Percent = 120;
  r = DCPayoutLayout(in);
  EXPECT_EQ(r.PercentCaption, "Payout Percent");
  EXPECT_EQ(r.ClampedPercent, 100);
}

TEST(DCPayoutLayout, AnnuitizeCaptionsTheRateAndLimitsItToFifty) {
  TDCPayoutInput in = PreTax(rpmAsNeeded);
  in.Rate = 60;
  // The stored rate stays while the item does not change.
  TDCPayoutLayout r = DCPayoutLayout(in);
  EXPECT_EQ(r.RateCaption, "Rate of Return");
  EXPECT_EQ(r.ClampedRate, std::nullopt);
  in.Method = rpmAnnuitize;
  r = DCPayoutLayout(in);
  EXPECT_EQ(r.RateCaption, "Annuity Rate");
  EXPECT_DOUBLE_EQ(r.RateMax, 50);
  EXPECT_EQ(r.ClampedRate, 50);
  // Back to a rate of return: 50 is above 12.
  in.Method = rpmAsNeeded;
  in.Rate = 50;
  in.RateItemWasAnnuity = true;
  EXPECT_EQ(DCPayoutLayout(in).ClampedRate, 12);
}

TEST(DCPayoutLayout, AnnuityReductionOnlyWithASpouse) {
  TDCPayoutInput in = PreTax(rpmAnnuitize);
  in.ReduceMethod = asrmOwnerDemise;
  TDCPayoutLayout r = DCPayoutLayout(in);
  EXPECT_TRUE(r.ReduceMethodItem);
  EXPECT_TRUE(r.ReduceValueItem);
  EXPECT_EQ(r.ReduceValueCaption, "Reduction on Owner's Death");
  in.HasSpouse = false;
  r = DCPayoutLayout(in);
  EXPECT_FALSE(r.ReduceMethodItem);
  EXPECT_FALSE(r.ReduceValueItem);
  // Not annuitized: never.
  in = PreTax(rpmAsNeeded);
  in.ReduceMethod = asrmFirstDemise;
  EXPECT_FALSE(DCPayoutLayout(in).ReduceMethodItem);
}

TEST(DCPayoutLayout, DefaultPayoutValuesGiveWayToLabels) {
  TDCPayoutInput in = PreTax(rpmMarketResponsive);
  in.UseDefaultPayoutMethod = in.UseDefaultPayoutROR = true;
  in.DefaultPayoutMethod = rpmAmortizeNoInflation;
  in.DefaultPayoutROR = 4.25;
  const TDCPayoutLayout r = DCPayoutLayout(in);
  EXPECT_FALSE(r.MethodItem);
  EXPECT_TRUE(r.MethodLabel);
  EXPECT_EQ(r.MethodLabelText, "Amortize, No Inflation");
  EXPECT_FALSE(r.RateItem);
  EXPECT_TRUE(r.RateLabel);
  EXPECT_EQ(r.RateLabelText, "4.25%");
  EXPECT_FALSE(r.PercentItem || r.DollarItem || r.AssetAllocItem || r.TimeHorzItem);
}

TEST(DCPayoutLayout, StartItemsByMethod) {
  struct Case {
    int start;
    bool date, value;
    const char* caption;
  };
  const Case cases[] = {{sdsmAtRetirement, false, false, "Start Date"},
                        {sdsmDate, true, false, "Start Date"},
                        {sdsmOwnersAge, false, true, "Owner's Age"},
                        {sdsmYearsAfterRetirement, false, true, "Years After Retirement"},
                        {sdsm59Half, false, false, "Start Date"}};
  for (const Case& c : cases) {
    TDCPayoutInput in = PreTax(rpmAsNeeded);
    in.StartMethod = c.start;
    const TDCPayoutLayout r = DCPayoutLayout(in);
    EXPECT_EQ(r.StartDateItem, c.date) << c.start;
    EXPECT_EQ(r.StartValueItem, c.value) << c.start;
    EXPECT_EQ(r.StartValueCaption, c.caption) << c.start;
  }
}

TEST(DCPayoutLayout, TransferOnlyTaxWiseByBracketAndNotWhenAnnuitized) {
  TDCPayoutInput in = PreTax(rpmAsNeeded);
  in.TransferChecked = true;
  in.TransferTargets = 2;
  EXPECT_FALSE(DCPayoutLayout(in).TransferGroup);
  in.TaxBrackets = true;
  TDCPayoutLayout r = DCPayoutLayout(in);
  EXPECT_TRUE(r.TransferGroup);
  EXPECT_TRUE(r.TransferCheckEnabled);
  EXPECT_TRUE(r.TransferItems);
  EXPECT_TRUE(r.TransferValueItem);
  EXPECT_EQ(r.TransferValueCaption, "Annual Transfer Value");
  EXPECT_TRUE(r.TransferTargetEnabled);
  EXPECT_TRUE(r.TaxInclusionItem);
  in.TransferMethod = 1;
  r = DCPayoutLayout(in);
  EXPECT_TRUE(r.TransferBracketItem);
  EXPECT_FALSE(r.TransferValueItem);
  in.TransferMethod = 2;
  EXPECT_EQ(DCPayoutLayout(in).TransferValueCaption, "Annual Minimum Distribution");
  // Annuitized: the check box is disabled and its items hidden even when checked.
  in.Method = rpmAnnuitize;
  r = DCPayoutLayout(in);
  EXPECT_TRUE(r.TransferGroup);
  EXPECT_FALSE(r.TransferCheckEnabled);
  EXPECT_FALSE(r.TransferItems);
  EXPECT_FALSE(r.TransferTargetEnabled);
  // No target: the item is disabled.
  in = PreTax(rpmAsNeeded);
  in.TaxBrackets = in.TransferChecked = true;
  EXPECT_FALSE(DCPayoutLayout(in).TransferTargetEnabled);
  // The Roth section has no transfer.
  in.Section = TDCPayoutSection::Roth;
  EXPECT_FALSE(DCPayoutLayout(in).TransferGroup);
}

TEST(DCPayoutLayout, TaxBracketItemsByInclusion) {
  TDCPayoutInput in = PreTax(rpmAsNeeded);
  in.TaxBrackets = true;
  in.TaxInclusion = rtdmHighestCount;
  TDCPayoutLayout r = DCPayoutLayout(in);
  EXPECT_TRUE(r.TaxCountItem);
  EXPECT_FALSE(r.TaxValueItem);
  EXPECT_FALSE(r.TaxPriorityItem);
  in.TaxInclusion = rtdmTiersAtBelow;
  r = DCPayoutLayout(in);
  EXPECT_TRUE(r.TaxValueItem);
  in.Method = rpmAmortizeNoInflation;
  r = DCPayoutLayout(in);
  EXPECT_TRUE(r.TaxPriorityItem);
  EXPECT_FALSE(r.TaxValueItem);
  // The cash-balance section shows the inclusion only for funds as needed.
  in.Section = TDCPayoutSection::CashBalance;
  in.UseCashBalance = true;
  EXPECT_FALSE(DCPayoutLayout(in).TaxInclusionItem);
}

TEST(DCPayoutLayout, CashBalanceSectionEditsOnlyWhenTheBalancePaysIncome) {
  TDCPayoutInput in;
  in.Section = TDCPayoutSection::CashBalance;
  in.Method = rpmPercentOfAct;
  TDCPayoutLayout r = DCPayoutLayout(in);
  EXPECT_FALSE(r.MethodItem || r.RateItem || r.PercentItem);
  EXPECT_FALSE(r.MethodLabel || r.RateLabel);
  in.UseCashBalance = true;
  r = DCPayoutLayout(in);
  EXPECT_TRUE(r.MethodItem && r.RateItem && r.PercentItem);
}

// ---- transfer targets ----

TEST(DCTransferTargets, NeverOffersTheAccountPaidOut) {
  const std::vector<TDCTransferTarget> accounts{{"401(k)", "DC_0"}, {"Roth IRA", "IRA_1"}, {"Brokerage", "CASH_2"}};
  const auto targets = DCTransferTargets(accounts, "dc_0");
  ASSERT_EQ(targets.size(), 2u);
  EXPECT_EQ(targets[0].InternalName, "IRA_1");
  EXPECT_EQ(targets[1].InternalName, "CASH_2");
  EXPECT_TRUE(DCTransferTargets({{"401(k)", "DC_0"}}, "DC_0").empty());
}

}  // namespace
}  // namespace kivu
