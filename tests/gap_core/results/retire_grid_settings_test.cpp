// The retirement values grid's own stored keys: first use, out-of-range
// choices, the round trip, and the footer font by its option.
#include <gtest/gtest.h>

#include "gap_core/results/retire_grid_settings.h"
#include "gap_core/settings/pension_config.h"
#include "shared/ini_file.h"

namespace kivu {
namespace {

TEST(RetireGridSettings, FirstUseAndStoredChoicesOutOfRange) {
  TMemIniFile ini;
  TRetireGridSettings s;
  s.Load(ini);
  EXPECT_FALSE(s.ShowFooterRow);
  EXPECT_EQ(s.FooterFontOption, rgffNormal);
  EXPECT_EQ(s.FooterFontOffset, 0);
  EXPECT_TRUE(s.FooterFontBold);
  EXPECT_FALSE(s.ShowPennies);
  ini.WriteInteger("TfrmPensionMonthlyValues", "DetailViewType", 7);
  ini.WriteInteger("ExportData", "AfterExportData", 3);
  ini.WriteInteger("TfrmPensionMonthlyValues", "FooterFontOffset", 9);
  s.Load(ini);
  EXPECT_EQ(s.DetailViewType, 0);
  EXPECT_EQ(s.AfterExportData, 0);
  EXPECT_EQ(s.FooterFontOffset, 2);
  // The colours of a new user: off, with bold total income and shortfall.
  TPensionConfig config;
  EXPECT_FALSE(config.Grid().UseColors());
  EXPECT_TRUE(config.Grid().BoldTotalIncome());
  EXPECT_TRUE(config.Grid().BoldShortfall());
}

TEST(RetireGridSettings, TheKeysRoundTrip) {
  TMemIniFile ini;
  TPensionConfig config;
  config.SetPrintGridShowTotalIncomeColumn(false);
  TRetireGridSettings s;
  s.DetailViewType = 2;
  s.ShowPennies = true;
  s.FooterFontOption = rgffChangeOnMouseOver;
  s.FooterFontOffset = 1;
  s.FooterFontBold = false;
  s.ShowFooterRow = true;
  s.Save(ini, config, true);
  TRetireGridSettings back;
  back.Load(ini);
  EXPECT_EQ(back.DetailViewType, 2);
  EXPECT_TRUE(back.ShowPennies);
  EXPECT_EQ(back.FooterFontOption, rgffChangeOnMouseOver);
  EXPECT_EQ(back.FooterFontOffset, 1);
  EXPECT_FALSE(back.FooterFontBold);
  EXPECT_TRUE(back.ShowFooterRow);
  EXPECT_FALSE(ini.ReadBool("TfrmPensionMonthlyValues", "ShowTotalIncomeColumn", true));
  // Without the export options offered the detail choice is not written.
  TMemIniFile other;
  s.Save(other, config, false);
  EXPECT_FALSE(other.ValueExists("TfrmPensionMonthlyValues", "DetailViewType"));
}

TEST(RetireGridSettings, TheFooterFontGrowsOnlyWhileItIsToLookDifferent) {
  TRetireGridSettings s;
  s.FooterFontOffset = 2;
  s.FooterFontBold = true;
  const TRetireGridFooterFontLook plain = RetireGridFooterFont(9, false, s, false);
  EXPECT_EQ(plain.PointSize, 9);
  EXPECT_FALSE(plain.Bold);
  const TRetireGridFooterFontLook different = RetireGridFooterFont(9, false, s, true);
  EXPECT_EQ(different.PointSize, 11);
  EXPECT_TRUE(different.Bold);
}

}  // namespace
}  // namespace kivu
