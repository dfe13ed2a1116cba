// The plan library built from data/plans at build time and embedded as the
// program's resource.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "plans/container/builtin_plan_data.h"
#include "plans/container/builtin_resources.h"
#include "plans/pension_manager.h"
#include "plans/pension_plan_data.h"
#include "plans/custom/custom_prompt_data.h"
#include "plans/custom/custom_prompt_defs.h"
#include "plans/plan/pension_plan.h"
#include "plans/plan_utilities.h"
#include "bindings/program_script_libraries.h"
#include "shared/rtl/format.h"
#include "plans/plan_library_builder.h"
#include "shared/ini_file.h"
#include "shared/rtl/exceptions.h"

namespace kivu {
namespace {

class SeedLibraryTest : public testing::Test {
protected:
  // The plans' start-up scripts run against the program's script libraries.
  static void SetUpTestSuite() { RegisterProgramScriptLibraries(); }
  void SetUp() override {
    RegisterBuiltInPlanData();
    FManager.SetPensionSource(psRes);
  }
  void TearDown() override { UnregisterBuiltInResource(kPensionDataResource); }
  TPensionManager FManager;
};

TEST_F(SeedLibraryTest, HoldsTheFederalAndGenericPlans) {
  struct TExpected {
    int ID;
    const char* Name;
    TPensionPlanType Type;
    int State;
    TPensionPlanCategory Category;
  };
  const TExpected plans[] = {
      {156, "Public Employees Retirement Plan", pptDB, 101, ppcGeneric},
      {439, "Civil Service Retirement System (CSRS)", pptDB, 100, pccFederal},
      {440, "Federal Employees Retirement System (FERS)", pptDB, 100, pccFederal},
      {441, "CSRS Offset", pptDB, 100, pccFederal},
      {900, "Generic Defined Benefit Plan", pptDB, 101, ppcGeneric},
      {901, "Generic Defined Contribution Plan", pptDC, 101, ppcGeneric},
      {902, "Example Federal-Style Defined Benefit Plan", pptDB, 101, ppcGeneric},
      {903, "Example Survivor Options Plan", pptDB, 101, ppcRegionalPublic},
      {904, "Example Integrated Benefit Plan", pptDB, 101, ppcRegionalPublic},
      {905, "Example Cash Accounts Plan", pptDB, 101, ppcRegionalPublic},
      {906, "Example tiered-service plan", pptDB, 101, ppcGeneric},
      {907, "Generic Roth 401(k) Plan", pptDC, 101, ppcGeneric},
      {80, "Generic DROP Plan", pptDB, 101, ppcGeneric},
      {426, "Generic 403(b) Plan", pptDC, 101, ppcGeneric},
      {848, "Generic Survivor Options", pptDB, 101, ppcGeneric},
      {9101, "Generic DROP Plan, Shared Calculations", pptDB, 101, ppcGeneric},
      {9102, "Generic Plan with Shared Survivor Options", pptDB, 101, ppcGeneric},
      {9103, "Generic Plan with Shared Terminology", pptDB, 101, ppcGeneric},
      {9104, "Generic Age-Difference Survivor Options", pptDB, 101, ppcGeneric},
      {9105, "Generic Signed Age-Difference Survivor Options", pptDB, 101, ppcGeneric},
      {9001, "Generic Step-Rate Service Plan", pptDB, 101, ppcGeneric},
      {9002, "Generic Base-Plus Service Plan", pptDB, 101, ppcGeneric},
      {9003, "Generic Age-Plus-Service Multiplier Plan", pptDB, 101, ppcGeneric},
      {9004, "Generic Hire-Date Tier Plan", pptDB, 101, ppcGeneric},
      {9005, "Generic Social Security Integrated Plan", pptDB, 101, ppcGeneric},
      {9006, "Generic Age-Based Crediting Plan", pptDB, 101, ppcGeneric},
      {9007, "Generic Service-Points Plan", pptDB, 101, ppcGeneric},
      {9008, "Generic Age and Service Grid Plan", pptDB, 101, ppcGeneric},
      {9009, "Generic Flat Service Plan", pptDB, 101, ppcGeneric},
      {9010, "Generic Quarterly Service Plan", pptDB, 101, ppcGeneric},
      {9011, "Generic Service-Date Accrual Plan", pptDB, 101, ppcGeneric},
      {9012, "Generic Hire-Date Multiplier Plan", pptDB, 101, ppcGeneric},
  };
  TPensionPlanAbstracts listed;
  FManager.GetPensionPlans(listed, {ppcUS}, false, false, {}, {});
  EXPECT_EQ(listed.Count(), static_cast<int>(std::size(plans)));
  for (const TExpected& e : plans) {
    TPensionPlanAbstract* plan = listed.ByID(e.ID);
    ASSERT_NE(plan, nullptr) << e.ID;
    EXPECT_EQ(plan->PlanName(), e.Name);
    EXPECT_EQ(plan->PlanType(), e.Type);
    EXPECT_EQ(plan->StateID(), e.State);
    EXPECT_EQ(plan->Category(), e.Category);
    EXPECT_TRUE(plan->Visible());
    EXPECT_EQ(plan->UpdateDateTime(), 46000);
  }
  EXPECT_EQ(FManager.DefaultPlanForState(100), 440);
  EXPECT_EQ(FManager.LastUpdated(), 46000);
}

TEST_F(SeedLibraryTest, FederalDefinitionsCarryThePublishedRules) {
  TMemIniFile csrs;
  FManager.GetPlanData(439, false, csrs);
  EXPECT_EQ(csrs.ReadFloat("EEContrib", "AfterTaxPercent", 0), 7);
  EXPECT_EQ(csrs.ReadFloat("CreditingMethod_0", "MaxPercent", 0), 80);
  EXPECT_EQ(csrs.ReadFloat("CreditingMethod_0A", "Crediting", 0), 1.5);
  EXPECT_EQ(csrs.ReadFloat("CreditingMethod_0B", "Crediting", 0), 1.75);
  EXPECT_EQ(csrs.ReadFloat("CreditingMethod_0C", "Crediting", 0), 2);
  EXPECT_EQ(csrs.ReadInteger("Config", "YOSMethod", 0), 1);

  TMemIniFile fers;
  FManager.GetPlanData(440, false, fers);
  EXPECT_EQ(fers.ReadFloat("EEContrib", "AfterTaxPercent", 0), 0.8);
  EXPECT_EQ(fers.ReadFloat("CreditingMethod_0A", "Crediting", 0), 1);
  EXPECT_EQ(fers.ReadFloat("EarlyRequire0", "YOS", 0), 10);
  EXPECT_EQ(fers.ReadInteger("Options", "RedirectID", -1), 0);  // written by the library for DB plans

  TMemIniFile offset;
  FManager.GetPlanData(441, false, offset);
  EXPECT_EQ(offset.ReadFloat("EEContrib", "AfterTaxPercent", 0), 0.8);
}

TEST_F(SeedLibraryTest, TheGenericPlanUsesTheDropTemplate) {
  TMemIniFile db;
  FManager.GetPlanData(900, false, db);
  EXPECT_EQ(db.ReadString("CustomPrompts0", "AnalysisName", ""), "DROP Analysis");
  EXPECT_EQ(db.ReadString("CustomPrompts0", "Name", ""), "DROPMonths");  // the plan's own keys stay
  EXPECT_EQ(db.ReadInteger("CustomPrompts0_CustomAssum_0", "AssumActive", 0), 1);
}

// The generic plan offers a contribution prompt and scenario prompts to the
// plan page and the scenario editor, and three elections as questions; only
// an answer away from the default adds a calculation note.
TEST_F(SeedLibraryTest, TheGenericPlanOffersPromptsScenariosAndQuestions) {
  TMemIniFile source;
  FManager.GetPlanData(900, false, source);
  std::unique_ptr<TPensionPlan> plan = PensionPlanData().CreatePlanWithData(900, source);
  ASSERT_NE(plan, nullptr);
  const TCustomPromptDefMgr& custom = plan->Custom();

  const TCustomPromptDef* contrib = custom.PromptDefs().GetByName("VoluntaryContrib");
  ASSERT_NE(contrib, nullptr);
  EXPECT_EQ(contrib->PromptType(), cetContrib);
  EXPECT_EQ(contrib->DefaultContribMethod(), ccmPercent);
  EXPECT_FALSE(contrib->ShowInScenarioEditor());

  TCustomPromptDefRefs scenario;
  custom.PromptDefs().GetScenarioPrompts(scenario);
  std::vector<std::string> names;
  for (const TCustomPromptDef* prompt : scenario) names.push_back(prompt->Name() + "|" + prompt->CustomScenarioPrompt());
  EXPECT_EQ(names, (std::vector<std::string>{"DROPMonths|DROP months", "UnusedSickLeaveDays|Unused sick leave days",
                                             "FinalYearOvertime|Overtime Pay in the Final Year"}));

  const TPromptConfigQuestionDefs& questions = custom.Questions();
  ASSERT_EQ(questions.Count(), 3);
  EXPECT_TRUE(questions.Active());
  EXPECT_EQ(questions.KIVUVisibleCount(), 3);
  const TPromptConfigQuestionDef* cola = questions.GetByID(1);
  const TPromptConfigQuestionDef* survivor = questions.GetByID(2);
  ASSERT_TRUE(cola && survivor);
  EXPECT_EQ(cola->KIVUMenuType(), tmtCheckItem);
  EXPECT_EQ(cola->KIVUMenuCaption(), "Elect the COLA");
  EXPECT_EQ(cola->Answers().ByChecked(true)->AnswerID(), cola->DefaultAnswerID());
  EXPECT_EQ(survivor->KIVUMenuType(), tmtSubmenu);
  EXPECT_EQ(survivor->Answers().Count(), 3);
  EXPECT_EQ(survivor->DefaultAnswer()->KIVUSubMenuCaption(), "Spouse");

  TCustomQuestionAnswerValues answers;
  answers.SetQuestionDefs(&questions);
  answers.Init(questions);
  for (const TCustomQuestionAnswerValue* answer : answers) EXPECT_FALSE(answer->HasNotation()) << answer->QuestionName();
  answers.GetByQuestionName("survivorcoverage")->SetAnswerID(3);
  EXPECT_EQ(answers.GetByQuestionID(2)->Notation(), "No survivor benefit was elected.");
  answers.GetByQuestionID(1)->SetAnswerID(7);  // no such answer: the default stands
  EXPECT_EQ(answers.GetByQuestionID(1)->AnswerID(), 1);
  FreePensionPlanData();
}

// The default plan of new clients: crediting chosen by the date of
// employment, tenths of a year of purchased service, an overridable COLA, a
// date-of-employment bound and a plan warning.
TEST_F(SeedLibraryTest, TheDefaultPlanCarriesItsPromptsAndWarnings) {
  TMemIniFile source;
  FManager.GetPlanData(156, false, source);
  std::unique_ptr<TPensionPlan> plan = PensionPlanData().CreatePlanWithData(156, source);
  auto* db = dynamic_cast<TDBPlan*>(plan.get());
  ASSERT_NE(db, nullptr);
  EXPECT_TRUE(db->RequiresDOE());
  EXPECT_TRUE(db->AddCreditingYOS().Allowed());
  EXPECT_EQ(db->AddCreditingYOS().NumDecimals(), 1);
  EXPECT_DOUBLE_EQ(db->AddCreditingYOS().MaxAddYOS(), 5);
  EXPECT_FALSE(db->AddQualifingYOS().Allowed());
  EXPECT_FALSE(db->AllowAddFunds());
  EXPECT_TRUE(db->COLA().AllowOverride());
  EXPECT_EQ(GetPensionPlanDOEWarningMsg(db, EncodeDate(1974, 6, 1)),
            "Warning: Retirement plan expects a date of employment after " + DateToStr(EncodeDate(1974, 12, 31)) + ".");
  EXPECT_EQ(GetPensionPlanDOEWarningMsg(db, EncodeDate(1975, 1, 1)), "");
  // The plan's start-up script sets the warning shown with the plan.
  EXPECT_EQ(db->PlanWarning(),
            "Benefits are estimated for members of the current tier; the retirement system's own benefit statement "
            "governs.");
  FreePensionPlanData();
}

// The builder refuses sources that would make a bad library.
TEST(PlanLibraryBuilder, RefusesBadSources) {
  auto folder = std::filesystem::temp_directory_path() / ("kivu_builder_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  auto write = [&folder](const std::string& aName, const std::string& aText) {
    std::ofstream(folder / aName, std::ios::binary | std::ios::trunc) << aText;
  };
  write("a.ini", "[Main]\nFileBasedID=5\nPlanName=A\nUpdatedDateTime=46000\n");
  write("undated.ini", "[Main]\nFileBasedID=6\nPlanName=B\n");
  write("custom.ini", "[Main]\nFileBasedID=10000000\nUpdatedDateTime=46000\n");
  const std::string plans = "[Plans]\nCount=2\nFile0=a.ini\nFile1=";
  struct TCase {
    std::string Manifest;
    bool Fails;
  };
  const TCase cases[] = {
      {"[Plans]\nCount=1\nFile0=a.ini\n", false},
      {plans + "a.ini\n", true},          // the same ID twice
      {plans + "undated.ini\n", true},    // no update date
      {plans + "custom.ini\n", true},     // a custom-plan ID
      {plans + "missing.ini\n", true},
      {"[Plans]\nCount=1\nFile0=a.ini\n"
       "[PlanMap]\nCount=2\nOldPlanID0=1\nNewPlanID0=2\nOldPlanID1=2\nNewPlanID1=1\n",
       true},  // a map that runs in a circle
      {"[Library]\nEncoding=3\n", true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Manifest);
    write("library.ini", c.Manifest);
    if (c.Fails)
      EXPECT_THROW(BuildPlanLibrary((folder / "library.ini").string()), EKIVUException) << c.Manifest;
    else
      EXPECT_FALSE(BuildPlanLibrary((folder / "library.ini").string()).empty());
  }

  // States and groups go into their own sections.
  write("library.ini",
        "[Plans]\nCount=1\nFile0=a.ini\n[PlanMap]\nCount=1\nOldPlanID0=3\nNewPlanID0=5\n"
        "[States]\nCount=1\nStateID0=5\nName0=Colorado\n"
        "[Groups]\nCount=1\nGroupID0=7\nStateID0=5\nName0=Teachers\n");
  std::string bytes = BuildPlanLibrary((folder / "library.ini").string());
  RegisterBuiltInResource(kPensionDataResource, bytes);
  TPensionManager manager;
  manager.SetPensionSource(psRes);
  TPensionPlanGroups groups;
  manager.GetPensionGroups(groups);
  ASSERT_EQ(groups.Count(), 1);
  EXPECT_EQ(groups.Items(0)->Name(), "Teachers");
  EXPECT_EQ(manager.PlanName(3), "A");  // retired 3 is read as 5
  UnregisterBuiltInResource(kPensionDataResource);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace kivu
