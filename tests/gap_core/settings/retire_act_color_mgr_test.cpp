#include "gap_core/settings/retire_act_color_mgr.h"

#include <gtest/gtest.h>

#include "engine/engine_fixture.h"
#include "shared/ini_file.h"

namespace kivu {
namespace {

using Keys = std::vector<std::string>;

struct ThreeColours : ::testing::Test {
  TGapChartConfig Config;
  TRetireActColorMgr Mgr{&Config};
  const TColor C1 = RGB(10, 0, 0), C2 = RGB(20, 0, 0), C3 = RGB(30, 0, 0);
  ThreeColours() {
    Config.SetColorArrayTheme(raactCustom);
    Config.ColorArrayCustomColors() = {C1, C2, C3};
  }
};

TEST_F(ThreeColours, AccountsTakeColoursInTurnAndKeepThem) {
  Mgr.InitActColors(Keys{"A", "B", "C", "D"});
  EXPECT_EQ(Mgr.ActColor("A"), C1);
  EXPECT_EQ(Mgr.ActColor("B"), C2);
  EXPECT_EQ(Mgr.ActColor("C"), C3);
  EXPECT_EQ(Mgr.ActColor("D"), C1);

  Mgr.InitActColors(Keys{"A", "C", "D", "E"});
  EXPECT_EQ(Mgr.ActColor("A"), C1);
  EXPECT_EQ(Mgr.ActColor("C"), C3);
  EXPECT_EQ(Mgr.ActColor("D"), C2);
  EXPECT_EQ(Mgr.ActColor("E"), C1);
  EXPECT_EQ(Mgr.IndexOfAct("B"), -1);

  // A new palette starts every account afresh.
  Config.ColorArrayCustomColors() = {C3, C2};
  Mgr.InitActColors(Keys{"E", "A"});
  EXPECT_EQ(Mgr.ActColor("E"), C3);
  EXPECT_EQ(Mgr.ActColor("A"), C2);
}

TEST_F(ThreeColours, PerTypeMethodLeavesEntriesAlone) {
  Config.SetColorMethod(racmPerAct);
  Mgr.InitActColors(Keys{"A"});
  EXPECT_EQ(Mgr.Count(), 0);
  EXPECT_EQ(Mgr.ColorByIndex(3), 0);
}

TEST(RetireActColorMgr, TwentyFifthAccountWrapsToTheFirstColour) {
  TGapChartConfig config;  // Soft-Pastel, 24 colours
  TRetireActColorMgr mgr(&config);
  Keys keys;
  for (int i = 0; i < 25; ++i) keys.push_back("Act" + std::to_string(i));
  mgr.InitActColors(keys);
  EXPECT_EQ(mgr.Count(), 24);
  EXPECT_EQ(mgr.ActColor("Act24"), ArrayThemePalette(raactSoftPastel)[0]);
  EXPECT_EQ(mgr.ActColor("Act23"), ArrayThemePalette(raactSoftPastel)[23]);
  EXPECT_EQ(mgr.ColorByIndex(25), ArrayThemePalette(raactSoftPastel)[1]);
}

TEST(RetireActColorMgr, AllMissingCustomPaletteUsesTheDefaultOne) {
  TMemIniFile ini;
  ini.WriteInteger("GapActArrayColors", "ArrayTheme", raactCustom);
  ini.WriteInteger("GapActArrayColors", "CustomColorCount", 3);
  for (int i = 0; i < 3; ++i) ini.WriteInteger("GapActArrayColors", "CustomColor_" + std::to_string(i), -1);
  TGapChartConfig config;
  config.LoadSettings(ini);
  EXPECT_TRUE(config.ColorArrayCustomColors().empty());
  TRetireActColorMgr mgr(&config);
  mgr.InitActColors(Keys{"A", "B"});
  EXPECT_EQ(mgr.ActColor("A"), ArrayThemePalette(raactDefault)[0]);
  EXPECT_EQ(mgr.ActColor("B"), ArrayThemePalette(raactDefault)[1]);
}

TEST(RetireActColorMgr, ReopenedWindowGivesAccountsTheirColours) {
  TGapChartConfig config;
  TRetireActColorMgr mgr(&config);
  TRetireActColorConfig colours(&config, &mgr);
  std::vector<TColor> first;
  {
    test::TEngineHousehold window;
    window.AddIncome(Currency(100), "Pension");
    window.AddIncome(Currency(200), "Annuity");
    std::vector<const TRetireAccount*> acts;
    for (int i = 0; i < 2; ++i) window.Incomes[i]->SetActID(i + 1);
    for (auto& act : window.Incomes) acts.push_back(act.get());
    mgr.InitActColors(acts);
    for (auto& act : window.Incomes) first.push_back(colours.GetActChartColor(*window.Calcs, *act));
  }
  EXPECT_NE(first[0], first[1]);
  test::TEngineHousehold reopened;
  reopened.AddIncome(Currency(200), "Annuity").SetActID(2);
  reopened.AddIncome(Currency(100), "Pension").SetActID(1);
  std::vector<const TRetireAccount*> acts{reopened.Incomes[0].get(), reopened.Incomes[1].get()};
  mgr.InitActColors(acts);
  EXPECT_EQ(colours.GetActChartColor(*reopened.Calcs, *reopened.Incomes[1]), first[0]);
  EXPECT_EQ(colours.GetActChartColor(*reopened.Calcs, *reopened.Incomes[0]), first[1]);
  // The entries name accounts, not addresses of the closed window's objects.
  int held = 0;
  for (int i = 0; i < mgr.Count(); ++i) held += mgr.Items(i).Count();
  EXPECT_EQ(held, 2);
}

}  // namespace
}  // namespace kivu
