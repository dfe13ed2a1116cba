#pragma once
// The family of look-and-feel objects that layout controls and their items
// take their caption fonts from, sized from the application's default font.
#include <QColor>
#include <QFont>
#include <QString>

namespace kivu::kui {

struct TLayoutLookAndFeel {
  QString Name;
  QFont GroupFont;   // layout group captions
  QFont ItemFont;    // layout item captions
  QColor ItemTextColor;  // invalid: the skin's text colour
  bool HotTrack = false;  // item captions highlight under the mouse
  bool Web = false;
  int GroupSizeDelta = 0;  // against the default font's size
  int ItemSizeDelta = 0;
};

class TdmLayoutLAF {
public:
  // Sizes follow the default font's point size (the application's unless given).
  explicit TdmLayoutLAF(int aDefaultFontSize = 0);
  void UpdateFontSizes(int aDefaultFontSize = 0);
  int DefaultFontSize() const { return FBase; }

  TLayoutLookAndFeel Skin, SkinHeader, SkinHeaderUnderlined, SkinSubHeader, SkinExtraLargeFont,
      SkinLargeFont, SkinLargeFontBold, SkinMediumFont, SkinMediumBoldFont, SkinError,
      SkinErrorLarge, SkinHeaderError, SkinBold, SkinItalic, SkinBoldUnderline, SkinHyperLink,
      SkinHyperLinkPlus1, Web, WebSmallText;

private:
  template <class F> void ForEach(F aFn);
  int FBase = 8;
};

TdmLayoutLAF* GetLayoutLAF();
void FreeLayoutLAF();

}  // namespace kivu::kui
