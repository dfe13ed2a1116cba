#pragma once
// A dock site: a main panel, side panels on the right and panels on the
// bottom edge. A panel is docked (it takes its room beside the main panel)
// or auto-hidden (only its tab shows on the edge; a click on the tab slides
// it out over the main panel, and it slides back once the pointer has left
// it for the auto-hide interval). Panels carry only a hide button and never
// float.
//
// The timing (interval, moving interval, moving size) drives two timers per
// panel; 0/0/0 means no animation: the panel shows and hides at once,
// without any timer.
//
// A side panel opens at least as wide as its content asks (and never
// narrower than the content's minimum), but never wider than two thirds of
// the site; the grip on its left edge lets the user set another width,
// which it keeps from then on.
#include <QFrame>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <vector>

class QAbstractButton;
class QLabel;
class QScrollArea;
class QToolButton;

namespace kivu::kui {

class DockSite;
class Timer;

class DockPanel : public QFrame {
  Q_OBJECT
public:
  enum class Edge { Right, Bottom };
  enum class State { Hidden, Docked, Collapsed, SlidingOut, Shown, SlidingIn };

  Edge edge() const { return FEdge; }
  QString caption() const;
  void setCaption(const QString& aCaption);
  // Where a page puts the panel's controls; it scrolls when taller than the panel.
  QWidget* content() const { return FContent; }
  QVariant tag() const { return FTag; }
  void setTag(const QVariant& aTag) { FTag = aTag; }

  // The two states a page stores per panel.
  bool Visible() const { return FVisible; }
  void SetVisible(bool aVisible);
  bool AutoHide() const { return FAutoHide; }
  void SetAutoHide(bool aAutoHide);

  // Width of a side panel, height of a bottom panel, when fully out or docked.
  int panelSize() const;
  // The width or height asked for; a side panel still widens to its content.
  void setPanelSize(int aPixels);
  // A side panel's width as the user drags its grip to it (kept within the
  // content's minimum and the site's cap); from then on the content no
  // longer widens it.
  void setUserWidth(int aPixels);
  bool userSized() const { return FUserSized; }
  // How far the panel is out right now (its size once shown or docked).
  int extent() const { return FExtent; }
  State state() const { return FState; }

  // Auto-hide panels: slide out (as a click on the tab does), slide back,
  // or vanish at once.
  void slideOut();
  void slideIn();
  void hideNow();

  QAbstractButton* tabButton() const { return FTab; }
  QToolButton* hideButton() const { return FHide; }
  // The strip on a side panel's left edge that the user drags to resize it.
  QWidget* sizeGrip() const { return FGrip; }
  Timer* hideTimer() const { return FHideTimer; }
  Timer* moveTimer() const { return FMoveTimer; }

signals:
  void activated(kivu::kui::DockPanel* aPanel);
  void visibleChanged(kivu::kui::DockPanel* aPanel, bool aVisible);

protected:
  void enterEvent(QEnterEvent* aEvent) override;
  void leaveEvent(QEvent* aEvent) override;
  void resizeEvent(QResizeEvent* aEvent) override;

private:
  friend class DockSite;
  DockPanel(DockSite* aSite, Edge aEdge, const QString& aName, const QString& aCaption);
  void SetState(State aState);
  void Step();
  void PointerLeft();
  // The width a side panel takes once out or docked; a bottom panel's height.
  int OpenSize() const;
  // The width the caption bar and the content ask for (or need at least).
  int ContentWidth(bool aMinimum) const;
  int MaxSideWidth() const;
  DockSite* FSite;
  Edge FEdge;
  QLabel* FCaption;
  QToolButton* FHide;
  QScrollArea* FScroll;
  QWidget* FContent;
  QAbstractButton* FTab;
  QWidget* FGrip = nullptr;
  Timer* FHideTimer;
  Timer* FMoveTimer;
  QVariant FTag;
  bool FVisible = true;
  bool FAutoHide = false;
  int FSize;
  bool FUserSized = false;
  int FExtent = 0;
  State FState = State::Docked;
};

class DockSite : public QWidget {
  Q_OBJECT
public:
  explicit DockSite(QWidget* aParent = nullptr, const QString& aName = {});

  QWidget& mainPanel() { return *FMain; }
  // A panel on the right edge, docked and visible until told otherwise.
  DockPanel* createSidePanel(const QString& aName, const QString& aCaption);
  // A panel on the bottom edge carrying a tag; auto-hidden from the start.
  DockPanel* createBottomPanel(const QString& aName, const QString& aCaption, const QVariant& aTag);
  DockPanel* panel(const QString& aName) const;  // raises when no panel has the name
  const std::vector<DockPanel*>& panels() const { return FPanels; }

  void setAutoHideTiming(int aIntervalMs, int aMovingIntervalMs, int aMovingSize);
  int autoHideInterval() const { return FInterval; }
  int movingInterval() const { return FMovingInterval; }
  int movingSize() const { return FMovingSize; }
  bool animates() const { return FMovingInterval > 0 && FMovingSize > 0; }
  // When set, switching a panel to auto-hide hides it at once.
  void setHideImmediately(bool aImmediately) { FHideImmediately = aImmediately; }
  bool hideImmediately() const { return FHideImmediately; }

  void beginUpdate() { ++FUpdating; }
  void endUpdate();

signals:
  // A panel is about to slide out: the page may fill or refresh its content.
  void showControl(kivu::kui::DockPanel* aPanel);

protected:
  bool event(QEvent* aEvent) override;
  void resizeEvent(QResizeEvent* aEvent) override;

private:
  friend class DockPanel;
  DockPanel* AddPanel(DockPanel::Edge aEdge, const QString& aName, const QString& aCaption);
  void Arrange();
  QWidget* FMain;
  std::vector<DockPanel*> FPanels;
  int FInterval = 0;
  int FMovingInterval = 0;
  int FMovingSize = 0;
  bool FHideImmediately = false;
  int FUpdating = 0;
};

}  // namespace kivu::kui
