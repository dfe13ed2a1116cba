// The print hand-off end to end: with the program's start-up registration, a
// printable calculator's print request shows the report centre in the
// backstage's "Print" tab over the main data module, and a generation to PDF
// carries the adviser and the client of the database.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QToolButton>
#include <QTreeWidget>

#include "datamodules/init/new_row_settings.h"
#include "datamodules/master_dm.h"
#include "db/schema/current_schema_template.h"
#include "ui/report_centre/kivu_print.h"
#include "reports/store/kivu_print_dm.h"
#include "ui/report_centre/report_generation.h"
#include "reports/records/report_catalogue.h"
#include "settings/reports_setup.h"
#include "shell/main/master_backstage.h"
#include "shell/main/master_form.h"
#include "shell/main/program_messages.h"
#include "shell/startup_registration.h"
#include "ui/framework/backstage.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/kui_timer.h"
#include "ui/framework/mdi_host.h"
#include "ui/framework/messages.h"
#include "ui/framework/test_calculators.h"

namespace kivu {
namespace {

class TPrintableCalc : public TTestCalc<TPrintableCalc> {
public:
  using TTestCalc::TTestCalc;
  static std::string ClassGetName() { return "Printable Test"; }
  static int ClassCalculatorOrder() { return 1; }
  static const TCalculateFormClass& Class() {
    static const TCalculateFormClassOf<TPrintableCalc> cls("TPrintableCalc");
    return cls;
  }
  void MakePrintable() { FPrintAvailable = true; }
  bool WithDisclosure = true;
  // One summary report and the disclosure every group needs.
  void GetReportInfo(TKIVUCalculatorReports& aReports) override {
    TKIVUReportCategory* general = aReports.Add(this, "Test", "Printable Test")->Categories().Add("");
    general->Reports().Add()->SetValues("9001", "", "Client Summary", "", 0, false, false, "", trsDBReport, true,
                                        false, false, "", false, 0, true);
    if (WithDisclosure)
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

QString PdfText(const QString& aFile) {
  QProcess process;
  process.start(QStringLiteral("pdftotext"), {aFile, QStringLiteral("-")});
  if (!process.waitForFinished(30000)) return {};
  return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

class PrintTabReportCentre : public test::CurrentSchemaFixture {
protected:
  void SetUp() override {
    CurrentSchemaFixture::SetUp();
    // The test's data folder holds no report store, but the process keeps
    // the report store an earlier test's program opened in its own folder
    // (the module lives until the program ends): that one is let go.
    FreeKIVUPrintDM();
    RegisterStartupServices();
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
    NewRowSettings<TReportsSetup>("Reports").AutoGeneratePreview = false;
    FMaster->resize(1000, 700);
    FMaster->show();
    Pump();
  }
  void TearDown() override {
    FMaster.reset();
    Pump();
    CurrentSchemaFixture::TearDown();
  }

  TfrmKIVUPrint* RequestPrint(bool aWithDisclosure) {
    auto* calc = new TPrintableCalc(nullptr);
    calc->MakePrintable();
    calc->WithDisclosure = aWithDisclosure;
    FMaster->Mdi().AddChild(calc);
    // The test's data folder holds no report store: the centre says so once
    // and lists the window's own reports.
    kui::ScriptedDialogs dialogs;
    dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrOk, {}});
    kui::PostMessage(FMaster.get(), UM_REQUESTPRINT);
    Pump();
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_TRUE(dialogs.shown().join("\n").contains("The reports of the report store could not be loaded"));
    return FMaster->BackstageView().Page(FMaster->Backstage().PrintTab())->findChild<TfrmKIVUPrint*>();
  }

  std::unique_ptr<TfrmMaster> FMaster;
};

TEST_F(PrintTabReportCentre, APrintRequestShowsTheReportCentreAndItsPdfNamesAdviserAndClient) {
  TfrmKIVUPrint* centre = RequestPrint(true);
  TMasterBackstage& desk = FMaster->Backstage();
  ASSERT_TRUE(FMaster->BackstageView().IsShown());
  EXPECT_EQ(FMaster->BackstageView().ActiveTab(), desk.PrintTab());
  ASSERT_NE(desk.ReportCentre(), nullptr);
  ASSERT_NE(centre, nullptr);
  EXPECT_TRUE(centre->isVisibleTo(FMaster.get()));
  ASSERT_EQ(centre->treReports->topLevelItemCount(), 1);
  QTreeWidgetItem* calcRow = centre->treReports->topLevelItem(0);
  EXPECT_EQ(calcRow->text(1), "Printable Test");
  QStringList reports;
  for (int i = 0; i < calcRow->childCount(); ++i) reports << calcRow->child(i)->text(1);
  EXPECT_EQ(reports, (QStringList{"Client Summary", "Important Disclosures"}));
  EXPECT_TRUE(centre->DisclaimerErrors().empty());

  TReportGeneration& generation = centre->Generation();
  generation.ShowCancelDialog = false;
  generation.LoadTemplate = [](int, const std::string& aID) {
    return aID == "9001" ? PageTemplate("Prepared by {plAgent.FullName} for {plMaster.FirstName} {plMaster.LastName}")
                         : PageTemplate("Disclosures");
  };
  const QString pdf = QString::fromStdString(FFolder->Path()) + "/summary.pdf";
  generation.ReportFileName = pdf.toStdString();
  centre->SelectAll();
  centre->SelectOutput(rcoPDF);
  // PDF output asks where to save the file.
  kui::ScriptedDialogs saveAs;
  saveAs.expect({kui::ScriptedDialogs::Kind::Save, mrOk, pdf});
  centre->ExecutePrint();
  Pump();
  EXPECT_TRUE(saveAs.allAnswered());

  ASSERT_TRUE(QFile::exists(pdf));
  const QString text = PdfText(pdf);
  EXPECT_TRUE(text.contains("Prepared by Pat Planner for Jane Sample")) << text.toStdString();
  EXPECT_TRUE(text.contains("Disclosures")) << text.toStdString();

  // Closing the view closes the page and writes its print log.
  FMaster->BackstageView().CloseView();
  EXPECT_FALSE(FMaster->BackstageView().IsShown());
}

TEST_F(PrintTabReportCentre, AReportGroupWithoutADisclosureClosesTheBackstageAfterItsMessage) {
  TfrmKIVUPrint* centre = RequestPrint(false);
  ASSERT_NE(centre, nullptr);
  ASSERT_TRUE(FMaster->BackstageView().IsShown());
  ASSERT_FALSE(centre->DisclaimerErrors().empty());
  kui::ScriptedDialogs dialogs;
  dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrOk, {}});
  centre->DisclaimerTimer().Tick();
  Pump();
  EXPECT_TRUE(dialogs.allAnswered());
  EXPECT_FALSE(FMaster->BackstageView().IsShown());
}

}  // namespace
}  // namespace kivu
