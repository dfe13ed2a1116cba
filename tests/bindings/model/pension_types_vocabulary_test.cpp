#include <algorithm>
#include <set>

#include "model/model_enums.h"
#include "bindings/model/pension_types_constants.h"
#include "bindings/model/pension_types_test_fixture.h"

namespace kivu {
namespace {

using PensionTypesVocabulary = PensionTypesScript;

TEST_F(PensionTypesVocabulary, ConstantTableHoldsEnumerationValuesIdentifiersAndNamedValues) {
  const auto& table = PensionTypesConstants();
  ASSERT_EQ(table.size(), 587u);
  int enumValues = 0;
  std::set<std::string_view> names;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const TPensionTypesConstant& c = table[i];
    EXPECT_TRUE(names.insert(c.Name).second) << "twice: " << c.Name;
    if (!c.Enum) continue;
    ++enumValues;
    // Each enumeration value is the model's member of that name.
    EXPECT_EQ(c.Enum->NameOf(static_cast<int>(c.Value.AsInt64())), c.Name);
  }
  EXPECT_EQ(enumValues, 461);
  // The identifiers stand among the enumerations, the named values after them.
  const auto at = [&](std::string_view aName) {
    return std::find_if(table.begin(), table.end(), [&](const auto& c) { return c.Name == aName; }) - table.begin();
  };
  EXPECT_EQ(at("rasaRoth"), at("rasaPreTax") + 1);
  EXPECT_EQ(at("ratmNone"), at("rasaRoth") + 1);
  EXPECT_EQ(at("NO_PENSION_FILE"), at("ecm2PercentFlat") + 1);
  EXPECT_EQ(table.size() - at("NO_PENSION_FILE"), 124u);
  EXPECT_EQ(table.back().Name, "STR_UNABLE_TO_FUND");
  for (const auto& c : table) {
    if (c.Enum == &EnumType<TRetireActTransferMethod>()) {
      EXPECT_NE(c.Value.AsInt64(), 2) << c.Name;
    }
  }
}

TEST_F(PensionTypesVocabulary, ScriptsReadConstantsByTheirNames) {
  struct Case {
    const char* Name;
    ScriptValue Expected;
  };
  const Case cases[] = {
      {"dbcmFed", 2},
      {"dbcmDec", 12},
      {"dbcmISS", 5},
      {"ratmSpecicDollar", 3},
      {"ratmLeaveDollar", 4},
      {"cactm12Months", 1},
      {"rasaRoth", -9999998},
      {"AT_RETIRE_TRANSFER_ROTH_ACT_ID", -9999998},
      {"CSRS_ID", 439},
      {"FERS_ID", 440},
      {"CSRS_OFFSET_ID", 441},
      {"LAST_CSRS_START_DATE", 30681},
      {"MAX_ER_PROFIT_SHARING_SSI_PERCENT", Currency(5.7)},
      {"MAX_RETIRE_INCOME_PERCENT", Currency(500)},
      {"SCRIPT_PERSON_OBJECT", 16244735},
      {"SCRIPT_PLAN_OBJECT", 4128},
      {"GAP_ALL_CONTROLS", 1023},
      {"SAVINGS_ACT_DATA_CHANGED_TYPES", 124},
      {"RETIRE_INCOME_EVENT_ONE_TIME", 37},
      {"radmTaxNuetral", 0},
      {"dboscPercentOfPrmary", 1},
      {"cpcDBCashActAdjContrib", 21},
      {"FEDERAL_SUMMARY_ABBR", "Federal Savings Plan"},
      {"HISTORIC_CONTRIB_LIMIT",
       "Previous years limits include: $9,500 from 1987 through 1997, $10,000 for 1998 and 1999, $10,500 for 2000 "
       "and 2001, $11,000 for 2002, $12,000 for 2003, $13,000 for 2004, $14,000 for 2005, $15,000 for 2006, "
       "$15,500 for 2007 and 2008, $16,500 for 2009 through 2011, $17,000 for 2012, $17,500 for 2013, $18,000 for "
       "2014 through 2017, $18,500 for 2018, $19,000 for 2019, $19,500 for 2020 and 2021, $20,500 for 2022, "
       "$22,500 for 2023, $23,000 for 2024, $23,500 for 2025, and $24,500 for 2026."},
  };
  for (const Case& c : cases) {
    const ScriptValue v = Eval(c.Name);
    EXPECT_EQ(v.Kind(), c.Expected.Kind()) << c.Name;
    if (c.Expected.IsString()) EXPECT_EQ(v.AsString(), c.Expected.AsString()) << c.Name;
    else EXPECT_EQ(v.AsCurrency(), c.Expected.AsCurrency()) << c.Name;
  }
}

TEST_F(PensionTypesVocabulary, ModelValuesWithoutAConstantDoNotCompile) {
  for (const char* name : {"cpcAfterCalcPrePenalty", "rartGuaranteedAdj", "ratIncomeAnnuity", "ritnmBudget"}) {
    const std::string error = CompileError(std::string("function F: variant; begin Result := ") + name + "; end;");
    EXPECT_NE(error.find(std::string("'") + name + "'"), std::string::npos) << error;
  }
}

TEST_F(PensionTypesVocabulary, SetValuesReadAsBitMasksInTheirOrder) {
  const std::pair<const char*, std::int64_t> sets[] = {
      {"CREDITING_METHOD_ALLOWS_DATE_YOS_METHOD", 1710},
      {"PAYOUT_METHOD_HAS_START_PROMPT", 14},
      {"RETIRE_PAYOUT_ANNUITY_METHODS", 129},
      {"RETIRE_PAYOUT_PERCENT_METHODS", 1056},
      {"USE_RETIRE_BUCKET_PAYOUT_METHOD_AS_DEFAULT", 4},
      {"RETIRE_PAYOUT_DOLLAR_METHODS", 768},
      {"EXCLUDED_PAYOUT_METHODS", 0},
      {"rsBothRetired", 3},
      {"DB_CONFIG_VALUES", 2},
      {"DC_CONFIG_VALUES", 12},
      {"DB_ACT_CUSTOM_CALCS", 33423231},
      {"DC_ACT_CUSTOM_CALCS", 1237616},
      {"OBSOLETE_CREDITING_METHODS", 576},
  };
  ScriptDeclarations d;
  DeclarePensionTypesLibrary(d);
  ASSERT_EQ(d.Functions().size(), 18u);
  for (std::size_t i = 0; i < std::size(sets); ++i) {
    EXPECT_EQ(d.Functions()[5 + i]->Name, sets[i].first);
    EXPECT_EQ(Eval(sets[i].first).AsInt64(), sets[i].second) << sets[i].first;
  }
  EXPECT_FALSE(CompileError("begin rsBothRetired := 1; end.").empty());
}

TEST_F(PensionTypesVocabulary, ClassesInDeclarationOrder) {
  ScriptDeclarations d;
  DeclarePensionTypesLibrary(d);
  std::vector<std::string> names;
  for (const auto& c : d.Classes()) names.push_back(c->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"EPensionRangeException", "ERetirePlanException",
                                             "EDBOptionTableException", "TRetireBaseAct", "TROREquivalent",
                                             "TROREquivalents", "TMonthlyActValue", "TAccumDateWrapper"}));
}

TEST_F(PensionTypesVocabulary, TaxScriptReceivesTheLibraryThroughItsUsesClause) {
  TatPascalScripter tax;
  tax.SetOptionExplicit(true);
  AddScriptLibraries(tax, skTaxTable);
  EXPECT_FALSE(tax.HasLibrary("PensionTypes"));
  tax.SetSourceCode("uses PensionTypes;\nfunction F: integer; begin Result := FERS_ID; end;");
  EXPECT_EQ(tax.ExecuteFunction("F").AsInt64(), 440);
}

}  // namespace
}  // namespace kivu
