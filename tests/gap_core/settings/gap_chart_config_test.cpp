#include "gap_core/settings/gap_chart_config.h"

#include <gtest/gtest.h>

#include "gap_core/settings/retire_act_color_mgr.h"
#include "shared/color_routines.h"
#include "shared/ini_file.h"

namespace kivu {
namespace {

TEST(GapChartConfig, AccountColorPairs) {
  TGapChartConfig config;
  const TAccountColorItem third = config.AccountColors()[2];
  EXPECT_EQ(config.AccountColors().size(), 6u);
  EXPECT_EQ(config.AccountColorByIndex(2), BlendColors(third.Color1, third.Color2, 2.0 / 3));
  EXPECT_EQ(config.AccountColorByIndex(0), RGB(115, 177, 99));
  EXPECT_EQ(config.AccountColorByIndex(3), RGB(229, 185, 183));  // item 3, last shade: Color2

  config.SetActColorTheme(pctContrast);
  EXPECT_EQ(config.AccountColorByIndex(13), RGB(125, 120, 177));
  config.AccountColors().clear();
  EXPECT_EQ(config.AccountColorByIndex(4), RGB(255, 0, 0));
  config.AccountColors().SetColorsPerArray(40);
  EXPECT_EQ(config.AccountColors().ColorsPerArray(), 10);
}

TEST(GapChartConfig, ThemesDecideWhatGettersAnswer) {
  TGapChartConfig config;
  config.SetColorMethod(racmPerAct);
  config.SetColor(gciClientPension, RGB(1, 2, 3));
  EXPECT_EQ(config.ClientPension(), RGB(67, 134, 172));
  config.SetActColorTheme(pctContrast);
  EXPECT_EQ(config.ClientPension(), RGB(163, 45, 20));
  EXPECT_EQ(config.TSPColor(gtfF), RGB(95, 73, 122));
  config.SetActColorTheme(pctCustom);
  EXPECT_EQ(config.ClientPension(), RGB(1, 2, 3));
  // ColorByType answers stored values whatever the theme.
  config.SetActColorTheme(pctContrast);
  EXPECT_EQ(config.ColorByType(csClient, ratPension, 0), RGB(1, 2, 3));
  EXPECT_EQ(config.ColorByType(csSpouse, ratSideFund, 0), clNoColor);
  EXPECT_EQ(config.GetColorIndex(2), RGB(255, 0, 0));
  EXPECT_EQ(config.GetTSPLifeCycleColor(2045), config.TSPColor(gtf2045));
  EXPECT_EQ(config.GetTSPLifeCycleColor(2015), 0);

  TRetireActColorMgr mgr(&config);
  config.SetColorMgr(&mgr);
  config.SetColorMethod(racmArray);
  config.SetColorArrayTheme(raactOcean);
  EXPECT_EQ(config.GroupedIncome(), RGB(113, 195, 172));
  mgr.InitActColors(std::vector<std::string>{});
  EXPECT_EQ(config.IncomeNeed(), ArrayThemePalette(raactOcean)[1]);
  EXPECT_EQ(config.TSPColor(gtfC), ArrayThemePalette(raactOcean)[2]);
}

TEST(GapChartConfig, SettingsReadBackAndOutOfRangeChoices) {
  TMemIniFile ini;
  ini.WriteInteger("GapActArrayColors", "ArrayTheme", 12);
  ini.WriteInteger("GapChartColors", "ColorMethod", 5);
  ini.WriteInteger("GapActArrayColors", "CustomColorCount", 1);
  ini.WriteInteger("GapActArrayColors", "CustomColor_0", RGB(9, 9, 9));
  TGapChartConfig config;
  config.LoadSettings(ini);
  EXPECT_EQ(config.ColorArrayTheme(), raactSoftPastel);
  EXPECT_EQ(config.ColorMethod(), racmArray);
  const TColorList& defaults = ArrayThemePalette(raactDefault);
  EXPECT_EQ(config.ColorArrayCustomColors(), TColorList(defaults.begin(), defaults.begin() + 6));
  EXPECT_EQ(config.ShortfallTransparency(), 60);
  EXPECT_EQ(ArrayThemePalette(raactDefault)[0], RGB(0x5F, 0x8B, 0x95));
  for (int t = raactDefault; t < raactCustom; ++t)
    EXPECT_EQ(ArrayThemePalette(static_cast<TRetireActArrayColorTheme>(t)).size(), t == 0 ? 18u : 24u);

  // Everything written reads back the same.
  config.SetActColorTheme(pctCustom);
  config.SetColor(gciTaxation, RGB(4, 5, 6));
  config.SetTSPColor(gtf2070, RGB(7, 8, 9));
  config.AccountColors().SetColorsPerArray(3);
  config.AccountColors().Add(RGB(1, 1, 1), RGB(2, 2, 2));
  config.SetColorArrayTheme(raactCustom);
  config.ColorArrayCustomColors() = {RGB(10, 0, 0), RGB(20, 0, 0), RGB(30, 0, 0)};
  config.SetColorArrayUsesOffsets(false);
  TGapChartConfig copy;
  copy.LoadFromStrs(config.SaveToStrs());
  EXPECT_EQ(copy.SaveToStrs(), config.SaveToStrs());
  EXPECT_EQ(copy.AccountColors().size(), 7u);
  EXPECT_EQ(copy.AccountColors().ColorsPerArray(), 3);
  EXPECT_EQ(copy.StoredColor(gciTaxation), RGB(4, 5, 6));
  EXPECT_FALSE(copy.ColorArrayUsesOffsets());
}

TEST(GapChartConfig, RothColoursAreStoredBesideTheOtherAccountColours) {
  TGapChartConfig config;
  config.SetActColorTheme(pctCustom);
  config.SetColor(gciClientRoth, RGB(11, 22, 33));
  config.SetColor(gciSpouseRoth, RGB(44, 55, 66));
  TMemIniFile ini;
  config.SaveSettings(ini);
  EXPECT_EQ(ini.ReadInteger("GapChartColors", "ClientRoth", -1), RGB(11, 22, 33));
  EXPECT_EQ(ini.ReadInteger("GapChartColors", "SpouseRoth", -1), RGB(44, 55, 66));
  TGapChartConfig loaded;
  loaded.LoadSettings(ini);
  EXPECT_EQ(loaded.StoredColor(gciClientRoth), RGB(11, 22, 33));
  EXPECT_EQ(loaded.StoredColor(gciSpouseRoth), RGB(44, 55, 66));
  EXPECT_EQ(loaded.ClientRoth(), RGB(11, 22, 33));
}

TEST(GapChartConfig, AssignLeavesPaletteChoiceAlone) {
  TGapChartConfig source, target;
  source.SetActColorTheme(pctContrast);
  source.SetColor(gciShortfall, RGB(3, 3, 3));
  source.SetColorArrayTheme(raactViolet);
  source.AccountColors().SetColorsPerArray(9);
  target.Assign(source);
  EXPECT_EQ(target.ActColorTheme(), pctContrast);
  EXPECT_EQ(target.StoredColor(gciShortfall), RGB(3, 3, 3));
  EXPECT_EQ(target.AccountColors().size(), 12u);
  EXPECT_EQ(target.ColorArrayTheme(), raactSoftPastel);
  EXPECT_EQ(target.AccountColors().ColorsPerArray(), 4);
}

}  // namespace
}  // namespace kivu
