// The defined-benefit account income: horizon end dates at month ends, the
// rows through each horizon, the balance needed by bisection against the
// closed-form present value of the rows, the notes sentences, and the
// report pipeline over a real defined-benefit account.
#include "gap_core/print_data/db_plan_value_dm.h"

#include <gtest/gtest.h>

#include <cmath>

#include "gap_core/results/db_option_household.h"
#include "pension/db_act_options.h"
#include "shared/rtl/format.h"

namespace kivu {
namespace {

TEST(DBValueHorizon, EndDatesMoveByWholeYearsAtMonthEnds) {
  struct Case {
    TDateTime Life;
    int Years;
    TDateTime End;
  } cases[] = {
      {EncodeDate(2027, 2, 28), 0, EncodeDate(2027, 2, 28)},
      {EncodeDate(2027, 2, 28), 5, EncodeDate(2032, 2, 29)},
      {EncodeDate(2027, 2, 28), 10, EncodeDate(2037, 2, 28)},
      // 29 February 2028 moved by 60 months is 28 February 2033.
      {EncodeDate(2028, 2, 28), 5, EncodeDate(2033, 2, 27)},
      {EncodeDate(2030, 6, 15), 10, EncodeDate(2040, 6, 15)},
      {EncodeDate(2030, 12, 31), 5, EncodeDate(2035, 12, 31)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DBValueHorizonEnd(c.Life, c.Years), c.End) << FormatDateTime("yyyy-mm-dd", c.Life) << " +" << c.Years;
}

// Monthly rows from a date, each paying aIncome, with their day counts.
std::vector<TDBValueRow> Rows(TDateTime aFirst, int aCount, double aIncome) {
  std::vector<TDBValueRow> rows;
  for (int k = 0; k < aCount; ++k) {
    const TDateTime date = IncMonth(aFirst, k);
    const int days = k == 0 ? 0 : static_cast<int>(std::lround(date - rows.back().Date));
    rows.push_back({date, days, IsLeapYear(YearOf(date)), Currency(aIncome)});
  }
  return rows;
}

// The present value at row 0 of rows 1 to aLast, discounted by the day
// count of each year.
double PresentValue(const std::vector<TDBValueRow>& aRows, int aLast, double aRate) {
  double pv = 0;
  double discount = 1;
  for (int k = 1; k <= aLast; ++k) {
    const TDBValueRow& row = aRows[static_cast<std::size_t>(k)];
    discount /= std::pow(1 + aRate / 100, static_cast<double>(row.Days) / (row.IsLeapYear ? 366 : 365));
    pv += row.Income.ToDouble() * discount;
  }
  return pv;
}

TEST(DBValueBalance, RowsThroughTheHorizon) {
  const auto rows = Rows(EncodeDate(2030, 7, 1), 30, 1000);
  EXPECT_EQ(DBValueLastRow(rows, EncodeDate(2030, 6, 30)), -1);
  EXPECT_EQ(DBValueLastRow(rows, EncodeDate(2030, 7, 1)), 0);
  EXPECT_EQ(DBValueLastRow(rows, EncodeDate(2031, 7, 15)), 12);
  EXPECT_EQ(DBValueLastRow(rows, EncodeDate(2099, 1, 1)), 29);
  EXPECT_EQ(DBValueLastRow({}, EncodeDate(2099, 1, 1)), -1);
}

TEST(DBValueBalance, NoRowsOrOneRowNeedNoBalance) {
  const auto rows = Rows(EncodeDate(2030, 7, 1), 3, 1000);
  EXPECT_DOUBLE_EQ(DBValueRequiredBalance(rows, -1, 0, 4), 0);
  // The first payment is not drawn from the balance.
  EXPECT_DOUBLE_EQ(DBValueRequiredBalance(rows, 0, 1000, 4), 0);
}

TEST(DBValueBalance, TwoPaymentsWorkedByHand) {
  // 1,000 on 1 July and 1 August 2031: 31 days of a 365-day year at 3 % give
  // 1.03^(31/365) = 1.0025137; 1,000 / 1.0025137 = 997.49.
  const auto rows = Rows(EncodeDate(2031, 7, 1), 2, 1000);
  ASSERT_EQ(rows[1].Days, 31);
  const double balance = DBValueRequiredBalance(rows, 1, 2000, 3);
  EXPECT_NEAR(balance, 997.49, 0.011);
  // What it leaves is within a cent's growth of nothing.
  EXPECT_NEAR(DBValueResidual(rows, 1, TDBValueGrowth(3), balance, 1e9), 0, 0.011);
}

TEST(DBValueBalance, BisectionAgreesWithThePresentValue) {
  // Across a leap year, at each rate, for spans where half the total is
  // short (a year) and where it already leaves money over (forty years at 5 %).
  struct Case {
    int Rows;
    double Rate;
  } cases[] = {{13, 3}, {13, 5}, {61, 4}, {121, 3}, {481, 5}, {481, 3}};
  for (const Case& c : cases) {
    const auto rows = Rows(EncodeDate(2027, 11, 1), c.Rows, 2500);
    const int last = c.Rows - 1;
    const double total = 2500.0 * c.Rows;
    const double balance = DBValueRequiredBalance(rows, last, total, c.Rate);
    const double pv = PresentValue(rows, last, c.Rate);
    // A cent of search plus the cent roundings of the walk, carried forward.
    EXPECT_NEAR(balance, pv, 0.01 + 0.005 * last) << c.Rows << " rows at " << c.Rate;
    EXPECT_LE(balance, total);
    EXPECT_GE(DBValueResidual(rows, last, TDBValueGrowth(c.Rate), balance, 2 * total), 0);
  }
}

TEST(DBValueBalance, GrowthForAnySpacing) {
  const TDBValueGrowth growth(4);
  for (int days : {28, 29, 30, 31}) {
    EXPECT_NEAR(growth.Factor(false, days), std::pow(1.04, days / 365.0), 1e-12);
    EXPECT_NEAR(growth.Factor(true, days), std::pow(1.04, days / 366.0), 1e-12);
  }
  EXPECT_NEAR(growth.Factor(false, 91), std::pow(1.04, 91 / 365.0), 1e-12);
  EXPECT_NEAR(growth.Factor(true, 1), std::pow(1.04, 1 / 366.0), 1e-12);
  EXPECT_DOUBLE_EQ(growth.Factor(false, 0), 1);
}

TEST(DBValueNotes, Sentences) {
  const std::string beneficiary =
      "This analysis does not include the benefits your designated beneficiary may receive if you predecease them.";
  const std::string lower = "If your designated beneficiary predeceases you, your calculated distributions will be lower.";
  const std::string higher = "If your designated beneficiary dies before you do, your total distributes will be higher.";
  struct Case {
    double SpousePercent;
    int Guarantee;
    bool Survivor;
    double ClientPercent;
    std::string Notes;
  } cases[] = {
      {50, 0, true, 100, beneficiary},
      {50, 0, true, 75, beneficiary + " " + lower},
      {50, 0, true, -1, beneficiary + " " + higher},
      {0, 120, true, 100,
       "The selected option does not have a survivor benefit income but does guarantee that 120 payments will be made."},
      {0, 0, false, 0, "The selected option does not have a survivor benefit income."},
      // The primary option adds nothing for its client percent.
      {0, 0, false, 50, "The selected option does not have a survivor benefit income."},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DBValueNotes(c.SpousePercent, c.Guarantee, c.Survivor, c.ClientPercent), c.Notes) << c.SpousePercent;
  EXPECT_EQ(DBValueNotes(nullptr), "");
}

class DBValueOnAccount : public ::testing::Test {
protected:
  test::DBOptionHousehold H;
  TdmDBCalcDBPlanValue M{H.Calcs.get()};
  Variant Field(const char* aName) { return M.plDBRetireActValue.OnGetFieldValue(M.plDBRetireActValue, aName); }
};

TEST_F(DBValueOnAccount, FiguresTextsAndPipeline) {
  M.UpdateCalcs(csClient);
  const TDBValueCalcs c = M.Calcs();
  EXPECT_EQ(c.RORCaption, (std::array<std::string, 3>{"3%", "4%", "5%"}));
  const std::string plan = c.ShortPlanName;
  ASSERT_FALSE(plan.empty());
  EXPECT_EQ(c.Title, "Estimated Distributions from Your " + plan);
  EXPECT_EQ(c.RetireDistCaption, "The Value of Your " + plan + " Account at Retirement");
  EXPECT_TRUE(c.TotalDistFootnote.empty());
  EXPECT_FALSE(c.Notes.empty());
  // Living longer pays more; a higher rate needs less; a balance never exceeds the total.
  EXPECT_GT(c.TotalDistValue[0], Currency());
  EXPECT_GT(c.TotalDistValue[1], c.TotalDistValue[0]);
  EXPECT_GT(c.TotalDistValue[2], c.TotalDistValue[1]);
  for (std::size_t h = 0; h < 3; ++h) {
    EXPECT_EQ(c.TotalDistCaption[h], Format("%.0m", {c.TotalDistValue[h]}));
    for (std::size_t r = 0; r < 3; ++r) {
      EXPECT_LE(c.Balance[h][r], c.TotalDistValue[h]);
      EXPECT_GT(c.Balance[h][r], Currency());
      if (r > 0) {
        EXPECT_LT(c.Balance[h][r], c.Balance[h][r - 1]);
      }
    }
  }
  // Ann retires at 62 and is expected to live to 90.
  EXPECT_EQ(c.LifeExpectCaption[0].substr(0, 3), "90y");
  EXPECT_EQ(c.LifeExpectCaption[1].substr(0, 3), "95y");

  // Printing: the client alone, as the spouse has no plan.
  M.PreparePrint();
  EXPECT_EQ(M.Persons(), (std::vector<TClientSpouse>{csClient}));
  EXPECT_EQ(M.plDBRetireActValue.RecordCount(), 1);
  M.plDBRetireActValue.SetRecordIndex(0);
  EXPECT_EQ(Field("rorcaption2").AsString(), "4%");
  EXPECT_EQ(Field("TotalDistB").AsString(), c.TotalDistCaption[1]);
  EXPECT_EQ(Field("LifeExpectC").AsString(), c.LifeExpectCaption[2]);
  EXPECT_EQ(Field("RetireBalance2C").AsString(), c.BalanceCaption[1][2]);
  EXPECT_EQ(Field("RetireBalance3A").AsString(), c.BalanceCaption[2][0]);
  EXPECT_EQ(Field("Name").AsString(), "Ann");
  EXPECT_EQ(Field("TotalDistFootnote").AsString(), "");
  EXPECT_TRUE(Field("NoSuchField").IsNull());
  M.plDBRetireActValue.SetRecordIndex(1);
  EXPECT_TRUE(Field("Title").IsNull());
}

TEST_F(DBValueOnAccount, APersonWithoutAPlanKeepsTheEntry) {
  M.UpdateCalcs(csClient);
  const std::string title = M.Calcs().Title;
  M.UpdateCalcs(csSpouse);
  EXPECT_EQ(M.CSActive(), csSpouse);
  EXPECT_TRUE(M.Calcs().Title.empty());
  EXPECT_FALSE(TdmDBCalcDBPlanValue::Available(H.Calcs.get(), csSpouse));
  EXPECT_TRUE(TdmDBCalcDBPlanValue::Available(H.Calcs.get(), csClient));
  M.UpdateCalcs(csClient);
  EXPECT_EQ(M.Calcs().Title, title);
}

}  // namespace
}  // namespace kivu
