// The page "Other"'s import commands and the form-filling window, and the
// help command, in the running main window: each import button is there
// only while its window's maker is installed, and a click reaches the window
// after the backstage has gone and (for the imports) the calculators were
// closed after the save question.
#include <gtest/gtest.h>

#include <filesystem>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "client_windows_fixture.h"
#include "db/access/db_access.h"
#include "db/access/db_dataset.h"
#include "db/access/db_statement.h"
#include "datamodules/master_dm.h"
#include "shell/main/client_load.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"
#include "shared/variant.h"
#include "data/auto_backup_service.h"
#include "settings/data_conn_settings.h"
#include "settings/ini_file_config.h"
#include "ui/framework/import_windows.h"
#include "shell/main/master_backstage.h"
#include "shell/main/master_form.h"
#include "shell/main/other_backstage_page.h"
#include "shell/tools/support_links.h"
#include "ui/framework/backstage.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/mdi_host.h"
#include "ui/framework/message_sink.h"
#include "ui/framework/messages.h"
#include "ui/framework/ribbon.h"
#include "ui/framework/test_calculators.h"

namespace kivu {
namespace {

// A calculator whose unsaved changes the test sets.
class TfrmChanging : public TTestCalc<TfrmChanging> {
public:
  using TTestCalc::TTestCalc;
  static std::string ClassGetName() { return "Changing"; }
  static int ClassCalculatorOrder() { return 1; }
  static const TCalculateFormClass& Class() {
    static const TCalculateFormClassOf<TfrmChanging> cls("TfrmChanging");
    return cls;
  }
  bool DataChanged() const override { return Changed; }
  void ClearDataChangeFlag() override { Changed = false; }
  void CancelDataChanges() override { Changed = false; }
  bool Changed = false;
};

// What a window double saw when the main window made and showed it.
struct TMade {
  int Count = 0;
  int Shown = 0;
  QWidget* Owner = nullptr;
  int AgentID = -1;
  int ChildrenOpen = -1;
  bool BackstageShown = true;
};

// A window that notes being shown and closes itself.
class TRecordingWindow : public TKIVUBaseForm {
public:
  TRecordingWindow(QWidget* aOwner, TMade& aMade) : TKIVUBaseForm(aOwner), FMade(aMade) {}

protected:
  void showEvent(QShowEvent* aEvent) override {
    TKIVUBaseForm::showEvent(aEvent);
    ++FMade.Shown;
    QTimer::singleShot(0, this, [this] { SetModalResult(mrCancel); });
  }

private:
  TMade& FMade;
};

class ImportCommands : public test::ClientListFixture {
protected:
  void SetUp() override {
    ClientListFixture::SetUp();
    FSaved = ImportWindowMakers();
    ImportWindowMakers() = {};
    // Only the main window holds the database, connected through the
    // connection settings as at start-up.
    FreeMasterDM();
    SetMasterDBAccess(nullptr);
    FDB->Disconnect();
    TINIFileConfig& config = GetINIFileConfig();
    FSavedClientDB = config.ActiveConnSettings().ClientDB();
    FSavedActive = config.ActiveConnection();
    config.SetActiveConnection(dbctLocal);
    config.ConnSettings().DBLocalSettings().SetClientDB(FPath);
    SetAutoBackupService({});
    FMaster = std::make_unique<TfrmMaster>();
    ASSERT_TRUE(FMaster->ConnectAndLogin(true, test::fcOpen));
    FMaster->resize(1100, 800);
    FMaster->show();
    test::PumpEvents();
  }
  void TearDown() override {
    FMaster.reset();
    ImportWindowMakers() = FSaved;
    TINIFileConfig& config = GetINIFileConfig();
    config.ConnSettings().DBLocalSettings().SetClientDB(FSavedClientDB);
    config.SetActiveConnection(FSavedActive);
    ClientListFixture::TearDown();
  }
  TframeOtherBackStageView& OtherPage() {
    emit FMaster->RibbonBar().ApplicationMenuRequested();
    EXPECT_TRUE(FMaster->BackstageView().IsShown());
    FMaster->Backstage().OtherTab()->Button->click();
    QCoreApplication::processEvents();
    TframeOtherBackStageView* page = FMaster->Backstage().OtherPage();
    EXPECT_NE(page, nullptr);
    return *page;
  }
  std::unique_ptr<TKIVUBaseForm> Make(QWidget* aOwner, int aAgentID) {
    ++FMade.Count;
    FMade.Owner = aOwner;
    FMade.AgentID = aAgentID;
    FMade.ChildrenOpen = FMaster->Mdi().ChildCount();
    FMade.BackstageShown = FMaster->BackstageView().IsShown();
    return std::make_unique<TRecordingWindow>(aOwner, FMade);
  }
  void InstallDoubles() {
    ImportWindowMakers().FileImport = [this](QWidget* aOwner, std::function<void(int)> aEditEmployerFile) {
      EXPECT_TRUE(aEditEmployerFile);
      return Make(aOwner, -1);
    };
    ImportWindowMakers().DBImport = [this](QWidget* aOwner, int aAgentID) { return Make(aOwner, aAgentID); };
    ImportWindowMakers().FormFiller = [this](QWidget* aOwner) { return Make(aOwner, -1); };
  }
  TfrmChanging* OpenChangedCalculator() {
    kui::PostMessage(FMaster.get(), UM_OPENPROGRAM, reinterpret_cast<kui::MsgParam>(&TfrmChanging::Class()), 0);
    test::PumpEvents();
    for (QWidget* child : FMaster->Mdi().Children())
      if (auto* form = dynamic_cast<TfrmChanging*>(child)) {
        form->Changed = true;
        return form;
      }
    ADD_FAILURE() << "the calculator did not open";
    return nullptr;
  }

  TImportWindowMakers FSaved;
  std::string FSavedClientDB;
  TDBConnType FSavedActive{};
  TMade FMade;
  std::unique_ptr<TfrmMaster> FMaster;
};

TEST_F(ImportCommands, TheButtonsAreHiddenUntilTheirWindowsAreInstalled) {
  TframeOtherBackStageView& page = OtherPage();
  for (QPushButton* button : {page.btnImportFromFile(), page.btnImportFromDB(), page.btnFormFillers()})
    EXPECT_TRUE(button->isHidden()) << button->text().toStdString();
  EXPECT_EQ(page.findChild<QWidget*>("grpImportClientData")->isHidden(), true);
  FMaster->BackstageView().CloseView();
  // Only the file import installed: its button alone shows.
  ImportWindowMakers().FileImport = [](QWidget*, std::function<void(int)>) { return nullptr; };
  TframeOtherBackStageView& again = OtherPage();
  EXPECT_FALSE(again.btnImportFromFile()->isHidden());
  EXPECT_TRUE(again.btnImportFromDB()->isHidden());
  EXPECT_TRUE(again.btnFormFillers()->isHidden());
  EXPECT_EQ(again.btnImportFromDB()->text(), "Import from WQH Database");
}

TEST_F(ImportCommands, AnImportAsksAboutChangesClosesTheCalculatorsAndThenShowsItsWindow) {
  InstallDoubles();
  const struct {
    const char* Command;
    QPushButton* (TframeOtherBackStageView::*Button)() const;
    bool AsksAndCloses;
  } commands[] = {{"file import", &TframeOtherBackStageView::btnImportFromFile, true},
                  {"database import", &TframeOtherBackStageView::btnImportFromDB, true},
                  {"form filling", &TframeOtherBackStageView::btnFormFillers, false}};
  for (const auto& c : commands) {
    SCOPED_TRACE(c.Command);
    FMaster->CloseChildren();
    test::PumpEvents();
    TfrmChanging* calc = OpenChangedCalculator();
    ASSERT_NE(calc, nullptr);
    FMade = {};
    if (c.AsksAndCloses) {
      // Cancel at the save question stops before any window is made.
      kui::ScriptedDialogs cancel;
      cancel.expect({kui::ScriptedDialogs::Kind::Message, mrCancel, std::nullopt});
      (OtherPage().*c.Button)()->click();
      test::PumpEvents();
      EXPECT_TRUE(cancel.allAnswered());
      EXPECT_EQ(FMade.Count, 0);
      EXPECT_EQ(FMaster->Mdi().ChildCount(), 1) << "the calculator stays open";
      EXPECT_FALSE(FMaster->BackstageView().IsShown());
    }
    kui::ScriptedDialogs dialogs;
    if (c.AsksAndCloses) dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrNo, std::nullopt});
    (OtherPage().*c.Button)()->click();
    test::PumpEvents();
    EXPECT_TRUE(dialogs.allAnswered());
    if (c.AsksAndCloses) {
      ASSERT_FALSE(dialogs.shown().isEmpty());
      EXPECT_TRUE(dialogs.shown()[0].contains("Data has changed. Do you wish to save the changes?"));
    } else {
      EXPECT_TRUE(dialogs.shown().isEmpty()) << "the form-filling window asks nothing";
    }
    EXPECT_EQ(FMade.Count, 1);
    EXPECT_EQ(FMade.Shown, 1) << "the window was shown";
    EXPECT_EQ(FMade.Owner, FMaster.get());
    EXPECT_FALSE(FMade.BackstageShown) << "the backstage went first";
    EXPECT_EQ(FMade.ChildrenOpen, c.AsksAndCloses ? 0 : 1);
  }
  EXPECT_EQ(FMade.AgentID, -1);
  // The database import is made for the logged-in adviser.
  FMaster->CloseChildren();
  test::PumpEvents();
  FMade = {};
  OtherPage().btnImportFromDB()->click();
  test::PumpEvents();
  EXPECT_EQ(FMade.AgentID, FMaster->Agent().AgentID);
  EXPECT_GT(FMade.AgentID, 0);
}

// A window that stands for a file import: while shown it stores a client
// (as the import does) and runs aWhile, then closes.
class TImportingWindow : public TKIVUBaseForm {
public:
  TImportingWindow(QWidget* aOwner, std::function<void()> aWhile) : TKIVUBaseForm(aOwner), FWhile(std::move(aWhile)) {}

protected:
  void showEvent(QShowEvent* aEvent) override {
    TKIVUBaseForm::showEvent(aEvent);
    QTimer::singleShot(0, this, [this] {
      GetMasterDM().DBAccess().ExecuteSQL(
          "insert into CLIENTINFO (CLIENT_ID, FIRSTNAME, LASTNAME, ENCRYPTED, CREATED_DATETIME, UPDATED_DATETIME) "
          "values (5001, 'Ida', 'Imported', 'F', current_timestamp, current_timestamp)",
          true);
      if (FWhile) FWhile();
      SetModalResult(mrOk);
    });
  }

private:
  std::function<void()> FWhile;
};

// After the import the main window reads its client data again; when that
// fails the adviser is told (the imported clients are stored), and the
// client list shows them either way.
TEST_F(ImportCommands, AFailedRefreshAfterAnImportIsShownAndTheImportedClientsAreListed) {
  for (const bool fails : {false, true}) {
    SCOPED_TRACE(fails);
    GetMasterDM().DBAccess().ExecuteSQL("delete from CLIENTINFO where CLIENT_ID = 5001", true);
    ImportWindowMakers().FileImport = [&](QWidget* aOwner, std::function<void(int)>) {
      return std::make_unique<TImportingWindow>(aOwner, [&] {
        // An edit the refresh must post and the database refuses: the
        // open client's row given another client's key.
        if (!fails) return;
        TDBDataSet& client = GetMasterDM().dsqMaster();
        client.Edit();
        client.FieldByName("Client_Id").SetAsInteger(test::fcSmith);
      });
    };
    kui::ScriptedDialogs dialogs;
    if (fails) dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrOk, std::nullopt});
    OtherPage().btnImportFromFile()->click();
    test::PumpEvents();
    EXPECT_TRUE(dialogs.allAnswered());
    if (fails) {
      ASSERT_EQ(dialogs.shown().size(), 1);
      EXPECT_TRUE(dialogs.shown()[0].contains("The client data could not be read again after the import"))
          << dialogs.shown()[0].toStdString();
      GetMasterDM().dsqMaster().Cancel();
    } else {
      EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.shown().join("\n").toStdString();
    }
    TfrmLoadClient list(FMaster.get());
    list.FillList();
    bool listed = false;
    for (int record : list.Grid().visibleRecords())
      listed = listed || AssignVarStr(list.Grid().gridModel()->value(record, TfrmLoadClient::clmClientID)) == "5001";
    EXPECT_TRUE(listed) << "the imported client is in the client list";
  }
}

using HelpCommand = ImportCommands;

// F1 opens the local help page of the active control's context through the
// desktop opener: the ribbon tab's context for the main window itself, the
// contents page without an active control or a page for the context.
TEST_F(HelpCommand, OpensThePageOfTheContextOrTheContents) {
  std::vector<std::string> opened;
  SetSupportLinkOpener([&opened](const std::string& aLink) {
    opened.push_back(aLink);
    return true;
  });
  const std::string folder = ProgramHelpFolder();
  ASSERT_FALSE(folder.empty()) << "the help pages ship with the program";
  QAction* helpAction = FMaster->findChild<QAction*>("actHelp");
  ASSERT_NE(helpAction, nullptr);
  QAction& help = *helpAction;
  EXPECT_EQ(help.shortcut(), QKeySequence(Qt::Key_F1));
  FMaster->show();
  test::PumpEvents();
  FMaster->activateWindow();
  QApplication::setActiveWindow(FMaster.get());
  auto* setup = FMaster->RibbonBar().findChild<kui::RibbonTab*>("tabSetup");
  ASSERT_NE(setup, nullptr);
  FMaster->RibbonBar().SetActiveTab(setup);
  FMaster->setFocus();
  QCoreApplication::processEvents();
  // The ribbon's help button asks for the same page, from the control in use.
  auto* button = FMaster->RibbonBar().findChild<QToolButton*>("RibbonHelpButton");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->defaultAction(), helpAction);
  button->click();
  // A control carrying a context no page is written for.
  auto* field = new QLineEdit(FMaster.get());
  field->setProperty("helpContext", 424242);
  field->show();
  field->setFocus();
  QCoreApplication::processEvents();
  EXPECT_EQ(FMaster->ActiveHelpContext(), 424242);
  help.trigger();
  delete field;
  EXPECT_TRUE(FMaster->ShowHelp(0));
  SetSupportLinkOpener(nullptr);
  namespace fs = std::filesystem;
  ASSERT_EQ(opened.size(), 3u);
  EXPECT_EQ(fs::path(opened[0]), fs::path(folder) / "33300.html") << "the Setup tab's page, from the ribbon's button";
  EXPECT_EQ(fs::path(opened[1]), fs::path(folder) / "index.html");
  EXPECT_EQ(fs::path(opened[2]), fs::path(folder) / "index.html");
}

}  // namespace
}  // namespace kivu
