// After an upload and a photo download with the diagnostic log on, neither
// the login password nor the FTP password is in the settings INI, the log or
// any file left in the temporary folder; the FTP password is stored only in
// its protected form.
#include <gtest/gtest.h>

#include <filesystem>

#include "partner_site_fixture.h"
#include "shared/diag_logger.h"

namespace kivu::test {
namespace {

using PartnerSecrets = PartnerSiteTest;

TEST_F(PartnerSecrets, NoPasswordIsWrittenAnywhere) {
  const std::string log = FFolder / "diagnostics.log";
  const bool wasEnabled = DiagLogger().Enabled();
  const std::string oldLog = DiagLogger().LogFileName();
  DiagLogger().SetLogFileName(log);
  DiagLogger().SetEnabled(true);
  {
    TdmPartnerAccess access = Access();
    TLoginAnswerer login({GoodLogin(true), GoodLogin(true)});
    EXPECT_TRUE(access.UploadPDFs({File("a.pdf")}));
    FSite->SetScenario(R"({"photoURL": "https://)" + FSite->HTTPSHost() + "/nothing.jpg\"}");
    TJpegImage picture;
    EXPECT_FALSE(access.DownloadRepImage(picture));
  }
  DiagLogger().SetEnabled(wasEnabled);
  DiagLogger().SetLogFileName(oldLog);

  TMemIniFile settings;
  FSetup.SaveSettings(settings);
  FIni.LoadFromText(FIni.SaveToText() + "\n" + settings.SaveToText());
  const std::string iniText = FIni.SaveToText();
  EXPECT_NE(iniText.find("FTPPassword="), std::string::npos);
  const std::string logText = testing::ReadWholeFile(log);
  EXPECT_NE(logText.find("FTP: Uploading file: "), std::string::npos) << logText;
  std::string tempFiles;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(FFolder / "tmp"))
    if (entry.is_regular_file()) tempFiles += testing::ReadWholeFile(entry.path().string());
  for (const char* secret : {TPartnerTestSite::kPassword, TPartnerTestSite::kFTPPassword, "Login-Secret", "FTP-Secret"}) {
    SCOPED_TRACE(secret);
    EXPECT_EQ(iniText.find(secret), std::string::npos);
    EXPECT_EQ(logText.find(secret), std::string::npos);
    EXPECT_EQ(tempFiles.find(secret), std::string::npos);
    // Every file the test's private world holds: settings, registry, log.
    EXPECT_EQ(AllFiles().find(secret), std::string::npos);
  }
}

}  // namespace
}  // namespace kivu::test
