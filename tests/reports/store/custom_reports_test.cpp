#include "reports/store/custom_reports.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "settings/data_folders.h"
#include "settings/reports_setup.h"
#include "settings/settings_env.h"
#include "shared/diag_logger.h"
#include "shared/ini_file.h"

namespace kivu {
namespace {

namespace fs = std::filesystem;

class CustomReports : public testing::SettingsEnv {
protected:
  void TearDown() override {
    DiagLogger().SetLogFileName(DefaultDiagLogFileName());
    SetArgs({});
    InitCodeSiteLogging();
    SetCustomReportsSupportPathSource(nullptr);
    SettingsEnv::TearDown();
  }
  std::string MakeFolder(const std::string& aName) {
    const std::string folder = FFolder / aName;
    fs::create_directories(folder);
    return folder;
  }
};

TEST_F(CustomReports, TheSwitchNamesAnExistingFolderElseTheStandardOneServes) {
  const std::string folder = MakeFolder("custom");
  for (const char* name : {"WQHReports.INI", "WQHReports_Office.ini", "Other.INI", "WQHReports.txt"})
    testing::WriteWholeFile(folder + "/" + name, "[x]\nFile=a.kvr\n");
  SetArgs({"/CustomReports:" + folder});
  EXPECT_EQ(TKIVUCustomReports::CustomSupportPath(), folder + "/");
  EXPECT_EQ(TKIVUCustomReports::INIFileName(), folder + "/WQHReports.INI");
  EXPECT_EQ(TKIVUCustomReports::INIFileMask(), folder + "/WQHReports*.INI");
  EXPECT_EQ(TKIVUCustomReports::INIFileNames(),
            (std::vector<std::string>{folder + "/WQHReports.INI", folder + "/WQHReports_Office.ini"}));
  EXPECT_TRUE(TKIVUCustomReports::CreateINIFile(folder + "/WQHReports.INI")->SectionExists("x"));
  EXPECT_FALSE(TKIVUCustomReports::CreateINIFile(folder + "/None.INI")->SectionExists("x"));

  SetArgs({"/CustomReports:" + folder + "/missing"});
  EXPECT_EQ(TKIVUCustomReports::CustomSupportPath(), GetCommonAppDataFolder() + "Reports/");
  SetArgs({});
  EXPECT_EQ(TKIVUCustomReports::CustomSupportPath(), GetCommonAppDataFolder() + "Reports/");

  // The custom printer settings file of the report settings lives there too.
  SetCustomReportsSupportPathSource(&TKIVUCustomReports::CustomSupportPath);
  SetArgs({"/CustomReports:" + folder});
  EXPECT_EQ(CustomPrinterSettingsFileName(), folder + "/WQH_ReportSettings.INI");
}

TEST_F(CustomReports, NamesThatLeaveTheFolderAreRefusedAndLogged) {
  const std::string folder = MakeFolder("custom");
  MakeFolder("custom/sub");
  testing::WriteWholeFile(FFolder / "secret.kvr", "secret");
  testing::WriteWholeFile(folder + "/mine.kvr", "mine");
  fs::create_symlink(FFolder / "secret.kvr", folder + "/leak.kvr");
  fs::create_symlink(folder + "/mine.kvr", folder + "/sub/alias.kvr");
  const std::string logFile = FFolder / "diag.log";
  DiagLogger().SetLogFileName(logFile);
  SetArgs({"/CS", "/CustomReports:" + folder});
  InitCodeSiteLogging();
  const std::string real = GetLongFullPath(folder);

  EXPECT_EQ(TKIVUCustomReports::ResolveCustomFile("mine.kvr"), real + "/mine.kvr");
  EXPECT_EQ(TKIVUCustomReports::ResolveCustomFile("sub/alias.kvr"), real + "/mine.kvr");
  EXPECT_EQ(TKIVUCustomReports::ResolveCustomFile("sub/../mine.kvr"), real + "/mine.kvr");
  EXPECT_EQ(TKIVUCustomReports::CustomIconFileName("mine.kvr"), real + "/mine.png");
  EXPECT_EQ(TKIVUCustomReports::CustomIconFileName("WQH_Grid.RTM"), real + "/WQH_Grid.png");
  for (const char* bad : {"../secret.kvr", "/etc/passwd", "leak.kvr", "sub/../../secret.kvr", "", ".", "sub/.."})
    EXPECT_EQ(TKIVUCustomReports::ResolveCustomFile(bad), "") << bad;
  EXPECT_EQ(TKIVUCustomReports::CustomIconFileName("../secret.kvr"), "");

  const std::string log = testing::ReadWholeFile(logFile);
  for (const char* bad : {"../secret.kvr", "/etc/passwd", "leak.kvr"})
    EXPECT_NE(log.find(std::string("\"") + bad + "\" skipped"), std::string::npos) << bad;
  EXPECT_EQ(log.find("mine.kvr\" skipped"), std::string::npos);
}

}  // namespace
}  // namespace kivu
