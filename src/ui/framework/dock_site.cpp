#include "ui/framework/dock_site.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QEnterEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>
#include <algorithm>
#include <limits>

#include "shared/rtl/exceptions.h"
#include "ui/framework/kui_timer.h"

namespace kivu::kui {

namespace {

constexpr int kStrip = 24;         // thickness of an edge strip of tabs
constexpr int kSideWidth = 220;    // a new side panel's width
constexpr int kBottomHeight = 160; // a new bottom panel's height
constexpr int kContentSlack = 6;   // room a side panel keeps beside its content
constexpr int kGripWidth = 5;      // the strip on a side panel's left edge that resizes it

// The tab of an auto-hidden panel on its edge; right-edge tabs read top to bottom.
class EdgeTab : public QAbstractButton {
public:
  EdgeTab(bool aVertical, QWidget* aParent) : QAbstractButton(aParent), FVertical(aVertical) {
    setCursor(Qt::PointingHandCursor);
  }
  QSize sizeHint() const override {
    const int text = fontMetrics().horizontalAdvance(this->text()) + 16;
    return FVertical ? QSize(kStrip, text) : QSize(text, kStrip);
  }

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QStyleOptionButton option;
    option.initFrom(this);
    option.state |= underMouse() ? QStyle::State_MouseOver : QStyle::State_None;
    style()->drawControl(QStyle::CE_PushButtonBevel, &option, &p, this);
    p.setPen(palette().buttonText().color());
    if (FVertical) {
      p.translate(width(), 0);
      p.rotate(90);
      p.drawText(QRect(0, 0, height(), width()), Qt::AlignCenter, text());
    } else {
      p.drawText(rect(), Qt::AlignCenter, text());
    }
  }

private:
  bool FVertical;
};

// The strip on a side panel's left edge: dragging it sets the panel's width.
class SideGrip : public QWidget {
public:
  SideGrip(DockPanel* aPanel) : QWidget(aPanel), FPanel(aPanel) {
    setCursor(Qt::SizeHorCursor);
    setToolTip(QStringLiteral("Drag to resize"));
  }

protected:
  void mousePressEvent(QMouseEvent* aEvent) override {
    if (aEvent->button() != Qt::LeftButton) return QWidget::mousePressEvent(aEvent);
    FDragging = true;
    FStartX = aEvent->globalPosition().toPoint().x();
    FStartWidth = FPanel->width();
    aEvent->accept();
  }
  void mouseMoveEvent(QMouseEvent* aEvent) override {
    if (!FDragging) return QWidget::mouseMoveEvent(aEvent);
    // The panel keeps its right edge: moving left widens it.
    FPanel->setUserWidth(FStartWidth + FStartX - aEvent->globalPosition().toPoint().x());
    aEvent->accept();
  }
  void mouseReleaseEvent(QMouseEvent* aEvent) override {
    FDragging = false;
    QWidget::mouseReleaseEvent(aEvent);
  }

private:
  DockPanel* FPanel;
  bool FDragging = false;
  int FStartX = 0;
  int FStartWidth = 0;
};

}  // namespace

// --- DockPanel -----------------------------------------------------------

DockPanel::DockPanel(DockSite* aSite, Edge aEdge, const QString& aName, const QString& aCaption)
    : QFrame(aSite), FSite(aSite), FEdge(aEdge), FSize(aEdge == Edge::Right ? kSideWidth : kBottomHeight) {
  setObjectName(aName);
  setFrameShape(QFrame::StyledPanel);
  setAutoFillBackground(true);
  auto* box = new QVBoxLayout(this);
  box->setContentsMargins(1, 1, 1, 1);
  box->setSpacing(0);
  auto* bar = new QWidget(this);
  bar->setObjectName(aName + "CaptionBar");
  bar->setAutoFillBackground(true);
  bar->setBackgroundRole(QPalette::Mid);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(6, 2, 2, 2);
  FCaption = new QLabel(aCaption, bar);
  FCaption->setObjectName(aName + "Caption");
  FHide = new QToolButton(bar);
  FHide->setObjectName(aName + "Hide");
  FHide->setText(QString(QChar(0x00D7)));
  FHide->setToolTip("Hide");
  FHide->setAutoRaise(true);
  row->addWidget(FCaption, 1);
  row->addWidget(FHide);
  box->addWidget(bar);
  // Content taller or wider than the panel scrolls rather than squashes.
  FScroll = new QScrollArea(this);
  FScroll->setObjectName(aName + "Scroll");
  FScroll->setFrameShape(QFrame::NoFrame);
  FScroll->setWidgetResizable(true);
  FContent = new QWidget;
  FContent->setObjectName(aName + "Content");
  FScroll->setWidget(FContent);
  box->addWidget(FScroll, 1);
  connect(FHide, &QToolButton::clicked, this, [this] { SetVisible(false); });
  if (aEdge == Edge::Right) {
    FGrip = new SideGrip(this);
    FGrip->setObjectName(aName + "Grip");
  }

  FTab = new EdgeTab(aEdge == Edge::Right, aSite);
  FTab->setObjectName(aName + "Tab");
  FTab->setText(aCaption);
  connect(FTab, &QAbstractButton::clicked, this, [this] {
    if (FState == State::Collapsed || FState == State::SlidingIn) slideOut();
  });

  FHideTimer = new Timer(this, 0, false);
  FHideTimer->OnTimer = [this] {
    FHideTimer->SetEnabled(false);
    slideIn();
  };
  FMoveTimer = new Timer(this, 0, false);
  FMoveTimer->OnTimer = [this] { Step(); };
}

QString DockPanel::caption() const { return FCaption->text(); }

void DockPanel::setCaption(const QString& aCaption) {
  FCaption->setText(aCaption);
  FTab->setText(aCaption);
  FSite->Arrange();
}

void DockPanel::SetVisible(bool aVisible) {
  if (aVisible == FVisible) return;
  FVisible = aVisible;
  FHideTimer->SetEnabled(false);
  FMoveTimer->SetEnabled(false);
  if (!aVisible) {
    SetState(State::Hidden);
  } else {
    FExtent = FAutoHide ? 0 : OpenSize();
    SetState(FAutoHide ? State::Collapsed : State::Docked);
  }
  emit visibleChanged(this, aVisible);
}

void DockPanel::SetAutoHide(bool aAutoHide) {
  if (aAutoHide == FAutoHide) return;
  FAutoHide = aAutoHide;
  if (!FVisible) return;
  FHideTimer->SetEnabled(false);
  FMoveTimer->SetEnabled(false);
  if (!aAutoHide) {
    FExtent = OpenSize();
    SetState(State::Docked);
  } else if (FSite->hideImmediately()) {
    hideNow();
  } else {
    // It stays out where it was docked until the pointer has been away long enough.
    FExtent = OpenSize();
    SetState(State::Shown);
    PointerLeft();
  }
}

int DockPanel::panelSize() const { return OpenSize(); }

void DockPanel::setPanelSize(int aPixels) {
  FSize = std::max(aPixels, 0);
  if (FState == State::Docked || FState == State::Shown) FExtent = OpenSize();
  FSite->Arrange();
}

void DockPanel::setUserWidth(int aPixels) {
  if (FEdge != Edge::Right) return;
  FUserSized = true;
  const int least = ContentWidth(true);
  FSize = std::clamp(aPixels, least, std::max(MaxSideWidth(), least));
  if (FState == State::Docked || FState == State::Shown) FExtent = OpenSize();
  FSite->Arrange();
}

int DockPanel::MaxSideWidth() const {
  // A site not laid out yet has no width to share.
  const int site = FSite->width();
  return site > 0 ? std::max(site * 2 / 3, 1) : std::numeric_limits<int>::max();
}

int DockPanel::ContentWidth(bool aMinimum) const {
  // The room for a vertical scroll bar is kept: a short panel scrolls its content.
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, FScroll);
  const QMargins margins = layout()->contentsMargins();
  const int frame = 2 * frameWidth() + margins.left() + margins.right();
  const QWidget* captionBar = FCaption->parentWidget();
  const int content = aMinimum ? FContent->minimumSizeHint().width() : FContent->sizeHint().width();
  const int caption = aMinimum ? captionBar->minimumSizeHint().width() : captionBar->sizeHint().width();
  return std::max(content + bar, caption) + frame;
}

int DockPanel::OpenSize() const {
  if (FEdge != Edge::Right) return FSize;
  // Content built or grown after the panel was made widens it; a width the
  // user chose stays, as long as the content still fits at its minimum.
  const int wanted = FUserSized ? std::max(FSize, ContentWidth(true))
                                : std::max(FSize, ContentWidth(false) + kContentSlack);
  return std::min(wanted, MaxSideWidth());
}

void DockPanel::slideOut() {
  if (!FVisible || !FAutoHide || FState == State::Shown || FState == State::SlidingOut) return;
  FHideTimer->SetEnabled(false);
  emit FSite->showControl(this);
  if (FEdge == Edge::Bottom && !FContent->children().isEmpty()) {
    const int caption = FCaption->parentWidget()->sizeHint().height();
    FSize = caption + FContent->sizeHint().height() + 2;
  }
  emit activated(this);
  if (FSite->animates()) {
    FMoveTimer->SetInterval(FSite->movingInterval());
    FMoveTimer->SetEnabled(true);
    SetState(State::SlidingOut);
  } else {
    FExtent = OpenSize();
    SetState(State::Shown);
  }
}

void DockPanel::slideIn() {
  if (FState != State::Shown && FState != State::SlidingOut) return;
  FHideTimer->SetEnabled(false);
  if (FSite->animates()) {
    FMoveTimer->SetInterval(FSite->movingInterval());
    FMoveTimer->SetEnabled(true);
    SetState(State::SlidingIn);
  } else {
    hideNow();
  }
}

void DockPanel::hideNow() {
  if (!FVisible || !FAutoHide) return;
  FHideTimer->SetEnabled(false);
  FMoveTimer->SetEnabled(false);
  FExtent = 0;
  SetState(State::Collapsed);
}

void DockPanel::Step() {
  const int step = std::max(FSite->movingSize(), 1);
  if (FState == State::SlidingOut) {
    const int full = OpenSize();
    FExtent = std::min(FExtent + step, full);
    if (FExtent >= full) {
      FMoveTimer->SetEnabled(false);
      FState = State::Shown;
    }
  } else if (FState == State::SlidingIn) {
    FExtent = std::max(FExtent - step, 0);
    if (FExtent <= 0) {
      FMoveTimer->SetEnabled(false);
      FState = State::Collapsed;
    }
  } else {
    FMoveTimer->SetEnabled(false);
  }
  FSite->Arrange();
}

void DockPanel::enterEvent(QEnterEvent* aEvent) {
  FHideTimer->SetEnabled(false);
  QFrame::enterEvent(aEvent);
}

void DockPanel::leaveEvent(QEvent* aEvent) {
  PointerLeft();
  QFrame::leaveEvent(aEvent);
}

void DockPanel::resizeEvent(QResizeEvent* aEvent) {
  QFrame::resizeEvent(aEvent);
  if (FGrip) {
    FGrip->setGeometry(0, 0, kGripWidth, height());
    FGrip->raise();
  }
}

void DockPanel::PointerLeft() {
  if (FState != State::Shown && FState != State::SlidingOut) return;
  if (FSite->autoHideInterval() <= 0) {
    slideIn();
    return;
  }
  FHideTimer->SetInterval(FSite->autoHideInterval());
  FHideTimer->SetEnabled(true);
}

void DockPanel::SetState(State aState) {
  FState = aState;
  FSite->Arrange();
}

// --- DockSite ------------------------------------------------------------

DockSite::DockSite(QWidget* aParent, const QString& aName) : QWidget(aParent) {
  setObjectName(aName);
  FMain = new QWidget(this);
  FMain->setObjectName(aName.isEmpty() ? QString("dpnlMain") : aName + "Main");
}

DockPanel* DockSite::AddPanel(DockPanel::Edge aEdge, const QString& aName, const QString& aCaption) {
  for (DockPanel* p : FPanels)
    if (p->objectName().compare(aName, Qt::CaseInsensitive) == 0)
      throw EKIVUException(
          QString("A dock panel named \"%1\" already exists in \"%2\"").arg(aName, objectName()).toStdString());
  auto* p = new DockPanel(this, aEdge, aName, aCaption);
  FPanels.push_back(p);
  return p;
}

DockPanel* DockSite::createSidePanel(const QString& aName, const QString& aCaption) {
  DockPanel* p = AddPanel(DockPanel::Edge::Right, aName, aCaption);
  p->FExtent = p->OpenSize();
  Arrange();
  return p;
}

DockPanel* DockSite::createBottomPanel(const QString& aName, const QString& aCaption, const QVariant& aTag) {
  DockPanel* p = AddPanel(DockPanel::Edge::Bottom, aName, aCaption);
  p->FTag = aTag;
  p->FAutoHide = true;
  p->FState = DockPanel::State::Collapsed;
  Arrange();
  return p;
}

DockPanel* DockSite::panel(const QString& aName) const {
  for (DockPanel* p : FPanels)
    if (p->objectName().compare(aName, Qt::CaseInsensitive) == 0) return p;
  throw EKIVUException(QString("Dock panel \"%1\" not found in \"%2\"").arg(aName, objectName()).toStdString());
}

void DockSite::setAutoHideTiming(int aIntervalMs, int aMovingIntervalMs, int aMovingSize) {
  FInterval = std::max(aIntervalMs, 0);
  FMovingInterval = std::max(aMovingIntervalMs, 0);
  FMovingSize = std::max(aMovingSize, 0);
}

void DockSite::endUpdate() {
  if (FUpdating == 0)
    throw EKIVUException(QString("endUpdate without beginUpdate in \"%1\"").arg(objectName()).toStdString());
  if (--FUpdating == 0) Arrange();
}

void DockSite::resizeEvent(QResizeEvent* aEvent) {
  QWidget::resizeEvent(aEvent);
  Arrange();
}

bool DockSite::event(QEvent* aEvent) {
  // A panel's content changed what it asks for (controls added, shown or
  // hidden): the panels take their widths again.
  if (aEvent->type() == QEvent::LayoutRequest) Arrange();
  return QWidget::event(aEvent);
}

void DockSite::Arrange() {
  if (FUpdating > 0) return;
  using State = DockPanel::State;
  auto onEdge = [](DockPanel* p, DockPanel::Edge e) { return p->FEdge == e; };
  auto tabbed = [](DockPanel* p) { return p->FState != State::Hidden && p->FState != State::Docked; };
  bool rightTabs = false, bottomTabs = false;
  int dockedWidth = 0, dockedHeight = 0;
  for (DockPanel* p : FPanels) {
    if (tabbed(p)) (onEdge(p, DockPanel::Edge::Right) ? rightTabs : bottomTabs) = true;
    if (p->FState == State::Docked) {
      if (onEdge(p, DockPanel::Edge::Right))
        dockedWidth = std::max(dockedWidth, p->FExtent = p->OpenSize());
      else
        dockedHeight = std::max(dockedHeight, p->FSize);
    }
  }
  const QRect all = rect();
  const int rightStrip = rightTabs ? kStrip : 0;
  const int bottomStrip = bottomTabs ? kStrip : 0;
  // The area inside the strips: docked panels take their room from it, overlays slide over it.
  const QRect inner(all.left(), all.top(), all.width() - rightStrip, all.height() - bottomStrip);
  const QRect main(inner.left(), inner.top(), std::max(inner.width() - dockedWidth, 0),
                   std::max(inner.height() - dockedHeight, 0));
  FMain->setGeometry(main);

  int rightCount = 0, bottomCount = 0;
  for (DockPanel* p : FPanels)
    if (p->FState == State::Docked) ++(onEdge(p, DockPanel::Edge::Right) ? rightCount : bottomCount);
  int rightIndex = 0, bottomIndex = 0, tabY = inner.top(), tabX = inner.left();
  for (DockPanel* p : FPanels) {
    const bool right = onEdge(p, DockPanel::Edge::Right);
    p->FTab->setVisible(tabbed(p));
    if (tabbed(p)) {
      const QSize hint = p->FTab->sizeHint();
      if (right) {
        p->FTab->setGeometry(inner.right() + 1, tabY, kStrip, hint.height());
        tabY += hint.height() + 2;
      } else {
        p->FTab->setGeometry(tabX, inner.bottom() + 1, hint.width(), kStrip);
        tabX += hint.width() + 2;
      }
    }
    switch (p->FState) {
      case State::Hidden:
      case State::Collapsed:
        p->hide();
        break;
      case State::Docked:
        if (right) {
          const int h = main.height() / std::max(rightCount, 1);
          p->setGeometry(main.right() + 1, main.top() + rightIndex++ * h, dockedWidth, h);
        } else {
          const int w = inner.width() / std::max(bottomCount, 1);
          p->setGeometry(inner.left() + bottomIndex++ * w, main.bottom() + 1, w, dockedHeight);
        }
        p->show();
        break;
      default:  // out over the main panel, in part or in full
        if (right && p->FState == State::Shown) p->FExtent = p->OpenSize();
        if (right)
          p->setGeometry(inner.right() + 1 - p->FExtent, inner.top(), p->FExtent, inner.height());
        else
          p->setGeometry(inner.left(), inner.bottom() + 1 - p->FExtent, inner.width(), p->FExtent);
        p->show();
        p->raise();
        break;
    }
  }
}

}  // namespace kivu::kui
