// The contribution columns of the contribution analysis: offsets and
// absolute values, the Roth split of an increase and the "Quick Max" column.
#include <gtest/gtest.h>

#include "calculators/batch/model/bp_contrib_fixture.h"
#include "calculators/batch/model/bp_contrib_scenarios.h"
#include "shared/rtl/exceptions.h"

namespace kivu::test {
namespace {

struct TColumnView {
  std::string Text;
  double PreTax;
  double Roth;
};

std::vector<TColumnView> ColumnsOf(TBPClient& aClient) {
  std::vector<TColumnView> columns;
  for (const TPaycheckContribColumn* c : aClient.Columns())
    columns.push_back({c->DisplayText(), c->PreTaxValue(), c->RothValue()});
  return columns;
}

class BPContribScenariosTest : public ::testing::Test {
protected:
  BPContribScenariosTest() {
    TBPPaycheckOptions& pay = F.Layout.Paycheck();
    pay.SetContribValueType(bpcvtOffset);
    pay.ContribMethod = ecmPercent;
    pay.ContribValueAction = bpcvaLeave;
    pay.ShowMaxContrib = false;
    pay.HideContribsAboveQuickMax = false;
    pay.ShowAnnualIncrease = false;
    pay.ContribValues = {5, 2.5};
  }
  TBPPaycheckOptions& Pay() { return F.Layout.Paycheck(); }
  BPContribFixture F;
};

TEST_F(BPContribScenariosTest, OffsetsAddToTheCurrentPreTaxPercent) {
  BuildContribColumns(F.Layout, F.Paycheck, *F.Client);
  const std::vector<TColumnView> columns = ColumnsOf(*F.Client);
  ASSERT_EQ(columns.size(), 3u);
  EXPECT_EQ(columns[0].Text, "Current");
  EXPECT_NEAR(columns[0].PreTax, 6, 1e-9);
  EXPECT_EQ(columns[1].Text, "+2.50%");
  EXPECT_NEAR(columns[1].PreTax, 8.5, 1e-9);
  EXPECT_EQ(columns[2].Text, "+5.00%");
  EXPECT_NEAR(columns[2].PreTax, 11, 1e-9);
  EXPECT_EQ(F.Client->Columns().Items(0)->CheckType(), bpptCurrent);

  // An offset that lands within 0.1 of a column adds nothing; 0.15 is new.
  Pay().ContribValues = {2.5, 2.55, 0.05, 0.15};
  BuildContribColumns(F.Layout, F.Paycheck, *F.Client);
  EXPECT_EQ(F.Client->Columns().Count(), 3);
  EXPECT_NEAR(F.Client->Columns().Items(1)->PreTaxValue(), 6.15, 1e-9);
}

TEST_F(BPContribScenariosTest, RoundingOfTheNewValues) {
  Pay().ContribValues = {2.5};
  const struct {
    TBPContribValueAction Action;
    double Expected;
  } cases[] = {{bpcvaLeave, 8.5}, {bpcvaRound, 8}, {pbcvaRoundUp, 9}};
  for (const auto& c : cases) {
    Pay().ContribValueAction = c.Action;
    BuildContribColumns(F.Layout, F.Paycheck, *F.Client);
    ASSERT_EQ(F.Client->Columns().Count(), 2) << c.Action;
    EXPECT_NEAR(F.Client->Columns().Items(1)->PreTaxValue(), c.Expected, 1e-9) << c.Action;
  }
}

TEST_F(BPContribScenariosTest, TheRothOptionSplitsAnIncrease) {
  F.Client->RothIncludeProj = true;
  Pay().RothAct.Include = true;
  struct Case {
    TBPRothActIncContribOption Option;
    TBPProportionalIncOption Proportional;
    double PreTax, Roth, CurrPreTax, CurrRoth, SharePreTax, ShareRoth;
  } cases[] = {
      {bpraicoSplitValue, bppioPreTax, 0, 0, 4, 2, 0.5, 0.5},
      {bpraicoAddValue, bppioPreTax, 0, 0, 4, 2, 1, 1},
      {bpraicoRothOnly, bppioPreTax, 0, 0, 4, 2, 0, 1},
      {bpraicoPreTaxOnly, bppioPreTax, 0, 0, 4, 2, 1, 0},
      {bpraicoProportional, bppioRoth, 0, 0, 4, 0, 1, 0},  // nothing Roth today: all pre-tax
      {bpraicoProportional, bppioRoth, 0, 0, 3, 1, 0.75, 0.25},
      {bpraicoProportional, bppioRoth, 0, 0, 0, 0, 0, 1},
      {bpraicoProportional, bppioEven, 0, 0, 0, 0, 0.5, 0.5},
  };
  for (const Case& c : cases) {
    Pay().RothAct.IncFundOption = c.Option;
    Pay().RothAct.ProportionalIncOption = c.Proportional;
    const TContribShares shares = SplitIncrease(F.Layout, *F.Client, c.CurrRoth, c.CurrPreTax);
    EXPECT_DOUBLE_EQ(shares.PreTax, c.SharePreTax) << c.Option << "/" << c.CurrPreTax;
    EXPECT_DOUBLE_EQ(shares.Roth, c.ShareRoth) << c.Option << "/" << c.CurrPreTax;
  }
  F.Client->RothIncludeProj = false;
  const TContribShares none = SplitIncrease(F.Layout, *F.Client, 2, 4);
  EXPECT_EQ(none.PreTax, 1);
  EXPECT_EQ(none.Roth, 0);
}

TEST_F(BPContribScenariosTest, SplitValueAddsHalfToEachAccount) {
  F.Client->RothIncludeProj = true;
  Pay().RothAct.Include = true;
  Pay().RothAct.IncFundOption = bpraicoSplitValue;
  Pay().ContribValues = {2};
  F.Paycheck.SetRothTSAContribConfig(pccPercent);
  F.Paycheck.SetRothTSAPercent(3);
  BuildContribColumns(F.Layout, F.Paycheck, *F.Client);
  const std::vector<TColumnView> columns = ColumnsOf(*F.Client);
  ASSERT_EQ(columns.size(), 2u);
  EXPECT_NEAR(columns[0].PreTax, 6, 1e-9);
  EXPECT_NEAR(columns[0].Roth, 3, 1e-9);
  EXPECT_NEAR(columns[1].PreTax, 7, 1e-9);
  EXPECT_NEAR(columns[1].Roth, 4, 1e-9);

  // Proportional with no Roth today puts the whole increase on pre-tax.
  F.Paycheck.SetRothTSAPercent(0);
  F.Paycheck.SetTSAPercent(4);
  Pay().RothAct.IncFundOption = bpraicoProportional;
  Pay().RothAct.ProportionalIncOption = bppioEven;
  BuildContribColumns(F.Layout, F.Paycheck, *F.Client);
  ASSERT_EQ(F.Client->Columns().Count(), 2);
  EXPECT_NEAR(F.Client->Columns().Items(1)->PreTaxValue(), 6, 1e-9);
  EXPECT_NEAR(F.Client->Columns().Items(1)->RothValue(), 0, 1e-9);
}

TEST_F(BPContribScenariosTest, AbsoluteValuesWithRothAreRefused) {
  Pay().SetContribValueType(bpcvtAbsolute);
  F.Client->RothIncludeProj = true;
  try {
    BuildContribColumns(F.Layout, F.Paycheck, *F.Client);
    FAIL() << "no exception";
  } catch (const EKIVUException& e) {
    EXPECT_STREQ(e.what(),
                 "Unable to process paychecks: when Roth account is included in the illustration, offset values must "
                 "be used.");
  }
}

TEST_F(BPContribScenariosTest, AbsoluteValuesAroundTheCurrentAndTheMaximum) {
  Pay().SetContribValueType(bpcvtAbsolute);
  Pay().ContribValues = {10, 4, 6.05, 8, 60};
  Pay().HideLowerValuePaychecks = true;
  Pay().HideContribsAboveQuickMax = true;
  Pay().ShowMaxContrib = true;
  BuildContribColumns(F.Layout, F.Paycheck, *F.Client);
  const std::vector<TColumnView> columns = ColumnsOf(*F.Client);
  // 4 is below the current 6, 6.05 is the current one, 60 is above the
  // maximum (23,500 / 26 of 2,000 a check is 45.19 %).
  ASSERT_EQ(columns.size(), 4u);
  EXPECT_EQ(columns[0].Text, "Current");
  EXPECT_EQ(columns[1].Text, "8.00%");
  EXPECT_EQ(columns[2].Text, "10.00%");
  EXPECT_EQ(columns[3].Text, "Quick Max");
  EXPECT_NEAR(columns[3].PreTax, 45.19, 0.01);
}

TEST_F(BPContribScenariosTest, ColumnsAboveTheMaximumGoUnlessTheCurrentOneIsKept) {
  Pay().ContribValues = {50};
  Pay().HideContribsAboveQuickMax = true;
  Pay().ShowCurrentContribEvenIfAboveQuickMax = true;
  F.Paycheck.SetTSAPercent(46);
  BuildContribColumns(F.Layout, F.Paycheck, *F.Client);
  ASSERT_EQ(F.Client->Columns().Count(), 1);
  EXPECT_EQ(F.Client->Columns().Items(0)->CheckType(), bpptCurrent);
  Pay().ShowCurrentContribEvenIfAboveQuickMax = false;
  BuildContribColumns(F.Layout, F.Paycheck, *F.Client);
  EXPECT_EQ(F.Client->Columns().Count(), 0);
}

TEST_F(BPContribScenariosTest, AutoIncColumnTakesTheImmediateIncrease) {
  Pay().ContribValues = {};
  Pay().ShowAnnualIncrease = true;
  Pay().AutoIncAct = bpaiaBoth;
  Pay().ImmediateInc = 1.5;
  BuildContribColumns(F.Layout, F.Paycheck, *F.Client);
  ASSERT_EQ(F.Client->Columns().Count(), 2);
  EXPECT_EQ(F.Client->Columns().Items(1)->DisplayText(), "Auto-Inc.");
  EXPECT_EQ(F.Client->Columns().Items(1)->CheckType(), bpptIncrease);
  EXPECT_NEAR(F.Client->Columns().Items(1)->PreTaxValue(), 7.5, 1e-9);
}

// The year's elective-deferral limit (IRC 402(g)) of 2025 is $23,500, the
// age-50 catch-up $7,500 and the catch-up at ages 60 to 63 $11,250
// (SECURE 2.0 section 109; IRS Notice 2024-80).
TEST(BPQuickMax, TheColumnDefersTheYearsLimitOverTwentySixPays) {
  struct Case {
    int BirthYear;
    double Annual;
  } cases[] = {{1980, 23500}, {1970, 31000}, {1964, 34750}};
  for (const Case& c : cases) {
    for (TEEContribMethod method : {ecmPercent, ecmDollar}) {
      SCOPED_TRACE(c.BirthYear);
      SCOPED_TRACE(method);
      BPContribFixture f(EncodeDate(2025, 3, 15) + 0.5, EncodeDate(c.BirthYear, 6, 10), 5000, 6);
      TBPPaycheckOptions& pay = f.Layout.Paycheck();
      pay.SetContribValueType(bpcvtOffset);
      pay.ContribMethod = method;
      pay.ContribValueAction = bpcvaLeave;
      pay.ContribValues = {1};
      pay.ShowMaxContrib = true;
      pay.ShowAnnualIncrease = false;
      BuildContribColumns(f.Layout, f.Paycheck, *f.Client);
      const TPaycheckContribColumns& columns = f.Client->Columns();
      ASSERT_GE(columns.Count(), 1);
      const TPaycheckContribColumn& max = *columns.Items(columns.Count() - 1);
      ASSERT_EQ(max.CheckType(), bpptMax);
      EXPECT_EQ(max.DisplayText(), "Quick Max");
      // The per-check limit is cut to cents (at most 26 cents a year); a
      // percent column is kept in four decimals, 0.0001 % of the pay more.
      const double dollars = method == ecmDollar ? max.PreTaxValue() : max.PreTaxValue() / 100 * 5000;
      const double percentResolution = method == ecmDollar ? 0 : 5000 * 0.000001 * 26;
      EXPECT_NEAR(dollars * 26, c.Annual, 0.26 + percentResolution);
      EXPECT_LE(dollars * 26, c.Annual + 1e-6);
    }
  }
}

}  // namespace
}  // namespace kivu::test
