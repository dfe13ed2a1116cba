// The colour editor's drop-down: the named colours with the names a colour
// list shows, a pick sets the colour once, and the last entry opens the
// colour dialog.
#include <gtest/gtest.h>

#include <QMenu>
#include <QSignalSpy>

#include "shared/color_names.h"
#include "ui/framework/color_box.h"

namespace kivu::kui {
namespace {

TEST(ColorBox, TheDropDownListsTheNamedColoursAndAPickSetsTheColour) {
  ColorBox box;
  box.SetColor(RGBColor(1, 2, 3));
  EXPECT_EQ(box.toolTip(), "1.2.3");
  const QList<QAction*> actions = box.NamesMenu()->actions();
  const auto& named = NamedColors();
  ASSERT_EQ(actions.size(), static_cast<qsizetype>(named.size()) + 2) << "the names, a separator, the dialog";
  EXPECT_EQ(actions.front()->text(), "Black");
  EXPECT_EQ(actions.back()->text(), "Other Colors...");
  QSignalSpy changed(&box, &ColorBox::colorChanged);
  for (qsizetype i = 0; i < actions.size(); ++i)
    if (actions[i]->text() == "Aliceblue") actions[i]->trigger();
  EXPECT_EQ(box.Color(), RGBColor(0xF0, 0xF8, 0xFF));
  EXPECT_EQ(box.toolTip(), "Aliceblue");
  EXPECT_EQ(changed.count(), 1);
}

}  // namespace
}  // namespace kivu::kui
