#include "ui/grid/grid_footer.h"

#include <QHeaderView>
#include <QPainter>

#include "platform/griddata/cell_text.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"

namespace kivu::kui {

GridFooter::GridFooter(GridView& aView) : QWidget(&aView), FView(aView) {
  setObjectName("gridFooter");
  setAutoFillBackground(true);
}

int GridFooter::rowHeight() const { return fontMetrics().height() + 8; }

QSize GridFooter::sizeHint() const { return {100, rowHeight()}; }

QRect GridFooter::cellRect(int aColumn) const {
  const QHeaderView* header = FView.header();
  if (aColumn < 0 || aColumn >= header->count() || header->isSectionHidden(aColumn)) return {};
  return QRect(header->sectionViewportPosition(aColumn), 0, header->sectionSize(aColumn), height());
}

int GridFooter::columnAt(const QPoint& aPoint) const {
  if (aPoint.y() < 0 || aPoint.y() >= height()) return -1;
  const int logical = FView.header()->logicalIndexAt(aPoint.x());
  return logical >= 0 && cellRect(logical).contains(aPoint) ? logical : -1;
}

QString GridFooter::text(int aColumn) const {
  const GridModel* model = FView.gridModel();
  if (!model || aColumn < 0 || aColumn >= model->columns().count()) return {};
  const GridColumn& column = model->columns()[aColumn];
  if (!column.Footer) return {};
  const Summary& summary = *column.Footer;
  const double sum = FView.columnSum(aColumn);
  if (summary.TextFunc) return summary.TextFunc(column, sum);
  switch (summary.Kind) {
    case SummaryKind::Sum: return QString::fromStdString(griddata::NumberText(sum, summary.Format));
    case SummaryKind::Count:
      return QString::fromStdString(griddata::NumberText(model->columnValueCount(aColumn), summary.Format));
    case SummaryKind::Custom: return {};
  }
  return {};
}

void GridFooter::paintEvent(QPaintEvent* /*aEvent*/) {
  QPainter painter(this);
  const GridModel* model = FView.gridModel();
  painter.setPen(palette().color(QPalette::Mid));
  painter.drawLine(0, 0, width(), 0);
  if (!model) return;
  for (int c = 0; c < model->columns().count(); ++c) {
    const QRect r = cellRect(c);
    if (r.isEmpty() || !model->columns()[c].Footer) continue;
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(r.adjusted(1, 2, -2, -3));
    painter.setPen(palette().color(QPalette::WindowText));
    const QRect textRect = r.adjusted(4, 2, -4, -2);
    const QString t = fontMetrics().elidedText(text(c), Qt::ElideRight, textRect.width());
    painter.drawText(textRect, static_cast<int>(model->columns()[c].Footer->Alignment), t);
  }
}

}  // namespace kivu::kui
