// The Social Security value update dialog and the Gap Analysis window's
// question after the client is loaded, with scripted answers.
#include "gap/windows/ss_update_value_dlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <functional>

#include "datamodules/fed_pen_data_dm.h"
#include "gap/windows/gap_analysis_window.h"
#include "gap/windows/gap_test_pages.h"
#include "ui/framework/kui_timer.h"
#include "ui/framework/modal_display.h"
#include "ui/framework/qt_ui_dispatcher.h"

namespace kivu::test {
namespace {

TfrmSSUpdateValue* OpenDialog() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* d = qobject_cast<TfrmSSUpdateValue*>(w); d && d->isVisible()) return d;
  for (QWidget* w : QApplication::allWidgets())
    if (auto* d = qobject_cast<TfrmSSUpdateValue*>(w); d && d->isVisible()) return d;
  return nullptr;
}

// Answers the next dialog with aAnswer once it is up.
void Answer(std::function<void(TfrmSSUpdateValue&)> aAnswer) {
  QTimer::singleShot(0, [aAnswer] {
    TfrmSSUpdateValue* d = OpenDialog();
    ASSERT_NE(d, nullptr);
    aAnswer(*d);
  });
}

TEST(SSUpdateValueDialog, OKWaitsForAChoice) {
  bool okBefore = true, okAfterCheck = true, okAfterRadio = false;
  Answer([&](TfrmSSUpdateValue& d) {
    EXPECT_FALSE(d.lrbUpdateNewValue()->isChecked());
    EXPECT_FALSE(d.lrbClearOldValueDoNotUpdate()->isChecked());
    okBefore = d.btnOK()->isEnabled();
    d.lcbDoForEveryone()->setChecked(true);
    okAfterCheck = d.btnOK()->isEnabled();
    d.lrbClearOldValueDoNotUpdate()->click();
    okAfterRadio = d.btnOK()->isEnabled();
    d.btnOK()->click();
  });
  TfrmSSUpdateValue dialog;
  EXPECT_EQ(kui::ShowModalForm(&dialog), mrOk);
  EXPECT_FALSE(okBefore);
  EXPECT_FALSE(okAfterCheck);
  EXPECT_TRUE(okAfterRadio);
  EXPECT_FALSE(dialog.UpdateCurrentValue());
  EXPECT_TRUE(dialog.ClearPreviousValue());
  EXPECT_TRUE(dialog.DoForAllClients());
  EXPECT_EQ(dialog.windowTitle(), "Update Social Security Value");
}

class SSUpdateQuestion : public ::testing::Test {
protected:
  void SetUp() override {
    FreshGapSettings();
    RegisterTestResultPages();
    FederalFrameClasses().Clear();
    RegisterFederalFrame(TframeTestInputPage<20>::Class());
    RegisterFederalFrame(TframeTestInputPage<25>::Class());
    TfrmGapAnalysis::SetPenDataFactory([](TRetireCalcs&) { return nullptr; });
    PageLog().clear();
    PagesWithOldSSValue() = {20};
  }
  void TearDown() override {
    Window.reset();
    FederalFrameClasses().Clear();
    PagesWithOldSSValue().clear();
    FreeConfig();
    ClearDBCalcFormRegistry();
  }
  // Opens the window and runs its check, answering a dialog with aAnswer.
  void OpenAndAsk(std::function<void(TfrmSSUpdateValue&)> aAnswer = {}) {
    Window = std::make_unique<TfrmGapAnalysis>(nullptr);
    kui::DrainQueuedCalls();
    if (aAnswer) Answer(aAnswer);
    ASSERT_TRUE(Window->tmrCheckUpdateSS()->Enabled());
    EXPECT_EQ(Window->tmrCheckUpdateSS()->Interval(), 1500);
    Window->tmrCheckUpdateSS()->OnTimer();
    EXPECT_FALSE(Window->tmrCheckUpdateSS()->Enabled());
  }
  int Count(const std::string& aEntry) const {
    return static_cast<int>(std::count(PageLog().begin(), PageLog().end(), aEntry));
  }
  std::unique_ptr<TfrmGapAnalysis> Window;
};

TEST_F(SSUpdateQuestion, CancelChangesNothingAndTheQuestionComesAgain) {
  OpenAndAsk([](TfrmSSUpdateValue& d) {
    d.lrbUpdateNewValue()->click();
    d.btnCancel()->click();
  });
  EXPECT_EQ(Count("20:UpdateSSValues") + Count("20:ClearOldSSValue"), 0);
  EXPECT_EQ(PagesWithOldSSValue(), std::vector<int>{20});
  bool asked = false;
  OpenAndAsk([&](TfrmSSUpdateValue& d) {
    asked = true;
    d.btnCancel()->click();
  });
  EXPECT_TRUE(asked);
}

TEST_F(SSUpdateQuestion, TheAnswerReachesThePages) {
  OpenAndAsk([](TfrmSSUpdateValue& d) {
    d.lrbUpdateNewValue()->click();
    d.btnOK()->click();
  });
  EXPECT_EQ(Count("20:UpdateSSValues"), 1);
  EXPECT_TRUE(PagesWithOldSSValue().empty());

  PagesWithOldSSValue() = {20};
  OpenAndAsk([](TfrmSSUpdateValue& d) {
    d.lrbClearOldValueDoNotUpdate()->click();
    d.btnOK()->click();
  });
  EXPECT_EQ(Count("20:ClearOldSSValue"), 1);
  EXPECT_EQ(Count("20:UpdateSSValues"), 1);
}

TEST_F(SSUpdateQuestion, NoQuestionWithoutAnOldValue) {
  PagesWithOldSSValue().clear();
  OpenAndAsk();
  EXPECT_EQ(OpenDialog(), nullptr);
}

}  // namespace
}  // namespace kivu::test
