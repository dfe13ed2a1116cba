// The bug reports window and the bug-reporting settings page, offscreen.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QCoreApplication>
#include <QElapsedTimer>

#include "settings/ini_file_config.h"
#include "shell/services/bug_report_fixture.h"
#include "shell/services/bug_reports_form.h"
#include "shell/services/setup_bug_reporting.h"
#include "ui/framework/choice_controls.h"
#include "ui/framework/dialogs.h"
#include "settings/web/fake_server/fake_web_server.h"

namespace kivu::testing {
namespace {

class BugReportsWindow : public BugReportTest {
protected:
  void SetUp() override {
    BugReportTest::SetUp();
    kui::Dialogs::install(&FDialogs);
  }
  void TearDown() override {
    kui::Dialogs::install(nullptr);
    BugReportTest::TearDown();
  }
  kui::ScriptedDialogs FDialogs;
};

TEST_F(BugReportsWindow, ALogLineWhoseFilesWentShowsBothNotFoundTexts) {
  WriteLog("Index=1\r\nKIVUBugReport00001=0,45000.5,Connection+refused%2C+retry\r\n");
  TfrmBugReports window;
  ASSERT_EQ(window.tblvwBugReports()->rowCount(), 1);
  EXPECT_EQ(window.tblvwBugReports()->item(0, TfrmBugReports::colSendingException)->text(),
            "Connection refused, retry");
  EXPECT_DOUBLE_EQ(window.RowDateTime(0), 45000.5);
  EXPECT_FALSE(window.RowSent(0));
  EXPECT_TRUE(window.tblvwBugReports()->isColumnHidden(TfrmBugReports::colPath));
  EXPECT_FALSE(window.lblReportNotFound()->isHidden());
  EXPECT_EQ(window.lblReportNotFound()->text(), "File not Found for the Bug Report");
  EXPECT_TRUE(window.memReport()->isHidden());
  EXPECT_EQ(window.lblImageNotFound()->text(), "Image File not Found for the Bug Report");
  EXPECT_TRUE(window.btnDeleteReport()->isEnabled());
}

TEST_F(BugReportsWindow, AReportAndAPictureThatIsNoImage) {
  const std::string file = Store("exception class    : EKIVUException\r\n", "not a picture");
  TfrmBugReports window;
  ASSERT_EQ(window.tblvwBugReports()->rowCount(), 1);
  EXPECT_FALSE(window.memReport()->isHidden());
  EXPECT_TRUE(window.memReport()->toPlainText().contains("EKIVUException"));
  EXPECT_EQ(window.lblReportFileName()->text(), "KIVUBugReport00001.TXT");
  EXPECT_TRUE(window.lblReportNotFound()->isHidden());
  EXPECT_TRUE(window.imgScreen()->isHidden());
  EXPECT_EQ(window.lblImageFileName()->text().toStdString(), BugReportBaseOf(file) + ".PNG");
  EXPECT_TRUE(window.lblImageNotFound()->text().startsWith("Unble to Looad Bug Report Image (Exception: "));
  EXPECT_TRUE(window.lblImageNotFound()->text().endsWith("[EBugReportError])"));
}

TEST_F(BugReportsWindow, DeletingTheOnlyRowDisablesTheThreeButtons) {
  const std::string file = Store();
  TfrmBugReports window;
  window.DeleteReport();
  EXPECT_EQ(window.tblvwBugReports()->rowCount(), 0);
  EXPECT_FALSE(window.btnSendReport()->isEnabled());
  EXPECT_FALSE(window.btnDeleteReport()->isEnabled());
  EXPECT_FALSE(window.btnDeleteAll()->isEnabled());
  EXPECT_FALSE(window.lblReportNotFound()->isHidden());
  EXPECT_FALSE(FileExists(file));
}

TEST_F(BugReportsWindow, DeletingARowFocusesTheOneThatTookItsPlace) {
  Store();
  Store();
  Store();
  TfrmBugReports window;
  window.tblvwBugReports()->setCurrentCell(1, 0);
  window.DeleteReport();
  EXPECT_EQ(window.tblvwBugReports()->currentRow(), 1);
  EXPECT_EQ(window.lblReportFileName()->text(), "KIVUBugReport00003.TXT");
  window.DeleteReport();
  EXPECT_EQ(window.tblvwBugReports()->currentRow(), 0);
}

TEST_F(BugReportsWindow, DeleteAllAsksAndThenEmptiesTheList) {
  Store();
  WritePrivateFile(Folder() + "notes.txt", "mine");
  TfrmBugReports window;
  FDialogs.expect({kui::ScriptedDialogs::Kind::Message, mrCancel});
  window.DeleteAll();
  EXPECT_EQ(window.tblvwBugReports()->rowCount(), 1);
  FDialogs.expect({kui::ScriptedDialogs::Kind::Message, mrOk});
  window.DeleteAll();
  EXPECT_EQ(window.tblvwBugReports()->rowCount(), 0);
  EXPECT_TRUE(FDialogs.shown().back().contains("Confirm to delete all bug reports."));
  EXPECT_TRUE(FileExists(Folder() + "notes.txt"));
  EXPECT_EQ(Store(), Folder() + "KIVUBugReport00001.TXT");
}

TEST_F(BugReportsWindow, SendingFromTheWindowTicksTheRowOrShowsTheReasonAndKeepsTheFiles) {
  for (const bool accept : {true, false}) {
    SCOPED_TRACE(accept);
    DeleteAllBugReports();
    TFakeWebServer server({}, [accept](const std::string&) {
      return TFakeReply::Reply(FakeResponse(
          {{"Result", WireBoolean(accept)}, {"aErrorMsg", WireText(accept ? "" : "Connection refused, retry")}}));
    });
    UseHttpsServer(server);
    const std::string file = Store("date/time          : 2025-01-15, 14:23:45, 123ms\r\n");
    TfrmBugReports window;
    window.SendReport();
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 20000 && !window.RowSent(0) &&
           window.tblvwBugReports()->item(0, TfrmBugReports::colSendingException)->text().isEmpty())
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(window.RowSent(0), accept);
    EXPECT_EQ(window.tblvwBugReports()->item(0, TfrmBugReports::colSendingException)->text().toStdString(),
              accept ? "" : "Connection refused, retry");
    EXPECT_NEAR(window.RowDateTime(0), EncodeDate(2025, 1, 15) + (14 * 3600 + 23 * 60 + 45) / 86400.0, 1e-6);
    EXPECT_TRUE(FileExists(file));
    EXPECT_TRUE(FileExists(BugReportBaseOf(file) + ".PNG"));
  }
}

TEST_F(BugReportsWindow, TheSettingsPageKeepsTheDaysWhileSavingIsOff) {
  TINIFileConfig& config = GetINIFileConfig();
  const bool save = config.SaveBugReports();
  const int days = config.BugReportDays();
  const TBugReportAction action = config.BugReportAction();
  config.SetSaveBugReports(true);
  config.SetBugReportDays(45);
  config.SetBugReportAction(braAutomaticallySend);
  TfrmSetupSystemBugReporting page;
  page.LoadSettings();
  EXPECT_TRUE(page.spnBugReportDays()->isEnabled());
  EXPECT_EQ(page.spnBugReportDays()->value(), 45);
  EXPECT_EQ(page.imgBugReportAction()->currentIndex(), 2);
  page.chkSaveBugReports()->setChecked(false);
  EXPECT_FALSE(page.spnBugReportDays()->isEnabled());
  EXPECT_EQ(page.spnBugReportDays()->value(), 45);
  page.imgBugReportAction()->setCurrentIndex(0);
  page.SaveSettings();
  EXPECT_FALSE(config.SaveBugReports());
  EXPECT_EQ(config.BugReportDays(), 45);
  EXPECT_EQ(config.BugReportAction(), braDoNotSend);
  EXPECT_EQ(TfrmSetupSystemBugReporting::ClassCalculatorName(), "System:Bug Reporting");
  EXPECT_EQ(page.property("helpContext").toInt(), 68300);
  config.SetSaveBugReports(save);
  config.SetBugReportDays(days);
  config.SetBugReportAction(action);
}

}  // namespace
}  // namespace kivu::testing
