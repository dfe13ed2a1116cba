#include "gap/results/pages/chart_percent_of_income.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <cmath>

#include "shared/text_utils.h"
#include "ui/framework/font_substitutions.h"
#include "ui/framework/qt_text.h"

namespace kivu {

namespace {

QRect ToQ(const TPoiRect& aRect) { return QRect(QPoint(aRect.Left, aRect.Top), QPoint(aRect.Right - 1, aRect.Bottom - 1)); }

class TFontMeasure : public IPoiTextMeasure {
public:
  TFontMeasure(const std::array<QFont, 7>& aFonts, QPaintDevice* aDevice) : FFonts(aFonts), FDevice(aDevice) {}
  int WrappedHeight(TPoiFont aFont, const std::string& aText, int aWidth) const override {
    return Metrics(aFont).boundingRect(QRect(0, 0, std::max(1, aWidth), 100000), Qt::TextWordWrap, Q(aText)).height();
  }
  int TextWidth(TPoiFont aFont, const std::string& aText) const override {
    return Metrics(aFont).horizontalAdvance(Q(aText));
  }
  int TextHeight(TPoiFont aFont) const override { return Metrics(aFont).height(); }

private:
  QFontMetrics Metrics(TPoiFont aFont) const { return QFontMetrics(FFonts[static_cast<size_t>(aFont)], FDevice); }
  const std::array<QFont, 7>& FFonts;
  QPaintDevice* FDevice;
};

}  // namespace

TChartPercentOfIncome::TChartPercentOfIncome(QWidget* aParent) : QWidget(aParent) {
  AssignDefaultFonts();
}

void TChartPercentOfIncome::AssignDefaultFonts() {
  for (size_t i = 0; i < FFonts.size(); ++i) {
    const auto font = static_cast<TPoiFont>(i);
    const bool bold = font == TPoiFont::SubFooter || font == TPoiFont::Header || font == TPoiFont::Percent;
    FFonts[i] = kui::ResolveFont(QStringLiteral("Segoe UI"), 9, bold);
    FColors[i] = font == TPoiFont::Percent ? QColor(Qt::white) : QColor(Qt::black);
  }
  InitScaling();
}

void TChartPercentOfIncome::InitScaling() {
  // Qt already paints in logical pixels; a screen set above 96 dots per inch scales the sizes.
  const double scale = FAllowScaling ? std::max(1.0, logicalDpiX() / 96.0) : 1.0;
  FSizes = kivu::InitScaling(scale);
  // Pixel sizes, so that a picture measures and replays its texts alike on
  // any device.
  for (size_t i = 0; i < FFonts.size(); ++i)
    FFonts[i].setPixelSize(static_cast<int>(std::lround(FSizes.FontSizes[i] * 96.0 / 72.0 * scale)));
  update();
}

QFont TChartPercentOfIncome::ScaledFont(TPoiFont aFont) const { return FFonts[static_cast<size_t>(aFont)]; }

void TChartPercentOfIncome::SetText(std::string& aField, const std::string& aValue) {
  const std::string trimmed = TrimGaugeText(aValue);
  if (SameText(trimmed, aField)) return;
  aField = trimmed;
  update();
}

void TChartPercentOfIncome::SetPercent(int aValue) {
  if (FContent.Percent == aValue) return;
  FContent.Percent = aValue;
  update();
}

void TChartPercentOfIncome::SetShowBarBorder(bool aValue) {
  if (FContent.ShowBarBorder != aValue) FContent.ShowBarBorder = aValue, update();
}
void TChartPercentOfIncome::SetShowTopLine(bool aValue) {
  if (FContent.ShowTopLine != aValue) FContent.ShowTopLine = aValue, update();
}
void TChartPercentOfIncome::SetShowBottomLine(bool aValue) {
  if (FContent.ShowBottomLine != aValue) FContent.ShowBottomLine = aValue, update();
}
void TChartPercentOfIncome::SetFooterPosition(TChartFooterPostion aValue) {
  if (FContent.FooterPosition != aValue) FContent.FooterPosition = aValue, update();
}
void TChartPercentOfIncome::SetChartLineColor(const QColor& aValue) {
  if (FChartLineColor != aValue) FChartLineColor = aValue, update();
}

void TChartPercentOfIncome::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintContent(painter, rect(), true);
}

void TChartPercentOfIncome::PaintContent(QPainter& aPainter, const QRect& aArea, bool aOnScreen) {
  (void)aOnScreen;  // the parent shows through: the widget paints no background
  const TPoiRect area{aArea.left(), aArea.top(), aArea.right() + 1, aArea.bottom() + 1};
  TFontMeasure measure(FFonts, aPainter.device());
  const TPoiLayout l = PlanLayout(FContent, FSizes, measure, area);
  const auto text = [&](TPoiFont aFont, const TPoiRect& aRect, const std::string& aText, int aFlags) {
    if (aText.empty()) return;
    aPainter.setFont(FFonts[static_cast<size_t>(aFont)]);
    aPainter.setPen(FColors[static_cast<size_t>(aFont)]);
    aPainter.drawText(ToQ(aRect), aFlags | Qt::TextWordWrap, Q(aText));
  };
  const auto footers = [&] {
    text(TPoiFont::Footer, l.FooterRect, FContent.Footer, Qt::AlignLeft | Qt::AlignTop);
    text(TPoiFont::SubFooter, l.SubFooterRect, FContent.SubFooter, Qt::AlignLeft | Qt::AlignTop);
  };
  // Header and rules.
  text(TPoiFont::Header, l.Header, FContent.Header, Qt::AlignLeft | Qt::AlignTop);
  if (l.TopRule >= 0) {
    aPainter.setPen(FChartLineColor);
    aPainter.drawLine(area.Left, l.TopRule, area.Width(), l.TopRule);
  }
  if (l.FooterPosition == cfpBottom) footers();
  if (l.BottomRule >= 0) {
    aPainter.setPen(FChartLineColor);
    aPainter.drawLine(area.Left, l.BottomRule, area.Width() - FSizes.GeneralMargin, l.BottomRule);
  }
  // Scale.
  const int labelHeight = measure.TextHeight(TPoiFont::BarValues);
  for (const TPoiLabel& label : ScaleLabels(l, FSizes, labelHeight, area))
    text(TPoiFont::BarValues, label.Rect, label.Text, Qt::AlignRight | Qt::AlignTop);
  // Bar: shortfall above the funded level, income from it down.
  if (FContent.ShowBarBorder) {
    aPainter.setPen(FChartLineColor);
    aPainter.setBrush(Qt::NoBrush);
    aPainter.drawRect(ToQ(l.Bar));
  }
  if (FContent.Percent < 100) aPainter.fillRect(ToQ(l.Interior), FShortfallColor);
  const TPoiRect funded{l.Interior.Left, l.FundedLevel, l.Interior.Right, l.Interior.Bottom};
  if (funded.Height() > 0) aPainter.fillRect(ToQ(funded), FIncomeColor);
  // Percent text.
  text(TPoiFont::Percent, PercentTextRect(l, measure.TextHeight(TPoiFont::Percent)),
       std::to_string(FContent.Percent) + "%", Qt::AlignHCenter | Qt::AlignTop);
  // Arrow.
  QPolygon arrow;
  for (const TPoiPoint& p : ArrowOutline(l.ArrowTip, FSizes)) arrow << QPoint(p.X, p.Y);
  aPainter.setPen(QColor(0, 0, 0x80));
  aPainter.setBrush(QColor(0, 0, 0x80));
  aPainter.drawPolygon(arrow);
  aPainter.setBrush(Qt::NoBrush);
  // Captions and a footer right of the bar.
  text(TPoiFont::TargetCaption, l.Caption, FContent.TargetCaption, Qt::AlignLeft | Qt::AlignTop);
  text(TPoiFont::TargetSubCaption, l.SubCaption, FContent.TargetSubCaption, Qt::AlignLeft | Qt::AlignTop);
  if (l.FooterPosition == cfpBottomRight) footers();
}

QImage TChartPercentOfIncome::CreateBitmap(const QRect& aRect) {
  QImage image(aRect.width() + 1, aRect.height() + 1, QImage::Format_ARGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  PaintContent(painter, QRect(0, 0, image.width(), image.height()), false);
  return image;
}

QPicture TChartPercentOfIncome::CreateMetafile(const QRect& aRect) {
  QPicture picture;
  {
    QPainter painter(&picture);
    // The picture's bounds are the whole rectangle, so that it replays at its own scale.
    painter.fillRect(QRect(0, 0, aRect.width(), aRect.height()), Qt::white);
    PaintContent(painter, QRect(0, 0, aRect.width(), aRect.height()), false);
  }
  return picture;
}

}  // namespace kivu
