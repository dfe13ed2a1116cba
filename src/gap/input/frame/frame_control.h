#pragma once
// The coloured outline over an editor with a data error (red) or warning
// (yellow): a window whose region is a 2-pixel ring with rounded corners,
// so the editor under it stays visible.
#include <QColor>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

namespace kivu {

class TcxFrameControl : public QWidget {
  Q_OBJECT
public:
  TcxFrameControl(QWidget* aParent, const QColor& aColor, QWidget* aFramedControl);
  QColor Color() const { return FColor; }
  QWidget* FramedControl() const { return FFramedControl; }
  // Covers the control: its bounds inside its parent, cut at the parent's
  // client area, in the outline's parent's coordinates.
  void PlaceOver(QWidget& aControl);
  // The ring of the size: the rectangle less the one 2 pixels inside it,
  // both with 4 by 4 rounded corners.
  static QRegion RingRegion(const QSize& aSize);

protected:
  void paintEvent(QPaintEvent* aEvent) override;
  void resizeEvent(QResizeEvent* aEvent) override;

private:
  QColor FColor;
  QPointer<QWidget> FFramedControl;
};

// The outlines of one page, owned.
class TcxFrameControlList {
public:
  explicit TcxFrameControlList(QWidget* aParent) : FParent(aParent) {}
  ~TcxFrameControlList() { Clear(); }
  TcxFrameControlList(const TcxFrameControlList&) = delete;
  TcxFrameControlList& operator=(const TcxFrameControlList&) = delete;
  TcxFrameControl* Add(const QColor& aColor, QWidget& aControl);
  int Count() const { return static_cast<int>(FItems.size()); }
  TcxFrameControl* Items(int aIndex) const { return FItems.at(static_cast<size_t>(aIndex)).data(); }
  void Clear();

private:
  QWidget* FParent;
  std::vector<QPointer<TcxFrameControl>> FItems;
};

}  // namespace kivu
