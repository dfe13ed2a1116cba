#pragma once
// The percent-of-income gauge as a widget: it keeps the texts, percent and
// colours it is given and paints the layout of percent_of_income_layout
// into itself, an image or a picture.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPicture>
#include <QWidget>
#include <array>

#include "gap_core/results/percent_of_income_layout.h"

namespace kivu {

class TChartPercentOfIncome : public QWidget {
public:
  explicit TChartPercentOfIncome(QWidget* aParent = nullptr);

  int Percent() const { return FContent.Percent; }
  void SetPercent(int aValue);
  void SetHeader(const std::string& aValue) { SetText(FContent.Header, aValue); }
  void SetFooter(const std::string& aValue) { SetText(FContent.Footer, aValue); }
  void SetSubFooter(const std::string& aValue) { SetText(FContent.SubFooter, aValue); }
  void SetTargetCaption(const std::string& aValue) { SetText(FContent.TargetCaption, aValue); }
  void SetTargetSubCaption(const std::string& aValue) { SetText(FContent.TargetSubCaption, aValue); }
  const TPoiContent& Content() const { return FContent; }
  void SetShowBarBorder(bool aValue);
  void SetShowTopLine(bool aValue);
  void SetShowBottomLine(bool aValue);
  void SetFooterPosition(TChartFooterPostion aValue);
  void SetChartLineColor(const QColor& aValue);
  void SetShortfallColor(const QColor& aValue) { FShortfallColor = aValue; }
  void SetIncomeColor(const QColor& aValue) { FIncomeColor = aValue; }
  QColor ShortfallColor() const { return FShortfallColor; }
  QColor IncomeColor() const { return FIncomeColor; }
  void SetAllowScaling(bool aValue) { FAllowScaling = aValue; }
  QFont& Font(TPoiFont aFont) { return FFonts[static_cast<size_t>(aFont)]; }
  QColor& FontColor(TPoiFont aFont) { return FColors[static_cast<size_t>(aFont)]; }
  // Every face "Segoe UI" (through the substitution table), black, the
  // percent white; sub-footer and header bold.
  void AssignDefaultFonts();
  void InitScaling();

  // The caller owns the results.
  QImage CreateBitmap(const QRect& aRect);
  QPicture CreateMetafile(const QRect& aRect);
  void PaintContent(QPainter& aPainter, const QRect& aArea, bool aOnScreen);

protected:
  void paintEvent(QPaintEvent* aEvent) override;

private:
  void SetText(std::string& aField, const std::string& aValue);
  QFont ScaledFont(TPoiFont aFont) const;

  TPoiContent FContent;
  TPoiSizes FSizes;
  bool FAllowScaling = true;
  QColor FChartLineColor = Qt::black, FShortfallColor = Qt::red, FIncomeColor = Qt::green;
  std::array<QFont, 7> FFonts;
  std::array<QColor, 7> FColors;
};

}  // namespace kivu
