// The Batch Processing program in the real main window on the embedded
// database, with a generated population of clients in two groups: listed
// under Group Programs and opened from its program action, a run printed
// to one PDF per client through the report centre while closing the window
// and the main window is refused, and the choices kept between openings
// and main windows.
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include "calculators/batch/window/bp_progress_dlg.h"
#include "shell/main/batch_processing_session.h"
#include "shell/main/program_list.h"
#include "ui/framework/long_run_guard.h"

namespace kivu::test {
namespace {

// Runs OnShown once the current event is handled, each time a batch
// progress dialog shows: the run's next progress report lets it through.
class TProgressShownWatcher : public QObject {
public:
  std::function<void()> OnShown;
  bool eventFilter(QObject* aWatched, QEvent* aEvent) override {
    if (aEvent->type() == QEvent::Show && qobject_cast<TfrmBPProgressDlg*>(aWatched) && OnShown)
      QMetaObject::invokeMethod(qApp, OnShown, Qt::QueuedConnection);
    return false;
  }
};

class BatchProcessingProgram : public BatchProcessingSession {
protected:
  TBatchClientOptions Options() const override {
    TBatchClientOptions options;
    options.ClientCount = 20;
    options.GroupCount = 2;
    options.EmployerCount = 2;
    options.SpousePercent = 0;  // one report per client
    return options;
  }
  void NewMainWindow() {
    // The calculators close and the adviser's settings go to the database,
    // as the program's close does them, then the program starts again.
    // (A real close here would mark this whole test process as ending.)
    FMaster->CloseChildren();
    Pump();
    GetMasterDM().SaveConfig();
    FMaster.reset();
    Pump();
    FMaster = std::make_unique<TfrmMaster>();
    FMaster->ConnectionDialog = [](std::string&, std::string&) { return false; };
    FMaster->resize(1200, 800);
    FMaster->DoShow();
    for (int i = 0; i < 50 && !FMaster->AfterShowDone(); ++i) Pump(1);
    ASSERT_TRUE(FMaster->AfterShowDone());
  }
};

TEST_F(BatchProcessingProgram, ListedUnderGroupProgramsAndOpenedWithTheLayoutsOfAnEmptyDatabase) {
  const auto entries = ProgramListEntries(CalculateFormClasses(), TProgramListOptions());
  const auto batch = std::find_if(entries.begin(), entries.end(), [](const TProgramListEntry& aEntry) {
    return aEntry.Class == &TfrmChildBatchPaycheck::Class();
  });
  ASSERT_NE(batch, entries.end());
  EXPECT_TRUE(batch->Group);
  EXPECT_FALSE(TfrmChildBatchPaycheck::Class().ClassGetBitmap(32).isNull());
  TfrmChildBatchPaycheck* window = OpenBatch();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->icbContribAnalysisConfig()->count(), 5);
  EXPECT_EQ(window->icbBatchGapConfigs()->currentText(), "Default");
  EXPECT_EQ(window->lliReportCount()->text(), "20");
}

TEST_F(BatchProcessingProgram, OneFilePerClientToPdfWhileClosingIsRefused) {
  TfrmChildBatchPaycheck* window = OpenBatch();
  ASSERT_NE(window, nullptr);
  window->lrbGroup()->click();
  window->SetGroupIDs(Population.GroupIds);  // a set of both groups
  EXPECT_EQ(window->GroupIDs(), Population.GroupIds);
  window->PrintConfig().SetClientsPerFileMethod(bprocOnePerFile);
  Pump(10);
  ASSERT_EQ(window->PaycheckCount(), 20);
  TfrmKIVUPrint* centre = RequestPrint(*window);
  ASSERT_NE(centre, nullptr);
  const QString folder = EmptyFolder("BatchPdf");

  // The report of each client is offered and checked.
  const std::vector<std::string> listed = ListedReports(*centre);
  EXPECT_NE(std::find(listed.begin(), listed.end(), "1521"), listed.end()) << ::testing::PrintToString(listed);
  CheckOnly(*centre, "1521");

  // The folder question is answered; once the run shows its progress, the
  // window and the main window are asked to close.
  bool tried = false, windowStayed = false, mainStayed = false, guarded = false;
  QPointer<TfrmChildBatchPaycheck> watched(window);
  TProgressShownWatcher watcher;
  watcher.OnShown = [&] {
    if (tried || !watched) return;
    tried = true;
    guarded = LongRunInProgress() && watched->Running();
    watched->close();
    FMaster->close();
    windowStayed = !watched.isNull() && watched->isVisible();
    mainStayed = FMaster->isVisible();
  };
  qApp->installEventFilter(&watcher);
  PrintToPdfIn(*centre, folder);
  qApp->removeEventFilter(&watcher);

  EXPECT_TRUE(tried) << "the run reported its progress";
  EXPECT_TRUE(guarded);
  EXPECT_TRUE(windowStayed);
  EXPECT_TRUE(mainStayed);
  ASSERT_FALSE(watched.isNull());
  EXPECT_FALSE(watched->Running());
  EXPECT_FALSE(LongRunInProgress());
  EXPECT_EQ(watched->ProgressDlg(), nullptr);

  const QStringList files = PdfFiles(folder);
  EXPECT_EQ(files.size(), 20) << files.join(", ").toStdString();
  for (const TGeneratedClient& client : Population.Clients) {
    // The file is named by the client's names and id (the id after "_",
    // characters a file name cannot hold left out).
    const auto letters = [](const std::string& aText) {
      return QString::fromStdString(aText).remove(QRegularExpression("[^A-Za-z]"));
    };
    const QRegularExpression id("_+" + QString::number(client.ClientId) + "\\.pdf$",
                                QRegularExpression::CaseInsensitiveOption);
    const auto found = std::find_if(files.begin(), files.end(), [&](const QString& f) {
      const QString name = QString(f).remove(QRegularExpression("[^A-Za-z]"));
      return id.match(f).hasMatch() && name.startsWith(letters(client.Firstname) + letters(client.Lastname));
    });
    ASSERT_NE(found, files.end()) << client.Firstname << " " << client.Lastname << " among "
                                  << files.join(", ").toStdString();
    const QString text = PdfText(folder + "/" + *found);
    EXPECT_TRUE(text.contains(QString::fromStdString(client.Firstname)) &&
                text.contains(QString::fromStdString(client.Lastname)))
        << found->toStdString() << ": " << text.left(300).toStdString();
  }
}

TEST_F(BatchProcessingProgram, ChoicesComeBackAfterReopeningTheWindowAndInANewMainWindow) {
  TfrmChildBatchPaycheck* window = OpenBatch();
  ASSERT_NE(window, nullptr);
  window->lrbGapAnalysis()->click();
  window->lcbIncludeContribAnalysisWithGap()->click();
  window->lrbEmployer()->click();
  window->lcbEmployer()->setCurrentIndex(1);
  window->lcbIncludeSpouse()->click();
  window->icbContribAnalysisConfig()->setCurrentIndex(window->icbContribAnalysisConfig()->findText("Simple"));
  window->PrintConfig().SetReportsPerFile(25);
  Pump();
  const QString employer = window->lcbEmployer()->currentText();
  auto expectChoices = [&](TfrmChildBatchPaycheck& aWindow) {
    EXPECT_EQ(aWindow.SelectedProcessType(), bptGapWithPay);
    EXPECT_EQ(aWindow.ClientListType(), biltEmployer);
    EXPECT_EQ(aWindow.lcbEmployer()->currentText(), employer);
    EXPECT_TRUE(aWindow.lcbIncludeSpouse()->isChecked());
    EXPECT_EQ(aWindow.icbContribAnalysisConfig()->currentText(), "Simple");
    EXPECT_EQ(aWindow.PrintConfig().ReportsPerFile(), 25);
  };
  QPointer<TfrmChildBatchPaycheck> first(window);
  window->close();
  Pump(10);
  EXPECT_TRUE(first.isNull()) << "the window closes when no run goes";
  window = OpenBatch();
  ASSERT_NE(window, nullptr);
  expectChoices(*window);

  NewMainWindow();
  window = OpenBatch();
  ASSERT_NE(window, nullptr);
  expectChoices(*window);
}

}  // namespace
}  // namespace kivu::test
