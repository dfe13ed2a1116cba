// Rows dragged within their group offscreen with QTest: the new order goes
// into the hidden sort column, a drop on another group is refused, a drop
// on itself changes nothing; a check-box cell posts at once.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"
#include "ui/grid/group_proxy.h"

namespace kivu::test {
namespace {

using kui::GridView;

struct OrderedGrid {
  OrderedGrid() {
    view.columns().add("clmGroup", "Group").Visible = false;
    view.columns().add("clmName", "Name").Width = 120;
    view.columns().add("clmSortOrder", "Order").Visible = false;
    auto& include = view.columns().add("clmInclude", "Include");
    include.Kind = kui::CellKind::Check;
    include.ReadOnly = false;
    model = kui::GridModel::unbound(view.columns());
    const char* names[] = {"A1", "A2", "A3", "B1", "B2", "B3"};
    for (int i = 0; i < 6; ++i) {
      model->appendRecord({Variant(i < 3 ? "A" : "B"), Variant(names[i]), Variant(std::int64_t{i % 3}), Variant(false)});
    }
    view.setGridModel(model.get());
    view.setGrouping(0);
    view.setSortColumn(2);
    view.setDragReorder(2);
    view.resize(400, 300);
    view.show();
    QCoreApplication::processEvents();
  }
  QPoint centre(int aRecord, int aColumn) const {
    return view.visualRect(view.viewIndex(aRecord, aColumn)).center();
  }
  void drag(int aFrom, int aTo) {
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, centre(aFrom, 1));
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, centre(aTo, 1));
  }
  std::vector<int> order(int aGroup) const { return view.proxy()->groupRecords(aGroup); }
  GridView view;
  std::unique_ptr<kui::GridModel> model;
};

TEST(GridDrag, WithinItsGroupTheNewOrderGoesIntoTheSortColumnElsewhereItIsRefused) {
  OrderedGrid g;
  QSignalSpy reordered(&g.view, &GridView::rowsReordered);
  QSignalSpy refused(&g.view, &GridView::dropRefused);
  EXPECT_EQ(g.view.cellAt(g.centre(4, 1)), (std::pair<int, int>{4, 1}));
  EXPECT_EQ(g.view.cellAt(g.view.visualRect(g.view.proxy()->index(0, 0)).center()).first, -1) << "a group row";

  g.drag(0, 2);
  ASSERT_EQ(reordered.count(), 1);
  EXPECT_EQ(reordered.at(0).at(0).value<std::vector<int>>(), (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(g.model->value(0, 2), Variant(std::int64_t{2}));
  EXPECT_EQ(g.model->value(1, 2), Variant(std::int64_t{0}));
  EXPECT_EQ(g.order(0), (std::vector<int>{1, 2, 0})) << "the view follows the sort column";
  EXPECT_EQ(g.view.sourceRow(g.view.currentIndex()), 0) << "the dragged row keeps the focus";

  g.drag(4, 1);
  EXPECT_EQ(refused.count(), 1);
  EXPECT_EQ(g.order(0), (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(g.order(1), (std::vector<int>{3, 4, 5}));

  g.drag(5, 5);
  EXPECT_EQ(reordered.count(), 1);
  EXPECT_EQ(refused.count(), 1);
}

TEST(GridDrag, ACheckBoxCellFiresTheEditOnceAndTheValueIsStoredAtOnce) {
  OrderedGrid g;
  g.view.setDragReorder(-1);
  QSignalSpy edited(g.model.get(), &kui::GridModel::cellEdited);
  const QRect cell = g.view.visualRect(g.view.viewIndex(4, 3));
  QTest::mouseClick(g.view.viewport(), Qt::LeftButton, {}, QPoint(cell.left() + 10, cell.center().y()));
  ASSERT_EQ(edited.count(), 1);
  EXPECT_EQ(edited.at(0).at(0).toInt(), 4);
  EXPECT_EQ(g.model->value(4, 3), Variant(true));
}

}  // namespace
}  // namespace kivu::test
