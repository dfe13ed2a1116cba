#pragma once
// What the group "Participant Benchmark Historical Data" of the Batch
// Processing window holds: the history set a participant benchmark writes its snapshot to
// (the first GroupHist row; the set list is never shown), the set's
// snapshots under "Historical Data", newest first after "Current", the one
// chosen for comparison in the run's gap summary, and deleting a snapshot.
#include <QWidget>

class QToolButton;

namespace kivu {

class TBPGapSummary;
class TDBAccess;

namespace kui {
class ImageComboBox;
}

class TBPHistoryPanel : public QWidget {
  Q_OBJECT
public:
  explicit TBPHistoryPanel(QWidget* aParent = nullptr);

  // The client database; null: the open one of the program.
  void SetDB(TDBAccess* aDB) { FDB = aDB; }
  // The engine's gap summary, which keeps the snapshot chosen for comparison.
  void SetGapSummary(TBPGapSummary* aSummary) { FGapSummary = aSummary; }
  TBPGapSummary* GapSummary() const { return FGapSummary; }

  // The selected set (the module's HistoricalSet of a run); 0 for none.
  int HistoricalSetID() const;
  // Selects that set, reading the sets again when it is not listed yet.
  void SetHistoricalSetID(int aID);

  // The sets of the client database, "Default" made when there is none; the
  // selection stays. Then the snapshots of the selected set.
  void LoadGroupHistorySets();
  // The snapshots of the selected set, while the list is shown (the last
  // update was for the participant benchmark); the chosen one stays chosen
  // when it is still there, else "Current".
  void LoadHistoricalData();
  // The window's update (which shows the list for the participant benchmark
  // only): the sets read for it (and while none is listed), the first set
  // selected, the delete button usable while there is a snapshot.
  void UpdateControls(bool aParticipantBenchmark);
  // After a run that was not cancelled: follows the set the run wrote to (a
  // new row when the set's own was gone) and lists the new snapshot.
  void RunFinished(int aWrittenSetID);
  // Asks, then deletes the chosen snapshot from the stored set.
  void DeleteHistoricalData();

  kui::ImageComboBox* icbGroupSet() const { return FGroupSet; }
  kui::ImageComboBox* icbHistoricalData() const { return FHistoricalData; }
  QToolButton* btnDeleteHistoricalData() const { return FDelete; }

signals:
  // Another set was selected: the print status may have changed.
  void setChanged();

private:
  TDBAccess& DB() const;
  // The set whose snapshots are listed: the selected one, else the first.
  int ListedSetID() const;
  // The chosen snapshot's stamp; false for "Current" or none.
  bool ChosenStamp(double& aStamp) const;
  // Hands the list's choice to the gap summary: the position of the first
  // snapshot of the set with the chosen stamp; none for "Current".
  void ChooseFrom(const TBPGapSummary& aStored);
  void icbGroupSetPropertiesChange();
  void icbHistoricalDataPropertiesChange();

  TDBAccess* FDB = nullptr;
  TBPGapSummary* FGapSummary = nullptr;
  kui::ImageComboBox* FGroupSet;
  kui::ImageComboBox* FHistoricalData;
  QToolButton* FDelete;
  int FLoading = 0;
  bool FListShown = false;
};

}  // namespace kivu
