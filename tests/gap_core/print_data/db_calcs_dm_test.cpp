// The print run of the gap report module: record counts, notations, the
// disclaimers, and runs after the projection changed.
#include "db_calcs_fixture.h"

#include "model/accounts/act_notations.h"

namespace kivu::test {
namespace {

using DBCalcsDMTest = DBCalcsHousehold;

const std::string kStart =
    "*- Rates of return are hypothetical and are not for predicting performance or imply that past performance will "
    "reoccur. These figures are estimates only and are based on information provided by you and do not represent "
    "guaranteed returns by your retirement system, Social Security, or any other source. Actual values may be "
    "significantly different. Required minimum distribution (RMD) rules applicable to qualified plans may apply. ";
const std::string kEnd =
    "You should consult with your tax advisor to determine the impact taxes and RMD rules may have on your "
    "particular situation. You should contact your retirement system benefits office for an official estimate of "
    "your pension income and all available income options.";

TEST_F(DBCalcsDMTest, ASingleClientHasOneRecordAndOwnsEveryNotation) {
  GivePlan(csClient, kDBPlanID);
  Calcs->RetireValues().MonthlyAvgs();  // the accounts compute their notations
  Client().DefaultPensionAct()->Notations().AddNotation(7001, "Service is projected.");
  DM->PreparePrint();
  EXPECT_EQ(DM->plGapClientSpouse.RecordCount(), 1);
  ASSERT_GE(DM->plNotations.RecordCount(), 1);
  EXPECT_EQ(DM->ClientNotationCount(), DM->plNotations.RecordCount());
  for (int i = 0; i < DM->plNotations.RecordCount(); ++i) {
    EXPECT_EQ(Field(DM->plNotations, i, "CS_ID").AsInteger(), 0);
    EXPECT_EQ(Text(DM->plNotations, i, "Number"), std::to_string(i + 1) + ")");
  }
}

TEST_F(DBCalcsDMTest, ACoupleNumbersNotationsPerPerson) {
  AddSpouse();
  GivePlan(csClient, kDBPlanID);
  GivePlan(csSpouse, kDBPlanID);
  // The print run tries the defined-benefit options, which computes the
  // accounts and their notations afresh: count them afterwards.
  DM->PreparePrint();
  const TRetireActNotations& clientNotes = Client().DefaultPensionAct()->Notations();
  const TRetireActNotations& spouseNotes = Person(csSpouse).DefaultPensionAct()->Notations();
  const int clientCount = clientNotes.Count() + 1;  // and the percent-of-primary note of the plan's options
  const int spouseCount = spouseNotes.Count() + 1;

  EXPECT_EQ(DM->plGapClientSpouse.RecordCount(), 2);
  ASSERT_EQ(DM->plNotations.RecordCount(), clientCount + spouseCount);
  EXPECT_EQ(DM->ClientNotationCount(), clientCount);
  EXPECT_EQ(Text(DM->plNotations, 0, "Number"), "1)");
  EXPECT_EQ(Text(DM->plNotations, clientCount - 1, "Number"), std::to_string(clientCount) + ")");
  EXPECT_EQ(Text(DM->plNotations, clientCount, "Number"), "1)");
  EXPECT_EQ(Field(DM->plNotations, clientCount, "CS_ID").AsInteger(), 1);
  EXPECT_EQ(Text(DM->plNotations, clientCount + spouseCount - 1, "Number"), std::to_string(spouseCount) + ")");
  EXPECT_EQ(Text(DM->plNotations, clientCount - 1, "Note"),
            "The \"Benefit Multiplier\" is the percent of the Final Average Salary the client will receive their first "
            "year of retirement. Its value is taken from the plan document.");
  // Any other field answers 1.
  EXPECT_EQ(Field(DM->plNotations, 0, "Whatever").AsInteger(), 1);
}

TEST_F(DBCalcsDMTest, EveryListPipelineIsNullOutsideItsRecords) {
  AddSpouse();
  Settings().SetTaxMethod(rtmTaxWise);
  GivePlan(csClient, kDBPlanID);
  DM->PreparePrint();
  struct TProbe {
    report::Pipeline* Pipe;
    const char* Field;
  };
  const TProbe probes[] = {
      {&DM->plGapClientSpouse, "Name"},     {&DM->plGapPersonInfo, "Prompt"},
      {&DM->plGARiskProfilePersonInfo, "Prompt"}, {&DM->plNotations, "Note"},
      {&DM->plRetireYears, "IncomeNeed"},   {&DM->plTaxBracketsThisYear, "Taxes"},
      {&DM->plSSEarnings, "Year"},          {&DM->plPlanContribLimits, "PlanName"},
  };
  for (const TProbe& probe : probes) {
    SCOPED_TRACE(probe.Pipe->Name());
    EXPECT_TRUE(Field(*probe.Pipe, -1, probe.Field).IsNull());
    EXPECT_TRUE(Field(*probe.Pipe, probe.Pipe->RecordCount(), probe.Field).IsNull());
  }
  EXPECT_GT(DM->plRetireYears.RecordCount(), 0);
  EXPECT_FALSE(Field(DM->plRetireYears, 0, "IncomeNeed").IsNull());
  // Unknown names are Null inside the list too.
  EXPECT_TRUE(Field(DM->plGapPersonInfo, 0, "NoSuchField").IsNull());
  EXPECT_TRUE(Field(DM->plGapConfig, 0, "NoSuchField").IsNull());
}

TEST_F(DBCalcsDMTest, EachTaxMethodHasItsDisclaimer) {
  struct TCase {
    TRetireTaxMethod Method;
    const char* Middle;
  } cases[] = {
      {rtmNone, "Taxation is not taken into consideration."},
      {rtmFlatTax,
       "Taxation is average taxation for each retirement year and is for illustration purposes only. Actual "
       "taxation may differ significantly."},
      {rtmTaxWise,
       "Tax brackets and taxation are estimates only and are for illustration purposes only. Actual taxation "
       "may differ significantly."},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Method);
    Settings().SetTaxMethod(c.Method);
    DM->PreparePrint();
    EXPECT_EQ(DM->ReportDisclaimer(), kStart + c.Middle + " " + kEnd);
    EXPECT_EQ(Text(DM->plGapConfig, 0, "Disclaimer"), kStart + c.Middle + " " + kEnd);
  }
}

TEST_F(DBCalcsDMTest, ADefinedBenefitPlanAddsTheEstimatesSentence) {
  Settings().SetTaxMethod(rtmFlatTax);
  GivePlan(csClient, kDBPlanID);
  DM->PreparePrint();
  const std::string tail =
      " Calculated values from defined benefit plans are estimates only. Actual values may differ substantially.";
  ASSERT_GT(DM->ReportDisclaimer().size(), tail.size());
  EXPECT_EQ(DM->ReportDisclaimer().substr(DM->ReportDisclaimer().size() - tail.size()), tail);
  EXPECT_EQ(DM->ReportDisclaimer(),
            kStart +
                "Taxation is average taxation for each retirement year and is for illustration purposes only. "
                "Actual taxation may differ significantly. " +
                kEnd + tail);
}

TEST_F(DBCalcsDMTest, ASecondRunShowsTheChangedProjectionOnly) {
  DM->PreparePrint();
  const int rows = DM->plGapPersonInfo.RecordCount();
  const int years = DM->plRetireYears.RecordCount();
  ASSERT_GT(rows, 0);
  const auto retireAgeRow = [&]() -> std::string {
    for (int i = 0; i < DM->plGapPersonInfo.RecordCount(); ++i)
      if (Text(DM->plGapPersonInfo, i, "Prompt") == "Retirement Age") return Text(DM->plGapPersonInfo, i, "Data");
    return "<missing>";
  };
  EXPECT_EQ(retireAgeRow(), "65");

  Client().SetRetireAgeInt(67);
  DM->PreparePrint();
  EXPECT_EQ(DM->plGapPersonInfo.RecordIndex(), 0);  // back on its first record
  EXPECT_EQ(DM->plGapPersonInfo.RecordCount(), rows);
  EXPECT_EQ(retireAgeRow(), "67");
  EXPECT_EQ(DM->plRetireYears.RecordCount(), years - 2);
}

TEST_F(DBCalcsDMTest, RebuiltPeriodListsPrintTwiceWithTheNewPeriods) {
  DM->SetGridDisplayValues(rgdvMonthly);
  DM->PreparePrint();
  const int months = DM->plRetireYears.RecordCount();
  ASSERT_GT(months, 24);
  EXPECT_EQ(Text(DM->plRetireYears, 1, "Year"), "7/2027");
  // Fewer months: a run that kept the first list would read past the new one.
  Client().SetRetireLifeExpectAgeData(80);
  Client().SetRetireAgeInt(66);
  DM->PreparePrint();
  const int fewer = DM->plRetireYears.RecordCount();
  EXPECT_LT(fewer, months);
  EXPECT_EQ(Text(DM->plRetireYears, 1, "Year"), "7/2028");
  for (int i = 0; i < months; ++i) {
    const Variant need = Field(DM->plRetireYears, i, "IncomeNeed");
    EXPECT_EQ(need.IsNull(), i >= fewer) << i;
  }
  EXPECT_EQ(Text(DM->plRetireYears, 0, "DateTitle"), "Date");
}

}  // namespace
}  // namespace kivu::test

namespace kivu::test {
namespace {

TEST(PayFrequencyNameTest, NamesTheFiveFrequenciesOnly) {
  const std::pair<int, const char*> cases[] = {{12, "Monthly"},  {13, "Quad-Weekly"}, {24, "Semi-Monthly"},
                                               {26, "Bi-Weekly"}, {52, "Weekly"},      {10, ""},
                                               {0, ""},           {-12, ""}};
  for (const auto& [pays, name] : cases) EXPECT_EQ(PayFrequencyName(pays), name) << pays;
}

TEST_F(DBCalcsDMTest, WithoutARiskProfileNoAllocationChartIsHandedOn) {
  int drawn = 0;
  EXPECT_FALSE(DM->GetGraphic("AllocDefault", [&](const TAllocChart&) { ++drawn; }));
  EXPECT_EQ(drawn, 0);
}

}  // namespace
}  // namespace kivu::test

namespace kivu::test {
namespace {

TEST_F(DBCalcsDMTest, SettingsNobodyRegisteredAreTheBuiltInDefaults) {
  TdmDBCalcs own(*Calcs, TDBCalcsSettings{});
  own.PreparePrint();
  EXPECT_EQ(Field(own.plGapConfig, 0, "ReportOrder").AsInteger(), 0);
  EXPECT_DOUBLE_EQ(Field(own.plGapConfig, 0, "VertcalSpacingFrac").AsDouble(), 1.0);
  EXPECT_EQ(own.plGapClientSpouse.RecordCount(), 1);
}

}  // namespace
}  // namespace kivu::test
