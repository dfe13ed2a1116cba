#include "settings/agent_setup.h"

#include <gtest/gtest.h>

#include "shared/diag_logger.h"
#include "shared/ini_file.h"
#include "settings/settings_env.h"
#include "shared/text_rules.h"

namespace kivu {
namespace {

class AgentSetup : public testing::SettingsEnv {};

TEST_F(AgentSetup, CompanyAndDerivedTexts) {
  TMemIniFile ini;
  ini.LoadFromText("[Agent]\nCompany=5\n");
  TAgentSetup agent(&ini);
  agent.LoadSettings(ini);
  EXPECT_EQ(agent.Company, csDorvalia);
  EXPECT_TRUE(agent.Loaded());
  EXPECT_EQ(agent.AgentID, -1);
  EXPECT_EQ(agent.NameAndContactInfoMultiLine(), "");

  agent.SetAdviserName("Ann", "Lee");
  agent.Designations = "  ";
  EXPECT_EQ(agent.FullName(), "Ann Lee");
  agent.Designations = "CFP";
  agent.City = "Salem";
  agent.State = "OR";
  agent.Zip = "97301";
  const std::string cityStateZip = FormatCityStateZip("Salem", "OR", "97301");
  EXPECT_EQ(agent.FullAddress(), cityStateZip);  // no leading separator
  agent.Address = "12 Elm St\r\nSuite 4";
  EXPECT_EQ(agent.FullAddressOneLine(), "12 Elm St, Suite 4, " + cityStateZip);
  agent.SetEMail("  ann@example.com ");
  EXPECT_EQ(agent.NameAndContactInfoMultiLine(),
            "Ann Lee, CFP\r\n12 Elm St\r\nSuite 4\r\n" + cityStateZip + "\r\nann@example.com");
}

TEST_F(AgentSetup, TheProfileSurvivesTheRegistryAndThePhotoIsStoredAsJpeg) {
  TMemIniFile ini;
  {
    TAgentSetup agent(&ini);
    agent.LoadSettings(ini);
    agent.Company = csFelnhart;
    agent.Address = "  12 Elm St\r\nSuite 4 ";
    agent.WQHUseCustomAdvisorDescrip = true;
    agent.WQHCustomAdvisorDescrip = " First line;\r\n100% \"ours\" ";
    std::vector<std::uint8_t> pixels(40 * 30 * 3, 200);  // as a pasted picture reaches it
    agent.SetAdvisorsPic(TJpegImage::FromPixels(40, 30, pixels));
    agent.SaveSettings(ini);
  }
  ResetRegistryStores();  // read back from the registry file
  TAgentSetup agent(&ini);
  agent.LoadSettings(ini);
  EXPECT_EQ(agent.Company, csFelnhart);
  EXPECT_EQ(agent.Address, "12 Elm St\r\nSuite 4");
  EXPECT_TRUE(agent.WQHUseCustomAdvisorDescrip);
  EXPECT_EQ(agent.WQHCustomAdvisorDescrip, " First line;\r\n100% \"ours\" ");
  ASSERT_FALSE(agent.AdvisorsPic().Empty());
  EXPECT_EQ(agent.AdvisorsPic().Width(), 40);
  EXPECT_EQ(agent.AdvisorsPic().Height(), 30);

  agent.SetAdvisorsPic(TJpegImage());
  agent.SaveSettings(ini);
  EXPECT_FALSE(ini.ValueExists("Agent", "Image"));
}

TEST_F(AgentSetup, ACorruptPhotoGivesNoPhotoAndOneLogLine) {
  const std::string logFile = FFolder / "diag.log";
  DiagLogger().SetLogFileName(logFile);
  SetArgs({"/CS"});
  InitCodeSiteLogging();
  TMemIniFile ini;
  ini.WriteBinary("Agent", "Image", "\xFF\xD8not a picture at all");
  TAgentSetup agent(&ini);
  agent.LoadSettings(ini);
  SetArgs({});
  InitCodeSiteLogging();
  EXPECT_TRUE(agent.AdvisorsPic().Empty());
  const std::string log = testing::ReadWholeFile(logFile);
  const auto first = log.find("Exception loading advisor's image");
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(log.find("Exception loading advisor's image", first + 1), std::string::npos);
}

}  // namespace
}  // namespace kivu
