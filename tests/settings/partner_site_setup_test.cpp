// The partner site's settings: nothing built in but the account name, the
// FTP password kept only in its protected form, a clear one replaced when
// next saved, and the host names checked.
#include "settings/partner_site_setup.h"

#include <gtest/gtest.h>

#include "settings/settings_env.h"
#include "settings/stored_password.h"
#include "shared/ini_file.h"

namespace kivu {
namespace {

using PartnerSiteSetup = testing::SettingsEnv;

TEST_F(PartnerSiteSetup, DefaultsNameNoHostAndTheUploadAccount) {
  TPartnerSiteSetup setup;
  TMemIniFile empty;
  setup.LoadSettings(empty);
  EXPECT_EQ(setup.HTTPSHost, "");
  EXPECT_EQ(setup.FTPHost, "");
  EXPECT_EQ(setup.FTPUser, "WQHFileUpload");
  EXPECT_FALSE(setup.PlainFTP);
  EXPECT_FALSE(setup.HasFTPPassword());
}

TEST_F(PartnerSiteSetup, ThePasswordIsStoredProtectedAndReadBack) {
  TPartnerSiteSetup setup;
  setup.HTTPSHost = "partner.example";
  setup.SetFTPPassword("Ftp Secret 9");
  TMemIniFile ini;
  setup.SaveSettings(ini);
  EXPECT_EQ(ini.SaveToText().find("Ftp Secret 9"), std::string::npos);
  EXPECT_TRUE(IsProtectedStoredPassword(ini.ReadString("PartnerSite", "FTPPassword", "")));
  TPartnerSiteSetup again;
  again.LoadSettings(ini);
  EXPECT_EQ(again.FTPPassword(), "Ftp Secret 9");
  EXPECT_EQ(again.HTTPSHost, "partner.example");
}

TEST_F(PartnerSiteSetup, AClearPasswordIsReplacedByTheProtectedFormWhenSaved) {
  TMemIniFile ini;
  ini.WriteString("PartnerSite", "FTPPassword", "clear-one");
  TPartnerSiteSetup setup;
  setup.LoadSettings(ini);
  EXPECT_EQ(setup.FTPPassword(), "clear-one");
  setup.SaveSettings(ini);
  EXPECT_EQ(ini.SaveToText().find("clear-one"), std::string::npos);
  setup.ClearFTPPassword();
  setup.SaveSettings(ini);
  EXPECT_FALSE(ini.ValueExists("PartnerSite", "FTPPassword"));
}

TEST_F(PartnerSiteSetup, HostNamesAreNamesWithAnOptionalPort) {
  for (const char* good : {"partner.example", "localhost:8443", "10.0.0.1"})
    EXPECT_EQ(TPartnerSiteSetup::CheckHostName(good), "") << good;
  for (const char* bad : {"", "https://partner.example", "partner.example/wqh", "user@partner.example", "host:0",
                          "host:99999", "host:", "ho st", ":443"})
    EXPECT_NE(TPartnerSiteSetup::CheckHostName(bad), "") << bad;
}

}  // namespace
}  // namespace kivu
