// The archive window against a current-schema client database: the list,
// the shown document and its saving, the former engine's records, the
// deletes and their confirmation.
#include "ui/report_centre/print_archive.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "db/access/db_statement.h"
#include "reports/centre/archive_rows.h"
#include "ui/report_centre/one_page_pdf.h"
#include "db/schema/current_schema_template.h"
#include "reports/centre/report_archive_store.h"
#include "ui/report_centre/archive_report_viewer.h"
#include "ui/report_centre/print_archive_delete_all.h"
#include "settings/reports_setup.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/pdf_viewer.h"

namespace kivu::test {
namespace {

class ArchiveViewer : public CurrentSchemaFixture {
protected:
  void SetUp() override {
    CurrentSchemaFixture::SetUp();
    InsertClient(*FDB, 7, "Jane", "Doe");
    InsertClient(*FDB, 8, "John", "Roe");
    TArchiveViewerContext context;
    context.ClientDB = [this] { return FDB.get(); };
    context.ActiveClientID = [this] { return FClient; };
    context.ReportSetup = &FSetup;
    context.ExecConfirm = [this](TfrmDeleteAllArchive& aDialog) {
      FConfirmText = aDialog.lblMessage->text();
      return FConfirm ? QDialog::Accepted : QDialog::Rejected;
    };
    FWindow = std::make_unique<TfrmArchiveViewer>(nullptr, context);
    FWindow->resize(900, 600);
  }
  std::int64_t Archive(std::int64_t aClient, const std::string& aPdf) { return ArchivePdf(*FDB, aClient, aPdf); }
  void Load() {
    FWindow->InternalLoadArchiveList();
    FWindow->FocusLatestOfClient();
  }
  std::int64_t Count() { return ArchiveTotalCount(*FDB); }

  std::int64_t FClient = 7;
  TReportsSetup FSetup;
  bool FConfirm = true;
  QString FConfirmText;
  std::unique_ptr<TfrmArchiveViewer> FWindow;
};

TEST_F(ArchiveViewer, TheOpenClientsLatestArchiveIsShownAndSavedAsPdf) {
  Archive(7, OnePagePdf("first"));
  const std::string latest = OnePagePdf("second");
  const std::int64_t id = Archive(7, latest);
  Archive(8, OnePagePdf("other"));
  Load();
  EXPECT_EQ(FWindow->lblCount->text(), "Listed Reports: 2; Total Reports: 3");
  EXPECT_EQ(FWindow->PrintedArchiveID(), id);
  EXPECT_EQ(FWindow->Viewer()->Document(), latest);
  EXPECT_EQ(FWindow->Viewer()->ClientName(), "Jane Doe");
  EXPECT_EQ(FWindow->Viewer()->Viewer()->PageCount(), 1);
  EXPECT_TRUE(FWindow->Viewer()->SaveButton()->isEnabled());
  EXPECT_TRUE(FWindow->tblvwReports->isColumnHidden(TfrmArchiveViewer::colFirstName));

  TTempFolder out;
  kui::ScriptedDialogs dialogs;
  dialogs.expect({kui::ScriptedDialogs::Kind::Save, mrOk, QString::fromStdString(out.Path() + "/Jane.pdf")});
  FWindow->Viewer()->SaveButton()->click();
  EXPECT_TRUE(dialogs.allAnswered());
  QFile saved(QString::fromStdString(out.Path() + "/Jane.PDF"));
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll().toStdString(), latest);
  EXPECT_EQ(saved.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
  EXPECT_EQ(FSetup.LastReportPath, out.Path());
}

TEST_F(ArchiveViewer, EveryClientIsListedInNameGroupsWhenNotOnlyTheActiveOne) {
  Archive(7, OnePagePdf("a"));
  Archive(8, OnePagePdf("b"));
  FWindow->chkActiveClient->setChecked(false);
  Load();
  EXPECT_EQ(FWindow->lblCount->text(), "Listed Reports: 2; Total Reports: 2");
  EXPECT_EQ(FWindow->tblvwReports->topLevelItemCount(), 2);
  EXPECT_FALSE(FWindow->tblvwReports->isColumnHidden(TfrmArchiveViewer::colLastName));
}

// After a load the left panel is as wide as the list's shown columns need:
// wider for all clients' name columns, narrower again for one client.
TEST_F(ArchiveViewer, TheLeftPanelFitsTheListAfterALoad) {
  Archive(7, OnePagePdf("a"));
  FDB->ExecuteSQL("update ReportArchive set Calculator='Retirement Income Maximization Calculator'", true);
  FWindow->resize(1600, 600);  // room for the viewer beside the widest list
  FWindow->show();
  QTest::qWait(30);
  const auto needed = [&] {
    QTreeWidget& list = *FWindow->tblvwReports;
    int width = 0;
    for (int column = 0; column < list.columnCount(); ++column)
      if (!list.isColumnHidden(column)) width += list.columnWidth(column);
    return width;
  };
  FWindow->LoadArchiveList();
  QTest::qWait(100);  // the load timer, then the fit timer
  const int oneClient = FWindow->LeftPanelWidth();
  EXPECT_GE(oneClient, needed());
  EXPECT_LT(oneClient, FWindow->width() / 2 + needed());
  FWindow->chkActiveClient->setChecked(false);
  QTest::qWait(100);
  const int allClients = FWindow->LeftPanelWidth();
  EXPECT_GE(allClients, needed());
  EXPECT_GT(allClients, oneClient) << "the name columns need room";
}

TEST_F(ArchiveViewer, AFormerEngineRecordShowsTheErrorAndStaysAsItIs) {
  const std::int64_t id = Archive(7, "engine archive bytes");
  FDB->ExecuteSQL("update ReportArchive set ArchiveType_ID=0 where ReportArchive_Id=" + std::to_string(id), true);
  kui::ScriptedDialogs dialogs;
  dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrOk});
  Load();
  ASSERT_EQ(dialogs.shown().size(), 1);
  EXPECT_TRUE(dialogs.shown()[0].contains(
      "An exception occurred viewing the the archive report.  Unable to create preview. [This archive was written by "
      "an earlier report engine and cannot be shown., Exception Class: EKIVUException]"))
      << dialogs.shown()[0].toStdString();
  EXPECT_EQ(FWindow->PrintedArchiveID(), id);
  EXPECT_FALSE(FWindow->Viewer()->SaveButton()->isEnabled());
  EXPECT_TRUE(FWindow->tblvwReports->isEnabled());
  EXPECT_EQ(ReadArchiveDocument(*FDB, id).ArchiveType, ratArchive);
}

TEST_F(ArchiveViewer, ADamagedDocumentIsReportedWhileAccessingIt) {
  const std::int64_t id = Archive(7, OnePagePdf("x"));
  FDB->ExecuteSQL("update ReportArchive set Print_Archive='garbage' where ReportArchive_Id=" + std::to_string(id), true);
  kui::ScriptedDialogs dialogs;
  dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrOk});
  Load();
  ASSERT_EQ(dialogs.shown().size(), 1);
  EXPECT_TRUE(dialogs.shown()[0].contains("An exception occurred accessing the the archive report.")) << dialogs.shown()[0].toStdString();
}

TEST_F(ArchiveViewer, DeleteRemovesTheFocusedRowWithoutAsking) {
  Archive(7, OnePagePdf("a"));
  const std::int64_t id = Archive(7, OnePagePdf("b"));
  Load();
  EXPECT_TRUE(FWindow->btnDelete->isEnabled());
  FWindow->btnDelete->click();
  EXPECT_EQ(Count(), 1);
  EXPECT_FALSE(FWindow->SelectArchive(id));
  EXPECT_TRUE(FConfirmText.isEmpty());
}

TEST_F(ArchiveViewer, DeletingTheListTakesOnlyTheListedRows) {
  Archive(7, OnePagePdf("a"));
  Archive(7, OnePagePdf("b"));
  const std::int64_t other = Archive(8, OnePagePdf("c"));
  Load();
  FConfirm = false;
  FWindow->actDeleteInList->trigger();
  EXPECT_EQ(Count(), 3);
  FConfirm = true;
  FWindow->actDeleteInList->trigger();
  EXPECT_TRUE(FConfirmText.startsWith("To delete all 2 archive reports displayed, type \"yes\""));
  ASSERT_EQ(LoadArchiveRows(*FDB, std::nullopt).size(), 1u);
  EXPECT_EQ(LoadArchiveRows(*FDB, std::nullopt)[0].ArchiveID, other);
}

TEST_F(ArchiveViewer, DeletingAllNamesEveryClientAndCountsErasedRows) {
  Archive(7, OnePagePdf("a"));
  Archive(8, OnePagePdf("b"));
  const std::int64_t erased = Archive(8, OnePagePdf("c"));
  FDB->ExecuteSQL("update ReportArchive set Print_Archive=null where ReportArchive_Id=" + std::to_string(erased), true);
  Load();
  EXPECT_EQ(FWindow->lblCount->text(), "Listed Reports: 1; Total Reports: 3");
  FWindow->actDeleteAll->trigger();
  EXPECT_TRUE(FConfirmText.startsWith("To delete all 3 archive reports of all clients, erased records included,"))
      << FConfirmText.toStdString();
  EXPECT_EQ(Count(), 0);
}

TEST(DeleteAllArchiveDialog, OkOnlyForYesWithoutRegardToCase) {
  TfrmDeleteAllArchive dialog(nullptr);
  struct Case {
    const char* Text;
    bool Enabled;
  };
  EXPECT_FALSE(dialog.btnOK->isEnabled());
  for (const Case& c : {Case{"yes", true}, Case{"YES", true}, Case{"yEs", true}, Case{"yes ", false},
                        Case{" yes", false}, Case{"ye", false}, Case{"", false}}) {
    dialog.edtConfirm->setText(c.Text);
    EXPECT_EQ(dialog.btnOK->isEnabled(), c.Enabled) << '"' << c.Text << '"';
  }
  dialog.SetRecordCount(5);
  EXPECT_EQ(dialog.RecordCount(), 5);
  EXPECT_TRUE(dialog.lblMessage->text().startsWith("To delete all 5 archive reports displayed,"));
}

}  // namespace
}  // namespace kivu::test
