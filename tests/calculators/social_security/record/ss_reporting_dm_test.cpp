#include "calculators/social_security/record/ss_reporting_dm.h"

#include <gtest/gtest.h>

#include <regex>

#include "calculators/social_security/record/ss_report_texts.h"
#include "datamodules/ss_settings.h"
#include "model/social_security/ss_calcs.h"
#include "reports/pipeline/detail_links.h"
#include "shared/month_boundaries.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/format.h"
#include "shared/test_dates.h"

namespace kivu {
namespace {

using test::D;

// A print run of the grid reports at the width of a portrait page.
TSSPrintRun GridRun(std::vector<int> aIDs = {1400, 1401}, double aWidth = 7.5) {
  TSSPrintRun run;
  run.ReportWidth = [aIDs, aWidth](int aID) -> std::optional<double> {
    if (std::find(aIDs.begin(), aIDs.end(), aID) == aIDs.end()) return std::nullopt;
    return aWidth;
  };
  return run;
}

// The fixture couple of the printed report: the client born in 1961 with a
// PIA of 2,000, the spouse born in 1963 with 1,200, no cost-of-living rise,
// calculated on 16 December 2026. Born on the 2nd, each is 62 for all of
// the month of the 62nd birthday, so the benefit at 62 is 60 months early.
struct SSReporting : ::testing::Test {
  ScopedFixedClock Clock{D(2026, 12, 16)};
  TSocialSecurityData Data;
  TSetupSocialSecurity Config;
  std::unique_ptr<TSocialSecurityCalcs> Calcs;
  bool Calculating = false;
  int PicturesAsked = 0;
  std::unique_ptr<TdmSSReporting> DM;

  void SetUp() override {
    Data.FCOLAMethod = ssimZero;
    Data.FScenarioFreq = sfAnnual;
    Data.Client().FFirstName = "Ann";
    Data.Client().SetDOB(D(1961, 1, 2));
    Data.Client().FSSIncomeFRA = Currency(2000);
    Data.Spouse().FFirstName = "Bob";
    Config.SetAlwaysReportHighIncome(false);
  }
  void AddSpouse() {
    Data.FIncludeSpouse = true;
    Data.Spouse().SetDOB(D(1963, 1, 2));
    Data.Spouse().FSSIncomeFRA = Currency(1200);
  }
  // Calculates and saves the generated scenarios at the indexes given.
  void Calculate(std::vector<int> aSaved) {
    Data.CalcPersons();
    Calcs = std::make_unique<TSocialSecurityCalcs>(&Data);
    Calcs->Calculate();
    TSSGenScenarios& list = Calcs->GeneratedScenarios();
    int id = 1;
    for (int i : aSaved) list.Items(i)->SetID(id++);
    Calcs->SaveGeneratedScenarios();
    DM = std::make_unique<TdmSSReporting>(
        &Data, Calcs.get(),
        std::vector<TSSPictureSource>{[this](const std::string&, int, int, TSSScenarios&, int, report::FieldPicture& aPicture) {
          ++PicturesAsked;
          aPicture = {report::FieldPicture::TKind::Bitmap, "png"};
          return true;
        }},
        [this] { return Calculating; });
    DM->SetConfig(&Config);
  }
  Variant Field(TdmSSReporting::TPipelineIndex aPipeline, int aRecord, const char* aField) {
    report::JitPipeline& p = DM->Pipeline(aPipeline);
    p.SetRecordIndex(aRecord);
    return p.GetFieldValue(aField);
  }
  std::string Text(TdmSSReporting::TPipelineIndex aPipeline, int aRecord, const char* aField) {
    return Field(aPipeline, aRecord, aField).ToString();
  }
  // The data row of that prompt, or null.
  const TTwoDataColumnItem* Row(const std::string& aPrompt) {
    for (const TTwoDataColumnItem* row : DM->ReportData())
      if (row->Prompt() == aPrompt) return row;
    return nullptr;
  }
};

TEST_F(SSReporting, SingleClientGetsOneValueRowsAndTheEngineAmounts) {
  Calculate({0, 2});
  ASSERT_TRUE(DM->PreparePrint());
  DM->BeforePrint(GridRun());
  ASSERT_EQ(DM->ReportScenarios().Count(), 2);
  EXPECT_TRUE(std::regex_match(DM->ScenarioDescrips()[0],
                               std::regex("Social Security income starts at age \\d+( and \\d+ months?)? \\(\\w+, \\d{4}\\) "
                                          "for a total distribution of \\$[0-9,]+\\.")))
      << DM->ScenarioDescrips()[0];
  // Worked by hand for a PIA of 2,000 and a full retirement age of 67: 60
  // months early lose 36 × 5/9 % + 24 × 5/12 % = 30 %; 36 months late gain 24 %.
  for (const auto& [prompt, value] : std::vector<std::pair<std::string, std::string>>{
           {"At Age 62", "$1,400"}, {"At FRA", "$2,000"}, {"At Age 70", "$2,480"}, {"Full Retirement Age (FRA)", ""},
           {"Date of Birth", "1/2/1961"}, {"Include Spouse in Illustration", "No"}}) {
    const TTwoDataColumnItem* row = Row(prompt);
    ASSERT_NE(row, nullptr) << prompt;
    if (!value.empty()) EXPECT_EQ(row->Value1(), value) << prompt;
  }
  for (const TTwoDataColumnItem* row : DM->ReportData()) EXPECT_EQ(row->Value2(), "") << row->Prompt();
  EXPECT_EQ(Text(TdmSSReporting::plSSData, 0, "ClientFRA"), "67y");
  EXPECT_TRUE(Field(TdmSSReporting::plSSData, 0, "SpouseName").IsNull());
  EXPECT_EQ(Field(TdmSSReporting::plSSData, 0, "ClientSSAge70Income").ToDouble(), 2480);
  EXPECT_EQ(Field(TdmSSReporting::plSSConfig, 0, "SSIncomeLimitYear").AsInteger(), 2026);
  EXPECT_EQ(Field(TdmSSReporting::plSSConfig, 0, "SSIncomeLimit").ToDouble(), 24480);
  EXPECT_EQ(Field(TdmSSReporting::plSSConfig, 0, "SSPreFRAIncomeLimit").ToDouble(), 65160);
  // Outside the records and for unknown names: nothing.
  EXPECT_TRUE(Field(TdmSSReporting::plSSConfig, 1, "SSIncomeLimitYear").IsNull());
  EXPECT_TRUE(Field(TdmSSReporting::plSSSData, 500, "Prompt").IsNull());
  EXPECT_TRUE(Field(TdmSSReporting::plSSData, 0, "NoSuchField").IsNull());
  EXPECT_EQ(DM->Pipeline(TdmSSReporting::plSSPersonData).RecordCount(), 1);
  EXPECT_TRUE(Field(TdmSSReporting::plSSPersonData, 1, "Name").IsNull());
}

TEST_F(SSReporting, CoupleSentenceNamesBothAndRowsCarryBothValues) {
  AddSpouse();
  Calculate({0});
  ASSERT_TRUE(DM->PreparePrint());
  DM->BeforePrint(GridRun());
  ASSERT_EQ(DM->ReportScenarios().Count(), 1);
  const std::string& sentence = DM->ScenarioDescrips()[0];
  EXPECT_NE(sentence.find("The client's Social Security income starts at age 6"), std::string::npos) << sentence;
  EXPECT_NE(sentence.find("The spouse's income starts at age 6"), std::string::npos) << sentence;
  EXPECT_EQ(Row("At Age 62")->Value2(), "$840");  // 1,200 less 30 %
  EXPECT_EQ(Row("Date of Birth")->Value2(), "1/2/1963");
  EXPECT_EQ(DM->Pipeline(TdmSSReporting::plSSPersonData).RecordCount(), 2);
  EXPECT_EQ(Text(TdmSSReporting::plSSPersonData, 1, "Name"), "Bob");
  EXPECT_NE(DM->SubstituteReportText("%FullRetireAge%").find("Ann's FRA is 67y; Bob's FRA is 67y"), std::string::npos);
  // Every step belongs to a person of its scenario.
  ASSERT_FALSE(DM->ActionDescrips().empty());
  for (const TScenaroActionDescrip& step : DM->ActionDescrips()) EXPECT_EQ(step.ScenarioID, 0);
}

TEST_F(SSReporting, EarningsHistoryRunsDownFiveColumnsAndFollowsItsPerson) {
  TSSClient& client = Data.Client();
  client.FBenefitMethod = ssbmHistoricalIncome;
  for (int year = 2000; year <= 2011; ++year) client.FEarnings.Add(year, Currency(year == 2005 ? 999999 : 40000));
  client.FEarnings.SetStartYear(2000);
  client.FEarnings.SetEndYear(2011);
  Calculate({});
  ASSERT_TRUE(DM->PreparePrint());
  DM->BeforePrint(GridRun());
  const TTwoDataColumnItem* header = Row("Ann's Social Security Benefit Projection Method");
  ASSERT_NE(header, nullptr);  // the separate form, also without a spouse
  const TSSHistoricalIncomeRows& rows = DM->HistoricalIncomeRows();
  ASSERT_EQ(rows.size(), 3u);
  const int expected[3][4] = {{2000, 2003, 2006, 2009}, {2001, 2004, 2007, 2010}, {2002, 2005, 2008, 2011}};
  for (int r = 0; r < 3; ++r) {
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(rows[r].GetYear(k), expected[r][k - 1]) << r << "/" << k;
    EXPECT_EQ(rows[r].GetYear(5), -1);
    EXPECT_TRUE(Field(TdmSSReporting::plSSHistoricalIncome, r, "Year5").IsNull());
  }
  EXPECT_EQ(Text(TdmSSReporting::plSSHistoricalIncome, 1, "Year4"), "2010");  // a text cell
  EXPECT_EQ(Text(TdmSSReporting::plSSHistoricalIncome, 2, "Footnote2"), "\u2020");  // above the wage base
  ASSERT_EQ(DM->HistoricalIncomeNotes().size(), 2u);

  // The detail walk: the three rows fall under their person's method row.
  report::JitPipeline& master = DM->Pipeline(TdmSSReporting::plSSSData);
  report::JitPipeline& detail = DM->Pipeline(TdmSSReporting::plSSHistoricalIncome);
  report::RecordBudget budget;
  int cursor = 0, owner = -1;
  for (int i = 0; i < master.RecordCount(); ++i) {
    master.SetRecordIndex(i);
    const report::DetailBlock block = report::NextDetailBlock(detail, cursor, budget);
    if (!block.Empty()) {
      EXPECT_EQ(block.End - block.First, 3);
      owner = i;
    }
  }
  ASSERT_GE(owner, 0);
  master.SetRecordIndex(owner);
  EXPECT_EQ(master.GetFieldValue("Prompt").ToString(), "Social Security Benefit Method");
}

TEST_F(SSReporting, GlossaryHasItsDefinitionsAndFooter) {
  Calculate({});
  Config.SetAdministrationWebAddress("www.ssa.gov");
  ASSERT_EQ(DM->Pipeline(TdmSSReporting::plSSDefs).RecordCount(), 29);
  for (int i = 0; i < 28; ++i) {
    const std::size_t length = Text(TdmSSReporting::plSSDefs, i, "Def").size();
    EXPECT_GE(length, 24u) << i;
    EXPECT_LE(length, 480u) << i;
    EXPECT_FALSE(Field(TdmSSReporting::plSSDefs, i, "IsFooter").AsBoolean());
  }
  EXPECT_EQ(Text(TdmSSReporting::plSSDefs, 14, "Def"), "See Full Retirement Age.");
  EXPECT_EQ(Text(TdmSSReporting::plSSDefs, 0, "WordAbbr"), "Average Indexed Monthly Earnings (AIME)");
  EXPECT_EQ(Text(TdmSSReporting::plSSDefs, 2, "WordAbbr"), "Base Years");
  EXPECT_TRUE(Field(TdmSSReporting::plSSDefs, 28, "IsFooter").AsBoolean());
  EXPECT_EQ(Text(TdmSSReporting::plSSDefs, 28, "Word"), "");
  const std::string footer = Text(TdmSSReporting::plSSDefs, 28, "Def");
  EXPECT_NE(footer.find("Administration's website at www.ssa.gov."), std::string::npos);
  EXPECT_TRUE(Field(TdmSSReporting::plSSDefs, 29, "Def").IsNull());
  // No text describes the repealed windfall and pension offsets as applying.
  std::string all = SSUnderstandingText() + SSTaxationText() + footer;
  for (const TSocialSecurityDef& def : SSDefinitions()) all += std::string(def.SSWord) + def.SSDef;
  for (const char* word : {"WEP", "GPO", "Windfall", "Pension Offset"})
    EXPECT_EQ(all.find(word), std::string::npos) << word;
}

TEST_F(SSReporting, TaxationAndExplanationCarryTheYearsLimitsAndPlaceholders) {
  Calculate({});
  Config.SetCalcAnalysis(sscaTimeValueMoney);
  Config.SetRetireCOLA(2.5);
  Config.SetRetireROR(4);
  ASSERT_TRUE(DM->PreparePrint());
  DM->BeforePrint(GridRun());
  const std::string tax = DM->BuildTaxationText();
  for (const char* phrase : {"In 2026,", "$24,480", "$65,160", "$1 for every $3", "$25,000", "$32,000", "$34,000", "$44,000"})
    EXPECT_NE(tax.find(phrase), std::string::npos) << phrase;
  const std::string text = DM->SubstituteReportText(SSUnderstandingText());
  for (const char* phrase : {"full benefit (67y)", "rate of 2.5%", "return of 4%", "This analysis uses Highest Present Value"})
    EXPECT_NE(text.find(phrase), std::string::npos) << phrase;
  EXPECT_EQ(text.find('%' + std::string("FullRetireAge")), std::string::npos);
  // Prepared for the report: tags become formatting, the figures stay.
  EXPECT_NE(DM->SSTaxation().find("65,160"), std::string::npos);
  EXPECT_EQ(DM->SSTaxation().find("<Bold>"), std::string::npos);
  EXPECT_TRUE(Field(TdmSSReporting::plSSConfig, 0, "IncludeROR").AsBoolean());
  EXPECT_EQ(Field(TdmSSReporting::plSSConfig, 0, "ROR").ToDouble(), 2.5);
}

TEST_F(SSReporting, HighestIncomeScenarioIsAReportCopyThatLeavesTheListsAlone) {
  Calculate({0, 1});
  TSSScenarios& saved = Calcs->SavedScenarios1();
  struct TSnapshot {
    int ID;
    std::string Name;
    double Income;
  };
  auto snapshot = [&](const TSSScenarios& aList) {
    std::vector<TSnapshot> items;
    for (const TSSScenario* s : aList) items.push_back({s->ID(), s->TagName(), s->LifetimeIncome()});
    return items;
  };
  const auto before = snapshot(saved);
  const auto generatedBefore = snapshot(Calcs->GeneratedScenarios());
  Config.SetAlwaysReportHighIncome(true);
  ASSERT_TRUE(DM->PreparePrint());
  ASSERT_EQ(DM->ReportScenarios().Count(), 3);
  const TSSScenario* high = Calcs->GeneratedScenarios().HighestIncome();
  EXPECT_DOUBLE_EQ(DM->ReportScenarios().Items(0)->LifetimeIncome(), high->LifetimeIncome());
  EXPECT_EQ(Text(TdmSSReporting::plSSScenarios, 0, "Name"), "Highest Total Cash Flow Scenario");
  EXPECT_EQ(DM->ReportScenarios().Items(0)->ID(), 3);  // above every saved ID
  for (const auto& list : {std::pair(snapshot(saved), before), std::pair(snapshot(Calcs->GeneratedScenarios()), generatedBefore)}) {
    ASSERT_EQ(list.first.size(), list.second.size());
    for (std::size_t i = 0; i < list.first.size(); ++i) {
      EXPECT_EQ(list.first[i].ID, list.second[i].ID);
      EXPECT_EQ(list.first[i].Name, list.second[i].Name);
    }
  }
  // Off: exactly the saved scenarios.
  Config.SetAlwaysReportHighIncome(false);
  ASSERT_TRUE(DM->PreparePrint());
  ASSERT_EQ(DM->ReportScenarios().Count(), 2);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Text(TdmSSReporting::plSSScenarios, i, "Name"), saved.Items(i)->TagName());
}

TEST_F(SSReporting, PreparingWhileCalculatingIsRefusedAndChangesNothing) {
  Calculate({0, 1});
  ASSERT_TRUE(DM->PreparePrint());
  Calculating = true;
  Config.SetAlwaysReportHighIncome(true);
  EXPECT_FALSE(DM->PreparePrint());
  EXPECT_EQ(DM->ReportScenarios().Count(), 2);
  EXPECT_EQ(DM->Pipeline(TdmSSReporting::plSSScenarios).RecordCount(), 2);
}

TEST_F(SSReporting, PicturesComeOnlyForTheirSlotsAndFields) {
  Calculate({0, 1});
  ASSERT_TRUE(DM->PreparePrint());
  DM->BeforePrint(GridRun());  // no template with a "dbimgSS" image
  report::JitPipeline& scenarios = DM->Pipeline(TdmSSReporting::plSSScenarios);
  scenarios.SetRecordIndex(0);
  EXPECT_TRUE(scenarios.GetFieldAsPicture("IncomeChart").Empty());
  EXPECT_EQ(PicturesAsked, 0);
  TSSPrintRun run = GridRun();
  run.ImageSlots = {{"dbimgSSScenario", 600, 300}, {"imgOther", 10, 10}};
  DM->BeforePrint(run);
  ASSERT_EQ(DM->ImageRects().size(), 1u);
  EXPECT_FALSE(scenarios.GetFieldAsPicture("IncomeChart").Empty());
  EXPECT_FALSE(scenarios.GetFieldAsPicture("incomechart").Empty());  // cached for the record
  EXPECT_EQ(PicturesAsked, 1);
  EXPECT_TRUE(scenarios.GetFieldAsPicture("Name").Empty());
  EXPECT_TRUE(DM->Pipeline(TdmSSReporting::plSSCalcs).GetFieldAsPicture("CompareIncomesChart").Empty());
  EXPECT_TRUE(DM->Pipeline(TdmSSReporting::plSSCalcs).GetFieldAsPicture("Other").Empty());
}

// ---- grids ----

TEST_F(SSReporting, AnnualGridPositionsFillTheReportWidth) {
  Calculate({0, 2});
  Config.Compare().SetGridMode(gmAnnual);
  Config.Compare().SetClientSpouseAges(true);
  ASSERT_TRUE(DM->PreparePrint());
  DM->BeforePrint(GridRun());
  const TSSIncomeGridReportRecords& grid = DM->IncomeGrid();
  EXPECT_EQ(grid.FColumnWidthsCommaText, "0,0.9677,2.1774,4.8387,7.5");
  EXPECT_EQ(grid.FHeaders, (std::vector<std::string>{"Year", "Ann", Calcs->SavedScenarios1().Items(0)->TagName(),
                                                     Calcs->SavedScenarios1().Items(1)->TagName()}));
  EXPECT_EQ(Field(TdmSSReporting::plSSIncomeGridRows, 0, "ColumnCount").AsInteger(), 2);  // the scenarios
  EXPECT_FALSE(Field(TdmSSReporting::plSSIncomeGridRows, 0, "ShowHeader").AsBoolean());
  // The footer's caption spans the label and age columns: its edge is the
  // edge of the first scenario column.
  ASSERT_EQ(grid.FFooterWidths.size(), 3u);
  EXPECT_NEAR(grid.FFooterWidths[0], 0.9 * 7.5 / 3.1, 1e-9);
  EXPECT_EQ(grid.FFooterColumnWidthsCommaText, "0,2.1774,4.8387,7.5");
  // Every calendar year with income has its row, and the last accumulated
  // value of each scenario equals its lifetime income.
  const TSSAccumGridReportRecords& accum = DM->AccumGrid();
  ASSERT_GT(accum.Count(), 0);
  const auto& last = accum.FRows.back().FIncomes;
  for (int i = 0; i < 2; ++i) {
    const TSSScenario& s = *Calcs->SavedScenarios1().Items(i);
    EXPECT_EQ(last[2 + i].FCaption, FormatNonZeroMoney(s.LifetimeIncome()));
    EXPECT_EQ(grid.FFooters[1 + i], FormatNonZeroMoney(s.LifetimeIncome()));
  }
  EXPECT_EQ(Field(TdmSSReporting::plSSAccumGridRows, 0, "ColumnCount").AsInteger(), 4);
  EXPECT_TRUE(Field(TdmSSReporting::plSSAccumGridColumns, static_cast<int>(accum.FColumns.size()) - 1, "ShowBottomLine").AsBoolean());
  EXPECT_TRUE(Field(TdmSSReporting::plSSIncomeGridColumns, 4, "ShowLeftLine").AsBoolean());  // opens row 1
  EXPECT_FALSE(Field(TdmSSReporting::plSSIncomeGridColumns, 5, "ShowLeftLine").AsBoolean());
}

TEST_F(SSReporting, MonthlyGridWithSpousePrintsTheSubHeaders) {
  AddSpouse();
  Calculate({0});
  Config.Compare().SetGridMode(gmMonthly);
  Config.Compare().SetClientSpouseAges(true);
  ASSERT_TRUE(DM->PreparePrint());
  DM->BeforePrint(GridRun({1401}));
  const TSSIncomeGridReportRecords& grid = DM->IncomeGrid();
  std::vector<std::string> captions;
  for (const TSSGridReportColumn& c : grid.FSubHeaders) captions.push_back(c.FCaption);
  EXPECT_EQ(captions, (std::vector<std::string>{"Date", "Ann", "Bob", "Ann", "Bob"}));
  EXPECT_EQ(grid.FHeaders[1], "Ages");
  EXPECT_TRUE(Field(TdmSSReporting::plSSIncomeGridRows, 0, "ShowHeader").AsBoolean());
  EXPECT_EQ(Field(TdmSSReporting::plSSIncomeGridRows, 0, "ColumnCount").AsInteger(), 1);  // one scenario, two persons
  EXPECT_EQ(Field(TdmSSReporting::plSSIncomeGridSubHeaders, 1, "RightLineStyle").AsInteger(), rlsDashed);
  EXPECT_EQ(Field(TdmSSReporting::plSSIncomeGridSubHeaders, 3, "RightLineStyle").AsInteger(), rlsDashed);
  EXPECT_EQ(Field(TdmSSReporting::plSSIncomeGridSubHeaders, 4, "RightLineStyle").AsInteger(), rlsSolid);
  EXPECT_TRUE(std::regex_match(grid.FRows.front().FIncomes[0].FCaption, std::regex("[A-Z][a-z]{2} \\d{4}")));
  EXPECT_NEAR(grid.FFooterWidths[0], grid.FColumnWidths[0] + grid.FColumnWidths[1] + grid.FColumnWidths[2], 1e-9);
}

TEST_F(SSReporting, GridsStayEmptyWithoutTheirReportsAndHoldHeadersWithoutScenarios) {
  Calculate({0});
  ASSERT_TRUE(DM->PreparePrint());
  DM->BeforePrint(GridRun({1386, 1391}));
  EXPECT_EQ(DM->Pipeline(TdmSSReporting::plSSIncomeGridHeaders).RecordCount(), 0);
  EXPECT_EQ(DM->Pipeline(TdmSSReporting::plSSAccumGridRows).RecordCount(), 0);
  EXPECT_EQ(DM->Pipeline(TdmSSReporting::plSSIncomeGridColumns).RecordCount(), 0);

  Calculate({});
  ASSERT_TRUE(DM->PreparePrint());
  DM->BeforePrint(GridRun());
  EXPECT_EQ(DM->IncomeGrid().FHeaders, (std::vector<std::string>{"Year", "Ann"}));
  EXPECT_EQ(DM->AccumGrid().FHeaders, (std::vector<std::string>{"Year", "Ann"}));
  EXPECT_EQ(DM->Pipeline(TdmSSReporting::plSSIncomeGridRows).RecordCount(), 0);
  EXPECT_EQ(DM->Pipeline(TdmSSReporting::plSSIncomeGridFooters).RecordCount(), 1);
}

TEST_F(SSReporting, IncomeEndingInJuneKeepsItsLastYearsRow) {
  // Born in January with a life expectancy of 80 years 5 months: the last payment in mid-2041.
  Data.Client().FLifeExpectAge = 80 + 5.0 / 12;
  Calculate({0});
  ASSERT_TRUE(DM->PreparePrint());
  DM->BeforePrint(GridRun());
  const TSSScenario& s = *Calcs->SavedScenarios1().Items(0);
  const int lastYear = YearOf(s.IncomeEndDate());
  int y = 0, m = 0, d = 0;
  DecodeDate(s.IncomeEndDate(), y, m, d);
  ASSERT_LT(m, 12);
  const TSSIncomeGridReportRecords& grid = DM->IncomeGrid();
  const auto& row = grid.FRows.back().FIncomes;
  EXPECT_EQ(row[0].FCaption, std::to_string(lastYear));
  EXPECT_EQ(row[2].FCaption, FormatNonZeroMoney(s.Client().Incomes().IncomeForYear(lastYear)));
  EXPECT_NE(row[2].FCaption, "");
  EXPECT_EQ(DM->AccumGrid().FRows.back().FIncomes[2].FCaption, grid.FFooters[1]);
}

TEST(SSReportGrids, ScaleColumnWidthsKeepsNarrowListsAndScalesWideOnes) {
  std::vector<double> narrow{0.25, 0.5};
  EXPECT_EQ(ScaleColumnWidths(narrow, 7.5), (std::vector<double>{0, 0.25, 0.75}));
  std::vector<double> wide{0.4, 0.5, 1.1, 1.1};
  EXPECT_EQ(PositionsCommaText(ScaleColumnWidths(wide, 7.5)), "0,0.9677,2.1774,4.8387,7.5");
  EXPECT_NEAR(wide[0], 0.4 * 7.5 / 3.1, 1e-12);
  EXPECT_EQ(FormatNonZeroMoney(0), "");
  EXPECT_EQ(FormatNonZeroMoney(1234.4), "$1,234");
}

}  // namespace
}  // namespace kivu
