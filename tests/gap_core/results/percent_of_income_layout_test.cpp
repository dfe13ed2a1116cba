// The gauge's geometry without a screen: the scale's top value, how many
// labels a bar holds, and where the footer goes.
#include "gap_core/results/percent_of_income_layout.h"

#include <gtest/gtest.h>

namespace kivu {
namespace {

// Every text one line of 10 pixels per 100 pixels of width it needs at 6
// pixels a character.
class FixedMeasure : public IPoiTextMeasure {
public:
  int WrappedHeight(TPoiFont, const std::string& aText, int aWidth) const override {
    const int width = static_cast<int>(aText.size()) * 6;
    return aWidth > 0 ? 10 * ((width + aWidth - 1) / aWidth) : 10;
  }
  int TextWidth(TPoiFont, const std::string& aText) const override { return static_cast<int>(aText.size()) * 6; }
  int TextHeight(TPoiFont) const override { return 10; }
};

TEST(PercentOfIncomeLayout, AxisMaximumRoundsUpByRange) {
  const struct {
    int Percent, Maximum;
  } cases[] = {{-5, 100}, {0, 100}, {60, 100}, {100, 100}, {101, 125}, {499, 500}, {500, 500},
               {501, 550}, {999, 1000}, {1000, 1000}, {1001, 1100}};
  for (const auto& c : cases) EXPECT_EQ(AxisMaximum(c.Percent), c.Maximum) << c.Percent;
}

TEST(PercentOfIncomeLayout, LabelCountFollowsTheBarHeight) {
  const struct {
    int BarHeight, Labels;
  } cases[] = {{30, 2}, {79, 2}, {80, 5}, {119, 5}, {120, 6}, {199, 6}, {200, 11}, {900, 11}};
  for (const auto& c : cases) EXPECT_EQ(ScaleLabelCount(c.BarHeight, 10), c.Labels) << c.BarHeight;
}

TEST(PercentOfIncomeLayout, LabelsRunFromZeroToTheMaximum) {
  FixedMeasure m;
  TPoiContent content;
  content.Percent = 101;
  const TPoiRect area{0, 0, 400, 400};
  const TPoiLayout l = PlanLayout(content, InitScaling(1), m, area);
  const std::vector<TPoiLabel> labels = ScaleLabels(l, InitScaling(1), 10, area);
  ASSERT_EQ(labels.size(), 11u);
  EXPECT_EQ(labels.front().Text, "0%");
  EXPECT_EQ(labels.back().Text, "125%");
  EXPECT_GT(labels.front().Rect.Top, labels.back().Rect.Top);
}

TEST(PercentOfIncomeLayout, FundedLevelAndEmptyHeader) {
  FixedMeasure m;
  TPoiContent content;
  content.Percent = 50;
  const TPoiLayout l = PlanLayout(content, InitScaling(1), m, {0, 0, 400, 400});
  // No header: the chart starts at the top edge.
  EXPECT_EQ(l.ChartTop, 0);
  EXPECT_EQ(l.FundedLevel, l.Bar.Top + l.Bar.Height() / 2);
  content.Percent = 0;
  EXPECT_EQ(PlanLayout(content, InitScaling(1), m, {0, 0, 400, 400}).FundedLevel,
            PlanLayout(content, InitScaling(1), m, {0, 0, 400, 400}).Bar.Bottom);
  content.Header = "A header";
  EXPECT_GT(PlanLayout(content, InitScaling(1), m, {0, 0, 400, 400}).ChartTop, 0);
}

TEST(PercentOfIncomeLayout, ABottomRightFooterUnderTheCaptionMovesBelowTheChart) {
  FixedMeasure m;
  TPoiContent content;
  content.FooterPosition = cfpBottomRight;
  content.Footer = "The estimated income is 40% less the Retirement Income Needed.";
  content.TargetCaption = "Caption";
  // High up the caption stays clear of the footer: it stays right of the bar.
  content.Percent = 90;
  TPoiLayout l = PlanLayout(content, InitScaling(1), m, {0, 0, 400, 400});
  EXPECT_EQ(l.FooterPosition, cfpBottomRight);
  EXPECT_GE(l.FooterRect.Left, l.Bar.Right);
  // At 0 % the caption sits at the bar bottom, where the footer would be.
  content.Percent = 0;
  l = PlanLayout(content, InitScaling(1), m, {0, 0, 400, 400});
  EXPECT_EQ(l.FooterPosition, cfpBottom);
  EXPECT_GE(l.FooterRect.Top, l.Bar.Bottom);
  // The choice holds for that paint only.
  EXPECT_EQ(content.FooterPosition, cfpBottomRight);
}

TEST(PercentOfIncomeLayout, ScalingAndTrimmedTexts) {
  const TPoiSizes s = InitScaling(1.5);
  EXPECT_EQ(s.ArrowFullWidth, 24);
  EXPECT_EQ(s.ArrowHeadHeight, 11);  // 10.5 rounds up
  EXPECT_EQ(s.ChartLeftMargin, 22);  // 22.5 truncates
  EXPECT_EQ(s.GeneralMargin, 15);
  EXPECT_EQ(TrimGaugeText("  \tText\r\n"), "Text");
  const std::array<TPoiPoint, 7> arrow = ArrowOutline({100, 50}, InitScaling(1));
  EXPECT_EQ(arrow[0], (TPoiPoint{100, 50}));
  EXPECT_EQ(arrow[3], (TPoiPoint{116, 53}));
}

}  // namespace
}  // namespace kivu
