// The participant benchmark's chart catalogue as the report reads it: the
// layout's order, what stays hidden, the chart pipeline's fields and picture
// sizes, and the "imgLive…" placeholders, with a chart source that records
// what it was asked to draw.
#include <gtest/gtest.h>

#include <QPainter>
#include <QPicture>
#include <algorithm>
#include <set>
#include <vector>

#include "calculators/batch/images/bp_gap_sum_chart_source.h"
#include "calculators/batch/model/bg_report_layout.h"
#include "calculators/batch/model/bg_summary_chart_sets.h"
#include "calculators/batch/record/bp_gap_sum_print.h"
#include "reports/engine/report_graphics.h"

namespace kivu {
namespace {

using TItem = TdmBPGapSumPrint::TChartItem;

struct TDrawn {
  int Index;
  QSize Size;
};

// A picture with one line in it, so a filled graphic is told from an empty one.
QPicture Marked() {
  QPicture picture;
  QPainter painter(&picture);
  painter.drawLine(0, 0, 5, 5);
  painter.end();
  return picture;
}

class GapSumCharts : public ::testing::Test {
protected:
  GapSumCharts() : FLayout(0, "Default"), FModule(&FLayout) {
    FSaved = DefaultBPGapSumChartSource();
    SetDefaultBPGapSumChartSource([this](const TdmBPGapSumPrint&, int aIndex, const QSize& aSize, QPicture& aPicture) {
      FDrawn.push_back({aIndex, aSize});
      aPicture = Marked();
      return true;
    });
  }
  ~GapSumCharts() override { SetDefaultBPGapSumChartSource(FSaved); }

  // What the finish does with the layout's chart list: each listed chart
  // visible at its list position.
  void ApplyList(const std::vector<const char*>& aNames) {
    for (std::size_t k = 0; k < aNames.size(); ++k) {
      const int i = TdmBPGapSumPrint::IndexOfChartName(aNames[k]);
      ASSERT_GE(i, 0) << aNames[k];
      TItem item = FModule.GetChartItem(i);
      item.Visible = true;
      item.Order = static_cast<int>(k);
      FModule.SetChartItem(i, item);
    }
  }
  int RecordChart(int aRecord) {
    return static_cast<int>(FModule.plPartBenchGapSumChartsGetFieldValue(aRecord, "ChartNo").AsInteger());
  }

  TBatchGapReportLayout FLayout;
  TdmBPGapSumPrint FModule;
  TBPGapSumChartSource FSaved;
  std::vector<TDrawn> FDrawn;
};

TEST_F(GapSumCharts, ANewModuleShowsTheAvailableChartsInCatalogueOrder) {
  ASSERT_EQ(TdmBPGapSumPrint::ChartCount(), 29);
  const std::set<int> available = {1, 4, 6, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28};
  for (int i = 0; i < 29; ++i) {
    const TItem item = FModule.GetChartItem(i);
    EXPECT_EQ(item.Order, i);
    EXPECT_EQ(item.Visible, available.count(i) == 1) << i;
    EXPECT_EQ(GapSummaryChartAvailable(i), available.count(i) == 1) << i;
    EXPECT_EQ(RecordChart(i), i);
  }
  EXPECT_EQ(FModule.GetChartItem(28).Name, "FundedByAge");
  EXPECT_EQ(GapSummaryChartSets(16), gscsParticipant | gscsQualified);
  EXPECT_EQ(GapSummaryChartSets(20), unsigned(gscsQualified));
  EXPECT_EQ(GapSummaryChartSets(29), 0u);
  EXPECT_EQ(FModule.plPartBenchGapSumChartsGetFieldValue(0, "ChartName").AsString(), "ParticipationPercentByAge");
}

TEST_F(GapSumCharts, TheLayoutsListTakesTheFirstDisplayPositionsInListOrder) {
  ApplyList({"FundedByAge", "ContributionsByDate"});
  EXPECT_EQ(RecordChart(0), 28);
  EXPECT_EQ(RecordChart(1), 4);
  // The charts that held those positions took the listed charts' old ones.
  EXPECT_EQ(RecordChart(28), 0);
  EXPECT_EQ(RecordChart(4), 1);

  ApplyList({"FundedByAge", "ContributionsByDate", "QContributionPercent", "ParticipationNumberByDate",
             "QRetirementIncomeRatio"});
  const std::vector<int> first = {28, 4, 20, 1, 19};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(RecordChart(k), first[static_cast<std::size_t>(k)]) << k;
  std::set<int> seen;
  for (int k = 0; k < 29; ++k) seen.insert(RecordChart(k));
  EXPECT_EQ(seen.size(), 29u);  // still every chart once

  // Orders outside the catalogue and the order a chart already has change nothing.
  const int order = FModule.ChartOrder(3);
  FModule.MoveChartOrder(3, -1);
  FModule.MoveChartOrder(3, 29);
  FModule.MoveChartOrder(28, 0);
  EXPECT_EQ(RecordChart(0), 28);
  EXPECT_EQ(FModule.ChartOrder(3), order);
}

TEST_F(GapSumCharts, AnUnavailableChartStaysHidden) {
  for (int i : {0, 2, 3, 5, 7, 13, 14, 16}) {
    FModule.SetChartItem(i, {"", true, i});
    EXPECT_FALSE(FModule.GetChartItem(i).Visible) << i;
    EXPECT_FALSE(FModule.plPartBenchGapSumChartsGetFieldValue(i, "Visible").AsBoolean()) << i;
  }
  FModule.SetChartItem(4, {"", false, 4});
  EXPECT_FALSE(FModule.GetChartItem(4).Visible);
  FModule.SetChartItem(4, {"", true, 4});
  EXPECT_TRUE(FModule.GetChartItem(4).Visible);
}

TEST_F(GapSumCharts, ThePipelineGivesTitlesInTheLayoutsWording) {
  struct Case {
    TBatchSumQualifiedFieldText Wording;
    int Record;
    const char* Field;
    std::string Value;
  };
  const std::vector<Case> cases = {
      {bsqftEligible, 1, "ChartTitle", "Eligible Employees by Date"},
      {bsqftQualified, 1, "charttitle", "Qualified Employees by Date"},
      {bsqftQualified, 25, "ChartTitle",
       "Average Retirement Replacement Income Ratio by Income for Qualified Employees"},
      {bsqftEligible, 1, "ChartDescription", "Default description placeholder for Participating Employees by Date"},
      {bsqftEligible, 26, "CHARTDESCRIPTION",
       "Default description placeholder for Eligible Employee Average Retirement Replacement Income Ratio by Age "
       "Group"},
      {bsqftEligible, 6, "ChartTitle", "Average Account Balance by Date \r(in thousands)"},
      {bsqftEligible, 6, "ChartDescription", "Default description placeholder for Average Account Balance by Date"},
      {bsqftEligible, 17, "ChartName", "QIncomeReplacementPercentByAge"},
  };
  for (const Case& c : cases) {
    FLayout.SummaryOptions().QualifiedField = c.Wording;
    EXPECT_EQ(FModule.plPartBenchGapSumChartsGetFieldValue(c.Record, c.Field).AsString(), c.Value) << c.Field;
  }
  EXPECT_EQ(FModule.plPartBenchGapSumChartsGetFieldValue(5, "Order").AsInteger(), 5);
  EXPECT_DOUBLE_EQ(FModule.plPartBenchGapSumChartsGetFieldValue(5, "ScatterChartHeight").AsDouble(), 2.0);
  EXPECT_TRUE(FModule.plPartBenchGapSumChartsGetFieldValue(5, "NoSuchField").IsEmpty());
  EXPECT_TRUE(FModule.plPartBenchGapSumChartsGetFieldAsPicture(5, "ChartTitle").Empty());
  ASSERT_NE(FModule.Pipeline("plPartBenchGapSumCharts"), nullptr);
  EXPECT_EQ(FModule.Pipeline("plPartBenchGapSumCharts")->RecordCount(), 29);
}

TEST_F(GapSumCharts, ChartImagesAre660WideAndTallerForTheTwoCrossCharts) {
  for (int record = 0; record < 29; ++record) {
    FDrawn.clear();
    const report::FieldPicture picture = FModule.plPartBenchGapSumChartsGetFieldAsPicture(record, "chartimage");
    ASSERT_EQ(FDrawn.size(), 1u);
    EXPECT_EQ(FDrawn[0].Index, record);
    const bool tall = record == 13 || record == 14;
    EXPECT_EQ(FDrawn[0].Size, QSize(660, tall ? 490 : 245)) << record;
    EXPECT_EQ(picture.Kind, report::FieldPicture::TKind::Metafile);
    EXPECT_FALSE(picture.Empty());
  }
  // The size follows the chart, not the record it stands on.
  ApplyList({"QContributionPercent"});
  FDrawn.clear();
  FModule.plPartBenchGapSumChartsGetFieldAsPicture(20, "ChartImage");
  ASSERT_EQ(FDrawn.size(), 1u);
  EXPECT_EQ(FDrawn[0].Index, 0);
  EXPECT_EQ(FDrawn[0].Size, QSize(660, 245));
}

TEST_F(GapSumCharts, GetGraphicsFillsOnlyVisibleLivePlaceholders) {
  FModule.SetChartItem(6, {"", false, 6});  // hidden by the layout
  TKIVUReportGraphics graphics;
  const QPicture before = Marked();
  const char* const names[] = {"imgLiveFundedByAge",       "IMGLIVEcontributionsbydate", "imgLiveAccountBalanceByDate",
                               "imgLiveParticipationPercentByAge", "imgLiveNoSuchChart", "imgLive",
                               "imgFundedByAge",           "FundedByAge"};
  for (const char* name : names) graphics.Add(name, QRect(0, 0, 400, 300));
  graphics.Items(2).Metafile() = before;  // a hidden chart's picture stays as it was
  FModule.GetGraphics(graphics);
  ASSERT_EQ(FDrawn.size(), 2u);
  EXPECT_EQ(FDrawn[0].Index, 28);
  EXPECT_EQ(FDrawn[1].Index, 4);
  EXPECT_EQ(FDrawn[0].Size, QSize(400, 300));
  EXPECT_FALSE(graphics.Items(0).Metafile().isNull());
  EXPECT_FALSE(graphics.Items(1).Metafile().isNull());
  EXPECT_FALSE(graphics.Items(0).UseBitmap());
  EXPECT_EQ(graphics.Items(2).Metafile().size(), before.size());
  for (int g = 3; g < graphics.Count(); ++g) EXPECT_TRUE(graphics.Items(g).Metafile().isNull()) << names[g];
}

TEST_F(GapSumCharts, NamesOfChartsAndPlaceholders) {
  struct Case {
    const char* Image;
    const char* Name;
    int Index;
  };
  const std::vector<Case> cases = {{"imgLiveFundedByAge", "FundedByAge", 28},
                                   {"imgliveqcontributionpercentbyage", "qcontributionpercentbyage", 22},
                                   {"imgLive", "", -1},
                                   {"imgLiv", "", -1},
                                   {"imageFundedByAge", "", -1},
                                   {"imgLiveFundedByAge2", "FundedByAge2", -1}};
  for (const Case& c : cases) {
    EXPECT_EQ(TdmBPGapSumPrint::ChartNameOfImage(c.Image), c.Name) << c.Image;
    EXPECT_EQ(TdmBPGapSumPrint::IndexOfChartName(c.Name), c.Index) << c.Image;
  }
  // An index outside the catalogue draws nothing and keeps the picture.
  QPicture picture = Marked();
  FModule.GetChartGraphic(29, picture, QRect(0, 0, 10, 10));
  FModule.GetChartGraphic(-1, picture, QRect(0, 0, 10, 10));
  EXPECT_TRUE(FDrawn.empty());
  EXPECT_FALSE(picture.isNull());
}

}  // namespace
}  // namespace kivu
