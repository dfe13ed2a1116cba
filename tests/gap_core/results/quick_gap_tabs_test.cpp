#include "gap_core/results/quick_gap_tabs.h"

#include <gtest/gtest.h>

namespace kivu {
namespace {

TQGPageFacts Page(const std::string& aName, bool aRequired = false, bool aShow = true, bool aDebug = false) {
  TQGPageFacts f;
  f.Name = aName;
  f.Visible = f.Registered = f.PageVisible = true;
  f.Required = aRequired;
  f.ShowInQuickGap = aShow;
  f.Debug = aDebug;
  return f;
}

TEST(QuickGapTabOrder, ALaterRequiredPageStandsBeforeAnEarlierOne) {
  const std::vector<TQGPageFacts> items = {Page("C"), Page("A", true), Page("D"), Page("B", true)};
  EXPECT_EQ(QuickGapTabOrder(items, false), (std::vector<int>{3, 1, 0, 2}));
}

TEST(QuickGapTabOrder, LeavesOutWhatTheQuickGapDoesNotOffer) {
  TQGPageFacts advanced = Page("Adv");
  advanced.AdvancedOnly = true;
  TQGPageFacts unregistered = Page("Gone");
  unregistered.Registered = false;
  TQGPageFacts hidden = Page("Hidden");
  hidden.Visible = false;
  TQGPageFacts classHidden = Page("ClassHidden");
  classHidden.PageVisible = false;
  const std::vector<TQGPageFacts> items = {Page("Shown"),       Page("NotShown", false, false), advanced,
                                           unregistered,        hidden,
                                           classHidden,         Page("Debug", false, true, true)};
  EXPECT_EQ(QuickGapTabOrder(items, false), (std::vector<int>{0}));
  // A debug page is a tab only in debug mode; an advanced-only page never.
  EXPECT_EQ(QuickGapTabOrder(items, true), (std::vector<int>{0, 6}));
}

TEST(QuickGapMenuOrder, NonDebugPagesByNameThenDebugPagesInANewGroup) {
  const std::vector<TQGPageFacts> items = {Page("b"), Page("Z Debug", false, true, true), Page("A", true),
                                           Page("C", false, false), Page("A Debug", false, false, true)};
  const std::vector<TQGMenuEntry> normal = QuickGapMenuOrder(items, false);
  ASSERT_EQ(normal.size(), 3u);
  // Ordinal order: capitals before small letters.
  EXPECT_EQ(normal[0].Item, 2);
  EXPECT_FALSE(normal[0].ShowHide);  // a required page cannot be hidden
  EXPECT_EQ(normal[1].Item, 3);
  EXPECT_EQ(normal[2].Item, 0);
  EXPECT_TRUE(normal[2].ShowHide);
  for (const TQGMenuEntry& e : normal) EXPECT_FALSE(e.BeginGroup);

  const std::vector<TQGMenuEntry> debug = QuickGapMenuOrder(items, true);
  ASSERT_EQ(debug.size(), 5u);
  EXPECT_EQ(debug[3].Item, 4);
  EXPECT_TRUE(debug[3].BeginGroup);
  EXPECT_EQ(debug[4].Item, 1);
  EXPECT_FALSE(debug[4].BeginGroup);
}

TEST(QuickGapTabMoves, FollowTheDragRules) {
  struct Case {
    int Tabs, Start, Active;
    bool Enabled, Required, Allowed;
  };
  const Case cases[] = {
      {2, 1, 1, true, false, false},  // two tabs: nothing moves
      {3, 1, 1, true, false, true},   {3, 2, 1, true, false, false},  // only the active tab
      {3, 1, 1, false, false, false},                                   // not a disabled one
      {3, 0, 0, true, true, false},                                     // not a required page
      {3, -1, -1, true, false, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(QuickGapDragAllowed(c.Tabs, c.Start, c.Active, c.Enabled, c.Required), c.Allowed)
        << c.Tabs << " " << c.Start << " " << c.Active;
  EXPECT_FALSE(QuickGapDropAllowed(0));
  EXPECT_TRUE(QuickGapDropAllowed(1));
  EXPECT_FALSE(QuickGapTabsMovable(2));
  EXPECT_TRUE(QuickGapTabsMovable(3));
  EXPECT_TRUE(QuickGapTabClosable(true, false));
  EXPECT_FALSE(QuickGapTabClosable(true, true));
  EXPECT_FALSE(QuickGapTabClosable(false, false));
}

}  // namespace
}  // namespace kivu
