#include "bindings/tax_calc_class_library.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "plans/tax/tax_library_builder.h"
#include "plans/tax/tax_table_manager.h"
#include "plans/tax/withholding_fixtures.h"
#include "script/engine/script_errors.h"
#include "script/engine/script_libraries.h"
#include "shared/money_routines.h"
#include "bindings/script_vocabulary.h"
#include "support/build_paths.h"

namespace kivu::test {
namespace {

TEST(TaxCalcClassLibraryTest, Vocabulary) {
  ScriptDeclarations decl;
  DeclareTaxCalcClassLibrary(decl);
  std::vector<std::string> classes;
  for (const auto& c : decl.Classes())
    if (c->Name().starts_with("TTax")) classes.push_back(c->Name());
  EXPECT_EQ(classes, (std::vector<std::string>{"TTaxedPaycheckTier", "TTaxedPaycheckTiers", "TTaxBracket",
                                               "TTaxBrackets", "TTaxStatus", "TTaxStatuses", "TTaxYear", "TTaxYears",
                                               "TTaxTable", "TTaxTables", "TTaxedPaycheck"}));
  EXPECT_EQ(MemberNames(*decl.FindClass("TTaxStatus")),
            (std::vector<std::string>{"Create", "Destroy", "GetTaxDue", "AddObject", "StatusID", "StatusName",
                                      "StatusAbbr", "Visible", "Deduction", "Allowance", "AddAllow", "TMSScript",
                                      "HasScripting", "TaxBrackets", "TaxableIncome", "RunningScript"}));
  EXPECT_EQ(MemberNames(*decl.FindClass("TTaxYear")),
            (std::vector<std::string>{"Create", "Destroy", "AddObject", "TaxYearID", "Description", "AfterDeduction",
                                      "AfterCredit", "AddAllow", "StatusPrompt", "StatusHeader", "StatusAllowPrompt",
                                      "LastModified", "AllowPrompt", "AddAllowPrompt", "TMSScript", "HasScripting",
                                      "HasCalcs", "ShowStatusPrompt", "ShowAllowPrompt", "CustomPromptsActive",
                                      "CustomPrompts", "Statuses", "RunningScript"}));
  EXPECT_EQ(MemberNames(*decl.FindClass("TTaxYears")),
            (std::vector<std::string>{"Create", "Add", "SortByYear", "YearByID", "DefaultYearIdx", "DefaultYear",
                                      "DefaultYearID", "ActiveYearIdx", "ActiveYear", "ActiveYearID"}));
  auto statuses = decl.FindClass("TTaxStatuses");
  for (const char* name : {"GetStatusList", "GetStatusAbbrList"}) {
    const ScriptFunctionDef* m = statuses->FindMethod(name);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->ArgCount, 2);
    EXPECT_EQ(m->DefaultCount, 1);
    EXPECT_EQ(m->ParamText, "aStrs: TStrings; aIncludeNonVisible: boolean = false");
  }
  EXPECT_EQ(decl.FindClass("TTaxTable")->FindProperty("RetirectID")->Name, "RetirectID");
  EXPECT_EQ(decl.FindConstant("clState")->AsInteger(), 0);
  EXPECT_EQ(decl.FindConstant("clStatus")->AsInteger(), 1);
  ASSERT_NE(decl.FindFunction("TaxTables"), nullptr);

  RegisterTaxScriptLibraries();
  TatPascalScripter plan, tax;
  AddScriptLibraries(plan, skPlanCalculation);
  AddScriptLibraries(tax, skTaxTable);
  EXPECT_FALSE(plan.HasLibrary("TaxCalcClass"));
  EXPECT_TRUE(tax.HasLibrary("TaxCalcClass"));
  EXPECT_FALSE(tax.HasLibrary("SysUtils"));
}

class TaxScriptTest : public ::testing::Test {
protected:
  void SetUp() override { RegisterTaxScriptLibraries(); }

  // Table 90 with one year and the statuses "S" (shown) and "H" (hidden).
  TTaxYear& Year(const std::string& aYearScript) {
    TTaxTable* table = FTables.GetTaxTableByID(90);
    table->SetTableName("Scripted");
    TTaxYear& year = table->Years().Add(1, "2026");
    AddStatus(year, 7, "S", "Single", {{-1, 0, 20, 0}});
    AddStatus(year, 8, "H", "Hidden", {{-1, 0, 30, 0}}, false);
    if (!aYearScript.empty()) year.SetScriptText(aYearScript);
    return year;
  }
  Currency Tax(double aIncome) {
    FPay.SetValues(90, Currency(aIncome), "S", false, false, Currency(), 0, Currency(), 0, 0, 1, nullptr);
    return FPay.TaxDue();
  }
  // Runs a function Run of a kind-1 scripter and gives its result.
  ScriptValue RunScript(const std::string& aBody) {
    FScripter = std::make_unique<TatPascalScripter>();
    FScripter->SetOptionExplicit(true);
    AddScriptLibraries(*FScripter, skTaxTable);
    FScripter->SetSourceCode(aBody);
    return FScripter->ExecuteFunction("Run");
  }

  TFixtureTaxLibrary FLibrary = FederalFixtureLibrary();
  TTaxTables FTables{&FLibrary};
  TTaxedPaycheck FPay{&FTables};
  std::unique_ptr<TatPascalScripter> FScripter;
};

const char* kTenPercent =
    "var aFinished: Boolean;\r\n"
    "procedure BeforeCalculate;\r\n"
    "begin\r\n"
    "  Taxes.TaxDue := Taxes.Income * 0.1;\r\n"
    "  aFinished := True;\r\n"
    "end;\r\n";

TEST_F(TaxScriptTest, AYearScriptThatFinishesSetsTheTax) {
  for (std::string uses : {"", "uses TaxCalcClass;\r\n"}) {
    FTables.RemoveByID(90);
    TTaxYear& year = Year(uses + kTenPercent);
    EXPECT_TRUE(year.HasScripting());  // compiles before any computation added "Taxes"
    FPay.Invalidate();
    EXPECT_EQ(Tax(1234.5), Currency(123.45));
    EXPECT_GE(FPay.Notations().IndexOf("Tax calculation completed in Tax Year script \"BeforeCalculate\""), 0);
    EXPECT_EQ(FPay.Brackets().Count(), 0);
  }
  FTables.RemoveByID(90);
  Year("var aFinished: Boolean;\r\nprocedure BeforeCalculate;\r\nbegin\r\n  aFinished := True;\r\nend;\r\n");
  EXPECT_EQ(Tax(5000), Currency(0));
}

TEST_F(TaxScriptTest, StringListsWithoutSysUtils) {
  Year(
      "var aFinished: Boolean;\r\n"
      "procedure BeforeCalculate;\r\n"
      "var sl: TStringList;\r\n"
      "begin\r\n"
      "  sl := TStringList.Create;\r\n"
      "  Taxes.TaxYear.Statuses.GetStatusList(sl);\r\n"
      "  Taxes.TaxSubtract := sl.Count;\r\n"
      "  Taxes.TaxYear.Statuses.GetStatusList(sl, True);\r\n"
      "  Taxes.TaxAdd := sl.Count * 10 + sl.Objects[1];\r\n"
      "  Taxes.TaxedIncome := Taxes.Notations.Count;\r\n"
      "  sl.Free;\r\n"
      "end;\r\n");
  Tax(100);
  EXPECT_EQ(FPay.TaxSubtract(), Currency(1));
  EXPECT_EQ(FPay.TaxAdd(), Currency(28));  // two statuses, the second's ID 8
  EXPECT_GT(FPay.TaxedIncome(), Currency(2));
}

TEST_F(TaxScriptTest, MembersThroughScripts) {
  Year({});
  FPay.SetValues(90, Currency(100), "S", false, false, Currency(), 0, Currency(), 0, 0, 1, nullptr);
  FPay.TaxDue();
  struct TCase {
    const char* Body;
    ScriptValue Expected;
  };
  const std::vector<TCase> cases = {
      {"var p: TTaxedPaycheck; begin p := TTaxedPaycheck.Create(TaxTables);\r\n"
       "p.SetValues(90, 100, 'S', False, False, 0, 22.5, 0, 0, 0, 1, nil); Result := p.FedBracket; p.Free; end;",
       ScriptValue(22.5)},
      {"var p: TTaxedPaycheck; begin p := TTaxedPaycheck.Create(TaxTables);\r\n"
       "p.SetValues(90, 100, 'S', False, False, 0, 22.123456, 0, 0, 0, 1, nil); Result := p.FedBracket; p.Free; end;",
       ScriptValue(22.1235)},
      {"begin TaxTables.TaxTableByID[90].Years.ActiveYearIdx := 99;\r\n"
       "Result := TaxTables.TaxTableByID[90].Years.ActiveYear.Description; end;",
       ScriptValue("2026")},
      {"begin Result := TaxTables.TaxTableByID[90].Years.YearByID[1].Statuses.StatusByAbbr['s'].StatusName; end;",
       ScriptValue("Single")},
      {"begin Result := TaxTables.TaxTableByID[90].Years.YearByID[1].Statuses.StatusByAbbr['S'].TaxBrackets"
       ".TaxBracketByID[77] = nil; end;",
       ScriptValue(true)},
      {"begin Result := TaxTables.TaxTableByID[90].Years.YearByID[5] = nil; end;", ScriptValue(true)},
      {"begin Result := clState + clStatus * 10; end;", ScriptValue(10)},
      {"begin Result := TaxTables.ValidTaxTableID(90); end;", ScriptValue(90)},
      {"begin Result := TaxTables.GetStatusName(90, 'single filer'); end;", ScriptValue("Single")},
  };
  for (const TCase& c : cases) {
    ScriptValue v = RunScript(std::string("function Run: Variant;\r\n") + c.Body);
    if (c.Expected.Kind() == ScriptValueKind::svkDouble)
      EXPECT_NEAR(v.AsDouble(), c.Expected.AsDouble(), 1e-9) << c.Body;
    else
      EXPECT_EQ(v.AsString(), c.Expected.AsString()) << c.Body;
  }
  EXPECT_EQ(FTables.GetTaxTableByID(90)->Years().ActiveYear()->TaxYearID(), 1);
  ScriptValue first = RunScript("function Run: TObject; begin Result := TaxTables; end;");
  EXPECT_EQ(first.AsObject(), &FTables);
  EXPECT_EQ(RunScript("function Run: TObject; begin Result := TaxTables; end;").AsObject(), first.AsObject());
  try {
    RunScript("function Run: Variant; var p: TTaxedPaycheck; begin p := TTaxedPaycheck.Create(TaxTables);\r\n"
              "p.TaxDue := 5; end;");
    FAIL() << "TaxDue written outside a computation";
  } catch (const EScriptRuntimeError& e) {
    EXPECT_NE(std::string(e.what()).find("Not allowed to assign tax bracket. For internal use only"),
              std::string::npos);
  }
}

TEST_F(TaxScriptTest, AScriptCannotRemoveOrClearTheTableItRunsOn) {
  for (const char* call : {"TaxTables.RemoveByID(Taxes.TaxTableID)", "Taxes.TaxTable.Clear"}) {
    FTables.RemoveByID(90);
    TTaxYear& year = Year(std::string("procedure BeforeCalculate;\r\nbegin\r\n  ") + call + ";\r\nend;\r\n");
    try {
      Tax(100);
      FAIL() << call;
    } catch (const EScriptRuntimeError& e) {
      EXPECT_EQ(std::string(e.what()).rfind("An runtime exception occurred in the Tax Year script in the "
                                            "BeforeCalculate method (ID: 1; Description: 2026). Line 3, Character ",
                                            0),
                0u)
          << e.what();
    }
    TTaxTable* table = FTables.GetTaxTableByID(90);
    EXPECT_EQ(table->Years().Count(), 1);
    EXPECT_EQ(table->Years()[0], &year);
    EXPECT_EQ(FPay.Calculating(), 0);
    year.SetScriptText("");
    EXPECT_EQ(Tax(200), Currency(40));  // the next computation runs
  }
  // Other tables may be changed.
  FTables.RemoveByID(90);
  FTables.GetTaxTableByID(91);
  Year("procedure BeforeCalculate;\r\nbegin\r\n  TaxTables.RemoveByID(91);\r\nend;\r\n");
  EXPECT_EQ(Tax(100), Currency(20));
  EXPECT_EQ(std::count_if(FTables.begin(), FTables.end(), [](TTaxTable* t) { return t->TaxTableID() == 91; }), 0);
}

TEST_F(TaxScriptTest, AScriptThatRewritesItsOwnLinesKeepsRunningTheOldCode) {
  TTaxYear& year = Year(
      "procedure BeforeCalculate;\r\n"
      "begin\r\n"
      "  Taxes.TaxYear.TMSScript.Clear;\r\n"
      "  Taxes.TaxYear.TMSScript.Add('procedure AfterCalculate;');\r\n"
      "  Taxes.TaxYear.TMSScript.Add('begin Taxes.TaxDue := 7; end;');\r\n"
      "  Taxes.TaxAdd := 1;\r\n"
      "end;\r\n");
  EXPECT_EQ(Tax(100), Currency(20));
  EXPECT_EQ(FPay.TaxAdd(), Currency(1));
  EXPECT_EQ(Tax(200), Currency(7));  // the new lines from the next compile on
  EXPECT_FALSE(year.HasBeforeTMSMethod());
}

TEST_F(TaxScriptTest, ASyntaxErrorGivesTheCompileMessage) {
  Year("procedure BeforeCalculate;\r\nbegin\r\n  Taxes.Income := := 1;\r\nend;\r\n");
  EXPECT_THROW(Tax(100), EScriptCompileError);
  EXPECT_EQ(FPay.ErrorMsg().rfind("A compiler exception occurred in the Tax Year script in the  method (ID: 1; "
                                  "Description: 2026). Line 3, Character ",
                                  0),
            0u)
      << FPay.ErrorMsg();
}

TEST_F(TaxScriptTest, PennsylvaniaFlatRateOnEachPaycheck) {
  TTaxLibrarySources sources = LoadTaxLibrarySources(std::string(kivu::test::SourceTreeFolder()) + "/data/taxtables/library.ini");
  auto pa = std::find_if(sources.Tables.begin(), sources.Tables.end(), [](auto& t) { return t.FStateId == 38; });
  ASSERT_NE(pa, sources.Tables.end());
  FLibrary.Tables[pa->FTableId] = [item = *pa](TTaxTable& t) { TTaxTableManager::AssignTaxTable(item, t); };
  for (int yearID : {1, 2}) {
    for (auto [gross, withheld] : std::vector<std::pair<double, double>>{{2000.00, 61.40}, {1234.56, 37.90},
                                                                         {5000.00, 153.50}}) {
      // As the paycheck does it: a year of 26 checks, the tax divided back.
      FPay.SetValues(pa->FTableId, Currency(gross * 26), "S", false, false, Currency(), 0, Currency(), 0, 0, 26,
                     nullptr);
      FPay.SetTaxYearID(yearID);
      EXPECT_EQ(MoneyRoundCurrency(Currency(FPay.TaxDue().ToDouble() / 26)), Currency(withheld)) << gross;
      EXPECT_GE(FPay.Notations().IndexOf("Tax calculation completed in Tax Year script \"BeforeCalculate\""), 0);
    }
  }
}

}  // namespace
}  // namespace kivu::test
