#include "ui/framework/check_list_box.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace kivu::kui {
namespace {

TEST(CheckListBox, ReportsOnlyRealCheckChangesAndGivesCheckedValuesInOrder) {
  CheckListBox box;
  for (int id : {7, 3, 9}) box.AddCheckItem(QString("Item %1").arg(id), id);
  QSignalSpy changes(&box, &CheckListBox::checkChanged);
  box.SetItemEnabled(1, false);      // a flag change is no check change
  box.item(0)->setText("Renamed");  // nor is a new text
  box.SetChecked(0, false);          // already unchecked
  EXPECT_EQ(changes.count(), 0);
  box.SetChecked(2, true);
  box.SetChecked(0, true);
  ASSERT_EQ(changes.count(), 2);
  EXPECT_EQ(changes[0][0].toInt(), 2);
  EXPECT_EQ(box.CheckedCount(), 2);
  EXPECT_EQ(box.CheckedValues(), (QVariantList{7, 9}));
  EXPECT_FALSE(box.ItemEnabled(1));
}

}  // namespace
}  // namespace kivu::kui
