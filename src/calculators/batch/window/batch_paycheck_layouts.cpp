// The Batch Processing window's named report layouts: the two lists from
// CONFIGINFO (the presets or the older settings' layouts moved there on
// the first opening), their combos, and the layout editors.
#include <QComboBox>
#include <algorithm>
#include <utility>

#include "calculators/batch/model/bg_layout_migration.h"
#include "calculators/batch/model/bg_report_layout.h"
#include "calculators/batch/model/bp_layout_migration.h"
#include "calculators/batch/model/bp_report_layout.h"
#include "calculators/batch/ui/bg_report_layout_editor.h"
#include "calculators/batch/ui/bp_report_layout_editor.h"
#include "calculators/batch/window/batch_paycheck_window.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

struct TLayoutComboEntry {
  int ID;
  QString Name;
};

// The entries sorted by name, case ignored, into the combo; the value it
// had stays chosen while an entry has it, else the first entry is.
void RefillLayoutCombo(QComboBox& aCombo, std::vector<TLayoutComboEntry> aEntries) {
  const QVariant remembered = aCombo.currentIndex() >= 0 ? aCombo.currentData() : QVariant();
  std::stable_sort(aEntries.begin(), aEntries.end(), [](const TLayoutComboEntry& a, const TLayoutComboEntry& b) {
    return QString::compare(a.Name, b.Name, Qt::CaseInsensitive) < 0;
  });
  const bool blocked = aCombo.blockSignals(true);
  aCombo.clear();
  for (const TLayoutComboEntry& entry : aEntries) aCombo.addItem(entry.Name, entry.ID);
  const int index = remembered.isValid() ? aCombo.findData(remembered) : -1;
  aCombo.setCurrentIndex(index >= 0 ? index : (aCombo.count() > 0 ? 0 : -1));
  aCombo.blockSignals(blocked);
}

}  // namespace

void TfrmChildBatchPaycheck::FillLayoutCombo(const TKIVUConfigItems& aList, QComboBox& aCombo) {
  std::vector<TLayoutComboEntry> entries;
  for (int i = 0; i < aList.Count(); ++i)
    entries.push_back({aList.Items(i)->ConfigID(), QString::fromStdString(aList.Items(i)->Name())});
  RefillLayoutCombo(aCombo, std::move(entries));
}

void TfrmChildBatchPaycheck::RenameLayoutItem(QComboBox& aCombo, int aConfigID, const std::string& aNewName) {
  for (int i = aCombo.count() - 1; i >= 0; --i) {
    if (aCombo.itemData(i).toInt() != aConfigID) continue;
    aCombo.setItemText(i, QString::fromStdString(Trim(aNewName)));
    std::vector<TLayoutComboEntry> entries;
    for (int j = 0; j < aCombo.count(); ++j) entries.push_back({aCombo.itemData(j).toInt(), aCombo.itemText(j)});
    RefillLayoutCombo(aCombo, std::move(entries));
    return;
  }
}

void TfrmChildBatchPaycheck::LoadReportLayouts() {
  ++FLoading;
  struct TEnd {
    int& Loading;
    ~TEnd() { --Loading; }
  } end{FLoading};
  // An empty database gets its layouts here; older ones leave the settings.
  PrepareContribAnalysisLayouts();
  TdmKIVUConfigs& configs = GetKIVUConfigsDM();
  configs.LoadConfigList(FContribAnalysisGapConfigs);
  FillLayoutCombo(FContribAnalysisGapConfigs, *FicbContribAnalysisConfig);
  PrepareBatchGapLayouts();
  configs.LoadConfigList(FBatchGapConfigs);
  FillLayoutCombo(FBatchGapConfigs, *FicbBatchGapConfigs);
}

int TfrmChildBatchPaycheck::EditLayout(QComboBox& aCombo, bool aGap) {
  const int layoutID = ComboValue(aCombo);
  QComboBox* combo = &aCombo;
  auto onRename = [combo](QObject*, int aConfigID, const std::string& aNewName) {
    RenameLayoutItem(*combo, aConfigID, aNewName);
  };
  if (aGap) {
    if (BatchGapEditor) BatchGapEditor(layoutID, onRename);
    else EditParticipantGapLayouts(layoutID, onRename);
  } else {
    if (ContribAnalysisEditor) ContribAnalysisEditor(layoutID, onRename);
    else EditContribAnalysisLayouts(layoutID, onRename);
  }
  LoadReportLayouts();
  return layoutID;
}

void TfrmChildBatchPaycheck::EditContribAnalysisLayout() {
  if (FRunning) return;
  EditLayout(*FicbContribAnalysisConfig, false);
  UpdateControls();
}

void TfrmChildBatchPaycheck::EditBatchGapLayout() {
  if (FRunning) return;
  EditLayout(*FicbBatchGapConfigs, true);
  UpdateControls();
}

std::unique_ptr<TBatchGapReportLayout> TfrmChildBatchPaycheck::SelectedBatchGapLayout() const {
  auto layout = std::make_unique<TBatchGapReportLayout>(ComboValue(*FicbBatchGapConfigs),
                                                        FicbBatchGapConfigs->currentText().toStdString());
  GetKIVUConfigsDM().LoadConfig(*layout);
  return layout;
}

std::unique_ptr<TBPReportLayout> TfrmChildBatchPaycheck::SelectedContribAnalysisLayout() const {
  auto layout = std::make_unique<TBPReportLayout>(ComboValue(*FicbContribAnalysisConfig),
                                                  FicbContribAnalysisConfig->currentText().toStdString());
  GetKIVUConfigsDM().LoadConfig(*layout);
  return layout;
}

}  // namespace kivu
