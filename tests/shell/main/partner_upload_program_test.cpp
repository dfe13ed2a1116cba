// "Upload to WQH Server" in the running program: with the start-up
// registration, the report centre's upload of a client's report logs in to
// the loopback partner site, sends the PDF over FTPS under the client's and
// the report's names, has it confirmed and says so once; the private upload
// folder is gone afterwards. Without a partner host nothing is sent.
#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "datamodules/master_dm.h"
#include "db/schema/current_schema_template.h"
#include "ui/report_centre/kivu_print.h"
#include "reports/store/kivu_print_dm.h"
#include "ui/report_partner/partner_dialogs.h"
#include "ui/report_partner/partner_test_site.h"
#include "ui/report_centre/report_generation.h"
#include "ui/report_partner/partner_access.h"
#include "settings/config.h"
#include "settings/partner_site_setup.h"
#include "settings/reports_setup.h"
#include "shell/main/master_backstage.h"
#include "shell/main/master_form.h"
#include "shell/main/program_messages.h"
#include "shell/startup_registration.h"
#include "ui/framework/backstage.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/mdi_host.h"
#include "ui/framework/messages.h"
#include "ui/framework/test_calculators.h"

namespace kivu {
namespace {

class TUploadableCalc : public TTestCalc<TUploadableCalc> {
public:
  using TTestCalc::TTestCalc;
  static std::string ClassGetName() { return "Uploadable Test"; }
  static int ClassCalculatorOrder() { return 1; }
  static const TCalculateFormClass& Class() {
    static const TCalculateFormClassOf<TUploadableCalc> cls("TUploadableCalc");
    return cls;
  }
  void MakePrintable() { FPrintAvailable = true; }
  void GetReportInfo(TKIVUCalculatorReports& aReports) override {
    TKIVUReportCategory* general = aReports.Add(this, "Test", "Retirement Summary")->Categories().Add("");
    general->Reports().Add()->SetValues("9001", "", "Client Summary", "", 0, false, false, "", trsDBReport, true,
                                        false, false, "", false, 0, true);
    general->Reports().Add()->SetValues("9002", "", "Important Disclosures", "", 0, true, false, "", trsDBReport,
                                        true, false, false, "", false, 0, true);
  }
};

std::string PageTemplate(const std::string& aText) {
  return "<report xmlns=\"urn:kivu:report:1\" paper=\"Letter\" orientation=\"portrait\"><title height=\"0.5\">"
         "<text x=\"0\" y=\"0.1\" w=\"7\" h=\"0.3\">" +
         aText + "</text></title></report>";
}

void Pump() {
  for (int i = 0; i < 5; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

std::string ReadFile(const std::string& aName) {
  std::ifstream in(aName, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> FilesIn(const std::string& aFolder) {
  std::vector<std::string> names;
  if (!std::filesystem::exists(aFolder)) return names;
  for (const auto& entry : std::filesystem::directory_iterator(aFolder)) names.push_back(entry.path().filename());
  return names;
}

class PartnerUploadProgram : public test::CurrentSchemaFixture {
protected:
  void SetUp() override {
    CurrentSchemaFixture::SetUp();
    // The test's data folder holds no report store, but the process keeps
    // the report store an earlier test's program opened in its own folder
    // (the module lives until the program ends): that one is let go.
    FreeKIVUPrintDM();
    if (const char* tmp = std::getenv("TMPDIR")) FOldTmp = tmp;
    FTemp = FFolder->Path() + "/tmp";
    std::filesystem::create_directories(FTemp);
    setenv("TMPDIR", FTemp.c_str(), 1);
    if (test::PartnerTestPython().empty()) GTEST_SKIP() << "python3 with pyftpdlib and pyOpenSSL is not installed";
    FSite = std::make_unique<test::TPartnerTestSite>(FFolder->Path() + "/site");
    ASSERT_TRUE(FSite->Started()) << FSite->Error();

    RegisterStartupServices();
    FOldOptions = PartnerAccessOptions();
    PartnerAccessOptions() = FSite->Options();
    FMaster = std::make_unique<TfrmMaster>();
    FMaster->DBAccess().SetConnectionParams(FParams);
    FMaster->DBAccess().Connect();
    ASSERT_TRUE(FMaster->DBAccess().Connected()) << FMaster->DBAccess().Error();
    FDB->ExecuteSQL("insert into AGENTINFO (AGENT_ID, LOGINNAME, LOGINPASSWORD, FIRSTNAME, LASTNAME) values "
                    "(7, 'adviser', 'x', 'Pat', 'Planner')",
                    true);
    FDB->ExecuteSQL("insert into CLIENTINFO (CLIENT_ID, AGENT_ID, FIRSTNAME, LASTNAME, ENCRYPTED) values "
                    "(5, 7, 'Jane', 'Sample', 'F')",
                    true);
    ASSERT_TRUE(GetMasterDM().LoginAgent(true, false, "adviser", ""));
    GetMasterDM().LoadFile(5);
    GetConfig()->Get<TReportsSetup>("Reports")->AutoGeneratePreview = false;
    FMaster->resize(1000, 700);
    FMaster->show();
    Pump();
  }
  void TearDown() override {
    FMaster.reset();
    Pump();
    if (FOldOptions) PartnerAccessOptions() = *FOldOptions;
    FSite.reset();
    if (FOldTmp)
      setenv("TMPDIR", FOldTmp->c_str(), 1);
    else
      unsetenv("TMPDIR");
    CurrentSchemaFixture::TearDown();
  }

  // The report centre over the calculator, ready to upload its reports.
  TfrmKIVUPrint* OpenReportCentre() {
    auto* calc = new TUploadableCalc(nullptr);
    calc->MakePrintable();
    FMaster->Mdi().AddChild(calc);
    kui::ScriptedDialogs dialogs;  // the test's data folder holds no report store
    dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrOk, {}});
    kui::PostMessage(FMaster.get(), UM_REQUESTPRINT);
    Pump();
    EXPECT_TRUE(dialogs.allAnswered());
    TfrmKIVUPrint* centre =
        FMaster->BackstageView().Page(FMaster->Backstage().PrintTab())->findChild<TfrmKIVUPrint*>();
    if (!centre) return nullptr;
    TReportGeneration& generation = centre->Generation();
    generation.ShowCancelDialog = false;
    generation.LoadTemplate = [](int, const std::string& aID) {
      return PageTemplate(aID == "9001" ? "Summary for {plMaster.FirstName} {plMaster.LastName}" : "Disclosures");
    };
    centre->SelectAll();
    centre->SelectOutput(rcoUpload);
    // The partner site as the "Agent" page sets it up (the adviser's
    // settings are loaded by now).
    FPartner = GetConfig() ? GetConfig()->Get<TPartnerSiteSetup>("PartnerSite") : nullptr;
    if (!FPartner) return nullptr;
    FSite->FillSetup(*FPartner);
    return centre;
  }

  std::string FTemp;
  std::optional<std::string> FOldTmp;
  std::optional<TPartnerAccessOptions> FOldOptions;
  std::unique_ptr<test::TPartnerTestSite> FSite;
  TPartnerSiteSetup* FPartner = nullptr;
  std::unique_ptr<TfrmMaster> FMaster;
};

TEST_F(PartnerUploadProgram, UploadToWQHServerSendsTheClientsReportAndSaysSoOnce) {
  TfrmKIVUPrint* centre = OpenReportCentre();
  ASSERT_NE(centre, nullptr);
  test::TRecordingDialogs messages;
  test::TLoginAnswerer login({{test::TPartnerTestSite::kLogin, test::TPartnerTestSite::kPassword, false, true, {}}});
  centre->ExecutePrint();
  Pump();
  EXPECT_EQ(login.Answered(), 1);
  ASSERT_EQ(messages.Shown.size(), 1u);
  EXPECT_EQ(messages.Shown[0].Text, "Files were uploaded to the partner server.");
  EXPECT_EQ(messages.Shown[0].Caption, "File Upload Successful");
  const std::string incoming = FSite->FTPRoot() + "/incoming";
  ASSERT_EQ(FilesIn(incoming), (std::vector<std::string>{"Jane Sample_Retirement Summary.pdf"}));
  const std::string pdf = ReadFile(incoming + "/Jane Sample_Retirement Summary.pdf");
  EXPECT_EQ(pdf, centre->Generation().PdfStream());
  EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
  const std::string requests = FSite->RequestLog();
  EXPECT_NE(requests.find("POST /wqh/file-request.cfm\n"), std::string::npos) << requests;
  EXPECT_NE(requests.find("GET /wqh/file-complete.cfm?directoryID=incoming\n"), std::string::npos) << requests;
  EXPECT_EQ(requests.find(test::TPartnerTestSite::kPassword), std::string::npos);
  // The private upload folder and its file are gone.
  EXPECT_EQ(FilesIn(FTemp), std::vector<std::string>{});
}

TEST_F(PartnerUploadProgram, WithoutAPartnerHostTheUploadSaysSoAndSendsNothing) {
  TfrmKIVUPrint* centre = OpenReportCentre();
  ASSERT_NE(centre, nullptr);
  FPartner->HTTPSHost.clear();
  test::TRecordingDialogs messages;
  test::TLoginAnswerer login({});
  centre->ExecutePrint();
  Pump();
  EXPECT_EQ(login.Answered(), 0);
  ASSERT_EQ(messages.Shown.size(), 1u);
  EXPECT_EQ(messages.Shown[0].Text, kNoPartnerSiteText);
  EXPECT_EQ(FSite->RequestLog(), "");
  EXPECT_EQ(FilesIn(FSite->FTPRoot() + "/incoming"), std::vector<std::string>{});
  EXPECT_EQ(FilesIn(FTemp), std::vector<std::string>{});
}

}  // namespace
}  // namespace kivu
