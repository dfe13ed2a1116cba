#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTest>
#include <QTimer>
#include <vector>

#include "shared/rtl/exceptions.h"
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
  QSize pictureSize;
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* dlg = qobject_cast<TfrmKIVUExceptMsg*>(w); dlg && dlg->isVisible()) {
        caption = dlg->windowTitle();
        message = dlg->ExceptionMsg();
        resource = dlg->Picture()->property("kivuResource").toString();
        okay = dlg->OkayButton()->text();
        pictureSize = dlg->Picture()->pixmap().size();
        dlg->OkayButton()->click();
      }
  });
  ShowExceptionMsg("Error", "The file could not be opened.");
  EXPECT_EQ(caption, "Error");
  EXPECT_EQ(message, "The file could not be opened.");
  EXPECT_EQ(resource, "ERROR_48");
  EXPECT_EQ(okay, "&Okay");
  EXPECT_EQ(pictureSize, QSize(48, 48));
}

TEST(ImageResources, MissingResourceGivesAnEmptyPictureAndADamagedOneAClearError) {
  QPixmap picture(4, 4);
  LoadPNGResource(picture, "NO_SUCH_PICTURE");
  EXPECT_EQ(picture.size(), QSize(0, 0));
  try {
    LoadPNGResource(picture, "NOT_A_PNG");
    ADD_FAILURE() << "no error";
  } catch (const EKIVUException& e) {
    EXPECT_STREQ(e.what(), "The picture \"NOT_A_PNG\" is not a valid PNG image.");
  }
  EXPECT_TRUE(picture.isNull());
}

TEST(ImageResources, ImageListsSizeTheirPicturesAndLeaveMagentaOut) {
  TImageList list(QSize(16, 16));
  QImage masked(8, 8, QImage::Format_RGB32);
  masked.fill(QColor(255, 0, 255));
  masked.setPixelColor(0, 0, Qt::blue);
  EXPECT_EQ(AddMaskedBitmap(list, QPixmap::fromImage(masked)), 0);
  const QImage first = list.Image(0).toImage();
  EXPECT_EQ(first.size(), QSize(16, 16));
  EXPECT_EQ(first.pixelColor(0, 0), QColor(Qt::blue));
  EXPECT_EQ(first.pixelColor(15, 15).alpha(), 0);  // magenta is transparent

  EXPECT_EQ(AddPNGResourceToImageList(list, "HELP_24"), 1);
  EXPECT_EQ(list.Image(1).size(), QSize(16, 16));
  const QImage help = list.Image(1).toImage();
  int opaque = 0;
  for (int y = 0; y < help.height(); ++y)
    for (int x = 0; x < help.width(); ++x) opaque += help.pixelColor(x, y).alpha() > 0 ? 1 : 0;
  EXPECT_GT(opaque, 16 * 16 / 4);  // the picture is there
  EXPECT_EQ(AddPNGResourceToImageList(list, "NO_SUCH_PICTURE"), 2);  // keeps later indexes as counted
  EXPECT_EQ(list.Count(), 3);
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

TEST(SpinEditMaxValue, ShowsItsPictureAndLetsAKeyHandlerTakeKeys) {
  TSpinEditMaxValue edit;
  edit.SetDecimals(2);
  edit.SetValue(1234.5);
  edit.SetDisplayFormat(",0.00");
  EXPECT_EQ(edit.Text().toStdString(), "1,234.50");
  std::vector<int> seen;
  edit.OnKeyDown = [&](TSpinEditMaxValue*, int& aKey, Qt::KeyboardModifiers) {
    seen.push_back(aKey);
    if (aKey == Qt::Key_Up) aKey = 0;  // taken: the value must not step
  };
  edit.show();
  QTest::keyClick(edit.SpinEdit(), Qt::Key_Up);
  EXPECT_DOUBLE_EQ(edit.Value().toDouble(), 1234.5);
  QTest::keyClick(edit.SpinEdit(), Qt::Key_Down);
  EXPECT_DOUBLE_EQ(edit.Value().toDouble(), 1233.5);
  EXPECT_EQ(seen, (std::vector<int>{Qt::Key_Up, Qt::Key_Down}));
  EXPECT_EQ(edit.Text().toStdString(), "1,233.50");
}

}  // namespace
}  // namespace kivu::kui
