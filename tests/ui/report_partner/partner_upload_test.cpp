// The upload of report PDFs against the loopback partner site: the login by
// form POST, the FTPS transfer, the confirmation, and every way they fail.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <filesystem>

#include "partner_site_fixture.h"
#include "ui/report_partner/partner_progress.h"
#include "shared/diag_logger.h"

namespace kivu::test {
namespace {

using UploadPDFs = PartnerSiteTest;

bool Contains(const std::string& aText, const std::string& aPart) { return aText.find(aPart) != std::string::npos; }

TEST_F(UploadPDFs, ThreeFilesGoUpAreConfirmedAndGiveOneSuccessMessage) {
  const std::vector<std::string> files = {File("Jane Doe_Summary.pdf"), File("b.pdf", 300000), File("c.pdf")};
  TdmPartnerAccess access = Access();
  TLoginAnswerer login({GoodLogin()});
  EXPECT_TRUE(access.UploadPDFs(files));
  EXPECT_EQ(login.Answered(), 1);
  ASSERT_EQ(FDialogs.Shown.size(), 1u);
  EXPECT_EQ(FDialogs.Shown[0].Text, "Files were uploaded to the partner server.");
  EXPECT_EQ(FDialogs.Shown[0].Caption, "File Upload Successful");
  EXPECT_EQ(FDialogs.Shown[0].Icon, kui::MsgIcon::Information);
  // Whole files: a TLS 1.3 data connection lost the tail of the larger one.
  for (const std::string& file : files)
    EXPECT_EQ(Uploaded(std::filesystem::path(file).filename()), testing::ReadWholeFile(file)) << file;
  // The login went in a form body; no request line or header carries it.
  const std::string requests = FSite->RequestLog();
  EXPECT_TRUE(Contains(requests, "POST /wqh/file-request.cfm\n")) << requests;
  EXPECT_TRUE(Contains(requests, "Content-Type: application/x-www-form-urlencoded"));
  EXPECT_TRUE(Contains(requests, "GET /wqh/file-complete.cfm?directoryID=incoming\n")) << requests;
  EXPECT_FALSE(Contains(requests, TPartnerTestSite::kPassword));
  EXPECT_FALSE(Contains(requests, "pass="));
  EXPECT_TRUE(Contains(FSite->BodyLog(), "user=pat.planner&pass=Login-Secret-7Qz%21")) << FSite->BodyLog();
  // TLS on the control connection before the login, and on the data connection.
  const std::string ftp = FSite->FTPLog();
  EXPECT_LT(ftp.find("AUTH"), ftp.find("USER WQHFileUpload")) << ftp;
  EXPECT_TRUE(Contains(ftp, "PROT P")) << ftp;
  EXPECT_TRUE(Contains(ftp, "STOR Jane Doe_Summary.pdf")) << ftp;
  EXPECT_EQ(access.ProgressWindow(), nullptr);
}

TEST_F(UploadPDFs, CancelDuringTheSecondOfThreeFilesEndsWithoutAConfirmation) {
  const std::vector<std::string> files = {File("a.pdf"), File("b.pdf", 2000000), File("c.pdf")};
  TdmPartnerAccess access = Access();
  std::vector<QString> statuses;
  TLoginAnswer answer = GoodLogin();
  answer.Look = [&](TfrmKIVULogin&) {
    TfrmPartnerUploadProgress* progress = access.ProgressWindow();
    ASSERT_NE(progress, nullptr);
    QObject::connect(progress, &TfrmPartnerUploadProgress::statusChanged, progress, [&, progress](const QString& s) {
      statuses.push_back(s);
      if (s == "Uploading file 2 of 3") progress->btnCancelUpload()->click();
    });
  };
  TLoginAnswerer login({answer});
  EXPECT_FALSE(access.UploadPDFs(files));
  EXPECT_EQ(statuses, (std::vector<QString>{"Connecting...", "Changing server directory...", "Uploading file 1 of 3",
                                             "Uploading file 2 of 3"}));
  ASSERT_EQ(FDialogs.Shown.size(), 1u);
  EXPECT_EQ(FDialogs.Shown[0].Text, "Upload cancelled.");
  EXPECT_EQ(FDialogs.Shown[0].Caption, "Upload Cancelled");
  EXPECT_EQ(FDialogs.Shown[0].Icon, kui::MsgIcon::Warning);
  EXPECT_FALSE(Contains(FSite->RequestLog(), "file-complete"));
  EXPECT_EQ(Uploaded("a.pdf"), testing::ReadWholeFile(files[0]));
  EXPECT_NE(Uploaded("b.pdf"), testing::ReadWholeFile(files[1]));
  EXPECT_FALSE(std::filesystem::exists(FSite->FTPRoot() + "/incoming/c.pdf"));
}

TEST_F(UploadPDFs, AnEmptyListStillLogsInChangesDirectoryAndAsksForTheConfirmation) {
  TdmPartnerAccess access = Access();
  TLoginAnswerer login({GoodLogin()});
  EXPECT_FALSE(access.UploadPDFs({}));
  EXPECT_TRUE(Contains(FSite->FTPLog(), "CWD incoming")) << FSite->FTPLog();
  EXPECT_TRUE(Contains(FSite->RequestLog(), "GET /wqh/file-complete.cfm?directoryID=incoming"));
  // The site lists no file for an empty upload.
  ASSERT_EQ(FDialogs.Shown.size(), 1u);
  EXPECT_EQ(FDialogs.Shown[0].Text,
            "In verifying upload, the list of file names was not found in the returned XML document.");
  EXPECT_EQ(FDialogs.Shown[0].Caption, "XML Parsing Error");
  EXPECT_EQ(FDialogs.Shown[0].Icon, kui::MsgIcon::Error);
}

TEST_F(UploadPDFs, AConfirmationThatLeavesOutAnUploadedFileIsNoSuccess) {
  FSite->SetScenario(R"({"omit": ["b.pdf"]})");
  TdmPartnerAccess access = Access();
  TLoginAnswerer login({GoodLogin()});
  EXPECT_FALSE(access.UploadPDFs({File("a.pdf"), File("b.pdf")}));
  ASSERT_EQ(FDialogs.Shown.size(), 1u);
  EXPECT_EQ(FDialogs.Shown[0].Text, "Error were returned with uploading the following file:\r\rb.pdf: not confirmed");
  EXPECT_EQ(FDialogs.Shown[0].Caption, "");
  EXPECT_EQ(FDialogs.Shown[0].Icon, kui::MsgIcon::None);
}

TEST_F(UploadPDFs, FilesTheSiteRejectsAreListedWithTheirReasons) {
  FSite->SetScenario(R"({"statuses": {"a.pdf": "x-duplicate name", "b.pdf": "Rejected"}})");
  TdmPartnerAccess access = Access();
  TLoginAnswerer login({GoodLogin()});
  EXPECT_FALSE(access.UploadPDFs({File("a.pdf"), File("b.pdf")}));
  ASSERT_EQ(FDialogs.Shown.size(), 1u);
  EXPECT_EQ(FDialogs.Shown[0].Text,
            "Errors were returned with uploading the following files:\r\ra.pdf: duplicate name\rb.pdf: Rejected");
}

TEST_F(UploadPDFs, ADirectoryTheServerRefusesShowsTheUploadFailureBox) {
  FSite->SetScenario(R"({"uploadTo": "missing"})");
  TdmPartnerAccess access = Access();
  TLoginAnswerer login({GoodLogin()});
  EXPECT_FALSE(access.UploadPDFs({File("a.pdf")}));
  ASSERT_EQ(FDialogs.Shown.size(), 1u);
  EXPECT_EQ(FDialogs.Shown[0].Caption, "Unable to Upload File(s) to FTP Site");
  EXPECT_EQ(FDialogs.Shown[0].Text.rfind("Exception occurred attempting to upload file to FTP site: ", 0), 0u);
  EXPECT_TRUE(Contains(FDialogs.Shown[0].Text, "[Exception class: CURLE_REMOTE_ACCESS_DENIED].  Process cancelled."))
      << FDialogs.Shown[0].Text;
  EXPECT_TRUE(Contains(FSite->FTPLog(), "CWD missing"));
  EXPECT_FALSE(Contains(FSite->FTPLog(), "STOR"));
  EXPECT_FALSE(Contains(FSite->RequestLog(), "file-complete"));
}

TEST_F(UploadPDFs, AServerWhoseCertificateNamesAnotherHostGetsNoCredential) {
  FSetup.HTTPSHost = FSite->WrongNameHost();
  TdmPartnerAccess access = Access();
  TLoginAnswerer login({GoodLogin()});
  EXPECT_FALSE(access.UploadPDFs({File("a.pdf")}));
  ASSERT_EQ(FDialogs.Shown.size(), 1u);
  EXPECT_EQ(FDialogs.Shown[0].Caption, "Exception Accessing Internet/partner Servers");
  EXPECT_EQ(FDialogs.Shown[0].Text.rfind("The following exception was returned when initially connection to partner "
                                         "server to access FTP information: ",
                                         0),
            0u);
  EXPECT_TRUE(Contains(FDialogs.Shown[0].Text, "[Error class: CURLE_PEER_FAILED_VERIFICATION]"))
      << FDialogs.Shown[0].Text;
  EXPECT_EQ(FSite->RequestLog(), "");
  EXPECT_EQ(FSite->BodyLog(), "");
  EXPECT_EQ(FSite->FTPLog(), "");
}

TEST_F(UploadPDFs, ASiteThatCannotBeReachedGivesTheInternetConnectionBox) {
  FSetup.HTTPSHost = "127.0.0.1:1";
  TdmPartnerAccess access = Access();
  TLoginAnswerer login({GoodLogin()});
  EXPECT_FALSE(access.UploadPDFs({File("a.pdf")}));
  ASSERT_EQ(FDialogs.Shown.size(), 1u);
  EXPECT_EQ(FDialogs.Shown[0].Caption, "Unable to Connect to the Internet");
  EXPECT_TRUE(Contains(FDialogs.Shown[0].Text, "[Error class: CURLE_COULDNT_CONNECT]).")) << FDialogs.Shown[0].Text;
}

TEST_F(UploadPDFs, AnUnsafeUploadDirectoryIsRefusedBeforeAnyFTPCommand) {
  // The directory as the reply's XML holds it.
  for (const char* directory : {"../x", "incoming/../../etc", "..", "in\\\\..\\\\x", "in&#10;coming", "in&#13;coming"}) {
    SCOPED_TRACE(directory);
    FDialogs.Shown.clear();
    FSite->SetScenario(std::string(R"({"fileRequestXML": "<a><soap:Body><m:wqhResponse><m:uploadTo>)") + directory +
                       "</m:uploadTo></m:wqhResponse></soap:Body></a>\"}");
    TdmPartnerAccess access = Access();
    TLoginAnswerer login({GoodLogin()});
    EXPECT_FALSE(access.UploadPDFs({File("a.pdf")}));
    ASSERT_EQ(FDialogs.Shown.size(), 1u);
    EXPECT_EQ(FDialogs.Shown[0].Caption, "Unable to Upload File(s) to FTP Site");
    EXPECT_EQ(FSite->FTPLog(), "");
  }
}

TEST_F(UploadPDFs, PlainFTPIsAnnouncedInTheProgressWindowAndTheLog) {
  // The test site requires TLS, so the unencrypted login is refused.
  FSetup.PlainFTP = true;
  const std::string log = FFolder / "diagnostics.log";
  const std::string oldLog = DiagLogger().LogFileName();
  const bool wasEnabled = DiagLogger().Enabled();
  DiagLogger().SetLogFileName(log);
  DiagLogger().SetEnabled(true);
  TdmPartnerAccess access = Access();
  std::vector<bool> announced;
  TLoginAnswer answer = GoodLogin();
  answer.Look = [&](TfrmKIVULogin&) {
    TfrmPartnerUploadProgress* progress = access.ProgressWindow();
    QObject::connect(progress, &TfrmPartnerUploadProgress::statusChanged, progress, [&, progress](const QString&) {
      announced.push_back(progress->lblUnencrypted()->isVisibleTo(progress) &&
                          progress->lblUnencrypted()->text() == "Uploading without encryption");
    });
  };
  TLoginAnswerer login({answer});
  EXPECT_FALSE(access.UploadPDFs({File("a.pdf")}));
  DiagLogger().SetEnabled(wasEnabled);
  DiagLogger().SetLogFileName(oldLog);
  EXPECT_EQ(announced, (std::vector<bool>{true}));
  ASSERT_EQ(FDialogs.Shown.size(), 1u);
  EXPECT_EQ(FDialogs.Shown[0].Caption, "Unable to Connect to FTP Site");
  EXPECT_FALSE(Contains(FSite->FTPLog(), "AUTH"));
  EXPECT_TRUE(Contains(testing::ReadWholeFile(log), "FTP: Uploading without encryption")) << testing::ReadWholeFile(log);
}

TEST_F(UploadPDFs, WithoutAPartnerHostNothingIsSent) {
  FSetup.HTTPSHost.clear();
  TdmPartnerAccess access = Access();
  TLoginAnswerer login({GoodLogin()});
  EXPECT_FALSE(access.UploadPDFs({File("a.pdf")}));
  EXPECT_EQ(login.Answered(), 0);
  ASSERT_EQ(FDialogs.Shown.size(), 1u);
  EXPECT_EQ(FDialogs.Shown[0].Text, kNoPartnerSiteText);
  EXPECT_EQ(FSite->RequestLog(), "");
}

TEST_F(UploadPDFs, ALoginTheSiteRefusesOffersAnotherTry) {
  TdmPartnerAccess access = Access();
  FDialogs.Answers = {mrYes};
  TLoginAnswerer login({{TPartnerTestSite::kLogin, "wrong", false, true, {}}, GoodLogin()});
  EXPECT_TRUE(access.UploadPDFs({File("a.pdf")}));
  EXPECT_EQ(login.Answered(), 2);
  ASSERT_EQ(FDialogs.Shown.size(), 2u);
  EXPECT_EQ(FDialogs.Shown[0].Caption, "Partner Server Login Error");
  EXPECT_EQ(FDialogs.Shown[0].Text,
            "The server returned the following error: Invalid login.\r\rDo you wish to attempt to login again?");
  EXPECT_EQ(FDialogs.Shown[0].Buttons, kui::mbYes | kui::mbNo);
  EXPECT_EQ(FDialogs.Shown[0].Icon, kui::MsgIcon::Warning);
  EXPECT_EQ(FDialogs.Shown[1].Caption, "File Upload Successful");
}

TEST_F(UploadPDFs, CancellingTheLoginSendsNothing) {
  TdmPartnerAccess access = Access();
  TLoginAnswerer login({{"", "", false, false, {}}});
  EXPECT_FALSE(access.UploadPDFs({File("a.pdf")}));
  EXPECT_TRUE(FDialogs.Shown.empty());
  EXPECT_EQ(FSite->RequestLog(), "");
}

TEST_F(UploadPDFs, StoreLoginNameKeepsTheNameAloneAndUntickedForgetsIt) {
  std::vector<std::string> prefilled;
  auto look = [&](TfrmKIVULogin& aLogin) { prefilled.push_back(aLogin.LoginName()); };
  {
    TdmPartnerAccess access = Access();
    TLoginAnswer answer = GoodLogin(true);
    answer.Look = look;
    TLoginAnswerer login({answer});
    EXPECT_TRUE(access.UploadPDFs({File("a.pdf")}));
  }
  EXPECT_TRUE(FIni.ReadBool("Dorvalia", "StoreName", false));
  EXPECT_EQ(FIni.ReadString("Dorvalia", "UserName", ""), TPartnerTestSite::kLogin);
  {
    TdmPartnerAccess access = Access();
    TLoginAnswer answer = GoodLogin(false);
    answer.Look = look;
    TLoginAnswerer login({answer});
    EXPECT_TRUE(access.UploadPDFs({File("b.pdf")}));
  }
  EXPECT_EQ(prefilled, (std::vector<std::string>{"", TPartnerTestSite::kLogin}));
  EXPECT_FALSE(FIni.ReadBool("Dorvalia", "StoreName", true));
  EXPECT_FALSE(FIni.ValueExists("Dorvalia", "UserName"));
  EXPECT_FALSE(Contains(FIni.SaveToText(), TPartnerTestSite::kPassword));
}

}  // namespace
}  // namespace kivu::test
