// The retirement income chart read back from the series it is built with:
// cumulative areas, vertical drops where an income stops, the shortfall's
// base point, annual values and captions.
#include <gtest/gtest.h>

#include "calculators/batch/charts/bp_chart_builder.h"
#include "calculators/batch/charts/bp_chart_fixture.h"
#include "calculators/batch/model/bg_phrases.h"

namespace kivu {
namespace {

using kui::charts::AxisId;
using kui::charts::Chart;
using kui::charts::Series;

const Series& ByTitle(const Chart& aChart, const QString& aTitle) {
  for (int i = 0; i < aChart.SeriesCount(); ++i)
    if (aChart.SeriesAt(i).Title == aTitle) return aChart.SeriesAt(i);
  throw std::runtime_error("no series " + aTitle.toStdString());
}

struct Pt {
  double X, Y;
  bool Null;
  bool operator==(const Pt&) const = default;
};
std::vector<Pt> PointsAt(const Series& aSeries, double aX) {
  std::vector<Pt> result;
  for (int i = 0; i < aSeries.Count(); ++i)
    if (aSeries.Point(i).X == aX) result.push_back({aSeries.Point(i).X, aSeries.Point(i).Y, aSeries.Point(i).Null});
  return result;
}

TEST(BPGapChart, PreTaxEndingWhileSocialSecurityContinuesDropsOntoIt) {
  test::BPChartFixture f;
  f.FillGap(20, {{bgatSS, 0, 19, 1500}, {bgatDCPreTax, 0, 12, 800}});
  auto chart = BuildBPGapChart(f.Client->GapValues(), f.GapLayout, false);
  const Series& ss = ByTitle(*chart, "Social Security");
  const Series& preTax = ByTitle(*chart, "Retirement Plan");
  // The later kind is drawn behind the earlier.
  EXPECT_LT(chart->IndexOf(preTax), chart->IndexOf(ss));
  EXPECT_EQ(PointsAt(preTax, 12), (std::vector<Pt>{{12, 2300, false}, {12, 1500, false}}));
  EXPECT_EQ(PointsAt(ss, 12), (std::vector<Pt>{{12, 1500, false}, {12, 1500, false}}));
  EXPECT_EQ(PointsAt(preTax, 13), (std::vector<Pt>{{13, 1500, false}}));
  EXPECT_EQ(preTax.Count(), 21);
  EXPECT_EQ(ss.Count(), 21);
  // Points stay in year order; labels are ages after a blank first one.
  for (int i = 1; i < preTax.Count(); ++i) EXPECT_LE(preTax.Point(i - 1).X, preTax.Point(i).X);
  EXPECT_EQ(preTax.Point(0).Label, " ");
  EXPECT_EQ(preTax.Point(1).Label, "66");
  EXPECT_EQ(chart->Axis(AxisId::Left).TitleText, "Monthly Income");
}

TEST(BPGapChart, TwoKindsEndingInOneYearDropTogether) {
  test::BPChartFixture f;
  f.FillGap(15, {{bgatSS, 0, 14, 1000}, {bgatDBAct, 0, 9, 600}, {bgatDCPreTax, 0, 9, 400}});
  auto chart = BuildBPGapChart(f.Client->GapValues(), f.GapLayout, false);
  const Series& db = ByTitle(*chart, QString::fromStdString(f.GapLayout.DBAccount().Name));
  const Series& preTax = ByTitle(*chart, "Retirement Plan");
  EXPECT_EQ(PointsAt(db, 9), (std::vector<Pt>{{9, 1600, false}, {9, 1000, false}}));
  EXPECT_EQ(PointsAt(preTax, 9), (std::vector<Pt>{{9, 2000, false}, {9, 1000, false}}));
  EXPECT_EQ(PointsAt(ByTitle(*chart, "Social Security"), 9), (std::vector<Pt>{{9, 1000, false}, {9, 1000, false}}));
}

TEST(BPGapChart, ShortfallStartsAtItsBaseTheYearBefore) {
  test::BPChartFixture f;
  f.FillGap(8, {{bgatShortfall, 3, 7, 700}});
  auto chart = BuildBPGapChart(f.Client->GapValues(), f.GapLayout, false);
  const Series& shortfall = ByTitle(*chart, "Projected Shortfall");
  EXPECT_EQ(PointsAt(shortfall, 1), (std::vector<Pt>{{1, 0, true}}));
  EXPECT_EQ(PointsAt(shortfall, 2), (std::vector<Pt>{{2, 0, false}}));
  EXPECT_EQ(PointsAt(shortfall, 3), (std::vector<Pt>{{3, 700, false}}));
  EXPECT_EQ(shortfall.Transparency, f.GapLayout.ChartOptions().ShortfallTransparency);
  // The pre-tax kind always has a series, here all empty.
  const Series& preTax = ByTitle(*chart, "Retirement Plan");
  for (int i = 0; i < preTax.Count(); ++i) EXPECT_TRUE(preTax.Point(i).Null);
}

TEST(BPGapChart, AnnualTypeMultipliesByTwelveWithItsCaption) {
  test::BPChartFixture f;
  f.GapLayout.ChartOptions().RetireIncomeType = bgritAnnual;
  f.GapLayout.ChartOptions().HorzAxis = bgchaYearsInRetire;
  f.FillGap(5, {{bgatSS, 0, 4, 1500}, {bgatDCPreTax, 0, 4, 250}});
  auto chart = BuildBPGapChart(f.Client->GapValues(), f.GapLayout, true);
  EXPECT_EQ(chart->Axis(AxisId::Left).TitleText, "Annual Income");
  EXPECT_EQ(chart->Axis(AxisId::Bottom).TitleText.toStdString(), BatchPhrase(kGeneralBook, "YearsInRetirement"));
  EXPECT_EQ(ByTitle(*chart, "Social Security").Point(2).Y, 18000);
  EXPECT_EQ(ByTitle(*chart, "Retirement Plan").Point(2).Y, 21000);
  EXPECT_EQ(ByTitle(*chart, "Retirement Plan").Point(2).Label, "2");
}

// The first variant's legend stands above the plot from the second year on,
// where its first series' second point is drawn, at any size it is printed
// at; the second variant's stands right of the plot.
TEST(BPGapChart, LegendStartsAboveTheSecondYearOrStandsRight) {
  test::BPChartFixture f;
  f.FillGap(20, {{bgatSS, 0, 19, 1500}, {bgatDCPreTax, 0, 12, 800}, {bgatShortfall, 13, 19, 300}});
  for (const QSize size : {QSize(520, 230), QSize(900, 300)}) {
    SCOPED_TRACE(size.width());
    auto chart = BuildBPGapChart(f.Client->GapValues(), f.GapLayout, false);
    PlaceBPGapLegend(*chart, size);
    chart->Layout(QSizeF(size));
    const double secondYear = chart->AxisToPixel(AxisId::Bottom, chart->SeriesAt(0).Point(1).X);
    EXPECT_GT(secondYear, chart->PlotArea().left() + 1);
    EXPECT_NEAR(chart->LegendItemRect(0).left(), secondYear, 0.5);
    EXPECT_LE(chart->LegendItemRect(0).bottom(), chart->PlotArea().top());
    // Every entry stays inside the chart, on a second row when need be.
    const int entries = static_cast<int>(chart->LegendEntries().size());
    ASSERT_EQ(entries, 3);
    for (int i = 0; i < entries; ++i) EXPECT_LE(chart->LegendItemRect(i).right(), size.width()) << i;

    auto second = BuildBPGapChart(f.Client->GapValues(), f.GapLayout, true);
    PlaceBPGapLegend(*second, size);  // nothing to place: it keeps its side
    second->Layout(QSizeF(size));
    EXPECT_GE(second->LegendItemRect(0).left(), second->PlotArea().right());
  }
}

}  // namespace
}  // namespace kivu
