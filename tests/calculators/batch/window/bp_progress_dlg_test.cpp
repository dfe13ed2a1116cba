// The batch progress dialog: its time estimates and its confirmed cancel.
#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "calculators/batch/ui/batch_ui_test_helpers.h"
#include "calculators/batch/window/bp_progress_dlg.h"
#include "shared/rtl/clock.h"
#include "ui/framework/dialogs.h"

namespace kivu {
namespace {

using kui::ScriptedDialogs;

constexpr TDateTime kStart = 46388.5;  // 2027-01-01 12:00
constexpr double kSecond = 1.0 / 86400.0;

TEST(BPProgressDlg, EstimatesStartAtTheThirdPositionFromTheTimePerItem) {
  TfrmBPProgressDlg dialog;
  dialog.SetStartTime(kStart);
  ScopedFixedClock clock(kStart + 90 * kSecond);
  dialog.SetCount(100);
  EXPECT_EQ(dialog.Bar()->maximum(), 100);
  for (int position : {1, 2}) {
    dialog.SetPosition(position);
    EXPECT_EQ(dialog.lliEstTime()->text(), "N/A");
    EXPECT_EQ(dialog.lliEstTotalTime()->text(), "N/A");
  }
  dialog.SetPosition(10);  // nine items in 90 seconds: ten seconds each
  EXPECT_EQ(dialog.Bar()->value(), 10);
  EXPECT_EQ(dialog.lliEstTime()->text(), "15:10");
  EXPECT_EQ(dialog.lliEstTotalTime()->text(), "16:40");
  dialog.SetCount(4000);
  dialog.SetPosition(10);
  EXPECT_EQ(dialog.lliEstTotalTime()->text(), "11:06:40") << "hours from one hour upwards";
}

TEST(BPProgressDlg, TheStartIsTheCreationTimeAndTheClientNameShowsOnceGiven) {
  ScopedFixedClock clock(kStart);
  TfrmBPProgressDlg dialog;
  EXPECT_DOUBLE_EQ(dialog.StartTime(), kStart);
  EXPECT_EQ(dialog.windowTitle(), "Calculating Data");
  EXPECT_EQ(dialog.lliProgress()->text(), "Initializing");
  EXPECT_TRUE(dialog.lliClientName()->isHidden());
  dialog.SetClientName("Ann Berry [ID: 7]");
  EXPECT_FALSE(dialog.lliClientName()->isHidden());
  EXPECT_EQ(dialog.lliClientName()->text(), "Ann Berry [ID: 7]");
}

TEST(BPProgressDlg, NoKeepsTheRunGoingAndYesCancelsAtTheNextReport) {
  TfrmBPProgressDlg dialog;
  dialog.show();
  test::PumpEvents();
  ScriptedDialogs dialogs;
  dialogs.expect({ScriptedDialogs::Kind::Message, mrNo});
  dialog.btnCancel()->click();
  EXPECT_TRUE(dialogs.shown().value(0).contains("Do you wish to cancel the paycheck calculations and printing?"));
  bool cancel = false;
  dialog.SetProgress("Calculating Paycheck 2 of 5", cancel);
  EXPECT_FALSE(cancel);
  EXPECT_FALSE(dialog.Cancel());
  EXPECT_TRUE(dialog.btnCancel()->isEnabled());
  EXPECT_TRUE(dialog.isVisible()) << "the dialog comes back after the question";

  dialogs.expect({ScriptedDialogs::Kind::Message, mrYes});
  dialog.btnCancel()->click();
  EXPECT_TRUE(dialog.Cancel());
  EXPECT_FALSE(dialog.btnCancel()->isEnabled());
  dialog.SetProgress("Calculating Paycheck 3 of 5", cancel);
  EXPECT_TRUE(cancel);
  EXPECT_EQ(dialog.lliProgress()->text(), "Calculating Paycheck 3 of 5");
  EXPECT_TRUE(dialogs.allAnswered());
}

}  // namespace
}  // namespace kivu
