// Detail levels under the rows of a master grid: expand buttons only where
// a level has records, tabs when two or more levels show, one level shown
// without tabs, detail groups opened, expand and collapse all.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QDir>
#include <QTabWidget>
#include <QTest>
#include <map>

#include "option_rows.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"
#include "ui/grid/group_proxy.h"
#include "support/build_paths.h"

namespace kivu::test {
namespace {

using kui::GridView;

// Items (category, name) under each master row. Like the period detail
// sources, the count reads the master row without a range check, so it
// records any question asked outside a master row.
class MasterItems : public griddata::GridDataSource {
public:
  explicit MasterItems(std::map<int, std::vector<std::pair<int, std::string>>> aItems) : Items(std::move(aItems)) {}
  int RecordCount() const override {
    if (MasterRecordIndex() < 0) ++AskedOutsideMaster;
    auto it = Items.find(MasterRecordIndex());
    return it == Items.end() ? 0 : static_cast<int>(it->second.size());
  }
  Variant GetValue(griddata::RecordHandle aRecord, griddata::ItemHandle aItem) const override {
    const auto& item = Items.at(MasterRecordIndex()).at(static_cast<size_t>(aRecord));
    return aItem == 0 ? Variant(static_cast<std::int64_t>(item.first)) : Variant(item.second);
  }
  std::map<int, std::vector<std::pair<int, std::string>>> Items;
  mutable int AskedOutsideMaster = 0;
};

void ItemColumns(GridView& aView) {
  aView.columns().add("clmCategory", "Category").Visible = false;
  aView.columns().add("clmName", "Name").Width = 200;
}

TEST(GridDetailLevels, ExpandersTabsSingleLevelsGroupsAndExpandCollapseAll) {
  OptionRows master(3);
  MasterItems budget({{0, {{1, "Rent"}, {2, "Groceries"}, {1, "Repairs"}}}, {2, {{3, "Doctor"}, {3, "Dentist"}}}});
  MasterItems transfers({{0, {{0, "Withdraw from TSP"}}}});
  GridView view;
  view.columns().add("clmID", "ID");
  view.columns().add("clmName", "Name").Width = 300;
  auto model = kui::GridModel::provider(master, view.columns());
  view.setGridModel(model.get());
  view.addDetailLevel("Budget Items", budget, ItemColumns, 0);
  kui::GridLevel& transferLevel = view.addDetailLevel("Transfers", transfers, ItemColumns);
  QAbstractItemModelTester tester(view.model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
  view.resize(500, 600);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

  QAbstractItemModel* shown = view.model();
  ASSERT_EQ(shown->rowCount(), 3);
  EXPECT_TRUE(shown->hasChildren(shown->index(0, 0)));
  EXPECT_FALSE(shown->hasChildren(shown->index(1, 0))) << "no expand button without detail records";
  EXPECT_TRUE(shown->hasChildren(shown->index(2, 0)));
  EXPECT_EQ(view.sourceRow(shown->index(2, 1)), 2);
  EXPECT_EQ(view.sourceRow(shown->index(0, 0, shown->index(0, 0))), -1) << "the detail row is no record";

  view.expand(shown->index(0, 0));
  QTabWidget* tabs = view.detailTabs(0);
  ASSERT_NE(tabs, nullptr);
  ASSERT_EQ(tabs->count(), 2);
  EXPECT_EQ(tabs->tabText(0), "Budget Items");
  EXPECT_EQ(tabs->tabText(1), "Transfers");
  const std::vector<GridView*> first = view.detailViews(0);
  ASSERT_EQ(first.size(), 2u);
  ASSERT_NE(first[0]->proxy(), nullptr);
  EXPECT_EQ(first[0]->proxy()->groupCount(), 2);
  EXPECT_EQ(first[0]->groupExpansion(), std::vector<bool>(2, true)) << "every detail group opens";
  EXPECT_EQ(first[0]->gridModel()->displayText(1, 1), "Groceries") << "values of master row 0";
  EXPECT_EQ(first[1]->gridModel()->displayText(0, 1), "Withdraw from TSP");

  view.expand(shown->index(2, 0));
  EXPECT_EQ(view.detailTabs(2), nullptr) << "a single level shows without tabs";
  const std::vector<GridView*> third = view.detailViews(2);
  ASSERT_EQ(third.size(), 1u);
  EXPECT_EQ(third[0]->gridModel()->recordCount(), 2);
  EXPECT_EQ(third[0]->gridModel()->displayText(0, 1), "Doctor");
  QCoreApplication::processEvents();
  const QRect masterRow = view.visualRect(shown->index(2, 0));
  const QWidget* host = third[0]->parentWidget();
  EXPECT_GE(host->geometry().top(), masterRow.bottom()) << "the detail sits under its master row";
  EXPECT_EQ(view.visualRect(shown->index(0, 0, shown->index(2, 0))).height(), host->height());

  QDir().mkpath(kivu::test::ArtifactsFolder());
  EXPECT_TRUE(view.grab().save(QString(kivu::test::ArtifactsFolder()) + "/grid_detail_levels.png"));

  view.collapseAllDetails();
  EXPECT_EQ(view.openDetailCount(), 0);
  view.expandAllDetails();
  EXPECT_EQ(view.openDetailCount(), 2);
  EXPECT_FALSE(view.isDetailOpen(1));
  view.collapseAllDetails();
  EXPECT_EQ(view.openDetailCount(), 0) << "expand all then collapse all leaves no detail open";
  EXPECT_TRUE(view.detailViews(0).empty());

  view.setDetailLevelVisible(transferLevel, false);
  view.expand(shown->index(0, 0));
  EXPECT_EQ(view.detailTabs(0), nullptr) << "one visible level: no tabs";
  ASSERT_EQ(view.detailViews(0).size(), 1u);
  master.Resize(4);
  master.DataChanged();
  EXPECT_EQ(view.openDetailCount(), 0) << "new master data closes the details";
  EXPECT_FALSE(shown->hasChildren(shown->index(3, 0)));
  EXPECT_EQ(budget.AskedOutsideMaster + transfers.AskedOutsideMaster, 0);
}

}  // namespace
}  // namespace kivu::test
