#include "plans/tax/taxed_paycheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "plans/tax/tax_fixtures.h"
#include "plans/tax/tax_table_manager.h"
#include "plans/tax/withholding_fixtures.h"
#include "script/engine/script_errors.h"

namespace kivu::test {
namespace {

class TaxedPaycheckTest : public ::testing::Test {
protected:
  void SetUp() override {
    RegisterTaxScriptLibraries();
    SetTaxScriptErrorReport([this](const std::string& aTitle, const std::string& aText) {
      FBoxes.push_back(aTitle + "|" + aText);
    });
  }
  void TearDown() override { SetTaxScriptErrorReport(nullptr); }

  Currency Withholding(Currency aIncome, const std::string& aStatus, bool aPre2020, bool aMultipleJobs, int aAllow) {
    FPay.SetValues(88, aIncome, aStatus, aPre2020, aMultipleJobs, Currency(), 0, Currency(), aAllow, 0, 26, nullptr);
    return FPay.TaxDue();
  }
  // A one-status year of table 90 with the given scripts.
  TTaxYear& ScriptedYear(const std::string& aYearScript, const std::string& aStatusScript = {}) {
    TTaxTable* table = FTables.GetTaxTableByID(90);
    table->SetTableName("Scripted");
    TTaxYear& year = table->Years().Add(1, "2026");
    if (!aYearScript.empty()) year.SetScriptText(aYearScript);
    TTaxStatus& status = AddStatus(year, 7, "S", "Single", {{10000, 0, 10, 0}, {-1, 10000, 20, 1000}});
    if (!aStatusScript.empty()) status.SetScriptText(aStatusScript);
    return year;
  }
  std::string Last(TScriptStringList& aList) { return aList.Strings(aList.Count() - 1); }
  void ExpectClean() {
    EXPECT_EQ(FPay.Calculating(), 0);
    EXPECT_FALSE(FPay.Dirty());
    EXPECT_EQ(Last(FPay.Notations()).rfind("Tax Due: ", 0), 0u);
  }

  TFixtureTaxLibrary FLibrary = FederalFixtureLibrary();
  TTaxTables FTables{&FLibrary};
  TTaxedPaycheck FPay{&FTables};
  std::vector<std::string> FBoxes;
};

TEST_F(TaxedPaycheckTest, FederalWithholdingByWorksheet1A) {
  // Pub 15-T 2026 and 2025 annual percentage method, worked by hand.
  struct TCase {
    int YearID;
    double Income;
    const char* Status;
    bool Pre2020, MultipleJobs;
    int Allow;
    double Tax;
  };
  const std::vector<TCase> cases = {
      {816, 52000, "S", false, false, 0, 4060.00},   // 43,400: 1,240 + 12 % over 19,900
      {816, 104000, "M", false, false, 0, 8120.00},  // 91,100: 2,480 + 12 % over 44,100
      {816, 52000, "S", true, false, 1, 4576.00},    // 47,700 after one 4,300 allowance
      {816, 52000, "S", false, true, 0, 7025.00},    // checkbox row: 2,900 + 22 % over 33,250
      {815, 52000, "S", false, false, 0, 4201.50},   // 2025: 1,192.50 + 12 % over 18,325
      {815, 96000, "M", false, false, 0, 7443.00},   // 2025: 2,385 + 12 % over 40,950
  };
  for (const TCase& c : cases) {
    FPay.SetTaxYearID(c.YearID);
    EXPECT_EQ(Withholding(Currency(c.Income), c.Status, c.Pre2020, c.MultipleJobs, c.Allow), Currency(c.Tax))
        << c.YearID << " " << c.Income << " " << c.Status;
    EXPECT_EQ(FPay.TableName(), "Federal Withholding");
    // The script's adjustments hold for the computation only.
    EXPECT_EQ(FPay.Income(), Currency(c.Income));
    EXPECT_EQ(FPay.StatusAbbr(), c.Status);
  }
  FPay.SetTaxYearID(816);
  EXPECT_EQ(Withholding(Currency(52000), "S", false, true, 0), Currency(7025));
  EXPECT_EQ(FPay.Notations().IndexOf("Income: $52,000.00; Status: S; Allowances: 0; Add Allowances: 0"), 1);
  EXPECT_DOUBLE_EQ(FPay.TaxBracket(), 22);
  FPay.Invalidate();
  EXPECT_EQ(FPay.TaxDue(), Currency(7025));  // computed again, not adjusted twice
}

TEST_F(TaxedPaycheckTest, Form1040RateSchedulesIgnoreDeductionAndAllowances) {
  struct TCase {
    int Year;
    const char* Status;
    double Income, Tax;
  };
  for (const TCase& c : std::vector<TCase>{{2024, "M", 100000, 12106.00},
                                           {2024, "S", 50000, 6053.00},
                                           {2025, "M", 88500, 10143.00},
                                           {2025, "S", 44250, 5071.50},
                                           {2026, "M", 87800, 10040.00},
                                           {2026, "S", 43900, 5020.00}}) {
    FPay.SetValues(89, Currency(c.Income), c.Status, false, false, Currency(), 0, Currency(), 2, 0, 1, nullptr);
    FPay.SetTaxYearID(c.Year);
    EXPECT_EQ(FPay.TaxDue(), Currency(c.Tax)) << c.Year << " " << c.Status;
    EXPECT_EQ(FPay.TaxableIncome(), Currency(c.Income));
  }
}

TEST_F(TaxedPaycheckTest, NotationsOfAPlainComputationComeInOrder) {
  FLibrary.Tables[91] = [](TTaxTable& t) {
    t.SetTableName("State");
    TTaxYear& year = t.Years().Add(1, "2026");
    year.SetAfterCredit(Currency(10));
    AddStatus(year, 1, "S", "Single", {{-1, 0, 10, 0}}).SetDeduction(Currency(1000));
  };
  FPay.SetValues(91, Currency(5000), "S", false, false, Currency(), 0, Currency(), 2, 0, 12, nullptr);
  EXPECT_EQ(FPay.TaxDue(), Currency(380));
  std::vector<std::string> lines;
  for (int i = 0; i < FPay.Notations().Count(); ++i) lines.push_back(FPay.Notations().Strings(i));
  EXPECT_EQ(lines,
            (std::vector<std::string>{
                "Calculating Tax for: State; Year: 2026",
                "Income: $5,000.00; Status: S; Allowances: 2; Add Allowances: 0",
                "Taxable Income ($4,000.00) = Income ($5,000.00) - (Deduction ($1,000.00)+ (Allowances (2) * Value "
                "($0.00)))",
                "Taxes $400.00 = (Income ($4,000.00) - Bracket Base ($0.00)) * Bracet (10.0000%) + Baes Tax ($0.00)",
                "Credits calculated: Tax Due ($380.00) = Tax Due($400.00) - Deductions ($0.00) - (Credit ($10.00) * "
                "Allow (2))",
                "Tax Due: $380.00"}));
}

TEST_F(TaxedPaycheckTest, StatusFallbacksErrorsAndCredits) {
  FLibrary.Tables[92] = [](TTaxTable& t) {
    t.SetTableName("Small");
    TTaxYear& year = t.Years().Add(1, "2026");
    year.SetAfterDeduction(Currency(50));
    AddStatus(year, 1, "S", "Single", {{-1, 0, 10, 0}});
    AddStatus(year, 2, "M", "Married", {{-1, 0, 5, 0}});
    t.Years().Add(2, "Empty");
    t.Years().SetDefaultYearID(1);
  };
  FPay.SetValues(92, Currency(300), "Q", false, false, Currency(), 0, Currency(), 0, 0, 1, nullptr);
  EXPECT_EQ(FPay.TaxDue(), Currency(0));  // 30 less 50 stops at 0
  EXPECT_GE(FPay.Notations().IndexOf("Note: Tax Status not found for \"Q\". Default status Selected"), 0);
  FPay.SetIncome(Currency(1000));
  EXPECT_EQ(FPay.TaxDue(), Currency(50));  // the first status: 100 less 50
  EXPECT_FALSE(FPay.Error());
  FPay.SetTaxYearID(2);
  EXPECT_EQ(FPay.TaxDue(), Currency(0));
  EXPECT_EQ(FPay.ErrorMsg(), "Status Abbreviation \"Q\" not found in tax table \"Small\" (Tax Year: \"Empty\")");
  EXPECT_GE(FPay.Notations().IndexOf("Error: Default tax status not found."), 0);
  ExpectClean();
}

TEST_F(TaxedPaycheckTest, InputSettersMarkTheObjectDirtyOnlyOnARealChange) {
  FPay.SetValues(89, Currency(1000), "S", false, false, Currency(), 0, Currency(), 0, 0, 1, nullptr);
  FPay.TaxDue();
  FPay.SetIncome(Currency(1000.01));
  EXPECT_FALSE(FPay.Dirty());
  FPay.SetFedTaxes(Currency(0.005));
  EXPECT_FALSE(FPay.Dirty());
  FPay.SetIncome(Currency(-100));
  EXPECT_EQ(FPay.Income(), Currency(0));
  EXPECT_TRUE(FPay.Dirty());
  FPay.TaxDue();
  FPay.SetStatusAbbr("S");
  EXPECT_FALSE(FPay.Dirty());

  FLibrary.Tables[120] = [](TTaxTable& t) {
    t.SetVisible(false);
    t.SetRedirectID(89);
  };
  FPay.SetTaxTableID(120);  // the successor, already in use: nothing changes
  EXPECT_EQ(FPay.TaxTableID(), 89);
  EXPECT_FALSE(FPay.Dirty());
  try {
    FPay.SetTaxDue(Currency(5));
    FAIL() << "TaxDue written outside a computation";
  } catch (const EKIVUException& e) {
    EXPECT_STREQ(e.what(), kTaxDueOutsideCalc);
  }
  EXPECT_THROW(FPay.SetTaxableIncome(Currency(5)), EKIVUException);
}

TEST_F(TaxedPaycheckTest, AFinishedYearScriptEndsTheComputation) {
  ScriptedYear(
      "var aFinished: Boolean;\r\n"
      "procedure BeforeCalculate;\r\n"
      "begin\r\n"
      "  aFinished := Taxes.Income > 100;\r\n"
      "end;\r\n");
  FPay.SetValues(90, Currency(5000), "S", false, false, Currency(), 0, Currency(), 0, 0, 1, nullptr);
  EXPECT_EQ(FPay.TaxDue(), Currency(0));
  EXPECT_GE(FPay.Notations().IndexOf("Tax calculation completed in Tax Year script \"BeforeCalculate\""), 0);
  EXPECT_EQ(FPay.Notations().IndexOf("<TAX YEAR SCRIPTING>"), 2);
  EXPECT_EQ(FPay.Brackets().Count(), 0);
  for (int i = 0; i < FPay.Notations().Count(); ++i)
    EXPECT_NE(FPay.Notations().Strings(i).rfind("Taxes ", 0), 0u);
  FPay.SetIncome(Currency(50));
  EXPECT_EQ(FPay.TaxDue(), Currency(5));  // not finished: the brackets ran
}

TEST_F(TaxedPaycheckTest, ScriptsReadTheRunningResultAndSetTaxableIncome) {
  ScriptedYear({},
               "procedure AfterCalculate;\r\n"
               "begin\r\n"
               "  Taxes.TaxedIncome := Taxes.TaxDue;\r\n"
               "  Taxes.TaxableIncome := 123;\r\n"
               "end;\r\n");
  FPay.SetValues(90, Currency(20000), "S", false, false, Currency(), 0, Currency(), 0, 0, 1, nullptr);
  EXPECT_EQ(FPay.TaxDue(), Currency(3000));
  EXPECT_EQ(FPay.TaxedIncome(), Currency(3000));
  EXPECT_EQ(FPay.TaxableIncome(), Currency(123));
  EXPECT_EQ(FPay.Notations().IndexOf("Calculating Tax for: Scripted; Year: 2026"), 0);
}

TEST_F(TaxedPaycheckTest, ACompileErrorPropagatesWithPositionAndLeavesTheObjectClean) {
  ScriptedYear(
      "procedure BeforeCalculate;\r\n"
      "begin\r\n"
      "    Taxes.Income := ;\r\n"
      "end;\r\n");
  FPay.SetValues(90, Currency(5000), "S", false, false, Currency(), 0, Currency(), 0, 0, 1, nullptr);
  try {
    FPay.TaxDue();
    FAIL() << "no compile error";
  } catch (const EScriptCompileError& e) {
    EXPECT_EQ(std::string(e.what()).rfind("A compiler exception occurred in the Tax Year script in the  method (ID: 1; "
                                          "Description: 2026). Line 3, Character ",
                                          0),
              0u)
        << e.what();
    ASSERT_EQ(FBoxes.size(), 1u);
    EXPECT_EQ(FBoxes[0], std::string("Compiler Exception in TMS Tax Year|") + e.what());
  }
  ExpectClean();
  EXPECT_TRUE(FPay.ScriptError());
  EXPECT_TRUE(FPay.Error());
  EXPECT_EQ(FPay.TaxDue(), Currency(0));  // clean: no second attempt until an input changes
}

TEST_F(TaxedPaycheckTest, AnEndlessStatusScriptEndsAtTheStepBudget) {
  TTaxYear& year = ScriptedYear({},
                                "procedure BeforeCalculate;\r\n"
                                "begin\r\n"
                                "  while True do ;\r\n"
                                "end;\r\n");
  TTaxScriptHost& script = year.Statuses()[0]->Script();
  EXPECT_EQ(script.Scripter()->Limits().MaxSteps, 50'000'000);
  script.Scripter()->Limits().MaxSteps = 100'000;  // the same end, sooner
  FPay.SetValues(90, Currency(5000), "S", false, false, Currency(), 0, Currency(), 0, 0, 1, nullptr);
  try {
    FPay.TaxDue();
    FAIL() << "the loop was not stopped";
  } catch (const EScriptRuntimeError& e) {
    EXPECT_EQ(std::string(e.what()).rfind("An runtime exception occurred in the Tax Table \"Scripted\", Year \"2026\", "
                                          "Status \"Single\" script in the \"BeforeCalculate\" method (Tax Status ID: "
                                          "7; Status: S). Line 3, Character ",
                                          0),
              0u)
        << e.what();
  }
  EXPECT_TRUE(FPay.ScriptError());
  EXPECT_TRUE(FBoxes.empty());  // run-time errors open no box
  ExpectClean();
}

// Reads the tables through the real library from a container file.
class TManagerLibrary : public TTaxTableLibrary {
public:
  explicit TManagerLibrary(const std::string& aFile) {
    FManager.SetTaxTableFile(aFile);
    FManager.SetTaxTableSource(ttsFile);
  }
  void GetTaxTable(TTaxTable& aTable) override { FManager.GetTaxTable(aTable); }
  void GetTaxTableNames(bool aStates, bool aVisible, TNamedIDList& aStrs) override {
    FManager.GetTaxTableNames(aStates, aVisible, aStrs);
  }
  bool GetStateIDValid(int aStateID) override { return FManager.GetStateIDValid(aStateID); }

private:
  TTaxTableManager FManager;
};

TEST_F(TaxedPaycheckTest, TablesFilledByTheLibraryBehaveTheSame) {
  std::vector<TTaxTableItem> items;
  TTaxTableItem hidden = MakeTable(130, "Old Ohio", true, 39, false);
  hidden.FRedirectID = 131;
  items.push_back(hidden);
  TTaxTableItem ohio = MakeTable(131, "Ohio", true, 39);
  ohio.FDefaultYearID = 2;
  AddStatus(AddYear(ohio, 1, "2025", 45700), "S", "Single", Currency(0), 0).FTaxBrackets.Add(-1, 0, 1, 0);
  TTaxYearItem& current = AddYear(ohio, 2, "2026", 46000);
  TTaxStatusItem& single = AddStatus(current, "S", "Single", Currency(1000), 0);
  single.FTaxBrackets.Add(Currency(10000), Currency(0), 2, Currency(0));
  single.FTaxBrackets.Add(Currency(-1), Currency(10000), 4, Currency(200));
  TTaxStatusItem& married = AddStatus(current, "M", "Married", Currency(2000), 0);
  married.FUseOtherBracket = true;
  married.FOtherBracket = "Single";
  items.push_back(ohio);
  std::string file = (std::filesystem::temp_directory_path() / ("kivu_wh_" + std::to_string(::getpid()) + ".dat"))
                         .string();
  std::ofstream(file, std::ios::binary) << BuildTaxContainer(items);
  TManagerLibrary library(file);
  TTaxTables tables(&library);
  TTaxedPaycheck pay(&tables);
  pay.SetValues(130, Currency(22000), "M", false, false, Currency(), 0, Currency(), 0, 0, 1, nullptr);
  EXPECT_EQ(pay.TaxTableID(), 131);
  EXPECT_EQ(pay.TaxYearID(), 2);
  EXPECT_EQ(pay.TaxDue(), Currency(600));  // 20,000: 200 + 4 % over 10,000 on Single's brackets
  EXPECT_EQ(pay.TableName(), "Ohio");
  TNamedIDList names;
  tables.GetTaxTableNames(true, true, names);
  EXPECT_EQ(names, (TNamedIDList{{"Ohio", 131}}));
  EXPECT_TRUE(tables.GetStateIDValid(130));
  EXPECT_EQ(&TaxTables(), &tables);
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace kivu::test
