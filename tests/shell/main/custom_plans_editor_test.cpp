// The custom retirement plan editor in the running program, opened by the
// Gap Analysis window's custom-plan request: a new plan with an employer
// match is saved, reaches the plan choosers and is read back as the plan
// the projection uses; renaming and deleting it reach the choosers too. A
// change to one setting keeps every setting the editor does not show, and a
// text the editor cannot read is shown read-only and never saved over.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <map>
#include <sstream>

#include "datamodules/custom_pension_plans_dm.h"
#include "datamodules/master_dm.h"
#include "model/model_enums.h"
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
  static int StorePlan(const std::string& aName, const std::string& aText) {
    std::istringstream data(aText);
    return GetCustomPensionPlansModule().CreatePlan(aName, true, data);
  }
  static std::string StoredText(int aPlanID) {
    std::string name;
    bool visible = false;
    std::ostringstream data;
    GetCustomPensionPlansModule().LoadPlan(aPlanID, name, visible, data);
    return data.str();
  }
  // Every section's keys and values, in order.
  static std::map<std::string, std::vector<std::string>> Keys(const std::string& aText) {
    TMemIniFile ini;
    ini.LoadFromText(aText);
    std::map<std::string, std::vector<std::string>> keys;
    for (const std::string& section : ini.ReadSections()) keys[section] = ini.ReadSectionValues(section);
    return keys;
  }
};

// A plan text with settings the editor has no editor for: the maximum
// dollar match, the participation wait, the loan flags, profit-sharing caps
// and two matching tiers.
constexpr const char* kRichPlanText =
    "[Main]\r\nPlanType=2\r\nDCPlanType=1\r\n\r\n"
    "[DC]\r\nHasRothAccount=0\r\nEEQualifyingYears=1\r\nEEMandatoryContribs=1\r\nAllowsPreTaxLoans=0\r\n"
    "AllowsRothLoans=0\r\nERMatchPercent=25.50\r\nERMaxPercent=4\r\nERMaxDollar=1500\r\n"
    "ERMatchHasTrueUpContrib=1\r\nERProfitSharingMethod=2\r\nERProfitSharingMaxDollar=900\r\n"
    "DCTierMethod=4\r\nIndexERContribLimits=0\r\n\r\n"
    "[DCERTiers]\r\nCount=2\r\nItem0=3, 100\r\nItem1=5,50\r\n\r\n"
    "[DC_ProfitSharing]\r\nCount=1\r\nItem0=Staff,4\r\n\r\n";

TEST_F(CustomPlansEditor, ChangingTheRothBoxKeepsEverySettingTheEditorDoesNotShow) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  const int id = StorePlan("Rich Plan", kRichPlanText);
  RunEditor(*gap, id, [&](TfrmCustomPensionPlans& aForm) {
    EXPECT_FALSE(aForm.ReadOnlyPlan());
    EXPECT_EQ(aForm.ERMethodCombo().currentIndex(), cpmMatching);
    EXPECT_EQ(aForm.TierMethodCombo().currentIndex(), etmPercentMatching);
    QTableWidget& tiers = aForm.TierTable();
    ASSERT_EQ(tiers.rowCount(), 2);
    EXPECT_EQ(tiers.item(0, 0)->data(Qt::EditRole).toDouble(), 3);
    EXPECT_EQ(tiers.item(0, 1)->data(Qt::EditRole).toDouble(), 100);
    EXPECT_EQ(tiers.item(1, 0)->data(Qt::EditRole).toDouble(), 5);
    EXPECT_EQ(tiers.item(1, 1)->data(Qt::EditRole).toDouble(), 50);
    aForm.RothCheck().click();
    EXPECT_TRUE(aForm.SavePlan());
  });
  auto expected = Keys(kRichPlanText);
  for (std::string& line : expected["DC"])
    if (line == "HasRothAccount=0") line = "HasRothAccount=1";
  EXPECT_EQ(Keys(StoredText(id)), expected);
  std::unique_ptr<TDCPlan> plan;
  GetCustomPensionPlansModule().LoadPlan(id, plan);
  ASSERT_NE(plan, nullptr);
  EXPECT_TRUE(plan->HasRothAct());
  EXPECT_FALSE(plan->PreTaxAllowsLoans());
  EXPECT_EQ(plan->QualifyingYears(), 1);
  EXPECT_EQ(plan->ERContrib().MatchMaxDollar(), 1500);
  EXPECT_EQ(plan->ERContrib().Tiers().Count(), 2);

  // A changed tier rewrites the tier list and nothing beside it.
  RunEditor(*gap, id, [&](TfrmCustomPensionPlans& aForm) {
    aForm.TierTable().item(1, 1)->setData(Qt::EditRole, 40.0);
    aForm.AddTierButton().click();
    QTableWidget& tiers = aForm.TierTable();
    ASSERT_EQ(tiers.rowCount(), 3);
    tiers.item(2, 0)->setData(Qt::EditRole, 8.0);
    tiers.item(2, 1)->setData(Qt::EditRole, 25.0);
    EXPECT_TRUE(aForm.SavePlan());
  });
  expected["DCERTiers"] = {"Count=3", "Item0=3,100", "Item1=5,40", "Item2=8,25"};
  EXPECT_EQ(Keys(StoredText(id)), expected);
  GetCustomPensionPlansModule().DeletePlan(id);
}

TEST_F(CustomPlansEditor, ATextThatCannotBeReadIsShownReadOnlyAndNeverSavedOver) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  const struct {
    const char* Name;
    std::string Text;
  } cases[] = {
      {"not a plan text", "these are no settings at all"},
      {"a defined-benefit plan", "[Main]\r\nPlanType=1\r\n"},
      {"a tier count above its items",
       "[Main]\r\nPlanType=2\r\n[DC]\r\nDCTierMethod=4\r\n[DCERTiers]\r\nCount=9\r\nItem0=3,100\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const int id = StorePlan("Damaged Plan", c.Text);
    RunEditor(*gap, id, [&](TfrmCustomPensionPlans& aForm) {
      EXPECT_TRUE(aForm.ReadOnlyPlan());
      EXPECT_FALSE(aForm.ProblemLabel().isHidden());
      EXPECT_TRUE(aForm.ProblemLabel().text().startsWith("This plan's settings could not be read"))
          << aForm.ProblemLabel().text().toStdString();
      EXPECT_FALSE(aForm.SaveButton().isEnabled());
      EXPECT_FALSE(aForm.RothCheck().isEnabled());
      EXPECT_TRUE(aForm.RenameButton().isEnabled());
      EXPECT_FALSE(aForm.SavePlan());
    });
    EXPECT_EQ(StoredText(id), c.Text);
    GetCustomPensionPlansModule().DeletePlan(id);
  }
}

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
