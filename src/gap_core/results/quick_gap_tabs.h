#pragma once
// Which result pages the Quick Gap window offers as tabs and in its page
// menu, in which order, and which tab moves the user may make. The window
// gives the facts of each item of the gap settings' page list (already in
// the list's order) and builds its tabs and menus from the answers.
#include <string>
#include <vector>

namespace kivu {

struct TQGPageFacts {
  std::string Name;          // the settings item's name (menu order)
  bool Visible = false;      // the settings item is visible
  bool Registered = false;   // a result-page class of that page name is registered
  bool PageVisible = false;  // the class's ClassPageVisible
  bool AdvancedOnly = false;
  bool Required = false;
  bool Debug = false;
  bool ShowInQuickGap = false;
};

// The items that get a tab, as positions in aItems, in tab order: each is
// appended in list order and a required page is then moved to the front,
// so of two required pages the later one stands first.
std::vector<int> QuickGapTabOrder(const std::vector<TQGPageFacts>& aItems, bool aDebugMode);

struct TQGMenuEntry {
  int Item = -1;            // position in aItems
  bool ShowHide = false;    // also a check button under "Show/Hide Calculation Page"
  bool BeginGroup = false;  // the first debug page after a non-debug one
};

// The page menu: non-debug pages before debug pages, each by name (ordinal,
// case-sensitive); advanced-only, hidden and unregistered pages, and debug
// pages outside debug mode, are left out.
std::vector<TQGMenuEntry> QuickGapMenuOrder(const std::vector<TQGPageFacts>& aItems, bool aDebugMode);

// Tabs can be dragged only when there are at least three.
bool QuickGapTabsMovable(int aTabCount);
// A drag starts only on the active, enabled tab of a page that is not required.
bool QuickGapDragAllowed(int aTabCount, int aStartIndex, int aActiveIndex, bool aEnabled, bool aRequired);
// A tab is never dropped onto the first place.
bool QuickGapDropAllowed(int aTargetIndex);
// The active tab has a close button when it holds a page that is not required.
bool QuickGapTabClosable(bool aHoldsPage, bool aRequired);

}  // namespace kivu
