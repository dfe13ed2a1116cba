// Grouping and filtering the 49 built-in budget items by a hidden category
// column: group rows, the "Items with Values" filter, group expansion read
// and restored in row order, and the filter tree in the stored view state.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QDir>
#include <QImage>
#include <set>

#include "budget_grid.h"

#include "platform/griddata/filter_tree.h"
#include "ui/grid/grid_view.h"
#include "ui/grid/group_proxy.h"
#include "support/build_paths.h"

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

// Contributions by fund and year: three funds, five records, a year column
// counted and a contribution column summed under each fund.
struct FundGrid {
  FundGrid() {
    view.columns().add("clmFund", "Fund");
    auto& year = view.columns().add("clmYear", "Year");
    year.GroupFooter = kui::Summary{kui::SummaryKind::Count, ",0"};
    auto& amount = view.columns().add("clmAmount", "Contribution");
    amount.Kind = kui::CellKind::Currency;
    amount.ReadOnly = false;
    amount.DisplayFormat = "$,0.00";
    amount.Alignment = Qt::AlignRight | Qt::AlignVCenter;
    amount.GroupFooter = kui::Summary{kui::SummaryKind::Sum, "$,0.00"};
    model = kui::GridModel::unbound(view.columns());
    auto add = [this](const char* aFund, Variant aYear, Variant aAmount) {
      model->appendRecord({Variant(std::string(aFund)), aYear, aAmount});
    };
    add("G Fund", Variant(std::int64_t{2024}), Variant(Currency(1000)));
    add("C Fund", Variant(std::int64_t{2024}), Variant(Currency(200)));
    add("G Fund", Variant(std::int64_t{2025}), Variant(1500.25));
    add("C Fund", Variant(std::int64_t{2025}), Variant::Null());
    add("F Fund", Variant::Null(), Variant(Currency(300)));
    view.setGridModel(model.get());
  }
  GridView view;
  std::unique_ptr<kui::GridModel> model;
};

TEST(GridGrouping, EachGroupEndsInAFooterRowWithItsSums) {
  FundGrid g;
  g.view.setGroupFootersVisible(true);
  g.view.setGrouping(0);
  kui::GroupFilterProxy* proxy = g.view.proxy();
  ASSERT_NE(proxy, nullptr);
  QAbstractItemModelTester tester(proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
  ASSERT_EQ(proxy->groupCount(), 3);

  // Groups in the order of their values: C, F, G; each one's footer is its last child.
  const struct {
    QString Caption;
    int Records;
    QString Count;
    QString Sum;
  } expected[] = {{"Fund : C Fund", 2, "2", "$200.00"}, {"Fund : F Fund", 1, "0", "$300.00"},
                  {"Fund : G Fund", 2, "2", "$2,500.25"}};
  for (int group = 0; group < 3; ++group) {
    const auto& e = expected[group];
    const QModelIndex groupRow = proxy->index(group, 0);
    EXPECT_EQ(groupRow.data().toString(), e.Caption);
    ASSERT_EQ(proxy->rowCount(groupRow), e.Records + 1) << e.Caption.toStdString();
    const QModelIndex footer = proxy->index(e.Records, 2, groupRow);
    EXPECT_TRUE(proxy->isGroupFooterRow(footer));
    EXPECT_FALSE(proxy->isGroupFooterRow(proxy->index(e.Records - 1, 2, groupRow)));
    EXPECT_EQ(g.view.sourceRow(footer), -1) << "a footer row is no record";
    EXPECT_FALSE(proxy->flags(footer) & (Qt::ItemIsSelectable | Qt::ItemIsEditable));
    EXPECT_EQ(footer.data().toString(), e.Sum) << e.Caption.toStdString();
    EXPECT_EQ(proxy->index(e.Records, 1, groupRow).data().toString(), e.Count) << e.Caption.toStdString();
    EXPECT_EQ(proxy->index(e.Records, 0, groupRow).data().toString(), "") << "no summary, no text";
    EXPECT_EQ(g.view.groupFooterText(group, 2), e.Sum);
  }
  EXPECT_EQ(g.view.visibleRecords().size(), 5u) << "footer rows hold no records";
  EXPECT_FALSE(proxy->setData(proxy->index(2, 2, proxy->index(0, 0)), QVariant(5.0)));

  // An edited value moves its group's sum; a filter leaves only what passes.
  g.model->setValue(1, 2, Variant(Currency(250)));
  EXPECT_EQ(g.view.groupFooterText(0, 2), "$250.00");
  g.view.setFilter(FilterNode::Condition("clmYear", FilterOp::Equal, Variant(std::int64_t{2025})));
  ASSERT_EQ(proxy->groupCount(), 2);
  EXPECT_EQ(g.view.groupFooterText(1, 2), "$1,500.25");
  g.view.setFilter({});

  g.view.resize(420, 260);
  g.view.show();
  QDir().mkpath(kivu::test::ArtifactsFolder());
  EXPECT_TRUE(g.view.grab().save(QString(kivu::test::ArtifactsFolder()) + "/grid_group_footers.png"));

  g.view.setGroupFootersVisible(false);
  EXPECT_EQ(proxy->rowCount(proxy->index(0, 0)), 2) << "without footers a group holds its records only";
}

}  // namespace
}  // namespace kivu::test
