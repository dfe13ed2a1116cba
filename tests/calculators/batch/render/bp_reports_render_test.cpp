// The batch report templates: they read only what the batch report data
// declares, and three participants printed one after another, as a batch run
// prints them, through the report engine and the PDF device, read back with
// pdftotext.
#include <gtest/gtest.h>

#include <QDir>
#include <fstream>
#include <iterator>

#include "calculators/batch/record/bp_printing_fixture.h"
#include "datamodules/master_report_pipelines.h"
#include "report_test_support.h"
#include "reports/engine/pdf_device.h"
#include "reports/engine/report_renderer.h"
#include "reports/engine/report_template.h"
#include "reports/functions/report_script_functions.h"
#include "settings/report_defs.h"
#include "support/build_paths.h"

namespace kivu {
namespace {

std::string ReadFile(const std::string& aPath) {
  std::ifstream in(aPath, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string TemplateFile(int aID) {
  const QDir dir(QString(kivu::test::SourceTreeFolder()) + "/data/reports/templates");
  const QStringList found = dir.entryList({QString::number(aID) + "_*.kvr"});
  return found.isEmpty() ? std::string() : dir.filePath(found.front()).toStdString();
}

const int kContribReports[] = {1521, 1522};
const int kGapReports[] = {1523, 1524};

struct BPReportsRender : ::testing::Test, test::BPPrintingFixture {
  static void SetUpTestSuite() { RegisterReportScriptFunctions(); }

  // One participant's reports as one PDF's text, the participant prepared
  // as the batch run prepares it.
  std::string PrintParticipant(TBPClient& aClient, const std::vector<int>& aIDs, const std::string& aName) {
    DM.SetActiveClient(&aClient);
    DM.PrepareClientData();
    const report::Template frame = report::Template::Parse(ReadFile(TemplateFile(1001)), "1001");
    std::vector<report::Template> templates;
    templates.reserve(aIDs.size());
    for (int id : aIDs) templates.push_back(report::Template::Parse(ReadFile(TemplateFile(id)), std::to_string(id)));
    report::Report run;
    for (const report::Template& tpl : templates) {
      report::SectionOptions options;
      options.Frame = &frame;
      run.AddSection(tpl, options);
    }
    report::PipelineSet pipes;
    for (report::Pipeline* p : DM.Pipelines()) pipes.Add(*p);
    pipes.Add(Def);
    const std::string pdf = Dir.WriteFile(aName, report::RenderPdf(run.Run(pipes), {}));
    DM.AfterPrint();
    return report::test::PdfText(pdf);
  }

  // A run over three participants: each one's text, in run order.
  std::vector<std::string> RunBatch(TBatchProcessType aType, const std::vector<int>& aIDs) {
    DM.SetProcessType(aType);
    DM.PreparePrint();
    std::vector<std::string> texts;
    for (const auto& [first, last] : {std::pair{"Ann", "Lee"}, {"Bo", "Chen"}, {"Cy", "Diaz"}}) {
      std::unique_ptr<TBPClient> client = NewParticipant(first, last);
      texts.push_back(PrintParticipant(*client, aIDs, std::string(first) + ".pdf"));
    }
    DM.SetActiveClient(nullptr);
    return texts;
  }

  report::test::ScratchDir Dir;
  const TReportDef Style = TReportDefs::DefaultDef();
  TOnDemandPipeline Def{"plReportDef", [this](std::string_view f) { return ReportDefStyleValue(Style, f); }};
};

TEST_F(BPReportsRender, TheTemplatesReadOnlyDeclaredFields) {
  report::PipelineDecls decls = TdmBPPrinting::Declarations();
  for (const report::PipelineDecl& d : MasterReportDeclarations()) decls.push_back(d);
  for (int id : {1521, 1522, 1523, 1524}) {
    const std::string file = TemplateFile(id);
    ASSERT_FALSE(file.empty()) << id;
    const std::vector<std::string> faults =
        report::CheckTemplateContract(report::Template::Parse(ReadFile(file), file), decls);
    EXPECT_TRUE(faults.empty()) << id << ": " << faults.front();
  }
  // A misspelt field of a copy is found.
  std::string broken = ReadFile(TemplateFile(1523));
  broken.replace(broken.find("{CurrPercent}"), 13, "{CurPercent}");
  EXPECT_FALSE(report::CheckTemplateContract(report::Template::Parse(broken, "scratch"), decls).empty());
}

TEST_F(BPReportsRender, AContributionAnalysisRunPrintsEachParticipant) {
  TBPPaycheckOptions& paycheck = PaycheckLayout.Paycheck();
  paycheck.ShowElectionDeferal = true;
  paycheck.DeferralCaptionType = bpdctManual;
  paycheck.DeferralCaptionManualYes = "<bold>x</bold> 5%";
  const std::vector<std::string> texts = RunBatch(bptPaycheck, {std::begin(kContribReports), std::end(kContribReports)});
  ASSERT_EQ(texts.size(), 3u);
  const char* const names[] = {"Ann Lee", "Bo Chen", "Cy Diaz"};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const std::string& text = texts[i];
    EXPECT_TRUE(report::test::InOrder(text, {"Contribution Analysis", names[i], "Net Pay", "Current 4%",
                                             "Proposed 6%", "At Retirement", "Payout for 6% Accumulation",
                                             "$2,345", "Deferral Election", "<bold>x</bold> 5%",
                                             "withholding tables"}))
        << text;
    for (std::size_t j = 0; j < texts.size(); ++j)
      if (j != i) EXPECT_EQ(text.find(names[j]), std::string::npos) << names[j];
  }
}

// The numbered sections follow the layout's place for the assumptions, and
// the assumption lines print their indented titles with their values.
TEST_F(BPReportsRender, AParticipantGapRunPrintsEachParticipantInTheLayoutsSectionOrder) {
  const std::string netPay = Phrases.Get("BatchGapReport", "NetPay");
  const struct {
    TBGReportAssumptionLocation Location;
    std::vector<std::string> Sections;
  } cases[] = {
      {bcralAfterChart, {"1. Your Retirement Income", "2. Assumptions", "Paychecks per Year", "26", "3. Your Paycheck",
                         "Current", netPay, "4. Other Options"}},
      {bcralAfterOtherSolutions, {"1. Your Retirement Income", "2. Your Paycheck", "Current", netPay,
                                  "3. Other Options", "4. Assumptions", "Paychecks per Year", "26"}},
  };
  for (const auto& c : cases) {
    GapLayout.AssumptionLocation = c.Location;
    const std::vector<std::string> texts = RunBatch(bptGap, {std::begin(kGapReports), std::end(kGapReports)});
    ASSERT_EQ(texts.size(), 3u);
    const char* const names[] = {"Ann Lee", "Bo Chen", "Cy Diaz"};
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const std::string& text = texts[i];
      std::vector<std::string> expected = {"Retirement Gap Analysis", names[i], "Current contribution: 4%",
                                           "Proposed contribution: 4%"};
      expected.insert(expected.end(), c.Sections.begin(), c.Sections.end());
      expected.push_back("Disclaimer");
      EXPECT_TRUE(report::test::InOrder(text, expected)) << c.Location << ": " << text;
      EXPECT_EQ(text.find("Assumptions"), text.rfind("Assumptions")) << "printed once: " << text;
    }
  }
}

}  // namespace
}  // namespace kivu
