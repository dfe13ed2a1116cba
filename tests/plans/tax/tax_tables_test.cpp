#include "plans/tax/tax_tables.h"

#include <gtest/gtest.h>

#include "plans/tax/withholding_fixtures.h"

namespace kivu::test {
namespace {

TEST(TaxBracketsTest, StaySortedWithTheUnlimitedBracketLast) {
  TTaxBrackets brackets;
  brackets.Add(3, Currency(100), Currency(-1), Currency(100), 30, Currency(15));
  brackets.Add(1, Currency(0), Currency(50), Currency(0), 10, Currency(0));
  brackets.Add(2, Currency(50), Currency(100), Currency(50), 20, Currency(5));
  EXPECT_EQ(brackets.HighCommaText(), "50\r\n100\r\n-1\r\n");
  EXPECT_EQ(brackets.GetTaxBracketByID(2)->High(), Currency(100));
  EXPECT_EQ(brackets.GetTaxBracketByID(9), nullptr);
  const TTaxBracket& second = *brackets[1];
  EXPECT_DOUBLE_EQ(second.PercentUse(), 0.2);
  EXPECT_DOUBLE_EQ(second.BracketTaxable(), 50);
  EXPECT_EQ(second.BracketTax(), Currency(10));
  EXPECT_DOUBLE_EQ(brackets[2]->BracketTaxable(), -1);
}

class TaxStatusTest : public ::testing::Test {
protected:
  TTaxYear FYear{1, "2026"};
  TTaxStatus& FSingle = AddStatus(FYear, 1, "S", "Single",
                                  {{12400, 0, 10, 0}, {50400, 12400, 12, 1240}, {105700, 50400, 22, 5800},
                                   {-1, 105700, 24, 17966}});
  TTaxedPaycheckTiers FTiers;
  TScriptStringList FNotes;
};

TEST_F(TaxStatusTest, AnIncomeAtABracketTopIsTaxedInTheNextBracket) {
  EXPECT_EQ(FSingle.GetTaxDue(FTiers, false, Currency(50400), 0, 0, FNotes), Currency(5800));
  ASSERT_EQ(FTiers.Count(), 4);  // two below, the holding one, one zero tier
  EXPECT_EQ(FTiers.BracketIndex(), 2);
  EXPECT_DOUBLE_EQ(FTiers.TaxBracket()->Rate(), 22);
  EXPECT_EQ(FTiers.TaxBracket()->Taxed(), Currency(0));
  EXPECT_EQ(FTiers[1]->Taxes(), Currency(4560));
  EXPECT_EQ(FTiers[3]->Taxed(), Currency(0));
  EXPECT_EQ(FTiers[3]->Taxes(), Currency(0));
  EXPECT_EQ(FTiers.TopIncomeBracket(), FTiers[1]);
  EXPECT_EQ(FTiers.TotalTaxation(), Currency(5800));
  EXPECT_NEAR(FTiers[0]->PercentOfIncome(), 12400.0 / 50400 * 100, 1e-9);
  // Only the bracket line: no deduction or allowance applies.
  ASSERT_EQ(FNotes.Count(), 1);
  EXPECT_EQ(FNotes.Strings(0),
            "Taxes $5,800.00 = (Income ($50,400.00) - Bracket Base ($50,400.00)) * Bracet (22.0000%) + Baes Tax "
            "($5,800.00)");
}

TEST_F(TaxStatusTest, DeductionAndAllowancesApplyUnlessTheIncomeIsTaxedAsA1040) {
  FSingle.SetDeduction(Currency(1000));
  FSingle.SetAllowance(500);
  // 20,000 - (2 * 500 + 1,000) = 18,000: 1,240 + 5,600 * 12 %.
  EXPECT_EQ(FSingle.GetTaxDue(FTiers, false, Currency(20000), 2, 0, FNotes), Currency(1912));
  EXPECT_EQ(FSingle.TaxableIncome(), Currency(18000));
  EXPECT_EQ(FNotes.Strings(0),
            "Taxable Income ($18,000.00) = Income ($20,000.00) - (Deduction ($1,000.00)+ (Allowances (2) * Value "
            "($500.00)))");
  FTiers.Clear();
  EXPECT_EQ(FSingle.GetTaxDue(FTiers, true, Currency(20000), 2, 0, FNotes), Currency(2152));
  EXPECT_EQ(FSingle.TaxableIncome(), Currency(20000));
  // Additional allowances count only in a year that uses them, and may go below zero.
  FSingle.SetAddAllow(300);
  FYear.SetAddAllow(true);
  FTiers.Clear();
  EXPECT_EQ(FSingle.GetTaxDue(FTiers, false, Currency(1500), 2, 1, FNotes), Currency(0));
  EXPECT_EQ(FSingle.TaxableIncome(), Currency(-300));
}

TEST(TaxStatusesTest, LookUpByAbbreviationFallsBackToNamesOfTwoOrMoreCharacters) {
  TTaxYear year(1, "2026");
  AddStatus(year, 1, "S", "Single", {});
  AddStatus(year, 2, "M", "Married", {}, false);
  TTaxStatuses& statuses = year.Statuses();
  EXPECT_EQ(statuses.GetStatusByAbbr("s")->StatusName(), "Single");
  EXPECT_EQ(statuses.GetStatusByAbbr("married")->StatusAbbr(), "M");
  EXPECT_EQ(statuses.GetStatusByAbbr("X"), nullptr);
  EXPECT_TRUE(statuses.FindStatusByName("MARRIED"));
  TNamedIDList list;
  statuses.GetStatusList(list);
  EXPECT_EQ(list, (TNamedIDList{{"Single", 1}}));
  statuses.GetStatusAbbrList(list, true);
  EXPECT_EQ(list, (TNamedIDList{{"S", 1}, {"M", 2}}));
  EXPECT_EQ(statuses.DefaultStatus()->StatusID(), 1);
}

TEST(TaxYearsTest, DefaultAndActiveYearRules) {
  TTaxTable table(5);
  TTaxYears& years = table.Years();
  EXPECT_EQ(years.DefaultYearIdx(), -1);
  EXPECT_EQ(years.ActiveYear(), nullptr);
  years.Add(810, "2020");
  years.Add(816, "Current");
  years.Add(812, "2022");
  // Without a default the highest ID becomes it.
  EXPECT_EQ(years.DefaultYearIdx(), 1);
  EXPECT_EQ(years.DefaultYearID(), 816);
  EXPECT_EQ(years.ActiveYear()->TaxYearID(), 816);
  years.SetActiveYearIdx(99);
  EXPECT_EQ(years.ActiveYearIdx(), 1);
  years.SetActiveYearID(812);
  EXPECT_EQ(years.ActiveYearIdx(), 2);
  EXPECT_FALSE(table.UsingDefaultYear());
  years.SetActiveYearID(999);
  EXPECT_EQ(years.ActiveYear()->TaxYearID(), 816);
  EXPECT_TRUE(table.UsingDefaultYear());
  years.SetDefaultYearID(810);
  years.SortByYear();
  std::vector<int> ids;
  for (const TTaxYear* y : years) ids.push_back(y->TaxYearID());
  EXPECT_EQ(ids, (std::vector<int>{810, 816, 812}));
  TTaxYear outsider(1, "x");
  years.SetDefaultYear(&outsider);
  EXPECT_EQ(years.DefaultYearID(), 816);  // chosen again
}

TEST(TaxYearsTest, PromptSettersTrimBlanksAndControlCharacters) {
  TTaxYear year(1, "2026");
  year.SetStatusPrompt("  Filing Status\t\r\n");
  EXPECT_EQ(year.StatusPrompt(), "Filing Status");
  EXPECT_FALSE(year.HasCustomPrompts());
}

class TaxTablesTest : public ::testing::Test {
protected:
  TFixtureTaxLibrary FLibrary = FederalFixtureLibrary();
  TTaxTables FTables{&FLibrary};
};

TEST_F(TaxTablesTest, LoadsOnFirstUseAndRedirectsHiddenTables) {
  FLibrary.Tables[120] = [](TTaxTable& t) {
    t.SetTableName("Old");
    t.SetVisible(false);
    t.SetRedirectID(121);
  };
  FLibrary.Tables[122] = [](TTaxTable& t) { t.SetVisible(false); };
  TTaxTable* federal = FTables.FederalTable();
  EXPECT_EQ(federal->TableName(), "Federal Withholding");
  EXPECT_EQ(FTables.GetTaxTableByID(88), federal);
  EXPECT_EQ(FLibrary.Loads, 1);
  TTaxTable* unknown = FTables.GetTaxTableByID(77);
  EXPECT_TRUE(unknown->TableName().empty());
  EXPECT_TRUE(unknown->Years().IsEmpty());
  EXPECT_EQ(FTables.ValidTaxTableID(120), 121);
  EXPECT_EQ(FTables.ValidTaxTableID(122), -1);
  EXPECT_EQ(FTables.ValidTaxTableID(88), 88);
  EXPECT_TRUE(FTables.TaxTableExists(federal));
  EXPECT_EQ(FTables.RemoveByID(88), 0);
  EXPECT_EQ(FTables.RemoveByID(88), -1);
}

TEST_F(TaxTablesTest, NamesAndStatesComeFromTheLibraryUnchanged) {
  TNamedIDList names;
  FTables.GetTaxTableNames(true, true, names);
  EXPECT_EQ(names, (TNamedIDList{{"Pennsylvania", 116}, {"visible only", 0}}));
  EXPECT_TRUE(FTables.GetStateIDValid(116));
  EXPECT_FALSE(FTables.GetStateIDValid(88));
}

TEST_F(TaxTablesTest, StatusNamesMapByFourRules) {
  FLibrary.Tables[90] = [](TTaxTable& t) {
    TTaxYear& year = t.Years().Add(1, "2026");
    AddStatus(year, 1, "S", "Single", {});
    AddStatus(year, 2, "MFS", "Married Filing Separately", {});
    AddStatus(year, 3, "M", "Married Filing Jointly", {});
    AddStatus(year, 4, "H", "Head of Household", {});
    AddStatus(year, 5, "QW", "Qualifying Surviving Spouse", {});
  };
  struct TCase {
    const char* Text;
    const char* Name;
  };
  for (const TCase& c : std::vector<TCase>{{"married filing jointly", "Married Filing Jointly"},  // name
                                           {"MFS/other", "Married Filing Separately"},            // abbreviation
                                           {"household", "Head of Household"},                    // contained
                                           {"Quiet", "Qualifying Surviving Spouse"},              // first letter
                                           {"Widow", "Widow"}}) {                                 // unmatched
    EXPECT_EQ(FTables.GetStatusName(90, c.Text), c.Name) << c.Text;
  }
  EXPECT_EQ(FTables.GetStatusName(77, "Single"), "Single");
}

}  // namespace
}  // namespace kivu::test
