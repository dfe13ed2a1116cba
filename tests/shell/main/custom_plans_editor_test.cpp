// The custom retirement plan editor in the running program, opened by the
// Gap Analysis window's custom-plan request: a new plan with an employer
// match is saved, reaches the plan choosers and is read back as the plan
// the projection uses; renaming and deleting it reach the choosers too.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <sstream>

#include "db/modules/custom_pension_plans_dm.h"
#include "db/modules/master_dm.h"
#include "plans/plan/pension_plan.h"
#include "shell/main/custom_plans_form.h"
#include "shell/main/gap_window_fixture.h"
#include "shared/ini_file.h"
#include "ui/framework/dialogs.h"

namespace kivu {
namespace {

using test::Pump;

class CustomPlansEditor : public test::GapWindowFixture {
protected:
  // The calculator's request opens the editor, which aWhile works and closes.
  void RunEditor(TfrmGapAnalysis& aGap, int aPlanID, const std::function<void(TfrmCustomPensionPlans&)>& aWhile) {
    bool reached = false;
    QTimer::singleShot(0, &aGap, [&] {
      Pump();
      TfrmCustomPensionPlans* form = nullptr;
      for (QWidget* w : QApplication::allWidgets())
        if (auto* found = qobject_cast<TfrmCustomPensionPlans*>(w); found && found->isVisible()) form = found;
      ASSERT_NE(form, nullptr);
      reached = true;
      aWhile(*form);
      form->CloseButton().click();
    });
    aGap.EditCustomRetirePlanRequest(&aGap, aPlanID);
    Pump();
    EXPECT_TRUE(reached);
  }
  static std::string ChooserText(int aPlanID) {
    return GetMasterDM().PlanChooser(pcPensionPlansNoFed).TextOf(aPlanID);
  }
};

TEST_F(CustomPlansEditor, ANewMatchingPlanIsSavedListedRenamedAndDeleted) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  int id = -1;
  {
    kui::ScriptedDialogs dialogs;
    dialogs.expect({kui::ScriptedDialogs::Kind::Input, mrOk, QString("Lakeside Match Plan")});
    RunEditor(*gap, -1, [&](TfrmCustomPensionPlans& aForm) {
      aForm.NewButton().click();
      id = aForm.PlanID();
      ASSERT_GE(id, 0);
      EXPECT_EQ(aForm.PlanList().currentItem()->text(), "Lakeside Match Plan");
      aForm.ERMethodCombo().setCurrentIndex(cpmMatching);
      aForm.MatchPercentEdit().setValue(50);
      aForm.MatchMaxPercentEdit().setValue(6);
      EXPECT_TRUE(aForm.SavePlan());
      EXPECT_TRUE(aForm.ModifiedPlan());
    });
    EXPECT_TRUE(dialogs.allAnswered());
  }
  EXPECT_EQ(ChooserText(id), "Lakeside Match Plan");
  // The plan the accounts and the projection take for that ID.
  std::unique_ptr<TDCPlan> plan;
  GetCustomPensionPlansModule().LoadPlan(id, plan);
  ASSERT_NE(plan, nullptr);
  EXPECT_EQ(plan->ERContrib().MatchPercent(), 50);
  EXPECT_EQ(plan->ERContrib().MatchMaxPercent(), 6);

  // Reopened at the plan, the editor shows what was saved.
  {
    kui::ScriptedDialogs dialogs;
    dialogs.expect({kui::ScriptedDialogs::Kind::Input, mrOk, QString("Lakeside 403(b)")});
    RunEditor(*gap, id, [&](TfrmCustomPensionPlans& aForm) {
      EXPECT_EQ(aForm.PlanID(), id);
      EXPECT_EQ(aForm.ERMethodCombo().currentIndex(), cpmMatching);
      EXPECT_EQ(aForm.MatchPercentEdit().value(), 50);
      EXPECT_EQ(aForm.MatchMaxPercentEdit().value(), 6);
      aForm.RenameButton().click();
    });
  }
  EXPECT_EQ(ChooserText(id), "Lakeside 403(b)");

  {
    kui::ScriptedDialogs dialogs;
    dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrYes, std::nullopt});
    RunEditor(*gap, id, [&](TfrmCustomPensionPlans& aForm) { aForm.DeleteButton().click(); });
    EXPECT_TRUE(dialogs.allAnswered());
  }
  EXPECT_EQ(ChooserText(id), "");
}

// Names that cannot be stored are refused with a message and add nothing.
TEST_F(CustomPlansEditor, EmptyLongAndTakenNamesAreRefused) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  std::istringstream text(CustomDCPlanText({}));
  const int taken = GetCustomPensionPlansModule().CreatePlan("Taken Plan", true, text);
  TNamedIDList before;
  GetCustomPensionPlansModule().GetPlanList(before, false);
  const struct {
    const char* Typed;
    const char* Message;
  } cases[] = {{"   ", "Message: Enter a name for the retirement plan."},
               {"taken plan", "Message: A retirement plan named \"taken plan\" already exists."},
               {"A plan name of well over fifty characters in all, too long", "Message: A plan name can have at most 50 characters."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Typed);
    kui::ScriptedDialogs dialogs;
    dialogs.expect({kui::ScriptedDialogs::Kind::Input, mrOk, QString(c.Typed)});
    dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrOk, std::nullopt});
    RunEditor(*gap, -1, [&](TfrmCustomPensionPlans& aForm) { aForm.NewButton().click(); });
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(dialogs.shown()[1].toStdString(), c.Message);
  }
  TNamedIDList after;
  GetCustomPensionPlansModule().GetPlanList(after, false);
  EXPECT_EQ(after.size(), before.size());
  GetCustomPensionPlansModule().DeletePlan(taken);
}

TEST(CustomPlanText, TheEditorsValuesRoundTripThroughThePlanText) {
  TCustomDCPlanValues values;
  values.FundTypeID = 4;
  values.ERMethod = cpmMatching;
  values.MatchPercent = 50;
  values.MatchMaxPercent = 6;
  values.ProfitSharing = true;
  values.ProfitSharingPercent = 3;
  values.HasRoth = true;
  values.StandardLimits = false;
  values.EEAnnualLimit = 23000;
  values.EECatchUp = 7500;
  TMemIniFile text;
  text.LoadFromText(CustomDCPlanText(values));
  const TCustomDCPlanValues back = CustomDCPlanValues(text);
  EXPECT_EQ(back.FundTypeID, 4);
  EXPECT_EQ(back.ERMethod, cpmMatching);
  EXPECT_EQ(back.MatchPercent, 50);
  EXPECT_EQ(back.MatchMaxPercent, 6);
  EXPECT_TRUE(back.ProfitSharing);
  EXPECT_EQ(back.ProfitSharingPercent, 3);
  EXPECT_TRUE(back.HasRoth);
  EXPECT_FALSE(back.StandardLimits);
  EXPECT_EQ(back.EEAnnualLimit, 23000);
  EXPECT_EQ(back.EECatchUp, 7500);
  // A percent of salary leaves the match out of the text, and back.
  values.ERMethod = cpmPercentOfSalary;
  values.ERPercent = 4;
  text.LoadFromText(CustomDCPlanText(values));
  const TCustomDCPlanValues salary = CustomDCPlanValues(text);
  EXPECT_EQ(salary.ERMethod, cpmPercentOfSalary);
  EXPECT_EQ(salary.ERPercent, 4);
  EXPECT_EQ(salary.MatchPercent, 0);
}

}  // namespace
}  // namespace kivu
