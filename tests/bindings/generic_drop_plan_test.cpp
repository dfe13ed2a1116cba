// The generic deferred-retirement-option plan of the built-in library and the
// plans that share its calculations, the survivor options of another plan and
// its terminology, read from the built container as the program reads them.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "pension/db_account.h"
#include "pension/pension_fixture.h"
#include "plans/custom/custom_prompt_data.h"
#include "plans/custom/custom_prompt_defs.h"
#include "plans/custom/custom_prompt_storage.h"
#include "plans/pension_manager.h"
#include "plans/pension_plan_abstracts.h"
#include "plans/pension_plan_data.h"
#include "plans/plan/custom_calc_lookup_table.h"
#include "plans/plan/custom_pension_calc_mgr.h"
#include "plans/plan/db_options.h"
#include "plans/plan/pension_plan.h"
#include "script/engine/script_errors.h"
#include "bindings/builtin_plans_fixture.h"
#include "shared/ini_file.h"
#include "shared/url_escape.h"

namespace kivu {
namespace {

constexpr int kDROP = 80;
constexpr int kSurvivorOptions = 848;
constexpr int k403b = 426;
constexpr int kSharedCalcs = 9101;
constexpr int kSharedOptions = 9102;
constexpr int kSharedTerms = 9103;
constexpr int kMirroredOffsets = 9104;
constexpr int kSignedOffsets = 9105;

class GenericDROPPlanTest : public test::BuiltInPlansTest {
protected:
  TDBPlan& Plan(int aID) {
    FPlans.push_back(FFactory.CreatePension(aID));
    auto* db = dynamic_cast<TDBPlan*>(FPlans.back().get());
    if (!db) throw std::runtime_error("not a DB plan");
    return *db;
  }
  ScriptValue Global(TDBPlan& aPlan, const char* aName) {
    const TGlobalScriptVar* v = aPlan.CustomPensionCalcs().GlobalVars().GetByName(aName);
    return v ? v->Value() : ScriptValue();
  }
  std::vector<std::unique_ptr<TPensionPlan>> FPlans;
};

// Each plan as the program loads it: through the pension data service over
// the built-in library, its start-up script run.
TEST_F(GenericDROPPlanTest, EveryNewPlanLoadsAndInitializesWithoutAScriptError) {
  DisconnectPensionData();
  FreePensionPlanData();
  const struct {
    int ID;
    TPensionPlanType Type;
  } plans[] = {{kDROP, pptDB},         {kSurvivorOptions, pptDB}, {k403b, pptDC},
               {kSharedCalcs, pptDB},  {kSharedOptions, pptDB},   {kSharedTerms, pptDB},
               {kMirroredOffsets, pptDB}, {kSignedOffsets, pptDB}};
  for (const auto& p : plans) {
    SCOPED_TRACE(p.ID);
    std::unique_ptr<TPensionPlan> plan = PensionPlanData().LoadPensionPlanData(p.ID);
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->PlanID(), p.ID);
    EXPECT_EQ(plan->PlanType(), p.Type);
    EXPECT_EQ(plan->PlanWarning(), "");
    EXPECT_FALSE(plan->CustomPensionCalcs().ErrorOccurred());
  }
  FreePensionPlanData();
  DisconnectPensionData();
}

// The container's plan record carries the shared calculations and options;
// the shared terminology is read from the plan's text.
TEST_F(GenericDROPPlanTest, TheCatalogueNamesWhatThePlansShare) {
  TPensionPlanAbstracts listed;
  FManager.GetPensionPlans(listed, {ppcUS}, false, true, {}, {});
  ASSERT_TRUE(listed.ByID(kDROP) && listed.ByID(kSharedCalcs) && listed.ByID(kSharedOptions) &&
              listed.ByID(kSharedTerms));
  EXPECT_TRUE(listed.ByID(kDROP)->CustomPensionForm());
  EXPECT_EQ(listed.ByID(kSharedCalcs)->PensionCalcPensionPlanId(), kDROP);
  EXPECT_EQ(listed.ByID(kSharedOptions)->OptionsPensionPlanId(), kSurvivorOptions);
  EXPECT_EQ(listed.ByID(kSharedTerms)->TerminologyPlanID(), 0);
  listed.ByID(kSharedTerms)->LoadFromData();
  EXPECT_EQ(listed.ByID(kSharedTerms)->TerminologyPlanID(), kDROP);
  EXPECT_EQ(listed.ByID(kDROP)->PensionCalcPensionPlanId(), 0);
}

TEST_F(GenericDROPPlanTest, RedirectedPlansTakeTheOtherPlansPartsAndKeepTheirOwnReport) {
  TDBPlan& drop = Plan(kDROP);
  TDBPlan& calcs = Plan(kSharedCalcs);
  EXPECT_EQ(calcs.RedirectedID(), kDROP);
  EXPECT_EQ(calcs.CustomPensionCalcs().CalcCount(), drop.CustomPensionCalcs().CalcCount());
  EXPECT_NE(calcs.CustomPensionCalcs().LookupTables().ByName("DROPInterest"), nullptr);
  EXPECT_EQ(calcs.Custom().PromptDefs().Count(), 13);
  EXPECT_TRUE(calcs.Custom().HasScript());
  EXPECT_EQ(calcs.Custom().GUIScript(), drop.Custom().GUIScript());
  // The shared include reaches its calculations: the start-up ran with it.
  EXPECT_DOUBLE_EQ(Global(calcs, "gv_DROPRate").AsDouble(), 3.5);

  TDBPlan& options = Plan(kSharedOptions);
  TDBPlan& source = Plan(kSurvivorOptions);
  EXPECT_EQ(options.PrimaryOption().Name(), source.PrimaryOption().Name());
  ASSERT_EQ(options.Options().Count(), source.Options().Count());
  for (int i = 0; i < source.Options().Count(); ++i)
    EXPECT_EQ(options.Options().Items(i)->FullName(), source.Options().Items(i)->FullName());
  EXPECT_EQ(options.DefaultOptions(), source.DefaultOptions());
  EXPECT_EQ(options.SurvivorBenefitTableMethod(), dbsbtmSpouseAge);
  // The report configuration is its own.
  EXPECT_TRUE(options.Printing().Active());
  EXPECT_FALSE(source.Printing().Active());
  EXPECT_EQ(options.Printing().Items(pritPayoutOptions).PrintOption(), prioCustomText);
  ASSERT_EQ(options.Printing().CustomItems().Count(), 1);
  EXPECT_EQ(options.Printing().CustomItems().Items(0)->Text(), "Forms of Payment");
  EXPECT_EQ(source.Printing().CustomItems().Count(), 0);

  TDBPlan& terms = Plan(kSharedTerms);
  EXPECT_EQ(terms.Terms().Term(dbptFAS), drop.Terms().Term(dbptFAS));
  EXPECT_EQ(terms.Terms().TermAbbr(dbptFAS), "FAC");
  EXPECT_EQ(terms.CustomPensionCalcs().CalcCount(), 0);
}

TEST_F(GenericDROPPlanTest, ThePlansReportAndTerms) {
  TDBPlan& drop = Plan(kDROP);
  const TDBPrintingCfg& printing = drop.Printing();
  EXPECT_TRUE(printing.Active());
  EXPECT_EQ(printing.Items(pritPrimaryOptionHeader).PrintOption(), prioAutoGeneratedText);
  EXPECT_EQ(printing.Items(pritFAS).PrintOption(), prioCustomText);
  EXPECT_EQ(printing.Items(pritFAS).CustomText().rfind("Final average compensation: ", 0), 0u);
  EXPECT_EQ(printing.Items(pritRetireCOLAHeader).PrintOption(), prioDoNotPrint);
  // The draft item is not kept.
  ASSERT_EQ(printing.CustomItems().Count(), 2);
  EXPECT_EQ(printing.CustomItems().Items(0)->ItemType(), pcitHeader);
  EXPECT_EQ(printing.CustomItems().Items(1)->ItemType(), pcitText);
  EXPECT_EQ(printing.CustomItems().Items(1)->Indent(), 1);

  EXPECT_EQ(drop.Terms().Term(dbptFAS), "Final Average Compensation");
  EXPECT_EQ(drop.Terms().Term(dbptPrimaryOption), "Service Retirement Benefit");
  EXPECT_EQ(drop.Terms().TermAbbr(dbptFAS), "FAC");
  // A term the plan overrides with no word keeps the default.
  EXPECT_EQ(drop.Terms().Term(dbptCOLA), TDBTerm::DefaultNameOf(dbptCOLA));
  EXPECT_TRUE(drop.DeferredRetire().PlanAllows());
  EXPECT_TRUE(drop.CashAct().HasAccum());
  EXPECT_EQ(drop.CashAct().Name(), "DROP Account");
}

TEST_F(GenericDROPPlanTest, EveryPromptKindLoadsWithItsDefaultInItsGroup) {
  TDBPlan& drop = Plan(kDROP);
  const TCustomPromptDefMgr& custom = drop.Custom();
  const struct {
    const char* Name;
    TCustomEditorType Kind;
    const char* Default;
    int Group;
  } prompts[] = {
      {"DROPPayout", cetComboBox, "Rollover", 1},      {"EntersDROP", cetCheckbox, "0", 1},
      {"DROPMonths", cetInteger, "36", 1},              {"DROPAdminFee", cetFloat, "0.25", 1},
      {"DROPHeading", cetLabel, "", 1},                 {"DROPRules", cetNotation, "", 1},
      {"DROPEntryDate", cetDateEdit, "0", 1},           {"DROPReportNote", cetPrintNotation, "", 1},
      {"DROPAccountROR", cetRateOfReturn, "4", 2},      {"DROPBalance", cetActBalance, "0", 2},
      {"VoluntaryContrib", cetContrib, "0", 2},         {"SSEstimate", cetSSIncome, "1800", 2},
      {"PriorService", cetCheckComboBox, "", 0},
  };
  ASSERT_EQ(custom.PromptDefs().Count(), static_cast<int>(std::size(prompts)));
  std::set<int> kinds;
  for (const auto& p : prompts) {
    SCOPED_TRACE(p.Name);
    const TCustomPromptDef* def = custom.PromptDefs().GetByName(p.Name);
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->PromptType(), p.Kind);
    EXPECT_EQ(def->DefaultValue(), p.Default);
    EXPECT_EQ(def->GroupID(), p.Group);
    kinds.insert(def->PromptType());
  }
  EXPECT_EQ(kinds.size(), 13u);  // every kind from 0 to 12
  const TCustomPromptDef* contrib = custom.PromptDefs().GetByName("VoluntaryContrib");
  EXPECT_EQ(contrib->DefaultContribMethod(), ccmDollar);
  EXPECT_EQ(contrib->DefaultContribDollar(), Currency(100));

  EXPECT_EQ(custom.Groups().GetGroupCaption(1), "DROP Election");
  EXPECT_EQ(custom.Groups().GetGroupCaption(2), "Balances and Contributions");
  // One prompt stands outside the groups and the form names no caption.
  EXPECT_FALSE(custom.PromptDefs().AllPromptsHaveGroups());
  EXPECT_EQ(custom.GroupCaption(), "Custom Plan Data");

  const TCustomPromptDef* months = custom.PromptDefs().GetByName("DROPMonths");
  EXPECT_TRUE(months->AnalysisActive());
  EXPECT_EQ(months->AnalysisName(), "DROP Analysis");
  EXPECT_EQ(months->AnalysisActMethod(), paamSelect);
  EXPECT_EQ(months->AnalysisActs().Count(), 2);
  EXPECT_EQ(months->AnalysisNotes().Count(), 2);
  EXPECT_NE(custom.GUIScript().find("edtDROPMonths.Visible := chkEntersDROP.Checked"), std::string::npos);
}

TEST_F(GenericDROPPlanTest, TheQuestionsAnswerTheirDefaultsAndAChangedAnswerIsStored) {
  TDBPlan& drop = Plan(kDROP);
  const TPromptConfigQuestionDefs& questions = drop.Custom().Questions();
  ASSERT_EQ(questions.Count(), 2);
  EXPECT_EQ(questions.GetByID(1)->KIVUMenuType(), tmtCheckItem);
  EXPECT_EQ(questions.GetByID(2)->KIVUMenuType(), tmtSubmenu);
  TCustomQuestionAnswerValues answers;
  answers.SetQuestionDefs(&questions);
  answers.Init(questions);
  EXPECT_EQ(answers.GetByQuestionName("DROPPartialLumpSum")->AnswerID(), 2);
  EXPECT_EQ(answers.GetByQuestionName("DROPPayoutTiming")->AnswerID(), 1);
  for (const TCustomQuestionAnswerValue* answer : answers) EXPECT_FALSE(answer->HasNotation());

  answers.GetByQuestionName("DROPPayoutTiming")->SetAnswerID(3);
  TMemIniFile stored;
  WriteAnswersSection(stored, PensionQuestionsSection(kDROP), answers);
  EXPECT_TRUE(stored.SectionExists("PensionQuestions_80"));
  TCustomQuestionAnswerValues read;
  read.SetQuestionDefs(&questions);
  read.Init(questions);
  ReadAnswersSection(stored, "PensionQuestions_80", questions, read);
  EXPECT_EQ(read.GetByQuestionID(2)->AnswerID(), 3);
  EXPECT_EQ(read.GetByQuestionID(2)->Notation(), "The DROP account is paid out at 70.");
  EXPECT_EQ(read.GetByQuestionID(1)->AnswerID(), 2);
}

// The start-up, the value step and the start of a calculation share the
// DROP globals through the plan's store; the member's account runs them with
// the member's election.
TEST_F(GenericDROPPlanTest, TheHooksShareTheDROPGlobals) {
  test::PensionHousehold household;
  household.Plans[kDROP] = [this] { return FFactory.CreatePension(kDROP); };
  TRetirePerson& client = *household.Client;
  client.SetPlanID(kDROP);
  TDBAccount& act = *client.DBAct();
  TDBPlan& drop = *act.DBPlan();
  TCustomPensionCalcMgr& calcs = drop.CustomPensionCalcs();
  const TCustomCalcLookupTable* table = calcs.LookupTables().ByName("DROPInterest");
  ASSERT_NE(table, nullptr);
  EXPECT_DOUBLE_EQ(table->ValueByIndex(2, 4), 4.5);

  // Without the election a calculation has no DROP growth.
  act.Calculate();
  EXPECT_EQ(Global(drop, "gv_DROPMonths").AsInteger(), 0);
  EXPECT_DOUBLE_EQ(Global(drop, "gv_DROPFactor").AsDouble(), 1);

  act.Custom().Prompts().GetByName("EntersDROP")->SetValue(ScriptValue(std::string("1")));
  act.Custom().Prompts().GetByName("DROPMonths")->SetValue(ScriptValue(24));
  act.Calculate();
  // The member's 32 years of service take the table's 30-year row.
  EXPECT_GT(act.QualifyingYOS(), 30);
  const double rate = table->GetTableByValue(30, 2);
  EXPECT_DOUBLE_EQ(rate, 4);
  EXPECT_EQ(Global(drop, "gv_DROPMonths").AsInteger(), 24);
  EXPECT_DOUBLE_EQ(Global(drop, "gv_DROPRate").AsDouble(), rate);
  EXPECT_NEAR(Global(drop, "gv_DROPFactor").AsDouble(), std::pow(1 + rate / 1200, 24), 1e-12);

  // The hooks one by one, in the order 13, 14 and 15.
  calcs.RunCalc(cpcInitPensionPlan);
  EXPECT_DOUBLE_EQ(Global(drop, "gv_DROPRate").AsDouble(), 3.5);  // 25 years, the first DROP year
  EXPECT_EQ(Global(drop, "gv_DROPMonths").AsInteger(), 0);
  calcs.RunCalc(cpcBeforeCalculateValue);
  EXPECT_DOUBLE_EQ(Global(drop, "gv_DROPFactor").AsDouble(), 1);
  calcs.RunCalc(cpcBeginCalculate);
  EXPECT_EQ(Global(drop, "gv_DROPMonths").AsInteger(), 24);
  calcs.RunCalc(cpcBeforeCalculateValue);
  EXPECT_NEAR(Global(drop, "gv_DROPFactor").AsDouble(), std::pow(1 + rate / 1200, 24), 1e-12);
  EXPECT_FALSE(calcs.ErrorOccurred());
}

TEST_F(GenericDROPPlanTest, AnErrorInTheSharedIncludeNamesTheIncludeTheHookAndThePlace) {
  TMemIniFile definition;
  FManager.GetPlanData(kDROP, false, definition);
  definition.WriteString("CustomCalcIncludes_0", "Script",
                         URLEncodeStr("var gv_DROPRate, gv_DROPMonths, gv_DROPFactor;\r\n"
                                      "function DROPGrowth(aMonths: integer): double;\r\n"
                                      "var\r\n"
                                      "  Zero: integer;\r\n"
                                      "begin\r\n"
                                      "  Zero := 0;\r\n"
                                      "  Result := aMonths div Zero;\r\n"
                                      "end;"));
  std::unique_ptr<TPensionPlan> plan = FFactory.CreatePension(kDROP, definition);
  ASSERT_NE(plan, nullptr);
  TCustomPensionCalcMgr& calcs = plan->CustomPensionCalcs();
  calcs.GlobalVars().AddUpdate("gv_DROPMonths", ScriptValue(12));
  try {
    calcs.RunCalc(cpcBeforeCalculateValue);
    FAIL() << "no error";
  } catch (const EScriptRuntimeError& e) {
    const std::string text = e.what();
    EXPECT_NE(text.find("[B]Generic DROP Plan[/B] [[B]80[/B]]"), std::string::npos) << text;
    EXPECT_NE(text.find("[B]DROPRules[/B]\" include file (used in [B]Before Calculate Value[/B])"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("[B]Line 7, column 21.[/B]"), std::string::npos) << text;
  }
  EXPECT_TRUE(calcs.ErrorOccurred());
}

}  // namespace
}  // namespace kivu
