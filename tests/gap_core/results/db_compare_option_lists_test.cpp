// The option lists of the option cost page: the primary list leaves out the
// lowest-paying option, the alternative list holds what pays less than the
// chosen primary option, and a name no longer offered falls back to the
// first entry.
#include "gap_core/results/db_compare_option_lists.h"

#include <gtest/gtest.h>

namespace kivu {
namespace {

const std::vector<TDBOptionChoice> kOptions = {
    {"Single Life", Currency(2000)}, {"Joint 50%", Currency(1800)}, {"Joint 100%", Currency(1700)}};

TEST(DBCompareOptionLists, PrimaryListLeavesOutTheLowest) {
  struct Case {
    std::string Wanted;
    std::vector<std::string> Items;
    std::string Text;
  } cases[] = {
      {"", {"Single Life", "Joint 50%"}, "Single Life"},
      {"Joint 50%", {"Single Life", "Joint 50%"}, "Joint 50%"},
      // No longer offered (or the lowest): the first entry.
      {"Joint 100%", {"Single Life", "Joint 50%"}, "Single Life"},
      {"Gone", {"Single Life", "Joint 50%"}, "Single Life"},
  };
  for (const Case& c : cases) {
    const TDBOptionList list = FillPrimaryOptions(kOptions, Currency(2000), c.Wanted);
    EXPECT_EQ(list.Items, c.Items) << c.Wanted;
    EXPECT_EQ(list.Text(), c.Text) << c.Wanted;
    EXPECT_TRUE(list.Enabled);
  }
  // All paying alike: nothing to compare.
  const TDBOptionList same = FillPrimaryOptions({{"A", Currency(100)}, {"B", Currency(100)}}, Currency(100), "A");
  EXPECT_TRUE(same.Items.empty());
  EXPECT_FALSE(same.Enabled);
  EXPECT_EQ(same.Text(), "");
  EXPECT_TRUE(FillPrimaryOptions({}, Currency(), "").Items.empty());
}

TEST(DBCompareOptionLists, AlternativeListPaysLessThanThePrimary) {
  EXPECT_EQ(FillSecondaryOptions(kOptions, "Joint 50%", "").Items, (std::vector<std::string>{"Joint 100%"}));
  const TDBOptionList fromSingle = FillSecondaryOptions(kOptions, "single life", "Joint 100%");
  EXPECT_EQ(fromSingle.Items, (std::vector<std::string>{"Joint 50%", "Joint 100%"}));
  EXPECT_EQ(fromSingle.Text(), "Joint 100%");
  EXPECT_EQ(FillSecondaryOptions(kOptions, "Single Life", "Gone").Text(), "Joint 50%");
  // The lowest as primary leaves nothing; an unknown primary disables the list.
  const TDBOptionList fromLowest = FillSecondaryOptions(kOptions, "Joint 100%", "Joint 50%");
  EXPECT_FALSE(fromLowest.Enabled);
  // Still filled: the name kept becomes the empty selection.
  EXPECT_TRUE(fromLowest.Filled);
  EXPECT_EQ(fromLowest.Text(), "");
  const TDBOptionList unknown = FillSecondaryOptions(kOptions, "Gone", "Joint 50%");
  EXPECT_FALSE(unknown.Enabled);
  EXPECT_TRUE(unknown.Items.empty());
  EXPECT_FALSE(unknown.Filled);
}

}  // namespace
}  // namespace kivu
