// The generation cancel dialog.
#include "ui/report_centre/cancel_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QtTest/QTest>

namespace kivu::report::ui {
namespace {

TEST(CancelDialog, CancelIsEnabledOnlyWhenCancellingIsAllowed) {
  for (bool allow : {false, true}) {
    std::unique_ptr<TppKIVUCancelDialog> dialog = CreateCancelDialog(nullptr);
    EXPECT_EQ(dialog->Status(), "Generating Data...");
    dialog->FAllowPrintCancel = allow;
    int cancelled = 0;
    dialog->FppOnCancel = [&] { ++cancelled; };
    dialog->show();
    EXPECT_EQ(dialog->CancelButton()->isEnabled(), allow);
    QTest::mouseClick(dialog->CancelButton(), Qt::LeftButton);
    EXPECT_EQ(cancelled, allow ? 1 : 0);
    EXPECT_EQ(dialog->isVisible(), !allow);
  }
}

// The label's pixels as grabbed from the window's own backing store, with no
// event processed since the text was set.
QImage Painted(QWidget& aWidget) { return aWidget.grab().toImage(); }

TEST(CancelDialog, AStatusSetInsideABusyLoopIsPaintedAtOnce) {
  std::unique_ptr<TppKIVUCancelDialog> dialog = CreateCancelDialog(nullptr);
  dialog->show();
  QCoreApplication::processEvents();
  const QImage before = Painted(*dialog->StatusLabel());
  for (int page = 1; page <= 3; ++page) {
    dialog->SetStatus("Pass 1 of 2: Page " + std::to_string(page) + "...Calculating");
    // No event loop runs here, as during a report run.
  }
  EXPECT_EQ(dialog->Status(), "Pass 1 of 2: Page 3...Calculating");
  const QImage after = Painted(*dialog->StatusLabel());
  EXPECT_NE(before, after);
  dialog->PrintProgressChanged();  // an empty engine progress text empties the label
  EXPECT_EQ(dialog->Status(), "");
}

TEST(CancelDialog, LanguageTextsWidenAndCentreTheButton) {
  std::unique_ptr<TppKIVUCancelDialog> dialog = CreateCancelDialog(nullptr);
  dialog->show();
  dialog->LanguageChanged("Impression", "Annuler");
  EXPECT_EQ(dialog->windowTitle(), "Impression");
  EXPECT_EQ(dialog->CancelButton()->text(), "Annuler");
  EXPECT_EQ(dialog->CancelButton()->width(),
            QFontMetrics(dialog->CancelButton()->font()).horizontalAdvance("Annuler") + 30);
  EXPECT_EQ(dialog->CancelButton()->x(), (dialog->width() - dialog->CancelButton()->width()) / 2);
}

}  // namespace
}  // namespace kivu::report::ui
