#pragma once
// A colour editor: a button that shows its colour and, clicked, lets the
// user pick another; its drop-down lists the named colours. Colours are
// Windows colour values (red in the low byte).
#include <QToolButton>

class QMenu;

#include "ui/framework/color_convert.h"

namespace kivu::kui {

class ColorBox : public QToolButton {
  Q_OBJECT
public:
  explicit ColorBox(QWidget* aParent = nullptr);
  TColor Color() const { return FColor; }
  // Emits colorChanged when the colour differs.
  void SetColor(TColor aColor);
  // The named colours, then "Other Colors..." for the colour dialog.
  QMenu* NamesMenu() const { return FNames; }

signals:
  void colorChanged(TColor aColor);

private:
  void Pick();
  void Paint();
  TColor FColor = 0;
  QMenu* FNames = nullptr;
};

}  // namespace kivu::kui
