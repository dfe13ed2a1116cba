// The grid model over its three feeds, checked by Qt's model tester: a
// provider source asked lazily, unbound rows, and record sets in memory and
// in an embedded database, with inserts and deletes through the navigator.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "db/access/db_fixture.h"
#include "option_rows.h"
#include "platform/griddata/db_record_set.h"
#include "platform/griddata/mem_record_set.h"
#include "ui/framework/de_styles.h"
#include "ui/framework/editor_repository.h"
#include "ui/framework/editors.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_navigator.h"
#include "ui/grid/grid_view.h"

namespace kivu::test {
namespace {

using kui::CellKind;
using kui::GridCell;
using kui::GridModel;
using kui::GridView;

void AddOptionColumns(kui::GridColumns& aColumns) {
  aColumns.add("clmID", "ID").Visible = false;
  aColumns.add("clmName", "Name");
  auto& income = aColumns.add("clmIncome", "Monthly Income");
  income.Kind = CellKind::Currency;
  income.DisplayFormat = "$,0;($,0)";
  income.ReadOnly = false;
  auto& percent = aColumns.add("clmPercent", "Percent of Primary");
  percent.Kind = CellKind::Percent;
  percent.DisplayFormat = ",0.00%;(,0.00%)";
  percent.ReadOnly = false;
}

TEST(GridModelProvider, AsksLazilyShowsNaRefusesVetoedEditsAndReloadsOnDataChanged) {
  OptionRows source(21);
  GridView view;
  AddOptionColumns(view.columns());
  auto& percent = view.columns()[3];
  percent.DisplayText = [](const GridCell& c) -> std::optional<QString> {
    if (c.Row == 0) return QString("N/A");
    return std::nullopt;
  };
  kui::TGridStyle bold;
  bold.Font.setBold(true);
  bold.FontAssigned = true;
  percent.Style = [&bold](const GridCell& c) { return c.Row == 1 ? &bold : nullptr; };
  for (int c : {2, 3}) view.columns()[c].CanEdit = [](const GridCell& c) { return c.Row != 0; };
  auto model = GridModel::provider(source, view.columns());
  EXPECT_EQ(source.Asked, 0) << "nothing is read before a cell is asked for";
  QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
  view.setGridModel(model.get());
  ASSERT_EQ(model->rowCount(), 21);
  EXPECT_EQ(model->index(0, 3).data().toString(), "N/A");
  EXPECT_EQ(model->index(1, 3).data().toString(), "99.00%");
  EXPECT_EQ(model->index(2, 2).data().toString(), "$1,900");
  EXPECT_TRUE(model->index(1, 3).data(Qt::FontRole).value<QFont>().bold());
  EXPECT_FALSE(model->index(2, 3).data(Qt::FontRole).isValid());

  EXPECT_FALSE(model->flags(model->index(0, 2)) & Qt::ItemIsEditable);
  EXPECT_FALSE(model->setData(model->index(0, 2), 2500.0));
  EXPECT_EQ(source.Rows[0].Income, Currency(2000));
  EXPECT_FALSE(model->setData(model->index(1, 1), "Renamed")) << "a read-only column";
  EXPECT_TRUE(model->setData(model->index(1, 2), 1234.5));
  EXPECT_EQ(source.Rows[1].Income, Currency(1234.5));
  EXPECT_EQ(model->index(1, 2).data().toString(), "$1,235");

  const kui::GridColumn* columnBefore = &view.columns()[3];
  source.Resize(25);
  source.DataChanged();
  EXPECT_EQ(model->rowCount(), 25);
  EXPECT_EQ(view.model()->rowCount(), 25);
  EXPECT_EQ(&view.columns()[3], columnBefore);
  EXPECT_EQ(view.columns().count(), 4);
  EXPECT_TRUE(view.header()->isSectionHidden(0)) << "the layout survives the reload";

  // A source that announces more records than it has gives empty cells.
  source.Announced = 30;
  source.DataChanged();
  EXPECT_EQ(model->rowCount(), 30);
  EXPECT_EQ(model->index(29, 1).data().toString(), "");

  // The new-item row adds a record at the end when a value is typed there.
  source.Announced = -1;
  source.DataChanged();
  model->setNewItemRow(true);
  ASSERT_EQ(model->rowCount(), 26);
  EXPECT_TRUE(model->setData(model->index(25, 2), 10.0));
  EXPECT_EQ(source.Rows.size(), 26u);
  EXPECT_EQ(source.Rows[25].Income, Currency(10));
  EXPECT_EQ(model->rowCount(), 27);
}

TEST(GridModelUnbound, RowsHeldInTheModelWithUpdatesInsertsAndDeletes) {
  kui::GridColumns columns;
  columns.add("clmItem", "Budget Item").ReadOnly = false;
  auto& amount = columns.add("clmAmount", "Amount");
  amount.Kind = CellKind::Currency;
  amount.DisplayFormat = "$,0.00;($,0.00)";
  amount.ReadOnly = false;
  auto& include = columns.add("clmInclude", "Include");
  include.Kind = CellKind::Check;
  include.ReadOnly = false;
  auto model = GridModel::unbound(columns);
  QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);

  model->beginUpdate();
  model->appendRecord({Variant("Rent"), Variant(Currency(1500)), Variant(true)});
  model->appendRecord({Variant("Food"), Variant(Currency(-12.5))});
  model->endUpdate();
  EXPECT_EQ(model->rowCount(), 2);
  EXPECT_EQ(model->index(1, 1).data().toString(), "($12.50)");
  EXPECT_EQ(model->index(0, 2).data(Qt::CheckStateRole).toInt(), Qt::Checked);
  EXPECT_EQ(model->index(0, 2).data().toString(), "");
  EXPECT_TRUE(model->flags(model->index(1, 2)) & Qt::ItemIsUserCheckable);
  EXPECT_TRUE(model->setData(model->index(1, 2), Qt::Checked, Qt::CheckStateRole));
  EXPECT_EQ(model->value(1, 2), Variant(true));
  EXPECT_TRUE(model->setData(model->index(1, 1), QVariant::fromValue(Variant(Currency(99)))));
  EXPECT_EQ(model->value(1, 1), Variant(Currency(99)));

  EXPECT_TRUE(model->insertRecord(1));
  EXPECT_EQ(model->rowCount(), 3);
  EXPECT_EQ(model->value(2, 0), Variant("Food"));
  EXPECT_TRUE(model->deleteRecord(0));
  EXPECT_EQ(model->value(0, 0), Variant());
  EXPECT_FALSE(model->deleteRecord(7));
  EXPECT_DOUBLE_EQ(model->columnSum(1), 99);
  model->clear();
  EXPECT_EQ(model->rowCount(), 0);
}

// The navigator's buttons insert before and delete the focused record.
void ClickNavigator(GridView& aView, bool aInsert) {
  QToolButton* button = aInsert ? aView.navigator()->insertButton() : aView.navigator()->deleteButton();
  QTest::mouseClick(button, Qt::LeftButton);
}

TEST(GridModelRecordSet, EditsGoThroughTheRecordsAndTheNavigatorInsertsAndDeletes) {
  griddata::MemRecordSet records({"INCOMECHANGE_ID", "EVENTVALUE", "CHANGE_PERCENT"});
  records.AddStored({Variant(1), Variant(65.0), Variant(10.0)});
  records.AddStored({Variant(2), Variant(70.0), Variant(-5.0)});
  GridView view;
  auto& event = view.columns().add("clmEventValue", "Event Value");
  event.FieldName = "EVENTVALUE";
  event.ReadOnly = false;
  auto& change = view.columns().add("clmPercent", "Percent of Income");
  change.FieldName = "change_percent";
  change.ReadOnly = false;
  change.Kind = CellKind::Percent;
  view.columns().add("clmUnbound", "Nothing").FieldName = "NO_SUCH_FIELD";
  auto model = GridModel::recordSet(records, view.columns());
  QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
  view.setGridModel(model.get());
  view.setNavigatorButtons(true, true);
  view.resize(400, 200);
  view.show();

  EXPECT_EQ(model->index(1, 1).data(Qt::EditRole).toDouble(), -5.0);
  EXPECT_FALSE(model->flags(model->index(0, 2)) & Qt::ItemIsEditable);
  EXPECT_TRUE(model->setData(model->index(0, 1), 12.5));
  EXPECT_EQ(records.EditingRecord(), 0);
  records.Post();
  EXPECT_EQ(records.Stored()[0][2], Variant(12.5));

  view.setCurrentIndex(model->index(1, 0));
  QSignalSpy inserted(&view, &GridView::recordInserted);
  ClickNavigator(view, true);
  ASSERT_EQ(model->rowCount(), 3);
  EXPECT_EQ(view.currentIndex().row(), 1);
  ASSERT_EQ(inserted.count(), 1);
  EXPECT_EQ(inserted.at(0).at(0).toInt(), 1);
  EXPECT_TRUE(model->setData(model->index(1, 0), 67.0));
  records.Post();
  ASSERT_EQ(records.Stored().size(), 3u);
  EXPECT_EQ(records.Stored()[1][1], Variant(67.0));

  view.setCurrentIndex(model->index(0, 0));
  ClickNavigator(view, false);
  EXPECT_EQ(model->rowCount(), 2);
  EXPECT_EQ(records.Stored().size(), 2u);
  EXPECT_EQ(model->value(0, 0), Variant(67.0));

  model->setNewItemRow(true);
  EXPECT_TRUE(model->setData(model->index(2, 0), 80.0));
  records.Post();
  EXPECT_EQ(records.Stored().size(), 3u);
  EXPECT_EQ(model->rowCount(), 4);
}

class GridModelDataSet : public DBFixture {};

TEST_F(GridModelDataSet, AValueSetInACellIsInTheRowAfterThePostAndReadBack) {
  ConnectOrFail();
  FDB->ExecuteSQL("create table INCOMECHANGEINFO (INCOMECHANGE_ID integer not null primary key, EVENTVALUE double precision)", true);
  FDB->ExecuteSQL("create generator GEN_INCOMECHANGE_ID", true);
  FDB->ExecuteSQL("set generator GEN_INCOMECHANGE_ID to 10", true);
  FDB->ExecuteScript("insert into INCOMECHANGEINFO values (1, 62);\ninsert into INCOMECHANGEINFO values (2, 66);\n");
  auto tx = FDB->CreateTransaction(false);
  auto ds = FDB->CreateDatasetSQL(tx.get(), "select * from INCOMECHANGEINFO order by INCOMECHANGE_ID");
  ds->Open();
  griddata::DBRecordSet records(*ds);
  GridView view;
  auto& value = view.columns().add("clmEventValue", "Event Value");
  value.FieldName = "EVENTVALUE";
  value.ReadOnly = false;
  auto model = GridModel::recordSet(records, view.columns());
  QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
  view.setGridModel(model.get());
  view.setNavigatorButtons(true, true);
  view.show();

  EXPECT_TRUE(model->setData(model->index(1, 0), 67.5));
  ds->Post();
  tx->Commit();
  ds->Refresh();
  EXPECT_EQ(model->index(1, 0).data(Qt::EditRole).toDouble(), 67.5);

  view.setCurrentIndex(model->index(2 - 1, 0));
  ClickNavigator(view, true);
  ASSERT_EQ(model->rowCount(), 3);
  EXPECT_TRUE(model->setData(model->index(1, 0), 64.0));
  ds->Post();
  view.setCurrentIndex(model->index(0, 0));
  ClickNavigator(view, false);
  tx->Commit();

  auto check = FDB->CreateDatasetSQL(nullptr, "select * from INCOMECHANGEINFO order by EVENTVALUE");
  check->Open();
  ASSERT_EQ(check->RecordCount(), 2);
  EXPECT_EQ(check->FieldByName("EVENTVALUE").AsFloat(), 64.0);
  check->Next();
  EXPECT_EQ(check->FieldByName("EVENTVALUE").AsFloat(), 67.5);
}

}  // namespace
}  // namespace kivu::test

namespace kivu::test {
namespace {

// One named editor item serves a window's editor and a grid column: both
// show values in its picture, and a change to the item reaches both.
TEST(GridModelRepository, AColumnSharesTheEditorsRepositoryItem) {
  kui::EditorRepository repository;
  kui::CurrencyRepositoryItem* money = repository.addCurrency("riMoney");
  money->Properties.DisplayFormat = "$,0.00;($,0.00)";
  OptionRows source(3);
  GridView view;
  AddOptionColumns(view.columns());
  view.columns()[2].DisplayFormat.clear();
  view.columns()[2].RepositoryItem = "riMoney";
  view.setRepository(&repository);
  auto model = GridModel::provider(source, view.columns());
  view.setGridModel(model.get());
  kui::CurrencyEdit edit;
  edit.SetRepositoryItem(money);
  edit.SetValue(Currency(2000));
  EXPECT_EQ(model->index(0, 2).data().toString(), "$2,000.00");
  EXPECT_EQ(edit.text(), "$2,000.00");

  money->Properties.DisplayFormat = "$,0;($,0)";
  EXPECT_EQ(model->index(1, 2).data().toString(), "$1,950");
  EXPECT_EQ(edit.FormatValue(Currency(2000)), "$2,000");
}

}  // namespace
}  // namespace kivu::test
