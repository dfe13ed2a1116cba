#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>
#include <QTimer>

#include "ui/framework/exception_msg.h"
#include "ui/framework/image_resources.h"
#include "ui/framework/progress_dlg.h"

namespace kivu::kui {
namespace {

TEST(ProgressDlg, SecondBarShowsOnlyAboveZero) {
  TfrmProgressDlg dlg;
  dlg.show();
  EXPECT_EQ(dlg.windowTitle(), "Progress");
  dlg.SetStatus("Reading");
  dlg.SetProgress(40);
  EXPECT_EQ(dlg.StatusLabel()->text(), "Reading");
  EXPECT_EQ(dlg.Bar1()->value(), 40);
  dlg.SetProgress2(0);
  EXPECT_FALSE(dlg.Bar2()->isVisible());
  dlg.SetProgress2(5);
  EXPECT_TRUE(dlg.Bar2()->isVisible());
  EXPECT_EQ(dlg.Bar2()->value(), 5);
}

TEST(ExceptionMsg, ShowsCaptionMessagePictureAndOkay) {
  QString caption, message, resource, okay;
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* dlg = qobject_cast<TfrmKIVUExceptMsg*>(w); dlg && dlg->isVisible()) {
        caption = dlg->windowTitle();
        message = dlg->ExceptionMsg();
        resource = dlg->Picture()->property("kivuResource").toString();
        okay = dlg->OkayButton()->text();
        dlg->OkayButton()->click();
      }
  });
  ShowExceptionMsg("Error", "The file could not be opened.");
  EXPECT_EQ(caption, "Error");
  EXPECT_EQ(message, "The file could not be opened.");
  EXPECT_EQ(resource, "ERROR_48");
  EXPECT_EQ(okay, "&Okay");
}

TEST(ImageResources, MissingResourceGivesAnEmptyPicture) {
  QPixmap picture(4, 4);
  LoadPNGResource(picture, "NO_SUCH_PICTURE");
  EXPECT_EQ(picture.size(), QSize(0, 0));
}

}  // namespace
}  // namespace kivu::kui

#include "ui/framework/spin_edit_max_value.h"

namespace kivu::kui {
namespace {

TEST(SpinEditMaxValue, LimitsApplyOnlyWhenAssignedAndButtonStaysSquare) {
  TSpinEditMaxValue edit;
  edit.SetMaxValue(10);
  edit.SetValue(50);
  EXPECT_DOUBLE_EQ(edit.Value().toDouble(), 50);  // not assigned yet
  edit.SetMaxValueAssigned(true);
  EXPECT_DOUBLE_EQ(edit.Value().toDouble(), 10);
  edit.SetMinValue(2);
  edit.SetMinValueAssigned(true);
  edit.SetValue(-4);
  EXPECT_DOUBLE_EQ(edit.Value().toDouble(), 2);
  int changes = 0, drops = 0;
  edit.OnChange = [&](TSpinEditMaxValue*) { ++changes; };
  edit.OnDropDownMenu = [&](TSpinEditMaxValue* aSender) { drops += aSender == &edit; };
  edit.SetValue(5);
  edit.DropDownButton()->click();
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(drops, 1);
  edit.resize(120, 24);
  edit.show();
  EXPECT_EQ(edit.ButtonWidth(), 24);
}

}  // namespace
}  // namespace kivu::kui
