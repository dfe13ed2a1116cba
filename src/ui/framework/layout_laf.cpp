#include "ui/framework/layout_laf.h"

#include <QApplication>
#include <algorithm>
#include <memory>

#include "ui/framework/font_substitutions.h"

namespace kivu::kui {
namespace {

std::unique_ptr<TdmLayoutLAF>& Instance() {
  static std::unique_ptr<TdmLayoutLAF> instance;
  return instance;
}

int ApplicationFontSize() {
  const int size = QApplication::font().pointSize();
  return size > 0 ? size : 8;
}

TLayoutLookAndFeel Copy(const TLayoutLookAndFeel& aFrom, const char* aName, int aGroup, int aItem) {
  TLayoutLookAndFeel laf = aFrom;
  laf.Name = aName;
  laf.GroupSizeDelta = aGroup;
  laf.ItemSizeDelta = aItem;
  return laf;
}

void SetFace(TLayoutLookAndFeel& aLaf, const char* aFace) {
  aLaf.GroupFont = ResolveFont(aFace, 0);
  aLaf.ItemFont = ResolveFont(aFace, 0);
}

}  // namespace

template <class F>
void TdmLayoutLAF::ForEach(F aFn) {
  for (TLayoutLookAndFeel* laf :
       {&Skin, &SkinHeader, &SkinHeaderUnderlined, &SkinSubHeader, &SkinExtraLargeFont, &SkinLargeFont,
        &SkinLargeFontBold, &SkinMediumFont, &SkinMediumBoldFont, &SkinError, &SkinErrorLarge,
        &SkinHeaderError, &SkinBold, &SkinItalic, &SkinBoldUnderline, &SkinHyperLink,
        &SkinHyperLinkPlus1, &Web, &WebSmallText})
    aFn(*laf);
}

TdmLayoutLAF::TdmLayoutLAF(int aDefaultFontSize) {
  Skin.Name = "Skin";
  SetFace(Skin, "Segoe UI");
  SkinHeader = Copy(Skin, "SkinHeader", 0, 3);
  SetFace(SkinHeader, "Segoe UI Light");
  SkinHeader.ItemFont.setBold(true);
  SkinHeaderUnderlined = Copy(SkinHeader, "SkinHeaderUnderlined", 0, 3);
  SkinSubHeader = Copy(Skin, "SkinSubHeader", 1, 1);
  SetFace(SkinSubHeader, "Segoe UI Semilight");
  SkinSubHeader.ItemFont.setBold(true);
  SkinExtraLargeFont = Copy(Skin, "SkinExtraLargeFont", 20, 20);
  SetFace(SkinExtraLargeFont, "Segoe UI Light");
  SkinLargeFont = Copy(Skin, "SkinLargeFont", 5, 5);
  SetFace(SkinLargeFont, "Segoe UI Light");
  SkinLargeFontBold = Copy(SkinLargeFont, "SkinLargeFontBold", 5, 5);
  SkinLargeFontBold.ItemFont.setBold(true);
  SkinMediumFont = Copy(Skin, "SkinMediumFont", 2, 2);
  SetFace(SkinMediumFont, "Segoe UI Light");
  SkinMediumBoldFont = Copy(SkinMediumFont, "SkinMediumBoldFont", 2, 2);
  SkinMediumBoldFont.GroupFont.setBold(true);
  SkinMediumBoldFont.ItemFont.setBold(true);
  SkinError = Copy(Skin, "SkinError", 0, 0);
  SkinError.ItemFont.setBold(true);
  SkinError.ItemTextColor = QColor(255, 0, 0);
  SkinErrorLarge = Copy(SkinError, "SkinErrorLarge", 5, 5);
  SkinHeaderError = Copy(SkinHeader, "SkinHeaderError", 0, 0);
  SkinBold = Copy(Skin, "SkinBold", 0, 0);
  SkinBold.ItemFont.setBold(true);
  SkinItalic = Copy(Skin, "SkinItalic", 0, 0);
  SkinItalic.ItemFont.setItalic(true);
  SkinBoldUnderline = Copy(Skin, "SkinBoldUnderline", 0, 0);
  SkinBoldUnderline.ItemFont.setBold(true);
  SkinBoldUnderline.ItemFont.setUnderline(true);
  SkinHyperLink = Copy(Skin, "SkinHyperLink", 0, 0);
  SkinHyperLink.HotTrack = true;
  SkinHyperLinkPlus1 = Copy(SkinHyperLink, "SkinHyperLinkPlus1", 1, 1);
  Web.Name = "Web";
  Web.Web = true;
  Web.GroupFont = QApplication::font();
  Web.ItemFont = QApplication::font();
  WebSmallText = Copy(Web, "WebSmallText", -1, -1);
  UpdateFontSizes(aDefaultFontSize);
}

void TdmLayoutLAF::UpdateFontSizes(int aDefaultFontSize) {
  FBase = aDefaultFontSize > 0 ? aDefaultFontSize : ApplicationFontSize();
  ForEach([this](TLayoutLookAndFeel& aLaf) {
    aLaf.GroupFont.setPointSize(std::max(1, FBase + aLaf.GroupSizeDelta));
    aLaf.ItemFont.setPointSize(std::max(1, FBase + aLaf.ItemSizeDelta));
  });
}

TdmLayoutLAF* GetLayoutLAF() {
  if (!Instance()) Instance() = std::make_unique<TdmLayoutLAF>();
  return Instance().get();
}

void FreeLayoutLAF() { Instance().reset(); }

}  // namespace kivu::kui
