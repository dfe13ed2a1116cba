// The sample clients through the whole gap analysis, the road an adviser
// takes: each client file is stored in a fresh client database through the
// program's data modules, the main window opens the client, Gap Analysis is
// opened with its shortcut, the Calculations tab chosen, its default reports
// printed to PDF through the report centre, and the digest of the figures
// and the printed text compared with the client's saved reference.
//
// With KIVU_SYSTEM_REWRITE=1 the run writes the references instead (see
// README.md in this folder).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "datamodules/master_dm.h"
#include "db/schema/current_schema_template.h"
#include "db/upgrade/client_db_builder.h"
#include "gap/results/pages/pension_overview.h"
#include "gap/windows/gap_analysis_window.h"
#include "gap_digest.h"
#include "reports/centre/report_tree.h"
#include "ui/report_centre/kivu_print.h"
#include "ui/report_centre/report_generation.h"
#include "sample_client_file.h"
#include "settings/data_folders.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/datetime.h"
#include "shell/main/master_backstage.h"
#include "shell/main/master_form.h"
#include "shell/main/support_databases.h"
#include "shell/startup_registration.h"
#include "ui/framework/backstage.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/mdi_host.h"
#include "ui/framework/messages.h"
#include "ui/framework/page_control.h"
#include "support/build_paths.h"

namespace kivu {
namespace {

// The day every sample client is computed on.
TDateTime SampleToday() { return EncodeDate(2025, 6, 16) + EncodeTime(9, 30, 0, 0); }

const std::string kSystemDir = std::string(kivu::test::SourceTreeFolder()) + "/tests/system";

void Pump(int aRounds = 5) {
  for (int i = 0; i < aRounds; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

QString RunTool(const QString& aProgram, const QStringList& aArgs) {
  QProcess process;
  process.start(aProgram, aArgs);
  if (!process.waitForFinished(30000)) return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The printed text, one report line a line; ligatures as their letters, the
// program's release as a placeholder so that a new release moves no figure.
std::string PdfText(const QString& aFile) {
  QString text = RunTool("pdftotext", {aFile, "-"})
                     .replace(QChar(0xFB01), "fi")
                     .replace(QChar(0xFB00), "ff")
                     .replace(QChar(0xFB02), "fl")
                     .replace(QChar(0xFB03), "ffi")
                     .replace(QString::fromStdString("KIVU Version: " + ReportReleaseName()), "KIVU Version: <release>");
  QStringList lines;
  for (const QString& line : text.split('\n')) {
    const QString trimmed = line.trimmed();
    if (!trimmed.isEmpty()) lines << trimmed;
  }
  return lines.join('\n').toStdString() + "\n";
}

std::string ReadText(const std::string& aFile) {
  std::ifstream in(aFile, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteText(const std::string& aFile, const std::string& aText) {
  std::ofstream out(aFile, std::ios::binary | std::ios::trunc);
  out << aText;
}

// A unified diff of the reference and the run's digest.
std::string Diff(const std::string& aReference, const std::string& aActual) {
  return RunTool("diff", {"-u", "--label", "reference", "--label", "this run", QString::fromStdString(aReference),
                          QString::fromStdString(aActual)})
      .toStdString();
}

bool Rewriting() {
  const char* value = std::getenv("KIVU_SYSTEM_REWRITE");
  return value && std::string(value) == "1";
}

class SampleClients : public ::testing::TestWithParam<std::string> {
protected:
  static void SetUpTestSuite() {
    // The shipped report store and phrase books, as the program's start-up
    // puts them into the data folder.
    ASSERT_TRUE(InstallShippedSupportDatabases({std::string(kivu::test::BuildTreeFolder()) + "/data"}, GetDataFolder()).empty());
  }

  void SetUp() override {
    // A fresh client database for every client, copied from the one built once per run.
    test::CopyCurrentSchemaDatabase(GetDataFolder() + kClientDatabaseFileName);
    RegisterStartupServices();
    FMaster = std::make_unique<TfrmMaster>();
    FMaster->ConnectionDialog = [](std::string&, std::string&) { return false; };
    FMaster->resize(1200, 800);
    FMaster->DoShow();
    for (int i = 0; i < 50 && !FMaster->AfterShowDone(); ++i) Pump(1);
    ASSERT_TRUE(FMaster->AfterShowDone());
    ASSERT_TRUE(MasterDMCreated());
  }
  void TearDown() override {
    FMaster.reset();
    Pump();
    QFile::remove(FPdf);
  }

  TfrmGapAnalysis* OpenGapAnalysis() {
    FMaster->activateWindow();
    QApplication::setActiveWindow(FMaster.get());
    QTest::keyClick(FMaster.get(), Qt::Key_G, Qt::ControlModifier);
    for (int i = 0; i < 20 && FMaster->Mdi().ChildCount() == 0; ++i) Pump(1);
    for (QWidget* child : FMaster->Mdi().Children())
      if (auto* gap = qobject_cast<TfrmGapAnalysis*>(child)) return gap;
    return nullptr;
  }

  // Chooses the Calculations tab, as a click on it does, and asks the main
  // window to print: the report centre opens in the backstage's Print tab.
  TfrmKIVUPrint* ShowCalculationsAndRequestPrint(TfrmGapAnalysis& aGap) {
    kui::PageControl& tabs = *aGap.pgCtrl();
    int calcs = -1;
    for (int i = 0; i < tabs.count(); ++i)
      if (tabs.pageCaption(i) == "Calculations") calcs = i;
    EXPECT_GE(calcs, 0);
    EXPECT_TRUE(tabs.setCurrentIndex(calcs)) << "a page before Calculations holds an error";
    Pump();
    if (!aGap.ActiveCalcsPage()) return nullptr;
    kui::PostMessage(FMaster.get(), UM_REQUESTPRINT);
    Pump();
    return FMaster->BackstageView().Page(FMaster->Backstage().PrintTab())->findChild<TfrmKIVUPrint*>();
  }

  // Prints the checked reports, the centre's defaults, to one PDF file.
  void PrintToPdf(TfrmKIVUPrint& aCentre) {
    FPdf = QDir(QString::fromStdString(GetDataFolder())).filePath("SampleClient.pdf");
    aCentre.Generation().ShowCancelDialog = false;
    aCentre.SelectOutput(rcoPDF);
    kui::ScriptedDialogs saveAs;
    saveAs.expect({kui::ScriptedDialogs::Kind::Save, mrOk, FPdf});
    aCentre.ExecutePrint();
    Pump();
    EXPECT_TRUE(saveAs.allAnswered());
  }

  std::unique_ptr<TfrmMaster> FMaster;
  QString FPdf;
  ScopedFixedClock FClock{SampleToday()};
};

TEST_P(SampleClients, MatchTheirReferences) {
  const std::string client = kSystemDir + "/clients/" + GetParam() + ".ini";
  const std::int64_t clientID = test::StoreSampleClient(client);
  FMaster->LoadClientFile(static_cast<int>(clientID));
  Pump();
  ASSERT_EQ(GetMasterDM().ClientID(), clientID);

  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  TfrmKIVUPrint* centre = ShowCalculationsAndRequestPrint(*gap);
  ASSERT_NE(centre, nullptr);
  PrintToPdf(*centre);
  ASSERT_TRUE(QFile::exists(FPdf));

  test::TGapDigestInput input;
  input.Calcs = gap->RetireCalcs();
  if (auto* overview = gap->findChild<TfrmPensionOverview*>()) input.Options = overview->OptionData();
  input.PdfText = PdfText(FPdf);
  const std::string digest = test::GapDigest(input);

  const std::string reference = kSystemDir + "/reference/" + GetParam() + ".txt";
  if (Rewriting()) {
    WriteText(reference, digest);
    std::cout << "wrote " << reference << "\n";
    return;
  }
  ASSERT_TRUE(QFile::exists(QString::fromStdString(reference)))
      << reference << " is missing; tests/system/README.md says how to write it";
  if (ReadText(reference) == digest) return;
  const std::string actual =
      QDir::temp().filePath(QString::fromStdString("kivu-system-" + GetParam() + ".txt")).toStdString();
  WriteText(actual, digest);
  ADD_FAILURE() << GetParam() << " differs from its reference (this run's digest: " << actual
                << "; to accept a change that is meant, see tests/system/README.md):\n"
                << Diff(reference, actual);
}

INSTANTIATE_TEST_SUITE_P(, SampleClients,
                         ::testing::Values("fers_couple", "csrs_retiree", "state_teacher", "public_employee_dc_roth",
                                           "budget_couple"),
                         [](const ::testing::TestParamInfo<std::string>& aInfo) { return aInfo.param; });

}  // namespace
}  // namespace kivu
