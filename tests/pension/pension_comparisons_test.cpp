// Comparison lines and their category runs.
#include "pension/pension_comparisons.h"

#include <gtest/gtest.h>

namespace kivu {
namespace {

TEST(PensionComparisonsTest, AddReplacesByIDAndRunsIgnoreCase) {
  TPensionComparisons list;
  list.Add(3, "A", "t1", "v1");
  list.Add(1, "a", "t2", "v2");
  TPensionComparison* b = list.Add(2, "B", "t3", "v3");
  EXPECT_EQ(list.Add(1, "a", "t2", "changed")->Value(), "changed");
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(list.CategoryCount(), 2);
  EXPECT_EQ(list.Category(0), "A");
  EXPECT_EQ(list.Category(1), "B");
  EXPECT_EQ(list.Category(2), "");
  EXPECT_EQ(list.Category(-1), "");
  EXPECT_EQ(list.CategoryIdx(b), 1);
  TPensionComparison stranger(9, "A", "", "");
  EXPECT_EQ(list.CategoryIdx(&stranger), -1);
  list.Sort();
  EXPECT_EQ(list.Items(0)->ID(), 1);
  EXPECT_EQ(list.Items(2)->ID(), 3);
  EXPECT_EQ(TPensionComparisons().CategoryCount(), 0);
}

}  // namespace
}  // namespace kivu
