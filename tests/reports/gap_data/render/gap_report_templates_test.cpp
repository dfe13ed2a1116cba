// The gap report templates of the report store over the report data of a
// small household, rendered to PDF and read back.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "reports/engine/pdf_device.h"
#include "reports/engine/report_renderer.h"
#include "reports/engine/report_template.h"
#include "gap/results/db_option_household.h"
#include "model/accounts/pension/dc_account.h"
#include "plans/plan/db_options.h"
#include "plans/plan/pension_plan.h"
#include "reports/gap_data/db_calcs_fixture.h"
#include "shared/rtl/format.h"
#include "report_test_support.h"

namespace kivu::test {
namespace {

report::Template GapTemplate(const std::string& aFile) {
  std::ifstream in(std::string(KIVU_SOURCE_DIR) + "/data/reports/templates/" + aFile, std::ios::binary);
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

std::string RenderGapTemplate(TdmDBCalcs& aDM, const std::string& aFile, report::test::ScratchDir& aDir) {
  const report::Template tpl = GapTemplate(aFile);
  const std::vector<std::string> faults = report::CheckTemplateContract(tpl, TdmDBCalcs::Declarations());
  EXPECT_TRUE(faults.empty()) << aFile << ": " << (faults.empty() ? "" : faults.front());
  report::Report run;
  run.AddSection(tpl);
  const report::PipelineSet pipes = aDM.PipelineSet();
  const std::string file = aDir.WriteFile(aFile + ".pdf", report::RenderPdf(run.Run(pipes), {}));
  return report::test::PdfText(file);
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

}  // namespace
}  // namespace kivu::test
