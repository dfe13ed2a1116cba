// The scenario comparison report's plan-prompt rows in the program: a
// prompt's rows under the heading of its prompt group, and each value in the
// prompt's own display form rather than as the stored text.
#include <gtest/gtest.h>

#include "gap/scenarios/frames/gap_scenarios.h"
#include "pension/pension_account.h"
#include "plans/custom/custom_prompt_defs.h"
#include "plans/plan/pension_plan.h"
#include "shell/main/gap_window_session.h"
#include "ui/framework/dialogs.h"

namespace kivu {
namespace {

using namespace kivu::test;

constexpr int kGenericDBPlan = 900;  // the library's plan with scenario prompts

class GapScenarioComparePrompts : public GapWindowSession {
protected:
  // The window's own copy of the plan's definitions: changing it leaves the library's plan alone.
  TCustomPromptDef* Def(const char* aName) { return FDefs ? FDefs->GetByName(aName) : nullptr; }
  static constexpr int kGroupID = 4711;
  TCustomPromptDefMgr* FCustom = nullptr;
  TCustomPromptDefs* FDefs = nullptr;
};

TEST_F(GapScenarioComparePrompts, PromptRowsPrintUnderTheirGroupInThePromptsDisplayForm) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  EnterJane(*gap, true, kGenericDBPlan);
  TPensionAccount* pension = static_cast<TRetirePerson&>(gap->RetireCalcs()->Client()).Pension();
  ASSERT_NE(pension, nullptr);
  ASSERT_NE(pension->Plan(), nullptr);
  FCustom = &pension->Plan()->Custom();
  FDefs = &FCustom->PromptDefs();
  // The sick-leave days in a group of their own, shown with one decimal; the
  // overtime pay in thousands.
  FCustom->Groups().Add(kGroupID, "ServiceCredit", "Service Credit");
  TCustomPromptDef* sickLeave = Def("UnusedSickLeaveDays");
  TCustomPromptDef* overtime = Def("FinalYearOvertime");
  ASSERT_NE(sickLeave, nullptr);
  ASSERT_NE(overtime, nullptr);
  sickLeave->SetGroupID(kGroupID);
  sickLeave->SetDisplayFormat("0.0");
  overtime->SetDisplayFormat("#,##0.00");

  kui::PageControl& tabs = *gap->pgCtrl();
  for (int i = 0; i < tabs.count(); ++i)
    if (tabs.pageCaption(i) == "Calculations") ASSERT_TRUE(tabs.setCurrentIndex(i));
  Pump();
  ASSERT_NE(gap->ActiveCalcsPage(), nullptr);
  TfrmGapScenarios* editor = gap->ActiveCalcsPage()->Scenarios();
  ASSERT_NE(editor, nullptr);
  {
    kui::ScriptedDialogs dialogs;
    dialogs.expect({kui::ScriptedDialogs::Kind::Input, mrOk, QStringLiteral("More service")});
    editor->AddScenario();
    ASSERT_TRUE(dialogs.allAnswered());
  }
  const int id = editor->ActiveScenarioID();
  TScenarioDataItems& items = *editor->GetActiveScenarioData();
  items.Add(rsdtClientDBCustomField, kGenericDBPlan, Variant(std::int64_t{120}), "UnusedSickLeaveDays");
  items.Add(rsdtClientDBCustomField, kGenericDBPlan, Variant(12500.0), "FinalYearOvertime");
  editor->SetActiveScenarioID(0);
  editor->SetActiveScenarioID(id);

  TfrmKIVUPrint* centre = ShowCalculationsAndRequestPrint(*gap);
  ASSERT_NE(centre, nullptr);
  PreviewOnly(*centre, "1367");
  ASSERT_EQ(CheckedReports(*centre), std::vector<std::string>{"1367"});
  const QString pdf = PrintToPdf(*centre);
  ASSERT_TRUE(QFile::exists(pdf));
  const std::string text = RunTool("pdftotext", {"-layout", pdf, "-"}).simplified().toStdString();
  std::size_t at = 0;
  for (const std::string part : {"Current Scenario More service", "Service Credit", "Unused sick leave days 0.0 120.0",
                                 "Overtime Pay in the Final Year 0.00 12,500.00"}) {
    const std::size_t found = text.find(part, at);
    EXPECT_NE(found, std::string::npos) << part << "\n" << text;
    if (found != std::string::npos) at = found + part.size();
  }
  // The stored text itself is not what prints.
  EXPECT_EQ(text.find(" 12500"), std::string::npos) << text;
  EXPECT_EQ(editor->ActiveScenarioID(), id);
  FMaster->CloseChildren();
  Pump();
}

}  // namespace
}  // namespace kivu
