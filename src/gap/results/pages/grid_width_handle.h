#pragma once
// A thin handle beside a grid: dragging it with the left mouse button
// changes the grid's width and reports each new width.
#include <QPointer>
#include <QWidget>
#include <functional>

namespace kivu {

class TGridWidthHandle : public QWidget {
  Q_OBJECT
public:
  TGridWidthHandle(QWidget& aGrid, QWidget* aParent);

  bool Dragging() const { return FDragging; }
  // The grid's width in pixels after each move of a drag.
  std::function<void(int aWidth)> OnWidthDragged;

protected:
  void mousePressEvent(QMouseEvent* aEvent) override;
  void mouseMoveEvent(QMouseEvent* aEvent) override;
  void mouseReleaseEvent(QMouseEvent* aEvent) override;

private:
  QPointer<QWidget> FGrid;
  bool FDragging = false;
  int FStartX = 0;
  int FStartWidth = 0;
};

}  // namespace kivu
