// The "Agent" page offscreen: change tracking, the photo through "Load...",
// the partner-site download and its absence, the bounds of picture files,
// and the custom paragraph.
#include "ui/setup_pages/setup_agent.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <filesystem>
#include <fstream>

#include "settings/agent_setup.h"
#include "settings/partner_site_setup.h"
#include "settings/stored_password.h"
#include "settings/rep_image_download.h"
#include "settings/settings_env.h"
#include "shared/ini_file.h"
#include "ui/framework/dialogs.h"
#include "ui/setup_pages/photo_editor.h"

namespace kivu {
namespace {

TJpegImage Square(int aSide, std::uint8_t aShade) {
  return TJpegImage::FromPixels(aSide, aSide, std::vector<std::uint8_t>(static_cast<size_t>(aSide) * aSide * 3, aShade));
}

void WriteFile(const std::string& aName, const std::string& aBytes) {
  std::ofstream(aName, std::ios::binary) << aBytes;
}

// A JPEG whose header claims other sides than its data holds.
std::string WithClaimedSides(std::string aJpeg, int aWidth, int aHeight) {
  for (size_t i = 0; i + 8 < aJpeg.size(); ++i)
    if (static_cast<unsigned char>(aJpeg[i]) == 0xFF && static_cast<unsigned char>(aJpeg[i + 1]) == 0xC0) {
      aJpeg[i + 5] = static_cast<char>(aHeight >> 8);
      aJpeg[i + 6] = static_cast<char>(aHeight & 0xFF);
      aJpeg[i + 7] = static_cast<char>(aWidth >> 8);
      aJpeg[i + 8] = static_cast<char>(aWidth & 0xFF);
      break;
    }
  return aJpeg;
}

class SetupAgent : public testing::SettingsEnv {
protected:
  void SetUp() override {
    SettingsEnv::SetUp();
    Setup.SetAdviserName("Dana", "Reyes");
    Setup.City = "Springfield";
    Setup.SetAdvisorsPic(Square(8, 200));
    Page.SetSetup(&Setup);
    Page.resize(600, 420);
    Page.show();
    Page.LoadSettings();
    Dialogs.OnUnexpected = [](const QString& aWhat) { ADD_FAILURE() << aWhat.toStdString(); };
  }
  void TearDown() override {
    SetRepImageDownload({});
    SetAdviserNameStore({});
    SettingsEnv::TearDown();
  }
  void LoadFile(const std::string& aBytes, std::uintmax_t aSize = 0, bool aRefused = false) {
    const std::string name = Folder.filePath("photo.jpg").toStdString();
    WriteFile(name, aBytes);
    if (aSize) std::filesystem::resize_file(name, aSize);
    Dialogs.expect({kui::ScriptedDialogs::Kind::Open, mrOk, QString::fromStdString(name)});
    if (aRefused) Dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrOk, {}});
    Page.btnLoadClick();
  }
  TAgentSetup Setup;
  TfrmSetupAgent Page;
  kui::ScriptedDialogs Dialogs;
  QTemporaryDir Folder;
};

TEST_F(SetupAgent, ChangingNothingWritesNothingIntoTheProfile) {
  EXPECT_EQ(Page.edtFirstName()->text(), "Dana");
  EXPECT_EQ(Page.edtCity()->text(), "Springfield");
  Setup.City = "Shelbyville";  // a value the page must not write back
  Page.SaveSettings();
  EXPECT_FALSE(Page.Changed());
  EXPECT_EQ(Setup.City, "Shelbyville");
  Page.edtPhone()->setText("555-0100");
  EXPECT_TRUE(Page.Changed());
  Page.SaveSettings();
  EXPECT_EQ(Setup.Phone, "555-0100");
  EXPECT_EQ(Setup.City, "Springfield");
}

// Typed names go to the adviser's record through the installed store and
// then into the profile; a store that refuses them (a name too long for the
// record) leaves the profile's names and says why.
TEST_F(SetupAgent, TypedNamesAreStoredForTheAdviserOrTheRefusalIsShown) {
  Setup.AgentID = 6;
  std::vector<std::string> stored;
  bool refuse = false;
  SetAdviserNameStore([&](int aID, const std::string& aFirst, const std::string& aLast) {
    if (refuse) throw std::runtime_error("The adviser's last name is too long.");
    stored.push_back(std::to_string(aID) + ":" + aFirst + "/" + aLast);
  });
  Page.edtFirstName()->setText("  Pat ");
  Page.edtLastName()->setText("Quill");
  Page.SaveSettings();
  EXPECT_EQ(stored, std::vector<std::string>{"6:Pat/Quill"});
  EXPECT_EQ(Setup.Name(), "Pat Quill");

  refuse = true;
  Page.edtLastName()->setText("Quillington");
  Dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrOk, {}});
  Page.SaveSettings();
  ASSERT_FALSE(Dialogs.shown().isEmpty());
  EXPECT_TRUE(Dialogs.shown().back().contains("too long")) << Dialogs.shown().back().toStdString();
  EXPECT_TRUE(Dialogs.shown().back().contains("was not changed"));
  EXPECT_EQ(Setup.Name(), "Pat Quill");
  EXPECT_EQ(Page.edtFirstName()->maxLength(), 40);
}

TEST_F(SetupAgent, ALoadedJpegMarksThePageAndSurvivesTheSettingsTextClearingItRemovesImage) {
  LoadFile(Square(12, 40).JpegBytes());
  EXPECT_EQ(Dialogs.lastFileSpec().Filter.toStdString(), TfrmSetupAgent::kJpegFilter);
  EXPECT_TRUE(Page.Changed());
  Page.SaveSettings();
  TMemIniFile ini;
  Setup.SaveSettings(ini);
  TAgentSetup reloaded;
  reloaded.LoadSettings(ini);
  EXPECT_EQ(reloaded.AdvisorsPic().Width(), 12);

  Page.imgAdvisorsPic()->DeletePicture();  // the pop-up menu's "Delete"
  Page.SaveSettings();
  Setup.SaveSettings(ini);
  EXPECT_FALSE(ini.ValueExists("Agent", "Image"));
}

TEST_F(SetupAgent, PictureFilesBeyondTheBoundsOrNotDecodingLeaveThePhotoAndSaySo) {
  struct TCase {
    const char* What;
    std::string Bytes;
    std::uintmax_t Size;
    const char* Said;
  } cases[] = {
      {"30 MB", Square(4, 9).JpegBytes(), 30u * 1024u * 1024u, "larger than 20 MB"},
      {"9000 pixels wide", WithClaimedSides(Square(16, 9).JpegBytes(), 9000, 16), 0, "larger than 8,000 pixels"},
      {"no JPEG", "GIF89a not a jpeg at all", 0, "not a valid JPEG"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    LoadFile(c.Bytes, c.Size, true);
    ASSERT_GE(Dialogs.shown().size(), 2);
    EXPECT_TRUE(Dialogs.shown().back().contains(c.Said)) << Dialogs.shown().back().toStdString();
    EXPECT_TRUE(Dialogs.shown().back().contains("was not changed"));
    EXPECT_FALSE(Page.Changed());
    EXPECT_EQ(Page.imgAdvisorsPic()->Picture().Width(), 8);
  }
}

TEST_F(SetupAgent, TheDownloadIsOfferedOnlyWithThePartnerAccessAndAFilledImageMarksThePage) {
  EXPECT_FALSE(Page.btnDownload()->isEnabled());
  int calls = 0;
  SetRepImageDownload([&](TJpegImage& aPicture) {
    ++calls;
    if (calls == 1) return false;  // declined: the photo stays
    aPicture = Square(20, 90);
    return true;
  });
  Page.LoadSettings();
  EXPECT_TRUE(Page.btnDownload()->isEnabled());
  Page.btnDownload()->click();
  EXPECT_FALSE(Page.Changed());
  EXPECT_EQ(Page.imgAdvisorsPic()->Picture().Width(), 8);
  Page.btnDownload()->click();
  EXPECT_TRUE(Page.Changed());
  EXPECT_EQ(Page.imgAdvisorsPic()->Picture().Width(), 20);
}

TEST_F(SetupAgent, TheDefaultParagraphIsOfferedWhileTheBoxIsTicked) {
  EXPECT_FALSE(Page.btnAssignDefault()->isEnabled());
  EXPECT_FALSE(Page.memCustomDescrip()->isEnabled());
  Page.chkUseCustomDescrip()->setChecked(true);
  EXPECT_TRUE(Page.btnAssignDefault()->isEnabled());
  Page.btnAssignDefault()->click();
  EXPECT_EQ(Page.memCustomDescrip()->toPlainText().toStdString(), TfrmSetupAgent::kDefaultDescription);
  Page.SaveSettings();
  EXPECT_TRUE(Setup.WQHUseCustomAdvisorDescrip);
  EXPECT_EQ(Setup.WQHCustomAdvisorDescrip, TfrmSetupAgent::kDefaultDescription);
  Page.chkUseCustomDescrip()->setChecked(false);
  EXPECT_FALSE(Page.btnAssignDefault()->isEnabled());
}

TEST_F(SetupAgent, ThePartnerSiteIsSetUpHereAndItsPasswordNeverShown) {
  EXPECT_FALSE(Page.grpPartnerSite()->isVisibleTo(&Page));  // no partner settings: no group
  TPartnerSiteSetup partner;
  partner.HTTPSHost = "partner.example";
  partner.SetFTPPassword("Old Secret");
  Page.SetPartnerSetup(&partner);
  Page.LoadSettings();
  ASSERT_TRUE(Page.grpPartnerSite()->isVisibleTo(&Page));
  EXPECT_EQ(Page.edtPartnerHost()->text(), "partner.example");
  EXPECT_EQ(Page.edtFTPUser()->text(), "WQHFileUpload");
  EXPECT_EQ(Page.edtFTPPassword()->text(), "");
  EXPECT_EQ(Page.edtFTPPassword()->echoMode(), QLineEdit::Password);
  EXPECT_FALSE(Page.lblPlainFTPWarning()->isVisibleTo(&Page));

  // An empty password editor keeps the stored password.
  Page.edtFTPHost()->setText(" ftp.partner.example ");
  Page.SaveSettings();
  EXPECT_EQ(partner.FTPHost, "ftp.partner.example");
  EXPECT_EQ(partner.FTPPassword(), "Old Secret");

  // Plain FTP is said plainly on the page.
  Page.chkPlainFTP()->setChecked(true);
  EXPECT_TRUE(Page.lblPlainFTPWarning()->isVisibleTo(&Page));
  EXPECT_TRUE(Page.lblPlainFTPWarning()->text().contains("without encryption"));
  Page.edtFTPPassword()->setText("New Secret");
  Page.SaveSettings();
  EXPECT_TRUE(partner.PlainFTP);
  EXPECT_EQ(partner.FTPPassword(), "New Secret");
  TMemIniFile ini;
  partner.SaveSettings(ini);
  EXPECT_EQ(ini.SaveToText().find("Secret"), std::string::npos);
}

}  // namespace
}  // namespace kivu
