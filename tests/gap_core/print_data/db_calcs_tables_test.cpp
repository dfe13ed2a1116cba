// The table pipelines: this year's need over the 2026 brackets, the
// retirement years and the Social Security earnings.
#include "db_calcs_fixture.h"

#include "model/tax/tax_table_tiers.h"

namespace kivu::test {
namespace {

// The 2026 single brackets of Rev. Proc. 2025-32 (the built-in table 42):
// 10 % to 12,400 and 12 % to 50,400. The full first bracket leaves 11,160
// after 1,240 of tax; the second holds 38,000 - 4,560 = 33,440 after tax.
constexpr int k2026SingleTable = 42;

struct DBCalcsTiersTest : DBCalcsHousehold {
  DBCalcsTiersTest() {
    Settings().SetTaxMethod(rtmTaxWise);
    Dollars().SetFedTaxMethod(ftmInternalModel);
    Dollars().SetFedTaxModelID(k2026SingleTable);
    Dollars().SetFedDeduct(Currency());
    Dollars().SetStateTaxMethod(stmNone);
  }
  TRetireIncomeDollarModel& Dollars() {
    return static_cast<TRetireIncomeDollarModel&>(*Calcs->RetireValues().IncomeModels().ModelOfClass(
        RetireNeedsModelClassOf<TRetireIncomeDollarModel>()));
  }
  void PrintWithAnnualNeed(double aAnnual) {
    Dollars().SetClientIncome(Currency(aAnnual / 12));
    DM->PreparePrint();
  }
  Currency Money(int aTier, const char* aField) { return Field(DM->plTaxBracketsThisYear, aTier, aField).AsCurrency(); }
};

TEST_F(DBCalcsTiersTest, TwentyFourThousandFillsTheFirstBracketAndPartOfTheSecond) {
  PrintWithAnnualNeed(24000);
  ASSERT_EQ(DM->plTaxBracketsThisYear.RecordCount(), 2);
  EXPECT_EQ(DM->plTaxValuesThisYear.RecordCount(), 1);
  EXPECT_DOUBLE_EQ(Field(DM->plTaxBracketsThisYear, 0, "TaxBracket").AsDouble(), 10);
  EXPECT_EQ(Money(0, "AfterTaxIncome"), Currency(11160));
  EXPECT_EQ(Money(0, "Taxes"), Currency(1240));
  EXPECT_DOUBLE_EQ(Field(DM->plTaxBracketsThisYear, 1, "TaxBracket").AsDouble(), 12);
  EXPECT_EQ(Money(1, "AfterTaxIncome"), Currency(12840));
  // 4,560 x 12,840 / 33,440 = 1,750.909…
  EXPECT_EQ(Money(1, "Taxes"), Currency(1750.91));
  EXPECT_EQ(Text(DM->plTaxBracketsThisYear, 0, "PercentOfIncome"), "46.5%");
  EXPECT_EQ(Text(DM->plTaxBracketsThisYear, 1, "PercentOfIncome"), "53.5%");

  report::Pipeline& totals = DM->plTaxValuesThisYear;
  EXPECT_DOUBLE_EQ(Field(totals, 0, "AfterTaxIncome").AsDouble(), 24000);
  EXPECT_EQ(Field(totals, 0, "FirstTierIncome").AsCurrency(), Currency(11160));
  EXPECT_DOUBLE_EQ(Field(totals, 0, "FirstTierTaxRate").AsDouble(), 10);
  // The top tier holds 53.5 % of the income, above the 2 % minimum: one top tier.
  EXPECT_EQ(Field(totals, 0, "TopTierCount").AsInteger(), 1);
  EXPECT_EQ(Text(totals, 0, "TaxTierCountDescrip"), "");
  EXPECT_EQ(Text(totals, 0, "TaxTierCountPlural"), "");
  EXPECT_DOUBLE_EQ(Field(totals, 0, "TopTierIncome").AsDouble(), 12840);
  EXPECT_NEAR(Field(totals, 0, "TopTaxTierTaxes").AsDouble(), 1750.91, 1e-9);
  EXPECT_EQ(Text(totals, 0, "LowerTaxTierText"), "is the lowest tax rate");
  EXPECT_EQ(Text(totals, 0, "TaxYear"), "2026");
  const std::string closing = Text(totals, 0, "UnderstandingClosing");
  EXPECT_NE(closing.find("Which tiers are funded with after-tax dollars?"), std::string::npos);
  EXPECT_NE(closing.find("there is $11,160 of income in the first tax tier that pays 10% taxation"), std::string::npos);
  EXPECT_NE(closing.find("pre-tax account could be taken\xE2\x80\x94is the lowest tax rate."), std::string::npos);
}

TEST_F(DBCalcsTiersTest, ANeedOfExactlyTheFirstBracketIsOneTier) {
  PrintWithAnnualNeed(11160);
  ASSERT_EQ(DM->plTaxBracketsThisYear.RecordCount(), 1);
  EXPECT_EQ(Money(0, "AfterTaxIncome"), Currency(11160));
  EXPECT_EQ(Money(0, "Taxes"), Currency(1240));
}

TEST_F(DBCalcsTiersTest, AShareOfTheFirstBracketIsTaxedInProportion) {
  PrintWithAnnualNeed(6000);
  ASSERT_EQ(DM->plTaxBracketsThisYear.RecordCount(), 1);
  EXPECT_EQ(Money(0, "AfterTaxIncome"), Currency(6000));
  // 1,240 x 6,000 / 11,160 = 666.666…
  EXPECT_EQ(Money(0, "Taxes"), Currency(666.67));
  // One tier holds all the income; 100 % is not below the 2 % minimum.
  EXPECT_EQ(Field(DM->plTaxValuesThisYear, 0, "TopTierCount").AsInteger(), 1);
  PensionConfig.SetTopTaxTierMinPercentIncome(101);
  DM->PreparePrint();
  EXPECT_EQ(Field(DM->plTaxValuesThisYear, 0, "TopTierCount").AsInteger(), 2);
  EXPECT_EQ(Text(DM->plTaxValuesThisYear, 0, "TaxTierCountDescrip"), "2");
  EXPECT_EQ(Text(DM->plTaxValuesThisYear, 0, "TaxTierCountPlural"), "s");
}

TEST_F(DBCalcsTiersTest, AZeroNeedIsOneTierOfZeros) {
  PrintWithAnnualNeed(0);
  ASSERT_EQ(DM->plTaxBracketsThisYear.RecordCount(), 1);
  EXPECT_EQ(Money(0, "AfterTaxIncome"), Currency());
  EXPECT_EQ(Money(0, "Taxes"), Currency());
}

TEST_F(DBCalcsTiersTest, NoEffectiveBracketsGiveNoTierAndNoCrash) {
  Dollars().SetFedTaxModelID(-77);  // no such table
  PrintWithAnnualNeed(24000);
  EXPECT_EQ(DM->plTaxBracketsThisYear.RecordCount(), 0);
  EXPECT_EQ(DM->plTaxValuesThisYear.RecordCount(), 0);
  EXPECT_TRUE(Field(DM->plTaxValuesThisYear, 0, "FirstTierIncome").IsNull());
  EXPECT_EQ(DM->TopTaxTierCount(), 1);
  // The closing text keeps its first two parts and leaves out the one about the first tier.
  EXPECT_NE(DM->TaxWiseUnderstandingClosing().find("Why not just save in a Roth account?"), std::string::npos);
  EXPECT_EQ(DM->TaxWiseUnderstandingClosing().find("simple rule of thumb"), std::string::npos);
  EXPECT_EQ(DM->TaxWiseUnderstandingClosing().find("%FirstTierIncome%"), std::string::npos);
}

TEST_F(DBCalcsTiersTest, AnotherTaxMethodLeavesNoTiersOfAnEarlierRun) {
  PrintWithAnnualNeed(24000);
  ASSERT_EQ(DM->plTaxBracketsThisYear.RecordCount(), 2);
  Settings().SetTaxMethod(rtmFlatTax);
  DM->PreparePrint();
  EXPECT_EQ(DM->plTaxBracketsThisYear.RecordCount(), 0);
  EXPECT_EQ(DM->plTaxValuesThisYear.RecordCount(), 0);
}

using DBCalcsRetireYearsTest = DBCalcsHousehold;

TEST_F(DBCalcsRetireYearsTest, YearsAnswerTheNeedAndTheSingleClientHasNoSpouseIncome) {
  DM->SetGridDisplayValues(rgdvAnnual);
  DM->PreparePrint();
  const int count = DM->plRetireYears.RecordCount();
  ASSERT_GT(count, 20);
  EXPECT_EQ(Text(DM->plRetireYears, 0, "DateTitle"), "Year");
  EXPECT_EQ(Text(DM->plRetireYears, 0, "Year"), "2027");
  EXPECT_EQ(Text(DM->plRetireYears, 5, "IncomeNeedTitle"), "<unassigned>");
  EXPECT_EQ(Text(DM->plRetireYears, count, "IncomeSourceTitle"), "<unassigned>");
  TRetireValuesTimePeriods& years = Calcs->RetireValues().AnnualValues();
  for (int i = 0; i < count; ++i) {
    EXPECT_TRUE(Field(DM->plRetireYears, i, "SpouseSS").IsNull());
    EXPECT_TRUE(Field(DM->plRetireYears, i, "SpousePension").IsNull());
    EXPECT_TRUE(Field(DM->plRetireYears, i, "ClientSS").IsNull());  // no Social Security here
    EXPECT_EQ(Field(DM->plRetireYears, i, "IncomeNeed").AsCurrency(), years.Items(i)->TotalNeed());
    EXPECT_EQ(Field(DM->plRetireYears, i, "IncomeShortfall").AsCurrency(), years.Items(i)->Shortfall());
  }
  // Without any income the whole need is short.
  EXPECT_GT(Field(DM->plRetireYears, 3, "IncomeShortfall").AsCurrency(), Currency());
  EXPECT_EQ(Field(DM->plRetireYears, 3, "IncomeShortfall").AsCurrency(),
            Field(DM->plRetireYears, 3, "IncomeNeed").AsCurrency());
  EXPECT_EQ(Field(DM->plRetireYears, 3, "OtherSourcesIncome").AsCurrency(), Currency());
}

TEST_F(DBCalcsRetireYearsTest, EarningsListTheClientsYearsThenTheSpouses) {
  AddSpouse();
  for (TClientSpouse cs : {csClient, csSpouse}) {
    SS(cs).SetStartMethod(sssmRetireAge);
    SS(cs).SetValueMethod(ssvmCalculate);
  }
  // Thirty years of the client's earnings, thirty-five of the spouse's.
  SS(csClient).SetNumIncomeYears(30);
  DM->PreparePrint();
  const int total = DM->plSSEarnings.RecordCount();
  ASSERT_EQ(total, 65);
  for (int i = 0; i < 30; ++i) EXPECT_EQ(Field(DM->plSSEarnings, i, "CS_ID").AsInteger(), 0) << i;
  EXPECT_EQ(Field(DM->plSSEarnings, 30, "CS_ID").AsInteger(), 1);
  for (int i = 30; i < total; ++i) EXPECT_EQ(Field(DM->plSSEarnings, i, "CS_ID").AsInteger(), 1) << i;
  EXPECT_GT(Field(DM->plSSEarnings, 29, "Year").AsInteger(), Field(DM->plSSEarnings, 30, "Year").AsInteger());
  EXPECT_TRUE(Field(DM->plSSEarnings, total, "Year").IsNull());
  // Years rise within each person's list.
  EXPECT_LT(Field(DM->plSSEarnings, 0, "Year").AsInteger(), Field(DM->plSSEarnings, 1, "Year").AsInteger());
  EXPECT_FALSE(Field(DM->plSSEarnings, 0, "Earnings").IsNull());
  // The details of the person of the current person record.
  DM->plGapClientSpouse.SetRecordIndex(1);
  EXPECT_NE(Text(DM->plSSDetails, 0, "EstimatedBenefitNotes").find("Your estimated monthly benefit amount"),
            std::string::npos);
  EXPECT_NE(Text(DM->plSSDetails, 0, "AIMEPIADescrip").find("AIME: $"), std::string::npos);
  // Not in the report: no earnings at all.
  PensionConfig.SetSSCalcDetailsIncludeInReport(false);
  DM->PreparePrint();
  EXPECT_EQ(DM->plSSEarnings.RecordCount(), 0);
}

}  // namespace
}  // namespace kivu::test
