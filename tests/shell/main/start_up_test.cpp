#include "shell/main/start_up.h"

#include <gtest/gtest.h>

#include "settings/config.h"
#include "shared/cmdline.h"
#include "shared/rtl/exceptions.h"
#include "shell/startup_registration.h"
#include "ui/framework/message_sink.h"
#include "ui/framework/setup_form.h"

namespace kivu {
namespace {

TEST(StartUp, ShowStartMsgsListsTheCommandLineFromTheProgramPathOn) {
  std::vector<std::string> shown;
  kui::SetMessageHandler([&](const std::string& aText) { shown.push_back(aText); });
  SetCommandLine({"/opt/wqh/kivu", "/ShowStartMsgs"});
  ShowStartUpCommandLine();
  kui::SetMessageHandler({});
  SetCommandLine({"/opt/wqh/kivu"});
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0], "Starting");
  // Every parameter from index 0 to the last, the switch itself included.
  EXPECT_EQ(shown[1], "Command Line: 0) /opt/wqh/kivu\r\n1) /ShowStartMsgs");
  EXPECT_EQ(StartUpCommandLineText(), "0) /opt/wqh/kivu");
}

TEST(StartUp, TheLastChanceMessageNamesTheExceptionClass) {
  EXPECT_EQ(UnexpectedExceptionText(EKIVUException("Boom")), "Unexpected Exception Occurred in KIVU: Boom[EKIVUException]");
}

TEST(StartUp, TheStartUpFunctionFillsTheRegistriesTheMainWindowReads) {
  RegisterStartupServices();
  for (const char* name : {"System", "Ribbonbar", "Agents", "Reports", "MRU"})
    EXPECT_NE(GetConfig()->Get<TBaseConfig>(name), nullptr) << name;
  EXPECT_NE(FindSetupFormClass("TfrmSetupQualifiedPlans"), nullptr);
}

}  // namespace
}  // namespace kivu

#include "shell/main/qt_user_prompts.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/progress_dlg.h"

namespace kivu {
namespace {

TEST(QtUserPrompts, QuestionsGoThroughTheProgramsDialogsAndProgressNests) {
  TQtUserPrompts prompts;
  kui::ScriptedDialogs dialogs;
  dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrYes, std::nullopt});
  dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrNo, std::nullopt});
  EXPECT_TRUE(prompts.AskYesNo("Delete?", "Delete", piQuestion, false));
  EXPECT_FALSE(prompts.AskYesNo("Delete?", "Delete", piQuestion, true));
  EXPECT_TRUE(dialogs.allAnswered());
  prompts.BeginProgress("Work", "one");
  prompts.BeginProgress("Work", "two");
  ASSERT_NE(prompts.Progress(), nullptr);
  prompts.SetProgress("half", 50);
  prompts.EndProgress();
  EXPECT_NE(prompts.Progress(), nullptr);  // the outer scope still runs
  prompts.EndProgress();
  EXPECT_EQ(prompts.Progress(), nullptr);
  prompts.EndProgress();  // an extra end is harmless
}

}  // namespace
}  // namespace kivu
