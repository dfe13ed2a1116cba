#include "shared/axis_title_rules.h"

#include <gtest/gtest.h>

namespace kivu {
namespace {

TEST(AxisTitleRules, FlattenWidthAndMargin) {
  EXPECT_EQ(FlattenAxisTitle("Monthly\rbenefit    (after tax)"), "Monthly benefit (after tax)");
  EXPECT_EQ(AxisTitleWidth(300, false, 200, 400), 270);
  EXPECT_EQ(AxisTitleWidth(305, false, 200, 400), 274);  // 274.5 -> even
  EXPECT_EQ(AxisTitleWidth(300, true, 200, 400), 150);
  // Two lines of a 13-pixel font on a 620-pixel chart: (2 * 13 + 5) * 100 / 620 = 5.
  EXPECT_EQ(AxisTitleLeftMargin("Monthly\rbenefit", -13, 620), 5);
  EXPECT_EQ(AxisTitleLeftMargin("Benefit", 15, 200), 10);
  EXPECT_EQ(AxisTitleLeftMargin("Benefit", 15, 0), 0);
}

}  // namespace
}  // namespace kivu
