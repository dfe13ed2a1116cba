// The retirement-years grid's worked example printed with template 1364:
// its three bands on three pages in band order, each page with the header
// lines, and the note that explains a shortened header. Page 1 is kept as a
// picture with the test artefacts.
#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QImage>
#include <fstream>
#include <iterator>

#include "datamodules/master_report_pipelines.h"
#include "report_test_support.h"
#include "reports/engine/pdf_device.h"
#include "reports/engine/report_renderer.h"
#include "reports/engine/report_template.h"
#include "reports/functions/truncated_names.h"
#include "gap_core/print_data/retire_years_worked_example.h"
#include "settings/report_defs.h"
#include "support/build_paths.h"

namespace kivu::test {
namespace {

report::Template ReadTemplate(const std::string& aFolder, const std::string& aName) {
  std::ifstream in(std::string(kivu::test::SourceTreeFolder()) + "/data/reports/" + aFolder + "/" + aName, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return report::Template::Parse(bytes, aName);
}

report::Template GridTemplate() { return ReadTemplate("templates", "1364_gap_retire_years_grid.kvr"); }

report::PipelineDecls GridDeclarations() {
  report::PipelineDecls decls = TdmPensionMonthlyValuesPrint::Declarations();
  for (const report::PipelineDecl& d : MasterReportDeclarations()) decls.push_back(d);
  return decls;
}

class RetireYearsGridRender : public ::testing::Test, public TRetireYearsWorkedExample {
protected:
  std::string RenderPdf() {
    const report::Template tpl = GridTemplate();
    const std::vector<std::string> faults = report::CheckTemplateContract(tpl, GridDeclarations());
    EXPECT_TRUE(faults.empty()) << faults.front();
    report::Report run;
    run.AddSection(tpl);
    report::PipelineSet pipes;
    for (report::Pipeline* p : Print.Pipelines()) pipes.Add(*p);
    const TReportDef style = TReportDefs::DefaultDef();
    TOnDemandPipeline def("plReportDef", [&style](std::string_view f) { return ReportDefStyleValue(style, f); });
    pipes.Add(def);
    return FDir.WriteFile("grid.pdf", report::RenderPdf(run.Run(pipes), {}));
  }
  report::test::ScratchDir FDir;
};

TEST_F(RetireYearsGridRender, ThreeBandsOnThreePagesWithTheirHeadersAndTheAbbreviationNote) {
  AddWorkedExampleColumns();
  Print.BuildPrintLayout(R, true, false, 4.0625f);
  // A header the print had to shorten is explained under the grid.
  TNamedTruncatedNames* list = NamedTruncatedNamesList().Add("RetireGrid");
  list->TruncatedNames().Clear();
  list->TruncatedNames().Add("Income Need", "Inc. Need");
  Print.UpdateTruncatedNames();
  struct Clear {
    TNamedTruncatedNames* List;
    ~Clear() { List->TruncatedNames().Clear(); }
  } clear{list};
  ASSERT_EQ(Print.FActGroupInfo.Count(), 3);

  const std::string pdf = RenderPdf();
  const QRegularExpressionMatch pages =
      QRegularExpression("Pages: +(\\d+)").match(QString::fromStdString(report::test::PdfInfo(pdf)));
  ASSERT_TRUE(pages.hasMatch());
  EXPECT_EQ(pages.captured(1).toInt(), 3) << "three bands, three pages";
  const std::string page1 = report::test::PdfText(pdf, 1), page2 = report::test::PdfText(pdf, 2),
                    page3 = report::test::PdfText(pdf, 3);
  std::string missing;
  // Band 0: the row descriptions, then A's income and balance under Ann,
  // and only its own header cells.
  EXPECT_TRUE(report::test::InOrder(page1, {"Ann", "A", "Date", "Income", "Balance", "12/2030", "12/2032"}, &missing))
      << missing << "\n" << page1;
  EXPECT_EQ(page1.find("Bob"), std::string::npos) << page1;
  EXPECT_EQ(page1.find("Totals"), std::string::npos) << page1;
  // Band 1: B (Ann) and C (Bob), with the header lines again.
  EXPECT_TRUE(report::test::InOrder(page2, {"Ann", "Bob", "B", "C", "Income", "Balance"}, &missing))
      << missing << "\n" << page2;
  EXPECT_EQ(page2.find("12/2030"), std::string::npos) << "the row descriptions print in band 0 only";
  EXPECT_EQ(page2.find("Totals"), std::string::npos) << page2;
  // Band 2: the totals.
  EXPECT_TRUE(report::test::InOrder(page3, {"Totals", "Income", "Shortfall"}, &missing)) << missing << "\n" << page3;
  EXPECT_EQ(page3.find("Bob"), std::string::npos) << page3;
  EXPECT_NE(page3.find("Description of Column Header Abbreviation(s):"), std::string::npos) << page3;
  EXPECT_EQ(page1.find("Abbreviation"), std::string::npos) << "the note follows the last band";

  QDir().mkpath(kivu::test::ArtifactsFolder());
  const QImage picture = report::test::PdfPageImage(pdf, 1, 60, FDir);
  ASSERT_FALSE(picture.isNull());
  EXPECT_TRUE(picture.save(QString(kivu::test::ArtifactsFolder()) + "/retire_years_grid_band0.png"));
}

// The custom-folder sample reads the same pipelines, its header colours
// among them.
TEST(FelnhartGridSample, KeepsToTheGridsPipelines) {
  const report::Template tpl = ReadTemplate("custom_sample", "WQH_FelnhartRetireYearsGrid.RTM");
  const std::vector<std::string> faults = report::CheckTemplateContract(tpl, GridDeclarations());
  EXPECT_TRUE(faults.empty()) << faults.front();
}

}  // namespace
}  // namespace kivu::test
