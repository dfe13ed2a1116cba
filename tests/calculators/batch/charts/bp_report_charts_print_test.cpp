// The batch reports print their live charts as drawings, through the report
// engine and the PDF device as a batch run prints them, each picture asked
// from the report data module: the contribution analysis its accumulation
// and payout charts; the participant gap report, for a client and then the
// spouse who shares the client's id, each one's own retirement income chart.
// The PDF's text holds the charts' legends, axis titles and "K" labels.
#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <fstream>
#include <iterator>

#include "calculators/batch/charts/bp_chart_picture.h"
#include "calculators/batch/images/bp_chart_images.h"
#include "calculators/batch/model/bg_phrases.h"
#include "calculators/batch/record/bp_printing_fixture.h"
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

std::string ReportTemplate(int aID) {
  const QDir dir(QString(kivu::test::SourceTreeFolder()) + "/data/reports/templates");
  const QStringList found = dir.entryList({QString::number(aID) + "_*.kvr"});
  if (found.isEmpty()) return {};
  std::ifstream in(dir.filePath(found.front()).toStdString(), std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

struct Participant {
  const char* First;
  int Person;  // 0 client, 1 spouse
  double SocialSecurity, DefinedBenefit, PreTax, Roth;  // monthly incomes; 0: the kind is not active
};

class BPReportChartsPrint : public ::testing::Test, public test::BPPrintingFixture {
protected:
  static void SetUpTestSuite() { RegisterReportScriptFunctions(); }
  void SetUp() override { RegisterBPChartPictures(); }

  std::unique_ptr<TBPClient> Make(const Participant& aWho) {
    std::unique_ptr<TBPClient> client = NewParticipant(aWho.First, "Lee");
    client->PersonType = aWho.Person;
    TBatchGapValues& gap = client->GapValues();
    gap.InitialShortfallYears = 4;
    for (int q = 0; q < 20; ++q) {
      TBGRetireActIncomes* year = gap.AvgMonthlyValues().Add();
      year->Age = 65 + q;
      if (aWho.SocialSecurity > 0) year->Add(bgatSS, aWho.SocialSecurity);
      if (aWho.DefinedBenefit > 0) year->Add(bgatDBAct, aWho.DefinedBenefit);
      year->Add(bgatDCPreTax, q < 16 ? aWho.PreTax : 0);
      if (aWho.Roth > 0) year->Add(bgatDCRoth, aWho.Roth);
      year->Add(bgatShortfall, q < 16 ? 0 : 900);
    }
    gap.UpdateActiveActs();
    return client;
  }

  // One report of one participant as its PDF's text.
  std::string Print(TBPClient& aClient, int aReportID, const std::string& aFile) {
    DM.SetActiveClient(&aClient);
    DM.PrepareClientData();
    const report::Template body = report::Template::Parse(ReportTemplate(aReportID), std::to_string(aReportID));
    report::Report run;
    run.AddSection(body);
    report::PipelineSet pipes;
    for (report::Pipeline* p : DM.Pipelines()) pipes.Add(*p);
    pipes.Add(Def);
    report::RunCallbacks callbacks;
    callbacks.GetLiveImage = [this](TKIVUReportGraphic& aGraphic) {
      TKIVUReportGraphics one;
      one.Add(aGraphic.Name(), aGraphic.Rect());
      DM.GetGraphics(one);
      aGraphic.Bitmap() = one.Items(0).Bitmap();
      aGraphic.Metafile() = one.Items(0).Metafile();
      aGraphic.SetUseBitmap(one.Items(0).UseBitmap());
    };
    const std::string pdf = Dir.WriteFile(aFile, report::RenderPdf(run.Run(pipes, callbacks), {}));
    return report::test::PdfText(pdf);
  }

  report::test::ScratchDir Dir;
  const TReportDef Style = TReportDefs::DefaultDef();
  TOnDemandPipeline Def{"plReportDef", [this](std::string_view f) { return ReportDefStyleValue(Style, f); }};
};

TEST_F(BPReportChartsPrint, ClientAndSpouseEachPrintTheirOwnChartAsText) {
  GapLayout.ChartOptions().RetireIncomeType = bgritAnnual;  // twelve times the monthly incomes
  GapLayout.DBAccount().Name = "Harbor Pension";  // named by the chart's legend alone
  const std::string plan = BatchPhrase(kGeneralBook, "RetirementPlan");
  const std::string shortfall = BatchPhrase(kGeneralBook, "ProjectedShortfall");
  const Participant participants[] = {{"Ann", 0, 1800, 600, 1400, 0}, {"Bea", 1, 900, 0, 700, 350}};
  // What only the one participant's chart names.
  const std::vector<std::string> own[] = {{"Harbor Pension"}, {"Roth"}};
  DM.SetProcessType(bptGap);
  DM.PreparePrint();
  std::vector<std::string> texts;
  for (const Participant& who : participants) {
    std::unique_ptr<TBPClient> client = Make(who);
    texts.push_back(Print(*client, 1523, std::string(who.First) + ".pdf"));
  }
  DM.SetActiveClient(nullptr);
  DM.AfterPrint();
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const std::string& text = texts[i];
    SCOPED_TRACE(participants[i].First);
    EXPECT_TRUE(report::test::InOrder(text, {std::string(participants[i].First) + " Lee", "1. Your Retirement Income"}))
        << text;
    for (const std::string& phrase : {BatchPhrase(kGeneralBook, "SocialSecurity"), plan, shortfall, BatchPhrase(kGeneralBook, "AnnualIncome"),
                                      BatchPhrase(kGeneralBook, "AgeInRetirement")})
      EXPECT_NE(text.find(phrase), std::string::npos) << phrase << ": " << text;
    for (const std::string& phrase : own[i]) EXPECT_NE(text.find(phrase), std::string::npos) << phrase;
    for (const std::string& phrase : own[1 - i]) EXPECT_EQ(text.find(phrase), std::string::npos) << phrase;
    // Annual incomes reach tens of thousands: the left axis counts in "K".
    EXPECT_TRUE(QRegularExpression("\\$\\d+K").match(QString::fromStdString(text)).hasMatch()) << text;
  }
  EXPECT_EQ(DM.ChartImages().DrawCount(), 2) << "each participant's chart drawn once";
}

TEST_F(BPReportChartsPrint, TheContributionAnalysisPrintsItsAccumulationAndPayoutCharts) {
  PaycheckLayout.Payout().DisplayMethod = bprdmBoth;
  DM.SetProcessType(bptPaycheck);
  DM.PreparePrint();
  std::unique_ptr<TBPClient> client = NewParticipant("Ann", "Lee");
  const std::string text = Print(*client, 1521, "Ann.pdf");
  DM.SetActiveClient(nullptr);
  DM.AfterPrint();
  EXPECT_TRUE(report::test::InOrder(text, {"At Retirement", "Various Paycheck Contribution Levels", "Payout for 6%",
                                           "Account Values at Retirement"}))
      << text;
  // The axis titles whole (on two lines where the chart is short), the
  // legends under their titles, nothing cut to "…".
  for (const char* title : {"Estimated Balance", "at Retirement", "Hypothetical Monthly", "Payout Value",
                            "Rates of Return", "Rates of"})
    EXPECT_NE(text.find(title), std::string::npos) << title << ": " << text;
  EXPECT_EQ(text.find("\u2026"), std::string::npos) << text;
  EXPECT_EQ(text.find("..."), std::string::npos) << text;
  EXPECT_EQ(DM.ChartImages().DrawCount(), 2) << "the retirement group's chart and its one payout rate's";
}

}  // namespace
}  // namespace kivu
