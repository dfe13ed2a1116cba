// The overview page's row captions, value texts and showing rules.
#include "gap_core/results/overview_values.h"

#include <gtest/gtest.h>

#include "pension/federal/fed_household.h"
#include "pension/federal/fed_supplemental.h"

namespace kivu {
namespace {

TEST(OverviewValuesTest, CashSubAccountCaptions) {
  EXPECT_EQ(CashBalanceCaption("Deferred Account"), "Estimated Deferred Account Balance at Retirement");
  EXPECT_EQ(CashBalanceCaption("Health"), "Estimated Health Account Balance at Retirement");
}

// Integration tiers, crediting and the penalty line: two decimals, and the
// four the account keeps where the value has them.
TEST(OverviewValuesTest, PensionPercentsAsTheAccountKeepsThem) {
  EXPECT_EQ(PensionPercentText(3.0), "3.00%");
  EXPECT_EQ(PensionPercentText(12.5), "12.50%");
  EXPECT_EQ(PensionPercentText(1.23456), "1.2346%");
  EXPECT_EQ(PensionPercentText(-35.4558), "-35.4558%");
}

TEST(OverviewValuesTest, PrimaryValueLineFromOneCent) {
  const Currency pre(30000);
  EXPECT_FALSE(ShowPrimaryValueLine(false, pre, pre));
  EXPECT_FALSE(ShowPrimaryValueLine(false, Currency(30000.009), pre));
  EXPECT_TRUE(ShowPrimaryValueLine(false, Currency(30000.01), pre));
  EXPECT_TRUE(ShowPrimaryValueLine(false, Currency(29999.99), pre));
  EXPECT_TRUE(ShowPrimaryValueLine(true, pre, pre));
}

TEST(OverviewValuesTest, LifeExpectancyBalancesByTaxMethod) {
  EXPECT_FALSE(LifeExpectBalanceRows(rtmNone).Shown);
  const TLifeExpectBalanceRows flat = LifeExpectBalanceRows(rtmFlatTax);
  EXPECT_TRUE(flat.Shown && flat.PreTax && flat.AfterTax);
  EXPECT_FALSE(flat.CapitalGains);
  EXPECT_TRUE(LifeExpectBalanceRows(rtmTaxWise).CapitalGains);
}

TEST(OverviewValuesTest, LifeExpectancyTexts) {
  EXPECT_EQ(LifeExpectCaption(ledoLifeExpectAge), "Life Expectancy (Age)");
  EXPECT_EQ(LifeExpectCaption(ledoNumYears), "Life Expectancy (Years)");
  EXPECT_EQ(LifeExpectText(ledoNumYears, 60, 25.25), "25y 3m");
  EXPECT_EQ(LifeExpectText(ledoLifeExpectAge, 60, 25.25), "85y 3m");
  EXPECT_EQ(OverviewMoney(Currency(1234.56)), "$1,235");
}

TEST(OverviewValuesTest, NotesNumberedAndDebugNotesOnlyWhenAsked) {
  EXPECT_EQ(CalculationNotesText({{3, "Only note"}}, false), "Only note");
  const std::vector<TOverviewNote> notes = {{1, "First"}, {-5, "Trace"}, {2, "Second"}};
  EXPECT_EQ(CalculationNotesText(notes, false), "(1) First\n(2) Second");
  EXPECT_EQ(CalculationNotesText(notes, true), "(1) First\n[Debug 2] Trace\n(3) Second");
}

TEST(OverviewValuesTest, FooterAndNotesWidth) {
  EXPECT_FALSE(FooterStacked(true, false));
  EXPECT_FALSE(FooterStacked(false, true));
  EXPECT_TRUE(FooterStacked(true, true));
  struct Case {
    bool GridShown, FullWidth;
    int GridWidth, Width;
  } cases[] = {{false, false, 540, 450}, {false, true, 540, 450}, {true, false, 540, 540}, {true, false, 810, 810},
               {true, true, 540, -1}};
  for (const Case& c : cases)
    EXPECT_EQ(NotesLabelWidth(c.GridShown, c.FullWidth, c.GridWidth), c.Width) << c.GridShown << c.FullWidth;
}

TEST(OverviewValuesTest, IntegrationTiers) {
  EXPECT_EQ(IntegrationBelowCaption(dbssiftmIncomeBelowSSIL, "FAS"), "Below SSIL");
  EXPECT_EQ(IntegrationBelowCaption(dbssiftmFAS, "HAS"), "Full HAS");
  EXPECT_EQ(IntegrationTierText(Currency(60000), "1.25%", true, 30.5, Currency(22875)),
            "$60,000 x 1.25% x 30.5 = $22,875");
  EXPECT_EQ(IntegrationTierText(Currency(60000), "12.50%", false, 30.5, Currency(7500)),
            "$60,000 x 12.50% = $7,500");
}

TEST(OverviewValuesTest, CreditingCellsShowTheYearsOnlyForAnnualCreditingBelowTheMaximum) {
  struct Case {
    bool Annual, MaxUsed;
    const char* Crediting;
    const char* Years;
    const char* Hint;
  } cases[] = {
      {true, false, "1.50%", "30.25", "Total Crediting: 45.375%"},
      {true, true, "45.375%", "", ""},   // the maximum: only the total
      {false, false, "45.375%", "", ""},
  };
  for (const Case& c : cases) {
    const TCreditingCells cells = CreditingCells(c.Annual, c.MaxUsed, 1.5, 30.25, 45.375);
    EXPECT_EQ(cells.Crediting, c.Crediting);
    EXPECT_EQ(cells.Years, c.Years);
    EXPECT_EQ(cells.Hint, c.Hint);
  }
}

// 5 CFR 842.504(a): the supplement is the age-62 Social Security estimate
// times the FERS civilian service rounded to the nearest whole year (at most
// 40), over 40; six months or more round up.
TEST(OverviewValuesTest, FersSupplementOfServiceRoundedToWholeYears) {
  // Born July 1960 (MRA 56), retiring at 56 at the end of July 2016 with
  // 1,600 a month at 62.
  struct Case {
    TDateTime DOE;
    const char* YOS;
    const char* Monthly;
  } cases[] = {
      {EncodeDate(1986, 3, 1), "30y", "$1,200"},   // 30 years 5 months
      {EncodeDate(1986, 2, 1), "31y", "$1,240"},   // 30 years 6 months
      {EncodeDate(1986, 8, 1), "30y", "$1,200"},   // exactly 30 years
      {EncodeDate(1985, 8, 1), "31y", "$1,240"},   // exactly 31 years
      {EncodeDate(1985, 9, 1), "31y", "$1,240"},   // 30 years 11 months
  };
  for (const Case& c : cases) {
    test::FedHousehold h(EncodeDate(2015, 1, 1));
    TFederalAccount& act = h.Member(440, EncodeDate(1960, 7, 15), c.DOE, 56);
    TFedSupplemental& supp = act.Supplemental();
    supp.SetSSAge62Method(1);
    supp.SetSSAge62Value(Currency(1600));
    SCOPED_TRACE(c.YOS);
    ASSERT_TRUE(supp.Active());
    const TFersSupplementRow row = FersSupplementRow(supp);
    EXPECT_EQ(row.SSAge62, "$1,600");
    EXPECT_EQ(row.YOS, c.YOS);
    EXPECT_EQ(row.Divisor, "40 YOS");
    EXPECT_EQ(row.Monthly, c.Monthly);
  }
}

}  // namespace
}  // namespace kivu
