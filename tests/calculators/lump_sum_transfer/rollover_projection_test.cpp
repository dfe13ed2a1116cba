#include "calculators/lump_sum_transfer/model/rollover_projection.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calculators/lump_sum_transfer/model/rollover_values.h"
#include "calculators/lump_sum_transfer/model/half_away_rounding.h"

namespace kivu {
namespace {

TRolloverInputs TwoAccounts(double aValue, double aRate1, double aRate2, int aYears = 10) {
  TRolloverInputs in;
  in.NumberOfYears = aYears;
  in.DepPerYear = 12;
  in.DepAmount = 0;
  in.Accounts[0] = {"Fund #1", aValue, aRate1};
  in.Accounts[1] = {"Fund #2", aValue, aRate2};
  return in;
}

// 100,000 at 5 % for 10 years with 12 deposits of 100 a year at the period
// end: the spreadsheet FV(r, 120, −100, −100,000) with r = 1.05^(1/12) − 1.
TEST(RolloverProjection, MatchesTheStandardFutureValue) {
  TRolloverInputs in = TwoAccounts(100000, 5, 5);
  in.DepAmount = 100;
  const std::vector<TRolloverRow> rows = CalculateTransfer(in);
  ASSERT_EQ(rows.size(), 10u);
  const double r = std::pow(1.05, 1.0 / 12) - 1;
  const double g = std::pow(1 + r, 120);
  const double fv = 100000 * g + 100 * (g - 1) / r;
  EXPECT_NEAR(rows.back().Fund1Value, MoneyRoundHalfAway(fv), 0.005);
  EXPECT_DOUBLE_EQ(rows.back().TtlDep, 100000 + 10 * 1200);
}

TEST(RolloverProjection, DepositsAndBonuses) {
  // Deposits per year 0: one period a year, no deposits; 100,000 × 1.05.
  TRolloverInputs none = TwoAccounts(100000, 5, 5, 1);
  none.DepPerYear = 0;
  none.DepAmount = 500;
  EXPECT_DOUBLE_EQ(CalculateTransfer(none)[0].Fund1Value, 105000);
  EXPECT_DOUBLE_EQ(CalculateTransfer(none)[0].TtlDep, 100000);

  // A premium bonus with a term of 0 changes nothing.
  TRolloverInputs premium = TwoAccounts(100000, 5, 5);
  premium.DepAmount = 100;
  premium.Accounts[1].BonusType = rbtPremium;
  premium.Accounts[1].BonusValue = 5;
  const auto same = CalculateTransfer(premium);
  EXPECT_DOUBLE_EQ(same.back().Fund2Value, same.back().Fund1Value);

  // A dollar bonus is added once: no deposits, 0 %: 100,000 + 2,000 every year.
  TRolloverInputs dollar = TwoAccounts(100000, 0, 0, 3);
  dollar.Accounts[1].BonusType = rbtDollar;
  dollar.Accounts[1].BonusValue = 2000;
  for (const TRolloverRow& row : CalculateTransfer(dollar)) EXPECT_DOUBLE_EQ(row.Fund2Value, 102000) << row.Year;

  // An interest bonus of 2 % for 2 years: 4 % + 2 % in years 1 and 2, 4 % after.
  TRolloverInputs interest = TwoAccounts(100000, 4, 4, 3);
  interest.DepPerYear = 1;
  interest.Accounts[1].BonusType = rbtInterest;
  interest.Accounts[1].BonusValue = 2;
  interest.Accounts[1].BonusTerm = 2;
  const auto bonus = CalculateTransfer(interest);
  EXPECT_DOUBLE_EQ(bonus[0].Fund2Value, 106000);
  EXPECT_DOUBLE_EQ(bonus[1].Fund2Value, 112360);
  EXPECT_DOUBLE_EQ(bonus[2].Fund2Value, 116854.40);
  EXPECT_DOUBLE_EQ(bonus[2].Fund1Value, 112486.40);
}

// Only the first year account #2 passes account #1 is highlighted, even when
// it falls behind and passes again.
TEST(RolloverProjection, OnlyTheFirstPassingYearIsHighlighted) {
  TRolloverInputs in = TwoAccounts(100000, 3, 3, 6);
  in.DepPerYear = 1;
  in.Accounts[1].BonusType = rbtInterest;
  in.Accounts[1].BonusValue = 2;
  in.Accounts[1].BonusTerm = 6;
  in.Accounts[1].InitialValue = 98000;
  in.Accounts[1].AnnualDollarFee = 0;
  const auto rows = CalculateTransfer(in);
  int highlighted = 0;
  for (const TRolloverRow& row : rows) highlighted += row.Highlight;
  EXPECT_EQ(highlighted, 1);
  for (const TRolloverRow& row : rows)
    if (row.Highlight) {
      EXPECT_GT(row.Fund2Gain, 0);
      if (row.Year > 1) EXPECT_LE(rows[row.Year - 2].Fund2Gain, 0);
    }
}

TEST(RolloverProjection, FeesRoundNegativeBalancesLikeTheirMirrorAndTheTransferValue) {
  EXPECT_DOUBLE_EQ(TransferValue(100000, 7, 250), 92750);
  EXPECT_DOUBLE_EQ(MoneyRoundHalfAway(-2.345), -2.35);
  EXPECT_DOUBLE_EQ(MoneyRoundHalfAway(2.345), 2.35);
  // Fees above the balance: 10 at 0 % less 20.005 a year leaves −10.005, and
  // the next year's rounding takes it to −10.01 like its mirror 10.01.
  TRolloverInputs in = TwoAccounts(10, 0, 0, 2);
  in.DepPerYear = 1;
  in.Accounts[0].AnnualDollarFee = 20.005;
  const auto rows = CalculateTransfer(in);
  EXPECT_NEAR(rows[0].Fund1Value, -10.005, 1e-9);
  EXPECT_NEAR(rows[1].Fund1Value, -10.01 - 20.005, 1e-9);
}

TEST(RolloverValues, ActiveOnlyWithRowsAndTellsItsListener) {
  TRolloverValues values;
  int calls = 0;
  values.OnChange = [&] { ++calls; };
  EXPECT_FALSE(values.ROActive());
  values.UpdateValues("Old", "New", 1.5, 2.5);
  EXPECT_TRUE(values.ROActive());
  EXPECT_EQ(values.FFund2Name, "New");
  EXPECT_DOUBLE_EQ(values.FFund1Value, 1.5);
  values.SetROActive(false);
  EXPECT_FALSE(values.ROActive());
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace kivu
