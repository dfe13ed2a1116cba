#include "bindings/plan_script_check.h"

#include <filesystem>

#include "plans/custom/custom_prompt_defs.h"
#include "plans/custom/prompt_control_names.h"
#include "plans/factory/definition_reader.h"
#include "plans/plan/custom_calc_includes.h"
#include "plans/plan/custom_pension_calc_mgr.h"
#include "plans/plan/db_option_table.h"
#include "plans/plan/db_options.h"
#include "plans/plan/pension_plan.h"
#include "plans/plan_script_files.h"
#include "script/engine/script_errors.h"
#include "script/engine/script_libraries.h"
#include "script/engine/scripter.h"
#include "shared/ini_file.h"
#include "shared/rtl/exceptions.h"

namespace kivu {

namespace {

void CheckOptionScript(TDBPlanBaseOption& aOption, const std::string& aWhere) {
  try {
    aOption.CompileScript();
  } catch (const EScriptError&) {
    // reported below from the option's own message
  }
  if (aOption.ScriptErrorOccurred()) throw EKIVUException(aWhere + ": " + aOption.ScriptErrorMsg());
}

// The forms of payment of a DB plan: every option script compiles and every
// factor of every option table is a fraction of the primary benefit.
void CheckPlanOptions(const TMemIniFile& aPlan, const std::string& aFile) {
  if (!aPlan.SectionExists("Options") && !aPlan.SectionExists("PrimaryOption")) return;
  // Option scripts compile with their includes expanded, as the plan loads them.
  TCustomCalctIncludces includes("CustomOptionIncludes");
  includes.LoadFromINIFile(aPlan);
  const auto scriptOf = [&](const std::string& aSection) {
    std::string script = ReadEscapedText(aPlan, aSection, "TMSScript");
    if (includes.HasIncludes()) includes.ParseScript(script, nullptr);
    return script;
  };
  TDBPlan plan;
  plan.SetPlanName(aPlan.ReadString("Main", "PlanName", ""));
  plan.SetPlanID(aPlan.ReadInteger("Main", "FileBasedID", 0));
  plan.SetSurvivorBenefitTableMethod(
      FirstValueEnum<TDBSurvivorBenefitTableMethod>(aPlan.ReadInteger("Options", "SurvivorBenefitTableMethod", 0)));
  plan.SetSurvivorBenefitOffsetAgeMethod(FirstValueEnum<TDBSurvivorBenefitOffsetAgeMethod>(
      aPlan.ReadInteger("Options", "SurvivorBenefitOffsetAgeMethod", 0)));
  plan.SetMirrorOffsetAges(aPlan.ReadBool("Options", "MirrorOffsetAges", false));
  if (aPlan.ReadBool("PrimaryOption", "OptionScripted", false)) {
    TDBPlanPrimaryOption& primary = plan.PrimaryOption();
    primary.SetScripted(true);
    primary.SetTMSScript(scriptOf("PrimaryOption"));
    CheckOptionScript(primary, aFile + " [PrimaryOption]");
  }
  const int count = aPlan.ReadInteger("Options", "Count", 0);
  for (int n = 1; n <= count; ++n) {
    const std::string section = "Option" + std::to_string(n);
    const std::string where = aFile + " [" + section + "]";
    if (!aPlan.ReadBool(section, "Visible", true)) continue;
    const bool scripted = aPlan.ReadBool(section, "OptionScripted", false);
    TDBPlanOption* option = plan.Options().Add(n, n - 1, aPlan.ReadString(section, "Name", "none"), "", 0, 0,
                                               dbspmReducedOption, 0, scripted);
    try {
      option->Table().LoadFromINIFile(aPlan, section);
    } catch (const std::exception& e) {
      throw EKIVUException(where + ": " + e.what());
    }
    for (const std::vector<float>& row : option->Table().Grid())
      for (float factor : row)
        if (!(factor >= 0 && factor <= 1))
          throw EKIVUException(where + ": the factor " + std::to_string(factor * 100) +
                               "% is not between 0% and 100% of the primary benefit");
    if (scripted) {
      option->SetTMSScript(scriptOf(section));
      CheckOptionScript(*option, where);
    }
  }
}

// The script of the plan's prompt form compiles as the form compiles it:
// the custom-prompt-form libraries, undeclared names allowed, and the names
// of the form's controls and of "Person" known as objects.
void CheckPromptFormScript(const TMemIniFile& aPlan, const std::string& aFile) {
  if (!aPlan.ReadBool("CustomPensionForm", "Active", false)) return;
  TCustomPromptDefMgr prompts;
  prompts.SetStorageSection("CustomPensionForm");
  prompts.LoadFromINIFile(aPlan, false);
  if (!prompts.HasScript()) return;
  TatPascalScripter scripter;
  scripter.SetOptionExplicit(false);
  for (const std::string& name : PromptFormControlNames(prompts.PromptDefs())) scripter.DeclareObjectName(name);
  scripter.DeclareObjectName("Person");
  AddScriptLibraries(scripter, skCustomPromptForm);
  scripter.SetSourceCode(prompts.GUIScript());
  try {
    scripter.Compile();
  } catch (const EScriptCompileError& e) {
    throw EKIVUException(aFile + " [CustomPensionForm]:" + std::to_string(e.Line()) + ":" + std::to_string(e.Column()) +
                         ": " + e.what());
  }
}

}  // namespace

void CheckPlanScriptsCompile(const std::string& aManifestPath) {
  const std::filesystem::path manifestPath(aManifestPath);
  TMemIniFile manifest(aManifestPath);
  const int planCount = manifest.ReadInteger("Plans", "Count", 0);
  for (int i = 0; i < planCount; ++i) {
    const std::string file = (manifestPath.parent_path() / manifest.ReadString("Plans", "File" + std::to_string(i), ""))
                                 .string();
    // The scripts are checked as the library stores them, files beside the
    // definition read in.
    TMemIniFile plan;
    plan.LoadFromText(ReadPlanDefinitionWithScripts(file));
    TCustomCalctIncludces includes("CustomCalcIncludes");
    includes.LoadFromINIFile(plan);
    ForEachNumberedItem(plan, "CustomCalcs", [&](const std::string& aSection, int) {
      TPensionPlan owner;
      owner.SetPlanName(plan.ReadString("Main", "PlanName", ""));
      owner.SetPlanID(plan.ReadInteger("Main", "FileBasedID", 0));
      TCustomPensionCalcMgr& calcs = owner.CustomPensionCalcs();
      const auto type = ReadDefinitionEnum<TCustomPensionCalcTypes>(plan, aSection, "CalcType", 0);
      const std::string where = file + " [" + aSection + "]";
      try {
        TCustomPensionCalc* calc = calcs.AddCalc(type, true, ReadEscapedText(plan, aSection, "TMSScript"),
                                                 includes.HasIncludes() ? &includes : nullptr);
        if (calc) calc->EnsureCompiled();
      } catch (const EScriptCompileError& e) {
        throw EKIVUException(where + ":" + std::to_string(e.Line()) + ":" + std::to_string(e.Column()) + ": " +
                             e.what());
      }
    });
    CheckPlanOptions(plan, file);
    CheckPromptFormScript(plan, file);
  }
}

}  // namespace kivu
