// The retirement income need rows and the calculation rows printed last.
#include "db_calcs_fixture.h"

#include "engine/retire_budget_items.h"
#include "engine/retire_income_budget_model.h"
#include "engine/retire_income_models.h"
#include "pension/federal/fed_csrs_offset.h"
#include "pension/federal_account.h"

namespace kivu::test {
namespace {

// The 2026 single brackets of Rev. Proc. 2025-32 (the built-in table 42).
constexpr int k2026SingleTable = 42;

struct DBCalcsIncomeRowsTest : DBCalcsHousehold {
  TRetireIncomeModels& Models() { return Calcs->RetireValues().IncomeModels(); }
  template <class T>
  T& Model() {
    return static_cast<T&>(*Models().ModelOfClass(RetireNeedsModelClassOf<T>()));
  }
  std::vector<std::string> IncomeRows() { return Rows("Retirement Income"); }
};

TEST_F(DBCalcsIncomeRowsTest, EqualInflationRatesGiveOneRowWithoutSubheader) {
  Settings().SetPreRetireCOLA(3);
  Settings().SetRetireCOLA(3);
  PensionConfig.SetQG2COLAs(true);
  DM->PreparePrint();
  const std::vector<std::string> rows = IncomeRows();
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows[0], "D |  | Inflation* | 3.00%");

  // Two rates are shown apart when the settings ask for both.
  Settings().SetPreRetireCOLA(2.5);
  DM->PreparePrint();
  EXPECT_EQ(RowsUnder("Retirement Income", "Estimated Inflation*"),
            std::vector<std::string>{"D | Estimated Inflation* | During Retirement | 3.00%"});
  // A Quick Gap projection without the setting shows one.
  PensionConfig.SetQG2COLAs(false);
  DM->PreparePrint();
  EXPECT_EQ(IncomeRows()[0], "D |  | Inflation* | 3.00%");
}

// A typed rate reads as its four-decimal field shows it: two decimals, more
// only where the rate has them.
TEST_F(DBCalcsIncomeRowsTest, TheInflationRateReadsAsItsFieldShowsIt) {
  const struct {
    double Rate;
    const char* Shown;
  } cases[] = {{3, "3.00%"}, {2.5, "2.50%"}, {2.125, "2.125%"}, {2.4375, "2.4375%"}, {0, "0.00%"}};
  for (const auto& c : cases) {
    Settings().SetPreRetireCOLA(c.Rate);
    Settings().SetRetireCOLA(c.Rate);
    DM->PreparePrint();
    EXPECT_EQ(IncomeRows()[0], std::string("D |  | Inflation* | ") + c.Shown) << c.Rate;
  }
}

TEST_F(DBCalcsIncomeRowsTest, TwoHousingItemsOfDifferentPrioritiesShareOneBudgetRow) {
  Models().SetIncomeMethod(ritnmBudget);
  TRetireBudgetItems& items = Model<TRetireIncomeBudgetModel>().Items();
  items.Add(rbpDiscretionary, rbcHousing, rbdMortage, "Mortgage", Currency(200));
  items.Add(rbpEssential, rbcHousing, rbdMortage, "Mortgage", Currency(500));
  DM->PreparePrint();
  std::vector<std::string> budget;
  for (const std::string& row : Rows("Retirement Budget"))
    if (row.rfind("B |", 0) == 0) budget.push_back(row);
  ASSERT_EQ(budget.size(), 1u);
  EXPECT_EQ(budget[0], "B | Housing | Housing | Mortgage | Essential:$500; Discretionary:$200");
  EXPECT_NE(Rows("Retirement Budget")[0].find(
                " | Unless indicated differently, each budget item occurs monthly during retirement and uses the "
                "default inflation. | group 2"),
            std::string::npos);
}

struct DBCalcsTaxRowsTest : DBCalcsIncomeRowsTest {
  DBCalcsTaxRowsTest() {
    Settings().SetTaxMethod(rtmTaxWise);
    Settings().SetPreRetireCOLA(0);
    TRetireIncomeDollarModel& dollars = Model<TRetireIncomeDollarModel>();
    dollars.SetFedTaxMethod(ftmInternalModel);
    dollars.SetFedTaxModelID(k2026SingleTable);
    dollars.SetFedDeduct(Currency());
    dollars.SetStateTaxMethod(stmNone);
    dollars.SetClientIncome(Currency(3000));
  }
  std::vector<std::string> TaxRows() {
    std::vector<std::string> picked;
    for (const std::string& row : Rows("Taxation*"))
      if (row.rfind("X |", 0) == 0 || row.find("Tax Rate Change") != std::string::npos) picked.push_back(row);
    return picked;
  }
};

TEST_F(DBCalcsTaxRowsTest, AFactorFromTheFirstYearIsInEveryRateShown) {
  Model<TRetireIncomeDollarModel>().SetTaxFactorRate(rtfr120);
  Model<TRetireIncomeDollarModel>().SetTaxFactorYear(1);
  DM->PreparePrint();
  const std::vector<std::string> rows = TaxRows();
  ASSERT_GE(rows.size(), 3u);
  EXPECT_EQ(rows[0], "X | State Taxation | Income Range | Tax Rate");
  EXPECT_EQ(rows[1], "X | State Taxation | $0 - $12,400 | 12%");
  EXPECT_EQ(rows[2], "X | State Taxation | $12,400 - $50,400 | 14.4%");
  EXPECT_EQ(rows.back().rfind("X |", 0), 0u);  // no change row
}

TEST_F(DBCalcsTaxRowsTest, AFactorFromALaterYearKeepsTheRatesAndSaysWhen) {
  Model<TRetireIncomeDollarModel>().SetTaxFactorRate(rtfr120);
  Model<TRetireIncomeDollarModel>().SetTaxFactorYear(5);
  DM->PreparePrint();
  const std::vector<std::string> rows = TaxRows();
  ASSERT_GE(rows.size(), 3u);
  EXPECT_EQ(rows[1], "X | State Taxation | $0 - $12,400 | 10%");
  EXPECT_EQ(rows[2], "X | State Taxation | $12,400 - $50,400 | 12%");
  EXPECT_EQ(rows.back(), "D | State Taxation | Tax Rate Change | Rates increases by 20% in year 5");
}

// A CSRS Offset member of the program's own plan 441.
struct DBCalcsCSRSOffsetTest : DBCalcsSeedPlanHousehold {
  DBCalcsCSRSOffsetTest() { Client().SetDOE(EncodeDate(1985, 1, 1)); }
  TFederalAccount& Member(TRetirePerson& aPerson) {
    aPerson.SetPlanID(kCSRSOffsetPlanID);
    auto* act = dynamic_cast<TFederalAccount*>(aPerson.DBAct());
    TCSRSOffset& offset = act->CSRSOffset();
    offset.SetSSAge62(Currency(2000));
    offset.SetOffsetSSAge62(Currency(1500));
    offset.SetOffsetDate(EncodeDate(2015, 7, 1));  // 12 years by the end of June 2027
    return *act;
  }
};

TEST_F(DBCalcsCSRSOffsetTest, TheLesserOfTheTwoMethods) {
  Member(Client());
  DM->PreparePrint();
  const std::vector<std::string> expected = {
      "D |  | Method 1 | ",
      "D |  | Estimated Social Security at Age 62 | $2,000",
      "D |  | Social Security Benefit Attributed to Offset | -  $1,500",
      "D |  | Method 1 Result | $500",
      "D |  | Method 2 | ",
      "D |  | Estimated Social Security at Age 62 | $2,000",
      "D |  | Rounded CSRS Offset Service at Retirement | x  12",
      "D |  | 40 Quarters | \xC3\xB7 40",
      "D |  | Method 2 Result | $600",
      "D |  | CSRS Offset Value | ",
      "D |  | Lesser of Results from Method 1 and Method 2 | $500",
  };
  EXPECT_EQ(Rows("Calculations for CSRS Offset"), expected);
  const TGAClientReportRecords& rows = DM->PrintData().PersonInfo;
  const TGAClientReportRecord& last = *rows.Items(rows.Count() - 1);
  EXPECT_TRUE(last.IsHeaderRow);
  EXPECT_TRUE(last.DrawBottomLine);
  EXPECT_EQ(last.GDG, gdgCalcs);
  EXPECT_DOUBLE_EQ(last.PromptWidth, 2.5);
  EXPECT_FALSE(rows.Items(rows.Count() - 2)->DrawBottomLine);
  EXPECT_EQ(rows.Items(rows.Count() - 2)->ValueAlignment, TGAValueAlignment::taRightJustify);
}

TEST_F(DBCalcsCSRSOffsetTest, WithASpouseTheHeaderNamesThePerson) {
  AddSpouse();
  Member(Person(csSpouse));
  DM->PreparePrint();
  EXPECT_EQ(Rows("Calculations for CSRS Offset").size(), 0u);
  EXPECT_EQ(Rows("Bob's Calculations for CSRS Offset").size(), 11u);
}

}  // namespace
}  // namespace kivu::test
