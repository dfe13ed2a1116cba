// The Batch Processing window's group history: the set "Default" on an empty
// table, the snapshots newest first, choosing one for comparison, deleting
// one, snapshots sharing a stamp, and a set whose row went away between runs.
#include <gtest/gtest.h>

#include <QToolButton>

#include <memory>
#include <vector>

#include "calculators/batch/model/bg_report_layout.h"
#include "calculators/batch/model/bp_gap_summary.h"
#include "calculators/batch/record/bp_gap_sum_print.h"
#include "calculators/batch/run/bp_benchmark_finish.h"
#include "calculators/batch/run/bp_group_history_store.h"
#include "calculators/batch/window/bp_history_panel.h"
#include "db/access/transaction_runner.h"
#include "db/schema/current_schema_template.h"
#include "plans/employer/employer.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/datetime.h"
#include "ui/framework/choice_controls.h"
#include "ui/framework/dialogs.h"

namespace kivu {
namespace {

using kui::ScriptedDialogs;

const TDateTime kJan = EncodeDate(2026, 1, 2) + EncodeTime(10, 30, 0, 0);
const TDateTime kJun = EncodeDate(2026, 6, 3) + EncodeTime(15, 5, 9, 0);
const TDateTime kDec = EncodeDate(2026, 12, 4) + EncodeTime(8, 0, 0, 0);

class HistoryPanel : public test::CurrentSchemaFixture {
protected:
  void SetUp() override {
    CurrentSchemaFixture::SetUp();
    FPanel = std::make_unique<TBPHistoryPanel>();
    FPanel->SetDB(FDB.get());
    FPanel->SetGapSummary(&FSummary);
  }
  void TearDown() override {
    FPanel.reset();
    CurrentSchemaFixture::TearDown();
  }
  // Stores snapshots (stamp, count) in stored order into the first set.
  int Store(const std::vector<std::pair<TDateTime, int>>& aSnapshots) {
    const int id = LoadGroupHistorySets(*FDB)[0].ID;
    TBPGapSummary stored;
    for (const auto& [stamp, count] : aSnapshots) stored.AddHistorical().SetDate(stamp).SetCount(count);
    WriteHistorySet(*FDB, stored, id);
    return id;
  }
  std::vector<int> StoredCounts(int aSetID) {
    TBPGapSummary read;
    ReadHistorySet(*FDB, read, aSetID);
    std::vector<int> counts;
    for (const TBPGapSummaryHistorical* item : read.Historical()) counts.push_back(item->Count);
    return counts;
  }
  QStringList Listed() const {
    QStringList texts;
    for (int i = 0; i < FPanel->icbHistoricalData()->count(); ++i) texts << FPanel->icbHistoricalData()->itemText(i);
    return texts;
  }
  void Choose(int aIndex) { FPanel->icbHistoricalData()->setCurrentIndex(aIndex); }
  int RowCount() { return std::stoi(CellText("select count(*) from GroupHist")); }

  TBPGapSummary FSummary;
  std::unique_ptr<TBPHistoryPanel> FPanel;
};

TEST_F(HistoryPanel, AnEmptyTableGetsDefaultWhateverTheProcessTypeAndListsOnlyCurrent) {
  FPanel->UpdateControls(false);
  EXPECT_EQ(RowCount(), 1);
  EXPECT_EQ(CellText("select Description from GroupHist"), "Default");
  EXPECT_EQ(FPanel->icbGroupSet()->count(), 1);
  EXPECT_TRUE(FPanel->icbGroupSet()->isHidden());

  FPanel->UpdateControls(true);
  EXPECT_EQ(Listed(), QStringList{"Current"});
  EXPECT_EQ(FPanel->HistoricalSetID(), std::stoi(CellText("select GroupHist_Id from GroupHist")));
  EXPECT_FALSE(FPanel->btnDeleteHistoricalData()->isEnabled());
  EXPECT_EQ(RowCount(), 1);
}

TEST_F(HistoryPanel, SnapshotsAreListedNewestFirstWithTheirStampsWhileTheListIsShown) {
  Store({{kJan, 1}, {kDec, 3}, {kJun, 2}});
  FPanel->UpdateControls(false);
  EXPECT_EQ(Listed(), QStringList{});
  FPanel->UpdateControls(true);
  EXPECT_EQ(Listed(), (QStringList{"Current", "12/04/2026 08:00:00 am", "06/03/2026 03:05:09 pm",
                                   "01/02/2026 10:30:00 am"}));
  EXPECT_EQ(FPanel->icbHistoricalData()->currentIndex(), 0);
  EXPECT_TRUE(FPanel->btnDeleteHistoricalData()->isEnabled());
}

TEST_F(HistoryPanel, ChoosingASnapshotSelectsItsStoredPositionAndCurrentSelectsNone) {
  Store({{kJan, 1}, {kDec, 3}, {kJun, 2}});
  FPanel->UpdateControls(true);
  FSummary.SetCurrentHistorical(false);
  Choose(2);  // June, stored third
  EXPECT_EQ(FSummary.SelectedHistorical(), std::vector<std::int32_t>{2});
  EXPECT_TRUE(FSummary.CurrentHistorical());
  Choose(1);
  EXPECT_EQ(FSummary.SelectedHistorical(), std::vector<std::int32_t>{1});
  // The next update keeps the choice.
  FPanel->UpdateControls(true);
  EXPECT_EQ(FPanel->icbHistoricalData()->currentIndex(), 1);
  EXPECT_EQ(FSummary.SelectedHistorical(), std::vector<std::int32_t>{1});
  Choose(0);
  EXPECT_TRUE(FSummary.SelectedHistorical().empty());
}

TEST_F(HistoryPanel, DeletingASnapshotAsksThenRewritesTheSetAndTheList) {
  const int id = Store({{kJan, 1}, {kJun, 2}});
  FPanel->UpdateControls(true);
  ScriptedDialogs dialogs;
  Choose(2);  // January
  dialogs.expect({ScriptedDialogs::Kind::Message, mrNo, {}});
  FPanel->btnDeleteHistoricalData()->click();
  EXPECT_EQ(dialogs.shown(),
            QStringList{"Message: Are you sure you want to delete active History Data (01/02/2026 10:30:00 am)?"});
  EXPECT_EQ(StoredCounts(id), (std::vector<int>{1, 2}));

  dialogs.expect({ScriptedDialogs::Kind::Message, mrYes, {}});
  FPanel->btnDeleteHistoricalData()->click();
  EXPECT_EQ(StoredCounts(id), std::vector<int>{2});
  EXPECT_EQ(Listed(), (QStringList{"Current", "06/03/2026 03:05:09 pm"}));
  EXPECT_EQ(FPanel->icbHistoricalData()->currentIndex(), 0);
  EXPECT_TRUE(FSummary.SelectedHistorical().empty());

  // "Current" deletes nothing and asks nothing.
  FPanel->btnDeleteHistoricalData()->click();
  EXPECT_EQ(StoredCounts(id), std::vector<int>{2});

  Choose(1);
  dialogs.expect({ScriptedDialogs::Kind::Message, mrYes, {}});
  FPanel->btnDeleteHistoricalData()->click();
  EXPECT_TRUE(StoredCounts(id).empty());
  EXPECT_EQ(Listed(), QStringList{"Current"});
  FPanel->UpdateControls(true);
  EXPECT_FALSE(FPanel->btnDeleteHistoricalData()->isEnabled());
  EXPECT_TRUE(dialogs.allAnswered());
}

TEST_F(HistoryPanel, SnapshotsSharingAStampActOnTheFirstStored) {
  const int id = Store({{kJun, 1}, {kJan, 2}, {kJun, 3}});
  FPanel->UpdateControls(true);
  ASSERT_EQ(Listed(), (QStringList{"Current", "06/03/2026 03:05:09 pm", "06/03/2026 03:05:09 pm",
                                   "01/02/2026 10:30:00 am"}));
  for (int index : {1, 2}) {
    Choose(3);
    Choose(index);
    EXPECT_EQ(FSummary.SelectedHistorical(), std::vector<std::int32_t>{0}) << index;
  }
  ScriptedDialogs dialogs;
  dialogs.expect({ScriptedDialogs::Kind::Message, mrYes, {}});
  FPanel->btnDeleteHistoricalData()->click();
  EXPECT_EQ(StoredCounts(id), (std::vector<int>{2, 3}));
  // The one left with that stamp stays chosen, at its own stored position.
  EXPECT_EQ(FPanel->icbHistoricalData()->currentIndex(), 1);
  EXPECT_EQ(FSummary.SelectedHistorical(), std::vector<std::int32_t>{1});
}

TEST_F(HistoryPanel, ASetDeletedBehindTheWindowsBackIsFollowedToTheOneNewRow) {
  ScopedFixedClock clock(kDec);
  FPanel->UpdateControls(true);
  const int gone = FPanel->HistoricalSetID();
  RunInTransaction(*FDB, false, [&](TDBTransaction* aTx) { FDB->DeleteRecord(aTx, "GroupHist", "GroupHist_Id", gone); });

  TBatchGapReportLayout layout(0, "Default");
  TdmBPGapSumPrint module(&layout);
  std::vector<const TEmployer*> employers;
  auto run = [&] {
    module.SetHistoricalSet(FPanel->HistoricalSetID());
    TBenchmarkFinishRun finish{module, FSummary, layout, nullptr, nullptr, employers};
    finish.DB = FDB.get();
    FinishParticipantBenchmark(finish);
    FPanel->RunFinished(module.HistoricalSet());
  };
  run();
  const int made = FPanel->HistoricalSetID();
  EXPECT_NE(made, gone);
  EXPECT_EQ(RowCount(), 1);
  EXPECT_EQ(FPanel->icbGroupSet()->count(), 1);
  EXPECT_EQ(Listed(), (QStringList{"Current", "12/04/2026 08:00:00 am"}));
  FPanel->UpdateControls(true);
  run();
  EXPECT_EQ(FPanel->HistoricalSetID(), made);
  EXPECT_EQ(RowCount(), 1);
  EXPECT_EQ(StoredCounts(made).size(), 2u);
  EXPECT_EQ(Listed().size(), 3);
}

}  // namespace
}  // namespace kivu
