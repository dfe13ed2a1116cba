#include "plans/plan/custom_calc_includes.h"

#include <gtest/gtest.h>

#include "script/engine/script_errors.h"
#include "shared/ini_file.h"

namespace kivu {
namespace {

struct Mapped {
  int Line;
  int Column;
  const char* Include;
};

void ExpectMaps(const TScriptLineAdjs& aAdjs, int aLine, int aColumn, Mapped aExpected) {
  std::string name;
  const TScriptPoint p = aAdjs.GetPosAdj({aColumn, aLine}, name);
  EXPECT_EQ(p.Y, aExpected.Line) << aLine << ":" << aColumn;
  EXPECT_EQ(p.X, aExpected.Column) << aLine << ":" << aColumn;
  EXPECT_EQ(name, aExpected.Include) << aLine << ":" << aColumn;
}

TEST(ScriptIncludesTest, RatesExampleRecordsAndMapsBackWithAnyLineEnds) {
  for (const char* eol : {"\r\n", "\n"}) {
    TCustomCalctIncludces includes("CustomCalcIncludes");
    includes.Add("Rates", std::string("var R: Double;") + eol + "const K = 1;");  // second line: 10 characters
    std::string script = std::string("{#Rates}") + eol + "begin end.";
    TScriptLineAdjs adjs;
    ASSERT_TRUE(includes.ParseScript(script, &adjs));
    EXPECT_EQ(script, std::string("var R: Double;") + eol + "const K = 1;" + eol + "begin end.");
    ASSERT_EQ(adjs.Count(), 1);
    EXPECT_EQ(adjs[0]->StartPos(), (TScriptPoint{1, 1}));
    EXPECT_EQ(adjs[0]->EndPos(), (TScriptPoint{12, 2}));
    ExpectMaps(adjs, 3, 4, {2, 4, ""});
    ExpectMaps(adjs, 2, 5, {2, 5, "Rates"});
    ExpectMaps(adjs, 1, 3, {1, 3, "Rates"});
  }
}

TEST(ScriptIncludesTest, TheRecordOfTheExampleWithATenCharacterLine) {
  TCustomCalctIncludces includes("CustomCalcIncludes");
  includes.Add("Rates", "var R: Real;\r\nR := 0.05;");
  std::string script = "{#Rates}\r\nbegin end.";
  TScriptLineAdjs adjs;
  includes.ParseScript(script, &adjs);
  EXPECT_EQ(adjs[0]->StartPos(), (TScriptPoint{1, 1}));
  EXPECT_EQ(adjs[0]->EndPos(), (TScriptPoint{10, 2}));
  EXPECT_EQ(adjs[0]->LineCount(), 2);
  EXPECT_EQ(adjs[0]->IncludeLength(), 8);
}

TEST(ScriptIncludesTest, NestedUnknownAndRepeatedDirectives) {
  TCustomCalctIncludces includes("CustomCalcIncludes");
  includes.Add("Outer", "a;\r\n{#Inner}");
  includes.Add("Inner", "b;\r\nc;");
  std::string script = "x {#Outer} {#Nope}\r\ny;\r\n{#Inner} z";
  TScriptLineAdjs adjs;
  ASSERT_TRUE(includes.ParseScript(script, &adjs));
  EXPECT_EQ(script, "x a;\r\nb;\r\nc; {#Nope}\r\ny;\r\nb;\r\nc; z");
  ASSERT_EQ(adjs.Count(), 4);
  EXPECT_EQ(adjs[0]->IncludeName(), "Outer");
  EXPECT_EQ(adjs[1]->IncludeName(), "Inner");
  EXPECT_EQ(adjs[2]->IncludeName(), "Nope");
  EXPECT_EQ(adjs[2]->StartPos(), adjs[2]->EndPos());
  // "z" after the second Inner: line 6 column 4 of the expanded text is
  // line 3 column 10 of the script as written.
  ExpectMaps(adjs, 6, 4, {3, 10, ""});
  ExpectMaps(adjs, 2, 1, {1, 1, "Inner"});  // the innermost include holding it
  ExpectMaps(adjs, 1, 4, {1, 2, "Outer"});
  ExpectMaps(adjs, 4, 1, {2, 1, ""});

  std::string plain = "begin end.";
  EXPECT_FALSE(includes.ParseScript(plain, &adjs));
  EXPECT_EQ(plain, "begin end.");
  EXPECT_TRUE(adjs.IsEmpty());
}

TEST(ScriptIncludesTest, AnIncludeNamingItselfEndsWithACompileError) {
  TCustomCalctIncludces includes("CustomCalcIncludes");
  includes.Add("Loop", "{#Again}");
  includes.Add("Again", "x; {#Loop}");
  std::string script = "{#Loop}";
  try {
    includes.ParseScript(script, nullptr);
    FAIL() << "no error";
  } catch (const EScriptCompileError& e) {
    EXPECT_NE(std::string(e.what()).find("Loop"), std::string::npos) << e.what();
  }
}

TEST(ScriptIncludesTest, LoadingKeepsTheLaterOfTwoNamesAndSkipsEmptyNames) {
  TMemIniFile ini;
  ini.LoadFromText(
      "[CustomCalcIncludes]\nCount=3\n[CustomCalcIncludes_0]\nName=Rates\nScript=old\n"
      "[CustomCalcIncludes_1]\nName=\nScript=skipped\n[CustomCalcIncludes_2]\nName=RATES\nScript=+new%3B+\n");
  TCustomCalctIncludces includes("CustomCalcIncludes");
  includes.LoadFromINIFile(ini);
  ASSERT_EQ(includes.Count(), 1);
  EXPECT_TRUE(includes.HasIncludes());
  EXPECT_EQ(includes.ByName("rates")->Script(), "new;");
  TCustomCalctIncludces none("CustomOptionIncludes");
  none.LoadFromINIFile(ini);
  EXPECT_FALSE(none.HasIncludes());
}

}  // namespace
}  // namespace kivu
