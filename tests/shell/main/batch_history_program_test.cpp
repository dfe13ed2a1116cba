// The participant benchmark's group history in the Batch Processing window
// of the real main window, on the embedded database: the set "Default"
// made when the window first opens, the snapshots listed newest first under
// "Historical Data" for the participant benchmark, the chosen one handed to
// the run's gap summary, and deleting one after the question.
#include <QRadioButton>
#include <QToolButton>
#include <filesystem>

#include "calculators/batch/model/bp_gap_summary.h"
#include "calculators/batch/run/batch_paycheck_dm.h"
#include "calculators/batch/run/bp_group_history_store.h"
#include "calculators/batch/window/batch_paycheck_window.h"
#include "calculators/batch/window/bp_history_panel.h"
#include "settings/backup_restore_setup.h"
#include "settings/ini_file_config.h"
#include "shell/main/gap_window_session.h"
#include "support/batch_client_database.h"
#include "ui/framework/choice_controls.h"
#include "ui/framework/dialogs.h"

namespace kivu::test {
namespace {

class BatchHistoryProgram : public GapWindowSession {
protected:
  void SetUp() override {
    const std::string folder = GetDataFolder();
    std::filesystem::create_directories(folder);
    const std::string file = folder + "/" + kClientDatabaseFileName;
    std::filesystem::remove(file);
    TBatchClientOptions options;
    options.ClientCount = 6;
    options.GroupCount = 1;
    options.SpousePercent = 0;
    CopyBatchClientDatabase(file, options);
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    GapWindowSession::SetUp();
    if (auto* backup = GetConfig()->Get<TBackupRestoreSetup>("BackupRestore")) backup->SetAutoBackup(false);
    GetINIFileConfig().SetShowAutoBackedupMsg(false);
  }
  TfrmChildBatchPaycheck* OpenBatch() {
    QAction* action = FMaster->ProgramAction(TfrmChildBatchPaycheck::Class());
    EXPECT_NE(action, nullptr);
    if (!action) return nullptr;
    action->trigger();
    Pump(10);
    return qobject_cast<TfrmChildBatchPaycheck*>(FMaster->ActiveCalculator());
  }
  static QStringList Listed(TBPHistoryPanel& aPanel) {
    QStringList texts;
    for (int i = 0; i < aPanel.icbHistoricalData()->count(); ++i) texts << aPanel.icbHistoricalData()->itemText(i);
    return texts;
  }
  TDBAccess& DB() { return GetMasterDM().DBAccess(); }
};

TEST_F(BatchHistoryProgram, TheWindowMakesDefaultListsSnapshotsChoosesAndDeletesOne) {
  TfrmChildBatchPaycheck* window = OpenBatch();
  ASSERT_NE(window, nullptr);
  // Opening made the set, whatever the process type.
  const TGroupHistorySets sets = LoadGroupHistorySets(DB());
  ASSERT_EQ(sets.size(), 1u);
  EXPECT_EQ(sets[0].Description, "Default");
  TBPHistoryPanel* panel = window->HistoryPanel();
  ASSERT_NE(panel, nullptr);

  // Two earlier runs' snapshots, stored oldest first.
  TBPGapSummary stored;
  stored.AddHistorical().SetDate(EncodeDate(2026, 3, 1) + EncodeTime(9, 0, 0, 0)).SetCount(4);
  stored.AddHistorical().SetDate(EncodeDate(2026, 9, 1) + EncodeTime(14, 0, 0, 0)).SetCount(6);
  WriteHistorySet(DB(), stored, sets[0].ID);

  window->lrbParticipantBM()->click();
  Pump(10);
  EXPECT_TRUE(panel->isVisibleTo(window));
  EXPECT_EQ(window->HistoricalSetID(), sets[0].ID);
  EXPECT_EQ(Listed(*panel), (QStringList{"Current", "09/01/2026 02:00:00 pm", "03/01/2026 09:00:00 am"}));
  EXPECT_TRUE(panel->btnDeleteHistoricalData()->isEnabled());

  // The older snapshot is compared with, then none.
  TBPGapSummary& summary = *panel->GapSummary();
  panel->icbHistoricalData()->setCurrentIndex(2);
  EXPECT_EQ(summary.SelectedHistorical(), std::vector<std::int32_t>{0});
  panel->icbHistoricalData()->setCurrentIndex(0);
  EXPECT_TRUE(summary.SelectedHistorical().empty());

  kui::ScriptedDialogs dialogs;
  panel->icbHistoricalData()->setCurrentIndex(1);
  dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrYes, {}});
  panel->btnDeleteHistoricalData()->click();
  Pump(5);
  EXPECT_EQ(dialogs.shown(),
            QStringList{"Message: Are you sure you want to delete active History Data (09/01/2026 02:00:00 pm)?"});
  TBPGapSummary read;
  ReadHistorySet(DB(), read, sets[0].ID);
  ASSERT_EQ(read.Historical().Count(), 1);
  EXPECT_EQ(read.Historical()[0]->Count, 4);
  EXPECT_EQ(Listed(*panel), (QStringList{"Current", "03/01/2026 09:00:00 am"}));

  // Another process type hides the list; the set stays the only one.
  window->lrbGapAnalysis()->click();
  Pump(5);
  EXPECT_FALSE(panel->isVisibleTo(window));
  EXPECT_EQ(LoadGroupHistorySets(DB()).size(), 1u);
}

}  // namespace
}  // namespace kivu::test
