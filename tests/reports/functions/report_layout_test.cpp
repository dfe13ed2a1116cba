#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "fixed_width_measure.h"
#include "reports/functions/balance_rich_texts.h"
#include "reports/functions/circle_text.h"
#include "reports/functions/report_components.h"
#include "reports/functions/report_text_functions.h"
#include "reports/functions/rich_text_style.h"

namespace kivu {
namespace {

TEST(ReportColumns, BandedSetUp) {
  TReportColumns columns;
  columns.LeftMargin = 0.25;
  columns.RightMargin = 0.5;
  ConfigRetireAccumBandClmHeader(columns, 1.23456, 2, 3, 4);
  EXPECT_EQ(columns.LeftMargin, 0);
  EXPECT_EQ(columns.RightMargin, 0);
  EXPECT_EQ(columns.ColumnCount, 10);
  const std::vector<double> positions = columns.Positions();
  ASSERT_EQ(positions.size(), 4u);
  EXPECT_DOUBLE_EQ(positions[0], 0);
  EXPECT_DOUBLE_EQ(positions[1], 1.2345);
  EXPECT_DOUBLE_EQ(positions[2], 3.7035);
  EXPECT_DOUBLE_EQ(positions[3], 7.4070);
  EXPECT_EQ(BandColumnPositions(1.23456, 2, 3, 4), "0,1.2345,3.7035,7.407");

  TReportColumns description;
  ConfigContribAnalysisBandClmHeader(columns, description, 0.5, 1, 1, 1);
  EXPECT_EQ(description, columns);
  EXPECT_EQ(description.PositionsCommaText(), "0,0.5,1,1.5");
  // A width written with four decimals keeps them.
  EXPECT_DOUBLE_EQ(TruncTo4Decimals(0.29), 0.29);
  EXPECT_DOUBLE_EQ(TruncTo4Decimals(0.99999), 0.9999);
  EXPECT_DOUBLE_EQ(GetContribAnalysisColumnWidth(3), 2.5);
  EXPECT_EQ(GetContribAnalysisColumnWidth(0), 0);
}

TEST(ReportColumns, AssignedFromCommaText) {
  TReportColumns columns;
  EXPECT_TRUE(AssignReportColumns(columns, 0.8, "0.5"));
  EXPECT_EQ(columns.ColumnCount, 2);
  EXPECT_EQ(columns.PositionsCommaText(), "0.5,0.8");
  EXPECT_TRUE(AssignReportColumns(columns, 0.8, "0.0000,0.8000,1.6000"));
  EXPECT_EQ(columns.ColumnCount, 3);
  EXPECT_DOUBLE_EQ(columns.ColumnWidth, 0.8);
  const TReportColumns before = columns;
  EXPECT_FALSE(AssignReportColumns(columns, 0.8, "0.0000,0.8000,1.6000"));
  EXPECT_EQ(columns, before);
}

TEST(ReportComponents, LookupsAndNamedSubReportColumns) {
  TReportComponent report("TppReport", "rptMain");
  TReportComponent& detail = report.Add("TppDetailBand", "Detail");
  detail.Add("TppLabel", "lblOne");
  detail.Add("TppLine", "Line1");
  detail.Add("tpplabel", "lblTwo");
  TReportComponent& sub = detail.Add("TppSubReport", "srOuter");
  TReportComponent& inner = sub.Add("TppDetailBand", "InnerDetail").Add("TppSubReport", "srValues");
  EXPECT_EQ(FindReportComponent(&report, "SRVALUES"), &inner);
  EXPECT_EQ(FindReportComponent(&report, "none"), nullptr);
  EXPECT_EQ(GetClassCount(&detail, "TPPLABEL"), 2);
  EXPECT_EQ(GetObjectByClassAndIndex(&detail, "TppLabel", 1)->UserName(), "lblTwo");
  EXPECT_EQ(GetObjectByClassAndIndex(&detail, "TppLabel", 2), nullptr);
  EXPECT_EQ(GetObjectByClassAndIndex(nullptr, "TppLabel", 0), nullptr);

  inner.Columns().LeftMargin = 0.3;
  ConfigBPReportColumns(&report, "srvalues", 3, 1.23456);
  EXPECT_EQ(inner.Columns().LeftMargin, 0);
  EXPECT_EQ(inner.Columns().ColumnCount, 3);
  EXPECT_DOUBLE_EQ(inner.Columns().ColumnWidth, 1.2345);
  EXPECT_EQ(inner.Columns().PositionsCommaText(), "0,1.2345,2.469");
  ConfigBPReportColumns(&report, "srValues", 1, 2);
  EXPECT_TRUE(inner.Columns().ColumnPositions.empty());
  EXPECT_EQ(inner.Columns().ColumnCount, 1);
}

TEST(BalanceRichTexts, SharesTheRowByTextLength) {
  TBalancedText texts[4] = {{0, 2, 40}, {3, 2, 10}, {6, 2, 1}, {9, 11, 0}};
  TBalanceDivider dividers[3] = {{2.5}, {5.5}, {8.5}};
  const double margin = 0.25;
  BGBalanceRichTexts({&texts[0], &texts[1], &texts[2], &texts[3]}, {&dividers[0], &dividers[1], &dividers[2]}, margin);
  const double available = 20 - 6 * margin;
  EXPECT_TRUE(texts[0].Visible);
  EXPECT_TRUE(texts[1].Visible);
  EXPECT_FALSE(texts[2].Visible);
  EXPECT_FALSE(texts[3].Visible);
  EXPECT_TRUE(dividers[0].Visible);
  EXPECT_FALSE(dividers[1].Visible);
  EXPECT_FALSE(dividers[2].Visible);
  EXPECT_DOUBLE_EQ(texts[0].Left, 0);
  EXPECT_DOUBLE_EQ(texts[0].Width, available * 40 / 52);
  EXPECT_DOUBLE_EQ(dividers[0].Left, texts[0].Width + margin);
  EXPECT_DOUBLE_EQ(texts[1].Left, texts[0].Width + 2 * margin);
  EXPECT_DOUBLE_EQ(texts[1].Width, available * 12 / 52);

  TBalancedText narrow[4] = {{0, 1, 40}, {1, 1, 10}, {2, 1, 5}, {3, 3, 5}};
  TBalanceDivider lines[3];
  BGBalanceRichTexts({&narrow[0], &narrow[1], &narrow[2], &narrow[3]}, {&lines[0], &lines[1], &lines[2]}, 0.2);
  EXPECT_DOUBLE_EQ(narrow[0].Width, 1);  // 6 − 1.2 is below 5: nothing changes
  EXPECT_TRUE(narrow[3].Visible);
}

TEST(ReportLayoutSums, HeaderMemoAndPixels) {
  const TReportHeaderPlaces places = ConfigReportHeader(20, 150);
  EXPECT_EQ(places.LineLeft, 180);
  EXPECT_EQ(places.CustomerLeft, 190);
  EXPECT_EQ(places.DateLeft, 190);
  TMemoPlace memo{5.0, 1.0};
  AdjustFooterMemo(memo, 3, 0.5);
  EXPECT_DOUBLE_EQ(memo.Height, 2.5);
  EXPECT_DOUBLE_EQ(memo.Top + memo.Height, 6.0);  // the bottom edge stays
  EXPECT_EQ(ppMMToScrrenPixels(25400), 96);
  EXPECT_EQ(ppMMToScrrenPixels(25399), 95);
}

std::string Joined(const TCircleTextLayout& aLayout) {
  std::string text;
  for (const auto& line : aLayout.Lines) text += (text.empty() ? "" : "|") + line.Text;
  return text;
}

TEST(CircleText, LinesFollowTheChordAndStayInOrder) {
  const test::FixedWidthMeasure header(8, 20), body(5, 12);
  const TCircleTextLayout layout =
      PMaxDrawMainCircle(200, 240, header, body, "  Pension Max  ", "Your income for life with the survivor benefit kept");
  EXPECT_EQ(layout.Diameter, 200);
  EXPECT_EQ(layout.Margin, 10);
  ASSERT_GE(layout.Lines.size(), 3u);
  EXPECT_EQ(layout.Lines[0].Font, 0);
  std::string heading, words;
  const double r = 90;
  for (const auto& line : layout.Lines) {
    // Every line lies inside the circle, at the chord of its farther edge.
    const double y = line.Top - layout.Margin;
    const double d = std::max({r - y, y + line.Height - r, 0.0});
    ASSERT_LT(d, r);
    EXPECT_LE(line.Width, 2 * std::sqrt(r * r - d * d) + 1e-9) << line.Text;
    EXPECT_GE(line.Top, layout.Margin);
    EXPECT_LE(line.Top + line.Height, layout.Diameter - layout.Margin + 1e-9) << line.Text;
    std::string& into = line.Font == 1 ? words : heading;
    into += (into.empty() ? "" : " ") + line.Text;
  }
  EXPECT_EQ(heading, "Pension Max");
  EXPECT_EQ(words, "Your income for life with the survivor benefit kept");
  // The block sits near the middle: the space above and below differ by
  // less than a few trial steps.
  const double above = layout.Lines.front().Top - layout.Margin;
  const double below = layout.Diameter - layout.Margin - (layout.Lines.back().Top + layout.Lines.back().Height);
  EXPECT_LT(std::fabs(above - below), 4 * 6.0);
}

TEST(CircleText, BreaksLongWordsAndLineBreaks) {
  const test::FixedWidthMeasure font(10, 10);
  const TCircleTextLayout layout = PMaxCircleVCenterText(100, 100, font, "Supercalifragilistic\nA B");
  EXPECT_EQ(Joined(layout).find("Supercalifragilistic"), std::string::npos);
  std::string letters;
  for (const auto& line : layout.Lines) letters += line.Text;
  EXPECT_EQ(letters, "SupercalifragilisticA B");
  EXPECT_EQ(layout.Lines.back().Text, "A B");
  // Nothing to lay out, or no room at all: no lines, no hang.
  EXPECT_TRUE(PMaxCircleVCenterText(100, 100, font, "").Lines.size() <= 1);
  EXPECT_TRUE(PMaxCircleVCenterText(0, 0, font, "Text").Lines.empty());
  const test::FixedWidthMeasure flat(10, 0);
  EXPECT_TRUE(PMaxCircleVCenterText(100, 100, flat, "Text").Lines.empty());
}


TEST(RichTextStyle, ClearedOnTheSelectionOnly) {
  richtext::AttributedText text;
  text.SetText("Bold words here");
  text.Select(0, 15);
  richtext::CharPatch bold;
  bold.Style = richtext::TextStyle{true, true, true, true};
  text.ApplyChar(bold);
  text.Select(0, 4);
  ClearRichTextSelAttr(text);
  EXPECT_EQ(text.AttrAt(0).Style, richtext::TextStyle{});
  EXPECT_TRUE(text.AttrAt(5).Style.Bold);
}

}  // namespace
}  // namespace kivu
