// The library build's check of plan scripts and option tables: the built-in
// library passes it, and a damaged plan source is refused with the file and
// the section at fault.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "plans/plan/db_option_table.h"
#include "plans/plan/db_options.h"
#include "plans/plan/pension_plan.h"
#include "bindings/builtin_plans_fixture.h"
#include "bindings/plan_script_check.h"
#include "shared/rtl/exceptions.h"
#include "support/build_paths.h"

namespace kivu {
namespace {

class PlanScriptCheckTest : public test::BuiltInPlansTest {};

// An option whose script calls "Offered" from its include "Rules", and two
// texts of that include.
constexpr char kIncludingOption[] =
    "OptionScripted=1\nTMSScript=%7B%23Rules%7D%0D%0Afunction+GetOptionVisible%3A+boolean%3B%0D%0Abegin%0D%0A++"
    "Result+%3A%3D+Offered%3B%0D%0Aend%3B\n[CustomOptionIncludes]\nCount=1\n[CustomOptionIncludes_0]\nName=Rules\n"
    "Script=";
constexpr char kOfferedInclude[] =
    "function+Offered%3A+boolean%3B%0D%0Abegin%0D%0A++Result+%3A%3D+True%3B%0D%0Aend%3B\n";
constexpr char kOtherInclude[] = "function+Other%3A+boolean%3B%0D%0Abegin%0D%0A++Result+%3A%3D+True%3B%0D%0Aend%3B\n";

TEST_F(PlanScriptCheckTest, TheBuiltInLibraryPasses) {
  EXPECT_NO_THROW(CheckPlanScriptsCompile(std::string(kivu::test::SourceTreeFolder()) + "/data/plans/library.ini"));
}

// What the built container holds: every option script of the federal plans
// compiles and every factor is a fraction of the primary benefit.
TEST_F(PlanScriptCheckTest, TheFederalPlansOptionsCompileAndTheirFactorsAreFractions) {
  for (int id : {439, 440, 441}) {
    SCOPED_TRACE(id);
    std::unique_ptr<TPensionPlan> loaded = FFactory.CreatePension(id);
    auto* plan = dynamic_cast<TDBPlan*>(loaded.get());
    ASSERT_NE(plan, nullptr);
    int scripted = 0;
    int factors = 0;
    for (int i = 0; i < plan->Options().Count(); ++i) {
      TDBPlanOption* option = plan->Options().Items(i);
      if (option->Scripted()) {
        ++scripted;
        option->CompileScript();
        EXPECT_FALSE(option->ScriptErrorOccurred()) << option->ScriptErrorMsg();
      }
      for (const std::vector<float>& row : option->Table().Grid())
        for (float factor : row) {
          ++factors;
          EXPECT_GE(factor, 0.0f) << option->Name();
          EXPECT_LE(factor, 1.0f) << option->Name();
        }
    }
    EXPECT_EQ(scripted, id == 440 ? 0 : 2);
    EXPECT_GT(factors, 60);  // the insurable-interest table at least
  }
}

TEST_F(PlanScriptCheckTest, ADamagedOptionIsRefusedWithItsSection) {
  const auto folder =
      std::filesystem::temp_directory_path() / ("kivu_option_check_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "library.ini") << "[Plans]\nCount=1\nFile0=plan.ini\n";
  const std::string head =
      "[Main]\nFileBasedID=5\nPlanName=A\nPlanType=1\nUpdatedDateTime=46000\n[Options]\nCount=1\n[Option1]\n"
      "Name=Joint\nVERSION=1\nOptionRequiresSpouseDOB=0\nClientAges=60,70\n";
  struct TCase {
    std::string Option;
    const char* Fault;  // nullptr: accepted
  } cases[] = {
      {"OptionValues60=90\nOptionValues70=100\n", nullptr},
      {"OptionValues60=90\nOptionValues70=120\n", "[Option1]: the factor 120"},
      {"OptionValues60=-1\nOptionValues70=90\n", "[Option1]: the factor -1"},
      {"OptionScripted=1\nTMSScript=procedure+CalcPercentOfPrimary%3B%0D%0Abegin%0D%0A++Option.PercentOfPrimary+%3A%3D"
       "+%3B%0D%0Aend%3B\n",
       "[Option1]: A Compile Time Exception in the survivor benefit option script"},
      {"OptionScripted=1\nTMSScript=procedure+CalcPercentOfPrimary%3B%0D%0Abegin%0D%0A++Option.PercentOfPrimary+%3A%3D"
       "+Undeclared%3B%0D%0Aend%3B\n",
       "[Option1]: A Compile Time Exception"},
      // The option's includes are expanded as the plan loads them: a routine of
      // the include is known to the option, and one it lacks is the option's fault.
      {kIncludingOption + std::string(kOfferedInclude), nullptr},
      {kIncludingOption + std::string(kOtherInclude), "[Option1]: A Compile Time Exception"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Option);
    std::ofstream(folder / "plan.ini", std::ios::trunc) << head << c.Option;
    if (!c.Fault) {
      EXPECT_NO_THROW(CheckPlanScriptsCompile((folder / "library.ini").string()));
      continue;
    }
    try {
      CheckPlanScriptsCompile((folder / "library.ini").string());
      ADD_FAILURE() << "accepted";
    } catch (const EKIVUException& e) {
      EXPECT_NE(std::string(e.what()).find(c.Fault), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("plan.ini"), std::string::npos) << e.what();
    }
  }
  // A table of the wrong version is a damaged source as well.
  std::ofstream(folder / "plan.ini", std::ios::trunc)
      << "[Main]\nFileBasedID=5\nPlanName=A\nPlanType=1\nUpdatedDateTime=46000\n[Options]\nCount=1\n[Option1]\n"
         "Name=Joint\nVERSION=2\n";
  EXPECT_THROW(CheckPlanScriptsCompile((folder / "library.ini").string()), EKIVUException);
  std::filesystem::remove_all(folder);
}

// A plan's prompt form script compiles as the form compiles it: names it
// never declares are allowed, the form's controls are known by name, and a
// syntax error is refused with the plan's form section and the position.
TEST_F(PlanScriptCheckTest, APromptFormScriptCompilesAsAFormScript) {
  const auto folder = std::filesystem::temp_directory_path() / ("kivu_form_check_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "library.ini") << "[Plans]\nCount=1\nFile0=plan.ini\n";
  const std::string head =
      "[Main]\nFileBasedID=5\nPlanName=A\nPlanType=1\nUpdatedDateTime=46000\n[CustomPrompts]\nCount=1\n"
      "[CustomPrompts0]\nName=Flag\nPromptType=1\n[CustomPensionForm]\nActive=1\nTMSScript=";
  struct TCase {
    std::string Script;
    const char* Fault;  // nullptr: accepted
  } cases[] = {
      {"begin%0D%0A++Kept+%3A%3D+chkFlag.Checked%3B%0D%0A++chkFlag.OnClick+%3A%3D+%27X%27%3B%0D%0Aend.", nullptr},
      {"begin%0D%0A++Kept+%3A%3D+%3B%0D%0Aend.", "[CustomPensionForm]:2:"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Script);
    std::ofstream(folder / "plan.ini", std::ios::trunc) << head << c.Script << "\n";
    if (!c.Fault) {
      EXPECT_NO_THROW(CheckPlanScriptsCompile((folder / "library.ini").string()));
      continue;
    }
    try {
      CheckPlanScriptsCompile((folder / "library.ini").string());
      ADD_FAILURE() << "accepted";
    } catch (const EKIVUException& e) {
      EXPECT_NE(std::string(e.what()).find(c.Fault), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("plan.ini"), std::string::npos) << e.what();
    }
  }
  std::filesystem::remove_all(folder);
}


// A script kept in a file beside the definition is checked as the library
// stores it: a broken one is refused with the definition, the section and
// the position in the script, a missing one with the definition and the
// section.
TEST_F(PlanScriptCheckTest, AScriptFileIsCheckedAsTheLibraryStoresIt) {
  const auto folder = std::filesystem::temp_directory_path() / ("kivu_script_file_check_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "library.ini") << "[Plans]\nCount=1\nFile0=plan.ini\n";
  std::ofstream(folder / "plan.ini")
      << "[Main]\nFileBasedID=5\nPlanName=A\nPlanType=1\nUpdatedDateTime=46000\n[CustomCalcs]\nCount=2\n"
         "[CustomCalcs0]\nOverride=1\nCalcType=13\nTMSScript=procedure+InitializePlan%3B%0D%0Abegin%0D%0Aend%3B\n"
         "[CustomCalcs1]\nOverride=1\nCalcType=0\nScriptFile=crediting.pas\n";
  const std::string good = "var aMonthsAdj;\n\nprocedure Calculate;\nbegin\n  Person.DBAct.CreditingValue := 2 * aMonthsAdj;\nend;\n";
  std::ofstream(folder / "crediting.pas") << good;
  EXPECT_NO_THROW(CheckPlanScriptsCompile((folder / "library.ini").string()));

  const std::string where = (folder / "plan.ini").string() + " [CustomCalcs1]";
  std::ofstream(folder / "crediting.pas", std::ios::trunc)
      << "var aMonthsAdj;\n\nprocedure Calculate;\nbegin\n  Person.DBAct.CreditingValue := ;\nend;\n";
  try {
    CheckPlanScriptsCompile((folder / "library.ini").string());
    ADD_FAILURE() << "accepted";
  } catch (const EKIVUException& e) {
    EXPECT_EQ(std::string(e.what()).rfind(where + ":5:", 0), 0u) << e.what();
  }

  std::filesystem::remove(folder / "crediting.pas");
  try {
    CheckPlanScriptsCompile((folder / "library.ini").string());
    ADD_FAILURE() << "accepted";
  } catch (const EKIVUException& e) {
    EXPECT_EQ(std::string(e.what()), where + ": the script file \"crediting.pas\" cannot be read");
  }
  std::filesystem::remove_all(folder);
}


// A copy of the library's service-points plan: its crediting script broken
// fails the check at the script's line and column, its script file missing
// fails it naming the definition and the section.
TEST_F(PlanScriptCheckTest, ALibraryPlansScriptFileBrokenOrMissingFailsTheCheck) {
  const auto folder = std::filesystem::temp_directory_path() / ("kivu_library_copy_check_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::filesystem::path source = std::string(kivu::test::SourceTreeFolder()) + "/data/plans/generic/db_designs";
  std::filesystem::copy_file(source / "service_points.ini", folder / "service_points.ini");
  std::ofstream(folder / "library.ini") << "[Plans]\nCount=1\nFile0=service_points.ini\n";
  std::ifstream in(source / "service_points_crediting.pas");
  std::string script, line;
  int brokenLine = 0;
  for (int n = 1; std::getline(in, line); ++n) {
    const auto at = line.find("CreditingValue := Percent;");
    if (at != std::string::npos) {
      line.replace(line.find("Percent;", at), 8, ";");  // nothing assigned
      brokenLine = n;
    }
    script += line + "\n";
  }
  ASSERT_GT(brokenLine, 0);
  std::ofstream(folder / "service_points_crediting.pas") << script;
  const std::string where = (folder / "service_points.ini").string() + " [CustomCalcs0]";
  try {
    CheckPlanScriptsCompile((folder / "library.ini").string());
    ADD_FAILURE() << "accepted";
  } catch (const EKIVUException& e) {
    EXPECT_EQ(std::string(e.what()).rfind(where + ":" + std::to_string(brokenLine) + ":", 0), 0u) << e.what();
  }
  std::filesystem::remove(folder / "service_points_crediting.pas");
  try {
    CheckPlanScriptsCompile((folder / "library.ini").string());
    ADD_FAILURE() << "accepted";
  } catch (const EKIVUException& e) {
    EXPECT_EQ(std::string(e.what()), where + ": the script file \"service_points_crediting.pas\" cannot be read");
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace kivu
