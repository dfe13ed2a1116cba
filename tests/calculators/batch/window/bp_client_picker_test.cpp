// The single-client picker of the Batch Processing window on a
// current-schema database: the chosen client's text, the name filters, the
// masked Social Security number that neither a filter list nor the stored
// view holds, the keys of the edit and the name boxes, and the stored view.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "calculators/batch/ui/batch_ui_test_helpers.h"
#include "calculators/batch/window/bp_client_picker.h"
#include "datamodules/master_dm.h"
#include "db/schema/current_schema_template.h"
#include "settings/config.h"
#include "shared/ini_file.h"
#include "ui/framework/button_edit.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"
#include "ui/grid/view_state.h"

namespace kivu {
namespace {

using P = TBPClientPicker;

class ClientPicker : public test::CurrentSchemaFixture {
protected:
  void SetUp() override {
    CurrentSchemaFixture::SetUp();
    SetMasterDBAccess(FDB.get());
    GetConfig()->INIFile().Clear();
    Client(1, "Anna", "", "123-45-6789");
    Client(2, "John", "Smith", "987654321");
    Client(3, "Jane", "SMITH", nullptr);
    Client(4, "Bob", "smithe", "111-22-3333");
    Client(5, "Al", "Asmith", nullptr);
    Client(6, "Zed", "Jones", nullptr);
  }
  void TearDown() override {
    Picker.reset();
    GetConfig()->INIFile().Clear();
    FreeMasterDM();
    SetMasterDBAccess(nullptr);
    FreeConfig();
    CurrentSchemaFixture::TearDown();
  }
  void Client(int aID, const char* aFirst, const char* aLast, const char* aSSN) {
    const auto quoted = [](const char* aText) { return aText ? "'" + std::string(aText) + "'" : std::string("null"); };
    FDB->ExecuteSQL("insert into ClientInfo (Client_Id, FirstName, LastName, SSN, Encrypted) values (" +
                        std::to_string(aID) + ", " + quoted(aFirst) + ", " + quoted(aLast) + ", " + quoted(aSSN) +
                        ", 'F')",
                    true);
  }
  void Open() {
    Picker = std::make_unique<TBPClientPicker>();
    Picker->resize(300, 24);
    Picker->show();
    Picker->OpenList();
    test::PumpEvents();
  }
  std::vector<int> ShownIDs() const {
    std::vector<int> ids;
    for (int record : Picker->Grid()->visibleRecords())
      ids.push_back(static_cast<int>(Picker->Model()->value(record, P::clmClientID).AsInteger()));
    return ids;
  }
  int FocusedRow() const { return Picker->Grid()->currentIndex().isValid() ? Picker->Grid()->currentIndex().row() : -1; }
  std::unique_ptr<TBPClientPicker> Picker;
};

TEST_F(ClientPicker, TheFocusedRowIsTheChoiceAndItsName) {
  Open();
  QSignalSpy changed(Picker.get(), &TBPClientPicker::clientChanged);
  Picker->LoadClient(1);
  EXPECT_EQ(Picker->ClientID(), 1);
  EXPECT_EQ(Picker->pueClients()->text(), ", Anna") << "an empty last name";
  Picker->LoadClient(2);
  EXPECT_EQ(Picker->pueClients()->text(), "Smith, John");
  EXPECT_EQ(changed.count(), 2);
  EXPECT_EQ(changed.last().at(0).toInt(), 2);
  Picker->LoadClient(99);
  EXPECT_EQ(Picker->ClientID(), 0) << "no client of that id";
  EXPECT_EQ(Picker->pueClients()->text(), "");
  EXPECT_FALSE(Picker->Grid()->currentIndex().isValid());

  // Loading before the list is read reads it.
  Picker = std::make_unique<TBPClientPicker>();
  Picker->LoadClient(4);
  EXPECT_EQ(Picker->pueClients()->text(), "smithe, Bob");
}

TEST_F(ClientPicker, NameBoxesKeepTheNamesThatStartWithTheirTextInAnyCase) {
  Open();
  Picker->ShowPopup();
  QTest::keyClicks(Picker->edtLastName(), "smi");
  std::vector<int> ids = ShownIDs();
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (std::vector<int>{2, 3, 4})) << "Smith, SMITH and smithe; not Asmith";
  EXPECT_NE(Picker->ClientID(), 0) << "a row of the filtered list is focused";
  QTest::keyClicks(Picker->edtFirstName(), "j");
  ids = ShownIDs();
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (std::vector<int>{2, 3})) << "both boxes must match";
  Picker->edtLastName()->clear();
  Picker->edtFirstName()->clear();
  EXPECT_EQ(ShownIDs().size(), 6u) << "no filter left";
}

TEST_F(ClientPicker, TheSSNShowsMaskedAndNoListOrStoredViewHoldsIt) {
  Open();
  int anna = -1;
  for (int r = 0; r < Picker->Model()->recordCount(); ++r)
    if (Picker->Model()->value(r, P::clmClientID).AsInteger() == 1) anna = r;
  ASSERT_GE(anna, 0);
  EXPECT_EQ(Picker->Model()->displayText(anna, P::clmSSN), "123-45-XXXX");
  EXPECT_FALSE(Picker->Grid()->columns()[P::clmSSN].Filterable);
  EXPECT_EQ(Picker->Grid()->showFilterDropDown(P::clmSSN), nullptr) << "no value list for the number";
  EXPECT_FALSE(Picker->Grid()->isColumnShown(Picker->Grid()->columns()[P::clmEncrypted]));

  // Even a filter on the number set by code is not stored.
  Picker->Grid()->setColumnFilterValue(P::clmSSN, Variant(std::string("123-45-6789")));
  Picker->edtLastName()->setText("Sm");
  TMemIniFile ini;
  Picker->StoreView(ini);
  const std::string stored = ini.ReadString(P::kSection, "ClientViewSettings_6", "");
  ASSERT_FALSE(stored.empty());
  for (const char* part : {"6789", "123-45", "987654321", "3333"})
    EXPECT_EQ(stored.find(part), std::string::npos) << part;

  // A stored view that names the number gives it up on loading.
  Picker->Grid()->setColumnFilterValue(P::clmSSN, Variant(std::string("123-45-6789")));
  TMemIniFile forged;
  kui::StoreViewStateSetting(*Picker->Grid(), forged, P::kSection, P::kViewName);
  ASSERT_NE(forged.ReadString(P::kSection, "ClientViewSettings_6", "").find("6789"), std::string::npos);
  auto other = std::make_unique<TBPClientPicker>();
  ASSERT_TRUE(other->RestoreView(forged));
  EXPECT_EQ(other->edtLastName()->text(), "Sm");
  TMemIniFile again;
  other->StoreView(again);
  EXPECT_EQ(again.ReadString(P::kSection, "ClientViewSettings_6", "").find("6789"), std::string::npos);
}

TEST_F(ClientPicker, KeysOfTheEditAndTheNameBoxes) {
  for (int id = 10; id < 50; ++id) Client(id, "P", ("Person" + std::to_string(id)).c_str(), nullptr);
  Open();
  QSignalSpy changed(Picker.get(), &TBPClientPicker::clientChanged);
  QTest::keyClick(Picker->pueClients(), Qt::Key_Down);
  ASSERT_TRUE(Picker->PopupVisible()) << "Down opens the pop-up";
  Picker->Grid()->setHeightToRows(12);
  test::PumpEvents();
  Picker->LoadClient(1);
  ASSERT_EQ(FocusedRow(), 0);

  QTest::keyClick(Picker->edtLastName(), Qt::Key_PageDown);
  EXPECT_EQ(FocusedRow(), 12) << "a page of the 12 rows that show";
  QTest::keyClick(Picker->edtLastName(), Qt::Key_Up);
  EXPECT_EQ(FocusedRow(), 11);
  QTest::keyClick(Picker->edtFirstName(), Qt::Key_PageUp);
  EXPECT_EQ(FocusedRow(), 0);
  QTest::keyClick(Picker->edtFirstName(), Qt::Key_End);
  EXPECT_EQ(FocusedRow(), Picker->Grid()->model()->rowCount() - 1);
  QTest::keyClick(Picker->edtFirstName(), Qt::Key_Home);
  EXPECT_EQ(FocusedRow(), 0);
  QTest::keyClick(Picker->edtFirstName(), Qt::Key_Down);
  EXPECT_EQ(FocusedRow(), 1);
  const int chosen = Picker->ClientID();

  // Esc closes the pop-up and changes nothing.
  changed.clear();
  QTest::keyClick(Picker->edtLastName(), Qt::Key_Escape);
  EXPECT_FALSE(Picker->PopupVisible());
  EXPECT_EQ(Picker->ClientID(), chosen);
  EXPECT_EQ(changed.count(), 0);

  // Up in the edit moves up while it can, and stays on the first row.
  QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
  QCoreApplication::sendEvent(Picker->pueClients(), &up);
  EXPECT_EQ(FocusedRow(), 0);
  QKeyEvent shiftUp(QEvent::KeyPress, Qt::Key_Up, Qt::ShiftModifier);
  Picker->LoadClient(chosen);
  QCoreApplication::sendEvent(Picker->pueClients(), &shiftUp);
  EXPECT_EQ(FocusedRow(), 1) << "Shift+Up is the edit's own";

  // Enter opens, Enter in a name box closes.
  QTest::keyClick(Picker->pueClients(), Qt::Key_Return);
  EXPECT_TRUE(Picker->PopupVisible());
  QTest::keyClick(Picker->edtFirstName(), Qt::Key_Return);
  EXPECT_FALSE(Picker->PopupVisible());
}

TEST_F(ClientPicker, TypingInTheGridSearchesTheLastNamesUntilAnotherColumnIsClicked) {
  Open();
  Picker->ShowPopup();
  Picker->LoadClient(1);
  QTest::keyClicks(Picker->Grid(), "jo");
  EXPECT_EQ(Picker->ClientID(), 6) << "Jones";
  QTest::qWait(QApplication::keyboardInputInterval() + 50);
  const QModelIndex first = Picker->Grid()->viewIndex(0, P::clmFirstName);
  QTest::mouseClick(Picker->Grid()->viewport(), Qt::LeftButton, {}, Picker->Grid()->visualRect(first).center());
  QTest::keyClicks(Picker->Grid(), "bo");
  EXPECT_EQ(Picker->ClientID(), 4) << "Bob";
  QTest::keyClick(Picker->Grid(), Qt::Key_Return);
  EXPECT_FALSE(Picker->PopupVisible()) << "Enter in the grid closes";
}

TEST_F(ClientPicker, TheViewComesBackWithTheNextPicker) {
  Open();
  Picker->ShowPopup();
  Picker->edtLastName()->setText("smi");
  Picker->Grid()->setSortColumn(P::clmFirstName, Qt::DescendingOrder);
  Picker->Grid()->setColumnWidth(Picker->Grid()->columns()[P::clmSpouseName], 77);
  Picker.reset();  // closes the pop-up and stores the view in the adviser's settings
  EXPECT_TRUE(GetConfig()->INIFile().ValueExists(P::kSection, "ClientViewSettings_6"));

  Open();
  EXPECT_EQ(Picker->edtLastName()->text(), "smi");
  EXPECT_EQ(Picker->Grid()->columns()[P::clmSpouseName].Width, 77);
  EXPECT_EQ(ShownIDs(), (std::vector<int>{2, 3, 4})) << "John, Jane, Bob: first names downwards";
}

}  // namespace
}  // namespace kivu
