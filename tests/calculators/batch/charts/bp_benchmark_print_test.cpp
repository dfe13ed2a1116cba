// A participant benchmark of 50 generated clients run twice by the engine
// with the real loading, calculating, finish and group history, then its
// templates printed from the engine's report module through the report
// engine to PDF: the layout's charts with their titles in its wording, the
// summary captions, and the first run's snapshot beside the second's.
#include <gtest/gtest.h>

#include <QDir>
#include <fstream>
#include <iostream>
#include <iterator>

#include "calculators/batch/model/bg_report_layout.h"
#include "calculators/batch/model/bp_gap_summary.h"
#include "calculators/batch/record/bp_gap_sum_print.h"
#include "calculators/batch/register_batch_processing.h"
#include "calculators/batch/run/batch_paycheck_dm.h"
#include "calculators/batch/run/bp_group_history_store.h"
#include "calculators/batch/run/fake_report_centre.h"
#include "datamodules/master_report_pipelines.h"
#include "pension/pension_plan_source.h"
#include "paycheck/paycheck_test_support.h"
#include "plans/container/builtin_plan_data.h"
#include "plans/container/builtin_resources.h"
#include "plans/employer/dc_plan_er_contrib_rules.h"
#include "plans/pension_manager.h"
#include "plans/pension_plan_data.h"
#include "reports/engine/pdf_device.h"
#include "reports/engine/report_renderer.h"
#include "reports/engine/report_template.h"
#include "reports/engine/report_test_support.h"
#include "reports/functions/report_script_functions.h"
#include "bindings/program_script_libraries.h"
#include "settings/config.h"
#include "settings/report_defs.h"
#include "shared/rtl/clock.h"
#include "support/batch_client_database.h"
#include "support/build_paths.h"

namespace kivu::test {
namespace {

std::string BenchmarkTemplate(int aID) {
  const QDir dir(QString(kivu::test::SourceTreeFolder()) + "/data/reports/templates");
  const QStringList found = dir.entryList({QString::number(aID) + "_*.kvr"});
  if (found.isEmpty()) return {};
  std::ifstream in(dir.filePath(found.front()).toStdString(), std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class BenchmarkPrint : public BatchClientFixture {
protected:
  static void SetUpTestSuite() {
    UseBuiltInTaxTables();
    RegisterProgramScriptLibraries();
    RegisterEmployerContribRules();
    RegisterReportScriptFunctions();
  }
  TBatchClientOptions Options() const override {
    TBatchClientOptions o;
    o.ClientCount = 50;
    o.GroupCount = 1;
    o.SpousePercent = 0;
    return o;
  }
  void SetUp() override {
    BatchClientFixture::SetUp();
    RegisterBatchProcessing();
    FreeConfig();
    RegisterBuiltInPlanData();
    DisconnectPensionData();
    FreePensionPlanData();
    SetPensionPlanLookup([](int aPlanID, TPensionPlanType) { return PensionPlanData().LoadPensionPlanData(aPlanID); });
    FEngine.SetDBAccess(FDB.get());
    FEngine.SortOrder = bpsoID;
    FEngine.SetProcessType(bptGapSummary);
    FEngine.BatchGapReportLayout().PreRetireReturn = 6;
    FEngine.BatchGapReportLayout().RetireROR = 4;
    FEngine.BatchGapReportLayout().RetireIncomePercent = 80;
    TGapSummaryOptions& options = FEngine.BatchGapReportLayout().SummaryOptions();
    options.QualifiedField = bsqftQualified;
    options.ClearCharts();
    const int charts[] = {28, 1, 19, 20};
    for (int k = 0; k < 4; ++k) {
      TGapSummaryChartItem* item = options.GetChart(k);
      item->ID = charts[k];
      item->Visible = true;
    }
    FEngine.dmBPGapSumPrint().SetHistoricalSet(LoadGroupHistorySets(*FDB).at(0).ID);
  }
  void TearDown() override {
    SetPensionPlanLookup({});
    FreePensionPlanData();
    DisconnectPensionData();
    UnregisterBuiltInResource(kPensionDataResource);
    FreeConfig();
    BatchClientFixture::TearDown();
  }

  // The benchmark's reports as one PDF's text; live pictures through the engine.
  std::string Print(const std::string& aName) {
    const report::Template frame = report::Template::Parse(BenchmarkTemplate(1001), "1001");
    std::vector<report::Template> templates;
    for (int id : {1267, 1414, 1415}) templates.push_back(report::Template::Parse(BenchmarkTemplate(id), std::to_string(id)));
    report::Report run;
    for (const report::Template& tpl : templates) {
      report::SectionOptions options;
      options.Frame = &frame;
      run.AddSection(tpl, options);
    }
    report::PipelineSet pipes;
    for (report::Pipeline* p : FEngine.dmBPGapSumPrint().Pipelines().Items()) pipes.Add(*p);
    pipes.Add(FDef);
    report::RunCallbacks callbacks;
    callbacks.GetLiveImage = [this](TKIVUReportGraphic& aGraphic) {
      TKIVUReportGraphics one;
      TKIVUReportGraphic& asked = one.Add(aGraphic.Name(), aGraphic.Rect());
      FEngine.GetGraphics(one);
      aGraphic.Metafile() = asked.Metafile();
      FLiveDrawn = FLiveDrawn || !asked.Metafile().isNull();
    };
    const std::string pdf = FDir.WriteFile(aName, report::RenderPdf(run.Run(pipes, callbacks), {}));
    QString text = QString::fromStdString(report::test::PdfText(pdf));
    text.replace(QChar(0xFB01), QStringLiteral("fi")).replace(QChar(0xFB02), QStringLiteral("fl"));
    return text.toStdString();
  }

  TdmBatchPaycheck FEngine;
  TFakeReportCentre FCentre;
  report::test::ScratchDir FDir;
  const TReportDef FStyle = TReportDefs::DefaultDef();
  TOnDemandPipeline FDef{"plReportDef", [this](std::string_view f) { return ReportDefStyleValue(FStyle, f); }};
  bool FLiveDrawn = false;
};

TEST_F(BenchmarkPrint, TwoRunsPrintTheLayoutsChartsAndTheFirstSnapshotBesideTheSecond) {
  {
    ScopedFixedClock clock(EncodeDate(2026, 6, 30) + 0.5);
    FEngine.PreparePrint(FCentre);
  }
  ASSERT_TRUE(FEngine.ErrorLog().empty()) << FEngine.ErrorLog().front();
  ASSERT_EQ(FEngine.GapSummary().Clients().Count(), 50);
  // The second run compares itself with the first one's snapshot.
  FEngine.GapSummary().ClearSelectedHistorical();
  FEngine.GapSummary().AddSelectedHistorical(0);
  {
    ScopedFixedClock clock(EncodeDate(2027, 1, 1) + 0.5);
    FEngine.PreparePrint(FCentre);
  }
  ASSERT_EQ(FEngine.GapSummary().Historical().Count(), 2);
  const TdmBPGapSumPrint& module = FEngine.dmBPGapSumPrint();
  EXPECT_EQ(module.mdHist.RecordCount(), 2);
  const std::string text = Print("benchmark.pdf");
  std::string missing;
  EXPECT_TRUE(report::test::InOrder(
                  text, {"Participant Benchmark", "Group Summary", "Total Employees", "50", "Participation by Age Group",
                         "Historical Comparison", "06/30/2026", "50", "01/01/2027", "50", "Percent Funded by Age",
                         "Last Name", "Assumptions", "Participant Benchmark Charts", "Percent Funded by Age",
                         "Qualified Employees by Date", "06/30/2026", "01/01/2027",
                         "Average Retirement Replacement Income Ratio for Qualified Employees",
                         "Qualified Employee Contribution Percentage", "Disclosure"},
                  &missing))
      << missing << "\n" << text;
  EXPECT_EQ(text.find("%Qualified%"), std::string::npos);
  EXPECT_EQ(text.find("Eligible"), std::string::npos);
  if (getenv("BP_SHOW")) std::cout << text;
  EXPECT_TRUE(FLiveDrawn);  // the funded-by-age placeholder, through the engine
}

}  // namespace
}  // namespace kivu::test
