// The Batch Processing window's client group sets and single-client picker
// as the window hosts them, offscreen on a current-schema database: a set
// made in the Group Set Editor and the client picked in the grid are what
// the window counts, deleting a set counts its first group, and both
// choices come back at the next opening.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "calculators/batch/model/bp_layout_config.h"
#include "calculators/batch/register_batch_processing.h"
#include "calculators/batch/ui/batch_ui_test_helpers.h"
#include "calculators/batch/window/batch_paycheck_window.h"
#include "calculators/batch/window/bp_client_picker.h"
#include "calculators/batch/window/bp_group_set_chooser.h"
#include "calculators/batch/window/bp_group_set_editor.h"
#include "datamodules/master_dm.h"
#include "db/schema/current_schema_template.h"
#include "settings/config.h"
#include "ui/framework/button_edit.h"

namespace kivu {
namespace {

using Ids = std::vector<int>;

class BatchWindowChoices : public test::CurrentSchemaFixture {
protected:
  void SetUp() override {
    CurrentSchemaFixture::SetUp();
    SetMasterDBAccess(FDB.get());
    RegisterBatchProcessing();
    FreeConfig();
    for (const auto& [id, name] : std::vector<std::pair<int, std::string>>{{3, "Zeta Staff"}, {7, "Alpha Office"}})
      FDB->ExecuteSQL("insert into GroupInfo (Group_Id, Group_Name) values (" + std::to_string(id) + ", '" + name +
                          "')",
                      true);
    for (const auto& [id, last] : std::vector<std::pair<int, std::string>>{{21, "Brown"}, {22, "Smith"}, {23, "Young"}})
      FDB->ExecuteSQL("insert into ClientInfo (Client_Id, FirstName, LastName, SSN, Encrypted) values (" +
                          std::to_string(id) + ", 'Pat', '" + last + "', '123-45-6789', 'F')",
                      true);
  }
  void TearDown() override {
    Window.reset();
    test::PumpEvents();
    FreeConfig();
    FreeMasterDM();
    SetMasterDBAccess(nullptr);
    CurrentSchemaFixture::TearDown();
  }
  TfrmChildBatchPaycheck& Open() {
    Window = std::make_unique<TfrmChildBatchPaycheck>();
    Window->PaycheckCountSource = [this](const TBatchParameters& aParams) {
      Asked.push_back(aParams);
      return 1;
    };
    Window->ProblemEmployersSource = [](const TBatchParameters&) { return TBPEmployerItems{}; };
    Window->resize(900, 700);
    Window->show();
    test::PumpEvents();
    return *Window;
  }
  void Close() {
    Window.reset();
    test::PumpEvents();
  }
  // The ids of the last count the window asked for.
  Ids Counted() const { return Asked.empty() ? Ids{} : Asked.back().IDs; }

  std::unique_ptr<TfrmChildBatchPaycheck> Window;
  std::vector<TBatchParameters> Asked;
};

TEST_F(BatchWindowChoices, AGroupSetMadeInTheEditorIsCountedDeletedAndKept) {
  TfrmChildBatchPaycheck& w = Open();
  w.lrbGroup()->click();
  test::PumpEvents();
  TBPGroupSetChooser& groups = *w.GroupChooser();
  QTimer::singleShot(0, qApp, [] {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* editor = qobject_cast<TfrmBatchGroupGroup*>(top); editor && editor->isVisible()) {
        editor->btnMoveAllLeft()->click();
        for (const char* name : {"Alpha Office", "Zeta Staff"}) {
          for (int i = 0; i < editor->lbxUnselected()->count(); ++i)
            editor->lbxUnselected()->item(i)->setSelected(editor->lbxUnselected()->item(i)->text() == name);
          editor->btnMoveRight()->click();
        }
        editor->btnOK()->click();
        return;
      }
    ADD_FAILURE() << "no Group Set Editor";
  });
  groups.EditButton()->click();
  test::PumpEvents();
  EXPECT_EQ(groups.lcbGroup()->currentText(), "Zeta Staff, Alpha Office");
  EXPECT_EQ(Counted(), (Ids{7, 3})) << "the window counts the set's groups";
  EXPECT_EQ(w.GroupIDs(), (Ids{7, 3}));
  Close();

  EXPECT_EQ(GetConfig()->Get<TBPLayoutConfig>("BP_LAYOUT")->GroupIDs(), (Ids{7, 3}));
  TfrmChildBatchPaycheck& again = Open();
  EXPECT_EQ(again.GroupChooser()->lcbGroup()->currentText(), "Zeta Staff, Alpha Office");
  EXPECT_EQ(Counted(), (Ids{7, 3}));
  ASSERT_TRUE(again.GroupChooser()->DeleteButton()->isVisible());
  again.GroupChooser()->DeleteButton()->click();
  test::PumpEvents();
  EXPECT_EQ(again.GroupChooser()->lcbGroup()->currentText(), "Alpha Office");
  EXPECT_EQ(Counted(), (Ids{7})) << "the deleted set's first group";
}

TEST_F(BatchWindowChoices, TheClientPickedInTheGridIsCountedAndTheViewIsKept) {
  TfrmChildBatchPaycheck& w = Open();
  w.lrbClient()->click();
  test::PumpEvents();
  TBPClientPicker& picker = *w.ClientPicker();
  QTest::keyClick(picker.pueClients(), Qt::Key_Down);
  ASSERT_TRUE(picker.PopupVisible());
  QTest::keyClicks(picker.edtLastName(), "sm");
  QTest::keyClick(picker.edtLastName(), Qt::Key_Return);
  EXPECT_FALSE(picker.PopupVisible());
  EXPECT_EQ(picker.pueClients()->text(), "Smith, Pat");
  EXPECT_EQ(w.ClientID(), 22);
  EXPECT_EQ(Counted(), (Ids{22}));
  Close();

  TfrmChildBatchPaycheck& again = Open();
  EXPECT_EQ(again.ClientPicker()->edtLastName()->text(), "sm") << "the grid's name filter is kept";
  const std::string stored = GetConfig()->INIFile().ReadString("TfrmChildBatchPaycheck", "ClientViewSettings_6", "");
  EXPECT_FALSE(stored.empty());
  EXPECT_EQ(stored.find("6789"), std::string::npos);
}

}  // namespace
}  // namespace kivu
