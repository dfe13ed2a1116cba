#include "calculators/batch/window/bp_history_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

#include "calculators/batch/model/bp_gap_summary.h"
#include "calculators/batch/run/bp_group_history_store.h"
#include "db/access/db_access.h"
#include "datamodules/master_dm.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"
#include "ui/framework/choice_controls.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/image_resources.h"

namespace kivu {

namespace {

constexpr const char* kStampForm = "mm/dd/yyyy hh:nn:ss am/pm";

// The position in stored order of the first snapshot with that stamp; -1 for none.
int FirstWithStamp(const TBPGapSummary& aStored, double aStamp) {
  for (int i = 0; i < aStored.Historical().Count(); ++i)
    if (aStored.Historical()[i]->Date == aStamp) return i;
  return -1;
}

class TLoadGuard {
public:
  explicit TLoadGuard(int& aCounter) : FCounter(aCounter) { ++FCounter; }
  ~TLoadGuard() { --FCounter; }
  TLoadGuard(const TLoadGuard&) = delete;
  TLoadGuard& operator=(const TLoadGuard&) = delete;

private:
  int& FCounter;
};

}  // namespace

TBPHistoryPanel::TBPHistoryPanel(QWidget* aParent) : QWidget(aParent) {
  setObjectName("BPHistoryPanel");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  FGroupSet = new kui::ImageComboBox(this);
  FGroupSet->setObjectName("icbGroupSet");
  FGroupSet->hide();
  layout->addWidget(FGroupSet);

  auto* row = new QHBoxLayout;
  auto* label = new QLabel("Historical Data", this);
  row->addWidget(label);
  FHistoricalData = new kui::ImageComboBox(this);
  FHistoricalData->setObjectName("icbHistoricalData");
  label->setBuddy(FHistoricalData);
  row->addWidget(FHistoricalData, 1);
  FDelete = new QToolButton(this);
  FDelete->setObjectName("btnDeleteHistoricalData");
  QPixmap glyph;
  kui::LoadPNGResource(glyph, "DB_DELETE_16");
  if (!glyph.isNull()) FDelete->setIcon(QIcon(glyph));
  else FDelete->setText("X");
  FDelete->setToolTip("Delete the chosen History Data");
  FDelete->setFocusPolicy(Qt::NoFocus);
  row->addWidget(FDelete);
  layout->addLayout(row);

  connect(FGroupSet, &QComboBox::currentIndexChanged, this, [this] {
    if (FLoading == 0) icbGroupSetPropertiesChange();
  });
  connect(FHistoricalData, &QComboBox::currentIndexChanged, this, [this] {
    if (FLoading == 0) icbHistoricalDataPropertiesChange();
  });
  connect(FDelete, &QToolButton::clicked, this, [this] { DeleteHistoricalData(); });
}

TDBAccess& TBPHistoryPanel::DB() const {
  if (FDB) return *FDB;
  if (MasterDMCreated()) return GetMasterDM().DBAccess();
  if (TDBAccess* db = DBAccess()) return *db;
  throw EKIVUException("The group history needs an open client database.");
}

int TBPHistoryPanel::HistoricalSetID() const {
  bool ok = false;
  const int id = FGroupSet->currentIndex() < 0 ? 0 : FGroupSet->Value().toInt(&ok);
  return ok ? id : 0;
}

int TBPHistoryPanel::ListedSetID() const {
  if (FGroupSet->currentIndex() >= 0) return HistoricalSetID();
  return FGroupSet->count() > 0 ? FGroupSet->itemData(0).toInt() : 0;
}

void TBPHistoryPanel::SetHistoricalSetID(int aID) {
  if (FGroupSet->IndexOfValue(aID) < 0) LoadGroupHistorySets();
  const int index = FGroupSet->IndexOfValue(aID);
  if (index < 0 || index == FGroupSet->currentIndex()) return;
  {
    TLoadGuard guard(FLoading);
    FGroupSet->setCurrentIndex(index);
  }
  icbGroupSetPropertiesChange();
}

void TBPHistoryPanel::LoadGroupHistorySets() {
  const TGroupHistorySets sets = kivu::LoadGroupHistorySets(DB());
  {
    TLoadGuard guard(FLoading);
    const QVariant selected = FGroupSet->currentIndex() >= 0 ? FGroupSet->Value() : QVariant();
    // A set whose row is gone is no place to write to any more.
    for (int i = FGroupSet->count() - 1; i >= 0; --i) {
      const int id = FGroupSet->itemData(i).toInt();
      if (std::none_of(sets.begin(), sets.end(), [id](const TGroupHistorySet& s) { return s.ID == id; }))
        FGroupSet->removeItem(i);
    }
    for (const TGroupHistorySet& set : sets) {
      bool listed = false;
      for (int i = 0; i < FGroupSet->count() && !listed; ++i)
        listed = SameText(FGroupSet->itemText(i).toStdString(), set.Description);
      if (!listed) FGroupSet->AddImageItem(set.ID, QString::fromStdString(set.Description));
    }
    FGroupSet->setCurrentIndex(selected.isValid() ? FGroupSet->IndexOfValue(selected) : -1);
  }
  LoadHistoricalData();
}

void TBPHistoryPanel::LoadHistoricalData() {
  if (!FListShown) return;
  const int setID = ListedSetID();
  TBPGapSummary stored;
  {
    TLoadGuard guard(FLoading);
    const QVariant chosen = FHistoricalData->currentIndex() >= 0 ? FHistoricalData->Value() : QVariant();
    FHistoricalData->clear();
    FHistoricalData->AddImageItem(QString(), "Current");
    FHistoricalData->setCurrentIndex(0);
    try {
      ReadHistorySet(DB(), stored, setID);
    } catch (...) {
      // Unreadable data list nothing to compare with.
      if (FGapSummary) FGapSummary->ClearSelectedHistorical();
      throw;
    }
    std::vector<const TBPGapSummaryHistorical*> snapshots(stored.Historical().begin(), stored.Historical().end());
    std::stable_sort(snapshots.begin(), snapshots.end(),
                     [](const auto* a, const auto* b) { return a->Date > b->Date; });
    for (const TBPGapSummaryHistorical* item : snapshots)
      FHistoricalData->AddImageItem(item->Date, QString::fromStdString(FormatDateTime(kStampForm, item->Date)));
    const int index = chosen.isValid() ? FHistoricalData->IndexOfValue(chosen) : -1;
    FHistoricalData->setCurrentIndex(index < 0 ? 0 : index);
  }
  // The positions of the stored snapshots may have moved: choose again.
  ChooseFrom(stored);
}

bool TBPHistoryPanel::ChosenStamp(double& aStamp) const {
  if (FHistoricalData->currentIndex() < 0) return false;
  bool ok = false;
  aStamp = FHistoricalData->Value().toDouble(&ok);
  return ok;
}

void TBPHistoryPanel::UpdateControls(bool aParticipantBenchmark) {
  FListShown = aParticipantBenchmark;
  if (aParticipantBenchmark || FGroupSet->count() == 0) LoadGroupHistorySets();
  if (aParticipantBenchmark && FGroupSet->currentIndex() < 0 && FGroupSet->count() > 0) {
    {
      TLoadGuard guard(FLoading);
      FGroupSet->setCurrentIndex(0);
    }
    LoadHistoricalData();
  }
  FDelete->setEnabled(aParticipantBenchmark && FHistoricalData->count() > 1);
}

void TBPHistoryPanel::RunFinished(int aWrittenSetID) {
  if (aWrittenSetID != 0 && aWrittenSetID != HistoricalSetID()) SetHistoricalSetID(aWrittenSetID);
  LoadHistoricalData();
}

void TBPHistoryPanel::ChooseFrom(const TBPGapSummary& aStored) {
  if (!FGapSummary) return;
  FGapSummary->ClearSelectedHistorical();
  double stamp = 0;
  if (!ChosenStamp(stamp)) return;
  const int position = FirstWithStamp(aStored, stamp);
  if (position < 0) return;
  FGapSummary->AddSelectedHistorical(position);
  FGapSummary->SetCurrentHistorical(true);
}

void TBPHistoryPanel::icbHistoricalDataPropertiesChange() {
  if (!FGapSummary) return;
  TBPGapSummary stored;
  double stamp = 0;
  if (ChosenStamp(stamp)) ReadHistorySet(DB(), stored, ListedSetID());
  ChooseFrom(stored);
}

void TBPHistoryPanel::icbGroupSetPropertiesChange() {
  emit setChanged();
  LoadHistoricalData();
}

void TBPHistoryPanel::DeleteHistoricalData() {
  double stamp = 0;
  if (!ChosenStamp(stamp)) return;
  const std::string text =
      Format("Are you sure you want to delete active History Data (%s)?", {FormatDateTime(kStampForm, stamp)});
  if (kui::Dialogs::current().message(QString::fromStdString(text), "Delete History Data", kui::MsgIcon::Question,
                                      kui::mbYes | kui::mbNo, kui::mbNo) != mrYes)
    return;
  const int setID = HistoricalSetID();
  if (setID == 0) return;
  TBPGapSummary stored;
  ReadHistorySet(DB(), stored, setID);
  const int position = FirstWithStamp(stored, stamp);
  if (position >= 0) {
    stored.Historical().Delete(position);
    WriteHistorySet(DB(), stored, setID);
  }
  LoadHistoricalData();
}

}  // namespace kivu
