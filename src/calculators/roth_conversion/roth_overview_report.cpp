#include "calculators/roth_conversion/roth_overview_report.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>

#include "shared/rtl/format.h"
#include "ui/framework/font_substitutions.h"
#include "ui/framework/qt_text.h"

namespace kivu {

namespace {

// Sizes in points at the screen's 96 pixels an inch, so that a picture has
// the same layout on every device it is drawn into.
TGLFont MakeFont(double aPoints, bool aBold, QColor aColor = Qt::black) {
  TGLFont font;
  font.Font = kui::ResolveFont(QStringLiteral("Segoe UI"), aPoints, aBold);
  font.Font.setPixelSize(static_cast<int>(std::lround(aPoints * 96.0 / 72.0)));
  font.Color = aColor;
  return font;
}

int R(double aValue) { return static_cast<int>(std::lround(aValue)); }

QString Money(Currency aValue) { return Q(Format("%.0m", {aValue})); }

const char* const kPictureNames[] = {"IraPig", "RothPig", "MoneyBag"};

}  // namespace

// ---- property holders ----

void TRothImages::SetImage(int aIndex, const QImage& aPicture) {
  const auto i = static_cast<std::size_t>(aIndex - 1);
  FPictures.at(i) = aPicture;
  FCaches.at(i).FreeCache();
  Changed();
}

void TRothImages::FreeCaches() {
  for (TGLImageCache& cache : FCaches) cache.FreeCache();
}

void TRothDataPoints::SetValue(int aIndex, Currency aValue) {
  Currency& value = FValues.at(static_cast<std::size_t>(aIndex - 1));
  if (value == aValue) return;
  value = aValue;
  Changed();
}

void TRothDataPoints::SetYearsToConvert(int aValue) {
  if (FYearsToConvert == aValue) return;
  FYearsToConvert = aValue;
  Changed();
}

void TPaintMargins::SetMargin(int aIndex, int aValue) {
  int& margin = FMargins.at(static_cast<std::size_t>(aIndex));
  if (margin == aValue) return;
  margin = aValue;
  Changed();
}

void TPaintMargins::SetMargins(int aLeft, int aTop, int aRight, int aBottom) {
  const std::array<int, 4> margins{aLeft, aTop, aRight, aBottom};
  if (margins == FMargins) return;
  FMargins = margins;
  Changed();
}

TRothColors::TRothColors()
    : FColors{QColor(242, 245, 251), QColor(206, 223, 241), QColor(255, 233, 158),
              QColor(123, 166, 95),  QColor(188, 59, 58),   QColor(253, 245, 172)} {}

void TRothColors::SetColor(int aIndex, const QColor& aValue) {
  QColor& colour = FColors.at(static_cast<std::size_t>(aIndex));
  if (colour == aValue) return;
  colour = aValue;
  Changed();
}

TRothFonts::TRothFonts() {
  const QColor arrow(106, 134, 168);
  FFonts = {MakeFont(16, true, arrow), MakeFont(10, false),   MakeFont(14, true),
            MakeFont(13, false),       MakeFont(10, false, QColor(188, 59, 58)),
            MakeFont(12, true),        MakeFont(12, false),   MakeFont(15, true),
            MakeFont(13, false),       MakeFont(14, false, arrow), MakeFont(12, true, arrow)};
}

void TRothFonts::SetFont(int aIndex, const TGLFont& aValue) {
  FFonts.at(static_cast<std::size_t>(aIndex)) = aValue;
  Changed();
}

// ---- the picture ----

TRothOverviewReport::TRothOverviewReport(QWidget* aOwner) : TGL2DTarget(aOwner) {
  const auto repaint = [this] { Repaint(); };
  FDataPoints.OnChange = repaint;
  FImages.OnChange = repaint;
  FPaintMargins.OnChange = repaint;
  FColors.OnChange = repaint;
  FFonts.OnChange = repaint;
  SetColor(Qt::white);
  SetAntialiasingMode(amAll);
  SetTextAntialiasMode(taClearType);
}

void TRothOverviewReport::SetTaxesPaidByNonQualifiedAccount(bool aValue) {
  if (FTaxesPaidByNonQualifiedAccount == aValue) return;
  FTaxesPaidByNonQualifiedAccount = aValue;
  Repaint();
}

void TRothOverviewReport::SetNoTaxDistPenalty(bool aValue) {
  if (FNoTaxDistPenalty == aValue) return;
  FNoTaxDistPenalty = aValue;
  Repaint();
}

void TRothOverviewReport::SetUseMoneyBags(bool aValue) {
  if (FUseMoneyBags == aValue) return;
  FUseMoneyBags = aValue;
  Repaint();
}

void TRothOverviewReport::SetOptionalText(int aIndex, const std::string& aValue) {
  FOptionalTexts.at(static_cast<std::size_t>(aIndex)) = aValue;
  Repaint();
}

void TRothOverviewReport::DoRelease() {
  if (GLActive()) FImages.FreeCaches();
}

int TRothOverviewReport::LineHeight(int aFont, const QString& aSample) const {
  return QFontMetrics(FFonts.Font(aFont).Font).size(Qt::TextSingleLine, aSample).height();
}

int TRothOverviewReport::TextWidth(const QString& aText, int aFont) const {
  return QFontMetrics(FFonts.Font(aFont).Font).size(Qt::TextSingleLine, aText).width();
}

void TRothOverviewReport::Fill(int aColor) { GLCanvas().FillColor = TFloatColor::From(FColors.Color(aColor)); }

int TRothOverviewReport::TextLine(int aX, int aY, int aWidth, const QString& aText, int aFont, TGLTextAlign aAlign) {
  const int height = LineHeight(aFont, aText.isEmpty() ? QStringLiteral("$123") : aText) + 1;
  QRect rect(aX, aY, aWidth, height);
  if (aAlign == gtaLeft) rect.setWidth(std::min(aWidth, TextWidth(aText, aFont) + 1));
  GLTextRenderer().DrawText(rect, aText, FFonts.Font(aFont), false, aAlign);
  FDrawn.push_back({false, aText.toStdString(), rect});
  return height;
}

void TRothOverviewReport::LinesDown(int aX, int aTop, int aWidth, const std::vector<std::pair<QString, int>>& aLines,
                                    TGLTextAlign aAlign) {
  int y = aTop;
  for (const auto& [text, font] : aLines) y += TextLine(aX, y, aWidth, text, font, aAlign);
}

void TRothOverviewReport::LinesUp(int aX, int aBottom, int aWidth, const std::vector<std::pair<QString, int>>& aLines,
                                  TGLTextAlign aAlign) {
  int top = aBottom;
  for (const auto& line : aLines) top -= LineHeight(line.second, line.first) + 1;
  LinesDown(aX, top, aWidth, aLines, aAlign);
}

void TRothOverviewReport::Wrapped(const QRect& aRect, const QString& aText, int aFont, bool aVerticalCentre) {
  if (aText.isEmpty()) return;
  QRect rect = aRect;
  if (aVerticalCentre) {
    const int height = GLTextRenderer().GetTextRect(aRect, aText, FFonts.Font(aFont), true).height() + 1;
    rect = QRect(aRect.left(), aRect.center().y() - height / 2, aRect.width(), height);
  }
  GLTextRenderer().DrawText(rect, aText, FFonts.Font(aFont), true, gtaCenter);
  FDrawn.push_back({false, aText.toStdString(), rect});
}

void TRothOverviewReport::PigLabels(int aX, int aY, int aWidth, int aHeight, Currency aAmount, const QString& aCaption,
                                    bool aWrap) {
  const int split = aY + R(0.4 * aHeight);
  const int left = aX + aWidth / 4, width = aX + aWidth - left;
  LinesUp(left, split, width, {{Money(aAmount), TRothFonts::PigMoneyFont}}, gtaCenter);
  if (!aWrap) {
    TextLine(left, split, width, aCaption, TRothFonts::PigTextFont, gtaCenter);
    return;
  }
  const int height =
      GLTextRenderer().GetTextRect(QRect(left, split, width, 1), aCaption, FFonts.Font(TRothFonts::PigTextFont), true).height() + 1;
  Wrapped(QRect(left, split, width, height), aCaption, TRothFonts::PigTextFont, false);
}

void TRothOverviewReport::Picture(int aIndex, int aX, int aY, int aWidth, int aHeight) {
  GLCanvas().StretchDraw(aX, aY, aWidth, aHeight, FImages.Cache(aIndex));
  FDrawn.push_back({true, kPictureNames[aIndex - 1], QRect(aX, aY, aWidth, aHeight)});
}

void TRothOverviewReport::DoRender() {
  TGL2DTarget::DoRender();
  FDrawn.clear();
  TGLCanvas& canvas = GLCanvas();
  const int viewWidth = canvas.ViewWidth(), viewHeight = canvas.ViewHeight();
  bool missing = false;
  for (int i = 1; i <= 3; ++i) missing = missing || FImages.Picture(i).isNull() || FImages.Picture(i).width() <= 0;
  if (missing) {
    TGLFont font;
    font.Font = font.Font.resolve(this->font());
    font.Font.setPixelSize(R(25 * 96.0 / 72.0));
    const QColor back = Color();
    font.Color = QColor(255 - back.red(), 255 - back.green(), 255 - back.blue());
    const QString text = QString::fromLatin1(kMissingPicture);
    const QSize size = GLTextRenderer().GetTextExtent(text, font);
    const QRect rect((viewWidth - size.width()) / 2, (viewHeight - size.height()) / 2, size.width() + 1, size.height() + 1);
    GLTextRenderer().DrawText(rect, text, font, false, gtaCenter);
    FDrawn.push_back({false, kMissingPicture, rect});
    return;
  }
  for (int i = 1; i <= 3; ++i)
    if (FImages.Cache(i).TexId == 0) FImages.Cache(i).CacheGraphic(FImages.Picture(i));

  const bool nonQual = FTaxesPaidByNonQualifiedAccount;
  const TRothDataPoints& data = FDataPoints;
  const QImage& pig = FImages.IraPig();
  const QImage& bag = FImages.MoneyBag();

  // 1. The 3 : 2 box, centred in the area inside the margins.
  const QRect area(FPaintMargins.Left(), FPaintMargins.Top(),
                   std::max(viewWidth - FPaintMargins.Left() - FPaintMargins.Right(), 0),
                   std::max(viewHeight - FPaintMargins.Top() - FPaintMargins.Bottom(), 0));
  int BW = area.width(), BH = R(BW / 1.5);
  if (BH > area.height()) {
    BH = area.height();
    BW = R(BH * 1.5);
  }
  const int X0 = area.left() + (area.width() - BW) / 2, Y0 = area.top() + (area.height() - BH) / 2;
  const double pigRatio = static_cast<double>(pig.width()) / pig.height();
  const int PH = R(0.18 * BH), PW = R(PH * pigRatio);
  const int MW = PW / 2, MH = R(MW * static_cast<double>(bag.height()) / bag.width());
  const int FH = R(0.23 * BH), FW = R(FH * pigRatio);
  const int EMW = R(1.33 * MW), EMH = R(1.33 * MH);
  const int T = R(0.75 * PH), t = std::max(R(PW / 15.0), 1);
  int D = R(0.45 * BW);
  if (2 * FW + D + MW > BW) D = BW - 2 * FW - MW;

  // 2. Today.
  const int IY = Y0 + BH / 4 - PH / 2, RY = Y0 + 3 * BH / 4 - PH / 2, AY = Y0 + BH / 2 - T / 2;
  Fill(TRothColors::BigArrowTodayColor);
  const int bigHead = R(1.75 * T / 2);
  canvas.FillArrow(X0, AY, D + T, T, bigHead, R(1.75 * T), TFloatColor::From(FColors.Color(TRothColors::BigArrowFutureColor)),
                   aoLeftToRight);
  const int BX = X0 + R(0.4 * PW), BY = Y0 + BH / 4 + PH / 2 - R(MH / 2.1);
  const QString today = QStringLiteral("  Today");
  const int thinLeft = nonQual ? BX + MW / 2 - t / 2 : X0 + TextWidth(today, TRothFonts::BigArrowFont);
  const int thinTop = nonQual ? BY + MH / 2 : BY;
  Fill(TRothColors::IraToRothArrowTopColor);
  canvas.FillArrow(thinLeft, thinTop, RY - thinTop, t, R(1.5 * t), R(1.75 * t),
                   TFloatColor::From(FColors.Color(TRothColors::IraToRothArrowBottomColor)), aoTopToBottom);

  canvas.SetBlendMode(bfOne, bfOneMinusSrcAlpha);
  Picture(1, X0, IY, PW, PH);
  if (nonQual && FUseMoneyBags) Picture(3, BX, BY, MW, MH);
  Picture(2, X0, RY, PW, PH);
  canvas.ResetBlendMode();

  if (data.YearsToConvert() > 1)
    Wrapped(QRect(X0, AY, thinLeft - X0, T), Q(Format("Convert over %d Years", {data.YearsToConvert()})),
            TRothFonts::BigArrowFontSm, true);
  else {
    const int height = LineHeight(TRothFonts::BigArrowFont, today) + 1;
    TextLine(X0, AY + (T - height) / 2, thinLeft - X0, today, TRothFonts::BigArrowFont, gtaLeft);
  }

  std::vector<QString> description;
  if (nonQual)
    description = {Q(Format("Use %.0m of ", {data.Value(TRothDataPoints::AfterTaxSavings)})),
                   QStringLiteral("After-tax Savings for "), QStringLiteral("Roth Conversion")};
  else {
    description = {Q(Format("%.0m in taxation paid", {data.Value(TRothDataPoints::AfterTaxSavings)})),
                   QStringLiteral("from IRA distribution.")};
    if (!FNoTaxDistPenalty) description.push_back(QStringLiteral("10% penalty applies."));
  }
  const int descLeft = thinLeft + R(1.5 * t);
  const int descLine = LineHeight(TRothFonts::BigArrowDescriptionFont) + 1;
  const int descTop = AY + T / 2 - static_cast<int>(description.size()) * descLine / 2;
  for (std::size_t i = 0; i < description.size(); ++i)
    TextLine(descLeft, descTop + static_cast<int>(i) * descLine, BW, description[i], TRothFonts::BigArrowDescriptionFont,
             gtaLeft);

  const QString yearsText = Q(Format("%.0n Years  ", {data.Value(TRothDataPoints::Years).ToDouble()}));
  const int yearsWidth = TextWidth(yearsText, TRothFonts::BigArrowFont);
  const int arrowEnd = X0 + D + T, headStart = arrowEnd - bigHead;
  int yearsLeft = descLeft + TextWidth(Q(Format("%.0m in taxation paid ", {data.Value(TRothDataPoints::AfterTaxSavings)})),
                                       TRothFonts::BigArrowDescriptionFont);
  if (yearsLeft + yearsWidth < headStart) yearsLeft = headStart - yearsWidth;
  if (yearsLeft + yearsWidth > arrowEnd + 10) yearsLeft = arrowEnd + 10 - yearsWidth;
  {
    const int height = LineHeight(TRothFonts::BigArrowFont, yearsText) + 1;
    TextLine(yearsLeft, AY + (T - height) / 2, yearsWidth + 1, yearsText, TRothFonts::BigArrowFont, gtaLeft);
  }

  if (nonQual) {
    const int lineHeight = LineHeight(TRothFonts::AfterTaxTextFont) + 1;
    LinesUp(BX + MW + 10, BY + MH - lineHeight, PW - MW - 10,
            {{Money(data.Value(TRothDataPoints::AfterTaxSavings)), TRothFonts::AfterTaxMoneyFont},
             {QStringLiteral("After-tax"), TRothFonts::AfterTaxTextFont},
             {QStringLiteral("Savings"), TRothFonts::AfterTaxTextFont}},
            gtaLeft);
  }

  PigLabels(X0, IY, PW, PH, data.Value(TRothDataPoints::PretaxIRA), QStringLiteral("Pre-tax IRA"), false);
  PigLabels(X0, RY, PW, PH, data.Value(TRothDataPoints::RothAfterConversoin),
            data.YearsToConvert() <= 1 ? QStringLiteral("Roth Account") : QStringLiteral("Roth After Conversion"),
            data.YearsToConvert() > 1);

  const int optionalLeft = X0 + PW + 20, optionalWidth = X0 + D - 10 - optionalLeft;
  const auto optional = [&](const std::string& aText, int aPigTop) {
    if (aText.empty() || optionalWidth <= 0) return;
    QString text = Q(aText);
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    Wrapped(QRect(optionalLeft, aPigTop, optionalWidth, PH), text, TRothFonts::OptionalTextFont, true);
  };
  optional(FOptionalTexts[0], IY);
  optional(FOptionalTexts[1], RY);

  // 3. The future.
  const int FX = X0 + D;
  const int FIY = Y0 + BH / 4 - FH / 2, FRY = Y0 + 3 * BH / 4 - FH / 2;
  const int EX = R(X0 + D + 2 * FW - MW / 1.5 - 1.33 * MW);
  for (int top : {FIY, FRY}) {
    Fill(TRothColors::DistributionArrowColor);
    const double cx = FX + FW, cy = top + FH / 2;
    canvas.PartialDisk(cx, cy, FH / 2, FH / 2 + t, 36, 135, 150);
    const double r = FH / 2 + t / 2.0, d = r * std::sqrt(0.5);
    canvas.Triangle(cx + d, cy - d, 2 * t, 2 * t, 315);
  }
  canvas.SetBlendMode(bfOne, bfOneMinusSrcAlpha);
  Picture(1, FX, FIY, FW, FH);
  Picture(2, FX, FRY, FW, FH);
  const int smallBagX = X0 + D + 2 * FW - MW;
  if (FUseMoneyBags) {
    if (nonQual) Picture(3, smallBagX, FIY, MW, MH);
    Picture(3, EX, FIY, EMW, EMH);
    Picture(3, EX, FRY, EMW, EMH);
  }
  canvas.ResetBlendMode();

  const double ringX = EX + 1.6 * EMW;
  const double ringY[] = {FIY + EMH / 2.0 + MH, FRY + EMH / 2.0};
  Fill(TRothColors::AfterTaxValueCircleColor);
  for (double y : ringY) canvas.Disk(ringX, y, EMW / 2.0 + 4, EMW / 2.0 + 8, 36);

  const int finalLeft = R(EX + 0.6 * EMW), finalWidth = 2 * EMW;
  const Currency finals[] = {data.Value(TRothDataPoints::AfterTaxValueIRA), data.Value(TRothDataPoints::AfterTaxValueRoth)};
  for (int i = 0; i < 2; ++i) {
    const int amountHeight = LineHeight(TRothFonts::FinalValueFont) + 1;
    const int top = R(ringY[i]) - amountHeight;
    LinesDown(finalLeft, top, finalWidth,
              {{Money(finals[i]), TRothFonts::FinalValueFont},
               {QStringLiteral("After-tax"), TRothFonts::FinalValueTextFont},
               {QStringLiteral("Value"), TRothFonts::FinalValueTextFont}},
              gtaCenter);
  }

  LinesDown(EX, FRY + EMH, EMW,
            {{QStringLiteral("After-tax"), TRothFonts::AfterTaxTextFont}, {QStringLiteral("Income"), TRothFonts::AfterTaxTextFont}},
            gtaCenter);
  if (nonQual) {
    LinesDown(EX, FIY + EMH, EMW,
              {{Money(data.Value(TRothDataPoints::AfterTaxIncome)), TRothFonts::AfterTaxMoneyFont},
               {QStringLiteral("After-tax"), TRothFonts::AfterTaxTextFont},
               {QStringLiteral("Income"), TRothFonts::AfterTaxTextFont}},
              gtaCenter);
    const int lineHeight = LineHeight(TRothFonts::AfterTaxTextFont) + 1;
    LinesUp(smallBagX + MW, FIY + MH - lineHeight, PW,
            {{Money(data.Value(TRothDataPoints::AfterTaxSavingsFuture)), TRothFonts::AfterTaxMoneyFont},
             {QStringLiteral("After-tax"), TRothFonts::AfterTaxTextFont},
             {QStringLiteral("Savings"), TRothFonts::AfterTaxTextFont}},
            gtaLeft);
  }

  const int distLeft = FX + FW / 2 - MW / 2, distWidth = EX + EMW - distLeft;
  LinesUp(distLeft, FIY, distWidth,
          {{Money(data.Value(TRothDataPoints::TaxAtDistribution)), TRothFonts::DistributionFont},
           {QStringLiteral("Taxation at"), TRothFonts::DistributionFont},
           {QStringLiteral("Distribution"), TRothFonts::DistributionFont}},
          gtaCenter);
  LinesUp(distLeft, FRY, distWidth,
          {{QStringLiteral("No Taxation at"), TRothFonts::DistributionFont},
           {QStringLiteral("Distribution"), TRothFonts::DistributionFont}},
          gtaCenter);

  PigLabels(FX, FIY, FW, FH, data.Value(TRothDataPoints::PretaxIRAFuture), QStringLiteral("Pre-tax IRA"), false);
  PigLabels(FX, FRY, FW, FH, data.Value(TRothDataPoints::RothAccountFuture), QStringLiteral("Roth Account"), false);
}

}  // namespace kivu
