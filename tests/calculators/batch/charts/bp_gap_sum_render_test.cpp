// The participant benchmark's templates printed from filled report data
// through the report engine to PDF and read back with pdftotext: the group
// summary with its bands and the funded-by-age chart, the charts in the
// layout's order with their titles in the layout's wording, the disclosure.
#include <gtest/gtest.h>

#include <QDir>
#include <fstream>
#include <iterator>
#include <set>

#include "calculators/batch/charts/bp_gap_sum_chart_builder.h"
#include "calculators/batch/record/bp_gap_sum_declarations.h"
#include "calculators/batch/record/bp_gap_sum_fixture.h"
#include "datamodules/master_report_pipelines.h"
#include "reports/engine/pdf_device.h"
#include "reports/engine/report_renderer.h"
#include "reports/engine/report_template.h"
#include "reports/engine/report_test_support.h"
#include "reports/functions/report_script_functions.h"
#include "settings/report_defs.h"
#include "support/build_paths.h"

namespace kivu {
namespace {

std::string ReadTemplate(int aID) {
  const QDir dir(QString(kivu::test::SourceTreeFolder()) + "/data/reports/templates");
  const QStringList found = dir.entryList({QString::number(aID) + "_*.kvr"});
  if (found.isEmpty()) return {};
  std::ifstream in(dir.filePath(found.front()).toStdString(), std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool Has(const std::string& aText, const std::string& aPart) { return aText.find(aPart) != std::string::npos; }

class GapSumRender : public ::testing::Test, protected test::BPGapSumFixture {
protected:
  static void SetUpTestSuite() {
    RegisterReportScriptFunctions();
    RegisterGapSumChartPictures();
  }

  // The reports as one PDF's text, live pictures asked of the module as the
  // Batch Processing window passes them on.
  std::string Print(const std::vector<int>& aIDs, const std::string& aName) {
    const report::Template frame = report::Template::Parse(ReadTemplate(1001), "1001");
    std::vector<report::Template> templates;
    templates.reserve(aIDs.size());
    for (int id : aIDs) templates.push_back(report::Template::Parse(ReadTemplate(id), std::to_string(id)));
    report::Report run;
    for (const report::Template& tpl : templates) {
      report::SectionOptions options;
      options.Frame = &frame;
      run.AddSection(tpl, options);
    }
    report::PipelineSet pipes;
    for (report::Pipeline* p : Module.Pipelines().Items()) pipes.Add(*p);
    pipes.Add(Def);
    report::RunCallbacks callbacks;
    callbacks.GetLiveImage = [this](TKIVUReportGraphic& aGraphic) {
      TKIVUReportGraphics one;
      TKIVUReportGraphic& asked = one.Add(aGraphic.Name(), aGraphic.Rect());
      Module.GetGraphics(one);
      aGraphic.Metafile() = asked.Metafile();
      aGraphic.SetUseBitmap(false);
      LiveImages.insert(aGraphic.Name());
    };
    const std::string pdf = Dir.WriteFile(aName, report::RenderPdf(run.Run(pipes, callbacks), {}));
    // The PDF's fonts join "fi" and "fl"; the test reads the letters.
    QString text = QString::fromStdString(report::test::PdfText(pdf));
    text.replace(QChar(0xFB01), QStringLiteral("fi")).replace(QChar(0xFB02), QStringLiteral("fl"));
    return text.toStdString();
  }

  // The layout's chart list as the finish applies it.
  void ShowCharts(const std::vector<const char*>& aNames) {
    for (int i = 0; i < TdmBPGapSumPrint::ChartCount(); ++i) Module.SetChartItem(i, {"", false, i});
    for (std::size_t k = 0; k < aNames.size(); ++k)
      Module.SetChartItem(TdmBPGapSumPrint::IndexOfChartName(aNames[k]), {"", true, static_cast<int>(k)});
  }

  report::test::ScratchDir Dir;
  const TReportDef Style = TReportDefs::DefaultDef();
  TOnDemandPipeline Def{"plReportDef", [this](std::string_view f) { return ReportDefStyleValue(Style, f); }};
  std::set<std::string> LiveImages;
};

TEST_F(GapSumRender, TheTemplatesReadOnlyDeclaredFields) {
  report::PipelineDecls decls = BPGapSumPrintDeclarations();
  for (const report::PipelineDecl& d : MasterReportDeclarations()) decls.push_back(d);
  for (int id : {1267, 1414, 1415}) {
    const std::string bytes = ReadTemplate(id);
    ASSERT_FALSE(bytes.empty()) << id;
    const auto faults = report::CheckTemplateContract(report::Template::Parse(bytes, std::to_string(id)), decls);
    EXPECT_TRUE(faults.empty()) << id << ": " << faults.front();
  }
  std::string broken = ReadTemplate(1414);
  broken.replace(broken.find("{ChartTitle}"), 12, "{ChartTitel}");
  EXPECT_FALSE(report::CheckTemplateContract(report::Template::Parse(broken, "scratch"), decls).empty());
}

TEST_F(GapSumRender, TheBenchmarkPrintsItsSummaryAndTheLayoutsChartsInItsWording) {
  Layout.SummaryOptions().QualifiedField = bsqftQualified;
  FillGroup();
  ShowCharts({"FundedByAge", "ParticipationNumberByDate", "QRetirementIncomeRatio", "QContributionPercent"});
  const std::string text = Print({1267, 1414, 1415}, "benchmark.pdf");
  std::string missing;
  EXPECT_TRUE(report::test::InOrder(
      text, {"Participant Benchmark", "Group Summary", "Total Employees", "8", "Average Participant Balance", "$79,367", "Participants", "Participation Rate",
             "Participation by Age Group", "60+", "20-29", "Replacement Income by Income", "Under $25,000",
             "Replacement Income by Years of Service", "Historical Comparison", "01/02/2025", "01/02/2026",
             "01/01/2027", "Percent Funded by Age", "Percent Funded", "Last Name", "Abel", "Hale", "Assumptions",
             "Participant Benchmark Charts", "Percent Funded by Age", "Qualified Employees by Date",
             "Number of Employees", "Average Retirement Replacement Income Ratio for Qualified Employees",
             "Social Security", "Qualified Employee Contribution Percentage", "Contribution Percentage",
             "Disclosure", "not a financial plan"},
      &missing))
      << missing << "\n" << text;
  EXPECT_FALSE(Has(text, "%Qualified%"));
  EXPECT_FALSE(Has(text, "Eligible"));
  // Hidden and unavailable charts print no title.
  EXPECT_FALSE(Has(text, "Average Annual Contribution by Date")) << text;
  EXPECT_FALSE(Has(text, "Participation By Age Group"));
  // The summary's one placeholder.
  EXPECT_EQ(LiveImages, std::set<std::string>{"imgLiveFundedByAge"});
}

TEST_F(GapSumRender, TheChartTitlesFollowTheEligibleWording) {
  FillGroup();
  ShowCharts({"QQualifiedNumberByAge", "AccountBalanceByDate"});
  const std::string text = Print({1414}, "eligible.pdf");
  std::string missing;
  EXPECT_TRUE(report::test::InOrder(text, {"Eligible Employees By Age Group", "Number in Group",
                                           "Average Account Balance by Date", "(in thousands)"}, &missing))
      << missing << "\n" << text;
  EXPECT_FALSE(Has(text, "Qualified"));
}

}  // namespace
}  // namespace kivu
