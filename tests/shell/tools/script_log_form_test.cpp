// The script log window offscreen: messages from the script hooks reach the
// grid of their source after the burst timer, trimmed to "Max # of
// Records"; the details show as text or as a typed table that exports;
// messages from worker threads reach the grid through the UI thread.
#include "shell/tools/script_log_form.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <pugixml.hpp>
#include <thread>

#include "script/functions/scripted_functions.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/kui_timer.h"
#include "ui/grid/zip_entry.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"

namespace kivu {
namespace {

using Log = TfrmScriptLog;
using test::ZipEntry;

class ScriptLog : public ::testing::Test {
protected:
  void TearDown() override { ClearScriptListeners(); }
  // Sends through the hooks as a script does, then lets the burst timer fire.
  static void Send(Log::TLogSource aSource, const std::string& aMessage) {
    if (aSource == Log::lsPension) ScriptDebugMessage(aMessage);
    else ScriptTaxDebugMessage(aMessage, "detail");
  }
  static void Tick(Log& aLog, Log::TLogSource aSource) {
    ASSERT_TRUE(aLog.UpdateTimer(aSource)->Enabled());
    aLog.UpdateTimer(aSource)->Tick();
    QCoreApplication::processEvents();
  }
  static std::vector<std::string> Captions(Log& aLog, Log::TLogSource aSource) {
    std::vector<std::string> captions;
    kui::GridModel& model = *aLog.LogModel(aSource);
    for (int r = 0; r < model.recordCount(); ++r) captions.push_back(model.value(r, Log::clmCaption).AsString());
    return captions;
  }
  static void Focus(Log& aLog, Log::TLogSource aSource, int aRecord) {
    kui::GridView& view = *aLog.LogGrid(aSource);
    view.setCurrentIndex(view.viewIndex(aRecord, Log::clmCaption));
    QCoreApplication::processEvents();
  }
};

TEST_F(ScriptLog, InstallsBothHooksAtCreationAndRemovesThemAtDestruction) {
  {
    Log log;
    EXPECT_TRUE(HasPensionScriptListener());
    EXPECT_TRUE(HasTaxScriptListener());
    EXPECT_EQ(log.windowTitle(), "Script Log");
    EXPECT_TRUE(log.chkAlwaysInFront()->isChecked());
    EXPECT_TRUE(log.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(log.speMaxRecords()->value(), 100);
    EXPECT_EQ(log.speMaxRecords()->minimum(), 10);
    EXPECT_EQ(log.speMaxRecords()->maximum(), 9999);
    EXPECT_EQ(log.DetailPages()->currentWidget(), log.lblNoDetails());
    log.chkAlwaysInFront()->setChecked(false);
    EXPECT_FALSE(log.windowFlags() & Qt::WindowStaysOnTopHint);
  }
  EXPECT_FALSE(HasPensionScriptListener());
  EXPECT_FALSE(HasTaxScriptListener());
  // A script after the window went reaches nothing.
  EXPECT_NO_THROW(ScriptDebugMessage("late"));
}

TEST_F(ScriptLog, ABurstShowsTogetherAfterItsTimerInItsSourcesTab) {
  Log log;
  Send(Log::lsTax, "first");
  Send(Log::lsTax, "second");
  EXPECT_EQ(log.LogModel(Log::lsTax)->recordCount(), 0);
  EXPECT_EQ(log.Cache(Log::lsTax).Count(), 2);
  EXPECT_FALSE(log.UpdateTimer(Log::lsPension)->Enabled());
  Tick(log, Log::lsTax);
  EXPECT_EQ(Captions(log, Log::lsTax), (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(log.Cache(Log::lsTax).Count(), 0);
  EXPECT_FALSE(log.UpdateTimer(Log::lsTax)->Enabled());
  EXPECT_EQ(log.pgcLogs()->currentIndex(), Log::lsTax);
  EXPECT_EQ(log.LogModel(Log::lsPension)->recordCount(), 0);

  // The real timer: two messages within 100 ms show once, after the second.
  Send(Log::lsPension, "a");
  QTest::qWait(40);
  Send(Log::lsPension, "b");
  EXPECT_EQ(log.LogModel(Log::lsPension)->recordCount(), 0);
  QElapsedTimer waited;
  waited.start();
  while (log.LogModel(Log::lsPension)->recordCount() == 0 && waited.elapsed() < 5000) QTest::qWait(10);
  EXPECT_EQ(Captions(log, Log::lsPension), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(log.pgcLogs()->currentIndex(), Log::lsPension);
}

TEST_F(ScriptLog, MaxRecordsKeepsTheNewestAndClearEmptiesTheActiveTab) {
  Log log;
  log.speMaxRecords()->setValue(10);
  for (int i = 1; i <= 15; ++i) Send(Log::lsPension, "m" + std::to_string(i));
  Tick(log, Log::lsPension);
  const std::vector<std::string> captions = Captions(log, Log::lsPension);
  ASSERT_EQ(captions.size(), 10u);
  EXPECT_EQ(captions.front(), "m6");
  EXPECT_EQ(captions.back(), "m15");
  Send(Log::lsTax, "tax");
  Tick(log, Log::lsTax);
  log.pgcLogs()->setCurrentIndex(Log::lsPension);
  log.btnClear()->click();
  EXPECT_EQ(log.LogModel(Log::lsPension)->recordCount(), 0);
  EXPECT_EQ(log.LogModel(Log::lsTax)->recordCount(), 1);
}

TEST_F(ScriptLog, DetailsShowAsTextOrAsATypedTable) {
  kui::ScriptedDialogs dialogs;
  // The message of the row whose number column holds text comes each time
  // that row's table is shown; on a busy host the log may show it once
  // before it is focused here, so a second showing is answered too.
  dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrOk, std::nullopt});
  dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrOk, std::nullopt});
  Log log;
  Send(Log::lsPension, "plain message");
  Send(Log::lsPension, "Tax brackets|G:Bracket|i\tRate|f2\n1\t10.5\n2\t12");
  Send(Log::lsPension, "Bad|G:Amount|f2\nn/a\n3");
  Tick(log, Log::lsPension);
  Focus(log, Log::lsPension, 0);
  EXPECT_EQ(log.DetailPages()->currentWidget(), log.memDetails());
  EXPECT_EQ(log.memDetails()->toPlainText(), "plain message");

  Focus(log, Log::lsPension, 1);
  ASSERT_NE(log.TableGrid(), nullptr);
  EXPECT_NE(log.DetailPages()->currentWidget(), log.memDetails());
  EXPECT_EQ(log.DetailPages()->currentWidget(), log.TableGrid()->parentWidget());
  kui::GridView& table = *log.TableGrid();
  ASSERT_EQ(table.columns().count(), 2);
  EXPECT_EQ(table.columns()[0].Caption, "Bracket");
  EXPECT_EQ(table.columns()[0].Kind, kui::CellKind::Spin);
  EXPECT_EQ(table.columns()[1].Kind, kui::CellKind::Currency);
  EXPECT_EQ(table.columns()[1].DisplayFormat, ",0.00");
  EXPECT_EQ(log.TableModel()->displayText(0, 1), "10.50");

  Focus(log, Log::lsPension, 2);
  ASSERT_FALSE(dialogs.shown().isEmpty());
  EXPECT_TRUE(dialogs.shown().last().contains("Unable to convert row 1 column 0 to float. Column change to string"))
      << dialogs.shown().last().toStdString();
  EXPECT_EQ(log.TableGrid()->columns()[0].Kind, kui::CellKind::Text);
  EXPECT_EQ(log.TableModel()->displayText(0, 0), "n/a");
  EXPECT_LE(dialogs.shown().size(), 2);
}

TEST_F(ScriptLog, ATableRecordShownAgainShowsItsMessageOnce) {
  kui::ScriptedDialogs dialogs;
  dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrOk, std::nullopt});
  Log log;
  Send(Log::lsPension, "Bad|G:Amount|f2\nn/a\n3");
  Tick(log, Log::lsPension);
  Focus(log, Log::lsPension, 0);
  ASSERT_EQ(dialogs.shown().size(), 1);
  // Its details refreshed with the record still focused (here by a tab
  // change there and back) keep the table as it was built.
  log.pgcLogs()->setCurrentIndex(Log::lsTax);
  log.pgcLogs()->setCurrentIndex(Log::lsPension);
  QCoreApplication::processEvents();
  EXPECT_EQ(dialogs.shown().size(), 1);
  ASSERT_NE(log.TableModel(), nullptr);
  EXPECT_EQ(log.TableModel()->displayText(0, 0), "n/a");
  EXPECT_TRUE(dialogs.allAnswered());
}

TEST_F(ScriptLog, ExportWritesTheTableInTheChosenFormat) {
  QTemporaryDir dir;
  kui::ScriptedDialogs dialogs;
  Log log;
  Send(Log::lsTax, "Rates|G:Year|i\tRate|f2\n2025\t1.25\n2026\t2.5");
  Tick(log, Log::lsTax);
  Focus(log, Log::lsTax, 0);
  ASSERT_NE(log.TableGrid(), nullptr);

  dialogs.expect({kui::ScriptedDialogs::Kind::Save, mrOk, dir.filePath("rates"), 0});
  const QString xlsx = log.ExportTable();
  EXPECT_TRUE(xlsx.endsWith(".xlsx", Qt::CaseInsensitive)) << xlsx.toStdString();
  EXPECT_EQ(dialogs.lastFileSpec().Title, "Export Values");
  pugi::xml_document sheet;
  ASSERT_TRUE(sheet.load_string(ZipEntry(xlsx, "xl/worksheets/sheet1.xml").c_str()));
  EXPECT_EQ(sheet.select_nodes("//*[local-name()='row']").size(), 3u);
  EXPECT_NE(ZipEntry(xlsx, "xl/sharedStrings.xml").find("Rate"), std::string::npos);

  for (const auto& [filter, extension] : std::vector<std::pair<int, QString>>{{1, ".html"}, {2, ".xml"}, {3, ".txt"}}) {
    dialogs.expect({kui::ScriptedDialogs::Kind::Save, mrOk, dir.filePath("rates"), filter});
    const QString file = log.ExportTable();
    EXPECT_TRUE(file.endsWith(extension, Qt::CaseInsensitive)) << file.toStdString();
    EXPECT_TRUE(QFile::exists(file)) << file.toStdString();
  }
  EXPECT_TRUE(dialogs.allAnswered());
}

TEST_F(ScriptLog, AWorkersMessageReachesTheGridThroughTheUiThread) {
  Log log;
  std::thread worker([] { ScriptDebugMessage("from a worker"); });
  worker.join();
  // Nothing touched the cache off the UI thread: the message waits in the queue.
  EXPECT_EQ(log.Cache(Log::lsPension).Count(), 0);
  QCoreApplication::processEvents();
  EXPECT_EQ(log.Cache(Log::lsPension).Count(), 1);
  Tick(log, Log::lsPension);
  EXPECT_EQ(Captions(log, Log::lsPension), (std::vector<std::string>{"from a worker"}));
}

TEST_F(ScriptLog, AWorkerSendingWhileWindowsOpenAndCloseNeitherCrashesNorRaces) {
  std::atomic<bool> stop{false};
  std::thread worker([&] {
    while (!stop) {
      ScriptDebugMessage("pension");
      ScriptTaxDebugMessage("Tax|G:A|i\n1", "detail");
    }
  });
  for (int i = 0; i < 20; ++i) {
    auto log = std::make_unique<Log>();
    log->show();
    QCoreApplication::processEvents();
    log.reset();
    QCoreApplication::processEvents();  // messages queued for the closed window find none
  }
  stop = true;
  worker.join();
  QCoreApplication::processEvents();
}

}  // namespace
}  // namespace kivu
