// Which scenario-editor rows show, how they are captioned and bounded, the
// payout-method repair and the enabling by the active result page: tables
// of client facts and editor values against the rows the rules decide.
#include "gap_core/scenarios/scenario_editor_rules.h"

#include <gtest/gtest.h>

namespace kivu {
namespace {

// A married client whose two accounts show every row.
TScenarioEditorFacts Household(bool aSpouse) {
  TScenarioEditorFacts f;
  f.HasSpouse = aSpouse;
  f.ShowIncomePercent = true;
  f.ShowIncomeAdj = false;
  f.TaxMethod = rtmTaxWise;
  for (int p = 0; p < 2; ++p) {
    f.Persons[p].Exists = p == 0 || aSpouse;
    for (TScenarioActFacts& a : f.Persons[p].Acts) {
      a.Shown = true;
      a.TakesContribs = true;
      a.ShowAccumROR = true;
      a.ShowPayoutMethod = true;
      a.ShowPayoutROR = true;
    }
  }
  return f;
}

TScenarioEditorValues Method(TRetirePayoutMethod aMethod, double aRate) {
  TScenarioEditorValues v;
  v.Set(rsdtClientDCPreTaxPayoutMethod, aMethod);
  v.Set(rsdtClientDCPreTaxRetireROR, aRate);
  return v;
}

TEST(ScenarioEditorRules, ANoSpouseClientHidesTheSpouseRowsAndNamesTheFirstIncomeRowPlainly) {
  struct Case {
    bool Spouse;
    const char* FirstCaption;
  } cases[] = {{false, "Percent of Income at Retirement"}, {true, "First Retiree"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Spouse);
    const TScenarioEditorFacts f = Household(c.Spouse);
    const TScenarioEditorView init = ScenarioInitDefaultsView(f);
    EXPECT_EQ(init.Visible("lgSpouse"), c.Spouse);
    EXPECT_EQ(init.Visible("lgPercentIncomeBoth"), c.Spouse);
    EXPECT_EQ(init.Visible("lgPercentIncomeSurvivor"), c.Spouse);
    EXPECT_EQ(init.CaptionOf("lgPercentIncomeFirst"), c.FirstCaption);
    // An annuity's survivor reduction needs a survivor, in the accounts and the cash-balance defaults.
    TScenarioEditorFacts cash = f;
    cash.UseDefaultPayoutMethod = true;
    TScenarioEditorValues v = Method(rpmAnnuitize, 5);
    v.Set(rsdtDefaultCashActDistMethod, rpmAnnuitize);
    const TScenarioEditorView update = ScenarioUpdateControlsView(cash, v, true);
    EXPECT_EQ(update.Visible("lgClientDCPreTaxAnnuityReduceMethod"), c.Spouse);
    EXPECT_EQ(update.Visible("lgCashBalanceAnnuityReduceMethod"), c.Spouse);
    EXPECT_EQ(update.Visible("lgSpouseDCPreTaxPayoutROR").has_value(), c.Spouse);
  }
}

TEST(ScenarioEditorRules, TaxationRowsFollowTheTaxMethodAndTheDistributionControl) {
  struct Case {
    TRetireTaxMethod Method;
    TTaxWiseDistributionControl Control;
    bool Group, Factor, Threshold;
  } cases[] = {
      {rtmNone, twdcActType, false, false, false},
      {rtmFlatTax, twdcActType, true, false, true},
      {rtmFlatTax, twdcActBracket, true, false, false},
      {rtmTaxWise, twdcActType, true, true, true},
      {rtmTaxWise, twdcActBracket, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.Method << "/" << c.Control);
    TScenarioEditorFacts f = Household(false);
    f.TaxMethod = c.Method;
    f.DistControl = c.Control;
    const TScenarioEditorView v = ScenarioUpdateControlsView(f, {}, false);
    EXPECT_EQ(v.Visible("lgTaxation"), c.Group);
    EXPECT_EQ(v.Visible("lgFlatTax"), false);
    if (!c.Group) {
      EXPECT_FALSE(v.Visible("lgTaxDistThreshold").has_value());
      continue;
    }
    for (const char* row : {"lgTaxFactorHeader", "lgTaxFactorYear", "lgTaxFactorRate", "lgFedTaxDeduct"})
      EXPECT_EQ(v.Visible(row), c.Factor) << row;
    EXPECT_EQ(v.Visible("lgStateTaxDeduct"), false);
    EXPECT_EQ(v.Visible("lgTaxDistThreshold"), c.Threshold);
  }
}

TEST(ScenarioEditorRules, TaxWiseCaptionsShowTheFactorRateAndYearAndAStateDeductionOnlyWithAStateMethod) {
  TScenarioEditorFacts f = Household(false);
  f.TaxFactorRatePercent = 0.125;
  f.TaxFactorYear = 3;
  EXPECT_EQ(ScenarioUpdateControlsView(f, {}, false).CaptionOf("lgTaxFactorRate"), "[12.5%]");
  EXPECT_EQ(ScenarioUpdateControlsView(f, {}, false).CaptionOf("lgTaxFactorYear"), "[Year #3]");
  f.HasStateTaxMethod = true;
  EXPECT_EQ(ScenarioUpdateControlsView(f, {}, false).Visible("lgStateTaxDeduct"), true);
}

TEST(ScenarioEditorRules, ThePayoutMethodSetsTheRateCaptionRangeAndFormatAndHoldsTheRate) {
  struct Case {
    TRetirePayoutMethod Method;
    double Rate;
    const char* Caption;
    double Max;
    const char* Format;
    std::optional<double> HeldTo;
  } cases[] = {
      {rpmAnnuitize, 30, "Annuity Rate", 50, "$,0.00", std::nullopt},
      {rpmInterest, 30, "Rate of Return", 12, ",0.0000%", 12},
      {rpmOnlyRMD, 11, "Rate of Return", 12, ",0.0000%", std::nullopt},
      {rpmTSPAnnuity, 13, "Rate of Return", 12, "0.0000%", 12},
      {rpmMarketResponsive, -2, "Rate of Return", 12, "0.0000%", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Method);
    const TScenarioEditorView v = ScenarioUpdateControlsView(Household(true), Method(c.Method, c.Rate), true);
    EXPECT_EQ(v.CaptionOf("lgClientDCPreTaxPayoutROR"), c.Caption);
    ASSERT_TRUE(v.Rates.count(rsdtClientDCPreTaxRetireROR));
    EXPECT_EQ(v.Rates.at(rsdtClientDCPreTaxRetireROR).Max, c.Max);
    EXPECT_EQ(v.Rates.at(rsdtClientDCPreTaxRetireROR).Format, c.Format);
    EXPECT_EQ(v.Changed.Get(rsdtClientDCPreTaxRetireROR), c.HeldTo);
  }
}

TEST(ScenarioEditorRules, DistributionRowsFollowThePayoutMethod) {
  struct Case {
    TRetirePayoutMethod Method;
    bool Percent, Dollar, TSP, Reduce;
    const char* PercentCaption;
  } cases[] = {
      {rpmPercentOfAct, true, false, false, false, "Payout Percent"},
      {rpmMarketResponsive, true, false, false, false, "Initial Payout Percent"},
      {rpmDollarFlat, false, true, false, false, "Payout Percent"},
      {rpmDollarCOLA, false, true, false, false, "Payout Percent"},
      {rpmTSPAnnuity, false, false, true, false, "Payout Percent"},
      {rpmAnnuitize, false, false, false, true, "Payout Percent"},
      {rpmAsNeeded, false, false, false, false, "Payout Percent"},
  };
  TScenarioEditorFacts f = Household(true);
  f.Persons[0].Acts[sratPreTax].CanTSPAnnuity = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Method);
    TScenarioEditorValues values = Method(c.Method, 5);
    values.Set(rsdtClientDCPreTaxAnnuityReduceMethod, asrmOwnerDemise);
    const TScenarioEditorView v = ScenarioUpdateControlsView(f, values, true);
    EXPECT_EQ(v.Visible("lgClientDCPreTaxPayoutPercent"), c.Percent);
    EXPECT_EQ(v.CaptionOf("lgClientDCPreTaxPayoutPercent"), c.PercentCaption);
    EXPECT_EQ(v.Visible("lgClientDCPreTaxPayoutDollar"), c.Dollar);
    EXPECT_EQ(v.Visible("lgClientDCPreTaxTSPAnnuity"), c.TSP);
    EXPECT_EQ(v.Visible("lgClientDCPreTaxAnnuityReduceMethod"), c.Reduce);
    EXPECT_EQ(v.Visible("lgClientDCPreTaxAnnuityReduceValue"), c.Reduce);
    if (c.Reduce) EXPECT_EQ(v.CaptionOf("lgClientDCPreTaxAnnuityReduceValue"), "Reduction on Owner's Death");
  }
}

TEST(ScenarioEditorRules, OneContributionRowByMethodAndNoneWithoutContributions) {
  struct Case {
    bool Takes;
    int Method;
    bool Dollar, Percent, Max;
  } cases[] = {{true, 0, false, true, false},
               {true, 1, true, false, false},
               {true, 2, false, false, true},
               {false, 1, false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.Takes << "/" << c.Method);
    TScenarioEditorFacts f = Household(false);
    f.Persons[0].Acts[sratRoth].TakesContribs = c.Takes;
    TScenarioEditorValues v;
    v.Set(rsdtClientDCRothContribMethod, c.Method);
    const TScenarioEditorView view = ScenarioUpdateControlsView(f, v, true);
    EXPECT_EQ(view.Visible("lgClientDCRothContribDollar"), c.Dollar);
    EXPECT_EQ(view.Visible("lgClientDCRothContribPercent"), c.Percent);
    EXPECT_EQ(view.Visible("lgClientDCRothContribMax"), c.Max);
  }
}

TEST(ScenarioEditorRules, AnAccountGroupWithNothingVisibleInsideIsHidden) {
  TScenarioEditorFacts f = Household(false);
  TScenarioActFacts& a = f.Persons[0].Acts[sratPreTax];
  a.TakesContribs = a.ShowAccumROR = a.ShowPayoutMethod = a.ShowPayoutROR = false;
  const TScenarioEditorView v = ScenarioUpdateControlsView(f, {}, false);
  EXPECT_EQ(v.Visible("lgClientDCPreTax"), false);
  EXPECT_EQ(v.Visible("lgClientDCPreTaxDistOptions"), false);
  EXPECT_EQ(v.Visible("lgClientDCRoth"), true);
}

TEST(ScenarioEditorRules, LifeExpectancyRowsByEachPersonsOwnMethod) {
  struct Case {
    TLifeExpectMethod Client, Spouse;
  } cases[] = {{lemAge, lemPercentile}, {lemIRSTablesPlusYears, lemPercentile}, {lemPercentile, lemIRSTables}};
  for (const Case& c : cases) {
    TScenarioEditorFacts f = Household(true);
    f.Persons[0].LifeExpectMethod = c.Client;
    f.Persons[1].LifeExpectMethod = c.Spouse;
    const TScenarioEditorView v = ScenarioInitDefaultsView(f);
    for (const auto& [cs, method] : {std::pair{csClient, c.Client}, std::pair{csSpouse, c.Spouse}}) {
      SCOPED_TRACE(::testing::Message() << cs << ":" << method);
      EXPECT_EQ(v.Visible(ScenarioRow(cs, "LifeAdj")), method == lemIRSTablesPlusYears);
      EXPECT_EQ(v.Visible(ScenarioRow(cs, "LifeExpectPercentile")), method == lemPercentile);
      EXPECT_EQ(v.Visible(ScenarioRow(cs, "LifeExpectAge")),
                method != lemIRSTablesPlusYears && method != lemPercentile);
    }
  }
}

TEST(ScenarioEditorRules, AccountCaptionsByPlan) {
  struct Case {
    bool Fed, Roth;
    const char* PreTax;
    const char* RothCaption;
  } cases[] = {{true, true, "TSP Pre-Tax Account", "TSP Roth Account"},
               {false, true, "Pre-Tax Account", "Roth Account"},
               {false, false, "Retirement Plan", nullptr}};
  for (const Case& c : cases) {
    TScenarioEditorFacts f = Household(false);
    f.Persons[0].FedDBAct = c.Fed;
    f.Persons[0].Acts[sratRoth].Shown = c.Roth;
    const TScenarioEditorView v = ScenarioInitDefaultsView(f);
    EXPECT_EQ(v.CaptionOf("lgClientDCPreTax"), c.PreTax);
    EXPECT_EQ(v.Visible("lgClientDCRoth"), c.Roth);
    if (c.RothCaption) EXPECT_EQ(v.CaptionOf("lgClientDCRoth"), c.RothCaption);
  }
}

TEST(ScenarioEditorRules, TheSSStartAgeEditorShowsOnlyForASpecifiedAgeInAScenario) {
  TScenarioEditorFacts f = Household(false);
  f.Persons[0].ShowSSStartMethod = true;
  TScenarioEditorValues v;
  v.SetSSStartMethod(csClient, sssmManualAge);
  EXPECT_EQ(ScenarioUpdateControlsView(f, v, true).Visible("liClientSSStartAge"), true);
  EXPECT_EQ(ScenarioUpdateControlsView(f, v, false).Visible("liClientSSStartAge"), false);
  v.SetSSStartMethod(csClient, sssmRetireAge);
  EXPECT_EQ(ScenarioUpdateControlsView(f, v, true).Visible("liClientSSStartAge"), false);
}

TEST(ScenarioEditorRules, DisablingInconsequentialEditorsByTheActivePagesValues) {
  TScenarioEditorFacts f = Household(true);
  f.DisableNonRelevant = true;
  const TRetireSavingsSolutionSet withoutAge{cvLifeExpect};
  TScenarioEditorView v = ScenarioActiveAnalysisView(f, withoutAge);
  for (TClientSpouse cs : {csClient, csSpouse}) {
    EXPECT_EQ(v.Enabled(ScenarioRow(cs, "RetireMonth")), false);
    EXPECT_EQ(v.Enabled(ScenarioRow(cs, "RetireAge")), true);
    EXPECT_EQ(v.Enabled(ScenarioRow(cs, "LifeAdj")), true);
    EXPECT_EQ(v.Enabled(ScenarioActRow(cs, sratPreTax, "PayoutROR")), false);
    EXPECT_EQ(v.Enabled(ScenarioRow(cs, "DBOption")), false);
  }
  f.DisableNonRelevant = false;
  v = ScenarioActiveAnalysisView(f, withoutAge);
  EXPECT_EQ(v.Enabled("lgClientRetireMonth"), true);
  // Without a spouse the spouse's rows are left alone.
  f = Household(false);
  f.DisableNonRelevant = true;
  EXPECT_FALSE(ScenarioActiveAnalysisView(f, withoutAge).Enabled("lgSpouseRetireMonth").has_value());
}

TEST(ScenarioEditorRules, ARepairedPayoutMethodIsTheFirstOfferedInThePreferenceOrder) {
  const std::vector<TScenarioChoice> offered = {{rpmAnnuitize, ""}, {rpmPercentOfAct, ""}, {rpmDollarFlat, ""}};
  struct Case {
    std::optional<int> Value;
    std::optional<int> Repaired;
  } cases[] = {{rpmAnnuitize, std::nullopt}, {rpmInterest, rpmPercentOfAct}, {std::nullopt, rpmPercentOfAct}};
  for (const Case& c : cases) EXPECT_EQ(RepairPayoutMethod(offered, c.Value), c.Repaired);
  EXPECT_EQ(RepairPayoutMethod({}, rpmInterest), std::nullopt);
  EXPECT_EQ(RepairPayoutMethod({{rpmTSPAnnuity, ""}, {rpmOnlyRMD, ""}}, rpmAsNeeded), rpmOnlyRMD);
}

}  // namespace
}  // namespace kivu
