#pragma once
// The rules the Gap Analysis window applies to its input tabs, free of the
// UI: which tabs show and may be entered, and the keyboard shortcut of each.
#include <functional>
#include <string>
#include <vector>

namespace kivu {

// What a tab's page class says for the current projection.
struct TInputTabClassState {
  bool ClassVisible = true;
  bool ClassAvailable = true;
};

struct TInputTabGate {
  bool Visible = true;
  bool Enabled = true;
  friend bool operator==(const TInputTabGate&, const TInputTabGate&) = default;
};

// Goes through the tabs in order. A tab is enabled while every enabled tab
// before it checked out (aCheckPage(i) pushes page i's values and answers
// whether its data is free of errors) and its class makes it available; the
// last tab is never checked. With aHideDisabled a disabled tab is hidden.
// Hidden and disabled tabs are not checked and do not count.
std::vector<TInputTabGate> GateInputTabs(const std::vector<TInputTabClassState>& aTabs, bool aHideDisabled,
                                         const std::function<bool(int aTab)>& aCheckPage);
// The same, asking each tab's class state only when its turn comes: a page
// checked before it (the Setup page including the spouse) may change what
// the later page classes answer.
std::vector<TInputTabGate> GateInputTabs(int aCount, const std::function<TInputTabClassState(int aTab)>& aStateOf,
                                         bool aHideDisabled, const std::function<bool(int aTab)>& aCheckPage);

// The shortcut text of the tab at aPosition (from 0, hidden tabs counted):
// the page's own when it has one, else "Alt+1" to "Alt+9"; from the tenth
// tab on there is no key for it and the text is empty.
std::string InputTabShortcut(int aPosition, const std::string& aOwnShortcut);

// Which of the groups show: those named (without regard to case) in the
// saved list; all of them when that leaves none.
std::vector<bool> VisibleNavGroups(const std::vector<std::string>& aGroupNames,
                                   const std::vector<std::string>& aSavedVisible);

}  // namespace kivu
