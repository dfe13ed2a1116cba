// The participant benchmark's summary charts built from filled report data:
// rounding, the zero rule, the scatter chart's axes, the cross charts'
// series and empty columns, colours, the two pies and the marks rules.
#include <gtest/gtest.h>

#include <QPicture>
#include <memory>

#include "calculators/batch/charts/bp_gap_sum_chart_builder.h"
#include "calculators/batch/model/bp_printing_config.h"
#include "calculators/batch/record/bp_gap_sum_fixture.h"
#include "settings/config.h"
#include "ui/framework/color_convert.h"

namespace kivu {
namespace {

using kui::charts::AxisId;
using kui::charts::Chart;
using kui::charts::Series;
using kui::charts::SeriesKind;
using kui::charts::Stacking;

const QSize kSize(660, 245);

class GapSumChartBuild : public ::testing::Test, protected test::BPGapSumFixture {
protected:
  std::unique_ptr<Chart> Build(int aIndex) {
    auto chart = BuildGapSumChart(Module, aIndex, kSize);
    EXPECT_NE(chart, nullptr) << aIndex;
    return chart;
  }
  // Empties a table and writes one row per value set.
  static void Rows(report::MemDataSet& aSet, const std::vector<std::vector<std::pair<const char*, Variant>>>& aRows) {
    aSet.Clear();
    for (const auto& row : aRows) {
      aSet.Append();
      for (const auto& [field, value] : row) aSet.SetFieldValue(field, value);
      aSet.Post();
    }
  }
};

TEST_F(GapSumChartBuild, EveryChartOfTheCatalogueDraws) {
  FillGroup();
  for (int i = 0; i < 29; ++i) {
    QPicture picture;
    EXPECT_TRUE(DrawGapSumChartPicture(Module, i, i == 13 || i == 14 ? QSize(660, 490) : kSize, picture)) << i;
    EXPECT_FALSE(picture.isNull()) << i;
  }
  QPicture none;
  EXPECT_FALSE(DrawGapSumChartPicture(Module, 29, kSize, none));
  EXPECT_EQ(BuildGapSumChart(Module, -1, kSize), nullptr);
}

TEST_F(GapSumChartBuild, RoundedSeriesRoundHalvesToEven) {
  Rows(Module.mdQClientAge, {{{"RangeDesc", "20-29"}, {"AvgNeedRetirePercent", 49.5}},
                             {{"RangeDesc", "30-39"}, {"AvgNeedRetirePercent", 48.5}},
                             {{"RangeDesc", "40-49"}, {"AvgNeedRetirePercent", 48.51}}});
  auto chart = Build(17);
  ASSERT_EQ(chart->SeriesCount(), 1);
  const Series& need = chart->SeriesAt(0);
  ASSERT_EQ(need.Count(), 3);
  // Rows last to first: the first point belongs to the last row.
  EXPECT_EQ(need.Point(0).Label, "40-49");
  EXPECT_DOUBLE_EQ(need.Point(0).Y, 49);
  EXPECT_DOUBLE_EQ(need.Point(1).Y, 48);
  EXPECT_DOUBLE_EQ(need.Point(2).Y, 50);
  EXPECT_EQ(need.MarksFormat, "#0%");
  EXPECT_TRUE(need.HideZeroMarks);
  EXPECT_FALSE(chart->Style().Legend.Visible);  // an untitled series hides the legend
  EXPECT_EQ(chart->Axis(AxisId::Left).TitleText, "% of Retirement Replacement Income");
}

TEST_F(GapSumChartBuild, TheZeroRuleDropsEmptyBandsUnlessZerosAreKept) {
  Rows(Module.mdQClientAge, {{{"RangeDesc", "60+"}, {"Participants", 0}, {"NonParticipants", 0}, {"Count", 0}},
                             {{"RangeDesc", "50-59"}, {"Participants", 2}, {"NonParticipants", 1}, {"Count", 3}}});
  Layout.SummaryOptions().QualifiedField = bsqftQualified;
  Module.SetIncludeZeros(false);
  auto dropped = Build(24);
  ASSERT_EQ(dropped->SeriesCount(), 3);
  EXPECT_EQ(dropped->SeriesAt(0).Title, "Total");
  EXPECT_EQ(dropped->SeriesAt(1).Title, "Qualified");
  EXPECT_EQ(dropped->SeriesAt(2).Title, "Non-Qualified");
  for (int s = 0; s < 3; ++s) EXPECT_EQ(dropped->SeriesAt(s).Count(), 1);
  EXPECT_EQ(dropped->SeriesAt(1).Point(0).Label, "50-59");

  Module.SetIncludeZeros(true);
  auto kept = Build(24);
  ASSERT_EQ(kept->SeriesAt(1).Count(), 2);
  EXPECT_EQ(kept->SeriesAt(1).Point(1).Label, "60+");
  EXPECT_DOUBLE_EQ(kept->SeriesAt(1).Point(1).Y, 0);
  EXPECT_TRUE(kept->SeriesAt(1).HideZeroMarks);  // its bar of 0 shows no mark
}

TEST_F(GapSumChartBuild, TheScatterChartsAxesFollowThePrintingSettings) {
  FillGroup();
  auto chart = Build(28);
  ASSERT_EQ(chart->SeriesCount(), 1);
  const Series& points = chart->SeriesAt(0);
  EXPECT_EQ(points.Kind(), SeriesKind::Point);
  ASSERT_EQ(points.Count(), Summary.Clients().Count());
  EXPECT_EQ(points.PointerSize, QSizeF(3, 3));
  EXPECT_FALSE(chart->Style().Legend.Visible);
  EXPECT_FALSE(chart->Style().View3D);
  // bpscxaAge (the default): age along the bottom, 0 % to 100 % up the left.
  const TBPGapSumClient& first = *Summary.Clients()[0];
  EXPECT_DOUBLE_EQ(points.Point(0).X, first.Age);
  EXPECT_DOUBLE_EQ(points.Point(0).Y, first.PercentFunded);
  const auto& left = chart->Axis(AxisId::Left);
  EXPECT_FALSE(left.Automatic);
  EXPECT_DOUBLE_EQ(left.Minimum, 0);
  EXPECT_DOUBLE_EQ(left.Maximum, 100);
  EXPECT_EQ(left.LabelsFormat, "#0%");
  EXPECT_EQ(left.TitleText, "Percent Funded");
  const auto& bottom = chart->Axis(AxisId::Bottom);
  EXPECT_TRUE(bottom.Automatic);
  // Whole years, wider once a year a label would not fit: 24 to 63 in fives.
  EXPECT_DOUBLE_EQ(bottom.Increment, 5);
  EXPECT_EQ(bottom.TitleText, "Age");
  EXPECT_EQ(bottom.LabelsFormat, "#0");
}

TEST_F(GapSumChartBuild, WithPercentFundedAlongTheBottomTheAxesSwap) {
  TConfig* config = GetConfig();
  ASSERT_NE(config, nullptr);
  if (!config->Get<TBPPrintingConfig>("BP_PRINTING")) RegisterSetupClass<TBPPrintingConfig>("BP_PRINTING");
  TBPPrintingConfig* settings = config->Get<TBPPrintingConfig>("BP_PRINTING");
  ASSERT_NE(settings, nullptr);
  const TBPScatterChartXAxis saved = settings->ScatterChartXAxis;
  settings->ScatterChartXAxis = bpscxaPercentFunded;
  FillGroup();
  auto chart = Build(28);
  settings->ScatterChartXAxis = saved;
  const TBPGapSumClient& first = *Summary.Clients()[0];
  ASSERT_GT(chart->SeriesAt(0).Count(), 0);
  EXPECT_DOUBLE_EQ(chart->SeriesAt(0).Point(0).X, first.PercentFunded);
  EXPECT_DOUBLE_EQ(chart->SeriesAt(0).Point(0).Y, first.Age);
  EXPECT_EQ(chart->Axis(AxisId::Bottom).TitleText, "Percent Funded");
  EXPECT_DOUBLE_EQ(chart->Axis(AxisId::Bottom).Maximum, 100);
  EXPECT_EQ(chart->Axis(AxisId::Left).TitleText, "Age");
  EXPECT_TRUE(chart->Axis(AxisId::Left).Automatic);
}

TEST_F(GapSumChartBuild, CrossChartsHaveOneSeriesPerContributionLevel) {
  Rows(Module.mdQClientAgeContrib,
       {{{"AgeRangeDesc", "60+"}, {"ContribRange_Id", 0}, {"ContribRangeDesc", "0%"}, {"CountPercent", 0.0}},
        {{"AgeRangeDesc", "60+"}, {"ContribRange_Id", 1}, {"ContribRangeDesc", "1-5%"}, {"CountPercent", 0.0}},
        {{"AgeRangeDesc", "50-59"}, {"ContribRange_Id", 0}, {"ContribRangeDesc", "0%"}, {"CountPercent", 40.0}},
        {{"AgeRangeDesc", "50-59"}, {"ContribRange_Id", 1}, {"ContribRangeDesc", "1-5%"}, {"CountPercent", 60.4}}});
  Module.SetIncludeZeros(false);
  auto chart = Build(22);
  ASSERT_EQ(chart->SeriesCount(), 2);
  EXPECT_EQ(chart->SeriesAt(0).Title, "0%");
  EXPECT_EQ(chart->SeriesAt(1).Title, "1-5%");
  for (int s = 0; s < 2; ++s) {
    const Series& series = chart->SeriesAt(s);
    EXPECT_EQ(series.Kind(), SeriesKind::HorizBar);
    EXPECT_EQ(series.BarWidthPercent, 80);
    ASSERT_EQ(series.Count(), 1) << s;  // the 60+ column had nothing above 0
    EXPECT_EQ(series.Point(0).Label, "50-59");
  }
  EXPECT_DOUBLE_EQ(chart->SeriesAt(1).Point(0).Y, 60);
  EXPECT_TRUE(chart->Axis(AxisId::Left).Inverted);
  EXPECT_EQ(chart->Axis(AxisId::Bottom).TitleText, "Percent of Eligible");

  Module.SetIncludeZeros(true);
  EXPECT_EQ(Build(22)->SeriesAt(0).Count(), 2);
  // The income cross chart keeps its zero columns either way.
  Rows(Module.mdClientGroupIncomeContrib,
       {{{"IncomeRangeDesc", "Under $25,000"}, {"ContribRange_Id", 0}, {"ContribRangeDesc", "0%"}, {"CountPercent", 0.0}}});
  Module.SetIncludeZeros(false);
  auto income = Build(13);
  ASSERT_EQ(income->SeriesCount(), 1);
  EXPECT_EQ(income->SeriesAt(0).Count(), 1);
  EXPECT_FALSE(income->Axis(AxisId::Left).Inverted);
  EXPECT_EQ(income->Axis(AxisId::Bottom).TitleText, "Percent of Participants");
}

TEST_F(GapSumChartBuild, RatioChartsStackTheirSharesInTheSeriesColours) {
  FillGroup();
  Module.ColorAccount = 0x0000FF;  // red, as a Windows colour value
  Module.ColorSS = 0x00FF00;
  Module.ColorShortfall = 0xFF0000;
  Module.SetColorPalette({0x123456, 0x654321});
  auto chart = Build(19);
  ASSERT_EQ(chart->SeriesCount(), 3);
  const char* const titles[] = {"Account", "Social Security", "Shortfall"};
  const std::int32_t colours[] = {0x0000FF, 0x00FF00, 0xFF0000};
  for (int s = 0; s < 3; ++s) {
    const Series& series = chart->SeriesAt(s);
    EXPECT_EQ(series.Title, titles[s]);
    EXPECT_EQ(series.Stack, Stacking::Stacked100);
    EXPECT_TRUE(series.MarksCentered);
    EXPECT_EQ(series.Color, kui::QColorOf(colours[s]));
    ASSERT_EQ(series.Count(), 1);
    EXPECT_TRUE(series.Point(0).Label.isEmpty());
  }
  EXPECT_FALSE(chart->Axis(AxisId::Left).Labels);
  const auto& bottom = chart->Axis(AxisId::Bottom);
  EXPECT_FALSE(bottom.Automatic);
  EXPECT_DOUBLE_EQ(bottom.Maximum, 100);
  EXPECT_DOUBLE_EQ(bottom.Increment, 25);

  // Series without a colour of their own take the palette in turn.
  auto dates = Build(1);
  ASSERT_EQ(dates->SeriesCount(), 2);
  EXPECT_EQ(dates->SeriesAt(0).Color, kui::QColorOf(0x123456));
  EXPECT_EQ(dates->SeriesAt(1).Color, kui::QColorOf(0x654321));
  EXPECT_EQ(dates->SeriesAt(1).Title, "Eligible");
  EXPECT_EQ(dates->SeriesAt(0).Point(0).Label.toStdString(), Module.mdHist.Value(0, "DateDesc").AsString());
  // The thousands charts keep every mark.
  EXPECT_FALSE(Build(6)->SeriesAt(0).HideZeroMarks);
  EXPECT_TRUE(dates->SeriesAt(0).HideZeroMarks);
}

TEST_F(GapSumChartBuild, TheTwoEmployeePiesStandSideBySide) {
  FillGroup();
  auto chart = Build(16);
  ASSERT_EQ(chart->SeriesCount(), 2);
  const Series& employees = chart->SeriesAt(0);
  const Series& qualified = chart->SeriesAt(1);
  EXPECT_EQ(employees.Title, "Employees");
  EXPECT_EQ(qualified.Title, "Eligible");
  const int half = (660 - 115) / 2;
  EXPECT_EQ(*employees.CustomPosition, QRectF(QPointF(21, 9), QPointF(half, 245 - 9)));
  EXPECT_EQ(*qualified.CustomPosition, QRectF(QPointF(half + 21, 9), QPointF(660 - 115, 245 - 9)));
  EXPECT_TRUE(static_cast<bool>(chart->OnAfterDraw));
  EXPECT_EQ(chart->Style().Legend.Alignment, kui::charts::LegendAlignment::Right);
  // Its marks show the counts, not the shares.
  ASSERT_TRUE(static_cast<bool>(chart->OnGetMarkText));
  ASSERT_GT(employees.Count(), 0);
  EXPECT_EQ(chart->OnGetMarkText(employees, 0, "12%"), QString::number(employees.Point(0).Y));

  Module.SetIncludeZeros(false);
  auto replace = Build(18);
  ASSERT_EQ(replace->SeriesCount(), 1);
  EXPECT_EQ(replace->SeriesAt(0).Kind(), SeriesKind::Pie);
  EXPECT_EQ(replace->Style().Legend.TitleText, "Replacement Income");
  ASSERT_GT(replace->SeriesAt(0).Count(), 0);
  for (int i = 0; i < replace->SeriesAt(0).Count(); ++i) EXPECT_GT(replace->SeriesAt(0).Point(i).Y, 0);
  Module.SetIncludeZeros(true);
  EXPECT_EQ(Build(18)->SeriesAt(0).Count(), Module.mdQClientReplace.RecordCount());
}

}  // namespace
}  // namespace kivu
