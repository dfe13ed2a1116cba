#include "shared/amount_texts.h"

#include <gtest/gtest.h>

namespace kivu {
namespace {

TEST(TrimmedDollar, DropsWholeCents) {
  EXPECT_EQ(TrimmedDollar(1234.0), "$1,234");
  EXPECT_EQ(TrimmedDollar(1234.5), "$1,234.50");
  EXPECT_EQ(TrimmedDollar(-1000000.0), "-$1,000,000");
  EXPECT_EQ(TrimmedDollar(0.0), "$0");
  EXPECT_EQ(TrimmedDollar(Currency(99.999)), "$100");
}

TEST(TrimmedValue, TrailingZerosRemoved) {
  EXPECT_EQ(TrimmedValue(12.5), "12.5");
  EXPECT_EQ(TrimmedValue(3), "3");
  EXPECT_EQ(TrimmedValue(100), "100");
  EXPECT_EQ(TrimmedValue(0.123456), "0.1235");
  EXPECT_EQ(TrimmedValue(2.5, 0), "3");
  EXPECT_EQ(TrimmedPercent(7.25), "7.25%");
  EXPECT_EQ(TrimmedPercent(7.0, 2), "7%");
}

// Each row: a value, the decimals its field keeps, the text shown.
TEST(FieldPercent, TwoDecimalsThenAsManyAsTheValueHasUpToTheField) {
  const struct {
    double Value;
    int FieldDecimals;
    const char* Shown;
  } kCases[] = {
      {3.0, 4, "3.00%"},           // a whole percent of a four-decimal field
      {3.0, 2, "3.00%"},
      {29.375, 4, "29.375%"},      // every decimal the calculation used is shown
      {-35.4558, 4, "-35.4558%"},
      {-35.5, 4, "-35.50%"},
      {7.123456, 4, "7.1235%"},    // rounded to the field
      {12.54, 1, "12.5%"},         // a field of one decimal shows one
      {12.0, 1, "12.0%"},
      {12.5, 0, "13%"},
      {1234.5, 2, "1234.50%"},     // no thousands separator
      {-0.00001, 4, "0.00%"},      // rounds to zero: no minus sign
      {0.0, 4, "0.00%"},
      {5.0, -1, "5%"},             // a negative count is no decimals
  };
  for (const auto& c : kCases)
    EXPECT_EQ(FieldPercent(c.Value, c.FieldDecimals), c.Shown) << c.Value << " with " << c.FieldDecimals;
}

TEST(TrimTrailingZeros, OnlyAfterThePoint) {
  EXPECT_EQ(TrimTrailingZeros("1200"), "1200");
  EXPECT_EQ(TrimTrailingZeros("1200.000"), "1200");
  EXPECT_EQ(TrimTrailingZeros("10.50"), "10.5");
  EXPECT_EQ(TrimTrailingZeros("1.0.0"), "1.0.");  // only the first "." counts
  EXPECT_EQ(TrimTrailingZeros(""), "");
  EXPECT_EQ(TrimTrailingZeros("."), "");
}

}  // namespace
}  // namespace kivu
