// Plan scripts kept as files beside their definition: the library build
// reads each into its section as a stored script, and refuses a definition
// whose script file is missing, naming the definition and the section.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "plans/plan_library_builder.h"
#include "plans/plan_script_files.h"
#include "shared/ini_file.h"
#include "shared/rtl/exceptions.h"
#include "shared/url_escape.h"

namespace kivu {
namespace {

class PlanScriptFilesTest : public testing::Test {
protected:
  void SetUp() override {
    FFolder = std::filesystem::temp_directory_path() / ("kivu_plan_script_files_" + std::to_string(::getpid()));
    std::filesystem::create_directories(FFolder / "scripts");
  }
  void TearDown() override { std::filesystem::remove_all(FFolder); }
  std::string Fault(const std::string& aText) {
    try {
      ExpandPlanScriptFiles(aText, FFolder / "plan.ini");
    } catch (const EKIVUException& e) {
      return e.what();
    }
    return "";
  }
  std::filesystem::path FFolder;
};

constexpr char kCalc[] = "procedure InitializePlan;\r\nbegin\r\n  Plan.PlanWarning := 'A & B';\r\nend;\r\n";

TEST_F(PlanScriptFilesTest, EachSectionTakesItsFileAsItsStoredScriptAndKeepsTheRest) {
  std::ofstream(FFolder / "scripts" / "start.pas", std::ios::binary) << kCalc;
  std::ofstream(FFolder / "rules.pas", std::ios::binary) << "function Offered: boolean;\nbegin\n  Result := True;\nend;\n";
  const std::string text =
      "; the plan\r\n[Main]\r\nFileBasedID=5\r\n[CustomCalcs0]\r\nCalcType=13\r\n ScriptFile = scripts/start.pas \r\n"
      "; an include\r\n[CustomCalcIncludes_0]\r\nName=Rules\r\nscriptfile=rules.pas\r\n";
  const std::string expanded = ExpandPlanScriptFiles(text, FFolder / "plan.ini");
  TMemIniFile ini;
  ini.LoadFromText(expanded);
  EXPECT_EQ(URLDecodeStr(ini.ReadString("CustomCalcs0", "TMSScript", "")), kCalc);
  EXPECT_EQ(ini.ReadString("CustomCalcs0", "TMSScript", ""), URLEncodeStr(kCalc));
  EXPECT_EQ(URLDecodeStr(ini.ReadString("CustomCalcIncludes_0", "Script", "")),
            "function Offered: boolean;\nbegin\n  Result := True;\nend;\n");
  EXPECT_FALSE(ini.ValueExists("CustomCalcs0", "ScriptFile"));
  EXPECT_FALSE(ini.ValueExists("CustomCalcIncludes_0", "TMSScript"));
  EXPECT_EQ(ini.ReadInteger("CustomCalcs0", "CalcType", 0), 13);
  // Comments stay, line ends stay CR LF.
  EXPECT_EQ(expanded.rfind("; the plan\r\n[Main]\r\n", 0), 0u);
  EXPECT_NE(expanded.find("; an include\r\n"), std::string::npos);
  // A definition without script files is unchanged.
  EXPECT_EQ(ExpandPlanScriptFiles("[Main]\nFileBasedID=5\n", FFolder / "plan.ini"), "[Main]\nFileBasedID=5\n");
}

TEST_F(PlanScriptFilesTest, AFileThatCannotBeUsedIsRefusedWithTheDefinitionAndTheSection) {
  std::ofstream(FFolder / "calc.pas") << "begin end.";
  const std::string plan = (FFolder / "plan.ini").string();
  const struct {
    const char* Text;
    const char* Fault;
  } cases[] = {
      {"[CustomCalcs1]\nScriptFile=missing.pas\n", " [CustomCalcs1]: the script file \"missing.pas\" cannot be read"},
      {"[Option2]\nScriptFile=scripts\n", " [Option2]: the script file \"scripts\" cannot be read"},
      {"[CustomCalcs0]\nScriptFile=\n", " [CustomCalcs0]: \"ScriptFile\" names no file"},
      {"[CustomCalcs0]\nTMSScript=begin+end.\nScriptFile=calc.pas\n",
       " [CustomCalcs0]: the section has both \"ScriptFile\" and \"TMSScript\""},
      {"[CustomCalcs0]\nScriptFile=calc.pas\nScriptFile=calc.pas\n", " [CustomCalcs0]: \"ScriptFile\" is given twice"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(Fault(c.Text), plan + c.Fault);
  }
}

TEST_F(PlanScriptFilesTest, TheLibraryBuildStoresTheScriptAndRefusesAMissingFile) {
  std::ofstream(FFolder / "library.ini") << "[Plans]\nCount=1\nFile0=plan.ini\n";
  std::ofstream(FFolder / "start.pas", std::ios::binary) << kCalc;
  const std::string head = "[Main]\nFileBasedID=5\nPlanName=A\nPlanType=1\nUpdatedDateTime=46000\n[CustomCalcs]\nCount=1\n"
                           "[CustomCalcs0]\nOverride=1\nCalcType=13\n";
  std::ofstream(FFolder / "plan.ini", std::ios::trunc) << head << "ScriptFile=start.pas\n";
  const std::string bytes = BuildPlanLibrary((FFolder / "library.ini").string());
  std::ofstream(FFolder / "plan.ini", std::ios::trunc) << head << "TMSScript=" << URLEncodeStr(kCalc) << "\n";
  // The same container as from the script written into the definition.
  EXPECT_EQ(BuildPlanLibrary((FFolder / "library.ini").string()), bytes);

  std::ofstream(FFolder / "plan.ini", std::ios::trunc) << head << "ScriptFile=gone.pas\n";
  try {
    BuildPlanLibrary((FFolder / "library.ini").string());
    ADD_FAILURE() << "built";
  } catch (const EKIVUException& e) {
    EXPECT_EQ(std::string(e.what()),
              (FFolder / "plan.ini").string() + " [CustomCalcs0]: the script file \"gone.pas\" cannot be read");
  }
}

}  // namespace
}  // namespace kivu
