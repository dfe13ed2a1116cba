// The data section of the risk-profile report: the persons' short
// description, their plan and investment rows without calculated values,
// and the report assumptions; and the allocation charts of that report.
#include "db_calcs_fixture.h"

#include <map>
#include <optional>

#include "engine/retire_income_dollar_model.h"
#include "engine/retire_income_models.h"
#include "gap_core/settings/gap_chart_config.h"
#include "pension/db_account.h"
#include "gap_core/print_data/alloc_chart.h"
#include "gap_core/print_data/db_plan_row_texts.h"
#include "shared/amount_texts.h"

namespace kivu::test {
namespace {

const char* const kClosing =
    "* Factors used for rates of return, inflation and taxation, if illustrated, are estimates only and actual "
    "rates will most likely differ significantly from illustrated values.";

struct DBCalcsRiskProfileRowsTest : DBCalcsHousehold {
  TFixedRiskProfile Profile;
  TRiskQuestionnaire Questionnaire{41, "Plan Advisory"};

  std::vector<std::string> RiskRows(const std::string& aHeader) { return Rows(DM->plGARiskProfilePersonInfo, aHeader); }
  bool HasRiskRow(const std::string& aHeader, const std::string& aRow) {
    const std::vector<std::string> rows = RiskRows(aHeader);
    return std::find(rows.begin(), rows.end(), aRow) != rows.end();
  }
};

TEST_F(DBCalcsRiskProfileRowsTest, ASingleClientWithoutARiskProfile) {
  Settings().SetRetireCOLA(2.5);
  DM->PreparePrint();
  const std::vector<std::string> person = {
      "D | Personal | Date of Birth | 6/15/1962",
      "D | Personal | Gross Income per Paycheck | $3,000 Semi-Monthly",
      "D | Personal | Assumed Annual Raise | 0.00%",
      "D | Personal | Retirement Age | " + ShortYears(Client().RetireAgeDbl()),
      "D | Personal | Life Expectancy Method | Specify Age (90)",
      "D | Personal | Life Expectancy Age | " + LongYears(Client().RetireLifeExpectAgeCalc()),
      "N | Social Security | Social Security not included in calculation | group 0",
      "D | Retirement Plan Data | Retirement Plan | (None)",
  };
  std::vector<std::string> rows = RiskRows("Ann's Data");
  ASSERT_GE(rows.size(), person.size());
  EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + person.size()), person);

  const std::vector<std::string> assumptions = {
      "D | Portfolio Assumptions | Risk Profile | N/A",
      "D |  | Pre-Retirement Rate of Return* | N/A",
      "D |  | Retirement Rate of Return* | N/A",
      "D |  | Inflation* | 2.50%",
      "D | Retirement Income | Percent of Retirement Income | 80.00%",
      std::string("N | Retirement Income | ") + kClosing + " | group 2",
  };
  EXPECT_EQ(RiskRows("Report Assumptions"), assumptions);
  // The investments follow the persons, without rates of return.
  EXPECT_FALSE(RiskRows("Retirement Investments").empty());
  for (const std::string& row : RiskRows("Retirement Investments"))
    EXPECT_EQ(row.find("Prior to Retirement*"), std::string::npos) << row;

  const TGAClientReportRecords& records = DM->PrintData().RiskProfileData;
  const TGAClientReportRecord* closing = records.Items(records.Count() - 1);
  EXPECT_FALSE(closing->DrawLeftLine);
  EXPECT_FALSE(closing->DrawRightLine);
  EXPECT_FALSE(closing->DrawBottomLine);
  EXPECT_EQ(DM->plGARiskProfilePersonInfo.RecordCount(), records.Count());
}

TEST_F(DBCalcsRiskProfileRowsTest, TheSelectedProgramNeedsTheFirmAndItsReportType) {
  Calcs->SetRiskProfile(&Profile);
  Calcs->SetQuestionnaire(&Questionnaire);
  const std::string program = "D | Portfolio Assumptions | Selected Program | Plan Advisory";
  struct TCase {
    TCompanySelection Company;
    TRiskProfileReportType ReportType;
    bool Shown;
  };
  const TCase cases[] = {{csDorvalia, rprtRetail, false},
                         {csFelnhart, rprtRetail, false},
                         {csDorvalia, rprtFelnhart, false},
                         {csFelnhart, rprtFelnhart, true}};
  for (const TCase& c : cases) {
    AgentSetup.Company = c.Company;
    PensionConfig.SetRiskProfileReportType(c.ReportType);
    DM->PreparePrint();
    EXPECT_EQ(HasRiskRow("Report Assumptions", program), c.Shown) << c.Company << " " << c.ReportType;
    EXPECT_TRUE(HasRiskRow("Report Assumptions", "D | Portfolio Assumptions | Risk Profile | Moderate"));
    EXPECT_TRUE(HasRiskRow("Report Assumptions", "D |  | Pre-Retirement Rate of Return* | 6% until retirement"));
    EXPECT_TRUE(HasRiskRow("Report Assumptions", "D |  | Retirement Rate of Return* | 4%"));
    EXPECT_EQ(DM->IsFelnhartPlanAdvisory(), c.ReportType == rprtFelnhart);
  }
  Questionnaire.ID = 40;
  EXPECT_FALSE(DM->IsFelnhartPlanAdvisory());
  Calcs->SetQuestionnaire(nullptr);
  EXPECT_FALSE(DM->IsFelnhartPlanAdvisory());
  Calcs->SetRiskProfile(nullptr);
}

TEST_F(DBCalcsRiskProfileRowsTest, TheRatesUseTheSmallestYearsUntilRetirement) {
  AddSpouse();
  Client().SetRetireAgeInt(70);  // Ann now retires after Bob
  Calcs->SetRiskProfile(&Profile);
  DM->PreparePrint();
  ASSERT_LT(Calcs->Spouse().YearsUntilRetire(), Client().YearsUntilRetire());
  EXPECT_DOUBLE_EQ(Profile.AskedYearsOut, Calcs->Spouse().YearsUntilRetire());
  Calcs->SetRiskProfile(nullptr);
}

TEST_F(DBCalcsRiskProfileRowsTest, TheIncomeNeedOfACoupleByModel) {
  AddSpouse();
  DM->PreparePrint();
  const std::vector<std::string> percent = {"D | Retirement Income | First retirement | 80.00%",
                                            "D | Retirement Income | Both retired | 80.00%",
                                            "D | Retirement Income | Survivor  | 60.00%"};
  std::vector<std::string> rows = RiskRows("Report Assumptions");
  ASSERT_GE(rows.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(rows.end() - 4, rows.end() - 1), percent);

  TRetireIncomeModels& models = Calcs->RetireValues().IncomeModels();
  models.SetIncomeMethod(ritnmDollar);
  auto& dollars = static_cast<TRetireIncomeDollarModel&>(
      *models.ModelOfClass(RetireNeedsModelClassOf<TRetireIncomeDollarModel>()));
  dollars.SetFirstRetireIncome(Currency(5000));
  dollars.SetBothRetiredIncome(Currency(6000));
  dollars.SetSurvivorIncome(Currency(4000));
  DM->PreparePrint();
  const std::vector<std::string> dollar = {
      "D | Retirement Monthly Income | First Retirement | $5,000",
      "D | Retirement Monthly Income | Both Retired | $6,000",
      "D | Retirement Monthly Income | Survivor  | $4,000",
      "N | Retirement Monthly Income | Income values are in today's dollar values | group 2",
  };
  rows = RiskRows("Report Assumptions");
  EXPECT_EQ(std::vector<std::string>(rows.end() - 5, rows.end() - 1), dollar);
  EXPECT_TRUE(HasRiskRow("Bob's Data", "N | Social Security | Social Security not included in calculation | group 1"));
}

TEST_F(DBCalcsRiskProfileRowsTest, SocialSecurityAndServiceRowsOfAPersonWithAPension) {
  Client().SetDOE(EncodeDate(2001, 9, 1));
  GivePlan(csClient, kDBPlanID);
  SS(csClient).SetStartMethod(sssmRetireAge);
  const std::string service = "D | Personal | Years of Service at Retirement | " + LongYears(Client().RetireYOS());
  DM->PreparePrint();
  EXPECT_TRUE(HasRiskRow("Ann's Data", service));
  EXPECT_TRUE(HasRiskRow("Ann's Data", "D | Social Security | Payments Start At | " + SS(csClient).StartAgeDescrip()));
  EXPECT_TRUE(HasRiskRow("Ann's Data",
                         "D | Social Security | Estimated Value | " + MoneyText(SS(csClient).InitialValue())));
  // The plan rows come without calculations: the print run lists each account once.
  EXPECT_TRUE(HasRiskRow("Ann's Data", "D | Retirement Plan Data | Retirement Plan | County Pension"));
  EXPECT_EQ(DM->plDBNormalData.RecordCount(), 1);

  PensionConfig.SetRiskProfileReportType(rprtFelnhart);
  DM->PreparePrint();
  EXPECT_FALSE(HasRiskRow("Ann's Data", service));
}

TEST_F(DBCalcsRiskProfileRowsTest, ThePipelineReadsAtItsOwnRecord) {
  DM->PreparePrint();
  DM->plGapPersonInfo.SetRecordIndex(5);
  DM->plGARiskProfilePersonInfo.SetRecordIndex(0);
  EXPECT_EQ(DM->plGARiskProfilePersonInfo.GetFieldValue("Prompt").AsString(), "Date of Birth");
  EXPECT_EQ(DM->plGARiskProfilePersonInfo.GetFieldValue("Header").AsString(), "Ann's Data");
  DM->plGARiskProfilePersonInfo.SetRecordIndex(DM->plGARiskProfilePersonInfo.RecordCount());
  EXPECT_TRUE(DM->plGARiskProfilePersonInfo.GetFieldValue("Prompt").IsNull());
}

}  // namespace
}  // namespace kivu::test

namespace kivu::test {
namespace {

// The allocation charts of the risk-profile report.
struct DBCalcsAllocChartTest : DBCalcsRiskProfileRowsTest {
  DBCalcsAllocChartTest() {
    Profile.Portfolio.Name = "Balanced";
    Profile.Portfolio.Description = "a Balanced Investor";
    for (const char* fund : {"Stocks", "Bonds", "Cash", "Real Estate", "Gold", "Commodities"})
      Profile.Portfolio.Funds.push_back({fund, 1.0 / 6});
    Calcs->SetRiskProfile(&Profile);
  }
  ~DBCalcsAllocChartTest() override { Calcs->SetRiskProfile(nullptr); }
};

TEST_F(DBCalcsAllocChartTest, TheRetailDonutTakesTheFiveColoursInTurnAndNoTitle) {
  PensionConfig.SetRiskProfileReportType(rprtRetail);
  int drawn = 0;
  std::optional<TAllocChart> chart;
  EXPECT_FALSE(DM->GetGraphic("allocdefault", [&](const TAllocChart& aChart) {
    ++drawn;
    chart = aChart;
  }));
  ASSERT_EQ(drawn, 1);
  EXPECT_EQ(chart->Style, acsDonut);
  EXPECT_EQ(chart->Title, "");
  ASSERT_EQ(chart->Slices.size(), 6u);
  EXPECT_EQ(chart->Slices[0].Color, RGB(75, 120, 184));
  EXPECT_EQ(chart->Slices[4].Color, RGB(248, 209, 46));
  EXPECT_EQ(chart->Slices[5].Color, chart->Slices[0].Color);
  EXPECT_EQ(chart->Slices[3].Name, "Real Estate");
  EXPECT_DOUBLE_EQ(chart->Slices[3].Weight, 1.0 / 6);
  // Ann is 1.3 years from retirement: the portfolio for 2 years out.
  EXPECT_EQ(Profile.AskedPortfolioYears, 2);
  EXPECT_FALSE(DM->AllocChart("AllocationChart").has_value());
}

TEST_F(DBCalcsAllocChartTest, TheInstitutionalPieTakesTheAccountColoursAndAWrappedTitle) {
  PensionConfig.SetRiskProfileReportType(rprtInstitutional);
  const std::optional<TAllocChart> chart = DM->AllocChart("AllocDefault");
  ASSERT_TRUE(chart.has_value());
  EXPECT_EQ(chart->Style, acsPie);
  EXPECT_EQ(chart->Title, "Balanced");
  EXPECT_TRUE(chart->WrapTitle);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(chart->Slices[i].Color, ChartConfig.AccountColorByIndex(i)) << i;
  EXPECT_EQ(DM->AllocChart("AllocRecommended")->Title, "Asset Allocation for a Balanced Investor");
}

TEST_F(DBCalcsAllocChartTest, TheFirmsAdvisoryProgramDrawsADonutWithATitle) {
  PensionConfig.SetRiskProfileReportType(rprtFelnhart);
  Calcs->SetQuestionnaire(&Questionnaire);
  std::optional<TAllocChart> chart = DM->AllocChart("AllocDefault");
  ASSERT_TRUE(chart.has_value());
  EXPECT_EQ(chart->Style, acsDonut);
  EXPECT_EQ(chart->Title, "Balanced");
  EXPECT_TRUE(chart->WrapTitle);
  Calcs->SetQuestionnaire(nullptr);
  EXPECT_EQ(DM->AllocChart("AllocDefault")->Style, acsPie);
}

TEST_F(DBCalcsAllocChartTest, AFamilyPortfolioDrawsTheFamilyOfTheGraphic) {
  Profile.Portfolio.FundFamilyBased = true;
  Profile.Portfolio.Families.push_back({rfftRecommended, {{"Target 2030", 1.0}}});
  EXPECT_FALSE(DM->AllocChart("AllocDefault").has_value());
  const std::optional<TAllocChart> chart = DM->AllocChart("AllocRecommended");
  ASSERT_TRUE(chart.has_value());
  ASSERT_EQ(chart->Slices.size(), 1u);
  EXPECT_EQ(chart->Slices[0].Name, "Target 2030");
  Profile.Portfolio.Families.back().Funds.clear();
  EXPECT_FALSE(DM->AllocChart("AllocRecommended").has_value());
}

TEST(WrapChartTitleTest, LinesBreakAtTheRightBlank) {
  // Each text's width: the table's, else 10 pixels a character.
  const auto widths = [](std::map<std::string, int> aTable) {
    return [aTable](const std::string& aText) {
      const auto found = aTable.find(aText);
      return found != aTable.end() ? found->second : static_cast<int>(aText.size()) * 10;
    };
  };
  EXPECT_EQ(WrapChartTitle(100, widths({}), "Short"), "Short\r");
  EXPECT_EQ(WrapChartTitle(100, widths({}), "Unbreakablewordwiderthanthechart"), "Unbreakablewordwiderthanthechart\r");
  const std::string title = "w1 w2 w3 w4";
  // 40 and 55 lie below 60% of the width; 120 is too wide: back to the second blank.
  EXPECT_EQ(WrapChartTitle(100, widths({{"w1", 40}, {"w1 w2", 55}, {"w1 w2 w3", 120}, {title, 200}}), title),
            "w1 w2\rw3 w4\r");
  // 70 is the first at or above 60%: the line ends there.
  EXPECT_EQ(WrapChartTitle(100, widths({{"w1", 40}, {"w1 w2", 70}, {"w1 w2 w3", 95}, {title, 200}}), title),
            "w1 w2\rw3 w4\r");
}

}  // namespace
}  // namespace kivu::test
