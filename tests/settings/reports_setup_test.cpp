#include "settings/reports_setup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "shared/color_routines.h"
#include "shared/file_routines.h"
#include "shared/ini_file.h"
#include "shared/rtl/clock.h"
#include "settings/data_folders.h"
#include "settings/report_archive_setup.h"
#include "settings/settings_env.h"

namespace kivu {
namespace {

class ReportsSetup : public testing::SettingsEnv {
protected:
  void TearDown() override {
    SetCustomReportsSupportPathSource(nullptr);
    SettingsEnv::TearDown();
  }
  TReportsSetup Load(const std::string& aText) {
    FIni.LoadFromText(aText);
    TReportsSetup setup(&FIni);
    setup.LoadSettings(FIni);
    return setup;
  }
  TMemIniFile FIni;
};

TEST_F(ReportsSetup, AnEmptyTextGivesTheDefaultsAndMakesTheReportFolder) {
  TMemIniFile ini;
  TReportsSetup reports(&ini);
  reports.LoadSettings(ini);
  EXPECT_TRUE(reports.ShowReportTitleOnCover);
  EXPECT_TRUE(reports.CoverHasFaxNumber);
  EXPECT_TRUE(reports.AlwaysSelectCoverPage);
  EXPECT_TRUE(reports.ShowReportPreview);
  EXPECT_EQ(reports.PreviewTime, rptFast);
  EXPECT_TRUE(reports.AutoSelectDefaultReports);
  EXPECT_EQ(reports.LanguageID, 16);
  EXPECT_EQ(reports.DefaultReportPath, GetMyDocumentsFolder() + "Reports");
  EXPECT_EQ(reports.LastReportPath, reports.DefaultReportPath);
  EXPECT_TRUE(DirectoryExists(reports.DefaultReportPath));
  EXPECT_EQ(reports.ReportDefs().ActiveReportType(), rdtGreen);
  EXPECT_EQ(reports.ReportDefs().ActiveDef(), BuiltInReportDef(rdtGreen));

  TReportArchiveSetup archive(&ini);
  archive.LoadSettings(ini);
  EXPECT_TRUE(archive.UseThresholdCount);
  EXPECT_EQ(archive.ThresholdCount, 1000);
  EXPECT_FALSE(archive.UseThresholdMonths);
  EXPECT_EQ(archive.ThresholdMonths, 24);
  EXPECT_EQ(archive.CustomArchivePDFDir, GetMyDocumentsFolder() + "Report Archives/");
  EXPECT_EQ(archive.OldestDate(), 0);
}

TEST_F(ReportsSetup, LegacyKeysAndOrdinalsOutOfRange) {
  TReportsSetup setup = Load(
      "[Reports]\nOpenPDF=1\nConfigCount=3\nCoverPageLayout=7\nPreviewTime=9\n"
      "[ReportConfig0]\nName=Gap\n[ReportConfig1]\nName=RMD\n[ReportConfig2]\nName=Paycheck\n"
      "[ReportDef]\nActiveReportDef=9\n");
  EXPECT_EQ(setup.AfterCreatePDFAction, acpaOpenFile);
  EXPECT_FALSE(FIni.ValueExists("Reports", "OpenPDF"));
  EXPECT_FALSE(FIni.ValueExists("Reports", "ConfigCount"));
  EXPECT_EQ(FIni.ReadInteger("ReportConfig", "Count", 0), 3);
  EXPECT_EQ(setup.DefaultConfigs().Count(), 3);  // read as moved in the same load
  EXPECT_EQ(setup.CoverPageLayout, rcplAuto);
  EXPECT_EQ(setup.PreviewTime, rptFast);
  EXPECT_EQ(setup.ReportDefs().ActiveReportType(), rdtGreen);
}

TEST_F(ReportsSetup, SelectionsMergeByTypeSkipBlankNamesAndTheFileNamedOnesWin) {
  const std::string printerFolder = FFolder / "custom";
  std::filesystem::create_directories(printerFolder);
  testing::WriteWholeFile(printerFolder + "/WQH_ReportSettings.INI",
                          "[CustomConfig]\nCount=1\n[CustomConfig0]\nName=Gap Analysis\nCount=1\n"
                          "[CustomConfig0_0]\nName=Short\n[CustomConfig0_0_]\nCount=1\n"
                          "[CustomConfig0_0_0]\nName=Gap\nReportsChecked=\"From File\"\n");
  SetCustomReportsSupportPathSource([&] { return printerFolder + "/"; });
  TReportsSetup setup = Load(
      "[ReportConfig]\nCount=4\n[ReportConfig0]\nName=Gap\nReportOrder=a,b\nReportsChecked=a\n"
      "[ReportConfig1]\nName= \n[ReportConfig2]\nName=GAP\nReportOrder=c\nReportsChecked=\"c d\",e\n"
      "[ReportConfig3]\nName=RMD\nCategory=Tax\n"
      "[CustomConfig]\nCount=1\n[CustomConfig0]\nName=Gap Analysis\nCount=1\n[CustomConfig0_0]\nName=Short\n"
      "[CustomConfig0_0_]\nCount=1\n[CustomConfig0_0_0]\nName=Gap\nReportsChecked=mine\n");
  ASSERT_EQ(setup.DefaultConfigs().Count(), 2);
  const TCalculatorReportConfig* gap = setup.DefaultConfigs().GetByTypeAndCat("gap", "");
  ASSERT_NE(gap, nullptr);
  EXPECT_EQ(gap->ReportIdOrder, (std::vector<std::string>{"c"}));
  EXPECT_EQ(gap->CheckedReportIDs, (std::vector<std::string>{"c d", "e"}));
  EXPECT_NE(setup.DefaultConfigs().GetByTypeAndCat("RMD", "TAX"), nullptr);

  TCalculatorNamedReportConfigs* calc = setup.CustomConfigs().GetByCalcType("gap analysis");
  ASSERT_NE(calc, nullptr);
  ASSERT_EQ(calc->Configs.Count(), 1);
  const TNamedCalculatorReportConfig& named = calc->Configs.Items(0);
  EXPECT_FALSE(named.CanModify);
  EXPECT_EQ(named.Configs.Items(0).CheckedReportIDs, (std::vector<std::string>{"From File"}));

  TMemIniFile saved;
  setup.SaveSettings(saved);
  EXPECT_EQ(saved.ReadString("CustomConfig0_0_0", "ReportsChecked", ""), "\"From File\"");
  EXPECT_EQ(saved.ReadString("ReportConfig0", "ReportsChecked", ""), "\"c d\",e");
}

TEST_F(ReportsSetup, PalettesFitToTheCountAndAStoredCustomSchemeIsActiveAtOnce) {
  const TReportDefs defs;
  EXPECT_EQ(defs.GetPrimaryColorArray(7), BuiltInReportDef(rdtGreen).PrimaryColorArray);
  EXPECT_EQ(defs.GetPrimaryColorArray(1), (TReportDefColorArray{0xCCAF5A}));
  EXPECT_EQ(defs.GetPrimaryColorArray(3), (TReportDefColorArray{0xDBC173, 0xCCAF5A, 0x9A780A}));
  const TReportDefColorArray eight = defs.GetPrimaryColorArray(8);
  ASSERT_EQ(eight.size(), 8u);
  EXPECT_EQ(eight.front(), 0xF9E5A5);
  EXPECT_EQ(eight.back(), BlendColors(0xAE8B28, 0x9A780A, 0.25));
  EXPECT_EQ(std::count(eight.begin(), eight.end(), 0x9A780A), 0);
  EXPECT_EQ(FitReportPalette({}, {}, 2), defs.GetPrimaryColorArray(2));  // no colours: Green's

  TReportsSetup setup = Load(
      "[ReportDef]\nActiveReportDef=2\nTitleFontColor=255\nPrimaryArrayCount=2\nPrimaryColor_1=16711680\n");
  const TReportDef active = setup.ReportDefs().ActiveDef();
  EXPECT_EQ(active.TitleFontColor, 255);
  EXPECT_EQ(active.CaptionFontColor, BuiltInReportDef(rdtGreen).CaptionFontColor);  // missing: Green's
  EXPECT_EQ(active.PrimaryColorArray, (TReportDefColorArray{0xFF0000, 255}));  // a missing entry reads 255
  EXPECT_EQ(active.PrimaryColorOrder, (TReportDefIntegerArray{0, 1}));
  EXPECT_EQ(active.SecondaryColorArray, BuiltInReportDef(rdtGreen).SecondaryColorArray);
}

TEST_F(ReportsSetup, TheCountThresholdKeepsItsCountWhenSwitchedOff) {
  struct Case {
    const char* text;
    bool on;
    int count;
  };
  const Case kCases[] = {
      {"[ReportThreshold]\nUseThresholdCount=0\n", false, 0},
      {"[ReportThreshold]\nUseThresholdCount=500\n", true, 500},
      {"[ReportThreshold]\nUseThresholdCount=0\nThresholdCount=500\n", false, 500},
      {"[Reports]\nAutoDeleteArchiveReports=0\nAutoDeleteArchiveMonths=6\n[ReportThreshold]\nUseThresholdCount=500\n",
       false, 0},
  };
  for (const Case& c : kCases) {
    TMemIniFile ini;
    ini.LoadFromText(c.text);
    TReportArchiveSetup archive;
    archive.LoadSettings(ini);
    EXPECT_EQ(archive.UseThresholdCount, c.on) << c.text;
    EXPECT_EQ(archive.ThresholdCount, c.count) << c.text;
  }
  TMemIniFile legacy;
  legacy.LoadFromText("[Reports]\nAutoDeleteArchiveReports=1\nAutoDeleteArchiveMonths=6\n");
  TReportArchiveSetup migrated;
  migrated.LoadSettings(legacy);
  EXPECT_EQ(migrated.AutoDeleteArchiveMonths, 6);
  EXPECT_FALSE(legacy.ValueExists("Reports", "AutoDeleteArchiveReports"));
  EXPECT_FALSE(legacy.ValueExists("Reports", "AutoDeleteArchiveMonths"));

  TReportArchiveSetup archive;
  archive.UseThresholdCount = false;
  archive.ThresholdCount = 500;
  TMemIniFile ini;
  archive.SaveSettings(ini);
  EXPECT_EQ(ini.ReadInteger("ReportThreshold", "UseThresholdCount", -1), 0);  // older readers see "off"
  TReportArchiveSetup reloaded;
  reloaded.LoadSettings(ini);
  EXPECT_FALSE(reloaded.UseThresholdCount);
  EXPECT_EQ(reloaded.ThresholdCount, 500);
  EXPECT_FALSE(reloaded.AutoArchiveReports());
}

TEST_F(ReportsSetup, ReportAndArchiveFoldersFallBack) {
  TReportsSetup setup = Load("[Reports]\nReportDefaultLocation=1\nLastReprotPath=" + (FFolder / "last") + "\n");
  EXPECT_EQ(setup.ActiveReportPath(), FFolder / "last");
  std::filesystem::remove(FFolder / "last");
  EXPECT_EQ(setup.ActiveReportPath(), setup.DefaultReportPath);

  TReportArchiveSetup archive;
  archive.UseDefaultArchivePDFDir = false;
  archive.CustomArchivePDFDir = FFolder / "no-such-folder";
  EXPECT_EQ(archive.PathForReports(), GetReportArchivesFolder());
  EXPECT_TRUE(DirectoryExists(GetReportArchivesFolder()));
  archive.UseThresholdMonths = true;
  archive.ThresholdMonths = 3;
  EXPECT_EQ(archive.OldestDate(), IncMonth(Date(), -3));
}

}  // namespace
}  // namespace kivu
