// The main window's own ribbon commands in the running program: the close
// commands, the "Setup" tab's groups, the "Appearance" tab, the help
// context, the developer tabs (an administrator's only) and their tools.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "client_windows_fixture.h"
#include "plans/container/builtin_resources.h"
#include "plans/pension_manager.h"
#include "settings/ini_file_config.h"
#include "shared/diag_logger.h"
#include "shared/save_all_exceptions.h"
#include "settings/web/server_comm.h"
#include "ui/framework/kui_timer.h"
#include "shared/cmdline.h"
#include "shell/main/master_form.h"
#include "shell/main/screen_size.h"
#include "shell/print/print_pages.h"
#include "shell/startup_registration.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/mdi_host.h"
#include "ui/framework/ribbon.h"
#include "ui/framework/skin_color_mgr.h"
#include "ui/framework/ui_settings.h"

namespace kivu {
namespace {

// Records each message box with its icon and default button, answering from a list.
class TRecordingDialogs : public kui::Dialogs {
public:
  TRecordingDialogs() : FPrevious(&Dialogs::current()) { install(this); }
  ~TRecordingDialogs() override { install(FPrevious); }
  struct Shown {
    QString Text, Caption;
    kui::MsgIcon Icon;
    kui::MsgButtons Buttons;
    kui::MsgButton Default;
  };
  std::vector<Shown> Messages;
  std::vector<TModalResult> Answers;
  TModalResult message(const QString& aText, const QString& aCaption, kui::MsgIcon aIcon, kui::MsgButtons aButtons,
                       kui::MsgButton aDefault) override {
    Messages.push_back({aText, aCaption, aIcon, aButtons, aDefault});
    if (Answers.empty()) return mrOk;
    const TModalResult answer = Answers.front();
    Answers.erase(Answers.begin());
    return answer;
  }
  std::optional<QString> inputBox(const QString&, const QString&, const QString&) override { return {}; }
  std::optional<QString> openFile(const kui::FileDialogSpec&) override { return {}; }
  std::optional<QString> saveFile(const kui::FileDialogSpec&) override { return {}; }

private:
  Dialogs* FPrevious;
};

class RibbonCommands : public test::ClientListFixture {
protected:
  void SetUp() override {
    ClientListFixture::SetUp();
    FMaster = std::make_unique<TfrmMaster>();
    FMaster->DBAccess().SetConnectionParams(FParams);
    FMaster->DBAccess().Connect();
    ASSERT_TRUE(FMaster->DBAccess().Connected()) << FMaster->DBAccess().Error();
    ASSERT_TRUE(GetMasterDM().LoginAgent(false, false, "", ""));
    FMaster->UpdateMenuControls(true, true);
  }
  void TearDown() override {
    FMaster.reset();
    SetCommandLine(std::vector<std::string>{"kivu"});
    ClientListFixture::TearDown();
  }
  void LogIn(bool aAdmin) {
    TLoggedInAgent agent;
    agent.AgentID = GetMasterDM().AgentID();
    agent.AdminRights = aAdmin;
    FMaster->SetLoggedInAgent(agent);
  }
  QAction& Action(const char* aName) {
    QAction* action = FMaster->findChild<QAction*>(aName);
    EXPECT_NE(action, nullptr) << aName;
    return *action;
  }
  bool TabShown(kui::RibbonTab* aTab) {
    const auto tabs = FMaster->RibbonBar().VisibleTabs();
    return std::find(tabs.begin(), tabs.end(), aTab) != tabs.end();
  }
  // The click, then the keys let go: the program takes the keys held from the
  // last input event, and Ctrl+Shift still held at the next adviser login
  // asks whether to lose the adviser's settings (a real window, waiting for
  // ever in the next test).
  void CtrlShiftClickRibbon() {
    QTest::mouseClick(&FMaster->RibbonBar(), Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier, QPoint(5, 5));
    QTest::keyRelease(&FMaster->RibbonBar(), Qt::Key_Shift, Qt::ControlModifier);
    QTest::keyRelease(&FMaster->RibbonBar(), Qt::Key_Control, Qt::NoModifier);
  }
  std::unique_ptr<TfrmMaster> FMaster;
};

TEST_F(RibbonCommands, TheTabsAndGroupsStandInTheirPlaces) {
  std::vector<QString> captions;
  for (kui::RibbonTab* tab : FMaster->RibbonBar().VisibleTabs()) captions.push_back(tab->Caption());
  EXPECT_EQ(captions, (std::vector<QString>{"Home", "Setup", "Appearance"})) << "Quick Tools stays hidden";
  const struct {
    const char* Button;
    const char* Group;
  } places[] = {{"dxbactCloseAll", "dxbClosePrograms"},       {"dxbactCloseCurrent", "dxbClosePrograms"},
                {"dxbactConfig", "dxbSystem"},                {"dxbactDBConnection", "dxbSystem"},
                {"dxbRetirementPlans", "dxbEditors"},         {"dxbactShowStatusBar", "dxbStatusBar"},
                {"dxbactMinimizeHeader", "dxbProgramOptions"}, {"dxbactHideTabs", "dxbProgramOptions"}};
  for (const auto& place : places) {
    QWidget* button = FMaster->RibbonBar().findChild<QWidget*>(place.Button);
    ASSERT_NE(button, nullptr) << place.Button;
    bool inGroup = false;
    for (QWidget* parent = button->parentWidget(); parent && !inGroup; parent = parent->parentWidget())
      inGroup = parent->objectName() == place.Group;
    EXPECT_TRUE(inGroup) << place.Button << " in " << place.Group;
  }
  EXPECT_EQ(FMaster->RibbonBar().findChild<QWidget*>("dxbFile"), nullptr) << "the old File group is gone";
  EXPECT_EQ(Action("actRetirementPlans").shortcut(), QKeySequence("Ctrl+Shift+P"));
  EXPECT_EQ(Action("actReloadPension").shortcut(), QKeySequence("Ctrl+Alt+P"));
  // Commands whose windows are not installed stay hidden; batch printing's
  // are installed at start-up.
  EXPECT_FALSE(Action("actAnnuityProducts").isVisible());
  EXPECT_TRUE(Action("actBatchPrint").isVisible());
  // With no calculator open both close commands are disabled.
  EXPECT_FALSE(Action("actCloseCurrent").isEnabled());
  EXPECT_FALSE(Action("actCloseAll").isEnabled());
}

TEST_F(RibbonCommands, OnlyAnAdministratorReachesTheDeveloperTabs) {
  const struct {
    bool Admin;
    bool Debug;
    bool ShownAtLogin;
    bool ShownAfterClick;
  } cases[] = {
      {false, true, false, false},  // neither "/debug" nor Ctrl+Shift+click
      {false, false, false, false},
      {true, true, true, false},    // the click toggles them off
      {true, false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "admin " << c.Admin << " debug " << c.Debug);
    SetCommandLine(c.Debug ? std::vector<std::string>{"kivu", "/debug"} : std::vector<std::string>{"kivu"});
    LogIn(c.Admin);
    EXPECT_EQ(TabShown(FMaster->DebugTab()), c.ShownAtLogin);
    EXPECT_EQ(TabShown(FMaster->DebugConnectionsTab()), c.ShownAtLogin);
    EXPECT_EQ(Action("actAgents").isVisible(), c.Admin);
    CtrlShiftClickRibbon();
    EXPECT_EQ(TabShown(FMaster->DebugTab()), c.ShownAfterClick);
    EXPECT_EQ(TabShown(FMaster->DebugConnectionsTab()), c.ShownAfterClick);
    FMaster->SetDebugTabsShown(true);
    EXPECT_EQ(TabShown(FMaster->DebugTab()), c.Admin) << "no way around the rights";
    FMaster->SetDebugTabsShown(false);
  }
  LogIn(true);
  FMaster->SetDebugTabsShown(true);
  FMaster->RibbonBar().SetActiveTab(FMaster->DebugTab());
  Action("actHideDebugMenu").trigger();
  EXPECT_FALSE(TabShown(FMaster->DebugTab()));
  EXPECT_EQ(FMaster->RibbonBar().ActiveTab(), FMaster->HomeTab());
}

TEST_F(RibbonCommands, TheHelpContextFollowsTheActiveTab) {
  LogIn(true);
  FMaster->SetDebugTabsShown(true);
  const struct {
    const char* Tab;
    int Context;
  } cases[] = {{"tabHome", 37700}, {"tabSetup", 33300}, {"tabAppearance", 69300}, {"tabDebug", 1061},
               {"tabDebugConnections", 1061}};
  for (const auto& c : cases) {
    auto* tab = FMaster->RibbonBar().findChild<kui::RibbonTab*>(c.Tab);
    ASSERT_NE(tab, nullptr) << c.Tab;
    FMaster->RibbonBar().SetActiveTab(tab);
    EXPECT_EQ(FMaster->HelpContextNow(), c.Context) << c.Tab;
    if (tab != FMaster->HomeTab()) EXPECT_EQ(FMaster->HelpContext(), c.Context) << "taken at the tab change";
  }
}

TEST_F(RibbonCommands, TheSizeFieldReadsWidthByHeight) {
  LogIn(true);
  FMaster->SetDebugTabsShown(true);
  auto* field = FMaster->RibbonBar().findChild<QLineEdit*>("dxbScreenSizeField");
  ASSERT_NE(field, nullptr);
  const struct {
    QString Text;
    bool Maximised;
    QSize Size;  // empty: a message instead
    QString Message;
  } cases[] = {
      {" 1024 x 768 ", false, QSize(1024, 768), {}},
      {"800", false, {}, "Screen size must be entered as : [width] x [height]"},
      {"a x 5", false, {}, "Invalid input for screen size.  Screen size must be entered as : [width] x [height].  "
                           "Size read was (-1x5)"},
      {"800 x 600", true, QSize(800, 600), {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text.toStdString());
    FMaster->setWindowState(Qt::WindowNoState);
    FMaster->resize(900, 700);
    if (c.Maximised) FMaster->setWindowState(Qt::WindowMaximized);
    TRecordingDialogs dialogs;
    FMaster->ScreenSizeEntered(c.Text);
    if (c.Size.isEmpty()) {
      ASSERT_EQ(dialogs.Messages.size(), 1u);
      EXPECT_EQ(dialogs.Messages[0].Text, c.Message);
      EXPECT_EQ(FMaster->size(), QSize(900, 700));
    } else {
      EXPECT_TRUE(dialogs.Messages.empty());
      EXPECT_EQ(FMaster->size(), c.Size);
      EXPECT_FALSE(FMaster->windowState() & Qt::WindowMaximized);
    }
  }
  const auto read = ReadScreenSize("12 x b");
  ASSERT_TRUE(std::holds_alternative<QString>(read));
  EXPECT_TRUE(std::get<QString>(read).endsWith("(12x-1)"));
}

TEST_F(RibbonCommands, AppearanceOptions) {
  kui::TKIVUUISettings& ui = *kui::GetUISettings();
  const bool groups = ui.ShowRibbonTabGroups;
  QAction& minimize = Action("actMinimizeRibbonBar");
  minimize.trigger();
  EXPECT_TRUE(minimize.isChecked());
  EXPECT_TRUE(FMaster->RibbonBar().Minimized()) << "pressed hides the tab groups";
  EXPECT_FALSE(ui.ShowRibbonTabGroups);
  minimize.trigger();
  EXPECT_FALSE(FMaster->RibbonBar().Minimized());
  EXPECT_TRUE(ui.ShowRibbonTabGroups);
  ui.ShowRibbonTabGroups = groups;

  // The skin in other letter case changes nothing.
  FMaster->ApplySkin();
  kui::TSkinColorMgr& colors = *kui::GetSkinColorMgr();
  const int updates = colors.UpdateColorsCount();
  const std::string skin = ui.SkinName;
  auto* gallery = FMaster->RibbonBar().findChild<QComboBox*>("dxbSkinGallery");
  ASSERT_NE(gallery, nullptr);
  emit gallery->textActivated(QString::fromStdString(skin).toLower());
  EXPECT_EQ(ui.SkinName, skin);
  EXPECT_EQ(colors.UpdateColorsCount(), updates);
  // A skin with fewer than two palettes hides "Color Palette".
  auto* palettes = FMaster->RibbonBar().findChild<QComboBox*>("dxbColorPalette");
  ASSERT_NE(palettes, nullptr);
  if (const kui::TSkin* active = colors.ActiveSkin()) EXPECT_EQ(palettes->isHidden(), active->Palettes.size() < 2);
}

TEST_F(RibbonCommands, ProgramOptionsReachTheMdiTabs) {
  QAction& tabs = Action("actHideTabs");
  tabs.trigger();
  EXPECT_FALSE(FMaster->Mdi().TabsVisible());
  tabs.trigger();
  EXPECT_TRUE(FMaster->Mdi().TabsVisible());
}

TEST_F(RibbonCommands, DebugToolsAskBeforeTheyErase) {
  LogIn(true);
  FMaster->SetDebugTabsShown(true);
  const std::int64_t before = FDB->GetRecordCount(nullptr, "ClientInfo", "");
  {
    TRecordingDialogs dialogs;
    dialogs.Answers = {mrNo};
    Action("actClearPersonalData").trigger();
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Caption, "Clear Personal Data");
    EXPECT_EQ(dialogs.Messages[0].Icon, kui::MsgIcon::Error) << "the stop icon";
    EXPECT_EQ(dialogs.Messages[0].Default, kui::mbNo);
  }
  EXPECT_EQ(FDB->GetRecordCount(nullptr, "ClientInfo", ""), before) << "No changes nothing";

  FMaster->RibbonBar().SetActiveTab(FMaster->DebugTab());
  QAction& erase = Action("actEraseSSNs");
  ASSERT_TRUE(GetMasterDM().HasSSNumbers());
  EXPECT_TRUE(erase.isEnabled());
  {
    TRecordingDialogs dialogs;
    dialogs.Answers = {mrYes};
    erase.trigger();
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Default, kui::mbNo);
  }
  EXPECT_FALSE(GetMasterDM().HasSSNumbers());
  EXPECT_FALSE(erase.isEnabled()) << "nothing left to erase";

  // "Save Config" writes the adviser's settings.
  {
    auto tx = FDB->CreateTransaction(false);
    auto clear = FDB->CreateDSQL(tx.get(), "update AgentInfo set Settings=null");
    clear->Execute();
    clear.reset();
    tx->Commit();
  }
  Action("actSaveConfig").trigger();
  EXPECT_EQ(FDB->GetRecordCount(nullptr, "AgentInfo", "Settings is not null"), 1);
}

TEST_F(RibbonCommands, PensionPlansGroupSwitchesTheLibrarySourceAndWatchesThePlanFile) {
  const auto builtIn = FindBuiltInResource(kPensionDataResource);
  if (!builtIn) GTEST_SKIP() << "no built-in plan library in this test program";
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("kivu_plan_watch_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / "PensionData.dat";
  std::ofstream(file, std::ios::binary).write(builtIn->data(), static_cast<std::streamsize>(builtIn->size()));
  SetPensionFileName(file.string());
  LogIn(true);
  FMaster->SetDebugTabsShown(true);
  SetDebugMode(true);

  Action("actPensionFromFile").trigger();
  EXPECT_TRUE(PensionDataFromFile());
  EXPECT_TRUE(Action("actPensionFromFile").isChecked());
  EXPECT_FALSE(Action("actPensionFromResource").isChecked());
  EXPECT_TRUE(FMaster->PensionFileTimer().Enabled()) << "the file is watched while the library comes from it";
  EXPECT_FALSE(Action("actReloadPension").isEnabled()) << "no calculator allows a reload";
  const std::int64_t readStamp = FMaster->PlanFileStamp();
  EXPECT_EQ(readStamp, FMaster->CurrentPlanFileStamp());

  // A newer file is read again at the next look.
  std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) + std::chrono::seconds(30));
  FMaster->PensionFileTimer().Tick();
  EXPECT_NE(FMaster->PlanFileStamp(), readStamp);
  EXPECT_EQ(FMaster->PlanFileStamp(), FMaster->CurrentPlanFileStamp());

  Action("actPensionFromResource").trigger();
  EXPECT_FALSE(PensionDataFromFile());
  EXPECT_TRUE(Action("actPensionFromResource").isChecked());
  EXPECT_FALSE(FMaster->PensionFileTimer().Enabled());

  SetDebugMode(false);
  SetPensionFileName("");
  std::filesystem::remove_all(folder);
}

TEST_F(RibbonCommands, DebugToolsShowTheirStatesAndConnectionFieldsFollowTCPIP) {
  LogIn(true);
  FMaster->SetDebugTabsShown(true);
  FMaster->RibbonBar().SetActiveTab(FMaster->DebugTab());
  EXPECT_FALSE(Action("actFreeReportDialog").isEnabled()) << "no report centre made yet";
  EXPECT_FALSE(Action("actSupportActive").isChecked());
  Action("actSupportActive").trigger();
  EXPECT_FALSE(Action("actSupportActive").isChecked()) << "support mode is shown, never set here";
  Action("actSaveAllExceptions").trigger();
  EXPECT_TRUE(SaveAllExceptions());
  Action("actSaveAllExceptions").trigger();
  EXPECT_FALSE(SaveAllExceptions());

  const TServerCommSettings saved = ServerCommSettings();
  ServerCommSettings().UseTCPIP = false;
  FMaster->RibbonBar().SetActiveTab(FMaster->DebugConnectionsTab());
  auto* address = FMaster->RibbonBar().findChild<QLineEdit*>("dxbTCPIPAddress");
  auto* port = FMaster->RibbonBar().findChild<QLineEdit*>("dxbTCPIPPort");
  ASSERT_TRUE(address && port);
  EXPECT_FALSE(address->isVisibleTo(FMaster.get()));
  Action("actUseTCPIP").trigger();
  EXPECT_TRUE(address->isVisibleTo(FMaster.get()));
  EXPECT_TRUE(port->isVisibleTo(FMaster.get()));
  EXPECT_TRUE(ServerCommSettings().UseTCPIP);
  address->setText("10.1.2.3");
  emit address->editingFinished();
  port->setText("9001");
  emit port->editingFinished();
  EXPECT_EQ(ServerCommSettings().TCPIPAddress, "10.1.2.3");
  EXPECT_EQ(ServerCommSettings().TCPIPPort, 9001);
  port->setText("0");  // out of range: the port kept
  emit port->editingFinished();
  EXPECT_EQ(ServerCommSettings().TCPIPPort, 9001);
  ServerCommSettings() = saved;
}

TEST_F(RibbonCommands, DebugConnectionsPointTheLogAtAViewerHereAndKeepAListOfServerURLs) {
  LogIn(true);
  FMaster->SetDebugTabsShown(true);
  FMaster->RibbonBar().SetActiveTab(FMaster->DebugConnectionsTab());
  auto* host = FMaster->RibbonBar().findChild<QLineEdit*>("dxbHostAddress");
  auto* destination = FMaster->RibbonBar().findChild<QLabel*>("dxbLogDestination");
  ASSERT_TRUE(host && destination);
  QAction& networkLog = Action("actTCPIPLogging");
  EXPECT_FALSE(networkLog.isChecked());
  {
    TRecordingDialogs dialogs;
    host->setText("10.1.2.3");
    networkLog.trigger();
    ASSERT_EQ(dialogs.Messages.size(), 1u) << "another computer is refused";
    EXPECT_NE(dialogs.Messages[0].Text.indexOf("this computer only"), -1);
  }
  EXPECT_FALSE(networkLog.isChecked());
  EXPECT_FALSE(DiagLogger().NetworkActive());
  host->clear();
  networkLog.trigger();
  EXPECT_TRUE(networkLog.isChecked());
  EXPECT_TRUE(destination->text().endsWith("TCP/IP: 127.0.0.1:4711")) << destination->text().toStdString();
  Action("actNewCSDestination").trigger();
  EXPECT_FALSE(networkLog.isChecked());
  EXPECT_TRUE(destination->text().endsWith("TCP/IP: Off"));
  EXPECT_EQ(DiagLogger().LogFileName(), DefaultDiagLogFileName());

  // The server URL list, shown while the services use HTTPS.
  const TServerCommSettings saved = ServerCommSettings();
  ServerCommSettings().UseTCPIP = false;
  FMaster->RibbonBar().SetActiveTab(FMaster->DebugTab());
  FMaster->RibbonBar().SetActiveTab(FMaster->DebugConnectionsTab());
  auto* urls = FMaster->RibbonBar().findChild<QComboBox*>("dxbServerURL");
  ASSERT_TRUE(urls);
  EXPECT_TRUE(urls->isVisibleTo(FMaster.get()));
  {
    TRecordingDialogs dialogs;
    urls->setEditText("http://plain.example.org/Bin");
    emit urls->lineEdit()->returnPressed();
    ASSERT_EQ(dialogs.Messages.size(), 1u) << "only an https address is taken";
  }
  EXPECT_TRUE(GetINIFileConfig().ServerURLs().empty());
  urls->setEditText("https://svc.example.org/Bin");
  emit urls->lineEdit()->returnPressed();
  EXPECT_EQ(ServiceURL(), "https://svc.example.org/Bin");
  EXPECT_EQ(GetINIFileConfig().ServerURLs(), std::vector<std::string>{"https://svc.example.org/Bin"});
  ASSERT_EQ(urls->count(), 1);
  EXPECT_EQ(urls->currentIndex(), 0);
  EXPECT_TRUE(Action("actDeleteCurrentURL").isEnabled());
  Action("actDeleteCurrentURL").trigger();
  EXPECT_TRUE(GetINIFileConfig().ServerURLs().empty());
  // An empty list shows the address in use.
  ASSERT_EQ(urls->count(), 1);
  EXPECT_EQ(urls->itemText(0), "https://svc.example.org/Bin");
  Action("actUseTCPIP").trigger();
  EXPECT_FALSE(urls->isVisibleTo(FMaster.get()));
  EXPECT_FALSE(Action("actDeleteCurrentURL").isVisible());
  SetServiceURLForTesting("");
  ServerCommSettings() = saved;
}

TEST_F(RibbonCommands, ResetMenuToDefaultAsksAndEmptiesTheQuickAccessToolbar) {
  LogIn(true);
  FMaster->SetDebugTabsShown(true);
  const QString button = "dxbSaveConfig";
  ASSERT_TRUE(FMaster->RibbonBar().Qat().Add(button));
  {
    TRecordingDialogs dialogs;
    dialogs.Answers = {mrNo};
    Action("actResetMenuToDefault").trigger();
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Default, kui::mbNo);
  }
  EXPECT_EQ(FMaster->RibbonBar().Qat().Items(), QStringList{button});
  {
    TRecordingDialogs dialogs;
    dialogs.Answers = {mrYes};
    Action("actResetMenuToDefault").trigger();
  }
  EXPECT_TRUE(FMaster->RibbonBar().Qat().Items().isEmpty());
}

// A batch setup that records being asked and then declines, so the command's
// path to the main window's batch run is seen without a status window.
class TDecliningBatchSetup : public IBatchPrintSetup {
public:
  explicit TDecliningBatchSetup(int& aAsked) : FAsked(aAsked) {}
  bool GetCanRunBatchProcess(bool) override {
    ++FAsked;
    return false;
  }
  bool Execute() override { return false; }
  TKIVUBatchPrintOutput PrintOutput() const override { return tbpoPDF; }
  std::string Directory() const override { return {}; }
  int PrintSpeed() const override { return 1; }
  int GroupID() const override { return 0; }
  const TCalculateFormClass* CalcClass() const override { return nullptr; }

private:
  int& FAsked;
};

TEST_F(RibbonCommands, BatchPrintShowsWithTheBatchWindowsAndStartsTheBatchRun) {
  const TPrintPageMakers saved = PrintPageMakers();
  int asked = 0;
  PrintPageMakers().BatchPrintSetup = [&asked](QWidget*) { return std::make_unique<TDecliningBatchSetup>(asked); };
  PrintPageMakers().BatchPrintStatus = [](QWidget*) { return TPageWidget<IBatchPrintStatus>{}; };
  FMaster->UpdateMenuControls(true, true);  // as a new connection does
  QAction& batch = Action("actBatchPrint");
  EXPECT_TRUE(batch.isVisible());
  QWidget* button = FMaster->RibbonBar().findChild<QWidget*>("dxbBatchPrint");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->parentWidget()->parentWidget()->objectName(), "dxbGroupPrograms");
  batch.trigger();
  EXPECT_EQ(asked, 1) << "the batch setup window was asked whether a batch can run";
  PrintPageMakers() = saved;
}

}  // namespace
}  // namespace kivu
