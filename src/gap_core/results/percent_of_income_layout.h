#pragma once
// The geometry of the percent-of-income gauge: one vertical bar with a
// percentage scale on its left, an arrow at the funded level with a caption
// to its right, a header above and a footer either under the chart or right
// of the bar. Everything here is whole pixels; the painter only draws what
// this computes, so the layout is tested without a screen.
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace kivu {

enum TChartFooterPostion { cfpBottom = 0, cfpBottomRight = 1 };

enum class TPoiFont { BarValues, TargetCaption, TargetSubCaption, Footer, SubFooter, Header, Percent };

struct TPoiRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  bool Intersects(const TPoiRect& aOther) const {
    return Left < aOther.Right && aOther.Left < Right && Top < aOther.Bottom && aOther.Top < Bottom;
  }
  bool operator==(const TPoiRect&) const = default;
};

struct TPoiPoint {
  int X = 0, Y = 0;
  bool operator==(const TPoiPoint&) const = default;
};

// Margins, arrow geometry and font sizes at one scale factor.
struct TPoiSizes {
  int ArrowHeadWidth = 9, ArrowFullWidth = 16, ArrowHeadHeight = 7, ArrowTailHeight = 3;
  int ArrowCaptionHMargin = 3, BarArrowHMargin = 1;
  int ChartLeftMargin = 15, GeneralMargin = 10, LeftMargin = 10, RightMargin = 10, TopMargin = 10, BtmMargin = 10;
  int MinBarWidth = 40;
  double Scale = 1.0;
  // Point sizes, by TPoiFont.
  std::array<int, 7> FontSizes{9, 9, 11, 11, 11, 11, 9};
};
TPoiSizes InitScaling(double aScale);

// The scale's top value in percent: 100 or more, rounded up to 25 below
// 500, to 50 below 1000 and to 100 from there.
int AxisMaximum(int aPercent);

// How many labels the scale shows on a bar of that height with labels of
// that text height: 2, 5, 6 or 11.
int ScaleLabelCount(int aBarHeight, int aTextHeight);

// Text measuring, by the painter: the height of a text wrapped at a width,
// and the width of a one-line text, in the given font.
class IPoiTextMeasure {
public:
  virtual ~IPoiTextMeasure() = default;
  virtual int WrappedHeight(TPoiFont aFont, const std::string& aText, int aWidth) const = 0;
  virtual int TextWidth(TPoiFont aFont, const std::string& aText) const = 0;
  virtual int TextHeight(TPoiFont aFont) const = 0;
};

struct TPoiContent {
  int Percent = 0;
  std::string Header, Footer, SubFooter, TargetCaption, TargetSubCaption;
  bool ShowBarBorder = false, ShowTopLine = false, ShowBottomLine = false;
  TChartFooterPostion FooterPosition = cfpBottom;
};

struct TPoiLayout {
  TChartFooterPostion FooterPosition = cfpBottom;  // the position this paint uses
  int AxisMax = 100;
  TPoiRect Header;
  int ChartTop = 0, TopRule = -1, LowestChart = 0, BottomRule = -1;
  int LabelWidth = 0, BarWidth = 0;
  TPoiRect Bar, Interior;
  int FundedLevel = 0;
  TPoiPoint ArrowTip;
  TPoiRect Caption, SubCaption, CaptionBlock, FooterRect, SubFooterRect;
};

// One layout with the footer where aFooterPosition says.
TPoiLayout CalcLayout(const TPoiContent& aContent, const TPoiSizes& aSizes, const IPoiTextMeasure& aMeasure,
                      const TPoiRect& aArea, TChartFooterPostion aFooterPosition);
// The layout of one paint: a bottom-right footer that the caption block
// would overlap goes under the chart instead.
TPoiLayout PlanLayout(const TPoiContent& aContent, const TPoiSizes& aSizes, const IPoiTextMeasure& aMeasure,
                      const TPoiRect& aArea);

struct TPoiLabel {
  std::string Text;
  TPoiRect Rect;
};
// The scale labels, bottom ("0%") first.
std::vector<TPoiLabel> ScaleLabels(const TPoiLayout& aLayout, const TPoiSizes& aSizes, int aTextHeight,
                                   const TPoiRect& aArea);

// The arrow's outline, from the tip round and back to it.
std::array<TPoiPoint, 7> ArrowOutline(const TPoiPoint& aTip, const TPoiSizes& aSizes);

// Where the percent text goes inside the bar.
TPoiRect PercentTextRect(const TPoiLayout& aLayout, int aTextHeight);

// Texts as the gauge keeps them: blanks and control characters trimmed.
std::string TrimGaugeText(const std::string& aText);

}  // namespace kivu
