// The gap report templates of the report store over the report data of a
// small household, rendered to PDF and read back.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "datamodules/master_report_pipelines.h"
#include "reports/engine/pdf_device.h"
#include "reports/engine/report_renderer.h"
#include "reports/engine/report_template.h"
#include "gap_core/results/db_option_household.h"
#include "pension/dc_account.h"
#include "plans/plan/db_options.h"
#include "plans/plan/pension_plan.h"
#include "gap_core/print_data/db_calcs_fixture.h"
#include "gap_core/print_data/db_option_cost_print_dm.h"
#include "gap_core/print_data/db_plan_value_dm.h"
#include "gap_core/print_data/scenario_compare_print_dm.h"
#include "gap_core/scenarios/gap_scenario_config.h"
#include "gap_core/scenarios/scenario_apply.h"
#include "gap_core/scenarios/scenario_capture.h"
#include "gap_core/settings/pension_config.h"
#include "settings/report_defs.h"
#include "shared/rtl/format.h"
#include "report_test_support.h"
#include "support/build_paths.h"

namespace kivu::test {
namespace {

report::Template GapTemplate(const std::string& aFile) {
  std::ifstream in(std::string(kivu::test::SourceTreeFolder()) + "/data/reports/templates/" + aFile, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return report::Template::Parse(bytes, aFile);
}

// pdftotext -layout spreads words over columns and lines and writes ligatures
// as one character; compare on plain letters and single blanks.
std::string Plain(std::string aText) {
  for (const auto& [ligature, letters] : {std::pair<std::string, std::string>{"\xEF\xAC\x80", "ff"},
                                          {"\xEF\xAC\x81", "fi"},
                                          {"\xEF\xAC\x82", "fl"},
                                          {"\xEF\xAC\x83", "ffi"},
                                          {"\xEF\xAC\x84", "ffl"}})
    for (std::size_t at; (at = aText.find(ligature)) != std::string::npos;) aText.replace(at, ligature.size(), letters);
  for (char& c : aText)
    if (c == '\n') c = ' ';
  for (std::size_t at; (at = aText.find("  ")) != std::string::npos;) aText.erase(at, 1);
  return aText;
}

// The main data module's pipelines the gap templates read, with the default
// report definition unless told otherwise.
report::PipelineDecls GapTemplateDeclarations() {
  report::PipelineDecls decls = TdmDBCalcs::Declarations();
  for (const report::PipelineDecl& decl : MasterReportDeclarations()) decls.push_back(decl);
  return decls;
}

std::string RenderGapTemplatePdf(TdmDBCalcs& aDM, const std::string& aFile, report::test::ScratchDir& aDir,
                                 const TReportDef& aStyle = TReportDefs::DefaultDef()) {
  const report::Template tpl = GapTemplate(aFile);
  const std::vector<std::string> faults = report::CheckTemplateContract(tpl, GapTemplateDeclarations());
  EXPECT_TRUE(faults.empty()) << aFile << ": " << (faults.empty() ? "" : faults.front());
  report::Report run;
  run.AddSection(tpl);
  report::PipelineSet pipes = aDM.PipelineSet();
  TOnDemandPipeline style("plReportDef", [&aStyle](std::string_view f) { return ReportDefStyleValue(aStyle, f); });
  pipes.Add(style);
  return aDir.WriteFile(aFile + ".pdf", report::RenderPdf(run.Run(pipes), {}));
}

std::string RenderGapTemplate(TdmDBCalcs& aDM, const std::string& aFile, report::test::ScratchDir& aDir) {
  return report::test::PdfText(RenderGapTemplatePdf(aDM, aFile, aDir));
}

// Pixels close to the colour on the first page.
int PixelsNear(const QImage& aPage, QColor aColor) {
  int count = 0;
  for (int y = 0; y < aPage.height(); ++y)
    for (int x = 0; x < aPage.width(); ++x) {
      const QColor c = aPage.pixelColor(x, y);
      if (std::abs(c.red() - aColor.red()) + std::abs(c.green() - aColor.green()) + std::abs(c.blue() - aColor.blue()) < 40)
        ++count;
    }
  return count;
}

class GapReportTemplates : public DBCalcsHousehold {
protected:
  std::string Render(const std::string& aFile) { return RenderGapTemplate(*DM, aFile, FDir); }
  report::test::ScratchDir FDir;
};

TEST_F(GapReportTemplates, EachReportShowsItsDataForTheHousehold) {
  GivePlan(csClient, kDBPlanID);
  AddSpouse();
  DM->PreparePrint();
  struct Case {
    const char* File;
    std::vector<std::string> Phrases;  // in this order
  };
  const Case cases[] = {
      {"1175_gap_client_data.kvr",
       {"Gap Analysis Client Data", "Retirement plan: County Pension", "Retirement: 6/30/2027", "Ann's Data",
        "Personal", "Date of Birth", "6/15/1962", "Retirement: 2/28/2029", "Bob's Data", "2/10/1964"}},
      {"1182_gap_retirement_overview.kvr",
       {"Retirement Overview", "County Pension", "6/30/2027", "Average shortfall", "Bob", "Savings"}},
      {"1327_gap_contribution_limits.kvr", {"Retirement Plan Contribution Limits", "Plan", "Limit"}},
      {"1362_gap_disclosure.kvr",
       {"Retirement Gap Disclosure", "Calculated values from defined benefit plans are estimates only.",
        "How these figures were made"}},
      // Without a risk profile the assumptions read "N/A".
      {"1368_gap_risk_profile.kvr",
       {"Personal Retirement Plan", "Ann's Data", "Date of Birth", "6/15/1962", "Bob's Data", "Report Assumptions",
        "Risk Profile", "N/A", "Asset Allocation"}},
  };
  for (const Case& c : cases) {
    const std::string text = Plain(Render(c.File));
    std::string missing;
    EXPECT_TRUE(report::test::InOrder(text, c.Phrases, &missing)) << c.File << ": " << missing << "\n" << text;
  }
}

TEST_F(GapReportTemplates, TheOverviewListsTheEstimatedValuesOfADefinedContributionAccount) {
  GivePlan(csClient, kDCPlanID);
  auto& act = *dynamic_cast<TDCAccount*>(Client().DefaultPensionAct());
  act.SetActBalance(Currency(50000));
  DM->PreparePrint();
  const std::string balance = Text(DM->plDCValues, 1, "Value1");
  ASSERT_EQ(Text(DM->plDCValues, 1, "Prompt"), "Balance at Retirement");
  const std::string text = Plain(Render("1182_gap_retirement_overview.kvr"));
  std::string missing;
  EXPECT_TRUE(report::test::InOrder(text,
                                    {"Retirement Overview", "Ann", "Estimated \"" + act.Name() + "\" Account Values",
                                     "Balance at Retirement " + balance,
                                     "Estimated Additional Savings Required to Solve the Retirement Shortfall",
                                     "Savings"},
                                    &missing))
      << missing << "\n" << text;
}

// The reports draw in the colours of the active report definition: a title
// colour nothing else uses shows up, and a definition without it draws none.
TEST_F(GapReportTemplates, TitlesAndLinesTakeTheReportDefinitionsColours) {
  DM->PreparePrint();
  TReportDef style = TReportDefs::DefaultDef();
  const QColor magenta(255, 0, 255);
  style.TitleFontColor = 0xFF00FF;   // colour references are blue-green-red
  style.TitleLineColor = 0xFF00FF;
  const QImage themed =
      report::test::PdfPageImage(RenderGapTemplatePdf(*DM, "1327_gap_contribution_limits.kvr", FDir, style), 1, 50, FDir);
  ASSERT_FALSE(themed.isNull());
  EXPECT_GT(PixelsNear(themed, magenta), 50);
  report::test::ScratchDir other;
  const QImage plain = report::test::PdfPageImage(
      RenderGapTemplatePdf(*DM, "1327_gap_contribution_limits.kvr", other), 1, 50, other);
  ASSERT_FALSE(plain.isNull());
  EXPECT_EQ(PixelsNear(plain, magenta), 0);
  // The default definition's green title colour (red 5F, green BB, blue 46).
  EXPECT_GT(PixelsNear(plain, QColor(0x5F, 0xBB, 0x46)), 50);
}

// The options report on the program's example plan with its survivor options.
TEST(GapPlanOptionsTemplate, ShowsThePrimaryCalculationAndEachOptionWithItsMonthlyBenefit) {
  DBOptionHousehold household;
  TDBAccount& act = *household.DBAct();
  for (TDBPlanOption* option : act.DBPlan()->Options())
    option->SetVisible(option->Name() == "Joint and Survivor 50%");
  act.Changed();
  TdmDBCalcs dm(*household.Calcs, TDBCalcsSettings{});
  dm.PreparePrint();
  ASSERT_EQ(dm.PrintData().DBOptions.Count(), 2);
  const TDBOptionToPrint& primary = *dm.PrintData().DBOptions.Items(0);
  ASSERT_TRUE(primary.IsPrimary);
  report::test::ScratchDir dir;
  const std::string text = Plain(RenderGapTemplate(dm, "1178_gap_plan_options.kvr", dir));
  const std::string benefit = FormatFloat("$#,##0", primary.BothValue.ToDouble());
  std::string missing;
  EXPECT_TRUE(report::test::InOrder(text,
                                    {"Retirement Plan Options", "Annual benefit", "Option", "Monthly benefit",
                                     primary.Name + " " + benefit + " ", "N/A N/A", "Joint and Survivor 50%",
                                     "Retirement", "Monthly value"},
                                    &missing))
      << missing << "\n" << text;
}


// A result page's own report over its module's pipelines: the contract of
// the template against the module's declarations, then the PDF's text.
std::string RenderModuleTemplate(const std::vector<report::Pipeline*>& aPipelines, report::PipelineDecls aDecls,
                                 const std::string& aFile, report::test::ScratchDir& aDir) {
  for (const report::PipelineDecl& decl : MasterReportDeclarations()) aDecls.push_back(decl);
  const report::Template tpl = GapTemplate(aFile);
  const std::vector<std::string> faults = report::CheckTemplateContract(tpl, aDecls);
  EXPECT_TRUE(faults.empty()) << aFile << ": " << (faults.empty() ? "" : faults.front());
  report::Report run;
  run.AddSection(tpl);
  report::PipelineSet pipes;
  for (report::Pipeline* p : aPipelines) pipes.Add(*p);
  const TReportDef& styleDef = TReportDefs::DefaultDef();
  TOnDemandPipeline style("plReportDef", [&styleDef](std::string_view f) { return ReportDefStyleValue(styleDef, f); });
  pipes.Add(style);
  return report::test::PdfText(aDir.WriteFile(aFile + ".pdf", report::RenderPdf(run.Run(pipes), {})));
}

TEST(GapDBOptionCostTemplate, ShowsTheOverviewAndTheChosenPairYearByYear) {
  DBOptionHousehold household;
  TDBAccount& act = *household.DBAct();
  const std::string primary = act.Options().VisibleOptions(0)->Name();
  const std::string alternative = act.Options().VisibleOptions(1)->Name();
  TdmCostOfDBOptionPrint dm(household.Calcs.get());
  dm.SetAllow(csClient, true);
  dm.SetPrimaryOptionName(csClient, primary);
  dm.SetSecondaryOptionName(csClient, alternative);
  dm.PreparePrint();
  ASSERT_GT(dm.ClientYearsCount(), 0);
  report::test::ScratchDir dir;
  const std::string text = Plain(RenderModuleTemplate(dm.Pipelines(), TdmCostOfDBOptionPrint::Declarations(),
                                                      "1365_gap_db_option_cost.kvr", dir));
  const TDBOverviewItem& benefit = *dm.OverviewCalcs().Data().Items(0);
  const TDBIncomeYear& first = *dm.Calcs(csClient).Years().Items(0);
  std::string missing;
  EXPECT_TRUE(report::test::InOrder(text,
                                    {"DB Option Cost Analysis", "At Retirement", "20 Years", benefit.OptionName(),
                                     "Monthly Benefit " + FormatFloat("$#,##0", benefit.Retirement().ToDouble()),
                                     "Accumulated Income N/A", "Monthly Cost", "Accumulated Cost",
                                     "Ann: " + primary + " compared with " + alternative, "Accumulated",
                                     "With Interest",
                                     FormatFloat("$#,##0", first.PrimaryMonthlyAnnuity()) + " " +
                                         FormatFloat("$#,##0", first.PrimarySpouseMonthlyAnnuity()) + " " +
                                         FormatFloat("$#,##0", first.SecondaryMonthlyAnnuity())},
                                    &missing))
      << missing << "\n" << text;
}

TEST(GapDBValueTemplate, ShowsTheTotalsAndTheBalancesAtEachRate) {
  DBOptionHousehold household;
  TdmDBCalcDBPlanValue dm(household.Calcs.get());
  dm.PreparePrint();
  ASSERT_EQ(dm.Persons().size(), 1u);
  const TDBValueCalcs c = dm.Calcs();
  report::test::ScratchDir dir;
  const std::string text =
      Plain(RenderModuleTemplate(dm.Pipelines(), TdmDBCalcDBPlanValue::Declarations(), "1366_gap_db_value.kvr", dir));
  std::string missing;
  EXPECT_TRUE(report::test::InOrder(
                  text,
                  {"DB Account Income", "Ann: " + c.Title, c.TotalDistCaption[0], "over the life expectancy.",
                   c.RetireDistCaption, "Age You Live To", c.LifeExpectCaption[0], c.LifeExpectCaption[2],
                   "Total Lifetime Distribution", c.TotalDistCaption[0], c.TotalDistCaption[1], c.TotalDistCaption[2],
                   "Retirement Rates of Return", "3% " + c.BalanceCaption[0][0] + " " + c.BalanceCaption[1][0] + " " +
                                                     c.BalanceCaption[2][0],
                   "4% " + c.BalanceCaption[0][1], "5% " + c.BalanceCaption[0][2] + " " + c.BalanceCaption[1][2] + " " +
                                                       c.BalanceCaption[2][2],
                   "Calculation Notes"},
                  &missing))
      << missing << "\n" << text;
}

TEST(GapScenarioComparisonTemplate, ShowsTheScenariosSideBySideWithTheirCalculations) {
  DBOptionHousehold household;
  TGapScenarioConfig config(*household.Calcs);
  const TScenarioEditorFacts facts = BuildScenarioEditorFacts(config, nullptr);
  const TScenarioEditorValues defaults = ScenarioEditorValuesFromFacts(facts);
  TScenarioDataItems current(STR_CURRENT_SCENARIO);
  CaptureScenarioItems(facts, defaults, true, nullptr, current);
  TScenarioDataItems early("Retire Early", &current);
  early.Add(rsdtClientRetireAge, 60);
  TScenarioDataItems inflation("Low Inflation", &current);
  inflation.Add(rsdtInflationRetire, 1.5);
  const TGapRetireScenarios scenarios = [&] {
    TGapRetireScenarios list;
    list.push_back(&current);
    list.push_back(&early);
    list.push_back(&inflation);
    return list;
  }();
  TPensionConfig settings;
  TdmFedPrintScenarios dm(config, *household.Calcs, &settings);
  dm.PersonName = [](TClientSpouse aCS) { return std::string(aCS == csClient ? "Ann Able" : "Bob Able"); };
  dm.OnAssignScenario = [&](TdmFedPrintScenarios*, const std::string& aName) {
    for (const TScenarioDataItems* s : scenarios)
      if (s->Name() == aName) ApplyScenarioEditorValues(config, ScenarioEditorValuesFromItems(facts, *s, defaults));
  };
  dm.PreparePrint(scenarios);
  report::test::ScratchDir dir;
  const std::string text = Plain(RenderModuleTemplate(dm.Pipelines(), TdmFedPrintScenarios::Declarations(),
                                                      "1367_gap_scenario_comparison.kvr", dir));
  std::string missing;
  EXPECT_TRUE(report::test::InOrder(text,
                                    {"Retirement Scenario Comparison", "between the three retirement scenarios",
                                     "Current Scenario", "Retire Early", "Low Inflation", "Scenario Data",
                                     "Estimated Inflation", "During Retirement", "--", "1.5%", "Ann Able",
                                     "Retirement Age 62 60 --", "Calculations", "Additional Savings",
                                     "Additional Lump Sum Today $", "First Shortfall Date",
                                     "Balance at Life Expectancy $"},
                                    &missing))
      << missing << "\n" << text;
}

}  // namespace
}  // namespace kivu::test
