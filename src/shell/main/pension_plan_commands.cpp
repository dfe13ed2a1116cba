// The Debug tab's "Pension Plans" group: the plan library read from a file or
// from the built-in data, and while it comes from a file a 500 ms watch on
// the file's time stamp. A changed file reloads the library; the active
// calculator, when it allows it, can then reload its plan ("Reload Pension").
#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QToolButton>

#include "datamodules/master_dm.h"
#include "plans/pension_manager.h"
#include "shared/cmdline.h"
#include "shell/main/master_form.h"
#include "ui/framework/calculate_form.h"
#include "ui/framework/kui_timer.h"
#include "ui/framework/ribbon.h"

namespace kivu {

std::int64_t TfrmMaster::CurrentPlanFileStamp() const {
  const QFileInfo file(QString::fromStdString(GetPensionDataFileName()));
  if (!file.exists()) return 0;
  return file.lastModified().toMSecsSinceEpoch();
}

void TfrmMaster::CreatePensionPlanGroup() {
  kui::RibbonGroup* plans = FDebugTab->AddGroup("dxbPensionPlans", "Pension Plans");
  QAction* fromFile = AddBasicAction("actPensionFromFile", "From File");
  QAction* fromResource = AddBasicAction("actPensionFromResource", "From Resource");
  for (QAction* action : {fromFile, fromResource}) action->setCheckable(true);
  QAction* reset = AddBasicAction("actResetPensionConnection", "Reset Pension Plan Connection");
  plans->AddButton(fromFile, "dxbPensionFromFile", kui::ButtonSize::Small);
  plans->AddButton(fromResource, "dxbPensionFromResource", kui::ButtonSize::Small);
  // "Load Pension File" is the reload command's button; it remembers the
  // stamp of the file the calculator last reloaded from.
  QAction* reload = findChild<QAction*>("actReloadPension");
  plans->AddButton(reload, "dxbLoadPensionFile", kui::ButtonSize::Small);
  if (QToolButton* button = findChild<QToolButton*>("dxbLoadPensionFile")) button->setText("Load Pension File");
  plans->AddButton(reset, "dxbResetPensionConnection", kui::ButtonSize::Small);

  connect(fromFile, &QAction::triggered, this, [this] { SetPensionSource(true); });
  connect(fromResource, &QAction::triggered, this, [this] { SetPensionSource(false); });
  connect(reset, &QAction::triggered, this, [] { DisconnectPensionData(); });
  connect(reload, &QAction::triggered, this, [this] { ReloadActivePension(); });

  tmrCheckPensionFile = new kui::Timer(this, 500, false);
  tmrCheckPensionFile->setObjectName("tmrCheckPensionFile");
  tmrCheckPensionFile->OnTimer = [this] { PensionFileTimerTick(); };
}

void TfrmMaster::SetPensionSource(bool aFromFile) {
  if (QAction* reload = findChild<QAction*>("actReloadPension")) reload->setEnabled(false);
  SetPensionDataSource(aFromFile);
  DisconnectPensionData();
  if (QAction* a = findChild<QAction*>("actPensionFromFile")) a->setChecked(aFromFile);
  if (QAction* a = findChild<QAction*>("actPensionFromResource")) a->setChecked(!aFromFile);
  if (MasterDMCreated()) GetMasterDM().UpdatePensionPlanList();
  if (aFromFile) FPlanFileStamp = CurrentPlanFileStamp();
  UpdateReloadPension();
  if (tmrCheckPensionFile) tmrCheckPensionFile->SetEnabled(aFromFile);
}

bool TfrmMaster::ActiveAllowsPensionReload() const {
  const TCalculateForm* active = ActiveCalculator();
  return active && active->AllowPensionReload();
}

void TfrmMaster::UpdateReloadPension() {
  QAction* reload = findChild<QAction*>("actReloadPension");
  if (!reload || !tmrCheckPensionFile) return;
  if (IsDebugMode() && PensionDataFromFile() && ActiveAllowsPensionReload()) {
    reload->setEnabled(CurrentPlanFileStamp() != FLoadPensionFileStamp);
    tmrCheckPensionFile->SetEnabled(true);
  } else {
    tmrCheckPensionFile->SetEnabled(false);
    reload->setEnabled(false);
  }
}

void TfrmMaster::PensionFileTimerTick() {
  const std::int64_t stamp = CurrentPlanFileStamp();
  if (stamp != FLoadPensionFileStamp)
    if (QAction* reload = findChild<QAction*>("actReloadPension")) reload->setEnabled(ActiveAllowsPensionReload());
  if (stamp != FPlanFileStamp) SetPensionSource(true);
}

void TfrmMaster::ReloadActivePension() {
  TCalculateForm* active = ActiveCalculator();
  if (active && active->AllowPensionReload()) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct Restore {
      ~Restore() { QApplication::restoreOverrideCursor(); }
    } restore;
    active->ReloadPension();
  }
  FLoadPensionFileStamp = CurrentPlanFileStamp();
  UpdateReloadPension();
}

}  // namespace kivu
