// The advisers editor in the running program: "Agents..." on the "Setup"
// tab for an administrator, the grid's rules and what OK writes to
// AgentInfo on an embedded database.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "client_windows_fixture.h"
#include "datamodules/agent_editor_dm.h"
#include "datamodules/agent_password.h"
#include "settings/agent_setup.h"
#include "shell/main/agent_editor_form.h"
#include "shell/main/master_form.h"
#include "shell/startup_registration.h"
#include "ui/framework/dialogs.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"

namespace kivu {
namespace {

using Editor = TfrmAgentEditor;

class AgentEditor : public test::ClientListFixture {
protected:
  void SetUp() override {
    ClientListFixture::SetUp();
    FDB->ExecuteSQL("delete from AgentInfo", true);
    ASSERT_TRUE(GetMasterDM().LoginAgent(false, false, "", ""));  // a fresh database's "Default"
    FMaster = std::make_unique<TfrmMaster>();
    FMaster->DBAccess().SetConnectionParams(FParams);
    FMaster->DBAccess().Connect();
    ASSERT_TRUE(FMaster->DBAccess().Connected()) << FMaster->DBAccess().Error();
    FMaster->UpdateMenuControls(true, true);
    FDefaultID = GetMasterDM().AgentID();
    LogIn(true);
  }
  void TearDown() override {
    FMaster.reset();
    ClientListFixture::TearDown();
  }
  void LogIn(bool aAdmin) {
    TLoggedInAgent agent;
    agent.AgentID = FDefaultID;
    agent.LoginName = "Default";
    agent.AdminRights = aAdmin;
    FMaster->SetLoggedInAgent(agent);
  }
  QAction& Agents() { return *FMaster->findChild<QAction*>("actAgents"); }
  // "Agents..." opens the editor; aWhile works in it while it is shown.
  TModalResult Run(const std::function<void(Editor&)>& aWhile) {
    bool reached = false;
    TModalResult result = mrNone;
    QTimer::singleShot(0, FMaster.get(), [&] {
      test::PumpEvents();
      Editor* form = nullptr;
      for (QWidget* widget : QApplication::allWidgets())
        if (auto* f = qobject_cast<Editor*>(widget); f && f->isVisible()) form = f;
      ASSERT_NE(form, nullptr);
      reached = true;
      aWhile(*form);
      if (form->ModalResult() == mrNone) form->SetModalResult(mrCancel);
      result = form->ModalResult();
    });
    EXPECT_TRUE(Agents().isVisible());
    Agents().trigger();
    test::PumpEvents();
    EXPECT_TRUE(reached);
    return result;
  }
  static void Set(Editor& aForm, int aRow, int aColumn, const Variant& aValue) {
    ASSERT_TRUE(aForm.Model().setValue(aRow, aColumn, aValue));
  }
  static void Type(Editor& aForm, int aRow, int aColumn, const QString& aText) {
    kui::GridView& grid = aForm.Grid();
    const QModelIndex index = grid.viewIndex(aRow, aColumn);
    grid.setCurrentIndex(index);
    grid.edit(index);
    auto* line = grid.findChild<QLineEdit*>();
    ASSERT_NE(line, nullptr);
    QTest::keyClicks(line, aText);
    QTest::keyClick(line, Qt::Key_Return);
    test::PumpEvents();
  }
  TKIVUAgentList Stored() {
    TKIVUAgentList agents;
    TdmAgentEditor(FDB.get()).GetAgentList(agents);
    return agents;
  }
  int AddStoredAgent(const std::string& aName, const std::string& aPassword) {
    return TdmAgentEditor(FDB.get()).AddAgent(aName, aPassword, false);
  }
  std::unique_ptr<TfrmMaster> FMaster;
  int FDefaultID = 0;
};

TEST_F(AgentEditor, AgentsIsShownOnlyToAnAdministrator) {
  EXPECT_TRUE(Agents().isVisible());
  LogIn(false);
  EXPECT_FALSE(Agents().isVisible());
  Agents().trigger();  // hidden and refused: no window opens
  test::PumpEvents();
}

TEST_F(AgentEditor, DefaultWithoutPasswordNeedsOneTypedTwice) {
  const TModalResult result = Run([&](Editor& aForm) {
    ASSERT_EQ(aForm.Model().recordCount(), 1);
    EXPECT_EQ(aForm.windowTitle(), "Agent Editor");
    EXPECT_FALSE(aForm.OKButton().isEnabled());
    EXPECT_FALSE(aForm.DeleteButton().isEnabled()) << "one row: nothing to delete";
    Type(aForm, 0, Editor::clmPassword, "abc");
    Type(aForm, 0, Editor::clmPasswordAgain, "abc");
    EXPECT_FALSE(aForm.OKButton().isEnabled()) << "three characters are too few";
    Type(aForm, 0, Editor::clmPassword, "abcd");
    EXPECT_TRUE(aForm.PasswordMarked(0));
    EXPECT_FALSE(aForm.OKButton().isEnabled());
    Type(aForm, 0, Editor::clmPasswordAgain, "abcd");
    EXPECT_FALSE(aForm.PasswordMarked(0));
    EXPECT_TRUE(aForm.OKButton().isEnabled());
    Type(aForm, 0, Editor::clmFirstName, "Ada");
    Type(aForm, 0, Editor::clmLastName, "Quill");
    aForm.OKButton().click();
  });
  ASSERT_EQ(result, mrOk);
  const TKIVUAgentList agents = Stored();
  ASSERT_EQ(agents.Count(), 1);
  EXPECT_TRUE(IsProtectedAgentPassword(agents[0].Password)) << "never stored as typed";
  EXPECT_TRUE(VerifyAgentPassword(agents[0].Password, "abcd"));
  EXPECT_FALSE(VerifyAgentPassword(agents[0].Password, "ABCD"));
  EXPECT_EQ(agents[0].FirstName, "Ada");
  EXPECT_EQ(agents[0].LastName, "Quill");
  // The login checks the stored form, and the reports name the adviser.
  EXPECT_TRUE(GetMasterDM().LoginAgent(true, true, "Default", "abcd"));
  EXPECT_FALSE(GetMasterDM().LoginAgent(true, true, "Default", "abce"));
  EXPECT_EQ(GetConfig()->Get<TAgentSetup>("Agents")->Name(), "Ada Quill");
}

TEST_F(AgentEditor, NamesDifferingInCaseAreMarkedButAllowed) {
  Run([&](Editor& aForm) {
    EXPECT_EQ(aForm.Model().value(aForm.NewRow(), Editor::clmLoginName).AsString(), "New Agent");
    EXPECT_EQ(aForm.Model().value(aForm.NewRow(), Editor::clmLoginName).AsString(), "New Agent #2");
    Set(aForm, 1, Editor::clmLoginName, std::string("new agent #2"));  // rows 1 and 2 now differ in case only
    EXPECT_EQ(aForm.NewAgentName(), "New Agent") << "a free name is used first";
    for (int row = 0; row < 3; ++row) {
      for (int column : {Editor::clmPassword, Editor::clmPasswordAgain}) Set(aForm, row, column, std::string("pass"));
    }
    EXPECT_FALSE(aForm.LoginNameMarked(0));
    EXPECT_TRUE(aForm.LoginNameMarked(1));
    EXPECT_TRUE(aForm.LoginNameMarked(2));
    EXPECT_TRUE(aForm.OKButton().isEnabled()) << "names are unique with regard to case";
    Set(aForm, 2, Editor::clmLoginName, std::string("new agent #2"));
    EXPECT_FALSE(aForm.OKButton().isEnabled()) << "the very same name twice";
    Set(aForm, 2, Editor::clmLoginName, std::string("abc"));
    EXPECT_FALSE(aForm.OKButton().isEnabled()) << "a login name of three characters";
  });
  EXPECT_EQ(Stored().Count(), 1) << "Cancel writes nothing";
}

TEST_F(AgentEditor, DeletesAreWrittenAtOKAndNewRowsAreAdded) {
  const int kept = AddStoredAgent("Keeper", ProtectAgentPassword("keep1"));
  const int clear = AddStoredAgent("Older", "plain");  // a clear password of an older database
  const int gone = AddStoredAgent("Leaver", ProtectAgentPassword("gone1"));
  const std::string keptStored = Stored()[1].Password;
  const TModalResult result = Run([&](Editor& aForm) {
    ASSERT_EQ(aForm.Model().recordCount(), 4);
    for (int row = 0; row < 4; ++row) {
      const QString shown = aForm.Model().displayText(row, Editor::clmPassword);
      EXPECT_FALSE(shown.contains("pbkdf2")) << "a stored value never shows";
    }
    Set(aForm, 0, Editor::clmPassword, std::string("first"));
    Set(aForm, 0, Editor::clmPasswordAgain, std::string("first"));
    const int fresh = aForm.NewRow();
    EXPECT_TRUE(aForm.DeleteRow(fresh)) << "a new row goes without a trace";
    EXPECT_TRUE(aForm.DeletedIds().empty());
    Set(aForm, 1, Editor::clmAdminRights, true);  // "Keeper" changed, its password untouched
    Set(aForm, 2, Editor::clmLoginName, std::string("Older Two"));
    ASSERT_TRUE(aForm.DeleteRow(3));
    EXPECT_EQ(aForm.DeletedIds(), std::vector<int>{gone});
    EXPECT_EQ(Stored().Count(), 4) << "nothing is written before OK";
    const int added = aForm.NewRow();
    Set(aForm, added, Editor::clmPassword, std::string("newpw"));
    Set(aForm, added, Editor::clmPasswordAgain, std::string("newpw"));
    ASSERT_TRUE(aForm.OKButton().isEnabled());
    aForm.OKButton().click();
  });
  ASSERT_EQ(result, mrOk);
  const TKIVUAgentList agents = Stored();
  ASSERT_EQ(agents.Count(), 4);
  EXPECT_EQ(agents[1].ID, kept);
  EXPECT_EQ(agents[1].Password, keptStored) << "an untouched password keeps its stored value byte for byte";
  EXPECT_TRUE(agents[1].AdminRights);
  EXPECT_EQ(agents[2].ID, clear);
  EXPECT_EQ(agents[2].LoginName, "Older Two");
  EXPECT_TRUE(IsProtectedAgentPassword(agents[2].Password)) << "a clear value is written protected";
  EXPECT_TRUE(VerifyAgentPassword(agents[2].Password, "plain"));
  EXPECT_EQ(agents[3].LoginName, "New Agent");
  EXPECT_TRUE(VerifyAgentPassword(agents[3].Password, "newpw"));
  EXPECT_TRUE(VerifyAgentPassword(agents[0].Password, "first"));
}

TEST_F(AgentEditor, DeletingAnAdviserWithCustomPlansAsksWithTheirCount) {
  const int owner = AddStoredAgent("Planner", ProtectAgentPassword("plans"));
  {
    auto tx = FDB->CreateTransaction(false);
    for (const char* name : {"Plan A", "Plan B"}) {
      auto insert = FDB->CreateDSQL(tx.get(), "insert into CustomPlanInfo (Agent_Id, CustomPlanName) values (:a, :n)");
      insert->ParamByName("a").SetAsInteger(owner);
      insert->ParamByName("n").SetAsString(name);
      insert->Execute();
    }
    tx->Commit();
  }
  kui::ScriptedDialogs dialogs;
  dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrCancel});
  dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrOk});  // the logged-in adviser: refused
  Run([&](Editor& aForm) {
    EXPECT_FALSE(aForm.DeleteRow(1));
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_TRUE(dialogs.shown()[0].contains("2 custom retirement plan")) << dialogs.shown()[0].toStdString();
    EXPECT_EQ(aForm.Model().recordCount(), 2) << "Cancel keeps the row";
    EXPECT_TRUE(aForm.DeletedIds().empty());
    EXPECT_FALSE(aForm.DeleteRow(0)) << "the logged-in adviser";
    EXPECT_TRUE(dialogs.shown()[1].contains("cannot be deleted"));
    EXPECT_EQ(aForm.Model().recordCount(), 2);
  });
  EXPECT_TRUE(dialogs.allAnswered());
  EXPECT_EQ(Stored().Count(), 2);
}

}  // namespace
}  // namespace kivu
