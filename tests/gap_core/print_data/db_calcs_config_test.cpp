// The person records, the report settings record and the contribution
// limits of the gap report.
#include "db_calcs_fixture.h"

#include <set>

namespace kivu::test {
namespace {

using DBCalcsConfigTest = DBCalcsHousehold;

TEST_F(DBCalcsConfigTest, TheSpousesRecordNamesTheClientAsItsSpouse) {
  AddSpouse();
  GivePlan(csClient, kDBPlanID);
  DM->PreparePrint();
  report::Pipeline& persons = DM->plGapClientSpouse;
  EXPECT_EQ(Text(persons, 0, "Name"), "Ann");
  EXPECT_EQ(Text(persons, 0, "SpousesName"), "Bob");
  EXPECT_EQ(Field(persons, 1, "CS_ID").AsInteger(), 1);
  EXPECT_EQ(Text(persons, 1, "ClientSpouseName"), "Bob");
  EXPECT_EQ(Text(persons, 1, "SpousesName"), "Ann");
  EXPECT_EQ(Text(persons, 0, "PlanName"), "County Pension");
  EXPECT_EQ(Field(persons, 0, "RetirePlanType").AsInteger(), 1);
  // Bob has no plan.
  EXPECT_EQ(Text(persons, 1, "PlanName"), "Unassigned");
  EXPECT_EQ(Field(persons, 1, "RetirePlanType").AsInteger(), 0);
  EXPECT_EQ(Field(persons, 1, "ShowCalcSection").AsBoolean(), Field(persons, 1, "ShowSSDetailCalcs").AsBoolean());
  EXPECT_TRUE(Field(persons, 0, "ShowCalcSection").AsBoolean());
  // Bob's record shows Ann as his spouse, with her age at his retirement.
  EXPECT_EQ(Text(persons, 1, "CurrSpouseAge"), "63y 9m");
  EXPECT_EQ(Text(persons, 1, "RetireSpouseAge"), "66y 8m");
  EXPECT_EQ(Text(persons, 0, "CurrSpouseAge"), "62y 1m");
  EXPECT_EQ(Text(persons, 0, "MonthsToWait"), "12");
  EXPECT_EQ(Field(persons, 0, "RetireDate").AsDate(), EncodeDate(2027, 6, 30));
  EXPECT_EQ(Field(persons, 0, "CurrAnnualSalary").AsCurrency(), Currency(72000));
  EXPECT_EQ(Field(persons, 0, "PayPerYear").AsInteger(), 24);
  EXPECT_EQ(Text(persons, 0, "ReportTitle"), "Gap Analysis Report");
  PensionConfig.SetReportCaption(prtFedBeneAnalysis);
  EXPECT_EQ(Text(persons, 0, "ReportTitle"), "Federal Benefit Analysis");
  EXPECT_TRUE(Field(persons, 2, "Name").IsNull());
}

TEST_F(DBCalcsConfigTest, ARecordWithoutSpouseDataShowsNoSpouseAges) {
  DM->PreparePrint();
  EXPECT_EQ(Text(DM->plGapClientSpouse, 0, "CurrSpouseAge"), "N/A");
  EXPECT_EQ(Text(DM->plGapClientSpouse, 0, "RetireSpouseAge"), "N/A");
  EXPECT_EQ(Text(DM->plGapClientSpouse, 0, "SpousesName"), "Spouse");
  EXPECT_FALSE(Field(DM->plGapConfig, 0, "HasSpouseDOB").AsBoolean());
  EXPECT_FALSE(Field(DM->plGapConfig, 0, "ShowAddSavingsNote").AsBoolean());
}

TEST_F(DBCalcsConfigTest, TheAddSavingsFrequencyFollowsTheSettingAndThePayPeriods) {
  DM->PreparePrint();
  EXPECT_EQ(Field(DM->plGapClientSpouse, 0, "AddIncomeFrequenceMethod_ID").AsInteger(), 0);
  EXPECT_EQ(Field(DM->plGapConfig, 0, "ClientAddIncomeFrequenceMethod_ID").AsInteger(), 0);
  PensionConfig.SetAddSavingsFreq(asfPrePaycheck);
  EXPECT_EQ(Field(DM->plGapClientSpouse, 0, "AddIncomeFrequenceMethod_ID").AsInteger(), 1);
  EXPECT_EQ(Field(DM->plGapConfig, 0, "ClientAddIncomeFrequenceMethod_ID").AsInteger(), 1);
  Client().SetPayPerYear(12);
  EXPECT_EQ(Field(DM->plGapConfig, 0, "ClientAddIncomeFrequenceMethod_ID").AsInteger(), 0);
}

TEST_F(DBCalcsConfigTest, AnAveragePeriodWithoutNeedHasNoShortfallPercent) {
  Calcs->RetireValues().IncomeModels().PercentModel().SetFirstRetired(0);
  DM->PreparePrint();
  EXPECT_TRUE(Field(DM->plGapClientSpouse, 0, "AvgShortfallPercent").IsNull());
  EXPECT_FALSE(Field(DM->plGapClientSpouse, 0, "AvgShortfall").IsNull());
  Calcs->RetireValues().IncomeModels().PercentModel().SetFirstRetired(80);
  DM->PreparePrint();
  EXPECT_NEAR(Field(DM->plGapClientSpouse, 0, "AvgShortfallPercent").AsDouble(), 100, 1e-9);
  EXPECT_GT(Field(DM->plGapClientSpouse, 0, "AvgShortfall").AsCurrency(), Currency());
}

TEST_F(DBCalcsConfigTest, EightMonthsFromRetirementHasNoOneYearSavings) {
  // Ann retires at the end of November 2026.
  Client().SetDOB(EncodeDate(1961, 11, 15));
  Client().SetRetireMonth(11);
  DM->PreparePrint();
  EXPECT_EQ(Text(DM->plGapConfig, 0, "YearsUntilRetire"), "8 months");
  EXPECT_EQ(Text(DM->plGapConfig, 0, "AddMonthlySavingsOneYear"), "N/A");
  EXPECT_EQ(Text(DM->plGapConfig, 0, "AddRetireSavingsOneYear"), "N/A");
  EXPECT_GT(Field(DM->plGapConfig, 0, "AddMonthlySavings").AsCurrency(), Currency());
}

TEST_F(DBCalcsConfigTest, MoreThanAYearOutGivesTheOneYearSavingsAsMoney) {
  DM->PreparePrint();
  EXPECT_EQ(Text(DM->plGapConfig, 0, "YearsUntilRetire"), "1 year, 3 months");
  const std::string oneYear = Text(DM->plGapConfig, 0, "AddMonthlySavingsOneYear");
  ASSERT_FALSE(oneYear.empty());
  EXPECT_EQ(oneYear[0], '$');
  const Currency now = Field(DM->plGapConfig, 0, "AddMonthlySavings").AsCurrency();
  EXPECT_EQ(Field(DM->plGapConfig, 0, "AddRetireSavings").AsCurrency(), now);
  EXPECT_EQ(Field(DM->plGapConfig, 0, "TotalRetireSavings").AsCurrency(),
            Field(DM->plGapConfig, 0, "CurrRetireSavings").AsCurrency() + now);
  EXPECT_EQ(Field(DM->plGapConfig, 0, "RetireSavingsNeeded").AsCurrency(),
            Field(DM->plGapConfig, 0, "RetireSavingsBalance").AsCurrency() +
                Field(DM->plGapConfig, 0, "RetireAddSavingsNeeded").AsCurrency());
  EXPECT_TRUE(Field(DM->plGapConfig, 0, "HasShortfall").AsBoolean());
}

TEST_F(DBCalcsConfigTest, TheVerticalLayoutsGiveTheirSpacing) {
  struct TCase {
    TGapReportVertLayout Layout;
    double Spacing, Offset;
  } cases[] = {{grvlNormal, 1.0, 0.0313}, {grvlTight, 0.5, 0.015}, {grvlVeryTight, 0.2000000030, 0.005}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Layout);
    PensionConfig.SetReportVerticalLayout(c.Layout);
    EXPECT_NEAR(Field(DM->plGapConfig, 0, "VertcalSpacingFrac").AsDouble(), c.Spacing, 1e-10);
    EXPECT_DOUBLE_EQ(Field(DM->plGapConfig, 0, "OffsetTop").AsDouble(), c.Offset);
    EXPECT_DOUBLE_EQ(Field(DM->plGapConfig, 0, "OffsetBottom").AsDouble(), c.Offset);
  }
  EXPECT_NE(Field(DM->plGapConfig, 0, "VertcalSpacingFrac").AsDouble(), 0.2);
}

TEST_F(DBCalcsConfigTest, TheNeedSentenceFollowsTheIncomeMethod) {
  DM->PreparePrint();
  EXPECT_EQ(Text(DM->plGapConfig, 0, "RetireNeedText"), "80% of your pre-retirement income");
  AddSpouse();
  EXPECT_EQ(Text(DM->plGapConfig, 0, "RetireNeedText"),
            "80% of the the first retiree's income, 80% of your cominbed incomes and 60% for the survivor");
  Calcs->RetireValues().SetIncomeMethod(ritnmBudget);
  EXPECT_EQ(Text(DM->plGapConfig, 0, "RetireNeedText"),
            "80% of the the first retiree's income, 80% of your cominbed incomes and 60% for the survivor");
  EXPECT_TRUE(Field(DM->plGapConfig, 0, "HasSpouse").AsBoolean());
  EXPECT_TRUE(Field(DM->plGapConfig, 0, "ShowAddSavingsNote").AsBoolean());
  EXPECT_EQ(Text(DM->plGapConfig, 0, "SpouseName"), "Bob");
}

TEST_F(DBCalcsConfigTest, TheAdviserDescriptionIsTheDefaultUnlessACustomOneIsChosen) {
  EXPECT_EQ(Text(DM->plGapConfig, 0, "WQHCustomAdvisorDescrip").rfind("Dorvalia Financial Professionals put", 0), 0u);
  AgentSetup.WQHUseCustomAdvisorDescrip = true;
  AgentSetup.WQHCustomAdvisorDescrip = "Our own words.";
  EXPECT_EQ(Text(DM->plGapConfig, 0, "WQHCustomAdvisorDescrip"), "Our own words.");
  EXPECT_EQ(Text(DM->plGapConfig, 0, "RiskProflileRatesOfReturnPageNumber"), "N/A");
  EXPECT_TRUE(DM->plGapConfig.FindField("WQHCustomAdvisorDescrip"));
  EXPECT_EQ(Text(DM->plGapConfig, 0, "RetireChartIncomeAboveNeedMsg"), "");
  DM->SetRetireYearsChartShowIncomeAboveNeed(true);
  EXPECT_EQ(Text(DM->plGapConfig, 0, "RetireChartIncomeAboveNeedMsg"),
            "Income in Excess of the Need is not Displayed in the Chart");
}

// The published IRS limits for 2025 (Notice 2024-80) and 2026 (Notice 2025-67),
// and the IRA deduction phase-out starts of the same notices.
TEST_F(DBCalcsConfigTest, TheContributionLimitsAreThePublishedOnes) {
  report::Pipeline& limits = DM->plPlanContribLimits;
  limits.SetRecordIndex(-1);
  EXPECT_EQ(limits.GetFieldValue("CurrYear").AsInteger(), 2026);
  EXPECT_EQ(limits.GetFieldValue("PrevYear").AsInteger(), 2025);
  EXPECT_TRUE(limits.GetFieldValue("PlanName").IsNull());
  const std::string qualified = "401(k), 403(b), and Governmental 457(b) plans";
  const std::string phaseOut = "IRA AGI deduction phase-out starting at";
  struct TRow {
    std::string Plan, Descrip;
    double Limit2026, Limit2025;
  };
  const TRow rows[] = {
      {qualified, "Elective deferrals*", 24500, 23500},
      {qualified, "Catch-up contributions age 50 to 59 and age 64 and older", 8000, 7500},
      {qualified, "Catch-up contributions age 60 to 63", 11250, 11250},
      {qualified, "Defined contribution limits", 72000, 70000},
      {qualified, "Annual compensation", 360000, 350000},
      {"IRAs", "Contribution limit", 7500, 7000},
      {"IRAs", "Catch-up contributions (age 50+)", 1100, 1000},
      {phaseOut, "Joint return", 129000, 126000},
      {phaseOut, "Single or Head of Household", 81000, 79000},
      {"SEP", "Minimum compensation", 800, 750},
      {"SEP", "Maximum compensation", 360000, 350000},
      {"SIMPLE plans", "Maximum contribution", 17000, 16500},
      {"SIMPLE plans", "Catch-up contributions", 4000, 3500},
  };
  ASSERT_EQ(limits.RecordCount(), 13);
  for (int i = 0; i < 13; ++i) {
    SCOPED_TRACE(rows[i].Descrip);
    EXPECT_EQ(Text(limits, i, "PlanName"), rows[i].Plan);
    EXPECT_EQ(Text(limits, i, "Descrip"), rows[i].Descrip);
    EXPECT_DOUBLE_EQ(Field(limits, i, "CurrLimit").AsDouble(), rows[i].Limit2026);
    EXPECT_DOUBLE_EQ(Field(limits, i, "PrevLimit").AsDouble(), rows[i].Limit2025);
    EXPECT_EQ(Field(limits, i, "CurrYear").AsInteger(), 2026);
  }
  EXPECT_TRUE(Field(limits, 13, "CurrLimit").IsNull());
  EXPECT_EQ(Field(limits, 13, "PrevYear").AsInteger(), 2025);
}

TEST_F(DBCalcsConfigTest, TheModuleDeclaresItsEighteenPipelines) {
  const report::PipelineDecls decls = TdmDBCalcs::Declarations();
  ASSERT_EQ(decls.size(), 18u);
  std::set<std::string> names;
  for (const report::PipelineDecl& decl : decls) names.insert(decl.Name);
  EXPECT_EQ(names.size(), 18u);
  ASSERT_EQ(DM->Pipelines().size(), 18u);
  for (report::JitPipeline* pipe : DM->Pipelines()) {
    SCOPED_TRACE(pipe->Name());
    EXPECT_TRUE(names.count(pipe->Name()));
  }
  EXPECT_EQ(DM->plNotations.Master(), &DM->plGapClientSpouse);
  EXPECT_EQ(DM->plSSEarnings.MasterKeyField(), "CS_ID");
  EXPECT_EQ(DM->plDBCostOptions.Master(), &DM->plDBCostYears);
  EXPECT_EQ(DM->plDBCostOptions.MasterKeyField(), "ClientSpouse_ID");
  EXPECT_EQ(DM->plGapPersonInfo.Master(), nullptr);
  EXPECT_EQ(DM->plPlanContribLimits.RecordCount(), 13);
  EXPECT_EQ(DM->plGapConfig.RecordCount(), 1);
  EXPECT_TRUE(DM->PipelineSet().Find("PLGAPCONFIG"));
}

}  // namespace
}  // namespace kivu::test
