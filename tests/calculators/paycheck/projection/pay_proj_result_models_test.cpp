// The projection result pages' contents without drawing: chart series, the
// grids' cells and columns, and the cost-of-waiting texts and pictures.
#include <gtest/gtest.h>

#include "calculators/paycheck/projection/pay_proj_chart_model.h"
#include "calculators/paycheck/projection/pay_proj_ctw_model.h"
#include "calculators/paycheck/projection/pay_proj_grid_model.h"
#include "paycheck/pay_proj_setup.h"
#include "paycheck/projection_data/pay_proj_print_dm.h"
#include "shared/rtl/datetime.h"

namespace kivu {
namespace {

// Four accumulation rows (today and three years) and three retirement
// years, with a 403(b) and a 457 that takes employer money.
struct Years {
  TPayProjAccumYears Accum;
  TPayProjDistYears Dist;
  Years() {
    for (int i = 0; i < 4; ++i) {
      TPayProjAccumYear* y = Accum.Add(60 + i, EncodeDate(2026 + i, 12, 31));
      const Currency dep = i == 0 ? Currency() : Currency(1000);
      y->TSA().SetValues(dep, Currency(), Currency(), Currency(), Currency(5000 + 1000 * i));
      y->Four57().SetValues(i == 0 ? Currency() : Currency(500), i == 0 ? Currency() : Currency(250), Currency(),
                            Currency(), Currency(2000 + 750 * i));
    }
    for (int j = 0; j < 3; ++j) {
      TPayProjDistYear* d = Dist.Add(2030 + j, 64 + j, EncodeDate(2030 + j, 12, 31), Currency());
      d->TSA().SetValues(Currency(100), Currency(8000 - 1200 * j));
      d->Four57().SetValues(Currency(50), Currency(4250 - 600 * j));
    }
  }
};

std::vector<TPayProjChartAccount> Accounts() { return PayProjChartAccounts("403(b)", "457(b)"); }

TEST(PayProjChartModel, WithoutGroupingEachAccountsDistributionSeriesHoldsItsBalanceInEveryRetirementYear) {
  Years y;
  TPayProjSetup colors;
  TPayProjChartOptions options;
  options.GroupDistYears = false;
  const TPayProjChartsDesc d = BuildPayProjCharts(y.Accum, y.Dist, Accounts(), colors, options);
  ASSERT_EQ(d.Dist.size(), 2u);  // the Roth sides and the other savings hold nothing
  EXPECT_EQ(d.Dist[0].Name, "403(b)");
  EXPECT_EQ(d.Dist[1].Name, "457(b)");
  for (std::size_t a = 0; a < 2; ++a) {
    ASSERT_EQ(d.Dist[a].Points.size(), 3u);
    for (int j = 0; j < 3; ++j) {
      const TPayProjDistYear& year = *y.Dist.Items(j);
      const double expected = (a == 0 ? year.TSA() : year.Four57()).Balance().ToDouble();
      EXPECT_EQ(d.Dist[a].Points[static_cast<std::size_t>(j)].Y, expected) << a << " " << j;
    }
  }
  ASSERT_TRUE(d.RetireX);
  EXPECT_EQ(*d.RetireX, 3);
  EXPECT_EQ(d.One.size(), 2u);  // no "Distribution" series without grouping
}

TEST(PayProjChartModel, GroupedDistributionYearsAreOneSeriesOfTheTotalAfterTheAccountsEnd) {
  Years y;
  TPayProjSetup colors;
  TPayProjChartOptions options;  // grouped by default
  options.RetireMonthlyIncome = 300;
  const TPayProjChartsDesc d = BuildPayProjCharts(y.Accum, y.Dist, Accounts(), colors, options);
  ASSERT_EQ(d.Dist.size(), 1u);
  EXPECT_EQ(d.Dist[0].Name, "Distribution");
  ASSERT_EQ(d.One.size(), 3u);
  EXPECT_EQ(d.One[0].Name, "Distribution");
  EXPECT_FALSE(d.One[0].Points[0].Y);
  EXPECT_EQ(d.One[0].Points[4].Y, y.Dist.Items(0)->TotalBalance().ToDouble());
  EXPECT_FALSE(d.One[1].Points[5].Y);  // the account's series stops at retirement
  ASSERT_TRUE(d.MiddleX);
  EXPECT_EQ(d.PayoutText, "Account(s) pay approximately\r50% of income level at retirement.");
  EXPECT_EQ(d.BottomAxisTitle, "Year");
  EXPECT_EQ(d.LabelAt(1), "1");
}

TEST(PayProjChartModel, WithNoActiveAccountTheChartsStayEmptyWithoutRetirementLineOrPayoutNote) {
  TPayProjAccumYears accum;
  accum.Add(60, EncodeDate(2026, 12, 31));
  accum.Add(61, EncodeDate(2027, 12, 31));
  TPayProjDistYears dist;
  dist.Add(2028, 62, EncodeDate(2028, 12, 31), Currency());
  dist.Add(2029, 63, EncodeDate(2029, 12, 31), Currency());
  TPayProjSetup colors;
  TPayProjChartOptions options;
  options.RetireMonthlyIncome = 1000;
  const TPayProjChartsDesc d = BuildPayProjCharts(accum, dist, Accounts(), colors, options);
  EXPECT_TRUE(d.One.empty());
  EXPECT_TRUE(d.Accum.empty());
  EXPECT_TRUE(d.Dist.empty());
  EXPECT_FALSE(d.RetireX);
  EXPECT_FALSE(d.MiddleX);
  EXPECT_TRUE(d.PayoutText.empty());
}

TEST(PayProjChartModel, SeriesColoursFollowTheColourMethod) {
  TPayProjSetup colors;
  TColor grouped = 0;
  // The array: the primary account in the highlight, the others along the
  // gradient, the grouped distribution its last entry.
  colors.SetColorMethod(ppcmArray);
  colors.SetHighlightOption(pphoPrimaryAct);
  colors.SetHighlightColor(0x123456);
  colors.SetColorArrayLo(0x000000);
  colors.SetColorArrayHi(0x0000FF);
  std::vector<TColor> c = PayProjSeriesColors(colors, {ppcrPrimary, ppcrSecondary}, true, grouped);
  EXPECT_EQ(c[0], 0x123456);
  EXPECT_EQ(c[1], 0x000000);
  EXPECT_EQ(grouped, 0x0000FF);
  // Custom colours by role; other accounts cycle through their colours.
  colors.SetColorMethod(ppcmCustomize);
  colors.SetUseDefaultCustomColors(false);
  colors.SetSecondaryClr(0x00AA00);
  colors.SetOtherActCount(3);
  for (int i = 0; i < 3; ++i) colors.SetOtherActClrs(i, 0x10 + i);
  c = PayProjSeriesColors(colors, {ppcrSecondary, ppcrOther, ppcrOther, ppcrOther, ppcrOther}, true, grouped);
  EXPECT_EQ(c, (std::vector<TColor>{0x00AA00, 0x10, 0x11, 0x12, 0x10}));
  EXPECT_EQ(grouped, colors.GroupedDistClr());
}

TEST(PayProjGridModel, OnTheNowRowDepositsOfNothingAreBlankWhileBalancesShow) {
  Years y;
  TPayProjAccumYear& now = *y.Accum.Items(0);
  now.Four57().SetValues(Currency(), Currency(), Currency(), Currency(), Currency());
  for (int item = 3; item <= 11; ++item) EXPECT_TRUE(PayProjAccumCell(now, 0, item).IsNull()) << item;
  EXPECT_EQ(PayProjAccumCell(now, 0, 0).AsString(), "Now");
  EXPECT_EQ(PayProjAccumCell(now, 0, 12).AsDouble(), 5000);
  EXPECT_EQ(PayProjAccumCell(now, 0, 14).AsDouble(), 0);  // a balance of 0 shows
  // On a later row a deposit of nothing shows as 0.
  EXPECT_EQ(PayProjAccumCell(*y.Accum.Items(1), 1, 6).AsDouble(), 0);
  EXPECT_EQ(PayProjAccumCell(*y.Accum.Items(1), 1, 0).AsInteger(), 1);
  EXPECT_EQ(PayProjDistCell(*y.Dist.Items(0), 0, 0).AsString(), "Retirement");
  EXPECT_EQ(PayProjDistCell(*y.Dist.Items(0), 0, 99).AsString(), "?");
}

TEST(PayProjGridModel, TheColumnsFollowThePlansAndTheSeparateDepositOptions) {
  struct Case {
    const char* Name;
    bool TSAER, TSASplit, Four57ER, Four57Split;
    bool TSAEE, TSATotal, EE457, Total457;
  } cases[] = {
      {"nothing split", true, false, true, false, false, true, false, true},
      {"457 split with the 403(b) option off", false, false, true, true, false, true, true, false},
      {"403(b) split without employer money", false, true, false, false, false, true, false, true},
      {"both split", true, true, true, true, true, false, true, false},
  };
  for (const Case& c : cases) {
    TPayProjGridPlans plans;
    plans.TSAName = "403(b)";
    plans.Four57Name = "457(b)";
    plans.Has457 = true;
    plans.TSAHasERContrib = c.TSAER;
    plans.TSASplit = c.TSASplit;
    plans.Four57HasERContrib = c.Four57ER;
    plans.Four57Split = c.Four57Split;
    const TPayProjGridLayoutDesc d = PayProjGridColumns(plans);
    EXPECT_EQ(d.Accum[3].Visible, c.TSAEE) << c.Name;
    EXPECT_EQ(d.Accum[4].Visible, c.TSAEE) << c.Name;
    EXPECT_EQ(d.Accum[5].Visible, c.TSATotal) << c.Name;
    EXPECT_EQ(d.Accum[7].Visible, c.EE457) << c.Name;
    EXPECT_EQ(d.Accum[8].Visible, c.EE457) << c.Name;
    EXPECT_EQ(d.Accum[9].Visible, c.Total457) << c.Name;
    EXPECT_EQ(d.Accum[7].Caption, "457(b) Employee") << c.Name;
    EXPECT_FALSE(d.Accum[11].Visible);
  }
  TPayProjGridPlans none;
  none.TSAName = "403(b)";
  const TPayProjGridLayoutDesc d = PayProjGridColumns(none);
  for (int item : {7, 8, 9, 10, 14, 15}) EXPECT_FALSE(d.Accum[static_cast<std::size_t>(item)].Visible) << item;
  EXPECT_EQ(d.Dist[3].Caption, "403(b)");
}

TEST(PayProjGridModel, ASummaryOverTwelveYearsShowsEveryFifthYearAndTheLast) {
  const int count = TdmPayProjPrint::GetRecordCount(ppsSummary, 12);
  std::vector<int> rows;
  for (int r = 0; r < count; ++r) rows.push_back(TdmPayProjPrint::GetSummaryModeIdx(r, 12));
  EXPECT_EQ(rows, (std::vector<int>{0, 5, 10, 11}));
}

TEST(PayProjCTWModel, ThePicturesStandForTheChartValuesTheSettingsName) {
  struct Case {
    const char* Name;
    TCTWBalanceChart Balance;
    TCTWIncomeChart Income;
    std::optional<TCostToWaitDisplayData> Expected;
  } cases[] = {
      {"PayProjCTW_Balance", ctwbcBalance, ctwicIncome, ctwddActValue},
      {"PayProjCTW_Balance", ctwbcChangeInBalnce, ctwicIncome, ctwddActValueChangeDollar},
      {"PayProjCTW_Income", ctwbcBalance, ctwicIncome, ctwddAvgPayout},
      {"PayProjCTW_Income", ctwbcBalance, ctwicChangeInIncome, ctwddAvgPayoutChangeDollar},
      {"PayProjCTW_AvgPayout", ctwbcBalance, ctwicChangeInIncome, ctwddAvgPayout},
      {"PayProjCTW_ActValueDollarChange", ctwbcBalance, ctwicIncome, ctwddActValueChangeDollar},
      {"PayProjGrowth", ctwbcBalance, ctwicIncome, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(PayProjCTWPicture(c.Name, c.Balance, c.Income), c.Expected) << c.Name;
  EXPECT_EQ(PayProjCTWTitle(ctwddAvgPayoutChangeDollar, true), "Avg. Monthly\rIncome Loss");
  EXPECT_EQ(PayProjCTWTitle(ctwddAvgPayout, false), "Average Annual Withdrawal");
  EXPECT_EQ(PayProjCTWTitle(ctwddAvgPayout, true), "Avg. Annual\rWithdrawal");
}

TEST(PayProjCTWModel, TheNoWaitRowShowsNoChangesAndTheBarsAreLabelledByTheWait) {
  TPayPrjoCTWYears years;
  years.Add(0, Currency(10000), Currency(500));
  years.Add(1.5, Currency(8000), Currency(400));
  EXPECT_EQ(PayProjCTWCell(*years.Items(0), 0, 2), "N/A");
  EXPECT_EQ(PayProjCTWCell(*years.Items(0), 0, 6), "N/A");
  EXPECT_NE(PayProjCTWCell(*years.Items(1), 1, 2), "N/A");
  const std::vector<TPayProjCTWBar> bars = PayProjCTWBars(years, ctwddActValue);
  ASSERT_EQ(bars.size(), 2u);
  EXPECT_EQ(bars[0].Label, "Today");
  EXPECT_EQ(bars[1].Label, "1.5");
  EXPECT_EQ(bars[1].Value, 8000);
}

}  // namespace
}  // namespace kivu
