// A tree list with a check row, two one-value radio rows of one group and a
// read-only row.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "ui/grid/tree_list.h"

namespace kivu::test {
namespace {

using kui::TreeRowKind;

TEST(TreeList, RadiosOfAGroupExcludeEachOtherReadOnlyRowsStayAndValuesReadByColumn) {
  kui::TreeList tree(2);
  auto* reports = tree.addNode(nullptr, {"Reports", 17});
  auto* summary = tree.addNode(reports, {"Summary", 201}, TreeRowKind::Check);
  auto* portrait = tree.addNode(reports, {"Portrait", 1}, TreeRowKind::Radio, 1);
  auto* landscape = tree.addNode(reports, {"Landscape", 2}, TreeRowKind::Radio, 1);
  auto* disclaimer = tree.addNode(reports, {"Disclaimer", 9}, TreeRowKind::ReadOnly);
  QSignalSpy checked(&tree, &kui::TreeList::nodeChecked);
  tree.expandAll();
  tree.show();

  EXPECT_TRUE(tree.isHeaderHidden());
  EXPECT_EQ(tree.value(landscape, 0).toString(), "Landscape");
  EXPECT_EQ(tree.value(landscape, 1).toInt(), 2);
  EXPECT_FALSE(tree.value(landscape, 2).isValid());

  EXPECT_TRUE(tree.setChecked(portrait, true));
  EXPECT_TRUE(tree.setChecked(landscape, true));
  EXPECT_TRUE(tree.isChecked(landscape));
  EXPECT_FALSE(tree.isChecked(portrait)) << "checking the second radio unchecks the first";
  tree.setChecked(landscape, false);
  EXPECT_TRUE(tree.isChecked(landscape)) << "a one-value radio stays chosen";
  EXPECT_TRUE(tree.setChecked(summary, true));
  EXPECT_TRUE(tree.isChecked(summary));
  EXPECT_FALSE(tree.setChecked(disclaimer, true));
  EXPECT_FALSE(disclaimer->item()->flags() & Qt::ItemIsUserCheckable);
  EXPECT_FALSE(disclaimer->item()->flags() & Qt::ItemIsSelectable);
  EXPECT_EQ(checked.count(), 3);

  const QRect row = tree.visualRect(landscape->item()->index());
  EXPECT_EQ(tree.nodeAt(row.center()), landscape);
  const int full = tree.contentHeight();
  EXPECT_EQ(full, 2 * tree.frameWidth() + 5 * tree.visualRect(reports->item()->index()).height());
  tree.fitHeightToContent(250);
  EXPECT_EQ(tree.height(), full);
  tree.fitHeightToContent(full - 10);
  EXPECT_EQ(tree.height(), full - 10);
}

}  // namespace
}  // namespace kivu::test
