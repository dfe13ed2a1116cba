// The client group lookup of the Batch Processing window with its group
// sets, and the Group Set Editor, on a current-schema database: the editor's
// lists and filter, sets made, found, deleted and stored, and cancelling.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "calculators/batch/model/bp_layout_config.h"
#include "calculators/batch/ui/batch_ui_test_helpers.h"
#include "calculators/batch/window/bp_group_set_chooser.h"
#include "calculators/batch/window/bp_group_set_editor.h"
#include "datamodules/master_dm.h"
#include "db/schema/current_schema_template.h"
#include "shared/ini_file.h"

namespace kivu {
namespace {

using Ids = std::vector<int>;

QStringList Names(const QListWidget& aList) {
  QStringList names;
  for (int i = 0; i < aList.count(); ++i) names << aList.item(i)->text();
  return names;
}

void Choose(QListWidget& aList, const QStringList& aNames) {
  aList.clearSelection();
  for (int i = 0; i < aList.count(); ++i)
    if (aNames.contains(aList.item(i)->text())) aList.item(i)->setSelected(true);
}

// Answers the next Group Set Editor when it shows.
void WhenEditorShows(const std::function<void(TfrmBatchGroupGroup&)>& aAnswer, bool* aShown = nullptr) {
  QTimer::singleShot(0, qApp, [aAnswer, aShown] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* editor = qobject_cast<TfrmBatchGroupGroup*>(w); editor && editor->isVisible()) {
        if (aShown) *aShown = true;
        aAnswer(*editor);
        return;
      }
    ADD_FAILURE() << "no Group Set Editor showed";
  });
}

class GroupSetWidgets : public test::CurrentSchemaFixture {
protected:
  void SetUp() override {
    CurrentSchemaFixture::SetUp();
    SetMasterDBAccess(FDB.get());
    // Group 3 comes first in GroupInfo although its name sorts last.
    Group(3, "Zeta Staff");
    Group(7, "Alpha Office");
    Group(9, "Cabinet");
    Group(11, "ABC");
    Group(12, "Acme");
    // One stamp for all, so the newest-first order keeps the table's order.
    FDB->ExecuteSQL("update GroupInfo set Group_Date='2026-12-01 09:00:00'", true);
  }
  void TearDown() override {
    Chooser.reset();
    FreeMasterDM();
    SetMasterDBAccess(nullptr);
    CurrentSchemaFixture::TearDown();
  }
  void Group(int aID, const std::string& aName) {
    FDB->ExecuteSQL("insert into GroupInfo (Group_Id, Group_Name) values (" + std::to_string(aID) + ", '" + aName +
                        "')",
                    true);
  }
  void MakeChooser(const TBPLayoutConfig& aConfig = TBPLayoutConfig()) {
    Chooser = std::make_unique<TBPGroupSetChooser>();
    Chooser->LoadFromConfig(aConfig);
    Chooser->show();
    test::PumpEvents();
  }
  // The editor chooses just the named groups, moving them right one at a time.
  void EditChoosing(const QStringList& aNames) {
    WhenEditorShows([aNames](TfrmBatchGroupGroup& aEditor) {
      aEditor.btnMoveAllLeft()->click();
      for (const QString& name : aNames) {
        Choose(*aEditor.lbxUnselected(), {name});
        aEditor.btnMoveRight()->click();
      }
      aEditor.btnOK()->click();
    });
    Chooser->EditGroupSet();
    test::PumpEvents();
  }
  QStringList LookupNames() const {
    QStringList names;
    for (int i = 0; i < Chooser->lcbGroup()->count(); ++i) names << Chooser->lcbGroup()->itemText(i);
    return names;
  }
  std::unique_ptr<TBPGroupSetChooser> Chooser;
};

TEST_F(GroupSetWidgets, TheEditorFiltersByContainsAndRebuildsTheLeftList) {
  TfrmBatchGroupGroup editor;
  editor.SetSelected({12, 3});
  editor.show();
  test::PumpEvents();
  EXPECT_EQ(editor.windowTitle(), "Group Set Editor");
  EXPECT_EQ(Names(*editor.lbxSelected()), (QStringList{"Zeta Staff", "Acme"})) << "the table's order";
  EXPECT_EQ(Names(*editor.lbxUnselected()), (QStringList{"Alpha Office", "Cabinet", "ABC"}));
  EXPECT_FALSE(editor.btnMoveRight()->isEnabled()) << "nothing selected";
  EXPECT_TRUE(editor.btnMoveAllLeft()->isEnabled());

  QTest::keyClicks(editor.edtFilter(), "ab");
  EXPECT_EQ(Names(*editor.lbxUnselected()), (QStringList{"Cabinet", "ABC"}));
  // Acme goes back left, but the filter does not list it.
  Choose(*editor.lbxSelected(), {"Acme"});
  EXPECT_TRUE(editor.btnMoveLeft()->isEnabled());
  editor.btnMoveLeft()->click();
  EXPECT_EQ(Names(*editor.lbxSelected()), (QStringList{"Zeta Staff"}));
  EXPECT_EQ(Names(*editor.lbxUnselected()), (QStringList{"Cabinet", "ABC"}));
  editor.btnClear()->click();
  EXPECT_EQ(editor.edtFilter()->text(), "");
  EXPECT_EQ(Names(*editor.lbxUnselected()), (QStringList{"Alpha Office", "Cabinet", "ABC", "Acme"}));

  // The right list keeps the order groups were added in.
  Choose(*editor.lbxUnselected(), {"ABC"});
  editor.btnMoveRight()->click();
  Choose(*editor.lbxUnselected(), {"Alpha Office"});
  emit editor.lbxUnselected()->itemDoubleClicked(editor.lbxUnselected()->item(0));
  EXPECT_EQ(Names(*editor.lbxSelected()), (QStringList{"Zeta Staff", "ABC", "Alpha Office"}));

  editor.btnMoveAllLeft()->click();
  EXPECT_EQ(editor.lbxSelected()->count(), 0);
  EXPECT_FALSE(editor.btnMoveAllLeft()->isEnabled()) << "an empty right list";
  EXPECT_FALSE(editor.btnMoveLeft()->isEnabled());
  EXPECT_EQ(editor.lbxUnselected()->count(), 5);

  Choose(*editor.lbxUnselected(), {"Cabinet"});
  editor.btnMoveRight()->click();
  editor.hide();
  EXPECT_EQ(editor.SelectedIds(), (Ids{9}));
  EXPECT_EQ(editor.lbxSelected()->count() + editor.lbxUnselected()->count(), 0) << "emptied on close";
  editor.SetSelected({7});
  editor.show();
  test::PumpEvents();
  EXPECT_EQ(Names(*editor.lbxSelected()), (QStringList{"Alpha Office"})) << "a new showing starts from Selected";
}

TEST_F(GroupSetWidgets, GroupsChosenInTheEditorMakeANamedSetThatIsFoundAgain) {
  MakeChooser();
  EXPECT_EQ(LookupNames(), (QStringList{"Zeta Staff", "Alpha Office", "Cabinet", "ABC", "Acme"}))
      << "no dates differ, so the list stays in table order";
  EXPECT_FALSE(Chooser->DeleteButton()->isVisible());
  QSignalSpy changed(Chooser.get(), &TBPGroupSetChooser::selectionChanged);

  EditChoosing({"Alpha Office", "Zeta Staff"});
  ASSERT_EQ(Chooser->Choice().Sets().Count(), 1);
  EXPECT_EQ(Chooser->Choice().Sets().Items(0).GroupIds, (Ids{7, 3}));
  EXPECT_EQ(Chooser->lcbGroup()->currentText(), "Zeta Staff, Alpha Office");
  EXPECT_EQ(Chooser->GroupID(), 1000000);
  EXPECT_EQ(Chooser->SelectedGroupIDs(), (Ids{7, 3}));
  EXPECT_TRUE(Chooser->DeleteButton()->isVisible());
  EXPECT_EQ(changed.count(), 1);

  // The same groups the other way round find the set; the editor opens on the choice.
  Chooser->SetGroupID(9);
  QStringList openedWith;
  WhenEditorShows([&](TfrmBatchGroupGroup& aEditor) {
    openedWith = Names(*aEditor.lbxSelected());
    aEditor.btnMoveAllLeft()->click();
    for (const QString& name : {"Zeta Staff", "Alpha Office"}) {
      Choose(*aEditor.lbxUnselected(), {name});
      aEditor.btnMoveRight()->click();
    }
    aEditor.btnOK()->click();
  });
  Chooser->EditGroupSet();
  test::PumpEvents();
  EXPECT_EQ(openedWith, (QStringList{"Cabinet"}));
  EXPECT_EQ(Chooser->Choice().Sets().Count(), 1) << "no second set";
  EXPECT_EQ(Chooser->GroupID(), 1000000);

  // One group makes no set and the lookup shows the group.
  EditChoosing({"Cabinet"});
  EXPECT_EQ(Chooser->Choice().Sets().Count(), 1);
  EXPECT_EQ(Chooser->GroupID(), 9);
  EXPECT_FALSE(Chooser->DeleteButton()->isVisible());
}

TEST_F(GroupSetWidgets, CancellingOrChoosingNothingLeavesTheChoice) {
  MakeChooser();
  EditChoosing({"Cabinet", "ABC"});
  const int shown = Chooser->GroupID();
  for (bool cancel : {true, false}) {
    bool shownEditor = false;
    WhenEditorShows(
        [cancel](TfrmBatchGroupGroup& aEditor) {
          aEditor.btnMoveAllLeft()->click();
          Choose(*aEditor.lbxUnselected(), {"Acme"});
          if (cancel) {
            aEditor.btnMoveRight()->click();
            aEditor.btnCancel()->click();
          } else {
            aEditor.btnOK()->click();  // nothing chosen
          }
        },
        &shownEditor);
    // Ctrl+Enter in the lookup opens the editor too.
    if (cancel) QTest::keyClick(Chooser->lcbGroup(), Qt::Key_Return, Qt::ControlModifier);
    else Chooser->EditGroupSet();
    test::PumpEvents();
    EXPECT_TRUE(shownEditor);
    EXPECT_EQ(Chooser->GroupID(), shown);
    EXPECT_EQ(Chooser->SelectedGroupIDs(), (Ids{9, 11}));
    EXPECT_EQ(Chooser->Choice().Sets().Count(), 1);
  }
}

TEST_F(GroupSetWidgets, DeletingASetKeepsEveryOtherSetsIdAndTheStoredChoice) {
  MakeChooser();
  EditChoosing({"Zeta Staff", "Alpha Office"});
  EditChoosing({"Cabinet", "ABC"});
  EditChoosing({"ABC", "Acme"});
  ASSERT_EQ(Chooser->Choice().Sets().Count(), 3);

  // The user picks the second set in the lookup, then deletes it.
  QSignalSpy changed(Chooser.get(), &TBPGroupSetChooser::selectionChanged);
  Chooser->lcbGroup()->setCurrentIndex(Chooser->lcbGroup()->findText("Cabinet, ABC"));
  EXPECT_EQ(Chooser->GroupID(), 1000001);
  EXPECT_TRUE(Chooser->DeleteButton()->isVisible());
  Chooser->DeleteButton()->click();
  EXPECT_EQ(Chooser->GroupID(), 9) << "the deleted set's first group";
  EXPECT_EQ(Chooser->SelectedGroupIDs(), (Ids{9}));
  EXPECT_FALSE(Chooser->DeleteButton()->isVisible());
  EXPECT_EQ(changed.count(), 2);
  EXPECT_FALSE(LookupNames().contains("Cabinet, ABC"));

  EditChoosing({"Zeta Staff", "Acme"});
  EXPECT_EQ(Chooser->GroupID(), 1000003) << "an id no set has had";
  // The third set is chosen and stored; the stored choice names it, not the new set.
  Chooser->lcbGroup()->setCurrentIndex(Chooser->lcbGroup()->findText("ABC, Acme"));
  EXPECT_EQ(Chooser->GroupID(), 1000002);
  TBPLayoutConfig config;
  Chooser->SaveToConfig(config);
  EXPECT_EQ(config.GroupIDs(), (Ids{11, 12}));
  EXPECT_EQ(config.GroupID, 1000002);
  ASSERT_EQ(config.GroupLists().Count(), 3);
  EXPECT_EQ(config.GroupLists().Text(2), "3,12");

  // Through the settings text and a new lookup the choice comes back.
  TMemIniFile ini;
  config.SaveSettings(ini);
  TBPLayoutConfig reread;
  reread.LoadSettings(ini);
  MakeChooser(reread);
  EXPECT_EQ(Chooser->lcbGroup()->currentText(), "ABC, Acme");
  EXPECT_EQ(Chooser->SelectedGroupIDs(), (Ids{11, 12}));
}

TEST_F(GroupSetWidgets, StoredSetsAreCleanedAndTheGroupListRefilledKeepsThem) {
  TBPLayoutConfig config;
  config.GroupLists().AddGroup({3, 40});  // group 40 is gone: one group left
  config.GroupLists().AddGroup({41, 42});  // all gone: stays without a name
  config.GroupLists().AddGroup({7, 9});
  config.GroupLists().AddGroup({9, 7, 43});  // equal to the set before
  config.SetGroupIDs({9, 7});
  MakeChooser(config);
  ASSERT_EQ(Chooser->Choice().Sets().Count(), 2);
  EXPECT_EQ(Chooser->Choice().Sets().Items(0).Name, "");
  EXPECT_EQ(Chooser->Choice().Sets().Items(1).Name, "Alpha Office, Cabinet");
  EXPECT_EQ(Chooser->lcbGroup()->currentText(), "Alpha Office, Cabinet");
  EXPECT_TRUE(Chooser->DeleteButton()->isVisible());

  // A new client group appears; the sets and the choice stay.
  Group(50, "Newcomers");
  Chooser->FillGroupList();
  EXPECT_TRUE(LookupNames().contains("Newcomers"));
  EXPECT_EQ(Chooser->lcbGroup()->currentText(), "Alpha Office, Cabinet");

  // Deleting the unnamed set empties the lookup.
  Chooser->SetGroupID(Chooser->Choice().Sets().Items(0).NumericID());
  Chooser->DeleteGroupSet();
  EXPECT_EQ(Chooser->GroupID(), 0);
  EXPECT_EQ(Chooser->lcbGroup()->currentIndex(), -1);
}

TEST_F(GroupSetWidgets, TheLookupColumnsSortOrdersAreStored) {
  FDB->ExecuteSQL("update GroupInfo set Group_Date='2026-05-01 10:00:00' where Group_Id=9", true);
  FDB->ExecuteSQL("update GroupInfo set Group_Date='2020-01-01 10:00:00' where Group_Id<>9", true);
  MakeChooser();
  EXPECT_EQ(Chooser->ColumnSortOrder(TBPGroupSetChooser::clmDate), 2) << "newest first by default";
  EXPECT_EQ(LookupNames().front(), "Cabinet");
  TMemIniFile ini;
  ini.WriteInteger("TfrmChildBatchPaycheck", "lcbGroup_ClmSortOrder_0", 1);
  ini.WriteInteger("TfrmChildBatchPaycheck", "lcbGroup_ClmSortOrder_1", 7);  // damaged: no order
  Chooser->LoadSortOrders(ini);
  EXPECT_EQ(LookupNames(), (QStringList{"ABC", "Acme", "Alpha Office", "Cabinet", "Zeta Staff"}));
  EXPECT_EQ(Chooser->ColumnSortOrder(TBPGroupSetChooser::clmDate), 0);
  Chooser->SetColumnSortOrder(TBPGroupSetChooser::clmName, 2);
  TMemIniFile out;
  Chooser->StoreSortOrders(out);
  EXPECT_EQ(out.ReadInteger("TfrmChildBatchPaycheck", "lcbGroup_ClmSortOrder_0", -1), 2);
  EXPECT_EQ(out.ReadInteger("TfrmChildBatchPaycheck", "lcbGroup_ClmSortOrder_1", -1), 0);
}

}  // namespace
}  // namespace kivu
