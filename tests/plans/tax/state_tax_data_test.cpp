// The built-in state and city tables (California, New York with New York
// City and Yonkers, Ohio, Pennsylvania, Rhode Island, Vermont, the states
// without a wage tax and the "% of Federal" variants), read from their
// sources, against figures worked by hand from each withholding publication
// and written out here.
#include <gtest/gtest.h>

#include <set>

#include "plans/container/builtin_resources.h"
#include "plans/container/builtin_tax_data.h"
#include "plans/custom/custom_prompt_data.h"
#include "plans/tax/tax_source_fixture.h"
#include "script/engine/script_adapters.h"
#include "script/engine/script_binding.h"
#include "bindings/tax_script_check.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/format.h"
#include "shared/states.h"

namespace kivu::test {
namespace {

// Stands in for the prompt-value library until it lands: the two members of
// the prompt values that the "% of Federal" script reads.
void DeclarePromptValuesDouble(ScriptDeclarations& aDecl) {
  using namespace script_adapter_detail;
  ScriptClassDef& value = aDecl.DeclareClass<TCustomPromptData>("TCustomPromptData");
  value.DefineProperty(ScriptProperty("Value", &TCustomPromptData::Value));
  ScriptClassDef& list = aDecl.DeclareClass<TCustomPromptDatas>("TCustomPromptDatas");
  auto indexed = [](const char* aName, auto aGet) {
    ScriptPropertyDef p;
    p.Name = aName;
    p.IndexCount = 1;
    p.Kind = PropertyKindOf<decltype(aGet(std::declval<TCustomPromptDatas&>(), std::string()))>();
    p.Getter = [aGet](ScriptCallContext& ctx) {
      SetResultOf(ctx, aGet(ctx.Self<TCustomPromptDatas>(), ArgOf<std::string>::Get(ctx, ctx.Index(0), 0)));
    };
    return p;
  };
  list.DefineProperty(indexed("ByName", [](TCustomPromptDatas& l, const std::string& n) { return l.GetByName(n); }));
  list.DefineProperty(
      indexed("PromptExists", [](TCustomPromptDatas& l, const std::string& n) { return l.GetPromptExists(n); }));
}

class StateTaxDataTest : public TaxSourceTest {
protected:
  static void SetUpTestSuite() {
    RegisterTaxScriptLibraries();
    if (!FindScriptLibrary("PromptCustomValues"))
      RegisterScriptLibrary({"PromptCustomValues", false, DeclarePromptValuesDouble});
  }
  Currency Tax(int aTable, int aYear, double aIncome, const std::string& aStatus, int aAllow, int aAddAllow = 0,
               double aFedTax = 0, const TCustomPromptDatas* aPrompts = nullptr) {
    return Withhold(aTable, aYear, aIncome, aStatus, false, false, aAllow, aAddAllow, aFedTax, aPrompts);
  }
};

struct TCase {
  int Table, Year;
  double Income;
  const char* Status;
  int Allow, AddAllow;
  double Tax;
};

// Annual payroll period throughout; year 1 is 2025, year 2 is 2026.
TEST_F(StateTaxDataTest, WithholdingByEachStatesPercentageMethod) {
  const std::vector<TCase> cases = {
      // California, DE 44 Method B: wages - estimated deduction (1,000 each)
      // - standard deduction, Table 5, less the exemption credit per allowance.
      {78, 1, 52000, "S", 1, 0, 1337.78},   // 46,460: 1,091.49 + 6.6 % over 40,245 - 163.90
      {78, 1, 104000, "M", 3, 1, 2445.65},  // 91,920 (11,080): 2,182.97 + 6.6 % over 80,490 - 491.70
      {78, 1, 60000, "M", 1, 0, 873.75},    // 54,460 (5,540): 885.32 + 4.4 % over 50,998 - 163.90
      {78, 1, 70000, "H", 2, 2, 817.89},    // 56,920: 885.21 + 4.4 % over 51,000 - 327.80
      {78, 2, 52000, "S", 1, 0, 1275.48},   // 46,294: 1,124.21 + 6.6 % over 41,452 - 168.30
      {78, 2, 104000, "M", 3, 1, 2316.66},  // 91,588 (11,412): 2,248.42 + 6.6 % over 82,904 - 504.90
      {78, 2, 60000, "M", 1, 0, 821.28},    // 54,294 (5,706): 911.88 + 4.4 % over 52,528 - 168.30
      {78, 2, 70000, "H", 2, 2, 753.70},    // 56,588: 911.75 + 4.4 % over 52,530 - 336.60
      // Rhode Island: 1,000 per exemption up to the phase-out wage.
      {120, 1, 60000, "S", 2, 0, 2175.00},     // 58,000 at 3.75 %
      {120, 1, 100020, "S", 1, 0, 3904.45},    // 2,996.25 + 4.75 % over 79,900
      {120, 1, 283250, "S", 1, 0, 13855.32},   // at the phase-out: 282,250
      {120, 1, 284010, "S", 2, 0, 13960.74},   // above it: 7,829.38 + 5.99 % over 181,650, no exemption
      {120, 2, 100010, "S", 1, 0, 3882.48},    // 3,076.88 + 4.75 % over 82,050
      {120, 2, 300010, "S", 3, 0, 14838.12},   // above 290,800: 8,035.88 + 5.99 % over 186,450
      // Vermont: 5,300 (2025) / 5,400 (2026) per allowance.
      {127, 1, 60000, "S", 1, 0, 1752.25},   // 54,700: 1,654.90 + 6.6 % over 53,225
      {127, 1, 120000, "M", 2, 0, 3781.80},  // 109,400: 2,763.75 + 6.6 % over 93,975
      {127, 2, 60000, "S", 1, 0, 1697.61},   // 54,600: 3.35 % over 3,925
      {127, 2, 120000, "M", 2, 0, 3677.30},  // 109,200: 2,837.45 + 6.6 % over 96,475
  };
  for (const TCase& c : cases)
    EXPECT_EQ(Tax(c.Table, c.Year, c.Income, c.Status, c.Allow, c.AddAllow), Currency(c.Tax))
        << c.Table << " year " << c.Year << " " << c.Income << " " << c.Status << " " << c.Allow;
}

TEST_F(StateTaxDataTest, CaliforniaMarriedWithTwoAllowancesTakesTheHigherDeduction) {
  Tax(78, 2, 60000, "M", 2);
  EXPECT_EQ(FPay.TaxableIncome(), Currency(60000 - 11412));
  Tax(78, 2, 60000, "M", 1);
  EXPECT_EQ(FPay.TaxableIncome(), Currency(60000 - 5706));
  EXPECT_EQ(FPay.StatusAbbr(), "M");
  // Estimated-deduction allowances may take the taxable income below zero;
  // the credit cannot take the tax below zero.
  EXPECT_EQ(Tax(78, 2, 6000, "S", 4, 1), Currency(0));
  EXPECT_EQ(FPay.Notations().Strings(FPay.Notations().Count() - 1), "Tax Due: " + FormatCurr("$#,##0.00", Currency(0)));
}

// DE 44 Table 1: annual wages at or below the low-income exemption withhold
// nothing; a dollar above it, Method B applies. The 2026 exemption amounts
// are estimates marked unconfirmed in the year's script (18,905 / 37,811);
// the amounts above them are worked by hand from Tables 3 to 5 of 2026.
TEST_F(StateTaxDataTest, CaliforniaWagesAtTheLowIncomeExemptionWithholdNothing) {
  struct TCase {
    const char* Status;
    int Allow;
    double Exemption, Above;
  } cases[] = {
      // 18,906 - 5,706 = 13,200: 121.87 + 2.2 % of 2,121 = 168.53
      {"S", 0, 18905, 168.53},
      // 18,906 - 5,706 = 13,200 on the married schedule: 1.1 % = 145.20
      {"M", 0, 18905, 145.20},
      // 37,812 - 11,412 = 26,400: 243.74 + 2.2 % of 4,242 - 2 x 168.30 = 0.46
      {"M", 2, 37811, 0.46},
      // 37,812 - 11,412 = 26,400: 243.90 + 2.2 % of 4,227 - 168.30 = 168.59
      {"H", 1, 37811, 168.59},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Status) + std::to_string(c.Allow));
    EXPECT_EQ(Tax(78, 2, c.Exemption, c.Status, c.Allow), Currency(0));
    EXPECT_EQ(Tax(78, 2, c.Exemption + 1, c.Status, c.Allow), Currency(c.Above));
  }
  // 2025 (18,355, also an estimate): 18,356 - 5,540 = 12,816: 118.32 + 2.2 %
  // of 2,060 = 163.64.
  EXPECT_EQ(Tax(78, 1, 18355, "S", 0), Currency(0));
  EXPECT_EQ(Tax(78, 1, 18356, "S", 0), Currency(163.64));
}

TEST_F(StateTaxDataTest, PercentOfFederalUsesThePromptOrItsDefault) {
  TTaxYear* year = FTables.GetTaxTableByID(143)->Years().GetYearByID(1);
  ASSERT_NE(year, nullptr);
  ASSERT_TRUE(year->HasCustomPrompts());
  TCustomPromptDatas prompts;
  for (int i = 0; i < year->CustomPrompts().PromptDefs().Count(); ++i)
    prompts.Add(year->CustomPrompts().PromptDefs()[i]);
  ASSERT_NE(prompts.GetByName("PercentOfFed"), nullptr);
  EXPECT_EQ(Tax(143, 1, 80000, "S", 0, 0, 4000, &prompts), Currency(0));  // the default, 0
  prompts.GetByName("PercentOfFed")->SetValue(ScriptValue(25.0));
  EXPECT_EQ(Tax(143, 1, 80000, "S", 0, 0, 4000, &prompts), Currency(1000));
  const TScriptStringList& lines = FPay.Notations();
  EXPECT_EQ(lines.Strings(lines.Count() - 2), "Tax calculation completed in Tax Year script \"BeforeCalculate\"");
  prompts.GetByName("PercentOfFed")->SetValue(ScriptValue(12.5));
  EXPECT_EQ(Tax(144, 1, 80000, "S", 0, 0, 4000, &prompts), Currency(500));
  // Dropping the prompts alone, every other input the same, gives the tax anew.
  FPay.SetValues(144, Currency(80000), "S", false, false, Currency(4000), 0, Currency(), 0, 0, 1, nullptr);
  EXPECT_EQ(FPay.TaxDue(), Currency(0));
  // So does a prompt set back to its default.
  prompts.GetByName("PercentOfFed")->SetValue(ScriptValue(12.5));
  EXPECT_EQ(Tax(144, 1, 80000, "S", 0, 0, 4000, &prompts), Currency(500));
  prompts.GetByName("PercentOfFed")->SetValue(ScriptValue(0.0));
  EXPECT_EQ(Tax(144, 1, 80000, "S", 0, 0, 4000, &prompts), Currency(0));
}

// The paycheck model over a library manager of the test's own, so that the
// program's manager keeps its source for the tests that set it.
class TManagerLibrary : public TTaxTableLibrary {
public:
  explicit TManagerLibrary(TTaxTableManager& aManager) : FManager(aManager) {}
  void GetTaxTable(TTaxTable& aTable) override { FManager.GetTaxTable(aTable); }
  void GetTaxTableNames(bool aOnlyStates, bool aOnlyVisible, TNamedIDList& aStrs) override {
    FManager.GetTaxTableNames(aOnlyStates, aOnlyVisible, aStrs);
  }
  bool GetStateIDValid(int aStateID) override { return FManager.GetStateIDValid(aStateID); }

private:
  TTaxTableManager& FManager;
};

TEST_F(StateTaxDataTest, LibraryAnswersOverTheBuiltContainer) {
  RegisterBuiltInTaxTableData();
  TTaxTableManager manager;
  EXPECT_EQ(manager.IDFromStateId(39), 120);
  EXPECT_EQ(manager.IDFromStateId(45), 127);
  EXPECT_EQ(manager.IDFromStateId(5), 78);
  EXPECT_EQ(manager.IDFromStateId(38), 119);
  EXPECT_EQ(manager.IDFromStateId(35), 116);  // Ohio, not its hidden former table 142
  EXPECT_EQ(manager.IDFromStateId(32), 145);  // New York
  EXPECT_EQ(manager.IDFromStateId(43), 152);  // Texas
  TNamedIDList names;
  manager.GetTaxTableNames(true, true, names);
  std::vector<std::pair<std::string, int>> listed;
  for (const auto& n : names) listed.emplace_back(n.Name, n.ID);
  // Directory order; the city tables 83, 84, 86 and the hidden 142 are left out.
  const std::vector<std::pair<std::string, int>> expected = {
      {"Arizona", 76}, {"California", 78}, {"Alabama", 90}, {"Delaware", 93}, {"Georgia", 94}, {"Hawaii", 95},
      {"Idaho", 96}, {"Illinois", 97}, {"Indiana", 98}, {"Iowa", 99}, {"Kansas", 100}, {"Louisiana", 101},
      {"Maine", 102}, {"Kentucky", 103}, {"Maryland", 104}, {"Massachusetts", 105}, {"Michigan", 106},
      {"Minnesota", 107}, {"Mississippi", 108}, {"Missouri", 109}, {"Nebraska", 111}, {"New Jersey", 112},
      {"North Carolina", 114}, {"North Dakota", 115}, {"Ohio", 116}, {"Oklahoma", 117}, {"Pennsylvania", 119},
      {"Rhode Island", 120}, {"Utah", 121}, {"Colorado", 122}, {"South Carolina", 123}, {"Virginia", 124},
      {"Washington DC", 125}, {"West Virginia", 126}, {"Vermont", 127}, {"Montana", 128}, {"Wisconsin", 129},
      {"New Mexico", 136}, {"New York", 145}, {"Alaska", 146}, {"Florida", 147}, {"Nevada", 148},
      {"New Hampshire", 149}, {"South Dakota", 150}, {"Tennessee", 151}, {"Texas", 152}, {"Washington", 153},
      {"Wyoming", 154}};
  EXPECT_EQ(listed, expected);
  for (int id : {83, 84, 86, 116, 142, 143, 144, 145, 146, 147, 148, 149, 150, 151, 152, 153, 154})
    EXPECT_TRUE(manager.GetStateIDValid(id)) << id;
  // The program's own tables, over the built container: Texas withholds
  // nothing, Ohio's former table gives way to 116.
  TManagerLibrary library(manager);
  TTaxTables tables(&library);
  TTaxedPaycheck pay(&tables);
  EXPECT_EQ(tables.ValidTaxTableID(142), 116);
  pay.SetValues(152, Currency(85000), "S", false, false, Currency(), 0, Currency(), 1, 0, 26, nullptr);
  EXPECT_EQ(pay.TaxDue(), Currency(0));
  // 145, 2026, single, 1 allowance, 52,000: 43,600 -> 586 + 29,700 x 5.40 % = 2,189.80.
  // A new paycheck takes the table's default year.
  TTaxedPaycheck fresh(&tables);
  fresh.SetValues(145, Currency(52000), "S", false, false, Currency(), 0, Currency(), 1, 0, 52, nullptr);
  EXPECT_EQ(fresh.TaxDue(), Currency(2189.80));
  UnregisterBuiltInResource(kTaxTableDataResource);
}

// Every state the screens and the client import offer finds its own table,
// but for the states data/taxtables/README.md lists as still without one.
TEST_F(StateTaxDataTest, EveryStateFindsItsOwnTableButThoseStillWithout) {
  RegisterBuiltInTaxTableData();
  TTaxTableManager manager;
  const std::set<int> without = {4, 7, 37};  // Arkansas, Connecticut, Oregon
  for (const TKIVUStates& state : KIVUStates()) {
    if (!state.IsState) continue;
    SCOPED_TRACE(std::string(state.Name));
    const int id = manager.IDFromStateId(state.StateID);
    if (without.count(state.StateID)) {
      EXPECT_EQ(id, 0);
      continue;
    }
    ASSERT_GT(id, 0);
    EXPECT_EQ(Item(id).FStateId, state.StateID);
    EXPECT_TRUE(Item(id).FIsState);
  }
  UnregisterBuiltInResource(kTaxTableDataResource);
}

TEST_F(StateTaxDataTest, EveryStateTableLoadsSortedAndItsScriptsCompile) {
  for (const TTaxTableItem& item : FSources.Tables) {
    const int id = item.FTableId;
    if (id == 88 || id == 89) continue;
    TTaxTable* table = FTables.GetTaxTableByID(id);
    ASSERT_GE(table->Years().Count(), 1) << id;
    EXPECT_EQ(table->TableAbbr().size(), 2u) << id;
    EXPECT_EQ(table->RedirectID(), id == 142 ? 116 : 0) << id;
    for (TTaxYear* year : table->Years()) {
      for (TTaxStatus* status : year->Statuses()) {
        const TTaxBrackets& brackets = status->TaxBrackets();
        ASSERT_FALSE(brackets.IsEmpty()) << id << " " << status->StatusName();
        EXPECT_TRUE(brackets[brackets.Count() - 1]->Unlimited());
        for (int b = 1; b + 1 < brackets.Count(); ++b) EXPECT_LT(brackets[b - 1]->High(), brackets[b]->High());
      }
    }
  }
  EXPECT_EQ(FTables.GetTaxTableByID(78)->DefaultYear()->Description(), "2026");
  EXPECT_EQ(FTables.GetTaxTableByID(116)->DefaultYear()->Description(), "2026");
  EXPECT_EQ(FTables.GetTaxTableByID(145)->DefaultYear()->Description(), "2026");
  // The city tables are no state tables and belong to no state.
  for (int id : {83, 84, 86}) {
    EXPECT_FALSE(FTables.GetTaxTableByID(id)->IsState()) << id;
    EXPECT_EQ(FTables.GetTaxTableByID(id)->StateID(), 0) << id;
  }
  EXPECT_NO_THROW(CheckTaxScriptsCompile(FSources.Scripts));
}

// One paycheck's withholding as the local and state steps take it: the
// yearly income is the wage times the paychecks of the year, the table's tax
// on it is divided back into paychecks.
struct TPeriodCase {
  int Table, Year;
  const char* Status;
  int Allow, Periods;
  double Wage, PerCheck;
};

class StatePeriodTest : public StateTaxDataTest {
protected:
  void Check(const std::vector<TPeriodCase>& aCases) {
    for (const TPeriodCase& c : aCases) {
      FPay.SetValues(c.Table, Currency(c.Wage * c.Periods), c.Status, false, false, Currency(), 0, Currency(), c.Allow,
                     0, c.Periods, nullptr);
      FPay.SetTaxYearID(c.Year);
      EXPECT_NEAR(FPay.TaxDue().ToDouble() / c.Periods, c.PerCheck, 0.01)
          << c.Table << " year " << c.Year << " " << c.Status << c.Allow << " " << c.Periods << " x " << c.Wage;
    }
  }
};

// New York State, NYS-50-T-NYS exact calculation method, annual payroll: wages
// less the deduction allowance (7,400 single, 7,950 married) and 1,000 per
// allowance, then the year's Table II schedule. Year 1 is 2025, year 2 is 2026.
TEST_F(StatePeriodTest, NewYorkStateByTheExactCalculationMethod) {
  Check({
      // weekly 1,000 single, 1: 52,000 - 7,400 - 1,000 = 43,600;
      // 2025: 600 + (43,600 - 13,900) x 5.50 % = 2,233.50 / 52 = 42.95
      {145, 1, "S", 1, 52, 1000, 42.95},
      // 2026: 586 + 29,700 x 5.40 % = 2,189.80 / 52 = 42.11
      {145, 2, "S", 1, 52, 1000, 42.11},
      // biweekly 4,000 married, 2: 104,000 - 7,950 - 2,000 = 94,050;
      // 2025: 4,271 + (94,050 - 80,650) x 6.00 % = 5,075.00 / 26 = 195.19
      {145, 1, "M", 2, 26, 4000, 195.19},
      // 2026: 4,190 + 13,400 x 5.90 % = 4,980.60 / 26 = 191.56
      {145, 2, "M", 2, 26, 4000, 191.56},
      // annual 12,000 single, 0: 4,600 x 3.90 % (2026) = 179.40; 4.00 % (2025) = 184.00
      {145, 2, "S", 0, 1, 12000, 179.40},
      {145, 1, "S", 0, 1, 12000, 184.00},
      // 2026 single 11,700 to 13,900 at 5.15 % (UNCONFIRMED, see the year file):
      // 20,400 - 7,400 = 13,000: 472 + 1,300 x 5.15 % = 538.95
      {145, 2, "S", 0, 1, 20400, 538.95},
      // married 2025, 200,000, 0: 192,050: 9,546 + 34,400 x 8.11 % = 12,335.84
      {145, 1, "M", 0, 1, 200000, 12335.84},
      // The top income tax rates apply to the whole net wage: single 2025,
      // 1,200,000 - 7,400 = 1,192,600 x 10.45 % = 124,626.70; married 2026,
      // 6,000,000 - 7,950 = 5,992,050 x 11.10 % = 665,117.55; married 2025 just
      // below its threshold, 2,163,299 - 7,950 = 2,155,349: 79,368 + 1,077,799 x
      // 7.65 % = 161,819.62.
      {145, 1, "S", 0, 1, 1200000, 124626.70},
      {145, 2, "M", 0, 1, 6000000, 665117.55},
      {145, 1, "M", 0, 1, 2163299, 161819.62},
  });
}

// Yonkers resident surcharge, NYS-50-T-Y: the New York State exact
// calculation on the same wages and allowances, times 16.75 %.
TEST_F(StatePeriodTest, YonkersResidentSurchargeOnTheStateWithholding) {
  Check({
      // weekly 1,000 single, 1: 2,233.50 (2025) x 16.75 % = 374.11 / 52 = 7.19
      {86, 1, "S", 1, 52, 1000, 7.19},
      // 2,189.80 (2026) x 16.75 % = 366.79 / 52 = 7.05
      {86, 2, "S", 1, 52, 1000, 7.05},
      // biweekly 4,000 married, 2: 5,075.00 (2025) x 16.75 % = 850.06 / 26 = 32.69
      {86, 1, "M", 2, 26, 4000, 32.69},
      // 4,980.60 (2026) x 16.75 % = 834.25 / 26 = 32.09
      {86, 2, "M", 2, 26, 4000, 32.09},
  });
  // The surcharge equals 16.75 % of the state table's own result on the same
  // wages and allowances, in every year, status and bracket.
  for (int year : {1, 2})
    for (const char* status : {"S", "M"})
      for (double income : {12000.0, 30000.0, 85000.0, 150000.0, 400000.0, 1500000.0, 3000000.0}) {
        double state = Tax(145, year, income, status, 2).ToDouble();
        double city = Tax(86, year, income, status, 2).ToDouble();
        // The script's result is kept to the cent, like every tax due.
        EXPECT_NEAR(city, state * 0.1675, 0.005) << year << status << income;
        EXPECT_GT(city, 0) << year << status << income;
      }
  // The resident table keeps the state's schedules bracket for bracket.
  for (int year : {1, 2}) {
    TTaxYear* state = FTables.GetTaxTableByID(145)->Years().GetYearByID(year);
    TTaxYear* city = FTables.GetTaxTableByID(86)->Years().GetYearByID(year);
    ASSERT_EQ(state->Statuses().Count(), city->Statuses().Count());
    for (int s = 0; s < state->Statuses().Count(); ++s) {
      const TTaxStatus& a = *state->Statuses()[s];
      const TTaxStatus& b = *city->Statuses()[s];
      EXPECT_EQ(a.StatusAbbr(), b.StatusAbbr());
      EXPECT_EQ(a.Deduction(), b.Deduction());
      EXPECT_EQ(a.Allowance(), b.Allowance());
      ASSERT_EQ(a.TaxBrackets().Count(), b.TaxBrackets().Count());
      for (int i = 0; i < a.TaxBrackets().Count(); ++i) {
        EXPECT_EQ(a.TaxBrackets()[i]->High(), b.TaxBrackets()[i]->High());
        EXPECT_EQ(a.TaxBrackets()[i]->Subtract(), b.TaxBrackets()[i]->Subtract());
        EXPECT_EQ(a.TaxBrackets()[i]->Percent(), b.TaxBrackets()[i]->Percent());
        EXPECT_EQ(a.TaxBrackets()[i]->Add(), b.TaxBrackets()[i]->Add());
      }
    }
  }
  // The surcharge's rate on the last dollar: 16.75 % of the state's 5.50 %.
  Tax(86, 1, 52000, "S", 1);
  EXPECT_NEAR(FPay.TaxBracket(), 5.50 * 0.1675, 1e-9);
}

// Yonkers nonresident earnings tax, NYS-50-T-Y Method VII: 0.50 % of the wages
// less the exclusion, the publication's weekly and biweekly tables against
// the annual amounts (UNCONFIRMED for 2025 and 2026, see the year files).
TEST_F(StatePeriodTest, YonkersNonresidentEarningsTax) {
  Check({
      // weekly 500 (385 to 577: exclusion 19): (500 - 19) x 0.50 % = 2.41
      {84, 1, "S", 0, 52, 500, 2.41},
      {84, 2, "S", 0, 52, 500, 2.41},
      // weekly 100 (77 to 192: exclusion 58): 42 x 0.50 % = 0.21
      {84, 2, "S", 0, 52, 100, 0.21},
      // weekly 70 (below 77): nothing withheld
      {84, 2, "S", 0, 52, 70, 0.00},
      // weekly 1,000 (577 and above: no exclusion): 5.00
      {84, 1, "S", 3, 52, 1000, 5.00},
      // biweekly 1,000 (769 to 1,154: exclusion 38): 962 x 0.50 % = 4.81
      {84, 1, "S", 0, 26, 1000, 4.81},
      {84, 2, "M", 2, 26, 1000, 4.81},
      // biweekly 500 (385 to 769: exclusion 77): 423 x 0.50 % = 2.12 (annual
      // 13,000 - 2,000 = 11,000 x 0.50 % = 55.00 / 26 = 2.115)
      {84, 2, "S", 0, 26, 500, 2.12},
  });
  // The annual limits themselves: 3,999 withholds nothing, 4,000 withholds
  // (4,000 - 3,000) x 0.50 % = 5.00, 29,999 - 1,000 -> 144.995, to the cent
  // (half to even) 145.00, 30,000 -> 150.00.
  EXPECT_EQ(Tax(84, 2, 3999, "S", 0), Currency(0));
  EXPECT_EQ(Tax(84, 2, 4000, "S", 0), Currency(5));
  EXPECT_EQ(Tax(84, 2, 29999, "S", 0), Currency(145));
  EXPECT_EQ(Tax(84, 2, 30000, "S", 0), Currency(150));
}

// New York City resident tax, NYS-50-T-NYC exact calculation method, annual:
// 5,000 single / 5,500 married and 1,000 per allowance, then one schedule for
// both statuses. The schedule is UNCONFIRMED (see the year files); these cases
// are worked by hand from it.
TEST_F(StatePeriodTest, NewYorkCityResidentTax) {
  for (int year : {1, 2})
    Check({
        // weekly 1,000 single, 1: 52,000 - 5,000 - 1,000 = 46,000:
        // 833.35 + 21,000 x 4.35 % = 1,746.85 / 52 = 33.59
        {83, year, "S", 1, 52, 1000, 33.59},
        // biweekly 4,000 married, 2: 104,000 - 5,500 - 2,000 = 96,500:
        // 2,355.85 + 36,500 x 4.45 % = 3,980.10 / 26 = 153.08
        {83, year, "M", 2, 26, 4000, 153.08},
        // weekly 200 single, 0: 10,400 - 5,000 = 5,400 x 2.25 % = 121.50 / 52 = 2.34
        {83, year, "S", 0, 52, 200, 2.34},
        // annual 600,000 married, 0: 594,500: 20,828 + 94,500 x 4.25 % = 24,844.25
        {83, year, "M", 0, 1, 600000, 24844.25},
    });
}

// Ohio, the Department of Taxation's employer withholding tables, annual:
// 650 per exemption, then the year's schedule. Year 1 is 2025 (from January),
// 2 is "2025, October", 3 is 2026. Every Ohio figure is UNCONFIRMED (see the
// year files); these cases are worked by hand from the year files' schedules.
TEST_F(StatePeriodTest, OhioEachYearOfItsTables) {
  Check({
      // weekly 1,000, 1 exemption: 52,000 - 650 = 51,350;
      // 2025: 301 + 31,350 x 2.99 % = 1,238.365, to even 1,238.36 / 52 = 23.81
      // (the same in October)
      {116, 1, "S", 1, 52, 1000, 23.81},
      {116, 2, "S", 1, 52, 1000, 23.81},
      // 2026: (51,350 - 26,050) x 2.75 % = 695.75 / 52 = 13.38
      {116, 3, "S", 1, 52, 1000, 13.38},
      // biweekly 5,000, 2 exemptions: 130,000 - 1,300 = 128,700;
      // 2025: 2,693 + 28,700 x 3.80 % = 3,783.60 / 26 = 145.52
      {116, 1, "S", 2, 26, 5000, 145.52},
      // October 2025: 2,693 + 28,700 x 3.64 % = 3,737.68 / 26 = 143.76
      {116, 2, "S", 2, 26, 5000, 143.76},
      // 2026: 102,650 x 2.75 % = 2,822.88 / 26 = 108.57
      {116, 3, "S", 2, 26, 5000, 108.57},
      // annual 8,000, 0: 25 + 3,000 x 1.0 % = 55.00 (2025); nothing in 2026
      {116, 1, "S", 0, 1, 8000, 55.00},
      {116, 3, "S", 0, 1, 8000, 0.00},
  });
  EXPECT_EQ(FTables.ValidTaxTableID(142), 116);
  // A paycheck stored on the former table computes on 116's default year
  // (2026: 102,650 x 2.75 % = 2,822.88).
  TTaxedPaycheck stored(&FTables);
  stored.SetValues(142, Currency(130000), "S", false, false, Currency(), 0, Currency(), 2, 0, 26, nullptr);
  EXPECT_EQ(stored.TaxTableID(), 116);
  EXPECT_EQ(stored.TaxDue(), Currency(2822.88));
  // The former table itself still loads its 2025 year.
  TTaxTable* former = FTables.GetTaxTableByID(142);
  EXPECT_FALSE(former->Visible());
  ASSERT_EQ(former->Years().Count(), 1);
  EXPECT_EQ(former->Years()[0]->Description(), "2025");
}

TEST_F(StateTaxDataTest, StatesWithoutAWageTaxWithholdNothing) {
  for (int id : {146, 147, 148, 149, 150, 151, 152, 153, 154})
    for (double income : {0.0, 1.0, 25000.0, 250000.0, 10000000.0})
      for (const char* status : {"S", "M"}) EXPECT_EQ(Tax(id, 1, income, status, 3), Currency(0)) << id << income;
}

TEST_F(StateTaxDataTest, AStateScriptCallingAFileOrProcessRoutineFailsTheDataBuild) {
  for (const char* call : {"DeleteFile('x')", "FileExists('x')", "ExecuteProcess('x', '')"}) {
    std::string text = std::string("var\r\n  aFinished: Boolean;\r\n\r\nprocedure BeforeCalculate;\r\nbegin\r\n  if ") +
                       call + " then\r\n    aFinished := True;\r\nend;\r\n";
    try {
      CheckTaxScriptsCompile({{"state/bad.pas", text}});
      ADD_FAILURE() << call << " compiled";
    } catch (const EKIVUException& e) {
      EXPECT_EQ(std::string(e.what()).rfind("state/bad.pas:6:", 0), 0u) << e.what();
    }
  }
}

}  // namespace
}  // namespace kivu::test
