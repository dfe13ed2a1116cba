// The Batch Processing program's participant benchmark of 50 generated
// clients in the real main window, printed to PDF through the report
// centre: the charts' titles in the layout's wording and the summary
// captions, one snapshot per run under "Historical Data", and a chosen
// snapshot printed beside the current figures.
#include <QRadioButton>

#include "calculators/batch/model/bg_report_layout.h"
#include "calculators/batch/window/bp_history_panel.h"
#include "datamodules/kivu_configs_dm.h"
#include "shared/rtl/clock.h"
#include "shell/main/batch_processing_session.h"
#include "ui/framework/choice_controls.h"

namespace kivu::test {
namespace {

// Fifty clients as an adviser's group; under AddressSanitizer, which runs
// the three prints some fifteen times slower, a dozen keep the test within
// its time and still reach every chart, snapshot and comparison.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kClients = 12;
#else
constexpr int kClients = 50;
#endif

class BatchBenchmarkProgram : public BatchProcessingSession {
protected:
  TBatchClientOptions Options() const override {
    TBatchClientOptions options;
    options.ClientCount = kClients;
    options.GroupCount = 1;
    options.SpousePercent = 0;
    return options;
  }
  // The benchmark of the group printed to one PDF on aDay; its text.
  QString PrintBenchmark(TfrmChildBatchPaycheck& aWindow, TDateTime aDay, const QString& aFile) {
    ScopedFixedClock clock(aDay + 0.5);
    TfrmKIVUPrint* centre = RequestPrint(aWindow);
    if (!centre) return {};
    const QString folder = FHome->path();
    QFile::remove(folder + "/" + aFile);
    PrintToPdfIn(*centre, folder, aFile);
    return PdfText(folder + "/" + aFile);
  }
};

TEST_F(BatchBenchmarkProgram, TwoRunsListTwoSnapshotsAndTheFirstPrintsBesideTheCurrentFigures) {
  TfrmChildBatchPaycheck* window = OpenBatch();
  ASSERT_NE(window, nullptr);
  window->lrbParticipantBM()->click();
  window->lrbGroup()->click();
  window->SetGroupIDs(Population.GroupIds);
  Pump(10);
  ASSERT_EQ(window->PaycheckCount(), kClients);
  // The adviser's layout words its charts "Qualified" (its editor stores it).
  {
    TBatchGapReportLayout layout(window->icbBatchGapConfigs()->currentData().toInt(),
                                 window->icbBatchGapConfigs()->currentText().toStdString());
    GetKIVUConfigsDM().LoadConfig(layout);
    layout.SummaryOptions().QualifiedField = bsqftQualified;
    GetKIVUConfigsDM().SaveConfig(tcitBatchGap, layout);
  }
  ASSERT_NE(window->HistoryPanel(), nullptr);
  kui::ImageComboBox& history = *window->HistoryPanel()->icbHistoricalData();

  const QString first = PrintBenchmark(*window, EncodeDate(2026, 6, 30), "Benchmark1.pdf");
  EXPECT_TRUE(first.contains("Participant Benchmark")) << first.toStdString();
  EXPECT_FALSE(first.contains("%Qualified%"));
  EXPECT_FALSE(first.contains("Eligible")) << first.toStdString();
  for (const char* title : {"Qualified Employees by Date", "Qualified Employee Contribution Percentage",
                            "Average Retirement Replacement Income Ratio for Qualified Employees"})
    EXPECT_TRUE(first.contains(title)) << title << ": " << first.toStdString();
  for (const char* caption : {"Group Summary", "Total Employees", "Historical Comparison", "Assumptions"})
    EXPECT_TRUE(first.contains(caption)) << caption << ": " << first.toStdString();
  const QString second = PrintBenchmark(*window, EncodeDate(2027, 1, 1), "Benchmark2.pdf");
  Pump(10);
  QStringList listed;
  for (int i = 0; i < history.count(); ++i) listed << history.itemText(i);
  ASSERT_EQ(history.count(), 3) << listed.join(", ").toStdString();  // "Current" and two snapshots
  EXPECT_TRUE(listed[1].startsWith("01/01/2027")) << listed.join(", ").toStdString();
  EXPECT_TRUE(listed[2].startsWith("06/30/2026")) << listed.join(", ").toStdString();

  history.setCurrentIndex(2);  // the first run's snapshot
  Pump(10);
  const QString third = PrintBenchmark(*window, EncodeDate(2027, 1, 1), "Benchmark3.pdf");
  // Beside the current figures: the chosen snapshot's row, no other.
  const QString n = QString::number(kClients);
  const QRegularExpression comparison("Historical Comparison Date Employees Participants Participating Contribution "
                                      "Balance 06/30/2026 " + n + " \\d+ \\d+% \\$[\\d,]+ \\$[\\d,]+ 01/01/2027 " + n + " ");
  EXPECT_TRUE(comparison.match(third).hasMatch()) << third.toStdString();
  EXPECT_FALSE(comparison.match(second).hasMatch()) << "the second run compared with no snapshot";
}

}  // namespace
}  // namespace kivu::test
