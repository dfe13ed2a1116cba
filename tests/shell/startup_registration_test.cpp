#include "shell/startup_registration.h"

#include <gtest/gtest.h>

#include "data/backup_comment.h"
#include "script/engine/script_errors.h"
#include "script/engine/script_libraries.h"
#include "script/engine/scripter.h"
#include "datamodules/custom_plans_source.h"
#include "datamodules/ss_settings.h"
#include "engine/retire_income_budget_model.h"
#include "engine/retire_income_dollar_model.h"
#include "engine/retire_income_percent_model.h"
#include "plans/employer/employer_services.h"
#include "calculators/batch/images/bp_gap_sum_chart_source.h"
#include "calculators/batch/record/bp_gap_sum_declarations.h"
#include "calculators/batch/record/bp_printing_declarations.h"
#include "reports/pipeline/pipeline_catalogue.h"
#include "paycheck/projection_data/pay_proj_print_dm.h"
#include "model/income_need/retire_need_base.h"
#include "settings/agent_setup.h"
#include "settings/config.h"
#include "ui/framework/setup_form.h"
#include "ui/framework/message_sink.h"
#include "data/backup_journal.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace kivu {
namespace {

// A journal start-up cannot trust is kept, and the user hears of it once the
// main window is up, in the recovery's own words.
TEST(StartupRegistration, ADamagedBackupJournalIsReportedToTheUser) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("kivu-startup-journal-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string journal = (folder / "backup-AbCdEf.journal").string();
  std::ofstream(journal) << "kind=backup\nstate=verified\nprivate=relative\nnext=0\nend\n";
  SetBackupJournalFolder(folder.string());
  std::vector<std::string> shown;
  kui::SetMessageHandler([&](const std::string& aText) { shown.push_back(aText); });
  RecoverInterruptedBackupJobs();
  EXPECT_TRUE(shown.empty());  // nothing before the window
  ReportStartupRecoveryProblems();
  ReportStartupRecoveryProblems();  // each problem once
  kui::SetMessageHandler({});
  SetBackupJournalFolder({});
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].find("could not be completed"), std::string::npos) << shown[0];
  EXPECT_NE(shown[0].find("is damaged; nothing it names was changed"), std::string::npos) << shown[0];
  EXPECT_TRUE(std::filesystem::exists(journal));
  std::filesystem::remove_all(folder);
}

TEST(StartupRegistrationTest, PlanCalculationScriptersReceiveTheScriptLibraries) {
  RegisterStartupServices();
  TatPascalScripter scripter;
  AddScriptLibraries(scripter, skPlanCalculation);
  EXPECT_TRUE(scripter.HasLibrary("SysUtils"));
  EXPECT_TRUE(scripter.HasLibrary("ScriptedFunctions"));
  EXPECT_TRUE(scripter.HasLibrary("DCPlanTypes"));
  EXPECT_TRUE(scripter.HasLibrary("RetireActSocialSecurity"));
  scripter.SetOptionExplicit(true);
  scripter.SetSourceCode(
      "var S, M, R;\nprocedure Calculate;\nbegin\n  S := UpperCase('ok');\n  M := MoneyRound(2.344);\n"
      "  R := T401kFund.SupportsRoth and (RetireFunds.GetIDByName('IRA') = FUND_CLASS_IRA) and\n"
      "    (TSocialSecurityAct.RetireAccountType = 0);\nend;");
  scripter.ExecuteSubroutine("Calculate");
  EXPECT_EQ(scripter.GetGlobal("S").AsString(), "OK");
  EXPECT_DOUBLE_EQ(scripter.GetGlobal("M").AsDouble(), 2.34);
  EXPECT_TRUE(scripter.GetGlobal("R").AsBoolean());
}

// What a backup's archive comment says: the logged-in adviser on the
// "Agent:" line and, unencrypted, the system report.
TEST(StartupRegistrationTest, BackupCommentsNameTheAdviserAndCarryTheSystemReport) {
  RegisterStartupServices();
  auto* agent = GetConfig()->Get<TAgentSetup>("Agents");
  ASSERT_NE(agent, nullptr);
  agent->SetAdviserName("Ada", "Quill");
  EXPECT_EQ(BackupAgentName(), "Ada Quill");
  const std::string report = GetSystemInfoText();
  EXPECT_EQ(report.rfind("CPU Speed: ", 0), 0u) << report;
  EXPECT_NE(report.find("\r\nOS: "), std::string::npos) << report;
  const std::string comment = BuildBackupComment(45000, BackupAgentName(), "/d/KIVUClientData.FDB", report,
                                                 "KIVUClientData.fbk", false);
  EXPECT_NE(comment.find("Agent: Ada Quill.\r\n"), std::string::npos);
  EXPECT_NE(comment.find(report), std::string::npos);
  agent->SetAdviserName("", "");
}

// Prompt form scripters receive the window controls, whose classes resolve,
// and take undeclared names; plan calculation scripters (which declare their
// variables) have neither.
TEST(StartupRegistrationTest, PromptFormScriptersReceiveTheControls) {
  RegisterStartupServices();
  const std::string script = "begin\n  Undeclared := 1;\n  K := TCheckBox;\nend.";
  TatPascalScripter form;
  AddScriptLibraries(form, skCustomPromptForm);
  EXPECT_TRUE(form.HasLibrary("Controls"));
  EXPECT_FALSE(form.OptionExplicit());
  form.SetSourceCode(script);
  EXPECT_TRUE(form.Compile());
  form.Execute();
  EXPECT_EQ(form.GetGlobal("Undeclared").AsInteger(), 1);
  EXPECT_EQ(form.GetGlobal("K").Kind(), ScriptValueKind::svkClass);  // the class of the UI's "Controls"

  TatPascalScripter plan;
  plan.SetOptionExplicit(true);
  AddScriptLibraries(plan, skPlanCalculation);
  EXPECT_FALSE(plan.HasLibrary("Controls"));
  plan.SetSourceCode("begin\n  Undeclared := 1;\nend.");
  EXPECT_THROW(plan.Compile(), EScriptCompileError);
  plan.SetSourceCode("var K;\nbegin\n  K := TCheckBox;\nend.");
  EXPECT_THROW(plan.Compile(), EScriptCompileError);
}

// The projection, settings, plan catalogue and Social Security libraries
// reach every plan-calculation and prompt-form scripter, and so the plan
// hooks of the projection.
TEST(StartupRegistrationTest, PlanAndFormScriptersReceiveTheProjectionLibraries) {
  RegisterStartupServices();
  for (int kind : {skPlanCalculation, skCustomPromptForm}) {
    TatPascalScripter scripter;
    AddScriptLibraries(scripter, kind);
    for (const char* name : {"RetireCalcClass", "RetireSettingsClass", "PensionFunctions", "SocialSecurityTypes"})
      EXPECT_TRUE(scripter.HasLibrary(name)) << kind << " " << name;
    scripter.SetSourceCode(
        "var R;\nprocedure Calculate;\nbegin\n"
        "  R := GetIsFederalPlan(440) and (ssniy35OrMore = 35) and (rtsmAfterTaxMoney = 2);\nend;");
    scripter.ExecuteSubroutine("Calculate");
    EXPECT_TRUE(scripter.GetGlobal("R").AsBoolean()) << kind;
  }
}

TEST(StartupRegistrationTest, TaxScriptersReceiveTheTaxTableLibrary) {
  RegisterStartupServices();
  TatPascalScripter scripter;
  AddScriptLibraries(scripter, skTaxTable);
  EXPECT_TRUE(scripter.HasLibrary("TaxCalcClass"));
}

TEST(StartupRegistration, PercentOfPayServesTheTaxNeutralPercentMethod) {
  RegisterStartupServices();
  RegisterStartupServices();  // a second call registers nothing twice
  int percentClasses = 0;
  for (TRetireNeedsModelClass cls : RetireNeedsModelClasses())
    if (cls == RetireNeedsModelClassOf<TRetireIncomePercentModel>()) ++percentClasses;
  EXPECT_EQ(percentClasses, 1);
  TRetireNeedsModels models(nullptr, {});
  EXPECT_NE(dynamic_cast<TRetireIncomePercentModel*>(models.ActiveModel(rtmNone, ritnmPercent)), nullptr);
  // Under the tax-wise method the dollar model serves every choice.
  EXPECT_NE(dynamic_cast<TRetireIncomeDollarModel*>(models.ActiveModel(rtmTaxWise, ritnmPercent)), nullptr);
}

TEST(StartupRegistration, TheBudgetModelServesTheBudgetMethodWithoutTheTaxWiseMethod) {
  RegisterStartupServices();
  RegisterStartupServices();
  int budgetClasses = 0;
  for (TRetireNeedsModelClass cls : RetireNeedsModelClasses())
    if (cls == RetireNeedsModelClassOf<TRetireIncomeBudgetModel>()) ++budgetClasses;
  EXPECT_EQ(budgetClasses, 1);
  TRetireNeedsModels models(nullptr, {});
  EXPECT_NE(dynamic_cast<TRetireIncomeBudgetModel*>(models.ActiveModel(rtmNone, ritnmBudget)), nullptr);
  EXPECT_NE(dynamic_cast<TRetireIncomeBudgetModel*>(models.ActiveModel(rtmFlatTax, ritnmBudget)), nullptr);
  EXPECT_NE(dynamic_cast<TRetireIncomeDollarModel*>(models.ActiveModel(rtmTaxWise, ritnmBudget)), nullptr);
}

TEST(StartupRegistration, TheQualifiedPlansPageIsAmongTheSettingsPages) {
  RegisterStartupServices();
  const TSetupFormClass* page = FindSetupFormClass("TfrmSetupQualifiedPlans");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->ClassCalculatorName(), "Qualified Plans");
}

TEST(StartupRegistration, SocialSecurityTimingHasItsSettingsClassAndPage) {
  RegisterStartupServices();
  const TSetupFormClass* page = FindSetupFormClass("TfrmSetupSS");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->ClassCalculatorName(), "Social Security Timing");
  const TConfigClasses& classes = SetupClassRegister();
  int found = 0;
  for (int i = 0; i < classes.Count(); ++i)
    if (classes.Item(i).Name() == "Social Security Timing" &&
        classes.Item(i).ConfigClass() == ConfigClass<TSetupSocialSecurity>())
      ++found;
  EXPECT_EQ(found, 1);
}

TEST(StartupRegistration, CustomPlansComeFromTheClientDatabase) {
  RegisterStartupServices();
  EXPECT_NE(GetCustomPensionPlansDM(), nullptr);
  EXPECT_TRUE(static_cast<bool>(CustomPlanLoader()));
}

// The Pension Max reports' and client letter's templates are checked
// against their pipelines, which start-up makes known.
TEST(StartupRegistration, TheClientLettersPipelinesAreKnownToTheTemplateChecks) {
  RegisterStartupServices();
  const auto& decls = report::RegisteredPipelineDeclarations();
  for (const char* name : {"plPenMaxContent", "plPenMaxPg6CostOfOption", "plPMaxYearsAnnuityEvent", "plDBPMHeader",
                           "plDBPMOptionInsValues", "plDBPMRetireObjectives"}) {
    const auto found = std::find_if(decls.begin(), decls.end(), [&](const report::PipelineDecl& d) { return d.Name == name; });
    ASSERT_NE(found, decls.end()) << name;
    EXPECT_FALSE(found->Fields.empty()) << name;
  }
}

// The batch report templates bind to the batch report data's 33 pipelines,
// two of them by names of their own; start-up makes them known.
TEST(StartupRegistration, TheBatchReportPipelinesAreKnownToTheTemplateChecks) {
  RegisterStartupServices();
  const auto& decls = report::RegisteredPipelineDeclarations();
  ASSERT_EQ(BPPrintingDeclarations().size(), 33u);
  for (const report::PipelineDecl& expected : BPPrintingDeclarations()) {
    const auto found =
        std::find_if(decls.begin(), decls.end(), [&](const report::PipelineDecl& d) { return d.Name == expected.Name; });
    ASSERT_NE(found, decls.end()) << expected.Name;
    EXPECT_GE(found->Fields.size(), expected.Fields.size()) << expected.Name;
  }
  for (const char* name : {"plBPAccumValues1", "plBPAccumCharts1", "plGapOtherOptoins"})
    EXPECT_NE(std::find_if(decls.begin(), decls.end(), [&](const report::PipelineDecl& d) { return d.Name == name; }),
              decls.end())
        << name;
}

// The participant benchmark's templates bind to its report data's pipelines,
// the chart pipeline among them, and its charts draw through the source
// start-up installs.
TEST(StartupRegistration, TheParticipantBenchmarkPipelinesAndChartsAreInstalled) {
  RegisterStartupServices();
  const auto& decls = report::RegisteredPipelineDeclarations();
  for (const char* name : {"plPartBenchGapSumCharts", "plClientGroup", "plQClientAge", "plHist", "plVals",
                           "plBatchSummaryInfo", "plBSClients", "plBSFundedAge"}) {
    const auto found =
        std::find_if(decls.begin(), decls.end(), [&](const report::PipelineDecl& d) { return d.Name == name; });
    ASSERT_NE(found, decls.end()) << name;
    EXPECT_FALSE(found->Fields.empty()) << name;
  }
  EXPECT_TRUE(static_cast<bool>(DefaultBPGapSumChartSource()));
}

// The paycheck projection templates bind to the projection data's eleven
// pipelines, which start-up makes known with every declared field.
TEST(StartupRegistration, ThePaycheckProjectionPipelinesAreKnownToTheTemplateChecks) {
  RegisterStartupServices();
  const auto& decls = report::RegisteredPipelineDeclarations();
  const report::PipelineDecls own = TdmPayProjPrint::Declarations();
  ASSERT_EQ(own.size(), 11u);
  for (const report::PipelineDecl& expected : own) {
    const auto found =
        std::find_if(decls.begin(), decls.end(), [&](const report::PipelineDecl& d) { return d.Name == expected.Name; });
    ASSERT_NE(found, decls.end()) << expected.Name;
    std::vector<std::string> names;
    for (const auto& f : found->Fields) names.push_back(f.Name);
    for (const auto& f : expected.Fields)
      EXPECT_NE(std::find(names.begin(), names.end(), f.Name), names.end()) << expected.Name << "." << f.Name;
  }
  // A field the growth grid prints, spelled as the templates spell it.
  const auto growth = std::find_if(decls.begin(), decls.end(), [](const report::PipelineDecl& d) { return d.Name == "plActGrowth"; });
  ASSERT_NE(growth, decls.end());
  EXPECT_NE(std::find_if(growth->Fields.begin(), growth->Fields.end(),
                         [](const report::FieldDef& f) { return f.Name == "457Balance"; }),
            growth->Fields.end());
}

}  // namespace
}  // namespace kivu
