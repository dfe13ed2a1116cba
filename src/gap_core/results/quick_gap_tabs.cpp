#include "gap_core/results/quick_gap_tabs.h"

#include <algorithm>

namespace kivu {

namespace {
bool Offered(const TQGPageFacts& aItem, bool aDebugMode) {
  return aItem.Visible && aItem.Registered && (!aItem.Debug || aDebugMode) && aItem.PageVisible &&
         !aItem.AdvancedOnly;
}
}  // namespace

std::vector<int> QuickGapTabOrder(const std::vector<TQGPageFacts>& aItems, bool aDebugMode) {
  std::vector<int> tabs;
  for (int i = 0; i < static_cast<int>(aItems.size()); ++i) {
    const TQGPageFacts& item = aItems[static_cast<size_t>(i)];
    if (!Offered(item, aDebugMode) || !(item.Required || item.ShowInQuickGap)) continue;
    if (item.Required) tabs.insert(tabs.begin(), i);
    else tabs.push_back(i);
  }
  return tabs;
}

std::vector<TQGMenuEntry> QuickGapMenuOrder(const std::vector<TQGPageFacts>& aItems, bool aDebugMode) {
  std::vector<int> order;
  for (int i = 0; i < static_cast<int>(aItems.size()); ++i)
    if (Offered(aItems[static_cast<size_t>(i)], aDebugMode)) order.push_back(i);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    const TQGPageFacts& x = aItems[static_cast<size_t>(a)];
    const TQGPageFacts& y = aItems[static_cast<size_t>(b)];
    if (x.Debug != y.Debug) return !x.Debug;
    return x.Name < y.Name;
  });
  std::vector<TQGMenuEntry> menu;
  bool lastDebug = false;
  for (int i : order) {
    const TQGPageFacts& item = aItems[static_cast<size_t>(i)];
    menu.push_back({i, !item.Required, item.Debug && !menu.empty() && !lastDebug});
    lastDebug = item.Debug;
  }
  return menu;
}

bool QuickGapTabsMovable(int aTabCount) { return aTabCount >= 3; }

bool QuickGapDragAllowed(int aTabCount, int aStartIndex, int aActiveIndex, bool aEnabled, bool aRequired) {
  return QuickGapTabsMovable(aTabCount) && aStartIndex >= 0 && aStartIndex == aActiveIndex && aEnabled && !aRequired;
}

bool QuickGapDropAllowed(int aTargetIndex) { return aTargetIndex > 0; }

bool QuickGapTabClosable(bool aHoldsPage, bool aRequired) { return aHoldsPage && !aRequired; }

}  // namespace kivu
