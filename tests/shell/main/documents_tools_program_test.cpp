// The adviser's documents and tools on the backstage page "Other" of the
// running program: listed from the settings, started in their working
// folder without a shell, and edited in "Tool Options" (OK keeps the edits
// and rebuilds the list, Cancel forgets them).
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/temp_folder.h"
#include "settings/tools_setup.h"
#include "shared/file_routines.h"
#include "shell/main/documents_tools_list.h"
#include "shell/main/gap_window_session.h"
#include "shell/main/master_backstage.h"
#include "shell/main/master_form.h"
#include "shell/main/other_backstage_page.h"
#include "shell/main/tool_property_dialogs.h"
#include "shell/main/tools_editor.h"
#include "ui/framework/backstage.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/ribbon.h"
#include "ui/grid/tree_list.h"

namespace kivu {
namespace {

using namespace kivu::test;
namespace fs = std::filesystem;

// Answers the next modal form of type T after aLook.
template <class T>
void AnswerNext(TModalResult aResult, std::function<void(T&)> aLook = {}) {
  QTimer::singleShot(0, [aResult, aLook] {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* form = qobject_cast<T*>(top); form && form->isVisible()) {
        if (aLook) aLook(*form);
        if (form->ModalResult() == mrNone) form->SetModalResult(aResult);
        return;
      }
  });
}

std::vector<QLabel*> EntryLabels(QWidget& aList) {
  std::vector<QLabel*> labels;
  for (QLabel* label : aList.findChildren<QLabel*>("lblToolEntry")) labels.push_back(label);
  return labels;
}

QLabel* EntryLabel(QWidget& aList, const QString& aTitle) {
  for (QLabel* label : EntryLabels(aList))
    if (label->text() == aTitle) return label;
  return nullptr;
}

class DocumentsToolsProgram : public GapWindowSession {
protected:
  void SetUp() override {
    GapWindowSession::SetUp();
    FSetup = ToolsSetup();
    ASSERT_NE(FSetup, nullptr);
    FSetup->Tools().Clear();
  }
  void TearDown() override {
    if (FSetup) FSetup->Tools().Clear();
    GapWindowSession::TearDown();
  }
  TframeOtherBackStageView& OtherPage() {
    if (!FMaster->isVisible()) FMaster->show();
    emit FMaster->RibbonBar().ApplicationMenuRequested();
    FMaster->Backstage().OtherTab()->Button->click();
    QCoreApplication::processEvents();
    TframeOtherBackStageView* page = FMaster->Backstage().OtherPage();
    EXPECT_NE(page, nullptr);
    return *page;
  }
  // A program that writes its current folder into the file next to it.
  std::string MakeProgram(const std::string& aName) {
    const std::string program = FFolder / aName;
    std::ofstream(program) << "#!/bin/sh\npwd > \"$(dirname \"$0\")/ran-in.txt\"\n";
    fs::permissions(program, fs::perms::owner_all);
    return program;
  }
  static std::string WaitForFile(const std::string& aFile) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000) {
      if (FileExists(aFile)) {
        QTest::qWait(100);
        std::ifstream in(aFile);
        std::string line;
        std::getline(in, line);
        return line;
      }
      QTest::qWait(20);
    }
    return {};
  }
  TToolsSetup* FSetup = nullptr;
  testing::TTempFolder FFolder;
};

TEST_F(DocumentsToolsProgram, ThePageListsTheToolsAndStartsAProgramInItsFolderWithoutAShell) {
  // Shell characters in the title and the program's name stay characters.
  const std::string program = MakeProgram("tool; touch pwned.sh");
  const std::string work = FFolder / "work";
  fs::create_directories(work);
  TToolFolder* group = FSetup->Tools().AddFolder("Calculators");
  group->AddProgram("; rm -rf ~", program, work);
  group->AddProgram("Away", "/mnt/absent/tool", "");
  FSetup->Tools().AddSysDir("Forms", FFolder.Path());

  TframeOtherBackStageView& page = OtherPage();
  ASSERT_TRUE(page.grpDocumentsTools()->isVisibleTo(&page));
  EXPECT_TRUE(page.btnConfigureTools()->isVisibleTo(&page));
  EXPECT_EQ(page.btnConfigureTools()->text(), "Configure Documents && Tools");
  TDocumentsToolsList& list = *page.ToolsList();
  ASSERT_EQ(EntryLabels(list).size(), 3u);
  EXPECT_EQ(list.findChildren<QLabel*>("lblToolFolder").size(), 1);
  QLabel* away = EntryLabel(list, "Away");
  ASSERT_NE(away, nullptr);
  EXPECT_FALSE(away->isEnabled());  // its program is not on this computer
  QLabel* forms = EntryLabel(list, "Forms");
  ASSERT_NE(forms, nullptr);
  EXPECT_TRUE(forms->isEnabled());
  std::vector<std::string> opened;
  list.FolderOpener = [&](const std::string& aFolder) {
    opened.push_back(aFolder);
    return true;
  };
  QTest::mouseClick(forms, Qt::LeftButton);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], FFolder.Path());

  QLabel* tool = EntryLabel(list, "; rm -rf ~");
  ASSERT_NE(tool, nullptr);
  ASSERT_TRUE(tool->isEnabled());
  QTest::mouseClick(tool, Qt::LeftButton);
  EXPECT_EQ(WaitForFile(FFolder / "ran-in.txt"), GetLongFullPath(work));
  EXPECT_FALSE(FileExists(FFolder / "pwned.sh"));
  EXPECT_FALSE(FileExists(work + "/pwned.sh"));
}

TEST_F(DocumentsToolsProgram, OkInToolOptionsKeepsTheEditsAndRebuildsTheListCancelForgetsThem) {
  FSetup->Tools().AddSysDir("Forms", FFolder.Path());
  TframeOtherBackStageView& page = OtherPage();
  ASSERT_EQ(EntryLabels(*page.ToolsList()).size(), 1u);

  AnswerNext<TfrmToolsEditor>(mrCancel, [&](TfrmToolsEditor& aEditor) {
    EXPECT_EQ(aEditor.windowTitle(), "Tool Options");
    aEditor.Tools().AddSysDir("Scratch", "/tmp");
  });
  page.btnConfigureTools()->click();
  EXPECT_EQ(FSetup->Tools().Count(), 1);
  EXPECT_EQ(EntryLabels(*page.ToolsList()).size(), 1u);

  AnswerNext<TfrmToolsEditor>(mrOk, [&](TfrmToolsEditor& aEditor) { aEditor.Tools().AddSysDir("Scratch", "/tmp"); });
  page.btnConfigureTools()->click();
  EXPECT_EQ(FSetup->Tools().Count(), 2);
  EXPECT_NE(EntryLabel(*page.ToolsList(), "Scratch"), nullptr);
}

// ---- the editor, offscreen ----

class ToolsEditorTest : public ::testing::Test {
protected:
  void SetUp() override {
    FFolderA = FSetup.Tools().AddFolder("A");
    FInA = FFolderA->AddProgram("In A", "/mnt/absent/a", "");
    FSub = FFolderA->AddFolder("Sub");
    FTop = FSetup.Tools().AddSysDir("Top", "/tmp");
    FEditor.LoadTools(FSetup);
  }
  // The dialogs the test found: the process's own refuse every dialog nobody
  // expected, where the Qt ones would wait for an answer for ever.
  void TearDown() override { kui::Dialogs::install(FDialogsBefore); }
  // The editor's copy of an item of the settings' tree, by title.
  TToolItem* Copy(const std::string& aTitle, const TToolFolder* aIn = nullptr) {
    const TToolFolder& folder = aIn ? *aIn : FEditor.Tools();
    for (int i = 0; i < folder.Count(); ++i) {
      TToolItem* item = folder.Items(i);
      if (item->Title() == aTitle) return item;
      if (auto* sub = dynamic_cast<TToolFolder*>(item))
        if (TToolItem* found = Copy(aTitle, sub)) return found;
    }
    return nullptr;
  }
  void AddFolderNamed(const QString& aTitle) {
    AnswerNext<TfrmFolderItemProperties>(mrOk, [aTitle](TfrmFolderItemProperties& d) { d.edtTitle()->setText(aTitle); });
    FEditor.AddFolder();
  }
  TToolsSetup FSetup;
  TToolFolder *FFolderA = nullptr, *FSub = nullptr;
  TToolItem *FInA = nullptr, *FTop = nullptr;
  TfrmToolsEditor FEditor{nullptr};
  kui::Dialogs* FDialogsBefore = &kui::Dialogs::current();
};

TEST_F(ToolsEditorTest, AddFolderGoesBesideTheFocusedNode) {
  FEditor.SetFocusedItem(Copy("In A"));
  AddFolderNamed("Beside the program");
  EXPECT_EQ(Copy("Beside the program")->Parent(), Copy("A"));
  FEditor.SetFocusedItem(Copy("A"));
  AddFolderNamed("Beside A");
  EXPECT_EQ(Copy("Beside A")->Parent(), &FEditor.Tools());
  // The settings' own tree is untouched until OK.
  EXPECT_EQ(FFolderA->Count(), 2);
  EXPECT_EQ(FSetup.Tools().Count(), 2);
}

TEST_F(ToolsEditorTest, DragAndDropRefusesDescendantsAndEmptySpaceEndsTheTopLevel) {
  TToolItem* a = Copy("A");
  TToolItem* sub = Copy("Sub");
  EXPECT_FALSE(FEditor.CanMove(a, a));
  EXPECT_FALSE(FEditor.CanMove(a, sub));
  EXPECT_FALSE(FEditor.CanMove(Copy("Top"), Copy("In A")));  // a program holds nothing
  EXPECT_TRUE(FEditor.CanMove(Copy("Top"), sub));
  FEditor.MoveItem(Copy("In A"), nullptr);
  EXPECT_EQ(FEditor.Tools().Items(FEditor.Tools().Count() - 1)->Title(), "In A");
  // The tree list asks the same rule and reports the move.
  FEditor.SetFocusedItem(Copy("A"));
  kui::TreeNode* nodeA = FEditor.Tree()->focusedNode();
  FEditor.SetFocusedItem(Copy("Sub"));
  kui::TreeNode* nodeSub = FEditor.Tree()->focusedNode();
  EXPECT_FALSE(FEditor.Tree()->dropNode(nodeA, nodeSub));
  EXPECT_EQ(Copy("A")->Parent(), &FEditor.Tools());
}

TEST_F(ToolsEditorTest, RemoveUnusedToolsAsksOnceOrForAllAndIsOffWhenNothingIsMissing) {
  FEditor.Tools().AddProgram("Also away", "/mnt/absent/b", "");
  FEditor.SetFocusedItem(Copy("A"));
  FEditor.UpdateButtons();
  EXPECT_TRUE(FEditor.Button("btnRemoveUnused")->isEnabled());
  EXPECT_EQ(FEditor.IconIndex(Copy("In A")), TfrmToolsEditor::niProgramMissing);
  EXPECT_EQ(FEditor.IconIndex(Copy("Top")), TfrmToolsEditor::niFolderOpen);

  kui::ScriptedDialogs dialogs;
  kui::Dialogs::install(&dialogs);
  dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrNo});
  FEditor.RemoveUnusedTools();
  ASSERT_EQ(dialogs.shown().size(), 1);
  EXPECT_TRUE(dialogs.shown()[0].contains("This will delete all 2 unused tools. Continue?"));
  EXPECT_NE(Copy("Also away"), nullptr);

  FEditor.Tools().RemoveItem(Copy("Also away"));
  dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrYes});
  FEditor.RemoveUnusedTools();
  EXPECT_TRUE(dialogs.shown().back().contains("This will delete the ununsed tool. Continue?"));
  EXPECT_EQ(Copy("In A"), nullptr);
  EXPECT_FALSE(FEditor.Button("btnRemoveUnused")->isEnabled());
}

TEST_F(ToolsEditorTest, F2OpensTheDialogOfTheFocusedKind) {
  struct Case {
    const char* Title;
    const char* DialogName;
  };
  for (const Case& c : {Case{"A", "frmFolderItemProperties"}, Case{"In A", "frmToolProgramProperties"},
                        Case{"Top", "frmSysDirProperties"}}) {
    FEditor.SetFocusedItem(Copy(c.Title));
    QString seen;
    QTimer::singleShot(0, [&] {
      for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<TKIVUBaseForm*>(top); form && form->isVisible() && form != &FEditor) {
          seen = form->objectName();
          form->SetModalResult(mrCancel);
        }
    });
    FEditor.show();
    QTest::keyClick(FEditor.Tree(), Qt::Key_F2);
    EXPECT_EQ(seen, c.DialogName) << c.Title;
  }
}

}  // namespace
}  // namespace kivu
