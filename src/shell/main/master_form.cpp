#include "shell/main/master_form.h"
#include "shell/main/crash_hooks.h"
#include "shell/main/master_trace.h"
#include "shell/main/start_up.h"
#include "shell/main/client_name_strip.h"
#include "shell/main/main_panel_pictures.h"
#include "shell/print/report_archive_check.h"

#include "shell/startup_registration.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QToolButton>
#include <filesystem>

#include "db/access/db_access.h"
#include "db/access/db_errors.h"
#include "db/access/db_program_options.h"
#include "datamodules/master_dm.h"
#include "db/upgrade/update_kivu_db.h"
#include "model/tsp/settings/tsp_annuity_rate_config.h"
#include "model/tsp/settings/tsp_annuity_rate_updater.h"
#include "platform/async/ui_queue.h"
#include "plans/pension_manager.h"
#include "settings/config.h"
#include "settings/fb_conn_lib_config.h"
#include "settings/main_form_position.h"
#include "shared/integer_list.h"
#include "settings/sysinfo/system_info.h"
#include "shell/main/machine_settings.h"
#include "shell/services/update_commands.h"
#include "shell/main/ribbon_state.h"
#include "shell/main/master_backstage.h"
#include "shell/main/lose_config_data.h"
#include "settings/mru_clients_setup.h"
#include "settings/system_setup.h"
#include "shared/cmdline.h"
#include "shared/diag_logger.h"
#include "shared/text_utils.h"
#include "shared/rtl/exceptions.h"
#include "db/access/fb_client_lib.h"
#include "shell/main/splash_screen.h"
#include "shell/main/support_databases.h"
#include "shell/tools/script_log_form.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/idle.h"
#include "ui/framework/kui_timer.h"
#include "ui/framework/mdi_host.h"
#include "ui/framework/message_sink.h"
#include "ui/framework/qt_text.h"
#include "ui/framework/ribbon.h"
#include "ui/framework/ribbon_bar_setup.h"
#include "ui/framework/status_bar.h"

namespace kivu {

QPointer<TfrmMaster> frmMaster;

namespace {

std::string Format1(const char* aFormat, const std::string& a) {
  return QString::asprintf(aFormat, a.c_str()).toStdString();
}

std::string Format2(const char* aFormat, const std::string& a, const std::string& b) {
  return QString::asprintf(aFormat, a.c_str(), b.c_str()).toStdString();
}

}  // namespace

TMainWindowPlacement MainWindowPlacement(const TMainFormPostion& aSaved, int aMonitorTop, int aMonitorBottom) {
  TMainWindowPlacement p;
  p.Left = aSaved.Left();
  p.Top = aSaved.Top();
  p.Width = aSaved.Width();
  p.Height = aSaved.Height();
  if (p.Top < aMonitorTop || p.Top > aMonitorBottom - 300) p.Top = aMonitorTop;
  p.WindowState = aSaved.WindowState() == 1 ? 2 : aSaved.WindowState();
  return p;
}

TFBLibFileType ClientLibTypeInForce(TFBLibFileType aStored) {
  if (FBLibAvailable(aStored)) return aStored;
  const TFBLibFileType other = OtherFBLibType(aStored);
  return FBLibAvailable(other) ? other : aStored;
}

bool KeepClientLibSwitch(TFBLibFileType aSwitched, bool aConnected) { return aConnected && FBLibAvailable(aSwitched); }

TfrmMaster::TfrmMaster(QWidget* aParent) : kui::MainFrame(aParent) {
  Trace("Create");
  if (IsShowStartMsgs()) kui::ShowMessage("1. Constructing main form.");
  SetSplashStatus("Creating Main Form");
  try {
    setObjectName("frmMaster");
    ConfigControls();
    setMinimumSize(400, 300);
    FStartChecks.Created(TStartChecks::TClock::now());
    // The crash reporter's exception and send events.
    MainWindowCreated();
    InstallMainWindowCrashEvents();
    // Once per run: a newer TSP annuity interest rate from the server, when
    // the settings ask for one. The settings are looked up again when the
    // answer is stored, on this thread.
    FStartChecks.StartTSPAnnuityWorker = [] {
      TTSPAnnuityInterestRateUpdater::StartWhenDue([]() -> TTSPAnnuityInterestRateConfig* {
        TConfig* config = GetConfig();
        return config ? config->Get<TTSPAnnuityInterestRateConfig>("TSPAnnuity") : nullptr;
      });
    };
    // Once per run: the update check, when the update settings say one is due.
    FStartChecks.UpdateCheck = [this] {
      const TUpdateCommands& updates = UpdateCommands();
      if (updates.CheckDue && updates.CheckDue()) CheckForUpdates(false);
    };
    // Once per run: the report archive's thresholds; a move to files runs
    // on in the background and goes with this window.
    FStartChecks.CheckReportArchive = [this] { CheckReportArchive(this); };
    if (TConfig* config = GetConfig()) {
      FRibbonBarSetup = config->Get<TRibbonBarSetup>("Ribbonbar");
      FMRUSetup = config->Get<TMRUClientsSetup>("MRU");
    }
    alPrograms = new QObject(this);
    alPrograms->setObjectName("alPrograms");

    kui::RibbonTab* home = RibbonBar().AddTab("tabHome", "Home", "H");
    FHomeTab = home;
    connect(&Mdi(), &kui::MdiHost::ChildActivated, this, [this](QWidget* aChild) { MergeChildRibbon(aChild); });
    FClientPrograms = home->AddGroup("dxbClientPrograms", "Client Programs");
    connect(FClientPrograms->CaptionButton(), &QToolButton::clicked, this, [this] { EditSetup(kRibbonBarSetupPage); });
    FGroupPrograms = home->AddGroup("dxbGroupPrograms", "Group Programs");
    // The basics work with or without a connection: "Exit" (on "Close
    // Programs"), "Config..." and "DB Connection" (on "Setup"), and the
    // script log (on "Debug").
    FBasicItems = {AddBasicAction("actExit", "Exit"), AddBasicAction("actConfig", "Config..."),
                   AddBasicAction("actDBConnection", "DB Connection")};
    auto* showScriptLog = AddBasicAction("actShowScriptLog", "Show Script Log...");
    addAction(showScriptLog);
    FBasicItems.push_back(showScriptLog);
    connect(showScriptLog, &QAction::triggered, this, [this] { ShowScriptLog(); });
    connect(FBasicItems[0], &QAction::triggered, this, &QWidget::close);
    connect(FBasicItems[1], &QAction::triggered, this, [this] { EditSetup(); });
    connect(FBasicItems[2], &QAction::triggered, this, [this] { EditDBConnection(); });
    CreateCloseCommands();
    CreateHelpCommand();
    CreateClientCommands();
    CreateSetupTab();
    CreateAppearanceTab();
    SetSplashStatus("Configuring Screen");

    CreateStatusBar();
    const QFileInfo exe(QCoreApplication::applicationFilePath());
    Status().setToolTip(QString("Version: %1; Program Date: %2")
                            .arg(QCoreApplication::applicationVersion(),
                                 QLocale::c().toString(exe.lastModified().date(), "MMMM d, yyyy")));
    kui::OnIdle(this, [this] { IdleHandler(); });
    UpdateMenuControls(false, false);
    ReadDatabaseODSVersion = [](TDBAccess& aDB) { return aDB.DatabaseODSVersion(); };
    ShowFormatWindow = [this] { ShowUpdateDBWindow(); };
    tmrCheckDBVersion = new kui::Timer(this, 2500, false);
    tmrCheckDBVersion->setObjectName("tmrCheckDBVersion");
    tmrCheckDBVersion->OnTimer = [this] { CheckDBVersionTick(); };
    CreateBackstage();
    CreateClientPage();
    CreateMainPanel();
    CreateDebugTabs();  // after the client-name strip, which toggles them
    FWindowReady = true;
    if (IsShowStartMsgs()) kui::ShowMessage("2. Main Form Constructed.");

    TDBAccessOptions options;
    options.AppVersion = GetAppVersion();
    options.ExeDate = GetEXEDate();
    FDBAccess = std::make_unique<TDBAccess>(TDBConnectionParams{}, ProgramDBAccessOptions(options));
    // The strip names the client only while the database is open.
    FDBAccess->SetOnDBConnStatusChanged([strip = QPointer<QWidget>(pbClientsName)](TDBAccess&) {
      if (strip) QMetaObject::invokeMethod(strip.data(), qOverload<>(&QWidget::update), Qt::QueuedConnection);
    });
    FDBAccess->SetClientLibType(ClientLibTypeInForce(GetFBConnLibConfig().ClientDBLibFileType()));
    // A switch of the client library is kept only once the other library
    // opened the database (ConnectToDataStore stores it then).
    FDBAccess->SetOnClientLibTypeSwitched([this](TFBLibFileType aType) { FSwitchedLibType = aType; });
    SetMasterDBAccess(FDBAccess.get());
    // The calculators' own data modules (the gap analysis's among them) work
    // on the same connection.
    SetDBAccess(FDBAccess.get());
    SetLoseConfigDataPrompt(AskLoseConfigData);
  } catch (...) {
    HideSplash();
    Trace("TfrmKIVUMaster.Create failed");
    throw;
  }
}

QAction* TfrmMaster::AddBasicAction(const QString& aName, const QString& aCaption) {
  auto* action = new QAction(aCaption, this);
  action->setObjectName(aName);
  return action;
}

void TfrmMaster::ConfigControls() {
  FSmallImages.Clear();
  FLargeImages.Clear();
  FErrorImageIndex = kui::AddPNGResourceToImageList(FSmallImages, "ERROR_16");
  kui::AddPNGResourceToImageList(FLargeImages, "ERROR_32");
  for (const char* name : {"EDIT", "OPEN", "DOWNLOAD", "SAVE", "DB_ADD", "RECYCLE", "PRINT_REPORT", "CONFIG", "DRAW_PEN",
                           "CANCEL", "WINDOW_CLOSE", "RETIRE_PLAN", "EMPLOYER", "DB_CONNECT", "CAMERA", "COLOR_PALLET"}) {
    kui::AddPNGResourceToImageList(FSmallImages, QString("%1_16").arg(name));
    kui::AddPNGResourceToImageList(FLargeImages, QString("%1_32").arg(name));
  }
}

void TfrmMaster::DoShow() {
  if (IsShowStartMsgs()) kui::ShowMessage("3. Starting DoShow.");
  try {
    setWindowTitle(kCaption);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect monitor = screen ? screen->geometry() : QRect(0, 0, 1920, 1080);
    const TMainWindowPlacement p =
        MainWindowPlacement(SavedMainFormPosition(), monitor.top(), monitor.bottom() + 1);
    setGeometry(p.Left, p.Top, p.Width, p.Height);
    if (IsShowStartMsgs()) kui::ShowMessage("4. Finsihed DoShow--posting for after show");
    FAfterShowDone = false;
    if (p.WindowState == 2) showMaximized();
    else showNormal();
  } catch (const std::exception& e) {
    Trace(std::string("DoShow: ") + e.what());
    if (!isVisible()) show();
  }
}

void TfrmMaster::resizeEvent(QResizeEvent* aEvent) {
  kui::MainFrame::resizeEvent(aEvent);
  if (tmrUpdateStatusBar && !FClosing) UpdateStatusPanelWidths();
}

void TfrmMaster::showEvent(QShowEvent* aEvent) {
  kui::MainFrame::showEvent(aEvent);
  SetApplicationMainWindow(this);
  async::enqueueInUiThread(
      [this] {
        try {
          AfterShow();
        } catch (const std::exception& e) {
          // Nothing may leave an event handler: the crash reporter takes it.
          QApplication::restoreOverrideCursor();
          HideSplash();
          const bool startingUp = !FAfterShowDone;
          if (OnUnhandledException) OnUnhandledException(e);
          // A start-up that failed leaves a window without a database: the
          // program ends, saying so in its exit code.
          if (startingUp) EndProgram(kExitStartUpFailed);
        }
      },
      this);
}

void TfrmMaster::AfterShow() {
  if (FAfterShowDone) return;
  if (IsShowStartMsgs()) kui::ShowMessage("5. Starting AfterShow.");
  // What start-up could not recover is said before the database opens.
  ReportStartupRecoveryProblems();
  ReportUnattendedCloseProblems();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  if (!ConnectAndLogin(false, -1)) {
    QApplication::restoreOverrideCursor();
    if (TConfig* config = GetConfig()) config->SetSaveOnExit(true);
    return;
  }
  SetSplashStatus("Configuring Toolbar");
  if (frmSplashScreen) {
    frmSplashScreen->OnClose = [this] { EnableProgramActions(); };
    CloseSplashScreen();
  } else {
    EnableProgramActions();
  }
  FAfterShowDone = true;
  QApplication::restoreOverrideCursor();
  if (TConfig* config = GetConfig()) config->SetSaveOnExit(true);
  Status().SetPanelText(0, QString("   Welcome to ") + windowTitle());
  tmrUpdateStatusBar->SetEnabled(false);
  tmrUpdateStatusBar->SetEnabled(true);
  UpdateStatusBar();
  UpdateDateTimePanel();
  if (IsShowStartMsgs()) kui::ShowMessage("6. After AfterShow");
  ApplySkin();
  RestoreProgramOptions();  // "Minimize Header" and "Hide Tabs" as the last run left them
  CreateProgramList(true);
  GetMasterDM().UpdatePensionPlanList();
  UpdateCloseActions(Mdi().ChildCount());
  if (TConfig* config = GetConfig()) {
    const TSystemSetup* system = config->Get<TSystemSetup>("System");
    RestoreShownQuickAccessToolbar(config->INIFile(), RibbonBar(), system && system->ShowQuickAccessToolbar());
    ReadRibbonBarState(config->INIFile(), RibbonBar());
  }
  tmrCheckDBVersion->SetEnabled(false);
  tmrCheckDBVersion->SetEnabled(true);
  FLoadPensionFileStamp = CurrentPlanFileStamp();
  // The company logo and menu follow the logged-in adviser; the backdrop glides from here on.
  if (FMainPanelPictures) FMainPanelPictures->AfterShow();
}

bool TfrmMaster::ConnectAndLogin(bool aLoadClient, int aClientID) {
  SetSplashStatus("Connecting to Database");
  CloseChildren();
  std::string userName, password;
  RememberedLogin(userName, password);
  UpdateMenuControls(false, false);
  if (!ConnectToDB(userName, password)) return false;
  SetLoggedInAgent({});
  bool loggedIn = false;
  try {
    TLoggedInAgent agent;
    loggedIn = AgentLogin().LoginAgent(*FDBAccess, false, false, password, userName, agent);
    if (loggedIn) SetLoggedInAgent(agent);
  } catch (const std::exception& e) {
    Trace(std::string("LoginAgent: ") + e.what());
  }
  if (!loggedIn) {
    ShowErrorMsg("Unable to connect to database.", "Unable to connect");
    UpdateMenuControls(false, true);
    return false;
  }
  GetMasterDM().SetAgentID(FAgent.AgentID);
  HookMasterDMEvents();
  for (;;) {
    try {
      LoadPlanSourceAndClient();
      break;
    } catch (const std::exception& e) {
      QApplication::restoreOverrideCursor();
      HideSplash();
      const TModalResult answer = kui::Dialogs::current().message(
          Q("The following exception occured opening the database:\r\n" + std::string(e.what()) + "\r\n\r\n" +
            "Do you want to try to force a full-database upgrade? (If not, pressing 'No' will allow sending a bug "
            "report to Osprelle Solutions\u00AE)"),
          "Exception Opening Database", kui::MsgIcon::Warning, kui::mbYes | kui::mbNo, kui::mbYes);
      if (answer != mrYes) {
        UpdateMenuControls(false, true);
        throw;
      }
      // A full upgrade over every step, as "/UpdateDB" runs it, then the loading again.
      FDBAccess->UpdateDB(true, {}, RunSchemaUpgrade);
      if (!FDBAccess->Connected()) FDBAccess->Connect();
    }
  }
  UpdateMenuControls(true, true);
  if (aLoadClient) {
    const TSystemSetup* system = GetConfig() ? GetConfig()->Get<TSystemSetup>("System") : nullptr;
    LoadClientFile(aClientID >= 1 ? aClientID : (system ? system->FileNumber() : 0));
  }
  FStartChecks.LoginSucceeded();
  return true;
}

void TfrmMaster::LoadPlanSourceAndClient() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  struct Restore {
    ~Restore() { QApplication::restoreOverrideCursor(); }
  } restore;
  if (HasCmdLineParam("/PensionFile")) {
    const std::string file = GetCmdLineValue("/PensionFile");
    if (!file.empty()) SetPensionFileName(file);
    SetPensionSource(true);
  } else {
    SetPensionSource(false);
  }
  static bool failedOnce = false;
  if (!failedOnce && HasCmdLineSwitch(kThrowOpeningDatabaseSwitch)) {
    failedOnce = true;
    throw EKIVUException("The client file could not be read on purpose.");
  }
  const TSystemSetup* system = GetConfig() ? GetConfig()->Get<TSystemSetup>("System") : nullptr;
  GetMasterDM().LoadFile(system ? system->FileNumber() : 0);
}

bool TfrmMaster::ConnectToDB(std::string& aUserName, std::string& aPassword) {
  bool tried = false;
  for (;;) {
    if (tried) {
      const bool ok = ConnectionDialog ? ConnectionDialog(aUserName, aPassword) : false;
      if (!ok) {
        // At start-up the program ends without a database: a failure code.
        if (!FAfterShowDone) FExitCode = kExitConnectionCancelled;
        kui::PostClose(this);
        return false;
      }
      StoreRememberedLogin(aUserName, aPassword);
    }
    try {
      ConnectToDataStore();
    } catch (const EEncryptedDatabase& e) {
      ShowErrorMsg(e.what(), "Database Encrypted");
      EndProgram(kExitDatabaseRefused);
      return false;
    } catch (const ENotSingleConnection& e) {
      ShowErrorMsg(e.what(), "Multiple Users");
      EndProgram(kExitDatabaseRefused);
      return false;
    }
    if (!FDBAccess->Connected() && !FClosing && FOlderFormatFile) {
      ShowErrorMsg(kOlderFormatMessage, "Database Format");
    } else if (!FDBAccess->Connected() && !FClosing) {
      switch (FDBAccess->ErrorCode()) {
        case 102:
          ShowErrorMsg(Format1("Could not connect to the database software. Please check that it is installed and "
                               "configured correctly.\r\n\r\n(Exception: %s)",
                               FDBAccess->Error()),
                       "Database Unavailable");
          EndProgram(kExitDatabaseUnavailable);
          return false;
        case 101:
          // A file that is there but cannot be opened is damaged, not missing.
          if (std::error_code ec; !ClientConnectionFromSettings().Remote() &&
                                  std::filesystem::is_regular_file(FDBAccess->DatabasePath(), ec))
            ShowErrorMsg(Format2("The database file (%s) is damaged and cannot be opened. Restore it from a backup "
                                 "or choose another database.\r\n\r\n(%s)",
                                 FDBAccess->DatabasePath(), FDBAccess->Error()),
                         "Database Damaged");
          else
            ShowErrorMsg(Format2("Unable to locate the database file (%s). Check the database connection "
                                 "configuration.\r\n\r\n(Exception: %s)",
                                 FDBAccess->DatabasePath(), FDBAccess->Error()),
                         "Unable to Locate Database");
          break;
        case 103:
          ShowErrorMsg(Format1("There was a network error connecting to the database. Error was: %s",
                               FDBAccess->Error()),
                       "Network Error");
          break;
        default:
          UpdateMenuControls(false, true);
          ShowErrorMsg(Format1("The database could not be opened: %s", FDBAccess->Error()),
                       "Database Connection Error");
      }
    }
    tried = true;
    if (FDBAccess->Connected()) return true;
  }
}

void TfrmMaster::ConnectToDataStore() {
  TDBConnectionParams params = ClientConnectionFromSettings();
  if (params.UserName.empty()) params.UserName = TDBConnectionParams{}.UserName;
  const TFBLibFileType libType = FDBAccess->ClientLibType();
  params.LibType = libType;
  FDBAccess->SetConnectionParams(params);
  FSwitchedLibType.reset();
  FOlderFormatFile = false;
  // A local file that is not there has nothing to upgrade: connecting
  // reports it as a missing file, which the connection dialog can mend.
  const bool missingLocalFile =
      !params.Remote() && !std::filesystem::exists(params.DatabasePath);
  if (!missingLocalFile)
    UpgradeClientDatabase(*FDBAccess, [this](const std::string& aMessage) {
      SetSplashStatus("Updating Database: " + aMessage);
    });
  if (FDBAccess->ErrorCode() == 0) FDBAccess->Connect();
  if (FSwitchedLibType) {
    if (KeepClientLibSwitch(*FSwitchedLibType, FDBAccess->Connected()))
      GetFBConnLibConfig().SetClientDBLibFileType(*FSwitchedLibType);
    else {
      // The file asked for the other library, which this installation lacks.
      FOlderFormatFile = !FDBAccess->Connected() && !FBLibAvailable(*FSwitchedLibType);
      FDBAccess->SetClientLibType(libType);  // the next try uses the library that exists
    }
    FSwitchedLibType.reset();
  }
  if (FDBAccess->Connected() && GetMasterDM().CheckDBEncrypted())
    throw EEncryptedDatabase("Database is encrypted, unable to process encrypted database.\rContact Osprelle "
                             "Solutions\u00AE for help.");
}

void TfrmMaster::LoadClientFile(int aClientID) {
  if (FMRUSetup) FMRUSetup->AddMRUID(aClientID);
  GetMasterDM().LoadFile(aClientID);
}

void TfrmMaster::ResetConnection() {
  CloseChildren();
  if (FDBAccess->Connected()) FDBAccess->Disconnect();
  ConnectAndLogin(true, -1);
}

void TfrmMaster::CloseChildren() {
  const QList<QWidget*> children = Mdi().Children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) delete *it;
}

void TfrmMaster::UpdateMenuControls(bool aEnabled, bool aKeepBasics) {
  for (QAction* action : findChildren<QAction*>()) action->setEnabled(aEnabled);
  UpdateBatchPrintCommand();
  if (aKeepBasics && !aEnabled)
    for (QAction* action : FBasicItems) action->setEnabled(true);
  if (aEnabled) {
    // The close commands need a calculator; the plan reload waits for a plan file that changed.
    UpdateCloseActions(static_cast<int>(GetCalculatorWindows(false).size()));
    if (QAction* reload = findChild<QAction*>("actReloadPension")) reload->setEnabled(false);
  }
}

void TfrmMaster::EnableProgramActions() {
  const bool connected = FDBAccess && FDBAccess->Connected();
  for (QAction* action : FCalculatorActions) action->setEnabled(connected);
}

void TfrmMaster::EnableAllPrograms(bool aEnabled) {
  for (QAction* action : FCalculatorActions) action->setEnabled(aEnabled);
  RibbonBar().update();
}

void TfrmMaster::CreateProgramList(bool aEnable) {
  Trace("CreateProgramList");
  for (QToolButton* button : FProgramButtons) delete button;
  FProgramButtons.clear();
  for (QAction* action : FCalculatorActions) delete action;
  FCalculatorActions.clear();
  const bool enabled = aEnable && FDBAccess->Connected();
  const TSystemSetup* system = GetConfig() ? GetConfig()->Get<TSystemSetup>("System") : nullptr;
  TProgramListOptions options;
  options.LargeIconCount = system ? system->LargeIconCount() : 0;
  options.ShowArchivedCalculators = system && system->ShowArchivedCalculators();
  options.RibbonBarSetup = FRibbonBarSetup;
  const std::vector<TProgramListEntry> entries = ProgramListEntries(CalculateFormClasses(), options);
  const auto ownerHas = [this](const std::string& aName) { return findChild<QObject*>(Q(aName)) != nullptr; };
  const auto actionsHave = [this](const std::string& aName) {
    return alPrograms->findChild<QObject*>(Q(aName), Qt::FindDirectChildrenOnly) != nullptr;
  };
  std::vector<std::string> keyTips;
  int position = 0;
  for (const TProgramListEntry& entry : entries) {
    const TCalculateFormClass& cls = *entry.Class;
    if (IsLoggingOn())
      Trace(QString::asprintf("Creating Program Menu [%d] %s", position, cls.ClassName().c_str()).toStdString());
    ++position;
    const QImage small = cls.ClassGetBitmap(16);
    const int smallIndex = small.width() == FSmallImages.ImageSize().width()
                               ? kui::AddMaskedBitmap(FSmallImages, QPixmap::fromImage(small))
                               : FErrorImageIndex;
    const QImage large = cls.ClassGetBitmap(32);
    const int largeIndex = large.width() == FLargeImages.ImageSize().width()
                               ? kui::AddMaskedBitmap(FLargeImages, QPixmap::fromImage(large))
                               : 0;
    const std::string caption = entry.Small ? cls.ClassGetShortName() : cls.ClassGetName();
    auto* action = new QAction(Q(caption), alPrograms);
    action->setObjectName(Q(MakeComponentName("act" + caption, ownerHas, actionsHave)));
    if (cls.ClassGetShortCut() != 0) action->setShortcut(QKeySequence(cls.ClassGetShortCut()));
    action->setIcon(FLargeImages.Icon(largeIndex));
    action->setProperty("kivuSmallImage", smallIndex);
    action->setProperty("kivuProgramClass", Q(cls.ClassName()));
    action->setEnabled(enabled);
    // The program's button, its shortcut and its key tip all open the program.
    connect(action, &QAction::triggered, this, [this, program = &cls] { OpenProgram(program); });
    addAction(action);
    FCalculatorActions.push_back(action);
    kui::ScreenTip tip{Q(cls.ClassGetName()), Q(cls.ClassCalcDescription()), {}};
    const QImage picture = cls.ClassGetBitmap(128);
    if (picture.width() == 128) tip.Picture = picture;
    kui::RibbonGroup* bar = entry.Group ? FGroupPrograms : FClientPrograms;
    QToolButton* button =
        bar->AddButton(action, Q(MakeComponentName("dxblb" + action->text().toStdString(), ownerHas)),
                       ProgramLinkLargeOnly(entry, options.LargeIconCount) ? kui::ButtonSize::Large
                                                                           : kui::ButtonSize::Small,
                       tip);
    if (entry.Small) button->setIcon(FSmallImages.Icon(smallIndex));
    button->setText(Q(cls.ClassGetShortName()));
    keyTips.push_back(cls.ClassKeyTip());
    FProgramButtons.push_back(button);
  }
  ShortenKeyTips(keyTips);
  for (size_t i = 0; i < FProgramButtons.size(); ++i) kui::Ribbon::SetKeyTip(FProgramButtons[i], Q(keyTips[i]));
  bool anyClient = false, anyGroup = false;
  for (const TProgramListEntry& entry : entries) (entry.Group ? anyGroup : anyClient) = true;
  FClientPrograms->setVisible(anyClient);
  // "Batch Print..." sits in the group bar: it shows the bar by itself.
  const QAction* batch = findChild<QAction*>("actBatchPrint");
  FGroupPrograms->setVisible(anyGroup || (batch && batch->isVisible()));
}

void TfrmMaster::ShowErrorMsg(const std::string& aText, const std::string& aCaption) {
  if (FClosing) return;
  CloseSplashScreen();
  kui::Dialogs::current().message(Q(aText), Q(aCaption), kui::MsgIcon::Error, kui::mbOK, kui::mbOK);
}

void TfrmMaster::SetSplashStatus(const std::string& aText) {
  if (frmSplashScreen) frmSplashScreen->SetStatus(Q(aText));
}

void TfrmMaster::CloseSplashScreen() {
  if (frmSplashScreen) frmSplashScreen->AlphaBlendClose();
}

void TfrmMaster::HideSplash() {
  if (frmSplashScreen) frmSplashScreen->hide();
}

void TfrmMaster::EndProgram(int aExitCode) {
  FExitCode = aExitCode;
  FClosing = true;
  QCoreApplication::exit(aExitCode);
}

void TfrmMaster::CreateBackstage() {
  TBackstageHost host;
  host.CloseChildren = [this] { CloseChildren(); };
  host.LoadClientFile = [this](int aClientID) { LoadClientFile(aClientID); };
  host.OpenProgram = [this](const TCalculateFormClass* aClass) { OpenProgram(aClass); };
  host.CheckForChangesToSave = [this](bool aOnlyActive) { return CheckForChangesToSave(aOnlyActive) != mrCancel; };
  host.CalculatorActions = [this] { return FCalculatorActions; };
  host.RefreshClientPage = [this] { UpdateClientPage(); };
  host.StartSplashFade = [this] { CloseSplashScreen(); };
  host.GroupClientIDs = [](int aGroupID) {
    TIntegerList ids;
    GetMasterDM().GetGroupClientIDs(aGroupID, ids);
    std::vector<int> list;
    for (int i = 0; i < ids.Count(); ++i) list.push_back(ids[i]);
    return list;
  };
  host.MasterDM = []() -> TdmMaster* { return MasterDMCreated() ? &GetMasterDM() : nullptr; };
  host.SaveChangedClient = [this] {
    if (MasterDMCreated() && HasDataChanged(false)) SaveClientData(false);
  };
  host.DBAccess = [this] { return FDBAccess.get(); };
  host.DBBackup = [this] { DBBackup(); };
  host.DBRestore = [this] { DBRestore(); };
  host.ImportFromFile = [this] { ImportFromFile(); };
  host.ImportFromDB = [this] { ImportFromDB(); };
  host.FormFiller = [this] { ShowFormFiller(); };
  host.BackupRestoreEnabled = [] { return ClientDatabaseOnThisMachine(); };
  host.DatabaseState = [this] {
    TOtherPageDatabase state;
    state.Connected = FDBAccess && FDBAccess->Connected();
    state.ODSVersion = DatabaseODSVersion();
    state.ConnectionType = FDBAccess ? FDBAccess->ConnectionType() : TDBConnectionTypeEnum::dbctNone;
    state.LibLoads = TDBAccess::CanLoadFB3Lib();
    return state;
  };
  // The open client's changes are saved and its windows closed before the
  // connection goes; the same client opens again afterwards.
  auto clientID = std::make_shared<int>(-1);
  host.DisconnectData = [this, clientID] {
    *clientID = MasterDMCreated() ? static_cast<int>(GetMasterDM().ClientID()) : -1;
    DisconnectDataAsk({}, true);
  };
  host.ConnectData = [this, clientID] { ConnectAndLogin(true, *clientID); };
  host.HelpFolder = [] { return ProgramHelpFolder(); };
  FBackstage = new TMasterBackstage(*this, std::move(host));
}

TfrmScriptLog* TfrmMaster::ScriptLog() const { return FScriptLog; }

void TfrmMaster::ShowScriptLog() {
  if (!FScriptLog) FScriptLog = new TfrmScriptLog(this);
  // The log is of scripts run in debug mode: opening it presses the button.
  if (QAction* debugMode = findChild<QAction*>("actInDebugMode"); debugMode && !debugMode->isChecked()) {
    debugMode->setChecked(true);
    SetDebugMode(true);
    UpdateReloadPension();
  }
  FScriptLog->show();
  FScriptLog->raise();
  FScriptLog->activateWindow();
}

void TfrmMaster::IdleHandler() { FStartChecks.Idle(TStartChecks::TClock::now(), FClosing); }

void TfrmMaster::CheckDBVersionTick() {
  tmrCheckDBVersion->SetEnabled(false);
  const bool connected = FDBAccess->Connected();
  const TFormatTimerStep step =
      FormatTimerStep(FStartChecks.Done(), connected,
                      connected && SameText(DatabaseODSVersion(), TFBConnLibConfig::LatestODSVersion()),
                      connected && AllowDBUpdateToday());
  if (step == TFormatTimerStep::ftsRestart) tmrCheckDBVersion->SetEnabled(true);
  else if (step == TFormatTimerStep::ftsShowFormatWindow && ShowFormatWindow) ShowFormatWindow();
}

QAction* TfrmMaster::ProgramAction(const TCalculateFormClass& aClass) const {
  const QString name = Q(aClass.ClassName());
  for (QAction* action : FCalculatorActions)
    if (action->property("kivuProgramClass").toString() == name) return action;
  return nullptr;
}

}  // namespace kivu
