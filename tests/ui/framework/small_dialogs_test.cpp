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
