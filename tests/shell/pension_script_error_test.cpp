// A plan script that raises, with the start-up's display installed: the
// error shows in the exception dialog captioned "Exception in Pension
// Script" and the calculation goes on; raised on a worker thread, the
// dialog shows on the UI thread once it runs its queued calls.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include <thread>

#include "pension/db_account.h"
#include "pension/pension_fixture.h"
#include "shell/shown_dialog.h"
#include "shell/startup_registration.h"
#include "ui/framework/exception_msg.h"
#include "ui/framework/qt_ui_dispatcher.h"

namespace kivu {
namespace {

using test::PensionHousehold;
using test::TShownDialog;

class PensionScriptErrorDisplay : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "kivu_shell_tests";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) new QApplication(argc, argv);
    // Before the household: it puts its own plans in place of the library's.
    RegisterStartupServices();
  }
  void SetUp() override {
    // Every exception dialog that comes up is read and closed.
    QObject::connect(&FCloser, &QTimer::timeout, [this] {
      auto* dialog = qobject_cast<kui::TfrmKIVUExceptMsg*>(QApplication::activeModalWidget());
      if (!dialog) return;
      Shown.push_back({dialog->windowTitle(), dialog->ExceptionMsg(), async::isUiThread()});
      dialog->OkayButton()->click();
    });
    FCloser.start(20);
  }

  // The client's defined-benefit account under a plan whose crediting hook
  // divides by zero.
  TDBAccount& RaisingAccount() {
    H.Plans[900] = [] {
      std::unique_ptr<TPensionPlan> plan = PensionHousehold::DBPlan(900, dbcmYOSFlat,
                                                                    [](TDBCrediting& r) { r.AddYOSCrediting(40, 2); });
      plan->CustomPensionCalcs().AddCalc(cpcAfterCrediting, true,
                                         "var Zero;\nprocedure Calculate;\nbegin\n  Zero := 1 div Zero;\nend;",
                                         nullptr);
      return plan;
    };
    TRetirePerson& p = *H.Client;
    p.SetYOSMethod(rymDateYOS);
    p.SetYOSDate(EncodeDate(2100, 1, 1));
    p.SetYOSThroughDate(10);
    p.SetPlanID(900);
    TDBAccount& act = *p.DBAct();
    act.SetFAS(Currency(50000));
    act.SetOnScriptError([this](TPensionAccount&, int, bool& aContinue, const std::string& aMessage,
                                const std::string&) {
      HandedOn.push_back(aMessage);
      EXPECT_FALSE(aContinue);
    });
    return act;
  }

  kui::QtUiDispatcher FDispatcher;
  QTimer FCloser;
  PensionHousehold H;
  std::vector<TShownDialog> Shown;
  std::vector<std::string> HandedOn;
};

TEST_F(PensionScriptErrorDisplay, ARaisingScriptShowsTheExceptionDialogAndTheCalculationGoesOn) {
  TDBAccount& act = RaisingAccount();
  EXPECT_NO_THROW(act.Calculate());
  ASSERT_EQ(Shown.size(), 1u);
  EXPECT_EQ(Shown[0].Caption, "Exception in Pension Script");
  ASSERT_EQ(HandedOn.size(), 1u);
  EXPECT_EQ(Shown[0].Message.toStdString(), HandedOn[0]);
  EXPECT_EQ(act.ScriptErrors(), HandedOn);
  EXPECT_FALSE(HandedOn[0].empty());
}

TEST_F(PensionScriptErrorDisplay, AnErrorOnAWorkerShowsOnTheUiThread) {
  TDBAccount& act = RaisingAccount();
  std::thread worker([&] { act.Calculate(); });
  worker.join();  // a worker that waited for the dialog would never return here
  EXPECT_TRUE(Shown.empty());
  ASSERT_TRUE(kui::ProcessUntil([&] { return !Shown.empty(); }, 10000));
  EXPECT_EQ(Shown[0].Caption, "Exception in Pension Script");
  EXPECT_TRUE(Shown[0].OnUiThread);
  ASSERT_EQ(HandedOn.size(), 1u);
  EXPECT_EQ(Shown[0].Message.toStdString(), HandedOn[0]);
}

}  // namespace
}  // namespace kivu
