#include "calculators/annuity_comparison/model/annuity_comparison_calc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kivu {
namespace {

// Cases worked by hand from the annuity formulas.
TEST(AnnuityComparisonCalc, TheFundsFiguresAsOneTable) {
  struct Case {
    TAnnuityFundInputs Fund;
    int Number;
    const char *AnnuityRate, *InterestRate, *Monthly, *Total;
  } const cases[] = {
      // 100 × 6 = 600.00 a month, 240 months = 144,000.00; the rate solves the annuity equation.
      {{100000, 6, 20, 0, false}, 1, "6.00", "3.99", "$600.00", "$144,000.00"},
      // m = 1.05^(1/12) − 1; P = 100,000 (1+m)^240 m / (((1+m)^240 − 1)(1+m)) = 651.18.
      {{100000, 5, 20, 0, true}, 2, "6.51", "5.00", "$651.18", "$156,284.03"},
      // Above 12 % an interest-bearing rate gives nothing.
      {{100000, 12.5, 20, 0, true}, 1, "N/A", "N/A", "N/A", "N/A"},
      // 100 × 4 × 12 × 20 = 96,000 does not exceed 100,000: no rate.
      {{100000, 4, 20, 0, false}, 1, "4.00", "N/A", "$400.00", "$96,000.00"},
      {{100000, 4, 20, 0, false}, 2, "4.00", "Unable to Calculate*", "$400.00", "$96,000.00"},
      // No rate, value or term: nothing is calculated.
      {{100000, 0, 20, 0, true}, 1, "N/A", "N/A", "N/A", "N/A"},
      {{0, 6, 20, 0, false}, 2, "N/A", "N/A", "N/A", "N/A"},
  };
  for (const Case& c : cases) {
    const TAnnuityFundTexts t = AnnuityFundTexts(AnnuityCalc(c.Fund), c.Number, true);
    const auto trim = [](std::string s) {
      s.erase(0, s.find_first_not_of(' '));
      return s;
    };
    EXPECT_EQ(trim(t.AnnuityRate), c.AnnuityRate) << c.Fund.Rate;
    EXPECT_EQ(trim(t.InterestRate), c.InterestRate) << c.Fund.Rate;
    EXPECT_EQ(trim(t.MonthlyPayout), c.Monthly) << c.Fund.Rate;
    EXPECT_EQ(trim(t.TotalPayout), c.Total) << c.Fund.Rate;
  }
  // The record keeps "Unable to Calculate*" for either fund.
  EXPECT_EQ(AnnuityFundTexts(AnnuityCalc({100000, 4, 20, 0, false}), 1, false).InterestRate, "Unable to Calculate*");
}

// The solved rate brings the fund down to its final value.
TEST(AnnuityComparisonCalc, TheSolvedRateMeetsTheAnnuityEquation) {
  const std::optional<double> r = SolveMonthlyRate(240, 600, 100000, 0);
  ASSERT_TRUE(r.has_value());
  const double g = std::pow(1 + *r, 240);
  // V (1+r)^n = P (1+r) ((1+r)^n − 1) / r, payments at the start of each month.
  EXPECT_NEAR(100000 * g, 600 * (1 + *r) * (g - 1) / *r, 1e-4);
  EXPECT_NEAR((std::pow(1 + *r, 12) - 1) * 100, 3.99, 0.005);
  EXPECT_FALSE(SolveMonthlyRate(240, 100, 100000, 0).has_value());
}

}  // namespace
}  // namespace kivu
