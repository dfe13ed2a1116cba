#include "gap_core/results/percent_of_income_layout.h"

#include <algorithm>
#include <cmath>

namespace kivu {

TPoiSizes InitScaling(double aScale) {
  const auto round = [aScale](double aPixels) { return static_cast<int>(std::lround(aPixels * aScale)); };
  const auto trunc = [aScale](double aPixels) { return static_cast<int>(aPixels * aScale); };
  TPoiSizes s;
  s.Scale = aScale;
  s.ArrowHeadWidth = round(9);
  s.ArrowFullWidth = round(16);
  s.ArrowHeadHeight = round(7);
  s.ArrowTailHeight = round(3);
  s.ArrowCaptionHMargin = round(3);
  s.BarArrowHMargin = round(1);
  s.ChartLeftMargin = trunc(15);
  s.GeneralMargin = s.LeftMargin = s.RightMargin = s.TopMargin = s.BtmMargin = trunc(10);
  s.MinBarWidth = trunc(40);
  return s;
}

int AxisMaximum(int aPercent) {
  if (aPercent < 0) return 100;
  const int step = aPercent < 500 ? 25 : aPercent < 1000 ? 50 : 100;
  const int rounded = (aPercent + step - 1) / step * step;
  return std::max(100, rounded);
}

int ScaleLabelCount(int aBarHeight, int aTextHeight) {
  const int a = aTextHeight > 0 ? aBarHeight / (2 * aTextHeight) : 0;
  if (a <= 3) return 2;
  if (a <= 5) return 5;
  if (a <= 9) return 6;
  return 11;
}

TPoiLayout CalcLayout(const TPoiContent& aContent, const TPoiSizes& aSizes, const IPoiTextMeasure& aMeasure,
                      const TPoiRect& aArea, TChartFooterPostion aFooterPosition) {
  TPoiLayout l;
  l.FooterPosition = aFooterPosition;
  l.AxisMax = AxisMaximum(aContent.Percent);
  const int general = aSizes.GeneralMargin;
  // 1. Header.
  l.Header.Left = aArea.Left + aSizes.LeftMargin;
  l.Header.Right = aArea.Right - aSizes.RightMargin;
  l.Header.Top = aArea.Top + aSizes.TopMargin;
  const int headerWidth = std::max(0, l.Header.Width());
  l.Header.Bottom =
      l.Header.Top + (aContent.Header.empty() ? 0 : aMeasure.WrappedHeight(TPoiFont::Header, aContent.Header, headerWidth));
  l.ChartTop = aContent.Header.empty() ? aArea.Top : l.Header.Bottom + general;
  if (aContent.ShowTopLine) {
    l.TopRule = l.ChartTop;
    l.ChartTop += general;
  }
  // 2. Lowest chart position, and a footer under the chart.
  const auto footerHeights = [&](int aWidth) {
    const int fh = aContent.Footer.empty() ? 0 : aMeasure.WrappedHeight(TPoiFont::Footer, aContent.Footer, aWidth);
    const int sh =
        aContent.SubFooter.empty() ? 0 : aMeasure.WrappedHeight(TPoiFont::SubFooter, aContent.SubFooter, aWidth);
    return std::pair{fh, sh};
  };
  if (aFooterPosition == cfpBottomRight) {
    l.LowestChart = aArea.Bottom - general;
  } else {
    const auto [fh, sh] = footerHeights(headerWidth);
    l.FooterRect = {l.Header.Left, aArea.Bottom - aSizes.BtmMargin - fh - sh, l.Header.Right, 0};
    l.FooterRect.Bottom = l.FooterRect.Top + fh;
    l.SubFooterRect = {l.Header.Left, l.FooterRect.Bottom, l.Header.Right, l.FooterRect.Bottom + sh};
    l.LowestChart = l.FooterRect.Top - general;
  }
  // 3. Bottom rule.
  if (aContent.ShowBottomLine) {
    l.BottomRule = l.LowestChart;
    l.LowestChart -= 2 * general;
  }
  // 4.-7. Scale labels, bar and its interior.
  l.LabelWidth = aMeasure.TextWidth(TPoiFont::BarValues, std::to_string(l.AxisMax) + "%");
  l.BarWidth = std::max(aSizes.MinBarWidth, aMeasure.TextWidth(TPoiFont::Percent, std::to_string(aContent.Percent) + "%"));
  l.Bar.Left = aArea.Left + aSizes.ChartLeftMargin + l.LabelWidth;
  l.Bar.Right = l.Bar.Left + l.BarWidth;
  l.Bar.Top = l.ChartTop + general;
  l.Bar.Bottom = std::max(l.Bar.Top, l.LowestChart - general);
  l.Interior = l.Bar;
  if (aContent.ShowBarBorder) l.Interior = {l.Bar.Left + 2, l.Bar.Top + 1, l.Bar.Right - 2, l.Bar.Bottom - 1};
  // 8. The funded level, inside the bar.
  const double share = 1.0 - static_cast<double>(aContent.Percent) / l.AxisMax;
  l.FundedLevel = std::clamp(l.Bar.Top + static_cast<int>(l.Bar.Height() * share), l.Bar.Top, l.Bar.Bottom);
  // 9. Arrow and caption block.
  l.ArrowTip = {l.Bar.Right + aSizes.BarArrowHMargin, l.FundedLevel};
  const int captionLeft = l.ArrowTip.X + aSizes.ArrowFullWidth + aSizes.ArrowCaptionHMargin;
  const int captionRight = aArea.Right - general;
  const int captionWidth = std::max(0, captionRight - captionLeft);
  const int ch = aContent.TargetCaption.empty()
                     ? 0
                     : aMeasure.WrappedHeight(TPoiFont::TargetCaption, aContent.TargetCaption, captionWidth);
  const int sh = aContent.TargetSubCaption.empty()
                     ? 0
                     : aMeasure.WrappedHeight(TPoiFont::TargetSubCaption, aContent.TargetSubCaption, captionWidth);
  int blockTop = std::max(l.FundedLevel - (ch + sh) / 2, std::max(10, l.ChartTop));
  if (aContent.ShowTopLine) blockTop = std::max(blockTop, l.TopRule);
  l.Caption = {captionLeft, blockTop, captionRight, blockTop + ch};
  l.SubCaption = {captionLeft, l.Caption.Bottom, captionRight, l.Caption.Bottom + sh};
  l.CaptionBlock = {captionLeft, blockTop, captionRight, l.SubCaption.Bottom};
  // 10. A footer right of the bar, bottom-aligned with it.
  if (aFooterPosition == cfpBottomRight) {
    const int left = l.Bar.Right + aSizes.LeftMargin;
    const int right = aArea.Right - aSizes.RightMargin;
    const auto [fh, fsh] = footerHeights(std::max(0, right - left));
    l.FooterRect = {left, l.Bar.Bottom - fh - fsh, right, l.Bar.Bottom - fsh};
    l.SubFooterRect = {left, l.FooterRect.Bottom, right, l.Bar.Bottom};
  }
  return l;
}

TPoiLayout PlanLayout(const TPoiContent& aContent, const TPoiSizes& aSizes, const IPoiTextMeasure& aMeasure,
                      const TPoiRect& aArea) {
  TPoiLayout l = CalcLayout(aContent, aSizes, aMeasure, aArea, aContent.FooterPosition);
  if (l.FooterPosition == cfpBottomRight) {
    const TPoiRect footer{l.FooterRect.Left, l.FooterRect.Top, l.FooterRect.Right, l.SubFooterRect.Bottom};
    if (footer.Height() > 0 && l.CaptionBlock.Intersects(footer))
      l = CalcLayout(aContent, aSizes, aMeasure, aArea, cfpBottom);
  }
  return l;
}

std::vector<TPoiLabel> ScaleLabels(const TPoiLayout& aLayout, const TPoiSizes& aSizes, int aTextHeight,
                                   const TPoiRect& aArea) {
  (void)aSizes;
  const int barHeight = aLayout.Bar.Height();
  const int n = ScaleLabelCount(barHeight, aTextHeight);
  const int step = barHeight / (n - 1);
  std::vector<TPoiLabel> labels;
  for (int i = 0; i < n; ++i) {
    const long value = std::lround(static_cast<double>(aLayout.AxisMax) * i / (n - 1));
    const int top = aLayout.Bar.Bottom - step * i - static_cast<int>(static_cast<double>(n - i) / n * aTextHeight);
    labels.push_back({std::to_string(value) + "%", {aArea.Left, top, aArea.Left + aLayout.LabelWidth + 10, aArea.Bottom}});
  }
  return labels;
}

std::array<TPoiPoint, 7> ArrowOutline(const TPoiPoint& aTip, const TPoiSizes& aSizes) {
  const int x0 = aTip.X, y0 = aTip.Y;
  const int hw = aSizes.ArrowHeadWidth, fw = aSizes.ArrowFullWidth;
  const int hh = aSizes.ArrowHeadHeight, th = aSizes.ArrowTailHeight;
  return {TPoiPoint{x0, y0},           {x0 + hw, y0 + hh}, {x0 + hw, y0 + th}, {x0 + fw, y0 + th},
          {x0 + fw, y0 - th},          {x0 + hw, y0 - th}, {x0 + hw, y0 - hh}};
}

TPoiRect PercentTextRect(const TPoiLayout& aLayout, int aTextHeight) {
  const int top = std::min(aLayout.FundedLevel + 5, aLayout.Interior.Bottom - aTextHeight - 5);
  return {aLayout.Bar.Left, top, aLayout.Bar.Right, top + aTextHeight};
}

std::string TrimGaugeText(const std::string& aText) {
  const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  size_t b = 0, e = aText.size();
  while (b < e && blank(aText[b])) ++b;
  while (e > b && blank(aText[e - 1])) --e;
  return aText.substr(b, e - b);
}

}  // namespace kivu
