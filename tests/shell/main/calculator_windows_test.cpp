// Opening calculator windows through the main window's messages, the rules
// that close others first, the save and close questions and the merge of a
// calculator's own ribbon, on a current-schema database.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <QToolButton>
#include <stdexcept>

#include "datamodules/custom_pension_plans_dm.h"
#include "datamodules/master_dm.h"
#include "datamodules/social_sec_data_dm.h"
#include "db/schema/current_schema_template.h"
#include "settings/config.h"
#include "settings/ini_file_config.h"
#include "settings/system_setup.h"
#include "shared/rtl/clock.h"
#include "shell/main/machine_settings.h"
#include "shell/main/master_form.h"
#include "shell/main/terminate_close.h"
#include "shell/startup_registration.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/mdi_host.h"
#include "ui/framework/message_sink.h"
#include "ui/framework/messages.h"
#include "ui/framework/ribbon.h"
#include "ui/framework/test_calculators.h"

namespace kivu {
namespace {

std::vector<std::string>& Events() {
  static std::vector<std::string> events;
  return events;
}

// A calculator that records its saves and can hold unsaved changes.
template <class T>
class TRecordingCalc : public TTestCalc<T> {
public:
  explicit TRecordingCalc(QWidget* aOwner) : TTestCalc<T>(aOwner) { this->setWindowTitle(QString::fromStdString(T::ClassGetName())); }
  static int ClassGroupID() { return 0; }
  static bool ClassExclusive() { return false; }
  bool DataChanged() const override { return Changed; }
  void BeforeSave() override { Events().push_back(T::ClassGetName() + " BeforeSave"); }
  void SaveClient() override { Events().push_back(T::ClassGetName() + " SaveClient"); }
  void AfterSave() override { Events().push_back(T::ClassGetName() + " AfterSave"); }
  void ClearDataChangeFlag() override { Changed = false; }
  void CancelDataChanges() override {
    Events().push_back(T::ClassGetName() + " Cancel");
    Changed = false;
  }
  void SetupDataChanged(const TSetupChangedDataSet&) override { Events().push_back(T::ClassGetName() + " Setup"); }
  bool Changed = false;
};

#define RECORDING_CALC(Name, Caption, Group, Exclusive, Type)                \
  class Name : public TRecordingCalc<Name> {                                 \
  public:                                                                    \
    using TRecordingCalc::TRecordingCalc;                                    \
    static std::string ClassGetName() { return Caption; }                    \
    static std::string ClassGetShortName() { return Caption; }               \
    static int ClassCalculatorOrder() { return 1; }                          \
    static int ClassGroupID() { return Group; }                              \
    static bool ClassExclusive() { return Exclusive; }                       \
    static TKIVUCalcType ClassCalcType() { return Type; }                    \
    static const TCalculateFormClass& Class() {                              \
      static const TCalculateFormClassOf<Name> cls(#Name);                   \
      return cls;                                                            \
    }                                                                        \
  };

RECORDING_CALC(TfrmGroupOne, "Group One", 3, false, tctRMD)
RECORDING_CALC(TfrmGroupTwo, "Group Two", 3, false, tctROR)
RECORDING_CALC(TfrmLoner, "Loner", 0, false, tctCollege)
RECORDING_CALC(TfrmOtherGroup, "Other Group", 4, false, tctDebtMin)
RECORDING_CALC(TfrmSolo, "Solo", 0, true, tctBatchProc)

class TfrmNoClient : public TRecordingCalc<TfrmNoClient> {
public:
  using TRecordingCalc::TRecordingCalc;
  static std::string ClassGetName() { return "No Client"; }
  static int ClassCalculatorOrder() { return 1; }
  static bool ClassUsesClientID() { return false; }
  static TKIVUCalcType ClassCalcType() { return tctSocialSecurity; }
  static const TCalculateFormClass& Class() {
    static const TCalculateFormClassOf<TfrmNoClient> cls("TfrmNoClient");
    return cls;
  }
};

class TfrmDeclines : public TRecordingCalc<TfrmDeclines> {
public:
  using TRecordingCalc::TRecordingCalc;
  static std::string ClassGetName() { return "Declines"; }
  static int ClassCalculatorOrder() { return 1; }
  static const TCalculateFormClass& Class() {
    static const TCalculateFormClassOf<TfrmDeclines> cls("TfrmDeclines");
    return cls;
  }
  void LoadClient(bool& aContinue) override { aContinue = false; }
};

class TfrmRaises : public TRecordingCalc<TfrmRaises> {
public:
  explicit TfrmRaises(QWidget* aOwner) : TRecordingCalc(aOwner) { throw std::runtime_error("no memory"); }
  static std::string ClassGetName() { return "Raises"; }
  static int ClassCalculatorOrder() { return 1; }
  static const TCalculateFormClass& Class() {
    static const TCalculateFormClassOf<TfrmRaises> cls("TfrmRaises");
    return cls;
  }
};

// A calculator with a ribbon of its own: one tab with a group, one empty tab.
class TfrmWithRibbon : public TRecordingCalc<TfrmWithRibbon> {
public:
  explicit TfrmWithRibbon(QWidget* aOwner) : TRecordingCalc(aOwner) {
    auto* ribbon = new kui::Ribbon(this);
    kui::RibbonTab* tab = ribbon->AddTab("tabChart", "Chart", "C");
    auto* action = new QAction("Zoom", this);
    action->setObjectName("actZoom");
    tab->AddGroup("grpView", "View")->AddButton(action, "btnZoom", kui::ButtonSize::Large);
    ribbon->AddTab("tabEmpty", "Empty", "E");
  }
  static std::string ClassGetName() { return "Charting Program"; }
  static std::string ClassGetShortName() { return "Charting"; }
  static int ClassCalculatorOrder() { return 1; }
  QColor ContextColor() const override { return QColor(0x20, 0x80, 0x40); }
  static const TCalculateFormClass& Class() {
    static const TCalculateFormClassOf<TfrmWithRibbon> cls("TfrmWithRibbon");
    return cls;
  }
};

void Pump() {
  for (int i = 0; i < 5; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
}

class CalculatorWindows : public test::CurrentSchemaFixture {
protected:
  void SetUp() override {
    CurrentSchemaFixture::SetUp();
    RegisterStartupServices();
    Events().clear();
    FMaster = std::make_unique<TfrmMaster>();
    FMaster->DBAccess().SetConnectionParams(FParams);
    FMaster->DBAccess().Connect();
    ASSERT_TRUE(FMaster->DBAccess().Connected()) << FMaster->DBAccess().Error();
    FDB->ExecuteSQL("insert into AGENTINFO (AGENT_ID, LOGINNAME, LOGINPASSWORD) values (7, 'adviser', 'x')", true);
    FDB->ExecuteSQL("insert into CLIENTINFO (CLIENT_ID, AGENT_ID, FIRSTNAME, LASTNAME, ENCRYPTED) values "
                    "(5, 7, 'Jane', 'Test', 'F')",
                    true);
    GetMasterDM().SetAgentID(7);
    GetMasterDM().LoadFile(5);
    kui::SetMessageHandler([this](const std::string& aText) { Messages.push_back(aText); });
  }
  void TearDown() override {
    kui::SetMessageHandler({});
    FMaster.reset();
    Pump();
    CurrentSchemaFixture::TearDown();
  }
  template <class T>
  T* Open() {
    kui::PostMessage(FMaster.get(), UM_OPENPROGRAM, reinterpret_cast<kui::MsgParam>(&T::Class()), 0);
    Pump();
    for (QWidget* child : FMaster->Mdi().Children())
      if (auto* form = qobject_cast<TCalculateForm*>(child); form && &form->Class() == &T::Class())
        return static_cast<T*>(form);
    return nullptr;
  }
  QStringList OpenTitles() {
    QStringList titles;
    for (QWidget* child : FMaster->Mdi().Children()) titles << child->windowTitle();
    titles.sort();
    return titles;
  }
  std::int64_t LogRows(const std::string& aWhere = {}) { return Count("CalculatorUseLog", aWhere); }

  std::unique_ptr<TfrmMaster> FMaster;
  std::vector<std::string> Messages;
};

TEST_F(CalculatorWindows, OpeningLogsOneEventAndAnOpenOneIsOnlyBroughtForward) {
  const int clientID = static_cast<int>(GetMasterDM().ClientID());
  ASSERT_GT(clientID, 0);
  TfrmLoner* loner = Open<TfrmLoner>();
  ASSERT_NE(loner, nullptr);
  EXPECT_TRUE(loner->isVisibleTo(FMaster.get()));
  EXPECT_EQ(LogRows(), 1);
  EXPECT_EQ(LogRows("Calcualtor_Id = " + std::to_string(tctCollege) + " and Client_Id = " + std::to_string(clientID) +
                    " and EventType_Id = 0"),
            1);
  Open<TfrmNoClient>();
  EXPECT_EQ(LogRows("Calcualtor_Id = " + std::to_string(tctSocialSecurity) + " and Client_Id = 0"), 1);
  ASSERT_EQ(FMaster->Mdi().ActiveChild()->windowTitle(), "No Client");
  EXPECT_EQ(Open<TfrmLoner>(), loner);
  EXPECT_EQ(FMaster->Mdi().ActiveChild(), loner);
  EXPECT_EQ(FMaster->Mdi().ChildCount(), 2);
  EXPECT_EQ(LogRows(), 2);
  for (QAction* action : FMaster->CalculatorActions()) EXPECT_TRUE(action->isEnabled());
}

TEST_F(CalculatorWindows, AGroupClosesItsGroupAndExclusiveOnesAskingEachChangedOneFirstAndLeavesTheOthers) {
  TfrmGroupOne* one = Open<TfrmGroupOne>();
  Open<TfrmLoner>();
  Open<TfrmOtherGroup>();
  ASSERT_NE(one, nullptr);
  // Not the active window, with changes: they must not be lost.
  one->Changed = true;
  Events().clear();
  {
    // Cancel: nothing closes, and the new window does not open.
    kui::ScriptedDialogs dialogs;
    dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrCancel, {}});
    EXPECT_EQ(Open<TfrmGroupTwo>(), nullptr);
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_TRUE(dialogs.shown().join("").contains("Data has changed. Do you wish to save the changes?"));
  }
  EXPECT_EQ(OpenTitles(), (QStringList{"Group One", "Loner", "Other Group"}));
  EXPECT_TRUE(Events().empty());
  {
    kui::ScriptedDialogs dialogs;
    dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrYes, {}});
    Open<TfrmGroupTwo>();
    EXPECT_TRUE(dialogs.allAnswered());
  }
  EXPECT_EQ(OpenTitles(), (QStringList{"Group Two", "Loner", "Other Group"}));
  EXPECT_EQ(Events(), (std::vector<std::string>{"Group One BeforeSave", "Group One SaveClient", "Group One AfterSave"}));
  Open<TfrmSolo>();
  EXPECT_EQ(OpenTitles(), (QStringList{"Solo"}));
  Open<TfrmGroupOne>();
  // The exclusive window goes when any other opens.
  EXPECT_EQ(OpenTitles(), (QStringList{"Group One"}));
}

TEST_F(CalculatorWindows, AnExclusiveOneAsksOnlyTheChangedWindowThenSavesAllAndClosesEveryWindow) {
  Open<TfrmLoner>()->Changed = true;
  Open<TfrmOtherGroup>();
  kui::ScriptedDialogs dialogs;  // any other box here fails the test
  dialogs.OnUnexpected = [](const QString& aWhat) { ADD_FAILURE() << aWhat.toStdString(); };
  dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrYes, {}});
  Events().clear();
  ASSERT_NE(Open<TfrmSolo>(), nullptr);
  EXPECT_EQ(OpenTitles(), (QStringList{"Solo"}));
  EXPECT_NE(std::find(Events().begin(), Events().end(), "Loner SaveClient"), Events().end());
  EXPECT_EQ(dialogs.shown().size(), 1);
}

TEST_F(CalculatorWindows, ARaisingConstructorIsReportedAndADecliningLoadIsNotShown) {
  EXPECT_EQ(Open<TfrmRaises>(), nullptr);
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0], "Exception occurred in creation: no memory");
  EXPECT_FALSE(FMaster->OpeningProgram());
  for (QAction* action : FMaster->CalculatorActions()) EXPECT_TRUE(action->isEnabled());
  EXPECT_EQ(Open<TfrmDeclines>(), nullptr);
  EXPECT_EQ(FMaster->Mdi().ChildCount(), 0);
  EXPECT_EQ(LogRows(), 0);
}

TEST_F(CalculatorWindows, CloseQuestionsFollowTheAnswer) {
  struct TCase {
    TModalResult Answer;
    bool WholeProgram;
    std::vector<std::string> Expected;
    bool Closes;
  };
  const TCase cases[] = {
      {mrNo, false, {"Loner Cancel"}, true},
      {mrNo, true, {"Loner Cancel", "Other Group Cancel"}, true},
      {mrCancel, false, {}, false},
      {mrYes, false, {"Loner BeforeSave", "Loner SaveClient", "Loner AfterSave"}, true},
  };
  for (const TCase& c : cases) {
    FMaster->CloseChildren();
    Pump();
    TfrmOtherGroup* other = Open<TfrmOtherGroup>();
    TfrmLoner* loner = Open<TfrmLoner>();
    other->Changed = true;
    loner->Changed = true;
    Events().clear();
    kui::ScriptedDialogs dialogs;
    dialogs.expect({kui::ScriptedDialogs::Kind::Message, c.Answer, std::nullopt});
    if (c.WholeProgram) {
      EXPECT_EQ(FMaster->CheckForChangesToSave(false), c.Answer);
    } else {
      FMaster->Mdi().Activate(loner);
      EXPECT_EQ(loner->parentWidget()->close(), c.Closes);
      Pump();
    }
    EXPECT_TRUE(dialogs.allAnswered());
    ASSERT_FALSE(dialogs.shown().isEmpty());
    EXPECT_TRUE(dialogs.shown()[0].contains("Data has changed. Do you wish to save the changes?"));
    EXPECT_EQ(Events(), c.Expected) << c.Answer << " " << c.WholeProgram;
    if (!c.WholeProgram) {
      EXPECT_EQ(FMaster->Mdi().ChildCount(), c.Closes ? 1 : 2);
    }
  }
}

// The close a terminate signal asks for never asks: shown, hidden or
// minimised, the changes are kept by saving them, since nobody may be there
// to answer; a dialog that was waiting gives way first.
TEST_F(CalculatorWindows, ASignalsCloseSavesTheChangesWithoutAsking) {
  // These closes are about the calculators: no automatic backup of a
  // database the connection settings do not name (it has its own tests).
  SetAutoBackupService({});
  enum class TShown { Shown, Hidden, Minimised };
  for (const TShown shown : {TShown::Shown, TShown::Hidden, TShown::Minimised}) {
    FMaster->CloseChildren();
    Pump();
    if (shown == TShown::Shown) FMaster->show();
    if (shown == TShown::Minimised) FMaster->showMinimized();
    Pump();
    TfrmLoner* loner = Open<TfrmLoner>();
    ASSERT_TRUE(loner);
    loner->Changed = true;
    Events().clear();
    GetINIFileConfig().CloseProblems().clear();
    kui::ScriptedDialogs dialogs;  // an unexpected box raises
    EXPECT_TRUE(CloseMainWindowForSignal(*FMaster));
    EXPECT_TRUE(dialogs.shown().isEmpty());
    // Nor was a box answered on the adviser's behalf (each would be kept
    // for the next start).
    EXPECT_TRUE(GetINIFileConfig().CloseProblems().empty());
    EXPECT_EQ(Events(), (std::vector<std::string>{"Loner BeforeSave", "Loner SaveClient", "Loner AfterSave"}))
        << static_cast<int>(shown);
    EXPECT_FALSE(FMaster->isVisible());
    // Closed and disconnected: the next case connects again.
    FMaster.reset();
    Pump();
    FMaster = std::make_unique<TfrmMaster>();
    FMaster->DBAccess().SetConnectionParams(FParams);
    FMaster->DBAccess().Connect();
    GetMasterDM().SetAgentID(7);
    GetMasterDM().LoadFile(5);
  }
}

TEST_F(CalculatorWindows, AProgramListChangeRebuildsTheListAndKeepsTheToolbar) {
  TCalculateFormClassList saved = CalculateFormClasses();
  CalculateFormClasses().Clear();
  CalculateFormClasses().Add(TfrmLoner::Class());
  FMaster->CreateProgramList(true);
  ASSERT_EQ(FMaster->CalculatorActions().size(), 1u);
  const QString name = FMaster->ProgramButtons()[0]->objectName();
  ASSERT_TRUE(FMaster->RibbonBar().Qat().Add(name));
  CalculateFormClasses().Add(TfrmSolo::Class());
  Open<TfrmLoner>();
  Events().clear();
  TSetupChangedDataSet changed;
  changed.Include(scdProgramList);
  FMaster->SetupChanged(changed);
  EXPECT_EQ(FMaster->CalculatorActions().size(), 2u);
  EXPECT_EQ(FMaster->RibbonBar().Qat().Items(), QStringList{name});
  EXPECT_EQ(Events(), std::vector<std::string>{"Loner Setup"});
  CalculateFormClasses() = saved;
}

TEST_F(CalculatorWindows, AChildsOwnRibbonMergesAsAContextAndLeavesWithIt) {
  TfrmWithRibbon* form = Open<TfrmWithRibbon>();
  ASSERT_NE(form, nullptr);
  ASSERT_EQ(FMaster->MergedRibbonItems().size(), 2u);  // the context and the one tab with a group
  kui::RibbonTab* active = FMaster->RibbonBar().ActiveTab();
  ASSERT_NE(active, nullptr);
  EXPECT_EQ(active->Caption(), "Chart");
  ASSERT_NE(active->Context(), nullptr);
  EXPECT_EQ(active->Context()->Caption(), "Charting");
  EXPECT_EQ(active->Context()->Color(), QColor(0x20, 0x80, 0x40));
  form->parentWidget()->close();
  Pump();
  EXPECT_EQ(FMaster->Mdi().ChildCount(), 0);
  EXPECT_TRUE(FMaster->MergedRibbonItems().empty());
  EXPECT_EQ(FMaster->RibbonBar().ActiveTab(), FMaster->HomeTab());
  for (kui::RibbonTab* tab : FMaster->RibbonBar().VisibleTabs()) EXPECT_EQ(tab->Context(), nullptr);
}

TEST_F(CalculatorWindows, TheCloseBacksUpWhenDueWithTheDatabaseDisconnectedAndKeepsTheOpenClient) {
  QTemporaryDir folder;
  std::vector<bool> connectedAtBackup;
  SetAutoBackupService({[&] { return TAutoBackupSettings{true, 7, folder.path().toStdString()}; },
                        [&](const std::string&, bool) {
                          connectedAtBackup.push_back(FMaster->DBAccess().Connected());
                          return TAutoBackupOutcome{{}, false, "auto.fbk"};
                        }});
  for (double daysAgo : {6.0, 8.0}) {
    if (!FMaster->DBAccess().Connected()) FMaster->DBAccess().Connect();
    SetLastBackup(Now() - daysAgo);
    FMaster->show();
    EXPECT_TRUE(FMaster->close());
    EXPECT_FALSE(FMaster->DBAccess().Connected());
  }
  SetAutoBackupService({});
  EXPECT_EQ(connectedAtBackup, std::vector<bool>{false});  // only the one 8 days old, after the disconnect
  EXPECT_EQ(BackupFiles().front(), "auto.fbk");
  EXPECT_EQ(GetConfig()->Get<TSystemSetup>("System")->FileNumber(), 5);  // opened at the next start
}

TEST_F(CalculatorWindows, ACancelledBackupQuestionLeavesLaterClosesAskingToSave) {
  SetAutoBackupService({[] { return TAutoBackupSettings{true, 7, "/nonexistent/backups"}; },
                        [](const std::string&, bool) { return TAutoBackupOutcome{}; }});
  SetLastBackup(Now() - 30);
  FMaster->show();
  Open<TfrmLoner>()->Changed = true;
  kui::ScriptedDialogs dialogs;
  dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrNo, std::nullopt});
  dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrCancel, std::nullopt});
  EXPECT_FALSE(FMaster->close());
  EXPECT_TRUE(FMaster->isVisible());
  Open<TfrmLoner>()->Changed = true;
  dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrCancel, std::nullopt});
  EXPECT_FALSE(FMaster->close());
  SetAutoBackupService({});
  ASSERT_EQ(dialogs.shown().size(), 3);
  EXPECT_TRUE(dialogs.shown()[0].contains("Data has changed."));
  EXPECT_TRUE(dialogs.shown()[1].contains("Target directory (\"/nonexistent/backups\") does not exist."));
  EXPECT_TRUE(dialogs.shown()[2].contains("Data has changed."));
  EXPECT_EQ(FMaster->Mdi().ChildCount(), 1);  // Cancel in the save question keeps it open
}

// One process may hold one main window after another (the printed gap
// analysis does); the second's client modules must work over its own
// connection, not the closed window's.
TEST_F(CalculatorWindows, ASecondMainWindowsClientModulesUseItsOwnConnection) {
  GetSocialSecDataDM().LoadClient(5, nullptr);
  GetCustomPensionPlansModule();
  ASSERT_TRUE(SocialSecDataDMCreated());
  FMaster.reset();
  Pump();
  EXPECT_FALSE(SocialSecDataDMCreated());
  EXPECT_FALSE(MasterDMCreated());

  FMaster = std::make_unique<TfrmMaster>();
  FMaster->DBAccess().SetConnectionParams(FParams);
  FMaster->DBAccess().Connect();
  ASSERT_TRUE(FMaster->DBAccess().Connected()) << FMaster->DBAccess().Error();
  GetMasterDM().SetAgentID(7);
  GetMasterDM().LoadFile(5);
  TdmSocialSecData& ss = GetSocialSecDataDM();
  EXPECT_EQ(&ss.Persons(), &GetSocialSecDataDM().Persons());
  ss.LoadClient(5, nullptr);
  EXPECT_EQ(ss.ClientID(), 5);
  EXPECT_TRUE(ss.HasRow(5));
  EXPECT_EQ(&GetCustomPensionPlansModule().DBAccess(), &FMaster->DBAccess());
}

}  // namespace
}  // namespace kivu
