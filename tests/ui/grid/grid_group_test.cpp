// Grouping and filtering the 49 built-in budget items by a hidden category
// column: group rows, the "Items with Values" filter, group expansion read
// and restored in row order, and the filter tree in the stored view state.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <set>

#include "budget_grid.h"

#include "platform/griddata/filter_tree.h"
#include "ui/grid/grid_view.h"
#include "ui/grid/group_proxy.h"

namespace kivu::test {
namespace {

using griddata::FilterNode;
using griddata::FilterOp;
using kui::GridView;

FilterNode ItemsWithValues() {
  return griddata::AnyAmountAboveZero({kAmounts[0], kAmounts[1], kAmounts[2]}, "Budget Item has Value");
}

TEST(GridGrouping, OneCaptionedGroupPerCategoryAllOpenAndTheValueFilter) {
  BudgetGrid g;
  std::set<int> categories;
  for (const TRetireBudgetExpense& e : RetireBudgetExpenses()) categories.insert(e.Category);
  ASSERT_EQ(RetireBudgetExpenses().size(), 49u);

  kui::GroupFilterProxy checked(*g.model);
  QAbstractItemModelTester tester(&checked, QAbstractItemModelTester::FailureReportingMode::Fatal);
  checked.setGroupColumn(0);
  checked.setFilter(ItemsWithValues());
  checked.setSort(1, Qt::DescendingOrder);
  checked.setFilter({});
  g.model->setValue(3, 2, Variant(Currency(5)));

  g.view.setGrouping(0);
  kui::GroupFilterProxy* proxy = g.view.proxy();
  ASSERT_NE(proxy, nullptr);
  ASSERT_EQ(proxy->groupCount(), static_cast<int>(categories.size()));
  EXPECT_EQ(proxy->index(0, 0).data().toString(), "Category : Housing");
  EXPECT_EQ(proxy->groupText(proxy->groupCount() - 1), "Category : Miscellaneous");
  EXPECT_EQ(g.view.groupExpansion(), std::vector<bool>(categories.size(), true));
  EXPECT_FALSE(proxy->flags(proxy->index(0, 0)) & Qt::ItemIsSelectable) << "group rows take no focus";
  EXPECT_EQ(proxy->visibleRecords().size(), 49u);

  g.view.setFilter(ItemsWithValues());
  const std::vector<int> shown = proxy->visibleRecords();
  EXPECT_EQ(shown.size(), 8u) << "items 0, 7, … 42, and item 3 with an essential amount";
  for (int r : shown) {
    EXPECT_TRUE(r % 7 == 0 || r == 3) << r;
  }
  EXPECT_EQ(g.view.columnSum(3), g.model->columnSum(3));
  g.model->setValue(7, 3, Variant::Null());  // a cleared item leaves the view
  EXPECT_EQ(proxy->visibleRecords().size(), 7u);
}

TEST(GridGrouping, ExpansionReadInRowOrderAndRestoredAfterARebuild) {
  BudgetGrid g;
  g.view.setGrouping(0);
  g.view.show();
  std::vector<bool> expansion = g.view.groupExpansion();
  for (int row : {1, 3, 4}) expansion[static_cast<size_t>(row)] = false;
  g.view.setGroupExpansion(expansion);
  const std::vector<bool> read = g.view.groupExpansion();
  EXPECT_EQ(read, expansion);

  g.fill();
  EXPECT_EQ(g.view.groupExpansion(), std::vector<bool>(read.size(), true)) << "a rebuild opens every group";
  g.view.setGroupExpansion(read);
  EXPECT_EQ(g.view.groupExpansion(), read);
}

TEST(GridGrouping, ANestedFilterTreeAndTheOrderRoundTripThroughTheViewState) {
  BudgetGrid g;
  FilterNode nested = FilterNode::List(
      griddata::FilterJoin::And,
      {FilterNode::Condition("Item", FilterOp::BeginsWith, Variant("r")),
       FilterNode::List(griddata::FilterJoin::Or, {ItemsWithValues(), FilterNode::Condition("clmCategory", FilterOp::Equal, Variant(0))})});
  g.view.setFilter(nested);
  g.view.setSortColumn(1, Qt::DescendingOrder);
  const QString stored = g.view.storeViewState();

  BudgetGrid restored;
  ASSERT_TRUE(restored.view.restoreViewState(stored));
  ASSERT_NE(restored.view.proxy(), nullptr);
  EXPECT_EQ(restored.view.proxy()->filter(), nested);
  EXPECT_EQ(restored.view.proxy()->sortColumn(), 1);
  EXPECT_EQ(restored.view.storeViewState(), stored);
  EXPECT_EQ(restored.view.visibleRecords(), g.view.visibleRecords());
  EXPECT_FALSE(restored.view.visibleRecords().empty());

  BudgetGrid damaged;
  EXPECT_FALSE(damaged.view.restoreViewState(QString(stored).replace(";F,L", ";F,Q")));
  EXPECT_EQ(damaged.view.proxy(), nullptr);
}

}  // namespace
}  // namespace kivu::test
