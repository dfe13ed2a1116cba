// The developer tabs "Debug" and "Debug Connections". They reach the
// database-wide erasures and the connection settings, so only an adviser
// with administrator rights sees them: shown at login in debug mode, and
// toggled by Ctrl+Shift+click on the ribbon or the client-name strip.
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QMouseEvent>
#include <stdexcept>

#include "db/access/db_access.h"
#include "datamodules/master_dm.h"
#include "platform/shell_open.h"
#include "shared/cmdline.h"
#include "settings/ini_file_config.h"
#include "shared/diag_logger.h"
#include "shared/save_all_exceptions.h"
#include "shell/main/master_backstage.h"
#include "shell/main/client_name_strip.h"
#include "shell/main/master_form.h"
#include "shell/main/screen_size.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/ribbon.h"

namespace kivu {

namespace {

// Ctrl+Shift+left click on a watched widget.
class TDebugTabToggle : public QObject {
public:
  TDebugTabToggle(TfrmMaster& aMaster) : QObject(&aMaster), FMaster(aMaster) {}
  bool eventFilter(QObject*, QEvent* aEvent) override {
    if (aEvent->type() != QEvent::MouseButtonPress) return false;
    const auto* mouse = static_cast<QMouseEvent*>(aEvent);
    if (mouse->button() != Qt::LeftButton || !mouse->modifiers().testFlag(Qt::ControlModifier) ||
        !mouse->modifiers().testFlag(Qt::ShiftModifier))
      return false;
    FMaster.ToggleDebugTabs();
    return false;
  }

private:
  TfrmMaster& FMaster;
};

bool AskStop(const QString& aText, const QString& aCaption) {
  return kui::Dialogs::current().message(aText, aCaption, kui::MsgIcon::Error, kui::mbYes | kui::mbNo, kui::mbNo) ==
         mrYes;
}

}  // namespace

void TfrmMaster::CreateDebugTabs() {
  FDebugTab = RibbonBar().AddTab("tabDebug", "Debug", "D");
  FDebugConnectionsTab = RibbonBar().AddTab("tabDebugConnections", "Debug Connections", "E");
  RibbonBar().SetTabVisible(FDebugTab, false);
  RibbonBar().SetTabVisible(FDebugConnectionsTab, false);

  kui::RibbonGroup* mode = FDebugTab->AddGroup("dxbDebugMode", "Debug");
  QAction* debugMode = AddBasicAction("actInDebugMode", "In Debug Mode");
  debugMode->setCheckable(true);
  // Shows the support mode of the machine settings, which are read and never written.
  QAction* support = AddBasicAction("actSupportActive", "Support Active");
  support->setCheckable(true);
  QAction* hide = AddBasicAction("actHideDebugMenu", "Hide Debug Menu");
  for (QAction* action : {debugMode, support, hide})
    mode->AddButton(action, "dxb" + action->objectName(), kui::ButtonSize::Small);
  connect(support, &QAction::triggered, this, [support] { support->setChecked(GetINIFileConfig().SupportMode()); });
  connect(debugMode, &QAction::triggered, this, [this](bool aOn) {
    SetDebugMode(aOn);
    UpdateReloadPension();
  });
  connect(hide, &QAction::triggered, this, [this] {
    SetDebugTabsShown(false);
    RibbonBar().SetActiveTab(FHomeTab);
  });

  kui::RibbonGroup* size = FDebugTab->AddGroup("dxbScreenSize", "Screen Size");
  for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1024, 768}, std::pair{1280, 720}}) {
    QAction* action = AddBasicAction(QString("actSize%1x%2").arg(width).arg(height), QString("%1 x %2").arg(width).arg(height));
    size->AddButton(action, "dxb" + action->objectName(), kui::ButtonSize::Small);
    connect(action, &QAction::triggered, this, [this, width = width, height = height] { SetScreenSize(width, height); });
  }
  edtScreenSize = new QLineEdit(this);
  size->AddWidget(edtScreenSize, "dxbScreenSizeField");
  connect(edtScreenSize, &QLineEdit::editingFinished, this, [this] { ScreenSizeEntered(edtScreenSize->text()); });

  QAction* reload = AddBasicAction("actReloadPension", "Reload Pension");
  reload->setShortcut(QKeySequence("Ctrl+Alt+P"));
  reload->setEnabled(false);
  addAction(reload);
  CreatePensionPlanGroup();

  kui::RibbonGroup* tools = FDebugTab->AddGroup("dxbDebugTools", "Tools");
  QAction* clear = AddBasicAction("actClearPersonalData", "Clear All Personal Data");
  QAction* erase = AddBasicAction("actEraseSSNs", "Erase All SSNs from DB");
  QAction* saveConfig = AddBasicAction("actSaveConfig", "Save Config");
  QAction* autoBackup = AddBasicAction("actAutoBackup", "Auto-Backup");
  QAction* raise = AddBasicAction("actRaiseException", "Raise Exception");
  QAction* folder = AddBasicAction("actOpenDBFolder", "Open DB Folder");
  QAction* clearOnExit = AddBasicAction("actClearDBConfigOnExit", "Clear &DB Config Settings on Exit");
  clearOnExit->setCheckable(true);
  QAction* freeReports = AddBasicAction("actFreeReportDialog", "Free Report Dialog");
  QAction* saveAll = AddBasicAction("actSaveAllExceptions", "Save all Exceptions to File");
  saveAll->setCheckable(true);
  QAction* resetMenu = AddBasicAction("actResetMenuToDefault", "Reset Menu to Default");
  QAction* scriptLog = findChild<QAction*>("actShowScriptLog");
  for (QAction* action :
       {clear, erase, scriptLog, freeReports, saveAll, saveConfig, autoBackup, raise, folder, clearOnExit, resetMenu})
    if (action) tools->AddButton(action, "dxb" + action->objectName().mid(3), kui::ButtonSize::Small);
  connect(clear, &QAction::triggered, this, [this] {
    if (AskStop("Are you sure you want to clear all personal data from the database? This action is irreversable.",
                "Clear Personal Data"))
      GetMasterDM().ClearPersonalData();
  });
  connect(erase, &QAction::triggered, this, [this] {
    if (!AskStop("Action is irreversable. Please click 'Yes' to continue.",
                 "Erase All Social Security Numbers from Database"))
      return;
    GetMasterDM().EraseSSNs();
    UpdateTabState();
  });
  connect(freeReports, &QAction::triggered, this, [this] {
    Backstage().FreeReportCentre();
    UpdateTabState();
  });
  connect(saveAll, &QAction::triggered, this, [](bool aOn) { SetSaveAllExceptions(aOn); });
  connect(saveConfig, &QAction::triggered, this, [this] {
    GetMasterDM().SaveConfig();
    SaveWindowPosition();
  });
  connect(clearOnExit, &QAction::triggered, this, [](bool aOn) { GetMasterDM().SetClearDBConfigOnExit(aOn); });
  connect(autoBackup, &QAction::triggered, this, [this] {
    const bool connected = FDBAccess && FDBAccess->Connected();
    bool cancel = false;
    RunAutoBackup(cancel, true);
    if (connected && !FDBAccess->Connected()) ConnectAndLogin(true, -1);
  });
  connect(raise, &QAction::triggered, this, [this] {
    QMetaObject::invokeMethod(
        this, [] { throw std::runtime_error("Manually created exception in debug mode"); }, Qt::QueuedConnection);
  });
  connect(resetMenu, &QAction::triggered, this, [this] { ResetMenuToDefault(); });
  connect(folder, &QAction::triggered, this, [this] {
    if (FDBAccess) DesktopOpen(QFileInfo(QString::fromStdString(FDBAccess->DatabasePath())).absolutePath().toStdString());
  });

  CreateDebugConnectionGroups();

  auto* toggle = new TDebugTabToggle(*this);
  RibbonBar().installEventFilter(toggle);
  if (pbClientsName) pbClientsName->installEventFilter(toggle);
  FDebugTabToggle = toggle;
}

bool TfrmMaster::DebugTabsShown() const { return FDebugTab && FDebugTab->TabVisible(); }

void TfrmMaster::SetDebugTabsShown(bool aShown) {
  const bool shown = aShown && FAgent.AdminRights;
  RibbonBar().SetTabVisible(FDebugTab, shown);
  RibbonBar().SetTabVisible(FDebugConnectionsTab, shown);
}

void TfrmMaster::ToggleDebugTabs() {
  if (!FAgent.AdminRights) return;  // the erasures and connection settings are an administrator's
  SetDebugTabsShown(!DebugTabsShown());
}

void TfrmMaster::UpdateDebugTabState() {
  if (QAction* a = findChild<QAction*>("actInDebugMode")) a->setChecked(IsDebugMode());
  if (QAction* a = findChild<QAction*>("actEraseSSNs")) {
    bool any = false;
    try {
      any = MasterDMCreated() && GetMasterDM().HasSSNumbers();
    } catch (const std::exception&) {
    }
    a->setEnabled(any);
  }
  if (QAction* a = findChild<QAction*>("actDebugLogging")) a->setChecked(IsLoggingOn());
  if (QAction* a = findChild<QAction*>("actSupportActive")) a->setChecked(GetINIFileConfig().SupportMode());
  if (QAction* a = findChild<QAction*>("actFreeReportDialog")) a->setEnabled(Backstage().ReportCentre() != nullptr);
  if (QAction* a = findChild<QAction*>("actSaveAllExceptions")) a->setChecked(SaveAllExceptions());
  UpdateReloadPension();
  edtScreenSize->setText(QString::asprintf("%d x %d", width(), height()));
}

void TfrmMaster::SetScreenSize(int aWidth, int aHeight) {
  setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
  resize(aWidth, aHeight);
}

void TfrmMaster::ScreenSizeEntered(const QString& aText) {
  const auto read = ReadScreenSize(aText);
  if (const auto* message = std::get_if<QString>(&read)) {
    kui::Dialogs::current().information(*message);
    return;
  }
  const TScreenSize size = std::get<TScreenSize>(read);
  SetScreenSize(size.Width, size.Height);
}

}  // namespace kivu
