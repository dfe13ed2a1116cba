#include "ui/framework/hint_controller.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QStyle>
#include <cmath>

#include "ui/framework/kui_timer.h"

namespace kivu::kui {

namespace {
constexpr int kWideText = 300;
constexpr int kWrapWidth = 250;
int Scaled(int aPixels, double aScale) { return static_cast<int>(std::lround(aPixels * aScale)); }
}  // namespace

HintParts SplitHint(const QString& aHint) {
  const int bar = aHint.indexOf('|', 1);
  if (bar < 1) return {QString(), aHint};
  return {aHint.left(bar), aHint.mid(bar + 1)};
}

HintController::HintController(QObject* aOwner) : QObject(aOwner) {
  FWindow = new QFrame(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
  FWindow->setObjectName("hintWindow");
  FWindow->setFrameShape(QFrame::Box);
  FWindow->setAttribute(Qt::WA_ShowWithoutActivating);
  auto* grid = new QGridLayout(FWindow);
  grid->setContentsMargins(8, 6, 8, 6);
  FIcon = new QLabel(FWindow);
  const int iconSize = FWindow->style()->pixelMetric(QStyle::PM_SmallIconSize);
  FIcon->setPixmap(FWindow->style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(iconSize, iconSize));
  FCaption = new QLabel(FWindow);
  FCaption->setObjectName("hintCaption");
  QFont captionFont = FCaption->font();
  captionFont.setBold(true);
  captionFont.setPointSize(10);
  FCaption->setFont(captionFont);
  FText = new QLabel(FWindow);
  FText->setObjectName("hintText");
  QFont textFont = FText->font();
  textFont.setPointSize(9);
  FText->setFont(textFont);
  FText->setTextFormat(Qt::PlainText);
  FCaption->setTextFormat(Qt::PlainText);
  grid->addWidget(FIcon, 0, 0, Qt::AlignTop);
  grid->addWidget(FCaption, 0, 1);
  grid->addWidget(FText, 1, 1);
  FHideTimer = new Timer(this, kHidePauseMs, false);
  FHideTimer->OnTimer = [this] { hideHint(); };
}

HintController::~HintController() { delete FWindow; }

int HintController::MaxWidthFor(const QString& aText, double aPPIScale) const {
  const int width = FText->fontMetrics().horizontalAdvance(aText);
  return width > Scaled(kWideText, aPPIScale) ? Scaled(kWrapWidth, aPPIScale) : 0;
}

void HintController::showHint(const QString& aTitle, const QString& aText, const QPoint& aGlobalPos,
                              double aPPIScale) {
  FCaption->setText(aTitle);
  FCaption->setVisible(!aTitle.isEmpty());
  FText->setText(aText);
  const int maxWidth = MaxWidthFor(aText, aPPIScale);
  FText->setWordWrap(maxWidth > 0);
  FText->setMaximumWidth(maxWidth > 0 ? maxWidth : QWIDGETSIZE_MAX);
  if (maxWidth > 0) FText->setMinimumWidth(maxWidth);
  else FText->setMinimumWidth(0);
  FWindow->adjustSize();
  FWindow->move(aGlobalPos);
  FWindow->show();
  FHideTimer->SetEnabled(false);
  FHideTimer->SetEnabled(true);
}

void HintController::showControlHint(const QString& aHint, const QPoint& aGlobalPos, double aPPIScale) {
  const HintParts parts = SplitHint(aHint);
  showHint(parts.Caption, parts.Text, aGlobalPos, aPPIScale);
}

void HintController::hideHint() {
  FHideTimer->SetEnabled(false);
  FWindow->hide();
}

bool HintController::isShowing() const { return FWindow->isVisible(); }

}  // namespace kivu::kui
