#include "ui/framework/color_box.h"

#include <QColorDialog>
#include <QMenu>
#include <QPixmap>

#include "shared/color_names.h"

namespace kivu::kui {

ColorBox::ColorBox(QWidget* aParent) : QToolButton(aParent) {
  setMinimumWidth(60);
  connect(this, &QToolButton::clicked, this, [this] { Pick(); });
  FNames = new QMenu(this);
  for (const auto& [name, color] : NamedColors()) {
    QPixmap swatch(16, 12);
    swatch.fill(QColorOf(color));
    const TColor named = color;
    FNames->addAction(QIcon(swatch), QString::fromStdString(name), this, [this, named] { SetColor(named); });
  }
  FNames->addSeparator();
  FNames->addAction("Other Colors...", this, [this] { Pick(); });
  setMenu(FNames);
  setPopupMode(QToolButton::MenuButtonPopup);
  Paint();
}

void ColorBox::SetColor(TColor aColor) {
  if (aColor == FColor) return;
  FColor = aColor;
  Paint();
  emit colorChanged(FColor);
}

void ColorBox::Pick() {
  const QColor chosen = QColorDialog::getColor(QColorOf(FColor), this);
  if (chosen.isValid()) SetColor(TColorOf(chosen));
}

void ColorBox::Paint() {
  QPixmap swatch(40, 14);
  swatch.fill(QColorOf(FColor));
  setIcon(QIcon(swatch));
  setToolTip(QString::fromStdString(ColorDisplayName(FColor)));
  setIconSize(swatch.size());
}

}  // namespace kivu::kui
