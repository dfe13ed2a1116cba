#pragma once
// The footer row under a grid's rows: one cell per visible column, laid
// out from the header's sections so it follows resizing, moving and
// scrolling. A column with a summary shows its sum (in the summary's
// format), its count, or the text of the summary's callback.
#include <QWidget>

namespace kivu::kui {

class GridView;

class GridFooter : public QWidget {
  Q_OBJECT
public:
  explicit GridFooter(GridView& aView);
  int rowHeight() const;
  QSize sizeHint() const override;
  // The column whose footer cell holds the point (footer coordinates); -1 when none.
  int columnAt(const QPoint& aPoint) const;
  // The cell of a visible column in footer coordinates; empty when hidden.
  QRect cellRect(int aColumn) const;
  QString text(int aColumn) const;

protected:
  void paintEvent(QPaintEvent* aEvent) override;

private:
  GridView& FView;
};

}  // namespace kivu::kui
