#include "shared/diag_logger.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "shared/cmdline.h"
#include "shared/file_routines.h"
#include "shared/ini_file.h"
#include "shared/rtl/clock.h"

namespace kivu {
namespace {

class DiagLog : public ::testing::Test {
protected:
  void SetUp() override {
    FFile = MakeTempFileName("kivu_log");
    FOldFile = DiagLogger().LogFileName();
    DiagLogger().SetLogFileName(FFile);
    DiagLogger().SetCategory("Main");
    DiagLogger().SetCategoryColor(0x123456);
  }
  void TearDown() override {
    SetCommandLine(std::vector<std::string>{"kivu"});
    InitCodeSiteLogging();
    DiagLogger().SetLogFileName(FOldFile);
    std::remove(FFile.c_str());
  }
  std::string LogText() const {
    std::ifstream in(FFile, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  std::string FFile, FOldFile;
  ScopedFixedClock FClock{EncodeDate(2025, 6, 30) + EncodeTime(9, 15, 0, 0)};
};

TEST_F(DiagLog, OnlyTheLoggerSwitchesStartIt) {
  for (const char* switchText : {"/debug", "/CS:1", ""}) {
    SetCommandLine(std::vector<std::string>{"kivu", switchText});
    InitCodeSiteLogging();
    EXPECT_FALSE(IsLoggingOn()) << switchText;
  }
  DebugMessage("Pension Script", 0xFF, "not written");
  EXPECT_EQ(LogText(), "");
  for (const char* switchText : {"/CS", "/codesite"}) {
    SetCommandLine(std::vector<std::string>{"kivu", switchText});
    InitCodeSiteLogging();
    EXPECT_TRUE(IsLoggingOn()) << switchText;
  }
}

TEST_F(DiagLog, MessagesCarryTheirCategoryAndRestoreTheLoggers) {
  SetCommandLine(std::vector<std::string>{"kivu", "/CS"});
  InitCodeSiteLogging();
  DebugMessage("Tax Script", 0xFF, "Bracket found");
  TaxDebugMessage("Tax Script", 0xFF, "Rate", "22%");
  TMemIniFile ini;
  ini.WriteString("Main", "Count", "1");
  CodeSiteSendINI("Plan text", ini);
  EXPECT_EQ(DiagLogger().Category(), "Main");
  EXPECT_EQ(DiagLogger().CategoryColor(), 0x123456u);
  EXPECT_EQ(LogText(),
            "2025-06-30 09:15:00.000\tTax Script\tBracket found\n"
            "2025-06-30 09:15:00.000\tTax Script\tRate = 22%\n"
            "2025-06-30 09:15:00.000\tMain\tPlan text\n\t[Main]\n\tCount=1\n\t\n");
}

TEST_F(DiagLog, StatusText) {
  DiagLogger().SetLogFileName("/var/log/kivu/KIVU.log");
  EXPECT_EQ(GetCodeSiteStatusText(DiagLogger()), "Viewer: False; Log File: True [File: /var/log/kivu/KIVU.log]");
  DiagLogger().SetLogFileName("");
  EXPECT_EQ(GetCodeSiteStatusText(DiagLogger()), "Viewer: False; Log File: False [File: ]");
  SetCommandLine(std::vector<std::string>{"kivu", "/CS"});
  InitCodeSiteLogging();
  DebugMessage("x", 0, "no file: nothing happens");
}

TEST_F(DiagLog, TheLogIsPrivateAndALinkAtItsNameIsNotFollowed) {
  SetCommandLine(std::vector<std::string>{"kivu", "/CS"});
  InitCodeSiteLogging();
  DebugMessage("x", 0, "first");
  struct stat st {};
  ASSERT_EQ(stat(FFile.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  // Someone plants a link at the log's name, pointing at a file of the user.
  const std::string victim = FFile + ".victim";
  { std::ofstream(victim) << "keep"; }
  std::remove(FFile.c_str());
  ASSERT_EQ(symlink(victim.c_str(), FFile.c_str()), 0);
  DebugMessage("x", 0, "must not reach the victim");
  std::ifstream in(victim);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), "keep");
  std::remove(victim.c_str());
}

TEST(DiagLogFile, LivesInThePrivateStateFolder) {
  const char* old = std::getenv("XDG_STATE_HOME");
  const std::string saved = old ? old : "";
  setenv("XDG_STATE_HOME", "/home/a/.state", 1);
  EXPECT_EQ(DefaultDiagLogFileName(), "/home/a/.state/Kestwind/KIVU_Diagnostics.log");
  setenv("XDG_STATE_HOME", "relative", 1);
  EXPECT_EQ(DefaultDiagLogFileName().rfind("/.local/state/Kestwind/KIVU_Diagnostics.log"),
            DefaultDiagLogFileName().size() - std::string("/.local/state/Kestwind/KIVU_Diagnostics.log").size());
  if (old)
    setenv("XDG_STATE_HOME", saved.c_str(), 1);
  else
    unsetenv("XDG_STATE_HOME");

  // The folder is made, for the user alone, when the log is first written.
  char pattern[] = "/tmp/kivu-state-XXXXXX";
  const std::string root = mkdtemp(pattern);
  TDiagLogger logger;
  logger.SetEnabled(true);
  logger.SetLogFileName(root + "/Kestwind/KIVU_Diagnostics.log");
  logger.Send("hello");
  struct stat st {};
  ASSERT_EQ(stat((root + "/Kestwind").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace kivu
