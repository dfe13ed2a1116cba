// A vertical grid of two records with three categories.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QHeaderView>

#include "ui/grid/grid_model.h"
#include "ui/grid/vertical_grid.h"

namespace kivu::test {
namespace {

TEST(VerticalGrid, OneColumnPerRecordRowsUnderTheirCategoriesAndRunTimeRows) {
  kui::GridColumns columns;
  for (const char* caption : {"Name", "Age", "Salary", "Plan", "Years"}) columns.add(caption, caption);
  auto model = kui::GridModel::unbound(columns);
  model->appendRecord({Variant("John"), Variant(61), Variant(Currency(85000)), Variant("FERS"), Variant(30)});
  model->appendRecord({Variant("Mary"), Variant(58), Variant(Currency(72000)), Variant("CSRS"), Variant(27)});
  kui::VerticalGrid grid(*model);
  QAbstractItemModelTester tester(&grid.gridModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
  const int person = grid.addCategory("Person");
  const int pay = grid.addCategory("Pay");
  const int plan = grid.addCategory("Plan");
  grid.addRow(person, 0);
  grid.addRow(person, 1);
  grid.addRow(pay, 2);
  grid.addRow(plan, 3);
  grid.setRowHeaderWidth(120);
  grid.setValueWidth(90);
  grid.show();

  auto& m = grid.gridModel();
  EXPECT_EQ(m.columnCount(), 3) << "a row header and one column per record";
  EXPECT_EQ(m.index(0, 0).data().toString(), "Person");
  const QModelIndex age = m.index(1, 0, m.index(person, 0));
  EXPECT_EQ(age.data().toString(), "Age");
  EXPECT_EQ(m.index(1, 2, m.index(person, 0)).data().toString(), "58");
  EXPECT_EQ(m.index(0, 1, m.index(pay, 0)).data(Qt::EditRole).toDouble(), 85000.0);
  EXPECT_EQ(grid.header()->sectionSize(0), 120);
  EXPECT_EQ(grid.header()->sectionSize(2), 90);

  grid.addRow(plan, 4);
  ASSERT_EQ(m.rowCount(m.index(plan, 0)), 2);
  EXPECT_EQ(m.index(1, 0, m.index(plan, 0)).data().toString(), "Years");
  EXPECT_EQ(m.index(1, 1, m.index(plan, 0)).data().toString(), "30");
  EXPECT_TRUE(grid.isExpanded(m.index(plan, 0)));
}

}  // namespace
}  // namespace kivu::test
