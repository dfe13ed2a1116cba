// A plan's custom prompts through the Gap Analysis window: the client's plan
// tab shows the generic defined-benefit plan's prompt inside its "Custom
// Plan Prompts" group; a value typed there is the account's prompt value
// the calculation reads, is stored with the client and shows again after a
// restart of the program. The plan's configuration questions on the tab's
// question menu run the plan's configuration script, and its form script
// runs on every prompt edit.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QLabel>
#include <QTest>

#include "db/access/db_dataset.h"
#include "datamodules/master_dm.h"
#include "engine/retire_calcs.h"
#include "gap/entry/frames/custom_gui_prompts.h"
#include "gap/input/pages/plan_questions_menu.h"
#include "gap/input/pages/retirement_plan_page.h"
#include "pension/db_account.h"
#include "pension/retire_person/retire_person.h"
#include "plans/custom/custom_prompt_data.h"
#include "plans/plan/pension_plan.h"
#include "shared/ini_file.h"
#include "shell/main/gap_window_fixture.h"
#include "ui/controls/script_controls.h"
#include "ui/framework/layout_control.h"
#include "ui/framework/page_control.h"

namespace kivu {
namespace {

using test::Pump;

constexpr int kPlan = 900;  // the library's generic defined-benefit plan, with four prompts

class GapPlanPrompts : public test::GapWindowFixture {
protected:
  // A working client in the plan, without stored prompt values.
  static void StoreClient() {
    TdmMaster& master = GetMasterDM();
    master.DBAccess().ExecuteSQL(
        "update PERSONINFO set DOB='1966-03-15', PAYCHECKVALUE=6500, PAYPERYEAR=12, PENSIONPLAN_ID=" +
            std::to_string(kPlan) +
            ", ENTEREDPLANDATE='1996-09-01', PENSIONCUSTOMDATA=null where CLIENT_ID=" +
            std::to_string(master.ClientID()) + " and PERSON_TYPE_ID=0",
        true);
    master.RefreshData();
  }
  static std::string StoredText() {
    TdmMaster& master = GetMasterDM();
    master.RefreshData();
    return master.GetCSDataset(csClient).FieldByName("PensionCustomData").AsString();
  }
  // The client's plan tab, chosen as a click on the tab does.
  static TframeFedClientPension* ShowPlanPage(TfrmGapAnalysis& aGap) {
    kui::PageControl& tabs = *aGap.pgCtrl();
    for (int i = 0; i < tabs.count(); ++i) {
      if (!tabs.isPageVisible(i) || !tabs.sheet(i)->findChild<TframeFedClientPension*>()) continue;
      if (!tabs.setCurrentIndex(i)) return nullptr;
      Pump();
      return tabs.sheet(i)->findChild<TframeFedClientPension*>();
    }
    return nullptr;
  }
  static TDBAccount* ClientDBAct(TfrmGapAnalysis& aGap) {
    return static_cast<TRetirePerson&>(aGap.RetireCalcs()->Client()).DBAct();
  }
  template <class T>
  static T* Find(QWidget& aIn, const char* aName) {
    return aIn.findChild<T*>(QString::fromLatin1(aName));
  }
  // Types into the editor and leaves it, as the user does.
  static void Type(QLineEdit& aEditor, const QString& aText) {
    QApplication::setActiveWindow(aEditor.window());
    aEditor.setFocus();
    QFocusEvent in(QEvent::FocusIn);
    QCoreApplication::sendEvent(&aEditor, &in);
    aEditor.selectAll();
    QTest::keyClicks(&aEditor, aText);
    QTest::keyClick(&aEditor, Qt::Key_Return);
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(&aEditor, &out);
    Pump();
  }
};

TEST_F(GapPlanPrompts, APromptTypedOnThePlanTabIsStoredShownAgainAndCalculated) {
  StoreClient();
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  TframeFedClientPension* page = ShowPlanPage(*gap);
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->PensionPlanID(), kPlan);
  TfrmCustomGUIPrompts* prompts = page->CustomPrompts();
  ASSERT_NE(prompts, nullptr);
  // Embedded in the page's group, not a window of its own.
  ASSERT_TRUE(page->Group("lgDBCustomPrompts")->isShownInLayout());
  EXPECT_EQ(page->Group("lgDBCustomPrompts")->caption(), "Custom Plan Prompts");
  EXPECT_FALSE(prompts->isWindow());
  EXPECT_EQ(prompts->window(), page->window());
  EXPECT_EQ(prompts->ProductID(), kPlan);
  ASSERT_EQ(prompts->PromptCount(), 4);
  auto* months = Find<TScriptNumberEdit>(*prompts, "edtDROPMonths");
  ASSERT_NE(months, nullptr);
  EXPECT_TRUE(months->isVisible());
  EXPECT_EQ(Find<QLabel>(*prompts, "lblDROPMonthsCaption")->text(), "Months in the DROP");
  // The voluntary contribution is an amount with its percent-or-dollar choice.
  auto* contrib = Find<TScriptNumberEdit>(*prompts, "edtVoluntaryContrib");
  ASSERT_NE(contrib, nullptr);
  EXPECT_TRUE(contrib->isVisible());
  EXPECT_NE(Find<QWidget>(*prompts, "cboVoluntaryContribMethod"), nullptr);
  EXPECT_EQ(Find<QLabel>(*prompts, "lblUnusedSickLeaveDaysCaption")->text(), "Unused Sick Leave (days)");

  Type(*months, "24");
  TDBAccount* act = ClientDBAct(*gap);
  ASSERT_NE(act, nullptr);
  TCustomPromptData* value = act->Custom().Prompts().GetByName("DROPMonths");
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->Value().AsInteger(), 24);
  act->Calculate();  // what the plan's scripts read is the typed value
  EXPECT_EQ(act->Custom().Prompts().GetByName("DROPMonths")->Value().AsInteger(), 24);

  CloseGapAnalysis();
  TMemIniFile stored;
  stored.LoadFromText(StoredText());
  EXPECT_EQ(stored.ReadString("CustomPromptData_900", "DROPMonths", ""), "24") << StoredText();

  RestartMaster();
  gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  // The calculation has the stored value before the plan tab is shown.
  act = ClientDBAct(*gap);
  ASSERT_NE(act, nullptr);
  ASSERT_NE(act->Custom().Prompts().GetByName("DROPMonths"), nullptr);
  EXPECT_EQ(act->Custom().Prompts().GetByName("DROPMonths")->Value().AsInteger(), 24);
  page = ShowPlanPage(*gap);
  ASSERT_NE(page, nullptr);
  months = Find<TScriptNumberEdit>(*page->CustomPrompts(), "edtDROPMonths");
  ASSERT_NE(months, nullptr);
  EXPECT_EQ(months->text(), "24");
  act = ClientDBAct(*gap);
  ASSERT_NE(act, nullptr);
  act->Calculate();
  EXPECT_EQ(act->Custom().Prompts().GetByName("DROPMonths")->Value().AsInteger(), 24);
  CloseGapAnalysis();
}

// The plan's question "Defer the benefit to age 62?" on the plan tab's
// question menu: a member leaving at 57 who ticks it is paid from 62 (the
// plan's configuration script makes the election); unticking it starts the
// benefit at the separation again.
TEST_F(GapPlanPrompts, TheDeferQuestionOfThePlanMenuDelaysTheBenefitToSixtyTwo) {
  TdmMaster& master = GetMasterDM();
  master.DBAccess().ExecuteSQL(
      "update PERSONINFO set DOB='1975-07-15', RETIREAGE=57, PAYCHECKVALUE=6500, PAYPERYEAR=12, PENSIONPLAN_ID=" +
          std::to_string(kPlan) + ", ENTEREDPLANDATE='1996-09-01', PENSIONCUSTOMDATA=null where CLIENT_ID=" +
          std::to_string(master.ClientID()) + " and PERSON_TYPE_ID=0",
      true);
  master.RefreshData();
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  TframeFedClientPension* page = ShowPlanPage(*gap);
  ASSERT_NE(page, nullptr);
  TPlanQuestionsMenu& menu = *page->QuestionsMenu();
  ASSERT_TRUE(menu.ButtonShown());
  menu.PrepareForPopup();
  QAction* defer = nullptr;
  for (QAction* a : menu.pumConfigQuestions()->actions())
    if (a->text() == "Defer the benefit to age 62?") defer = a;
  ASSERT_NE(defer, nullptr);
  ASSERT_TRUE(defer->isCheckable());
  EXPECT_FALSE(defer->isChecked());
  TDBAccount* act = ClientDBAct(*gap);
  ASSERT_NE(act, nullptr);
  const double atSeparation = act->BenefitStartAge();
  ASSERT_LT(atSeparation, 58);

  defer->trigger();
  Pump();
  act = ClientDBAct(*gap);
  ASSERT_NE(act, nullptr);
  EXPECT_EQ(act->DeferredRetire().Data().Election(), dbdreDelayBenefits);
  EXPECT_NEAR(act->BenefitStartAge(), 62, 0.1);
  // The client's row holds the election, so the page keeps it and stores it.
  TDBDataSet& row = master.GetCSDataset(csClient);
  EXPECT_EQ(row.FieldByName("DBDeferredRetire_ID").AsInteger(), dbdreDelayBenefits);
  EXPECT_EQ(row.FieldByName("DBDelayAge").AsInteger(), 62);

  defer->trigger();
  Pump();
  EXPECT_EQ(act->DeferredRetire().Data().Election(), dbdreNone);
  EXPECT_DOUBLE_EQ(act->BenefitStartAge(), atSeparation);
  EXPECT_EQ(row.FieldByName("DBDeferredRetire_ID").AsInteger(), dbdreNone);
  CloseGapAnalysis();
}

// A form script that shows the sick-leave prompt only while no DROP months
// are entered: typing the months on the plan tab hides it at once, and
// clearing them shows it again.
TEST_F(GapPlanPrompts, TheFormScriptRunsOnEachEditAndHidesAPromptByAnothersValue) {
  StoreClient();
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  TframeFedClientPension* page = ShowPlanPage(*gap);
  ASSERT_NE(page, nullptr);
  TDBAccount* act = ClientDBAct(*gap);
  ASSERT_NE(act, nullptr);
  ASSERT_NE(act->Plan(), nullptr);
  TPensionPlan& plan = *act->Plan();
  const std::string script = plan.Custom().GUIScript();
  plan.Custom().SetGUIScript("begin\n  edtUnusedSickLeaveDays.Visible := edtDROPMonths.Value = 0;\nend.");
  page->ConfigCustomRetirePlanPrompts();
  Pump();
  TfrmCustomGUIPrompts* prompts = page->CustomPrompts();
  auto* months = Find<TScriptNumberEdit>(*prompts, "edtDROPMonths");
  auto* sick = Find<QWidget>(*prompts, "edtUnusedSickLeaveDays");
  ASSERT_NE(months, nullptr);
  ASSERT_NE(sick, nullptr);
  EXPECT_TRUE(sick->isVisible());
  Type(*months, "24");
  EXPECT_FALSE(sick->isVisible());
  EXPECT_FALSE(Find<QLabel>(*prompts, "lblUnusedSickLeaveDaysCaption")->isVisible());
  EXPECT_TRUE(prompts->LastScriptError().empty()) << prompts->LastScriptError();
  Type(*months, "0");
  EXPECT_TRUE(sick->isVisible());
  plan.Custom().SetGUIScript(script);
  CloseGapAnalysis();
}

}  // namespace
}  // namespace kivu
