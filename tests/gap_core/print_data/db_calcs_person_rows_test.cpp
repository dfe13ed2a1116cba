// The client-data rows of a person, read through plGapPersonInfo.
#include "db_calcs_fixture.h"

#include <vector>

namespace kivu::test {
namespace {

struct DBCalcsPersonRowsTest : DBCalcsHousehold {
  DBCalcsPersonRowsTest() { Client().SetRaises(3); }
};

TEST_F(DBCalcsPersonRowsTest, ASingleClientsSection) {
  DM->PreparePrint();
  const std::vector<std::string> expected = {
      "D | Personal | Date of Birth | 6/15/1962",
      "D | Personal | Current Age | 63 Years, 9 Months",
      "D | Income | Gross Income per Paycheck | $3,000 Semi-Monthly",
      "D | Income | Estimated Annual Raise* | 3%",
      "D | Income | Check Number for Raise | 1",
      "D | Retirement | Retirement Age | 65",
      "D | Retirement | End of Month to Retire | June",
      "D | Retirement | Calculated Age* | 65 Years",
      "D | Retirement | Calculated Date* | 6/30/2027",
      "D | Retirement | Life Expectancy Method | Specify Age (90)",
      "N | Social Security | Social Security not included in calculation | group 0",
      "D | Retirement Plan Data | Retirement Plan | (None)",
      "2 | Age and Date Calculations* |  | Today | Retirement",
      "2 | Age and Date Calculations* | Date | 3/15/2026 | 6/30/2027",
      "2 | Age and Date Calculations* | Ann's Age | 63y 9m | 65y",
      "2 | Age and Date Calculations* | Ann's Life Expectancy (Age) | 90y | 90y",
      "2 | Age and Date Calculations* | Years until Retirement | 1y 3m | ",
  };
  EXPECT_EQ(Rows("Ann's Data"), expected);
  // No spouse: neither spouse rows nor a spouse section.
  EXPECT_TRUE(Rows("Spouse's Data").empty());
  // The table heading row is marked and drawn without a bottom line.
  for (int i = 0; i < DM->plGapPersonInfo.RecordCount(); ++i)
    if (Text(DM->plGapPersonInfo, i, "Data1") == "Today") {
      EXPECT_TRUE(Field(DM->plGapPersonInfo, i, "IsHeaderRow").AsBoolean());
      EXPECT_FALSE(Field(DM->plGapPersonInfo, i, "DrawBottomLine").AsBoolean());
      EXPECT_TRUE(Field(DM->plGapPersonInfo, i, "Data").IsNull());  // not a data row
    }
}

TEST_F(DBCalcsPersonRowsTest, PayPeriodsWithoutANameAreCounted) {
  Client().SetPayPerYear(10);
  DM->PreparePrint();
  const std::vector<std::string> income = RowsUnder("Ann's Data", "Income");
  ASSERT_GE(income.size(), 2u);
  EXPECT_EQ(income[0], "D | Income | Gross Income per Paycheck | $3,000");
  EXPECT_EQ(income[1], "D | Income | Number of Pay Periods per Year | 10");
}

TEST_F(DBCalcsPersonRowsTest, AReductionInTheRetirementYearIsNotNoted) {
  TSocialSecurityAct& ss = SS(csClient);
  ss.SetStartMethod(sssmManualAge);
  ss.SetManualStartAge(67);
  ss.SetValueMethod(ssvmFRAToday);
  ss.SetManualValue(Currency(2000));
  ss.SetReduceInRetirement(true);
  ss.SetReducePercent(25);
  ss.SetReduceYear(2027);  // Ann retires in 2027
  DM->PreparePrint();
  std::vector<std::string> rows = RowsUnder("Ann's Data", "Social Security");
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0], "D | Social Security | Payments Start At | Specified Age");
  EXPECT_EQ(rows[1], "D | Social Security | Age to Start Payments | 67 Years");
  EXPECT_EQ(rows[2], "D | Social Security | Value Method | Full Retirement Age Value in Today's Dollars");
  EXPECT_EQ(rows[3], "D | Social Security | Estimated Value | $2,000");
  EXPECT_EQ(rows[4].rfind("D | Social Security | Calculated Initial Monthly Value | $", 0), 0u);

  ss.SetReduceYear(2028);
  Settings().SetTaxMethod(rtmFlatTax);
  ss.SetPercentTaxable(85);
  DM->PreparePrint();
  rows = RowsUnder("Ann's Data", "Social Security");
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_EQ(rows[4], "D | Social Security | Percent Taxable | 85%");
  EXPECT_EQ(rows[5], "N | Social Security | In 2028 income from Social Security will be reduced by 25%. | group 2");
}

TEST_F(DBCalcsPersonRowsTest, ACalculatedBenefitExplainsTheEstimate) {
  TSocialSecurityAct& ss = SS(csClient);
  ss.SetStartMethod(sssmRetireAge);
  ss.SetValueMethod(ssvmCalculate);
  ss.SetNumIncomeYears(35);
  ss.SetPercentOfCalcValue(90);
  DM->PreparePrint();
  const std::vector<std::string> rows = RowsUnder("Ann's Data", "Social Security");
  ASSERT_GE(rows.size(), 5u);
  EXPECT_EQ(rows[0], "D | Social Security | Payments Start At | Retirement or 62 (Latter of)");
  EXPECT_EQ(rows[1].rfind("D | Social Security | Calculated Start Age | ", 0), 0u);
  EXPECT_EQ(rows[2], "D | Social Security | Value Method | Calculate");
  EXPECT_EQ(rows[3],
            "N | Social Security | The income for Social Security in retirement is estimated by the software.  The "
            "actual value may vary significantly.  A better estimate may be available from the Social Security "
            "Administration\xE2\x80\x99s website.  Assumes 35 Social Security Income Years. | group 0");
  EXPECT_EQ(rows[4], "D | Social Security | Percent of Calculated Value | 90%");
}

TEST_F(DBCalcsPersonRowsTest, ACoupleHasSpouseRowsInBothSections) {
  AddSpouse();
  SS(csSpouse).SetStartMethod(sssmManualAge);
  SS(csSpouse).SetManualStartAge(66);
  SS(csSpouse).SetValueMethod(ssvmSpecificValue);
  SS(csSpouse).SetManualValue(Currency(1500));
  DM->PreparePrint();
  const std::vector<std::string> ages = RowsUnder("Ann's Data", "Age and Date Calculations*");
  ASSERT_EQ(ages.size(), 7u);
  EXPECT_EQ(ages[3], "2 | Age and Date Calculations* | Bob's Age | 62y 1m | 63y 4m");
  EXPECT_EQ(ages[5].rfind("2 | Age and Date Calculations* | Bob's Life Expectancy (Age) | ", 0), 0u);
  const std::vector<std::string> bob = RowsUnder("Bob's Data", "Social Security");
  ASSERT_GE(bob.size(), 2u);
  EXPECT_EQ(bob[1], "D | Social Security | Includes Survivor Benefits | No");
  const std::vector<std::string> bobAges = RowsUnder("Bob's Data", "Age and Date Calculations*");
  ASSERT_EQ(bobAges.size(), 7u);
  EXPECT_EQ(bobAges[2], "2 | Age and Date Calculations* | Bob's Age | 62y 1m | 65y");
  EXPECT_EQ(bobAges[3].rfind("2 | Age and Date Calculations* | Ann's Age | 63y 9m | ", 0), 0u);
  // The person rows of each section carry the person's group.
  for (int i = 0; i < DM->plGapPersonInfo.RecordCount(); ++i) {
    if (Text(DM->plGapPersonInfo, i, "Header") != "Bob's Data") continue;
    if (Field(DM->plGapPersonInfo, i, "IsNotation").AsBoolean()) continue;
    EXPECT_EQ(Field(DM->plGapPersonInfo, i, "CS_ID").AsInteger(), 1) << i;
  }
  // Life expectancy in years, when the settings ask for it.
  PensionConfig.SetLifeExpectDisplayOption(ledoNumYears);
  DM->PreparePrint();
  EXPECT_EQ(RowsUnder("Ann's Data", "Age and Date Calculations*")[4].rfind(
                "2 | Age and Date Calculations* | Ann's Life Expectancy (Years) | 26y 3m | ", 0),
            0u);
}

}  // namespace
}  // namespace kivu::test
