// The gap report templates of the report store over the report data of a
// small household, rendered to PDF and read back.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "reports/engine/pdf_device.h"
#include "reports/engine/report_renderer.h"
#include "reports/engine/report_template.h"
#include "reports/gap_data/db_calcs_fixture.h"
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

class GapReportTemplates : public DBCalcsHousehold {
protected:
  std::string Render(const std::string& aFile) {
    const report::Template tpl = GapTemplate(aFile);
    EXPECT_TRUE(report::CheckTemplateContract(tpl, TdmDBCalcs::Declarations()).empty()) << aFile;
    report::Report run;
    run.AddSection(tpl);
    const report::PipelineSet pipes = DM->PipelineSet();
    const std::string file = FDir.WriteFile(aFile + ".pdf", report::RenderPdf(run.Run(pipes), {}));
    return report::test::PdfText(file);
  }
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

}  // namespace
}  // namespace kivu::test
