#include "gap_core/input/input_page_rules.h"

#include <gtest/gtest.h>

namespace kivu {
namespace {

using Gates = std::vector<TInputTabGate>;
constexpr TInputTabGate kOn{true, true};
constexpr TInputTabGate kGrey{true, false};
constexpr TInputTabGate kGone{false, false};

// Five tabs; aBad names the pages whose check fails; records the checks run.
struct TGateRun {
  std::vector<TInputTabClassState> Tabs = std::vector<TInputTabClassState>(5);
  std::vector<int> Bad;
  std::vector<int> Checked;
  Gates Run(bool aHide) {
    Checked.clear();
    return GateInputTabs(Tabs, aHide, [this](int aTab) {
      Checked.push_back(aTab);
      return std::find(Bad.begin(), Bad.end(), aTab) == Bad.end();
    });
  }
};

TEST(InputPageRules, AnErrorDisablesEveryLaterTab) {
  TGateRun run;
  EXPECT_EQ(run.Run(false), (Gates{kOn, kOn, kOn, kOn, kOn}));
  EXPECT_EQ(run.Checked, (std::vector<int>{0, 1, 2, 3}));  // never the last tab
  run.Bad = {1};
  EXPECT_EQ(run.Run(false), (Gates{kOn, kOn, kGrey, kGrey, kGrey}));
  EXPECT_EQ(run.Checked, (std::vector<int>{0, 1}));
  EXPECT_EQ(run.Run(true), (Gates{kOn, kOn, kGone, kGone, kGone}));
  // The last tab's own errors disable nothing.
  run.Bad = {4};
  EXPECT_EQ(run.Run(false), (Gates{kOn, kOn, kOn, kOn, kOn}));
}

TEST(InputPageRules, HiddenAndUnavailableTabsAreNotChecked) {
  TGateRun run;
  run.Tabs[1].ClassVisible = false;
  run.Tabs[2].ClassAvailable = false;
  run.Bad = {1, 2};
  EXPECT_EQ(run.Run(false), (Gates{kOn, kGone, kGrey, kOn, kOn}));
  EXPECT_EQ(run.Checked, (std::vector<int>{0, 3}));
  EXPECT_EQ(run.Run(true), (Gates{kOn, kGone, kGone, kOn, kOn}));
  EXPECT_TRUE(GateInputTabs({}, false, nullptr).empty());
}

TEST(InputPageRules, TabShortcuts) {
  EXPECT_EQ(InputTabShortcut(0, ""), "Alt+1");
  EXPECT_EQ(InputTabShortcut(8, ""), "Alt+9");
  EXPECT_EQ(InputTabShortcut(9, ""), "");  // no key for the tenth tab
  EXPECT_EQ(InputTabShortcut(3, "Ctrl+F10"), "Ctrl+F10");
  EXPECT_EQ(InputTabShortcut(10, "Ctrl+F10"), "Ctrl+F10");
}

TEST(InputPageRules, VisibleNavigationGroups) {
  const std::vector<std::string> groups = {"nvgrpCalcPages", "nvgrpScenarioEditor"};
  EXPECT_EQ(VisibleNavGroups(groups, {}), (std::vector<bool>{true, true}));
  EXPECT_EQ(VisibleNavGroups(groups, {"nvgrpGone"}), (std::vector<bool>{true, true}));
  EXPECT_EQ(VisibleNavGroups(groups, {"NVGRPSCENARIOEDITOR"}), (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace kivu
