// The vocabularies of the four libraries of a plan's own data: lookup
// tables, named variables, entered prompt values and prompt definitions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/engine/script_libraries.h"
#include "script/engine/scripter.h"
#include "bindings/custom_calc_table_class_library.h"
#include "bindings/plan_script_fixture.h"
#include "bindings/prompt_custom_define_library.h"
#include "bindings/prompt_custom_values_library.h"
#include "bindings/script_vocabulary.h"

namespace kivu {
namespace {

using test::MemberNames;
using test::TClassMembers;

using test::TLibraryVocabulary;

const std::vector<TLibraryVocabulary>& Libraries() {
  static const std::vector<TLibraryVocabulary> cases = {
      {"CustomCalcTableClass",
       DeclareCustomCalcTableClassLibrary,
       CustomCalcTableClassLibraryClasses,
       {{"TLookupTableAxis", "TObject",
         {"Create", "Destroy", "Assign", "Name", "Count", "MinValue", "MaxValue", "Values", "AxisDataTrend"}},
        {"TCustomCalcLookupTable", "TObject",
         {"Create", "Destroy", "Assign", "InitTable", "Name", "HasShortName", "ShortName", "Decimals", "Interpolate",
          "Extrapolate", "XAxis", "YAxis", "ValueByIndex", "ValidByIndex", "TableByValue", "Row",
          "RowIndexByValueRange", "RowValueByValueRange", "RowByValue", "Notes"}},
        {"TCustomCalcLookupTables", "",
         {"SortByName", "Assign", "TableExists", "IndexByName", "IndexByShortName", "ByName", "ByShortName", "Add"}}},
       {},
       {{"ccatNoTrend", 0}, {"ccatGreaterThan", 1}, {"ccatGreaterOrEqual", 2}, {"ccatLessThan", 3},
        {"ccatLessThanOrEqual", 4}, {"vscEqual", 0}, {"vscEqualGreater", 1}, {"vscEqualLess", 2}, {"vscGreater", 3},
        {"vscLess", 4}, {"hRight", 0}, {"hLeft", 1}}},
      {"CustomCalcVariables",
       DeclareCustomCalcVariablesLibrary,
       CustomCalcVariablesLibraryClasses,
       {{"TVariantValue", "TObject", {"Create", "Name", "Value"}},
        {"TVariantValues", "", {"Assign", "AddVariable", "Add", "Variable", "ByName", "Exists"}}},
       {},
       {}},
      {"PromptCustomValues",
       DeclarePromptCustomValuesLibrary,
       PromptCustomValuesLibraryClasses,
       {{"TReportVariable", "TObject", {"Create", "Descrip", "Value"}},
        {"TReportVariables", "TObject", {"Assign"}},
        {"TAddControls", "TObject", {"Assign", "ByName"}},
        {"TCustomPromptData", "TObject",
         {"Create", "AssignDefaultValue", "Name", "Enabled", "Value", "PromptDef", "DisplayValue", "CaptionValue",
          "ContribMethod", "ContribDollar", "ContribPercent", "MaxValue", "IsDefaultValue"}},
        {"TCustomPromptDatas", "TObject", {"Add", "IndexByName", "ByName", "PromptExists"}},
        {"TCustomQuestionAnswerValue", "TObject",
         {"Create", "Assign", "Name", "QuestionID", "Question", "AnswerID", "Checked", "Answer"}},
        {"TCustomQuestionAnswerValues", "TObject", {"Assign", "Add", "Init", "ByQuestionID", "ByQuestionName", "Active"}},
        {"TCustomPromptDataMgr", "TObject",
         {"Create", "Destroy", "Assign", "Clear", "LoadPrompts", "Prompts", "Answers", "Variables", "ReportVariables"}},
        {"TPromptAndControlAssn", "TObject",
         {"Destroy", "CS", "ControlName", "PromptName", "Prompt", "HasData", "AddControls"}},
        {"TPromptAndControlAssns", "TObject", {"ByPromptName", "ByControlName", "ClearPersonPrompts"}}},
       {},
       {}},
      {"PromptCustomDefine",
       DeclarePromptCustomDefineLibrary,
       PromptCustomDefineLibraryClasses,
       {{"TPlanAnalysisAct", "TObject", {"Create", "Assign", "Selected", "ActID", "Name"}},
        {"TPlanAnalysisActs", "", {"Assign", "Add", "ActIDExists"}},
        {"TPensionPromptAnalysisNote", "TObject", {"Create", "Assign", "ID", "Active", "Kind", "Order", "Descirp"}},
        {"TPensionPromptAnalysisNotes", "", {"Add", "ByID", "Assign", "CustomCount", "CustomItem"}},
        {"TCustomPromptDef", "TObject",
         {"Create", "Destroy", "Assign", "CheckDefaultValue", "PromptType", "HasData", "IsNumeric", "IsNotation",
          "PrintOnly", "Name", "Caption", "DefaultValue", "DefaultVarValue", "CaptionHeight", "DetailsHeight",
          "HintHeight", "DecimalPlaces", "DisplayFormat", "CustomizableWidth", "EditorWidth", "GroupID", "Details",
          "HasMinValue", "MinValue", "HasMaxValue", "MaxValue", "LoadFromAltDataField", "AllowMaxValueSelection",
          "MaxValueText", "DefaultContribMethod", "DefaultContribDollar", "DefaultContribPercent", "Hint",
          "ShowInScenarioEditor", "HasCustomScenarioPrompt", "AnalysisActive", "AnalysisName",
          "CustomScenarioPrompt", "AnalysisActMethod", "AnalysisActs", "AnalysisNotes", "Visible"}},
        {"TCustomPromptDefs", "",
         {"Add", "NameExists", "Assign", "AllPromptsHaveGroups", "GetAnalysisPrompts", "GetScenarioPrompts", "Owner",
          "ByName", "HasAnalysisPrompts", "HasScenarioPrompts", "AllowLoadFromAltDataFields", "DataCount"}},
        {"TCustomPromptGroup", "TObject", {"Create", "Assign", "ID", "Name", "Caption", "Visible"}},
        {"TCustomPromptGroups", "", {"Add", "IDExists", "NameExists", "Assign", "ByID", "ByName", "GroupCaption"}},
        {"TPromptConfigQuestionDefAnswer", "TObject",
         {"Create", "Assign", "AnswerID", "Text", "Notation", "KIVUSubMenuCaption", "Checked"}},
        {"TPromptConfigQuestionDefAnswers", "",
         {"Add", "Assign", "ByID", "ValidID", "CheckStateValid", "ByChecked", "DefaultAnswerID", "DefaultAnswer"}},
        {"TPromptConfigQuestionDef", "TObject",
         {"Create", "Destroy", "Assign", "QuestionID", "Name", "Question", "KIVUMenuCaption", "HasDescription",
          "Description", "Answers", "Visible", "IncludeInKIVU", "KIVUMenuType", "KIVUDefaultBoolAnswer"}},
        {"TPromptConfigQuestionDefs", "",
         {"Add", "Assign", "HasQuestions", "KIVUVisibleCount", "Active", "ByID", "KIVUVisibleItem"}},
        {"TCustomPromptDefMgr", "TObject",
         {"Create", "Destroy", "Assign", "Clear", "ScriptContains", "HasCustomInput", "GroupCaption", "PromptDefs",
          "Groups", "Questions", "ShowGroupCaption", "HasScript", "StorageSection"}}},
       {"GetContribMethod", "GetCashAssumKind", "CUSTOM_FIELD_BALANCE_MIN", "CUSTOM_FIELD_BALANCE_MAX",
        "CUSTOM_FIELD_SS_INCOME_MIN", "CUSTOM_FIELD_SS_INCOME_MAX"},
       {{"cetComboBox", 0}, {"cetCheckbox", 1}, {"cetInteger", 2}, {"cetFloat", 3}, {"cetLabel", 4},
        {"cetNotation", 5}, {"cetDateEdit", 6}, {"cetPrintNotation", 7}, {"cetRateOfReturn", 8},
        {"cetActBalance", 9}, {"cetContrib", 10}, {"cetSSIncome", 11}, {"ccmPercent", 0}, {"ccmDollar", 1},
        {"cakNote", 0}, {"cakBullet", 1}, {"cakNumbered", 2}, {"cakFootnote", 3},
        {"CUSTOM_FIELD_BALANCE_NUM_DECIMALS", 0}, {"CUSTOM_FIELD_BALANCE_DISPLAY_FORMAT", "$,0"},
        {"CUSTOM_FIELD_BALANCE_WIDTH", 70}, {"CUSTOM_FIELD_SS_INCOME_NUM_DECIMALS", 0},
        {"CUSTOM_FIELD_SS_INCOME_DISPLAY_FORMAT", "$,0"}, {"CUSTOM_FIELD_SS_INCOME_WIDTH", 50},
        {"CUSTOM_FIELD_MEMO_HEIGHT", 72}, {"PROMPT_TYPE_WIDTH_EDITOR", 365},
        {"PROMPT_TYPE_ALLOW_MAX_VALUE_SELECTION", 524}}},
  };
  return cases;
}

class PlanDataLibraries : public test::PlanScriptTest {};

TEST_F(PlanDataLibraries, EachLibraryDeclaresItsTableInOrder) {
  for (const TLibraryVocabulary& lib : Libraries()) {
    const std::string declareAll = test::ExpectLibraryVocabulary(lib);
    // Every class name resolves in a kind-0 script under OptionExplicit.
    EXPECT_EQ(CompileError("var\r\n" + declareAll + "\r\nprocedure P;\r\nbegin\r\nend;"), "") << lib.Library;
  }
}

TEST_F(PlanDataLibraries, MemberKindsThatScriptsDependOn) {
  ScriptDeclarations tables, values, defs;
  DeclareCustomCalcTableClassLibrary(tables);
  DeclarePromptCustomValuesLibrary(values);
  DeclarePromptCustomDefineLibrary(defs);
  const auto property = [](const ScriptDeclarations& d, const char* aClass, const char* aName) {
    return d.FindClass(aClass)->FindProperty(aName);
  };
  EXPECT_EQ(property(tables, "TCustomCalcLookupTable", "Row")->Kind, ScriptPropertyKind::sprkDynArray);
  EXPECT_EQ(property(tables, "TCustomCalcLookupTable", "RowByValue")->Kind, ScriptPropertyKind::sprkDynArray);
  EXPECT_EQ(property(tables, "TCustomCalcLookupTable", "ValueByIndex")->IndexCount, 2);
  EXPECT_TRUE(property(tables, "TCustomCalcLookupTable", "ValueByIndex")->Setter);
  EXPECT_EQ(property(tables, "TCustomCalcLookupTable", "RowIndexByValueRange")->IndexCount, 3);
  EXPECT_EQ(property(tables, "TCustomCalcLookupTable", "RowValueByValueRange")->IndexCount, 4);
  EXPECT_FALSE(property(tables, "TCustomCalcLookupTable", "TableByValue")->Setter);
  EXPECT_EQ(property(tables, "TLookupTableAxis", "AxisDataTrend")->Kind, ScriptPropertyKind::sprkEnum);
  EXPECT_EQ(property(values, "TCustomPromptData", "Value")->Kind, ScriptPropertyKind::sprkVariant);
  EXPECT_EQ(property(values, "TCustomPromptData", "CaptionValue")->IndexCount, 1);
  EXPECT_EQ(property(values, "TCustomPromptData", "ContribMethod")->Kind, ScriptPropertyKind::sprkEnum);
  EXPECT_EQ(property(values, "TCustomPromptDataMgr", "Variables")->ClassName, "TVariantValues");
  // A control crosses as a plain value, not as an object.
  EXPECT_EQ(values.FindClass("TAddControls")->FindMethod("ByName")->ResultKind, ScriptResultKind::srkVariant);
  EXPECT_EQ(property(defs, "TCustomPromptDef", "PromptType")->Kind, ScriptPropertyKind::sprkEnum);
  EXPECT_FALSE(property(defs, "TCustomPromptDef", "PromptType")->Setter);
  EXPECT_EQ(defs.FindClass("TCustomPromptGroups")->FindMethod("Add")->ParamText, "AItem: TCustomPromptGroup");
  EXPECT_EQ(defs.FindClass("TPensionPromptAnalysisNotes")->FindMethod("Add")->ParamText,
            "aID: integer; aActive: boolean; aKind: TDBCashAssumKind; aOrder: integer; aDescrip: string");
  for (const auto& c : defs.Classes())
    for (const auto& m : c->Methods()) EXPECT_EQ(m->DefaultCount, 0) << c->Name() << "." << m->Name;

  // The editor bounds are doubles, read on every access.
  for (const auto& [name, value] : std::vector<std::pair<std::string, double>>{{"CUSTOM_FIELD_BALANCE_MIN", 0},
                                                                              {"CUSTOM_FIELD_BALANCE_MAX", 9999999},
                                                                              {"CUSTOM_FIELD_SS_INCOME_MIN", 0},
                                                                              {"CUSTOM_FIELD_SS_INCOME_MAX", 9999}}) {
    const ScriptValue v = Run("Result := " + name + ";");
    EXPECT_EQ(v.Kind(), ScriptValueKind::svkDouble) << name;
    EXPECT_EQ(v.AsDouble(), value) << name;
  }
  EXPECT_EQ(Run("Result := PROMPT_TYPE_WIDTH_EDITOR + PROMPT_TYPE_ALLOW_MAX_VALUE_SELECTION;").AsInteger(), 365 + 524);
}

TEST_F(PlanDataLibraries, KindsThatReceiveEachLibrary) {
  const struct {
    const char* Library;
    bool Kinds[3];
  } cases[] = {
      {"CustomCalcTableClass", {true, false, true}},
      {"CustomCalcVariables", {true, false, true}},
      {"PromptCustomValues", {true, true, true}},
      {"PromptCustomDefine", {true, false, true}},
  };
  for (const auto& c : cases)
    for (int kind = 0; kind < 3; ++kind) {
      TatPascalScripter scripter;
      AddScriptLibraries(scripter, kind);
      EXPECT_EQ(scripter.HasLibrary(c.Library), c.Kinds[kind]) << c.Library << " kind " << kind;
    }
}

}  // namespace
}  // namespace kivu
