#include "gap_core/input/input_page_rules.h"

#include <algorithm>

#include "shared/text_utils.h"

namespace kivu {

std::vector<TInputTabGate> GateInputTabs(const std::vector<TInputTabClassState>& aTabs, bool aHideDisabled,
                                         const std::function<bool(int aTab)>& aCheckPage) {
  return GateInputTabs(
      static_cast<int>(aTabs.size()), [&aTabs](int aTab) { return aTabs[static_cast<size_t>(aTab)]; }, aHideDisabled,
      aCheckPage);
}

std::vector<TInputTabGate> GateInputTabs(int aCount, const std::function<TInputTabClassState(int aTab)>& aStateOf,
                                         bool aHideDisabled, const std::function<bool(int aTab)>& aCheckPage) {
  std::vector<TInputTabGate> gates(static_cast<size_t>(std::max(aCount, 0)));
  bool previousOkay = true;
  const int last = aCount - 1;
  for (int i = 0; i <= last; ++i) {
    const TInputTabClassState tab = aStateOf(i);
    TInputTabGate& gate = gates[static_cast<size_t>(i)];
    gate.Visible = tab.ClassVisible;
    gate.Enabled = false;
    if (!gate.Visible) continue;
    gate.Enabled = previousOkay && tab.ClassAvailable;
    if (!gate.Enabled && aHideDisabled) gate.Visible = false;
    if (gate.Enabled && i != last && aCheckPage && !aCheckPage(i)) previousOkay = false;
  }
  return gates;
}

std::string InputTabShortcut(int aPosition, const std::string& aOwnShortcut) {
  if (!aOwnShortcut.empty()) return aOwnShortcut;
  if (aPosition < 0 || aPosition > 8) return {};
  return std::string("Alt+") + static_cast<char>('1' + aPosition);
}

std::vector<bool> VisibleNavGroups(const std::vector<std::string>& aGroupNames,
                                   const std::vector<std::string>& aSavedVisible) {
  std::vector<bool> visible;
  for (const std::string& name : aGroupNames)
    visible.push_back(std::any_of(aSavedVisible.begin(), aSavedVisible.end(),
                                  [&](const std::string& saved) { return SameText(saved, name); }));
  if (std::none_of(visible.begin(), visible.end(), [](bool v) { return v; }))
    std::fill(visible.begin(), visible.end(), true);
  return visible;
}

}  // namespace kivu
