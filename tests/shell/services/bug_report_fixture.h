#pragma once
// A user of their own for each test: the bug report folder under a fresh
// temporary XDG state folder, the web types registered and the HTTPS channel
// pointed at the test's loopback server.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "shared/file_routines.h"
#include "shell/services/bug_report_log.h"
#include "settings/web/web_test_env.h"

namespace kivu::testing {

class BugReportTest : public WebTestEnv {
protected:
  // The bug report folder lies under the local application data, which is
  // the XDG state folder.
  void SetUp() override {
    WebTestEnv::SetUp();
    setenv("XDG_STATE_HOME", (FFolder.Path() + "/state").c_str(), 1);
  }
  static std::string Folder() { return GeBugRptPath(); }
  static std::string LogText() {
    return FileExists(GetBugRptLogFileName()) ? ReadBoundedFile(GetBugRptLogFileName(), 1 << 20) : std::string();
  }
  static void WriteLog(const std::string& aText) {
    ForceOwnerOnlyDirectories(Folder());
    WritePrivateFile(GetBugRptLogFileName(), aText);
  }
  static std::string Store(const std::string& aText = "date/time          : 2025-01-15, 14:23:45, 123ms\r\n",
                           const std::string& aPng = "png") {
    std::string file;
    StoreBugReport(aText, aPng, file);
    return file;
  }
  static int Mode(const std::string& aPath) {
    struct stat st {};
    return stat(aPath.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 0777) : -1;
  }
};

}  // namespace kivu::testing
