// The TSP page's fund detail handed to the real federal account of a FERS
// member in the fund detail mode: the allocation model, the custom funds and
// their weights, the mixed allocations and a model that names no fund.
#include "gap_core/input/tsp_fund_detail.h"

#include <gtest/gtest.h>

#include "pension/dc_fixture.h"
#include "pension/federal/fed_household.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "pension/tsp_accounts/tsp_accounts.h"
#include "model/tsp/tsp_fund_rates.h"
#include "model/tsp/tsp_lifecycle_funds.h"

namespace kivu {
namespace {

class TSPFundDetailTest : public ::testing::Test {
protected:
  TSPFundDetailTest() {
    RegisterTSPLifeCycleFunds();
    Act = &H.Member(440, EncodeDate(1980, 3, 1), EncodeDate(2005, 9, 1), 57);
    H.Person->SetPayPerYear(26);
    H.Person->SetPayrollIncome(Currency(4000));
    H.Mgr.Settings().SetTSPUseDetailMode(true);
    Values.ContribMethod = kTSPPercentOfPay;
    Values.PreTax.Percent = 5;
    Values.PreTax.Balance = 100000;
    Values.PreTax.AccumROR = 6;
  }
  // G, F, C, S and I at the rates 2, 3, 10, 8 and 7 percent; the shares and
  // balances given for G and C.
  static TTSPFundDetail Custom(double aG, double aC, double aGBalance, double aCBalance) {
    TTSPFundDetail d;
    d.ModelID = TTSPCustom().ID();
    const double rates[] = {2, 3, 10, 8, 7};
    for (int f = tspG; f <= tspI; ++f) {
      TTSPFundRow row;
      row.FundType = f;
      row.Rate = rates[f];
      if (f == tspG) row.Allocation = aG, row.Balance = aGBalance;
      if (f == tspC) row.Allocation = aC, row.Balance = aCBalance;
      d.Funds.push_back(row);
    }
    return d;
  }
  Currency Projected(const TTSPFundDetail& aDetail) {
    AssignTSPPageValues(Values, *Act);
    EXPECT_TRUE(AssignTSPFundDetail(aDetail, Values, *Act));
    Act->TSPAct().Invalidate();
    return Act->TSPAct().RetireBalance();
  }

  test::ScopedContribLimitRecord Limits;
  test::FedHousehold H{EncodeDate(2026, 1, 1)};
  TFederalAccount* Act = nullptr;
  TTSPPageValues Values;
};

TEST_F(TSPFundDetailTest, ACustomSixtyFortyReachesTheAccountsFundsAndGrowsOtherwiseThanAllG) {
  const Currency mix = Projected(Custom(40, 60, 40000, 60000));
  TTSPAccount& preTax = Act->TSPAct();
  ASSERT_NE(preTax.LifeCycleFund(), nullptr);
  EXPECT_TRUE(preTax.IsCustomAlloc());
  const TGFCSIFunds& funds = preTax.GFCSIFunds();
  ASSERT_EQ(funds.Count(), 2);
  ASSERT_NE(funds.GetByType(tspC), nullptr);
  EXPECT_DOUBLE_EQ(funds.GetByType(tspC)->EEContribAlloc(), 60);
  EXPECT_DOUBLE_EQ(funds.GetByType(tspG)->EEContribAlloc(), 40);
  EXPECT_EQ(funds.GetByType(tspC)->Balance(), Currency(60000));
  EXPECT_NEAR(funds.GetElectivePercent(tspC), 60, 1e-9);
  EXPECT_EQ(preTax.FundRates().Count(), 5);
  const Currency allG = Projected(Custom(100, 0, 100000, 0));
  EXPECT_NE(mix, allG);
  EXPECT_GT(mix, allG);  // C's 10 % beats G's 2 %
}

TEST_F(TSPFundDetailTest, ALifeCycleModelHasARateForEveryFundAlsoWithoutItsRow) {
  TTSPFundDetail d;
  d.ModelID = 2050;
  d.Funds = {{tspC, 0, 0, 0, 0, 10}};
  Values.PreTax.AccumROR = 6;
  AssignTSPPageValues(Values, *Act);
  ASSERT_TRUE(AssignTSPFundDetail(d, Values, *Act));
  ASSERT_NE(Act->TSPAct().LifeCycleFund(), nullptr);
  EXPECT_EQ(Act->TSPAct().LifeCycleFund()->ID(), 2050);
  EXPECT_EQ(Act->TSPAct().GFCSIFunds().Count(), 0);
  ASSERT_EQ(Act->TSPAct().FundRates().Count(), 5);
  EXPECT_DOUBLE_EQ(Act->TSPAct().FundRates().ByType(tspC)->Rate(), 10);
  EXPECT_DOUBLE_EQ(Act->TSPAct().FundRates().ByType(tspG)->Rate(), 6);
  EXPECT_GT(Act->TSPAct().RetireBalance(), Currency(100000));
}

TEST_F(TSPFundDetailTest, OutsideTheDetailModeTheAccountsOwnRateApplies) {
  const Currency mix = Projected(Custom(40, 60, 40000, 60000));
  H.Mgr.Settings().SetTSPUseDetailMode(false);
  const Currency own = Projected(Custom(40, 60, 40000, 60000));
  EXPECT_NE(mix, own);
  EXPECT_EQ(own, Projected(Custom(100, 0, 100000, 0)));
}

TEST_F(TSPFundDetailTest, UnequalSharesAreWeightedToAHundredPercent) {
  Projected(Custom(30, 30, 1000, 1000));
  EXPECT_NEAR(Act->TSPAct().GFCSIFunds().GetElectivePercent(tspG), 50, 1e-9);
  EXPECT_NEAR(Act->TSPAct().GFCSIFunds().GetElectivePercent(tspC), 50, 1e-9);
}

TEST_F(TSPFundDetailTest, AModelThatNamesNoFundLeavesNothingOfTheLastHandOver) {
  Projected(Custom(40, 60, 40000, 60000));
  ASSERT_EQ(Act->TSPAct().GFCSIFunds().Count(), 2);
  for (int missing : {0, 99999}) {
    TTSPFundDetail d = Custom(40, 60, 40000, 60000);
    d.ModelID = missing;
    EXPECT_FALSE(AssignTSPFundDetail(d, Values, *Act)) << missing;
    EXPECT_EQ(Act->TSPAct().LifeCycleFund(), nullptr);
    EXPECT_EQ(Act->TSPAct().GFCSIFunds().Count(), 0);
    EXPECT_EQ(Act->TSPAct().MixedAllocs().Count(), 0);
    EXPECT_EQ(Act->TSPAct().FundRates().Count(), 0);
  }
}

TEST_F(TSPFundDetailTest, AMixedModelAddsItsLifeCycleRowsAndAnEmptyRowTakesTheDefaultFund) {
  TTSPFundDetail d = Custom(0, 0, 0, 0);
  d.ModelID = TTSPMixed().ID();
  d.BirthYear = 1980;
  d.LifeCycles = {{2050, 70, 0, 30000, 0}, {0, 30, 0, 5000, 0}, {2040, 0, 0, 0, 0}};
  AssignTSPPageValues(Values, *Act);
  ASSERT_TRUE(AssignTSPFundDetail(d, Values, *Act));
  const TTSPMixedAllocs& mixes = Act->TSPAct().MixedAllocs();
  ASSERT_EQ(mixes.Count(), 2);  // the empty 2040 row holds nothing
  EXPECT_EQ(mixes.Items(0)->Fund()->ID(), 2050);
  EXPECT_EQ(mixes.Items(0)->Contrib(), Currency(70));
  EXPECT_EQ(mixes.Items(0)->Balance(), Currency(30000));
  EXPECT_EQ(mixes.Items(1)->Fund(), TSPLifeCycleFunds().GetDefault(1980));
  EXPECT_EQ(Act->TSPRothAct().MixedAllocs().Count(), 0);  // the Roth account is not included
}

// One year in the detail mode, worked by hand: a FERS member born in
// December 1969 retires at 57 on 31 December 2026, paid quarterly with no
// pay (so neither deposits nor agency money) and $100,000 in the TSP. The
// generic quarterly schedule pays on 31 March, 30 June, 30 September and
// 31 December: periods of 90, 91, 92 and 92 days from 31 December 2025.
// The funds' rates: G 2 %, F 3 %, C 10 %, S 8 %, I 7 %. A period grows by
// the daily factor of its quarter's mix, f = sum of share x (1 + rate)^(1/365),
// to the power of its days, the interest rounded to cents.
class TSPDetailYearTest : public TSPFundDetailTest {
protected:
  TSPDetailYearTest() {
    Act = &H.Member(440, EncodeDate(1969, 12, 10), EncodeDate(2005, 9, 1), 57);
    H.Person->SetPayPerYear(4);
    H.Person->SetPayrollIncome(Currency());
    Values.PreTax.Percent = 0;
    Values.PreTax.AccumROR = 6;  // hidden in the detail mode: never read there
  }
  static TTSPFundDetail Model(int aID) {
    TTSPFundDetail d = Custom(0, 0, 0, 0);
    d.ModelID = aID;
    return d;
  }
};

TEST_F(TSPDetailYearTest, EachModelGrowsTheYearByItsOwnMix) {
  ASSERT_EQ(H.Person->RetireDate(), EncodeDate(2026, 12, 31));
  const struct {
    const char* Name;
    TTSPFundDetail Detail;
    Currency Expected;
  } cases[] = {
      // L 2050's 2026 quarters (G/F/C/S/I): 11.33/7.45/40.15/16.00/25.07,
      // 11.38/7.47/40.12/15.96/25.07, 11.44/7.49/40.09/15.92/25.06,
      // 11.49/7.52/40.06/15.88/25.05; f = 1.000197250993, 1.000197131621,
      // 1.000196999136, 1.000196869324; interest 1,790.93, 1,842.32,
      // 1,895.18, 1,928.55.
      {"L 2050", Model(2050), Currency(107456.98)},
      // L Income's: 67.06/5.44/14.29/3.58/9.63, 66.84/5.42/14.42/3.61/9.71,
      // 66.61/5.40/14.55/3.64/9.80, 66.38/5.38/14.68/3.67/9.89;
      // f = 1.000103510402, 1.000103925917, 1.000104354546, 1.000104783174;
      // interest 935.90, 959.05, 982.91, 996.49.
      {"L Income", Model(3), Currency(103874.35)},
      // All in G: 1.02 over the year's 365 days; interest 489.48, 497.35,
      // 505.32, 507.85.
      {"100 % G", Custom(100, 0, 100000, 0), Currency(102000)},
  };
  for (const auto& c : cases) {
    Values.PreTax.Balance = 100000;
    EXPECT_EQ(Projected(c.Detail), c.Expected) << c.Name;
  }
  // Outside the detail mode the account's own 6 % applies to all three.
  H.Mgr.Settings().SetTSPUseDetailMode(false);
  EXPECT_EQ(Projected(Model(2050)), Projected(Model(3)));
}

TEST_F(TSPDetailYearTest, AMixedModelWeightsItsFundsByTheirBalances) {
  // $40,000 in G and $60,000 in L 2050: f = 0.6 x L 2050's f + 0.4 x
  // 1.02^(1/365) = 1.000140052694, 1.000139981071, 1.000139901580,
  // 1.000139823692; interest 1,268.36, 1,298.14, 1,328.57, 1,345.02.
  TTSPFundDetail d = Custom(0, 0, 40000, 0);
  d.ModelID = TTSPMixed().ID();
  d.BirthYear = 1969;
  d.LifeCycles = {{2050, 0, 0, 60000, 0}};
  Values.PreTax.Balance = 100000;
  EXPECT_EQ(Projected(d), Currency(105240.09));
  // The account's rate for a date before retirement is the same mix.
  const TTSPAccount& preTax = Act->TSPAct();
  ASSERT_TRUE(preTax.IsMixedAlloc());
  EXPECT_NEAR(preTax.RateForDate(0, EncodeDate(2026, 5, 1), 0), 0.000139981071, 1e-11);
}

TEST_F(TSPFundDetailTest, AllocationValuesCountOnlyOnASideThatContributes) {
  TTSPFundDetail d = Custom(100, 0, 0, 0);
  EXPECT_TRUE(TSPHasAllocationValues(d, Values, true, false));
  Values.PreTax.Percent = 0;
  EXPECT_FALSE(TSPHasAllocationValues(d, Values, true, false));
  d.LifeCycles = {{2050, 0, 0, 10, 0}};
  EXPECT_TRUE(TSPHasAllocationValues(d, Values, false, true));
  EXPECT_FALSE(TSPHasAllocationValues(d, Values, true, false));
}

}  // namespace
}  // namespace kivu

namespace kivu {
namespace {

TTSPFundDetail Shares(double aPreTax, double aRoth) {
  TTSPFundDetail d;
  d.ModelID = 1;
  d.Funds = {{tspG, aPreTax / 2, aRoth, 0, 0, 2}, {tspC, aPreTax / 2, 0, 0, 0, 10}};
  return d;
}

TEST(TSPFundCheck, TheWeightingNoteAsOneTable) {
  struct Case {
    const char* What;
    double PreTax, Roth;
    bool RothIncluded;
    std::string Note;
  };
  const Case cases[] = {
      {"a hundred", 100, 0, false, ""},
      {"within a ten-thousandth", 99.99995, 0, false, ""},
      {"99.9 percent", 99.9, 0, false,
       "* The sum of the Pre-Tax allocation do not equal 100%, values will be weighted for 100%."},
      {"Roth all 0", 100, 0, true, "* No values are entered for the allocation of the contribution for the Roth account."},
      {"nothing at all", 0, 0, true,
       "* No values are entered for the allocation of the contribution for the pre-tax and Roth accounts."},
      {"both off", 90, 80, true,
       "* The sum of the Pre-Tax, and the sum for the Roth allocations does not equal 100%, values will be weighted "
       "for 100%."},
      {"only Roth off", 100, 80, true,
       "* The sum of the Roth allocation do not equal 100%, values will be weighted for 100%."},
  };
  for (const Case& c : cases) {
    TTSPPageValues values;
    values.ContribMethod = kTSPPercentOfPay;
    values.PreTax.Percent = 5;
    values.RothIncluded = c.RothIncluded;
    values.Roth.Percent = c.RothIncluded ? 2 : 0;
    EXPECT_EQ(CheckTSPFundDetail(Shares(c.PreTax, c.Roth), values, true, 3000).WeightNote, c.Note) << c.What;
  }
}

TEST(TSPFundCheck, DollarsAboveThePaycheckExceedIncomeOnlyWithTheRothAccountIncluded) {
  TTSPPageValues values;
  values.ContribMethod = kTSPDollarsPerDeposit;
  values.PreTax.Dollar = 600;
  values.Roth.Dollar = 500;
  values.RothIncluded = true;
  const auto exceeds = [&] {
    for (const std::string& e : CheckTSPFundDetail(Shares(100, 100), values, true, 1000).Errors)
      if (e == "The total contribution to the TSP plan exceeds income.") return true;
    return false;
  };
  EXPECT_DOUBLE_EQ(TSPTotalContribution(values), 1100);
  EXPECT_TRUE(exceeds());
  values.RothIncluded = false;
  EXPECT_FALSE(exceeds());
  values.ContribMethod = kTSPPercentOfPay;
  values.PreTax.Percent = 101;
  EXPECT_EQ(CheckTSPFundDetail(Shares(100, 0), values, true, 1000).Errors,
            (std::vector<std::string>{"The total contribution to the TSP plan exceeds 100%."}));
}

TEST(TSPFundCheck, AContributionWithoutAnyAllocationIsReported) {
  TTSPPageValues values;
  values.ContribMethod = kTSPMaximum;
  values.RothIncluded = true;
  const TTSPFundCheck check = CheckTSPFundDetail(Shares(0, 0), values, true, 5000);
  EXPECT_EQ(check.Errors, (std::vector<std::string>{"Allocation for the TSP pre-tax contribution not entered.",
                                                    "Allocation for the TSP Roth contribution not entered."}));
  // A lifecycle model allocates by itself.
  EXPECT_TRUE(CheckTSPFundDetail(Shares(0, 0), values, false, 5000).Errors.empty());
  EXPECT_TRUE(CheckTSPFundDetail(Shares(0, 0), values, false, 5000).WeightNote.empty());
}

// What the G/F/C/S/I grid shows for a lifecycle model: the share of today
// and the balance it gives to the cent, "N/A" where there is no share (a
// custom model, a row without a fund type).
TEST(TSPFundGridTexts, SharesAndBalancesOfALifeCycleModel) {
  RegisterTSPLifeCycleFunds();
  const TBaseTSPLifeCycleFund* income = TSPLifeCycleFunds().ByID(TTSPIncome().ID());
  ASSERT_NE(income, nullptr);
  const TDateTime day = EncodeDate(2026, 11, 16);
  double total = 0;
  for (int f = tspG; f <= tspI; ++f) {
    const double share = TSPLifeCycleShare(income, f, day);
    EXPECT_GE(share, 0) << f;
    total += share;
  }
  EXPECT_NEAR(total, 1, 1e-6);
  EXPECT_LT(TSPLifeCycleShare(income, -1, day), 0);
  EXPECT_LT(TSPLifeCycleShare(income, 5, day), 0);
  EXPECT_LT(TSPLifeCycleShare(TSPLifeCycleFunds().ByID(TTSPCustom().ID()), tspG, day), 0);
  EXPECT_LT(TSPLifeCycleShare(nullptr, tspG, day), 0);

  struct Case {
    double Share;
    const char* Allocation;
    const char* Balance;  // of 100,000.01
  };
  for (const Case& c : {Case{-1, "N/A", "N/A"}, Case{0, "0.00%", "$0.00"}, Case{0.6638, "66.38%", "$66,380.01"},
                        Case{1, "100.00%", "$100,000.01"}}) {
    EXPECT_EQ(TSPFundAllocationText(c.Share), c.Allocation) << c.Share;
    EXPECT_EQ(TSPFundBalanceText(100000.01, c.Share), c.Balance) << c.Share;
  }
}

// The note that the employer's money goes to the G fund, and the rows'
// height of the fund grid.
TEST(TSPFundGridTexts, TheGFundNoteAndTheRowsHeight) {
  EXPECT_TRUE(TSPGFundNoteVisible(true, true, 0));
  EXPECT_FALSE(TSPGFundNoteVisible(false, true, 0));
  EXPECT_FALSE(TSPGFundNoteVisible(true, false, 0));
  EXPECT_FALSE(TSPGFundNoteVisible(true, true, 5));
  EXPECT_EQ(TSPFundGridRowsHeight(20, 5), 105);
  EXPECT_EQ(TSPFundGridRowsHeight(20, 1), 50);
  EXPECT_EQ(TSPFundGridRowsHeight(20, 0), 50);
}

}  // namespace
}  // namespace kivu
