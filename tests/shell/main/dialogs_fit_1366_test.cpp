// Every window a new user opens from the main window's ribbon commands and
// the backstage's "Client Management" and "Other" pages, on a 1366x768
// screen: no caption, check box, radio button, group title or button shows
// its text cut, and the window fits the screen. Each window is kept as a
// screenshot under the build's artefacts ("dialogs_1366").
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <set>

#include "shell/main/client_page.h"
#include "shell/main/dialog_fit_check.h"
#include "shell/main/gap_window_session.h"
#include "shell/main/other_backstage_page.h"
#include "shell/main/program_messages.h"
#include "ui/framework/base_form.h"
#include "ui/framework/ribbon.h"
#include "ui/grid/tree_list.h"
#include "ui/setup_pages/setup_window.h"
#include "shell/main/build_outputs.h"

namespace kivu {
namespace {

using namespace kivu::test;

// Commands that open no window of their own: they end the program, close or
// save, or switch a view setting.
bool OpensNoWindow(const QAction& aAction) {
  static const std::set<QString> kNames{"actExit", "actCloseAll", "actCloseCurrent", "actSave"};
  return aAction.isCheckable() || kNames.count(aAction.objectName()) > 0;
}

class DialogsFit1366 : public GapWindowSession {
protected:
  void SetUp() override {
    GapWindowSession::SetUp();
    if (HasFatalFailure()) return;
    FMaster->resize(1366, 768);
    Pump();
    FDialogs.OnUnexpected = [](const QString&) {};  // questions are answered "Cancel"
    QDir().mkpath(Folder());
  }
  static QString Folder() { return ArtifactFolder() + "/dialogs_1366"; }

  // Runs aOpen; every window it shows (modal or not) is checked, kept as a
  // screenshot named after aCommand and closed.
  void Check(const QString& aCommand, const std::function<void()>& aOpen) {
    SCOPED_TRACE(aCommand.toStdString());
    std::set<QWidget*> before;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible()) before.insert(w);
    std::vector<QPointer<QWidget>> handled;
    int ticks = 0;
    QTimer watch;
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal) return;
      for (const QPointer<QWidget>& seen : handled)
        if (seen == modal) {
          // A window that will not close is ended, not waited for.
          if (++ticks > 250) {
            ADD_FAILURE() << "still open: " << modal->metaObject()->className();
            modal->hide();
            if (auto* form = qobject_cast<TKIVUBaseForm*>(modal)) form->SetModalResult(mrAbort);
          }
          return;
        }
      handled.emplace_back(modal);
      Inspect(aCommand, *modal);
      Close(*modal);
    });
    watch.start();
    aOpen();
    Pump();
    watch.stop();
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (!w->isVisible() || before.count(w) || w == FMaster.get()) continue;
      if (!qobject_cast<QDialog*>(w) && !qobject_cast<TKIVUBaseForm*>(w)) continue;
      Inspect(aCommand, *w);
      Close(*w);
    }
    Pump();
  }

  void Inspect(const QString& aCommand, QWidget& aWindow) {
    QCoreApplication::processEvents();
    const QString name = QString(aWindow.metaObject()->className());
    FOpened << aCommand + ": " + name;
    if (auto* setup = qobject_cast<TfrmSetup*>(&aWindow)) {
      // The settings editor shows one page at a time: each page is a window of its own to the user.
      for (const std::string& path : setup->NodePaths()) {
        setup->treeSetups()->setFocusedNode(setup->FindNodeByCaption(path));
        QCoreApplication::processEvents();
        if (!setup->ActivePage()) continue;
        InspectShown(aCommand + " " + QString::fromStdString(path), aWindow);
      }
      return;
    }
    InspectShown(aCommand, aWindow);
  }
  void InspectShown(const QString& aWhat, QWidget& aWindow) {
    SCOPED_TRACE(aWhat.toStdString());
    const QString name = QString(aWindow.metaObject()->className());
    const QStringList cuts = CutTexts(aWindow);
    EXPECT_TRUE(cuts.isEmpty()) << name.toStdString() << " (" << aWindow.windowTitle().toStdString() << "):\n  "
                                << cuts.join("\n  ").toStdString();
    EXPECT_TRUE(FitsTheScreen(aWindow)) << name.toStdString() << " is " << aWindow.frameGeometry().width() << "x"
                                        << aWindow.frameGeometry().height();
    QString file = aWhat;
    file.replace(QRegularExpression("[^A-Za-z0-9]+"), "_");
    EXPECT_TRUE(aWindow.grab().save(Folder() + "/" + file + "_" + name + ".png"));
  }
  static void Close(QWidget& aWindow) {
    if (auto* form = qobject_cast<TKIVUBaseForm*>(&aWindow); form && form->isModal()) form->SetModalResult(mrCancel);
    else if (auto* dialog = qobject_cast<QDialog*>(&aWindow)) dialog->reject();
    else aWindow.close();
  }

  // The ribbon's commands as the tabs list them, each once.
  std::vector<QAction*> RibbonCommands() {
    std::vector<QAction*> actions;
    const std::vector<QAction*>& programs = FMaster->CalculatorActions();
    for (kui::RibbonTab* tab : FMaster->RibbonBar().VisibleTabs())
      for (kui::RibbonGroup* group : tab->Groups())
        for (QToolButton* button : group->findChildren<QToolButton*>()) {
          QAction* action = button->defaultAction();
          if (!action || !action->isVisible() || OpensNoWindow(*action)) continue;
          // The programs are windows of the workspace, pictured by their own tests.
          if (std::find(programs.begin(), programs.end(), action) != programs.end()) continue;
          if (std::find(actions.begin(), actions.end(), action) == actions.end()) actions.push_back(action);
        }
    return actions;
  }

  kui::ScriptedDialogs FDialogs;
  QStringList FOpened;
};

TEST_F(DialogsFit1366, TheRibbonCommandsWindowsShowTheirTextsWhole) {
  const std::vector<QAction*> commands = RibbonCommands();
  ASSERT_FALSE(commands.empty());
  for (QAction* action : commands) {
    if (!action->isEnabled()) continue;
    Check(action->objectName(), [action] { action->trigger(); });
  }
  std::cout << "opened:\n  " << FOpened.join("\n  ").toStdString() << "\n";
  for (const char* window : {"TfrmSetup", "TfrmCustomPensionPlans", "TfrmEmployer", "TfrmAgentEditor"})
    EXPECT_TRUE(FOpened.join("\n").contains(window)) << window;
}

TEST_F(DialogsFit1366, TheBackstagePagesWindowsShowTheirTextsWhole) {
  FMaster->show();
  Pump();
  emit FMaster->RibbonBar().ApplicationMenuRequested();
  Pump();
  TClientManagementPage* clients = FMaster->ClientPage();
  ASSERT_NE(clients, nullptr);
  for (QToolButton* item : clients->findChildren<QToolButton*>()) {
    if (!item->isVisibleTo(clients) || !item->isEnabled() || item->text().isEmpty()) continue;
    const QString caption = item->text();
    Check("Client Management " + caption, [&] {
      emit FMaster->RibbonBar().ApplicationMenuRequested();
      FMaster->Backstage().ClientTab()->Button->click();
      Pump();
      item->click();
    });
  }
  emit FMaster->RibbonBar().ApplicationMenuRequested();
  FMaster->Backstage().OtherTab()->Button->click();
  Pump();
  TframeOtherBackStageView* other = FMaster->Backstage().OtherPage();
  ASSERT_NE(other, nullptr);
  for (QPushButton* button : other->findChildren<QPushButton*>()) {
    if (!button->isVisibleTo(other) || !button->isEnabled() || ShownText(button->text()) == "...") continue;
    const QString caption = ShownText(button->text());
    Check("Other " + caption, [&] {
      emit FMaster->RibbonBar().ApplicationMenuRequested();
      FMaster->Backstage().OtherTab()->Button->click();
      Pump();
      button->click();
    });
  }
  std::cout << "opened:\n  " << FOpened.join("\n  ").toStdString() << "\n";
  for (const char* window : {"TfrmBackupData", "TfrmNewName"})
    EXPECT_TRUE(FOpened.join("\n").contains(window)) << window;
}

// The report centre the print command shows in the backstage, with a client's report tree.
TEST_F(DialogsFit1366, TheReportCentreShowsItsTextsWhole) {
  FMaster->show();
  Pump();
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  EnterJane(*gap, true);
  TfrmKIVUPrint* centre = ShowCalculationsAndRequestPrint(*gap);
  ASSERT_NE(centre, nullptr);
  WaitForPreview(*centre);
  Pump();
  const QStringList cuts = CutTexts(*centre);
  EXPECT_TRUE(cuts.isEmpty()) << cuts.join("\n  ").toStdString();
  EXPECT_TRUE(FMaster->grab().save(Folder() + "/Print_TfrmKIVUPrint.png"));
  kui::PostMessage(FMaster.get(), UM_HIDEBACKSTAGE);
  Pump();
}

}  // namespace
}  // namespace kivu
