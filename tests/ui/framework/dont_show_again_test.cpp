#include "ui/framework/dont_show_again.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

namespace kivu::kui {
namespace {

TfrmDontShowAgainDlg* OpenBox() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* box = qobject_cast<TfrmDontShowAgainDlg*>(w); box && box->isVisible()) return box;
  return nullptr;
}

TEST(DontShowAgain, CaptionFollowsTheButtonsAndTheFlagTheBox) {
  struct Case { MsgButtons buttons; const char* check; QStringList captions; bool tick; int click;
                TModalResult result; };
  const Case kCases[] = {
      {mbOK, "Do &not show this again.", {"OK"}, false, 0, mrOk},
      {mbYes | mbNo, "Do &not ask this again.", {"&Yes", "&No"}, true, 1, mrNo},
      {mbYes | mbNo, "Do &not ask this again.", {"&Yes", "&No"}, false, 0, mrYes},
  };
  for (const auto& c : kCases) {
    QString seenCheck;
    QStringList seenCaptions;
    QTimer::singleShot(0, [&] {
      TfrmDontShowAgainDlg* box = OpenBox();
      ASSERT_NE(box, nullptr);
      seenCheck = box->CheckBox()->text();
      for (QPushButton* b : box->Buttons()) seenCaptions << b->text();
      box->CheckBox()->setChecked(c.tick);
      box->Buttons().at(c.click)->click();
    });
    bool showAgain = !c.tick ? false : true;
    EXPECT_EQ(MessageDlgDontShowAgain("Proceed?", "WQH", showAgain, c.buttons), c.result);
    EXPECT_EQ(seenCheck, c.check);
    EXPECT_EQ(seenCaptions, c.captions);
    EXPECT_EQ(showAgain, !c.tick);
  }
}

}  // namespace
}  // namespace kivu::kui
