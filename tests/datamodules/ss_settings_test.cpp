// "Social Security Timing" and the comparison page's settings.
#include "datamodules/ss_settings.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "settings/config.h"
#include "shared/ini_file.h"

namespace kivu {
namespace {

TEST(SSSettings, AnIniWithoutTheSectionGivesTheDefaults) {
  TMemIniFile ini;
  TSetupSocialSecurity s;
  s.SetRetireCOLA(9);
  s.SetCustomAgeMethod(sscamTrackBar);
  s.LoadSettings(ini);
  EXPECT_EQ(s.CalcAnalysis(), sscaNone);
  EXPECT_EQ(s.COLAMethod(), ssim10YearAvg);
  EXPECT_DOUBLE_EQ(s.CustomCOLA(), 0);
  EXPECT_EQ(s.ScenarioFrequency(), sfQuick);
  EXPECT_TRUE(s.AlwaysReportHighIncome());
  EXPECT_DOUBLE_EQ(s.RetireCOLA(), 3);
  EXPECT_DOUBLE_EQ(s.RetireROR(), 5);
  EXPECT_EQ(s.TimeValueAge(), 62);
  EXPECT_EQ(s.LumpSumAge(), 62);
  EXPECT_EQ(s.CustomAgeMethod(), sscamEditors);
  EXPECT_TRUE(s.ShowGridMaxEarnings());
  EXPECT_FALSE(s.ShowGridSubstantialEarnings());
  EXPECT_EQ(s.AdministrationWebAddress(), "www.ssa.gov");
  EXPECT_EQ(s.Compare().DescripWidth(), -1);
  EXPECT_TRUE(s.Compare().AccumIncome());
  EXPECT_FALSE(s.Compare().TotalIncome());
}

TEST(SSSettings, ACustomAgeMethodOutsideTheChoicesReadsAsEditors) {
  for (const char* stored : {"5", "-1", "1"}) {
    TMemIniFile ini;
    ini.WriteString("SocialSecurity", "CustomAgeMethod", stored);
    TSetupSocialSecurity s;
    s.LoadSettings(ini);
    EXPECT_EQ(s.CustomAgeMethod(), std::string(stored) == "1" ? sscamTrackBar : sscamEditors) << stored;
  }
}

TEST(SSSettings, SavingAndLoadingKeepsEveryValueAndWritesTheAxesHorizontalFirst) {
  TSetupSocialSecurity s;
  s.SetCalcAnalysis(sscaLumpSumInvestment);
  s.SetCOLAMethod(ssimCustom);
  s.SetCustomCOLA(2.25);
  s.SetScenarioFrequency(sfQuarterly);
  s.SetRetireROR(6.5);
  s.SetLumpSumAge(66);
  s.SetShowGridSubstantialEarnings(true);
  s.SetAdministrationWebAddress("www.ssa.example");
  s.Compare().SetCashFlowLineType(sscfcltPrinting);
  s.Compare().SetChartHorzAxis(batCalendarYear);
  s.Compare().SetChartType(sscdtAccumIncome);
  s.Compare().SetDescripWidth(240);
  TMemIniFile ini;
  s.SaveSettings(ini);
  const std::vector<std::string> keys = ini.ReadSection("TfrmSSCalcCompare");
  const auto at = [&](const char* k) { return std::find(keys.begin(), keys.end(), k) - keys.begin(); };
  EXPECT_LT(at("CompareScenarioChrtHorz"), at("CompareScenarioChrtVert"));
  EXPECT_EQ(ini.ReadSection("SocialSecurity").front(), "CalcAnalysis");
  EXPECT_EQ(ini.ReadString("SocialSecurity", "CustomCOLA", ""), "2.25");

  TSetupSocialSecurity back;
  back.LoadSettings(ini);
  EXPECT_EQ(back.CalcAnalysis(), sscaLumpSumInvestment);
  EXPECT_EQ(back.COLAMethod(), ssimCustom);
  EXPECT_DOUBLE_EQ(back.CustomCOLA(), 2.25);
  EXPECT_EQ(back.ScenarioFrequency(), sfQuarterly);
  EXPECT_DOUBLE_EQ(back.RetireROR(), 6.5);
  EXPECT_EQ(back.AdministrationWebAddress(), "www.ssa.example");
  EXPECT_EQ(back.LumpSumAge(), 66);
  EXPECT_TRUE(back.ShowGridSubstantialEarnings());
  EXPECT_EQ(back.Compare().CashFlowLineType(), sscfcltPrinting);
  EXPECT_EQ(back.Compare().ChartHorzAxis(), batCalendarYear);
  EXPECT_EQ(back.Compare().ChartType(), sscdtAccumIncome);
  EXPECT_EQ(back.Compare().DescripWidth(), 240);
}

TEST(SSSettings, IsRegisteredUnderItsName) {
  RegisterSocialSecuritySettings();
  RegisterSocialSecuritySettings();
  int found = 0;
  const TConfigClasses& reg = SetupClassRegister();
  for (int i = 0; i < reg.Count(); ++i)
    if (reg.Item(i).Name() == TSetupSocialSecurity::SetupName) ++found;
  EXPECT_EQ(found, 1);
}

}  // namespace
}  // namespace kivu
