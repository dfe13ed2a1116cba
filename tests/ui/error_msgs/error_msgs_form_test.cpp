#include "ui/error_msgs/error_msgs_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBrush>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "model/accounts/bad_data_msgs.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"

namespace kivu {
namespace {

QString Cell(const TfrmErrorMsgs& aForm, int aRow, int aColumn, int aRole = Qt::DisplayRole) {
  return aForm.Model().index(aRow, aColumn).data(aRole).toString();
}
QColor Colour(const TfrmErrorMsgs& aForm, int aRow, int aColumn, int aRole) {
  return aForm.Model().index(aRow, aColumn).data(aRole).value<QBrush>().color();
}

TEST(DataInputErrorsWindow, NumbersTheMessagesAndColoursTheirType) {
  TBadDataMsgs errors;
  errors.Add(bdtWarning, "The retirement age is past 70.");
  errors.Add(bdtError, "No plan chosen.\nChoose one on the first page.");
  TfrmErrorMsgs form(nullptr, errors);
  EXPECT_EQ(form.windowTitle(), "Data Input Errors");
  EXPECT_TRUE(form.windowFlags() & Qt::Tool);
  ASSERT_EQ(form.Model().rowCount(), 2);
  const struct {
    int Row;
    const char* Number;
    const char* Type;
    QColor Text;
    const char* Description;
  } rows[] = {{0, "1", "Warning", Qt::yellow, "The retirement age is past 70."},
              {1, "2", "Error", Qt::red, "No plan chosen.\nChoose one on the first page."}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Row);
    EXPECT_EQ(Cell(form, row.Row, TfrmErrorMsgs::clmNumber), row.Number);
    EXPECT_EQ(Cell(form, row.Row, TfrmErrorMsgs::clmType), row.Type);
    EXPECT_EQ(Colour(form, row.Row, TfrmErrorMsgs::clmType, Qt::ForegroundRole), row.Text);
    EXPECT_EQ(Colour(form, row.Row, TfrmErrorMsgs::clmType, Qt::BackgroundRole), QColor(Qt::black));
    EXPECT_EQ(Cell(form, row.Row, TfrmErrorMsgs::clmDescription), row.Description);
  }
  const QAbstractItemModel& model = form.Model();
  EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "#");
  EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "Type");
  EXPECT_EQ(model.headerData(2, Qt::Horizontal).toString(), "Description");
  EXPECT_TRUE(form.Model().index(0, 0).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight);
  // Only the type column is coloured.
  EXPECT_FALSE(form.Model().index(0, TfrmErrorMsgs::clmDescription).data(Qt::ForegroundRole).isValid());
}

TEST(DataInputErrorsWindow, ShowsAnEmptyGridForNoMessagesAndKeepsItsCopy) {
  TBadDataMsgs errors;
  TfrmErrorMsgs empty(nullptr, errors);
  EXPECT_EQ(empty.Model().rowCount(), 0);

  errors.Add(bdtError, "First");
  TfrmErrorMsgs form(nullptr, errors);
  errors.Clear();
  errors.Add(bdtWarning, "Later");
  ASSERT_EQ(form.Model().rowCount(), 1);
  EXPECT_EQ(Cell(form, 0, TfrmErrorMsgs::clmDescription), "First");
}

TEST(DataInputErrorsWindow, CloseFreesTheWindow) {
  TBadDataMsgs errors;
  errors.Add(bdtError, "No plan chosen.");
  QPointer<TfrmErrorMsgs> form = new TfrmErrorMsgs(nullptr, errors);
  form->show();
  QTest::mouseClick(&form->CloseButton(), Qt::LeftButton);
  for (int i = 0; i < 5 && form; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete), QApplication::processEvents();
  EXPECT_TRUE(form.isNull());
}

}  // namespace
}  // namespace kivu
