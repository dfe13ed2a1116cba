// The report data module's picture requests go through the installed
// picture source, for the participant the pipelines stand on, once per job.
#include <gtest/gtest.h>

#include "calculators/batch/charts/bp_chart_picture.h"
#include "calculators/batch/images/bp_chart_images.h"
#include "calculators/batch/record/bp_printing_fixture.h"
#include "reports/engine/report_graphics.h"
#include "settings/config.h"
#include "settings/reports_setup.h"

namespace kivu {
namespace {

TEST(BPPrintingGraphics, TheModuleDrawsThroughTheInstalledSourceOncePerJob) {
  RegisterBPChartPictures();
  test::BPPrintingFixture f;
  auto client = f.NewParticipant("Ann", "Lee", 3);
  TBatchGapValues& gap = client->GapValues();
  for (int q = 0; q < 10; ++q) {
    TBGRetireActIncomes* year = gap.AvgMonthlyValues().Add();
    year->Age = 65 + q;
    year->Add(bgatDCPreTax, q < 6 ? 900 : 0);
  }
  f.DM.SetProcessType(bptGapWithPay);
  f.DM.PreparePrint();
  f.DM.SetActiveClient(client.get());
  f.DM.PrepareClientData();
  auto ask = [&] {
    TKIVUReportGraphics graphics;
    graphics.Add("imgLiveGap", QRect(100, 200, 300, 150));
    graphics.Add("imgLiveProjections", QRect(0, 0, 400, 200));
    f.DM.GetGraphics(graphics);
    EXPECT_FALSE(graphics.Items(0).UseBitmap());
    EXPECT_EQ(graphics.Items(0).Metafile().boundingRect(), QRect(0, 0, 300, 150));
    EXPECT_FALSE(graphics.Items(1).GraphicIsEmpty());
  };
  ask();
  ask();
  EXPECT_EQ(f.DM.ChartImages().DrawCount(), 2);
  f.DM.AfterPrint();
  ask();
  EXPECT_EQ(f.DM.ChartImages().DrawCount(), 4);
  f.DM.SetActiveClient(nullptr);
}

// A spouse participant shares the client's id; the request names the person
// so the spouse gets charts of its own, in the adviser's colour scheme.
TEST(BPPrintingGraphics, TheRequestNamesThePersonAndTheAdvisersColourScheme) {
  TConfig* config = GetConfig();
  ASSERT_NE(config, nullptr);
  if (!config->Get<TReportsSetup>("Reports")) RegisterSetupClass<TReportsSetup>("Reports");
  TReportsSetup* reports = config->Get<TReportsSetup>("Reports");
  ASSERT_NE(reports, nullptr);
  std::vector<TBPChartRequest> asked;
  SetDefaultBPPictureSource([&](const TBPChartRequest& aRequest, TKIVUReportGraphic&) {
    asked.push_back(aRequest);
    return false;
  });
  test::BPPrintingFixture f;
  auto client = f.NewParticipant("Ann", "Lee", 3);
  auto spouse = f.NewParticipant("Bob", "Lee", 3);
  spouse->PersonType = 1;
  f.DM.SetProcessType(bptGap);
  f.DM.PreparePrint();
  for (TBPClient* who : {client.get(), spouse.get()}) {
    f.DM.SetActiveClient(who);
    f.DM.PrepareClientData();
    TKIVUReportGraphics graphics;
    graphics.Add("imgLiveGap", QRect(0, 0, 300, 150));
    f.DM.GetGraphics(graphics);
  }
  f.DM.SetActiveClient(nullptr);
  RegisterBPChartPictures();
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].Person, bppClient);
  EXPECT_EQ(asked[1].Person, bppSpouse);
  EXPECT_EQ(asked[0].ReportDefs, &reports->ReportDefs());
}

}  // namespace
}  // namespace kivu
