// The report archive as the adviser meets it: the backstage's "Report
// Archives" tab of the real main window on the embedded database, listing
// the open client's archived reports and showing the latest one.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTest>

#include "reports/centre/report_archive_store.h"
#include "platform/async/process.h"
#include "settings/config.h"
#include "shell/print/report_archive_check.h"
#include "settings/report_archive_setup.h"
#include "reports/centre/report_db_records.h"
#include "ui/report_centre/archive_report_viewer.h"
#include "ui/report_centre/print_archive.h"
#include "ui/report_centre/one_page_pdf.h"
#include "shell/main/gap_window_session.h"
#include "ui/framework/pdf_viewer.h"
#include "ui/framework/setup_form.h"

namespace kivu {
namespace {

using namespace kivu::test;

class ReportArchiveProgram : public GapWindowSession {
protected:
  // A main window an earlier test closed marked the application as ending,
  // and an ending application moves no archives: this test's program runs.
  void SetUp() override {
    async::SetApplicationTerminating(false);
    GapWindowSession::SetUp();
  }
};

TEST_F(ReportArchiveProgram, TheReportArchivesTabListsAndShowsTheOpenClientsArchives) {
  TDBAccess& db = GetMasterDM().DBAccess();
  DeleteAllArchives(db);
  const std::int64_t client = GetMasterDM().ClientID();
  ASSERT_GT(client, 0);
  std::string latest;
  std::int64_t latestID = 0;
  for (const char* text : {"one", "two", "three"}) {
    TReportArchiveEntry entry;
    entry.ClientID = client;
    entry.CalculatorTitles = {"Retirement Gap"};
    entry.Pdf = latest = OnePagePdf(text);
    latestID = SendPDFStreamToArchive(db, entry);
    QTest::qWait(5);  // distinct print times
  }

  kui::Backstage& view = FMaster->BackstageView();
  view.Popup();
  view.SetActiveTab(FMaster->Backstage().ArchiveTab());
  Pump();
  auto* archive = view.Page(FMaster->Backstage().ArchiveTab())->findChild<TfrmArchiveViewer*>();
  ASSERT_NE(archive, nullptr);
  for (int i = 0; i < 100 && archive->PrintedArchiveID() == 0; ++i) QTest::qWait(10);
  EXPECT_EQ(archive->lblCount->text(), "Listed Reports: 3; Total Reports: 3");
  EXPECT_EQ(archive->PrintedArchiveID(), latestID);
  EXPECT_EQ(archive->Viewer()->Document(), latest);
  EXPECT_EQ(archive->Viewer()->Viewer()->PageCount(), 1);

  // A second visit lists again, the deleted archive gone.
  archive->btnDelete->click();
  EXPECT_EQ(ArchiveTotalCount(db), 2);
  view.SetActiveTab(FMaster->Backstage().ClientTab());
  view.SetActiveTab(FMaster->Backstage().ArchiveTab());
  for (int i = 0; i < 100 && archive->PrintedArchiveID() == 0; ++i) QTest::qWait(10);
  EXPECT_EQ(archive->lblCount->text(), "Listed Reports: 2; Total Reports: 2");
  view.CloseView();
  DeleteAllArchives(db);
}

TEST_F(ReportArchiveProgram, TheStartChecksMoveTheArchivesOverTheLimitToFiles) {
  TDBAccess& db = GetMasterDM().DBAccess();
  DeleteAllArchives(db);
  const std::int64_t client = GetMasterDM().ClientID();
  std::vector<std::int64_t> ids;
  for (const char* text : {"one", "two", "three"}) {
    TReportArchiveEntry entry;
    entry.ClientID = client;
    entry.Pdf = OnePagePdf(text);
    ids.push_back(SendPDFStreamToArchive(db, entry));
  }
  QTemporaryDir out;
  TReportArchiveSetup& setup = *GetConfig()->Get<TReportArchiveSetup>("ReportArchives");
  const bool useCount = setup.UseThresholdCount, useMonths = setup.UseThresholdMonths,
             useDefault = setup.UseDefaultArchivePDFDir;
  const int count = setup.ThresholdCount;
  const std::string folder = setup.CustomArchivePDFDir;
  setup.UseThresholdCount = true;
  setup.ThresholdCount = 1;
  setup.UseThresholdMonths = false;
  setup.ThresholdAction = rtaMoveArchiveToPDF;
  setup.UseDefaultArchivePDFDir = false;
  setup.CustomArchivePDFDir = out.path().toStdString() + "/";
  setup.LastAutoDeleteCheckedDate = 0;
  ASSERT_TRUE(FMaster->StartChecks().CheckReportArchive);
  FMaster->StartChecks().CheckReportArchive();
  for (int i = 0; i < 500 && ArchiveTotalCount(db) > 1; ++i) QTest::qWait(10);
  EXPECT_EQ(ArchiveTotalCount(db), 1);
  const std::vector<TArchiveListRow> left = LoadArchiveRows(db, std::nullopt);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].ArchiveID, ids.back());  // the oldest went first
  EXPECT_EQ(QDir(out.path()).entryList(QDir::Files).size(), 2);
  // Once per run only.
  FMaster->StartChecks().CheckReportArchive();
  setup.UseThresholdCount = useCount;
  setup.UseThresholdMonths = useMonths;
  setup.UseDefaultArchivePDFDir = useDefault;
  setup.ThresholdCount = count;
  setup.CustomArchivePDFDir = folder;
  DeleteAllArchives(db);
}

TEST_F(ReportArchiveProgram, ShutdownWaitsForAMoveThatStopsWithTheArchiveItIsOn) {
  TDBAccess& db = GetMasterDM().DBAccess();
  DeleteAllArchives(db);
  for (const char* text : {"one", "two", "three", "four"}) {
    TReportArchiveEntry entry;
    entry.ClientID = GetMasterDM().ClientID();
    entry.Pdf = OnePagePdf(text);
    SendPDFStreamToArchive(db, entry);
  }
  QTemporaryDir out;
  TReportArchiveSetup& setup = *GetConfig()->Get<TReportArchiveSetup>("ReportArchives");
  setup.UseThresholdCount = true;
  setup.ThresholdCount = 1;
  setup.UseDefaultArchivePDFDir = false;
  setup.CustomArchivePDFDir = out.path().toStdString() + "/";
  setup.LastAutoDeleteCheckedDate = 0;
  FMaster->StartChecks().CheckReportArchive();
  async::SetApplicationTerminating(true);
  WaitForReportArchiveCheck();
  async::SetApplicationTerminating(false);
  // At most the archive under way was moved; its file and its row agree.
  const std::int64_t left = ArchiveTotalCount(db);
  EXPECT_GE(left, 3);
  EXPECT_EQ(QDir(out.path()).entryList(QDir::Files).size(), 4 - left);
  setup.LastAutoDeleteCheckedDate = 0;
  setup.UseThresholdCount = true;
  setup.ThresholdCount = 1000;
  setup.UseDefaultArchivePDFDir = true;
  DeleteAllArchives(db);
}

TEST_F(ReportArchiveProgram, TheSettingsEditorOffersThePrintingPages) {
  std::vector<std::string> offered;
  for (const TSetupFormClass* cls : SetupFormsToOffer(true)) offered.push_back(cls->ClassCalculatorName());
  for (const char* page : {"Printing:Archiving", "Printing:File and Directory", "Printing:Custom Color Theme"})
    EXPECT_NE(std::find(offered.begin(), offered.end(), page), offered.end()) << page;
}

}  // namespace
}  // namespace kivu
