#pragma once
// A partner-access test against the loopback partner site: the settings of
// that site (FTP password stored protected), the adviser's settings INI, a
// private temporary folder as the program's, and recorded dialogs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

#include "partner_dialogs.h"
#include "partner_test_site.h"
#include "platform/temp_folder.h"
#include "settings/settings_env.h"
#include "shared/ini_file.h"

namespace kivu::test {

class PartnerSiteTest : public testing::SettingsEnv {
protected:
  void SetUp() override {
    SettingsEnv::SetUp();
    if (const char* tmp = std::getenv("TMPDIR")) FOldTmp = tmp;
    std::filesystem::create_directories(FFolder / "tmp");
    setenv("TMPDIR", (FFolder / "tmp").c_str(), 1);
    if (PartnerTestPython().empty()) GTEST_SKIP() << "python3 with pyftpdlib and pyOpenSSL is not installed";
    FSite = std::make_unique<TPartnerTestSite>(FSiteFolder.Path());
    ASSERT_TRUE(FSite->Started()) << FSite->Error();
    FSite->FillSetup(FSetup);
  }
  void TearDown() override {
    FSite.reset();
    if (FOldTmp)
      setenv("TMPDIR", FOldTmp->c_str(), 1);
    else
      unsetenv("TMPDIR");
    SettingsEnv::TearDown();
  }
  TdmPartnerAccess Access() { return TdmPartnerAccess(FSetup, FIni, FSite->Options()); }
  // A PDF-like file of the size under the test's folder; its full path.
  std::string File(const std::string& aName, std::size_t aSize = 4096) {
    std::filesystem::create_directories(FFolder / "pdfs");
    const std::string path = FFolder / ("pdfs/" + aName);
    std::string bytes = "%PDF-1.4 " + aName + "\n";
    bytes.resize(aSize, 'x');
    testing::WriteWholeFile(path, bytes);
    return path;
  }
  std::string Uploaded(const std::string& aName) const {
    return testing::ReadWholeFile(FSite->FTPRoot() + "/incoming/" + aName);
  }
  TLoginAnswer GoodLogin(bool aStore = false) const {
    return {TPartnerTestSite::kLogin, TPartnerTestSite::kPassword, aStore, true, {}};
  }

  testing::TTempFolder FSiteFolder;
  std::unique_ptr<TPartnerTestSite> FSite;
  TPartnerSiteSetup FSetup;
  TMemIniFile FIni;
  TRecordingDialogs FDialogs;
  std::optional<std::string> FOldTmp;
};

}  // namespace kivu::test
