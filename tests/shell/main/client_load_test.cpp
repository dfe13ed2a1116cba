// The load-client window on a database of 1,234 clients, offscreen: the
// first start, the name filters (typed wildcards match themselves), the
// group and employer filters (each client once), the stored settings and
// the selection rules.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <set>

#include "client_windows_fixture.h"
#include "datamodules/employer_names_source.h"
#include "plans/employer/employer.h"
#include "shared/ini_file.h"
#include "shared/url_escape.h"
#include "shell/main/client_load.h"
#include "ui/framework/choice_controls.h"
#include "ui/grid/grid_model.h"
#include "datamodules/employer_files.h"
#include "ui/grid/grid_view.h"

namespace kivu {
namespace {

using test::ClientListFixture;

class LoadClientWindow : public ClientListFixture {
protected:
  void TearDown() override {
    RegisterEmployerFiles();  // the start-up's source, for the tests after this one
    ClientListFixture::TearDown();
  }
  static std::unique_ptr<TfrmLoadClient> Open() {
    auto form = std::make_unique<TfrmLoadClient>();
    form->FillList();
    return form;
  }
  // The values of a column over the rows that show, in display order.
  static std::vector<std::string> Shown(const TfrmLoadClient& aForm, int aColumn) {
    std::vector<std::string> values;
    for (int record : aForm.Grid().visibleRecords())
      values.push_back(AssignVarStr(aForm.Grid().gridModel()->value(record, aColumn)));
    return values;
  }
  static std::set<int> ShownIDs(const TfrmLoadClient& aForm) {
    std::set<int> ids;
    for (const std::string& id : Shown(aForm, TfrmLoadClient::clmClientID)) ids.insert(std::stoi(id));
    return ids;
  }
  static std::vector<int> ShownIDList(const TfrmLoadClient& aForm) {
    std::vector<int> ids;
    for (const std::string& id : Shown(aForm, TfrmLoadClient::clmClientID)) ids.push_back(std::stoi(id));
    return ids;
  }
  static QStringList VisibleCaptions(const TfrmLoadClient& aForm) {
    QStringList captions;
    const kui::GridView& grid = aForm.Grid();
    for (int c : grid.displayOrder())
      if (grid.isColumnShown(grid.columns()[c])) captions << grid.columns()[c].Caption;
    return captions;
  }
  static void SelectRows(TfrmLoadClient& aForm, std::initializer_list<int> aRows) {
    QItemSelectionModel* selection = aForm.Grid().selectionModel();
    selection->clearSelection();
    for (int row : aRows)
      selection->select(aForm.Grid().model()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  }
  // Press, release, then the second press as the double click the platform sends.
  static void DoubleClick(QWidget* aWidget, QPoint aAt) {
    QTest::mouseClick(aWidget, Qt::LeftButton, {}, aAt);
    QTest::mousePress(aWidget, Qt::LeftButton, {}, aAt);
    QMouseEvent twice(QEvent::MouseButtonDblClick, aAt, aWidget->mapToGlobal(aAt), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(aWidget, &twice);
    QTest::mouseRelease(aWidget, Qt::LeftButton, {}, aAt);
  }
  static void ChooseValue(kui::ImageComboBox& aCombo, int aValue) { aCombo.SetValue(aValue); }
  std::string LastExecuted() const {
    for (auto it = MonitorLines.rbegin(); it != MonitorLines.rend(); ++it)
      if (it->find("from clientinfo ci") != std::string::npos) return *it;
    return {};
  }
};

TEST_F(LoadClientWindow, AFirstStartShowsTheDefaultColumnsSortedByLastNameAndTheTotalCount) {
  auto form = Open();
  EXPECT_EQ(VisibleCaptions(*form), (QStringList{"KIVU ID", "First Name", "Last Name", "Spouse Name", "Last Updated"}));
  EXPECT_EQ(form->windowTitle(), "Load Client (Client Count: 1,234)");
  const std::vector<std::string> last = Shown(*form, TfrmLoadClient::clmLastName);
  ASSERT_EQ(last.size(), 1234u);
  EXPECT_TRUE(std::is_sorted(last.begin(), last.end(),
                             [](const std::string& a, const std::string& b) { return FoldCase(a) < FoldCase(b); }));
  EXPECT_EQ(last.front(), "5% Club");
  // The employer files that paychecks name, as start-up installs them.
  ASSERT_EQ(form->Employers().count(), 3);
  EXPECT_EQ(form->Employers().itemText(0), "(All Employers)");
  EXPECT_EQ(form->Employers().itemText(1), "Acme");
  EXPECT_EQ(form->Employers().itemText(2), "Borg");
  ASSERT_EQ(form->Groups().count(), 4);
  EXPECT_EQ(form->Groups().itemText(0), "(All Groups)");
  EXPECT_TRUE(form->Groups().itemText(1).startsWith("Alpha ["));
  EXPECT_EQ(form->property("helpContext").toInt(), 1044);
}

TEST_F(LoadClientWindow, NameFiltersKeepNamesThatBeginWithTheTypedTextAsTypedInAnyCase) {
  auto form = Open();
  struct Case {
    const char* LastName;
    const char* FirstName;
    std::set<int> Expected;
  };
  using namespace test;
  const Case cases[] = {
      {"smi", "", {fcSmith, fcSmithers, fcSmithson}},
      {"SMITHE", "", {fcSmithers}},
      {"50%", "", {fc50Percent}},  // "%" is no wildcard
      {"5%", "", {fc5Percent}},
      {"a_b", "", {fcAUnderscoreB}},  // nor "_"
      {"St*", "", {fcStarStar}},      // nor "*"
      {"smi", "First0011", {fcSmithers}},
      {"", "First001", {10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
      {"  ", "", {}},  // blank: no condition
  };
  for (const Case& c : cases) {
    form->LastNameEdit().setText(c.LastName);
    form->FirstNameEdit().setText(c.FirstName);
    const std::set<int> shown = ShownIDs(*form);
    if (c.Expected.empty()) EXPECT_EQ(shown.size(), 1234u) << c.LastName;
    else EXPECT_EQ(shown, c.Expected) << c.LastName << " / " << c.FirstName;
    EXPECT_EQ(form->windowTitle(), "Load Client (Client Count: 1,234)");
  }
  form->FirstNameEdit().clear();
  form->LastNameEdit().setText("smi");
  const griddata::FilterNode& filter = form->Grid().filter();
  ASSERT_EQ(filter.Children.size(), 1u);
  EXPECT_EQ(filter.Children[0].Caption, "\"smi*\"");
}

TEST_F(LoadClientWindow, AGroupAndAnEmployerListTheGroupsClientsWithAPaycheckThereEachOnceByParameters) {
  SetEmployerNamesSource([](TEmployerNames& aNames, bool aOnlyUsed) {
    EXPECT_TRUE(aOnlyUsed);
    aNames.Add(test::kEmployerBorg, "Borg");
    aNames.Add(test::kEmployerAcme, "Acme");
  });
  auto form = Open();
  ASSERT_EQ(form->Employers().count(), 3);
  EXPECT_EQ(form->Employers().itemText(1), "Acme");  // sorted by name
  const std::string all = LastExecuted();
  EXPECT_EQ(all.find("join"), std::string::npos);
  EXPECT_EQ(all.find("where"), std::string::npos);

  ChooseValue(form->Groups(), test::kGroupAlpha);
  EXPECT_EQ(ShownIDs(*form), (std::set<int>{test::fcOpen, test::fcAlphaAcme3, test::fcAlphaAcmeSpouse, test::fcAlphaBorg}));
  ChooseValue(form->Employers(), test::kEmployerAcme);
  // Three paychecks of the client and one of a spouse: each client once.
  EXPECT_EQ(ShownIDList(*form).size(), 2u);
  EXPECT_EQ(ShownIDs(*form), (std::set<int>{test::fcAlphaAcme3, test::fcAlphaAcmeSpouse}));
  EXPECT_EQ(form->windowTitle(), "Load Client (Client Count: 2)");
  const std::string traced = LastExecuted();
  EXPECT_NE(traced.find(":Group_Id"), std::string::npos) << traced;
  EXPECT_NE(traced.find(":Employer_Id"), std::string::npos) << traced;
  EXPECT_EQ(traced.find("=1"), std::string::npos) << traced;
  EXPECT_EQ(traced.find("= 1"), std::string::npos) << traced;

  ChooseValue(form->Groups(), -1);
  EXPECT_EQ(ShownIDs(*form), (std::set<int>{test::fcAlphaAcme3, test::fcAlphaAcmeSpouse, test::fcAcmeOnly}));
  ChooseValue(form->Employers(), -1);
  EXPECT_EQ(form->windowTitle(), "Load Client (Client Count: 1,234)");
  EXPECT_EQ(LastExecuted().find("join"), std::string::npos);
}

TEST(LoadClientSQL, AllGroupsAndAllEmployersAddNoJoinAndTheFiltersOnlyNamedParameters) {
  EXPECT_EQ(LoadClientSQL(false, false),
            "select ci.Client_Id,ci.Firstname,ci.Lastname,ci.Spousename,\r"
            "ci.Updated_Datetime,ci.Address,ci.City,ci.State,ci.Zip,ci.HomePhone,\r"
            "ci.MobilePhone,ci.Created_DateTime\rfrom clientinfo ci\r");
  const std::string both = LoadClientSQL(true, true);
  EXPECT_NE(both.find(" join ClientGroupList lt on lt.Client_Id=ci.Client_id where lt.Group_Id=:Group_Id and exists ("),
            std::string::npos);
  EXPECT_NE(both.find("py.Employer_Id=:Employer_Id)"), std::string::npos);
  EXPECT_EQ(LoadClientSQL(false, true).find("join ClientGroupList"), std::string::npos);
}

// Filtering on "smi" and "First" with a descending sort on First Name, closed
// with the two switches, then opened again.
TEST_F(LoadClientWindow, TheTwoSwitchesDecideWhatOfTheStoredViewComesBack) {
  struct Case {
    bool Sorting, Filtering;
    bool FilterBack, SortBack;
  };
  const Case cases[] = {{false, true, true, false}, {true, false, false, true}, {false, false, false, false},
                        {true, true, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "sorting " << c.Sorting << " filtering " << c.Filtering);
    Settings().Clear();
    {
      auto form = Open();
      form->LastNameEdit().setText("smi");
      form->FirstNameEdit().setText("First");
      form->Grid().setSortColumn(TfrmLoadClient::clmFirstName, Qt::DescendingOrder);
      form->PersistSorting().setChecked(c.Sorting);
      form->PersistFiltering().setChecked(c.Filtering);
    }
    EXPECT_EQ(Settings().ValueExists("TfrmLoadClient", "tvwClients_12"), c.Sorting || c.Filtering);
    auto form = Open();
    EXPECT_EQ(form->PersistSorting().isChecked(), c.Sorting);
    EXPECT_EQ(form->PersistFiltering().isChecked(), c.Filtering);
    EXPECT_EQ(form->LastNameEdit().text(), c.FilterBack ? "smi" : "");
    EXPECT_EQ(form->FirstNameEdit().text(), c.FilterBack ? "First" : "");
    EXPECT_EQ(ShownIDs(*form).size(), c.FilterBack ? 3u : 1234u);
    const std::vector<std::string> first = Shown(*form, TfrmLoadClient::clmFirstName);
    const std::vector<std::string> last = Shown(*form, TfrmLoadClient::clmLastName);
    if (c.SortBack) {
      EXPECT_TRUE(std::is_sorted(first.rbegin(), first.rend()));
    } else {
      EXPECT_TRUE(std::is_sorted(last.begin(), last.end(),
                                 [](const std::string& a, const std::string& b) { return FoldCase(a) < FoldCase(b); }));
    }
  }
}

TEST_F(LoadClientWindow, TheViewIsStoredEscapedAndTheColumnsAndRecentFindTextsComeBack) {
  {
    auto form = Open();
    form->LastNameEdit().setText("a b;c");
    form->ColumnButton("KIVUIDVisible")->trigger();  // hides it
    form->ColumnButton("CityVisible")->trigger();    // shows it
    form->Grid().setFindHistory({"Zeller", "50% Club"});
  }
  const std::string stored = Settings().ReadString("TfrmLoadClient", "tvwClients_12", "");
  EXPECT_EQ(stored.find(';'), std::string::npos) << stored;
  EXPECT_EQ(URLDecodeStr(stored).rfind("KVG1", 0), 0u);
  EXPECT_FALSE(Settings().ReadBool("LoadClientColumn", "KIVUIDVisible", true));
  EXPECT_TRUE(Settings().ReadBool("LoadClientColumn", "CityVisible", false));
  EXPECT_TRUE(Settings().ValueExists("TfrmLoadClient", "ViewFindPanlMRUItems"));
  auto form = Open();
  EXPECT_EQ(form->LastNameEdit().text(), "a b;c");
  EXPECT_EQ(VisibleCaptions(*form), (QStringList{"First Name", "Last Name", "Spouse Name", "City", "Last Updated"}));
  EXPECT_EQ(form->Grid().findHistory(), (QStringList{"Zeller", "50% Club"}));
  // The menu: the column buttons between "Columns" and "Config", "State" among them, "Created" not.
  QStringList menu;
  for (QAction* action : form->ColumnMenu().actions()) menu << action->text();
  EXPECT_EQ(menu, (QStringList{"Columns", "&KIVU ID", "Spouse's &Name", "&Address", "&City", "&State", "&Zip Code",
                               "&Home Phone", "Cell &Phone", "&Last Updated", "Config", "Persist Column Sorting",
                               "Persist Column Filtering"}));
}

TEST_F(LoadClientWindow, ASingleIDNeedsOneSelectedRowAndOKNeedsAny) {
  auto form = Open();
  form->SetMultiSelect(true);
  SelectRows(*form, {0, 1});
  try {
    form->ClientID();
    ADD_FAILURE() << "no exception";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "unable to get single id when 2 selected");
  }
  EXPECT_EQ(form->ClientIDs().Count(), 2);
  EXPECT_TRUE(form->OKButton().isEnabled());
  form->Grid().selectionModel()->clearSelection();
  EXPECT_FALSE(form->OKButton().isEnabled());
  SelectRows(*form, {5});
  EXPECT_EQ(form->ClientID(), ShownIDList(*form)[5]);
}

TEST_F(LoadClientWindow, OnShowTheOpenClientIsFocusedAndADoubleClickOnADataCellClosesWithOK) {
  TfrmLoadClient form;
  form.SetClientID(test::fcSmithers);
  form.show();
  test::PumpEvents();
  ASSERT_EQ(form.windowTitle(), "Load Client (Client Count: 1,234)");
  EXPECT_EQ(form.FocusedClientID(), test::fcSmithers);
  QHeaderView* header = form.Grid().header();
  DoubleClick(header->viewport(), QPoint(header->sectionPosition(2) + 5, header->height() / 2));
  EXPECT_EQ(form.ModalResult(), mrNone);
  const QModelIndex below = form.Grid().model()->index(form.Grid().currentIndex().row() + 1, 2);
  const QRect cell = form.Grid().visualRect(below);
  ASSERT_TRUE(form.Grid().viewport()->rect().contains(cell.center()));
  DoubleClick(form.Grid().viewport(), cell.center());
  EXPECT_EQ(form.ModalResult(), mrOk);
  EXPECT_EQ(form.ClientID(), ShownIDList(form)[static_cast<size_t>(below.row())]);
  // Where several rows may be chosen, a double click only selects.
  form.SetModalResult(mrNone);
  form.SetMultiSelect(true);
  DoubleClick(form.Grid().viewport(), cell.center());
  EXPECT_EQ(form.ModalResult(), mrNone);
}

TEST_F(LoadClientWindow, MovingKeysInANameEditMoveTheGridAndNotTheCaret) {
  TfrmLoadClient form;
  form.show();
  test::PumpEvents();
  QLineEdit& edit = form.LastNameEdit();
  edit.setText("Zeller");
  const int rows = form.Grid().model()->rowCount();
  ASSERT_GT(rows, 100);
  const auto row = [&] { return form.Grid().currentIndex().row(); };
  EXPECT_EQ(row(), 0);
  QTest::keyClick(&edit, Qt::Key_Down);
  EXPECT_EQ(row(), 1);
  QTest::keyClick(&edit, Qt::Key_Up);
  EXPECT_EQ(row(), 0);
  QTest::keyClick(&edit, Qt::Key_End);
  EXPECT_EQ(row(), rows - 1);
  QTest::keyClick(&edit, Qt::Key_Home);
  EXPECT_EQ(row(), 0);
  QTest::keyClick(&edit, Qt::Key_PageDown);
  EXPECT_GT(row(), 1);
  QTest::keyClick(&edit, Qt::Key_PageUp);
  EXPECT_EQ(row(), 0);
  EXPECT_EQ(edit.text(), "Zeller");
}

}  // namespace
}  // namespace kivu
