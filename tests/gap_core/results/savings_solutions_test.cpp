// The what-if alternatives of the Retirement Solutions page: the values each
// factor tries, which factors a plan offers, the projection put back after
// every chart (also when a recalculation fails), and adopting a bar.
#include "gap_core/results/savings_solutions.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/projection_seams.h"
#include "gap_core/results/db_option_household.h"
#include "pension/dc_account.h"
#include "pension/dc_roth_account.h"
#include "model/accounts/retire_act_mgr.h"
#include "model/accounts/risk_profile.h"
#include "model/accum/side_fund.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/retire_act_offsets.h"
#include "plans/plan/pension_plan.h"

namespace kivu {
namespace {

using test::DBOptionHousehold;
using Values = std::vector<double>;

TEST(SavingsSolutionValues, WaitingStepsFollowTheYearsUntilRetirement) {
  const struct {
    double Years;
    Values Expected;
  } cases[] = {
      {10.5, {0, 1, 2, 3, 4}},
      {10, {0, 0.5, 1, 1.5, 2}},
      {1.2, {0, 0.5, 1}},
      {0, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(WaitingYears(c.Years), c.Expected) << c.Years;
}

TEST(SavingsSolutionValues, RateOffsetsStopAboveTwelvePercent) {
  EXPECT_EQ(RateOffsets(11.5), (Values{-1, -0.5, 0, 0.5}));
  EXPECT_EQ(RateOffsets(6), (Values{-1, -0.5, 0, 0.5, 1}));
  EXPECT_EQ(RateOffsets(11), (Values{-1, -0.5, 0, 0.5, 1}));
  // 12.5 % itself is above the cap: only the lower rates are tried.
  EXPECT_EQ(RateOffsets(12.5), (Values{-1, -0.5}));
}

TEST(SavingsSolutionValues, InflationStepsStartOnePointBelowButNotUnderZero) {
  // Equal rates of 0.5 %: the rates tried are 0, 0.5, 1, 1.5 and 2 %.
  EXPECT_EQ(InflationOffsets(0.5, 0.5), (Values{-0.5, 0, 0.5, 1, 1.5}));
  EXPECT_EQ(InflationOffsets(3, 3.005), (Values{-1, -0.5, 0, 0.5, 1}));
  // Different rates start from the smaller one.
  EXPECT_EQ(InflationOffsets(0.5, 3), (Values{-0.5, 0, 0.5, 1, 1.5}));
  EXPECT_EQ(InflationOffsets(2, 3), (Values{-1, -0.5, 0, 0.5, 1}));
  EXPECT_TRUE(InflationRatesEqual(3, 3.01));
  EXPECT_FALSE(InflationRatesEqual(3, 3.02));
}

TEST(SavingsSolutionValues, RetirementAgesAndLifeExpectanciesStayInRange) {
  // Today's age 61.2: retiring at 60 or 61 would be in the past.
  EXPECT_EQ(RetireAgeAlternatives(62, 62, 61.2), (std::vector<int>{62, 63, 64}));
  EXPECT_EQ(RetireAgeAlternatives(65, 65.5, 40), (std::vector<int>{63, 64, 65, 66, 67}));
  // A life expectancy of 112 may not reach 120 with ten years more.
  EXPECT_EQ(LifeExpectOffsets(0, 112), (Values{-10, -5, 0, 5}));
  EXPECT_EQ(LifeExpectOffsets(2, 90), (Values{-8, -3, 2, 7, 12}));
  EXPECT_EQ(IncomeOffsets(5), (Values{-5, 0, 5, 10, 15}));
}

TEST(SavingsSolutionOffers, FactorsFollowThePlanAndTheRiskProfile) {
  using V = std::vector<TRetireSavingsSolution>;
  EXPECT_EQ(OfferedSolutions(ssfComparison, {pptDB, false, false}),
            (V{cvWaiting, cvDBOption, cvRetireAge, cvRetireIncomeNeeded, cvLifeExpect, cvInflation,
               cvAddSavingsPreRetireROR, cvAddSavingsRetireROR}));
  EXPECT_EQ(OfferedSolutions(ssfComparison, {pptDB, true, false}),
            (V{cvWaiting, cvDBOption, cvRetireIncomeNeeded, cvLifeExpect, cvInflation, cvAddSavingsPreRetireROR,
               cvAddSavingsRetireROR}));
  EXPECT_EQ(OfferedSolutions(ssfComparison, {pptDC, false, false}),
            (V{cvWaiting, cvDCAccumROR, cvDCPayoutROR, cvRetireAge, cvRetireIncomeNeeded, cvLifeExpect, cvInflation,
               cvAddSavingsPreRetireROR, cvAddSavingsRetireROR}));
  EXPECT_EQ(OfferedSolutions(ssfComparison, {pptDC, false, true}),
            (V{cvWaiting, cvRetireAge, cvRetireIncomeNeeded, cvLifeExpect, cvInflation}));
  EXPECT_EQ(OfferedSolutions(ssfControls, {pptDB, false, false}, cvDBOption),
            (V{cvDCPayoutROR, cvRetireAge, cvRetireIncomeNeeded, cvLifeExpect, cvInflation, cvAddSavingsRetireROR}));
  EXPECT_EQ(OfferedSolutions(ssfControls, {pptNone, false, false}, cvWaiting),
            (V{cvDBOption, cvDCPayoutROR, cvRetireAge, cvRetireIncomeNeeded, cvLifeExpect, cvInflation,
               cvAddSavingsRetireROR}));
  EXPECT_EQ(ActiveSolutionFor(cvDBOption, pptNone), cvWaiting);
  EXPECT_EQ(ActiveSolutionFor(cvDCPayoutROR, pptDB), cvWaiting);
  EXPECT_EQ(ActiveSolutionFor(cvDBOption, pptDB), cvDBOption);
}

TEST(SavingsSolutionTexts, PrintOrderHouseholdAndCorrectedDescriptions) {
  EXPECT_EQ(SolutionPrintOrder().front(), cvRetireAge);
  EXPECT_EQ(SolutionPrintOrder().size(), 10u);
  EXPECT_TRUE(IsHouseholdSolution(cvWaiting));
  EXPECT_FALSE(IsHouseholdSolution(cvRetireAge));
  EXPECT_TRUE(IsRiskExcludedSolution(cvDBOption));
  EXPECT_FALSE(IsRiskExcludedSolution(cvInflation));
  EXPECT_STREQ(SolutionDescription(cvDCPayoutROR),
               "This chart shows how the rate of return on the retirement account during retirement affects the "
               "<SavingsFreq> needed.");
  EXPECT_EQ(std::string(SolutionDescription(cvDCAccumROR)).rfind("The data entered for", 0), 0u);
  EXPECT_STREQ(SolutionReportSuffix(cvAddSavingsPreRetireROR), "AddSavignsAccumROR");
  EXPECT_STREQ(SolutionComparisonName(cvDBOption), "Retirement Plan Options");
}

TEST(SavingsSolutionPrinting, PrintedFactorsPerPerson) {
  using V = std::vector<TRetireSavingsSolution>;
  auto onlyAgesAndWaiting = [](TRetireSavingsSolution f) { return f == cvRetireAge || f == cvWaiting; };
  TSolutionPrintChoice client;
  client.Offered = OfferedSolutions(ssfComparison, {pptDB, false, false});
  client.Checked = onlyAgesAndWaiting;
  TSolutionPrintChoice spouse = client;
  spouse.CS = csSpouse;
  spouse.Offered = OfferedSolutions(ssfComparison, {pptNone, false, false});
  // A couple: client ages, client waiting, then spouse ages (waiting is the household's).
  EXPECT_EQ(PrintedSolutions(client), (V{cvRetireAge, cvWaiting}));
  EXPECT_EQ(PrintedSolutions(spouse), (V{cvRetireAge}));

  TSolutionPrintChoice options;
  options.Offered = {cvDBOption, cvInflation};
  options.MaxOptions = 5;
  const struct {
    int Visible;
    V Expected;
  } cases[] = {{6, {cvInflation}}, {5, {cvInflation, cvDBOption}}, {-1, {cvInflation, cvDBOption}}};
  for (const auto& c : cases) {
    options.DBVisibleOptions = c.Visible;
    EXPECT_EQ(PrintedSolutions(options), c.Expected) << c.Visible;
  }
  options.MaxOptions = 0;
  options.DBVisibleOptions = 20;
  EXPECT_EQ(PrintedSolutions(options), (V{cvInflation, cvDBOption}));
  options.RiskProfileActive = true;
  EXPECT_EQ(PrintedSolutions(options), (V{cvInflation}));
}

class SavingsSolutionsProjection : public ::testing::Test {
protected:
  DBOptionHousehold H;
  std::vector<TSolutionAlternative> Build(TRetireSavingsSolution aFactor, bool aTax = false) {
    TSolutionRequest r;
    r.Factor = aFactor;
    r.WithTaxMethod = aTax;
    return BuildSolutionAlternatives(*H.Calcs, r);
  }
};

TEST_F(SavingsSolutionsProjection, EveryFactorPutsTheProjectionBack) {
  H.Calcs->Settings().SetPreRetireCOLA(2.5);
  H.Calcs->Settings().SetRetireCOLA(2);
  const TProjectionInputSnapshot before = TakeProjectionInputSnapshot(*H.Calcs);
  for (int f = 0; f < 10; ++f) {
    const auto factor = static_cast<TRetireSavingsSolution>(f);
    for (bool tax : {false, true}) Build(factor, tax);
    EXPECT_EQ(TakeProjectionInputSnapshot(*H.Calcs), before) << SolutionComparisonName(factor);
  }
}

TEST_F(SavingsSolutionsProjection, ThePresentBarsOfAPassRunTheProjectionOnceAndGiveTheSameBars) {
  H.Calcs->Settings().SetPreRetireCOLA(2);
  H.Calcs->Settings().SetRetireCOLA(2);
  auto amounts = [&](TSolutionPresentBars* aPresent) {
    std::vector<std::string> out;
    for (int cs = 0; cs <= 1; ++cs)
      for (int f = 0; f < 10; ++f)
        for (bool tax : {false, true}) {
          TSolutionRequest r;
          r.Factor = static_cast<TRetireSavingsSolution>(f);
          r.CS = static_cast<TClientSpouse>(cs);
          r.WithTaxMethod = tax;
          r.Present = aPresent;
          for (const auto& b : BuildSolutionAlternatives(*H.Calcs, r))
            out.push_back(b.Caption + " " + std::to_string(b.Total.ToDouble()) + " " +
                          std::to_string(b.PreTax.ToDouble()) + " " + std::to_string(b.AfterTax.ToDouble()));
        }
    return out;
  };
  const TProjectionInputSnapshot before = TakeProjectionInputSnapshot(*H.Calcs);
  const std::vector<std::string> each = amounts(nullptr);
  TSolutionPresentBars present;
  EXPECT_EQ(amounts(&present), each);
  EXPECT_EQ(TakeProjectionInputSnapshot(*H.Calcs), before);
  // One present bar per person and tax kind, kept once.
  EXPECT_EQ(present.Amounts.size(), 4u);

  // Fewer runs: the present bars after the first come from what was kept.
  auto runs = [&](TSolutionPresentBars* aPresent) {
    int calls = 0;
    for (int f = 0; f < 10; ++f) {
      TSolutionRequest r;
      r.Factor = static_cast<TRetireSavingsSolution>(f);
      r.Present = aPresent;
      r.Savings = [&](TClientSpouse, TRetireTaxSavingsMethod, double) {
        ++calls;
        return Currency(100);
      };
      BuildSolutionAlternatives(*H.Calcs, r);
    }
    return calls;
  };
  TSolutionPresentBars again;
  EXPECT_LT(runs(&again), runs(nullptr));

  // Inputs changed since: what was kept is not used.
  H.Calcs->Settings().SetPreRetireCOLA(3);
  H.Calcs->Settings().SetRetireCOLA(3);
  TSolutionRequest r;
  r.Factor = cvInflation;
  r.Present = &present;
  const auto moved = BuildSolutionAlternatives(*H.Calcs, r);
  r.Present = nullptr;
  const auto fresh = BuildSolutionAlternatives(*H.Calcs, r);
  ASSERT_EQ(moved.size(), fresh.size());
  for (std::size_t i = 0; i < moved.size(); ++i) EXPECT_EQ(moved[i].Total, fresh[i].Total) << i;
}

TEST_F(SavingsSolutionsProjection, AFailingRecalculationStillPutsEverythingBack) {
  const TProjectionInputSnapshot before = TakeProjectionInputSnapshot(*H.Calcs);
  for (int f = 0; f < 10; ++f) {
    int calls = 0;
    TSolutionRequest r;
    r.Factor = static_cast<TRetireSavingsSolution>(f);
    r.Savings = [&](TClientSpouse, TRetireTaxSavingsMethod, double) -> Currency {
      if (++calls == 2) throw std::runtime_error("recalculation failed");
      return Currency(100);
    };
    try {
      BuildSolutionAlternatives(*H.Calcs, r);
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(TakeProjectionInputSnapshot(*H.Calcs), before) << f;
  }
}

TEST_F(SavingsSolutionsProjection, BarsCarryCaptionsAmountsAndTheCurrentMark) {
  const auto options = Build(cvDBOption);
  ASSERT_EQ(static_cast<int>(options.size()), H.DBAct()->VisibleCount());
  int current = 0;
  for (const auto& b : options) current += b.Current ? 1 : 0;
  EXPECT_EQ(current, 1);

  const auto waits = Build(cvWaiting);
  ASSERT_FALSE(waits.empty());
  EXPECT_EQ(waits[0].Caption, "Start Today");
  EXPECT_FALSE(waits[0].Clickable);
  // Waiting longer never needs less.
  for (size_t i = 1; i < waits.size(); ++i) EXPECT_GE(waits[i].Total, waits[i - 1].Total);

  H.Calcs->Settings().SetPreRetireCOLA(0.5);
  H.Calcs->Settings().SetRetireCOLA(0.5);
  const auto inflation = Build(cvInflation);
  std::vector<std::string> captions;
  for (const auto& b : inflation) captions.push_back(b.Caption);
  EXPECT_EQ(captions, (std::vector<std::string>{"0%", "0.5%\r(Current)", "1%", "1.5%", "2%"}));
  // Higher inflation needs more savings.
  EXPECT_GT(inflation[4].Total, inflation[0].Total);
}

TEST_F(SavingsSolutionsProjection, AdoptingTheCurrentAgeChangesNothingAndAnotherAgeStays) {
  const auto ages = Build(cvRetireAge);
  ASSERT_EQ(ages.size(), 5u);
  const TProjectionInputSnapshot before = TakeProjectionInputSnapshot(*H.Calcs);
  EXPECT_TRUE(ages[2].Current);
  EXPECT_FALSE(AdoptSolutionAlternative(*H.Calcs, csClient, cvRetireAge, ages[2], 2));
  EXPECT_EQ(TakeProjectionInputSnapshot(*H.Calcs), before);

  EXPECT_TRUE(AdoptSolutionAlternative(*H.Calcs, csClient, cvRetireAge, ages[3], 3));
  EXPECT_EQ(H.Calcs->Client().RetireAgeInt(), 63);
  EXPECT_EQ(H.Calcs->Client().RetireMonth(), 5);

  EXPECT_FALSE(AdoptSolutionAlternative(*H.Calcs, csClient, cvWaiting, Build(cvWaiting)[1], 1));
}

TEST_F(SavingsSolutionsProjection, AdoptingInflationAndOptionsKeepsTheAlternative) {
  H.Calcs->Settings().SetPreRetireCOLA(3);
  H.Calcs->Settings().SetRetireCOLA(3);
  const auto inflation = Build(cvInflation);
  EXPECT_TRUE(AdoptSolutionAlternative(*H.Calcs, csClient, cvInflation, inflation[4], 4));
  EXPECT_DOUBLE_EQ(H.Calcs->Settings().PreRetireCOLA(), 4);
  EXPECT_DOUBLE_EQ(H.Calcs->Settings().RetireCOLA(), 4);

  const auto options = Build(cvDBOption);
  ASSERT_GE(options.size(), 2u);
  const int other = options[0].Current ? 1 : 0;
  EXPECT_TRUE(AdoptSolutionAlternative(*H.Calcs, csClient, cvDBOption, options[other], other));
  EXPECT_EQ(H.DBAct()->ActiveOptionVisibleIdx(), other);
}

// A member of the generic defined-contribution plan (901), whose rates the
// retirement-account factors try.
class SavingsSolutionsDCRates : public ::testing::Test {
protected:
  static constexpr int kGenericDCPlan = 901;
  DBOptionHousehold H{kGenericDCPlan};
  TDCAccount& DC() const { return *static_cast<TRetirePerson&>(H.Calcs->Client()).DCAct(); }
  // The bars with amounts read by aSeen, which sees the projection as each
  // alternative left it.
  std::vector<TSolutionAlternative> Build(TRetireSavingsSolution aFactor, const std::function<void()>& aSeen = {}) {
    TSolutionRequest r;
    r.Factor = aFactor;
    r.Savings = [&](TClientSpouse, TRetireTaxSavingsMethod, double) {
      if (aSeen) aSeen();
      return Currency(100);
    };
    return BuildSolutionAlternatives(*H.Calcs, r);
  }
  static std::vector<std::string> Captions(const std::vector<TSolutionAlternative>& aBars) {
    std::vector<std::string> out;
    for (const auto& b : aBars) out.push_back(b.Caption);
    return out;
  }
};

// A risk profile of one portfolio, enough to switch the profile on.
class OnePortfolioProfile : public IRiskProfileSource {
public:
  std::string Name() const override { return "Moderate"; }
  const TRiskPortfolio* GetByYearsOut(int) const override { return &FPortfolio; }
  std::string PreRetireRORDescrip(double) const override { return "6%"; }
  std::string RetireRORDescrip(double) const override { return "4%"; }

private:
  TRiskPortfolio FPortfolio{"Moderate", "", 6};
};

TEST_F(SavingsSolutionsDCRates, AnAccountAtElevenAndAHalfPercentTriesRatesUpToTwelve) {
  ASSERT_EQ(H.Calcs->Client().PlanType(), pptDC);
  DC().SetAccumROR(11.5);
  std::vector<double> rates;
  const auto bars = Build(cvDCAccumROR, [&] { rates.push_back(DC().AccumROR()); });
  EXPECT_EQ(Captions(bars), (std::vector<std::string>{"10.5%", "11%", "11.5%", "12%"}));
  EXPECT_EQ(rates, (Values{10.5, 11, 11.5, 12}));
  std::vector<double> kept;
  for (const auto& b : bars) kept.push_back(b.Value);
  EXPECT_EQ(kept, (Values{-1, -0.5, 0, 0.5}));
  // No retirement-account alternative is marked as the present one.
  for (const auto& b : bars) EXPECT_FALSE(b.Current) << b.Caption;
  EXPECT_DOUBLE_EQ(DC().AccumROR(), 11.5);
}

TEST_F(SavingsSolutionsDCRates, AnActiveRothPartMovesWithTheAccount) {
  TDCPlan* plan = DC().DCPlan();
  ASSERT_NE(plan, nullptr);
  plan->SetHasRothAct(true);
  TDCRothAccount& roth = DC().RothAct();
  roth.SetEnabled(true);
  // The fixture's plan takes a Roth part; a plan that did not would hide the case.
  ASSERT_TRUE(roth.Active()) << "the generic plan's fund type takes no Roth part";
  DC().SetPayoutROR(5);
  roth.SetPayoutROR(7);
  const TProjectionInputSnapshot before = TakeProjectionInputSnapshot(*H.Calcs);
  std::vector<std::pair<double, double>> seen;
  auto watch = [&] { seen.emplace_back(DC().PayoutROR(), roth.PayoutROR()); };
  // Outside the advanced window the Roth part takes the account's rates.
  auto bars = Build(cvDCPayoutROR, watch);
  EXPECT_EQ(seen, (std::vector<std::pair<double, double>>{{4, 4}, {4.5, 4.5}, {5, 5}, {5.5, 5.5}, {6, 6}}));
  EXPECT_EQ(Captions(bars), (std::vector<std::string>{"4%", "4.5%", "5%", "5.5%", "6%"}));
  EXPECT_EQ(TakeProjectionInputSnapshot(*H.Calcs), before);
  EXPECT_DOUBLE_EQ(roth.PayoutROR(), 7);
}

TEST_F(SavingsSolutionsDCRates, UnderARiskProfileTheOffsetsGoToTheProfileAndAreClearedAfterwards) {
  OnePortfolioProfile profile;
  H.Calcs->SetRiskProfile(&profile);
  TRiskProfileConfig& risk = H.Calcs->ActMgr().RiskProfile();
  risk.SetActive(true);
  DC().SetAccumROR(11.5);
  const TProjectionInputSnapshot before = TakeProjectionInputSnapshot(*H.Calcs);
  std::vector<double> dcOffsets, rates;
  auto bars = Build(cvDCAccumROR, [&] {
    dcOffsets.push_back(risk.PreRetireOffsets().OffsetByAct(&DC()));
    rates.push_back(DC().AccumROR());
  });
  // No cap: the profile's rates are moved, the account's stay.
  EXPECT_EQ(dcOffsets, (Values{-1, -0.5, 0, 0.5, 1}));
  EXPECT_EQ(rates, (Values{11.5, 11.5, 11.5, 11.5, 11.5}));
  EXPECT_EQ(Captions(bars), (std::vector<std::string>{"Decrease by 1%", "Decrease by 0.5%", "Current Risk Profile",
                                                      "Increase by 0.5%", "Increase by 1%"}));
  EXPECT_EQ(risk.PreRetireOffsets().Count(), 0);
  EXPECT_EQ(TakeProjectionInputSnapshot(*H.Calcs), before);

  // The additional savings: the side fund's offset in retirement.
  std::vector<double> sideFund;
  const TRetireSideFundAct& fund = H.Calcs->RetireValues().SideFundAct();
  Build(cvAddSavingsRetireROR, [&] { sideFund.push_back(risk.RetireOffsets().OffsetByAct(&fund)); });
  EXPECT_EQ(sideFund, (Values{-1, -0.5, 0, 0.5, 1}));
  EXPECT_EQ(risk.RetireOffsets().Count(), 0);
  EXPECT_EQ(TakeProjectionInputSnapshot(*H.Calcs), before);
}

}  // namespace
}  // namespace kivu
