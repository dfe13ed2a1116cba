// The final-average-salary method window offscreen: the checked method and
// the one enabled value, OK and Cancel, closing on Escape and on losing the
// focus, and freeing itself once closed.
#include "gap/results/pages/db_fas_method_dialog.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>

#include "gap_core/results/db_option_household.h"
#include "ui/framework/editors.h"

namespace kivu {
namespace {

class DBFASMethodDialogTest : public ::testing::Test {
protected:
  test::DBOptionHousehold H;  // manual method, 90,000
  TDBAccount& Act = *H.DBAct();
  int Closed = 0;
  bool ChangedOnClose = false;

  QPointer<TfrmDBFASMethod> Open() {
    auto* dialog = new TfrmDBFASMethod(nullptr, Act);
    dialog->OnClosed = [this](TfrmDBFASMethod& aDialog) {
      ++Closed;
      ChangedOnClose = aDialog.DataChanged();
    };
    dialog->show();
    return dialog;
  }
  static void Flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_F(DBFASMethodDialogTest, ChecksTheAccountsMethodAndEnablesOnlyItsValue) {
  {
    QPointer<TfrmDBFASMethod> d = Open();
    EXPECT_EQ(d->windowTitle(), "Final Average Salary Calculation Method");
    EXPECT_EQ(d->ManualValue()->text(), "$90,000");
    d->MethodButton(fasmSimple)->setChecked(true);
    EXPECT_TRUE(d->SimpleValue()->isEnabled());
    EXPECT_FALSE(d->ManualValue()->isEnabled());
    d->CancelClick();
    Flush();
  }
  struct Case {
    TDBFASMethod Stored;
    TDBFASMethod Checked;
  } cases[] = {{fasmSimple, fasmSimple}, {fasmExact, fasmExact}, {fasmManual, fasmManual},
               {static_cast<TDBFASMethod>(9), fasmExact}};
  for (const Case& c : cases) {
    Act.SetFASMethod(c.Stored);
    QPointer<TfrmDBFASMethod> d = Open();
    EXPECT_EQ(d->CheckedMethod(), c.Checked);
    EXPECT_EQ(d->SimpleValue()->isEnabled(), c.Checked == fasmSimple);
    EXPECT_EQ(d->ExactValue()->isEnabled(), c.Checked == fasmExact);
    EXPECT_EQ(d->ManualValue()->isEnabled(), c.Checked == fasmManual);
    d->CancelClick();
    Flush();
  }
}

TEST_F(DBFASMethodDialogTest, OkReportsAChangeOnlyWhenTheMethodOrTheValueDiffers) {
  QPointer<TfrmDBFASMethod> d = Open();
  d->OkClick();  // manual again, value unchanged
  EXPECT_EQ(Closed, 1);
  EXPECT_FALSE(ChangedOnClose);
  Flush();
  EXPECT_TRUE(d.isNull());  // freed once closed

  d = Open();
  d->ManualValue()->setText("95000");
  d->OkClick();
  EXPECT_TRUE(ChangedOnClose);
  EXPECT_EQ(Act.FASManual(), Currency(95000));
  Flush();

  d = Open();
  d->MethodButton(fasmSimple)->setChecked(true);
  d->OkClick();
  EXPECT_TRUE(ChangedOnClose);
  EXPECT_EQ(Act.FASMethod(), fasmSimple);
  Flush();
}

TEST_F(DBFASMethodDialogTest, CancelEscapeAndLosingTheFocusChangeNothing) {
  QPointer<TfrmDBFASMethod> d = Open();
  d->MethodButton(fasmExact)->setChecked(true);
  d->CancelClick();
  EXPECT_EQ(Closed, 1);
  EXPECT_FALSE(ChangedOnClose);
  EXPECT_EQ(Act.FASMethod(), fasmManual);
  Flush();

  d = Open();
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(d, &escape);
  EXPECT_EQ(Closed, 2);
  Flush();
  EXPECT_TRUE(d.isNull());

  d = Open();
  QEvent deactivate(QEvent::WindowDeactivate);
  QCoreApplication::sendEvent(d, &deactivate);
  EXPECT_EQ(Closed, 3);
  EXPECT_FALSE(ChangedOnClose);
  Flush();
  EXPECT_TRUE(d.isNull());
}

}  // namespace
}  // namespace kivu
