#pragma once
// The named styles of the data-entry grids and their background picture,
// following the colours of the active skin.
#include <QColor>
#include <QFont>
#include <QPixmap>

namespace kivu::kui {

class TSkinColorMgr;

struct TGridStyle {
  QColor Color;      // invalid: none assigned
  QColor TextColor;  // invalid: none assigned
  QFont Font;
  bool FontAssigned = false;
  QPixmap Bitmap;
};

class TdmDEStyles {
public:
  // Font sizes of the styles that set a font follow the default size
  // (the application's unless given).
  explicit TdmDEStyles(int aDefaultFontSize = 0);
  // Takes the skin's content, disabled and editor colours.
  void SkinChanged(const TSkinColorMgr& aColors);
  // The "GRIDIMAGE" resource (a JPEG) as the background, or none.
  void UpdateBackgroundImage();

  TGridStyle styBackground, styContentError, styContentDisabled, styContentEditableError,
      styContentReadOnlyBold, styHeaderDisabled, styContentEditable, styContentEditableBold, styHeader;
};

TdmDEStyles* GetDEStyles();
void FreeDEStyles();

}  // namespace kivu::kui
