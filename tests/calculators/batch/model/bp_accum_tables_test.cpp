// The accumulation, payout and cost-to-wait tables of the contribution
// analysis, on a reduced projection whose figures follow from the formulas
// of a level series.
#include <gtest/gtest.h>

#include <cmath>

#include "calculators/batch/model/bp_accum_tables.h"
#include "calculators/batch/model/bp_contrib_fixture.h"
#include "calculators/batch/model/bp_contrib_scenarios.h"
#include "model/accounts/pre_retire_values.h"
#include "model/contrib/cash_contrib_deposit_inc.h"
#include "model/contrib/contrib_change_events.h"
#include "model/contrib/custom_contrib_config.h"

namespace kivu::test {
namespace {

class BPAccumTablesTest : public ::testing::Test {
protected:
  // Fixed dollar contributions: "Current" of 0 and one column of $100 a
  // check; one rate of 6 %, no years before retirement.
  BPAccumTablesTest() {
    F.Paycheck.SetTSAPercent(0);
    F.Client->CurrTSAPercent = 0;
    TBPPaycheckOptions& pay = F.Layout.Paycheck();
    pay.SetContribValueType(bpcvtOffset);
    pay.ContribMethod = ecmDollar;
    pay.ContribValueAction = bpcvaLeave;
    pay.ContribValues = {100};
    pay.ShowMaxContrib = false;
    pay.HideContribsAboveQuickMax = false;
    pay.ShowAnnualIncrease = false;
    TBPProjectionOptions& projection = F.Layout.Projections();
    projection.AccumType = artExpanded;
    projection.Rates.Clear();
    projection.Rates.Add(6, true, true);
    projection.ShowNonRetireYears = false;
    projection.ShowRetireYear = true;
    TBPPayoutOptions& payout = F.Layout.Payout();
    for (int m = 0; m < kBPPayoutMethodCount; ++m) payout.SetPayoutVisible(static_cast<TBPPayoutMethod>(m), true);
    payout.Rates = {5};
    payout.COLARate = 3;
    F.Layout.CostToWait().ShowCostToWait = true;
    F.Layout.CostToWait().Years = {1, 2};
    F.Layout.CostToWait().DisplayMethod = ctwdmPercent;
    F.MakeProjection();
    BuildContribColumns(F.Layout, F.Paycheck, *F.Client);
  }
  BPContribFixture F;
};

// The growth of one deposit from aFrom to aTo at an annual rate, day by day
// within each calendar year (6 % a calendar year, leap year or not).
double Growth(TDateTime aFrom, TDateTime aTo, double aRate) {
  double factor = 1;
  TDateTime at = Trunc(aFrom);
  const TDateTime end = Trunc(aTo);
  while (at < end) {
    const int year = YearOf(at);
    const TDateTime yearEnd = std::min(end, EncodeDate(year, 12, 31));
    const double days = yearEnd > at ? yearEnd - at : 1;
    factor *= std::pow(1 + aRate / 100, days / (IsLeapYear(year) ? 366.0 : 365.0));
    at += days;
  }
  return factor;
}

// The deposits of $100 a check the accumulation makes, with their dates.
struct TDeposits {
  std::vector<std::pair<TDateTime, double>> Items;
  TDateTime RetireDate = 0;
  double FutureValue(double aRate, TDateTime aStartingAfter = 0) const {
    double total = 0;
    for (const auto& [date, amount] : Items)
      if (date > aStartingAfter) total += amount * Growth(date, RetireDate, aRate);
    return total;
  }
};

TDeposits DepositsOf(TDCAccount& aDC) {
  aDC.SetContribMethod(radmDollar);
  aDC.SetContribValue(100);
  aDC.SetAccumROR(6);
  aDC.RetireActBalance();
  TDeposits deposits;
  const TPreRetireBalances& rows = aDC.PreRetireValues().ItemizedValues();
  for (const TPreRetireBalance* row : rows)
    if (row->TotalContrib() > Currency()) deposits.Items.emplace_back(row->Date(), row->TotalContrib().ToDouble());
  deposits.RetireDate = rows.Last()->Date();
  return deposits;
}

const TBPAccumRecord& RateRow(const TBPAccumGroup& aGroup, double aRate) {
  const TBPAccumRecord* row = aGroup.Records().Find(aRate, bpatNA);
  if (!row) throw std::runtime_error("no row");
  return *row;
}

TEST_F(BPAccumTablesTest, ReducedProjectionFollowsTheLevelSeriesFormulas) {
  RunProjectionsForClient(F.Context, *F.Calcs, F.Paycheck, *F.Client);
  TBPRetireAccumGroup* retirement = F.Client->AccumGroup().Retirement();
  ASSERT_NE(retirement, nullptr);
  ASSERT_EQ(F.Client->AccumGroup().Count(), 1);
  EXPECT_EQ(retirement->SubTitle, "Estimated account balances at various rates of return at retirement");
  const TBPAccumRecord& row = RateRow(*retirement, 6);
  ASSERT_EQ(row.Values().Count(), 2);
  EXPECT_EQ(row.Values().Items(0)->DisplayValue, "$0");
  const double balance = row.Values().Items(1)->Value;

  // The balance at retirement: $100 a check, each grown to retirement.
  const TDeposits deposits = DepositsOf(*static_cast<TRetirePerson&>(F.Calcs->Client()).DCAct());
  ASSERT_GT(deposits.Items.size(), 500u);
  const double fv = deposits.FutureValue(6);
  EXPECT_NEAR(balance, fv, fv * 0.0001);

  // Payouts at 5 % over the 240 months from retirement (30 June 2045) to the
  // life expectancy at 85: the level payment, and the interest alone when
  // the balance is kept.
  const TBPPayoutMethodGroups& methods = retirement->PayoutMethods();
  ASSERT_EQ(methods.Count(), 4);
  auto monthly = [&](TBPPayoutMethod aMethod) {
    const TBPPayoutRate* rate = methods.FindGroup(aMethod)->Rates().FindRate(6);
    EXPECT_EQ(rate->Records().Items(0)->Title, "Rates of Return");
    EXPECT_EQ(rate->Records().Items(1)->Title, "5%");
    return rate->Records().Items(1)->Values().Items(1)->Value;
  };
  const double r = std::pow(1.05, 1.0 / 12) - 1;
  EXPECT_NEAR(monthly(bppmDepleteNoInflation), balance * r / (1 - std::pow(1 + r, -240)), 0.01);
  // Interest is earned by the days of each calendar month, so a month of 31
  // days earns more than a twelfth of the year: within 0.02 %.
  EXPECT_NEAR(monthly(bppmRetainNoInflation), balance * r, balance * r * 0.0002);
  // With a yearly raise the first payment is lower.
  EXPECT_LT(monthly(bppmDepleteInflation), monthly(bppmDepleteNoInflation));
  EXPECT_LT(monthly(bppmRetainInflation), monthly(bppmRetainNoInflation));
  // The current column of no contributions pays nothing.
  EXPECT_EQ(methods.FindGroup(bppmDepleteNoInflation)->Rates().FindRate(6)->Records().Items(1)->Values().Items(0)->Value,
            0);

  // Waiting W years loses the deposits of those years: 1 - FV(n - W) / FV(n).
  ASSERT_EQ(retirement->CostToWait().Count(), 1);
  const TBPAccumGroup& wait = *retirement->CostToWait().Items(0);
  EXPECT_EQ(wait.Records().Items(0)->Title, "Years to Wait");
  for (double years : {1.0, 2.0}) {
    SCOPED_TRACE(years);
    const TBPAccumRecord* waitRow = wait.Records().Items(wait.Records().IndexOf(years));
    EXPECT_EQ(waitRow->Values().Items(0)->DisplayValue, "N/A");
    const double expected =
        (1 - deposits.FutureValue(6, IncMonth(Date(), static_cast<int>(12 * years))) / fv) * 100;
    EXPECT_NEAR(waitRow->Values().Items(1)->Value, expected, expected * 0.0001);
  }
}

TEST_F(BPAccumTablesTest, NoTablesWithoutAccumulation) {
  F.Layout.Projections().AccumType = artNone;
  RunProjectionsForClient(F.Context, *F.Calcs, F.Paycheck, *F.Client);
  EXPECT_EQ(F.Client->AccumGroup().Count(), 0);
  EXPECT_EQ(F.Context.Counters.Projections, 0);
}

TEST_F(BPAccumTablesTest, TheAccountsAreLeftAsTheRunFoundThem) {
  TDCAccount& dc = *static_cast<TRetirePerson&>(F.Calcs->Client()).DCAct();
  dc.SetContribMethod(radmPercentOfPay);
  dc.SetContribValue(4);
  dc.SetAccumROR(-1);
  dc.SetPayoutMethod(rpmAmortizeWithInflation);
  RunProjectionsForClient(F.Context, *F.Calcs, F.Paycheck, *F.Client);
  EXPECT_EQ(dc.ContribMethod(), radmPercentOfPay);
  EXPECT_DOUBLE_EQ(dc.ContribValue(), 4);
  EXPECT_DOUBLE_EQ(dc.AccumROR(), -1);
  EXPECT_EQ(dc.StoredPayoutMethod(), rpmAmortizeWithInflation);
  EXPECT_EQ(dc.AmortizeEndingBalance(), Currency());
  EXPECT_EQ(dc.CustomContribChanges().Events().Count(), 0);
  EXPECT_EQ(dc.DepositIncrease().Method(), sadimNone);
}

TEST_F(BPAccumTablesTest, AZeroBalanceWithoutWaitingLosesNothing) {
  // $100 today and a column of nothing: nothing to lose by waiting.
  F.Paycheck.SetTSAContribConfig(pccDollar);
  F.Paycheck.SetTSADollar(Currency(100));
  F.Layout.Paycheck().ContribValues = {-100};
  BuildContribColumns(F.Layout, F.Paycheck, *F.Client);
  ASSERT_EQ(F.Client->Columns().Count(), 2);
  RunProjectionsForClient(F.Context, *F.Calcs, F.Paycheck, *F.Client);
  const TBPAccumGroup& wait = *F.Client->AccumGroup().Retirement()->CostToWait().Items(0);
  const TBPAccumRecord& row = *wait.Records().Items(1);
  EXPECT_EQ(row.Values().Items(1)->Value, 0);
  EXPECT_EQ(row.Values().Items(1)->DisplayValue, "0.00%");
}

TEST_F(BPAccumTablesTest, EveryProjectionIsCounted) {
  // Two rates, both paid out and waited on, four methods and two payout
  // rates; the current column's cost of waiting is "N/A" and runs nothing.
  TBPProjectionOptions& projection = F.Layout.Projections();
  projection.Rates.Clear();
  projection.Rates.Add(4, true, true);
  projection.Rates.Add(8, true, true);
  F.Layout.Payout().Rates = {4, 6};
  F.Layout.Paycheck().ContribValues = {50, 100};
  BuildContribColumns(F.Layout, F.Paycheck, *F.Client);
  const int columns = F.Client->Columns().Count(), rates = 2, methods = 4, payoutRates = 2, waits = 2;
  ASSERT_EQ(columns, 3);
  RunProjectionsForClient(F.Context, *F.Calcs, F.Paycheck, *F.Client);
  EXPECT_EQ(F.Context.Counters.Projections,
            columns * rates * (1 + methods * payoutRates) + (columns - 1) * rates * waits);
}

TEST_F(BPAccumTablesTest, RothBalancesBelowThePreTaxOnes) {
  TDCAccount& dc = *static_cast<TRetirePerson&>(F.Calcs->Client()).DCAct();
  dc.SetAllowRothAct(true);
  dc.DCPlan()->SetHasRothAct(true);
  F.Client->RothIncludeProj = true;
  TBPPaycheckOptions& pay = F.Layout.Paycheck();
  pay.RothAct.Include = true;
  pay.RothAct.IncFundOption = bpraicoSplitValue;
  pay.ShowAnnualIncrease = true;
  pay.AutoIncAct = bpaiaBoth;
  pay.ImmediateInc = 20;
  pay.AnnualIncPercent = 10;
  F.Layout.Projections().RothAccumValueOption = bprabShowBelowPreTax;
  BuildContribColumns(F.Layout, F.Paycheck, *F.Client);
  // Current $0, +$100 split $50 / $50, Auto-Inc. $20 / $20 growing $2 a raise.
  ASSERT_EQ(F.Client->Columns().Count(), 3);
  RunProjectionsForClient(F.Context, *F.Calcs, F.Paycheck, *F.Client);
  const TBPRetireAccumGroup& retirement = *F.Client->AccumGroup().Retirement();
  const TBPAccumRecord* preTax = retirement.Records().Find(6, bpatPreTax);
  const TBPAccumRecord* roth = retirement.Records().Find(6, bpatRoth);
  ASSERT_NE(preTax, nullptr);
  ASSERT_NE(roth, nullptr);
  EXPECT_FALSE(roth->ShowTitle);
  EXPECT_EQ(roth->SubTitle(), "Roth");
  ASSERT_EQ(preTax->Values().Count(), 3);
  ASSERT_EQ(roth->Values().Count(), 3);
  EXPECT_GT(preTax->Values().Items(1)->Value, 10000);
  EXPECT_NEAR(roth->Values().Items(1)->Value, preTax->Values().Items(1)->Value, 1);
  // The yearly increase makes $20 a check grow beyond a level $20.
  EXPECT_GT(preTax->Values().Items(2)->Value, preTax->Values().Items(1)->Value * 0.2 * 1.5);
  EXPECT_EQ(preTax->Values().Items(1)->DisplayValue.front(), '$');
  EXPECT_NE(roth->Values().Items(1)->DisplayValue.front(), '$');
  // The payouts add both accounts, each amortized on its own (within 0.1 %).
  const TBPPayoutRate* rate = retirement.PayoutMethods().FindGroup(bppmDepleteNoInflation)->Rates().FindRate(6);
  const double total = preTax->Values().Items(1)->Value + roth->Values().Items(1)->Value;
  const double r = std::pow(1.05, 1.0 / 12) - 1;
  EXPECT_NEAR(rate->Records().Items(1)->Values().Items(1)->Value, total * r / (1 - std::pow(1 + r, -240)),
              total * r * 0.001);
}

TEST_F(BPAccumTablesTest, AbridgedOverYearsIsOneTableWithRetirementLast) {
  TBPProjectionOptions& projection = F.Layout.Projections();
  projection.AccumType = artAbridged;
  projection.AbridgeAccumType = aatOneRORDiffYears;
  projection.AbrAccumROR = 6;
  projection.ConfigAbrAvalues();
  projection.ShowNonRetireYears = true;
  projection.Years = {10, 5};
  RunProjectionsForClient(F.Context, *F.Calcs, F.Paycheck, *F.Client);
  const TBPAccumGroups& groups = F.Client->AccumGroup();
  ASSERT_EQ(groups.Count(), 1);
  const TBPAccumGroup& group = *groups.Items(0);
  EXPECT_TRUE(group.IsRetireYear());
  EXPECT_EQ(group.Title, "Estimated accumulation at different time periods of time until retirement.");
  EXPECT_EQ(group.SubTitle, "");
  std::vector<std::string> titles;
  for (const TBPAccumRecord* row : group.Records()) titles.push_back(row->Title);
  EXPECT_EQ(titles, (std::vector<std::string>{"# of Years", "5", "10", "Retirement"}));
  // One value per column in each row, growing with the years.
  const double five = group.Records().Items(1)->Values().Items(1)->Value;
  const double ten = group.Records().Items(2)->Values().Items(1)->Value;
  const double retire = group.Records().Items(3)->Values().Items(1)->Value;
  EXPECT_LT(five, ten);
  EXPECT_LT(ten, retire);
  EXPECT_EQ(group.Records().Items(1)->Values().Count(), 2);
  // The abridged rate has no payouts; its cost of waiting is kept.
  EXPECT_EQ(group.PayoutMethods().Count(), 0);
  EXPECT_EQ(static_cast<const TBPRetireAccumGroup&>(group).CostToWait().Count(), 1);
}

TEST_F(BPAccumTablesTest, QuickMaxProjectsTheYearsLimit) {
  F.Layout.Paycheck().ShowMaxContrib = true;
  BuildContribColumns(F.Layout, F.Paycheck, *F.Client);
  ASSERT_EQ(F.Client->Columns().Items(F.Client->Columns().Count() - 1)->CheckType(), bpptMax);
  RunProjectionsForClient(F.Context, *F.Calcs, F.Paycheck, *F.Client);
  const TBPAccumRecord& row = RateRow(*F.Client->AccumGroup().Retirement(), 6);
  ASSERT_EQ(row.Values().Count(), 3);
  // $23,500 a year against $2,600: about nine times the balance.
  EXPECT_GT(row.Values().Items(2)->Value, row.Values().Items(1)->Value * 8);
}

TEST(BPAccumTablesDefault, TheDefaultLayoutCountsItsProjections) {
  BPContribFixture f;
  f.MakeProjection(20000);
  const TBPReportLayout& layout = f.Layout;
  BuildContribColumns(layout, f.Paycheck, *f.Client);
  RunProjectionsForClient(f.Context, *f.Calcs, f.Paycheck, *f.Client);
  const int columns = f.Client->Columns().Count();
  int methods = 0;
  for (int m = 0; m < kBPPayoutMethodCount; ++m) methods += layout.Payout().PayoutVisible(static_cast<TBPPayoutMethod>(m));
  const int payoutRates = static_cast<int>(layout.Payout().Rates.size());
  const int waits = static_cast<int>(layout.CostToWait().Years.size());
  int expected = 0;
  for (int r = 0; r < layout.Projections().Rates.Count(); ++r) {
    const TPayoutRate& rate = layout.Projections().Rates.Items(r);
    expected += columns;
    if (rate.IncludeInPayout && layout.Payout().IncludePayout()) expected += columns * methods * payoutRates;
    if (rate.IncludeInCTW && layout.CostToWait().ShowCostToWait) expected += (columns - 1) * waits;
  }
  ASSERT_GT(columns, 1);
  EXPECT_GT(expected, columns);
  EXPECT_EQ(f.Context.Counters.Projections, expected);
}

TEST(BPAccumTables, YearsText) {
  const struct {
    double Years;
    const char* Text;
  } cases[] = {{1, "1 Year"}, {0.5, "½ Year"}, {2.5, "2½ Years"}, {1.5, "1½ Year"}, {2, "2 Years"},
               {5, "5 Years"}, {2.3, "2.3 Years"}};
  for (const auto& c : cases) EXPECT_EQ(YearsText(c.Years), c.Text) << c.Years;
}

TEST_F(BPAccumTablesTest, YearsCloseToRetirementAreLeftOut) {
  // 20.29 years from retirement: 25 is past it, 20 within the margin of 2.
  TBPProjectionOptions& projection = F.Layout.Projections();
  projection.ShowNonRetireYears = true;
  projection.Years = {25, 20, 10, 1};
  projection.RemoveYearsCloseToRetire = 2;
  RunProjectionsForClient(F.Context, *F.Calcs, F.Paycheck, *F.Client);
  const TBPAccumGroups& groups = F.Client->AccumGroup();
  ASSERT_EQ(groups.Count(), 3);
  EXPECT_EQ(groups.Items(0)->Title, "1 year");
  EXPECT_EQ(groups.Items(0)->SubTitle, "Estimated account balances at various rates of return in one year");
  EXPECT_EQ(groups.Items(1)->Title, "10 Years");
  EXPECT_EQ(groups.Items(1)->SubTitle, "Estimated account balances at various rates of return in 10 years");
  EXPECT_TRUE(groups.Items(2)->IsRetireYear());
  // Ten years of $100 a check grow to less than the balance at retirement.
  const double tenYears = RateRow(*groups.Items(1), 6).Values().Items(1)->Value;
  EXPECT_GT(tenYears, 26 * 10 * 100);
  EXPECT_LT(tenYears, RateRow(*groups.Items(2), 6).Values().Items(1)->Value);
  EXPECT_EQ(RateRow(*groups.Items(1), 6).Values().Items(1)->DisplayValue.front(), '$');
}

}  // namespace
}  // namespace kivu::test
