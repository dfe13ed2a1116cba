// The engine hands a participant benchmark's "imgLive…" placeholders to the
// benchmark's report module, and every other run's to the batch report data.
#include <gtest/gtest.h>

#include <QPainter>
#include <QPicture>

#include "calculators/batch/images/bp_gap_sum_chart_source.h"
#include "calculators/batch/run/batch_paycheck_dm.h"
#include "reports/engine/report_graphics.h"

namespace kivu {
namespace {

TEST(BPBenchmarkGraphics, TheBenchmarksPlaceholdersGoToItsReportModule) {
  const TBPGapSumChartSource saved = DefaultBPGapSumChartSource();
  int drawn = 0;
  SetDefaultBPGapSumChartSource([&](const TdmBPGapSumPrint&, int, const QSize&, QPicture& aPicture) {
    ++drawn;
    QPainter painter(&aPicture);
    painter.drawLine(0, 0, 3, 3);
    return true;
  });
  TdmBatchPaycheck engine;
  auto ask = [&] {
    TKIVUReportGraphics graphics;
    graphics.Add("imgLiveFundedByAge", QRect(0, 0, 660, 245));
    engine.GetGraphics(graphics);
    return !graphics.Items(0).Metafile().isNull();
  };
  engine.SetProcessType(bptGapSummary);
  EXPECT_TRUE(ask());
  EXPECT_EQ(drawn, 1);
  engine.SetProcessType(bptGap);
  EXPECT_FALSE(ask());
  EXPECT_EQ(drawn, 1);
  SetDefaultBPGapSumChartSource(saved);
}

}  // namespace
}  // namespace kivu
