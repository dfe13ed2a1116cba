#include "ui/grid/grid_navigator.h"

#include <QHBoxLayout>

#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"

namespace kivu::kui {

GridNavigator::GridNavigator(GridView& aView)
    : QWidget(&aView), FView(aView), FInsert(new QToolButton(this)), FDelete(new QToolButton(this)) {
  setObjectName("gridNavigator");
  FInsert->setObjectName("btnInsert");
  FInsert->setText("+");
  FInsert->setToolTip("Insert");
  FDelete->setObjectName("btnDelete");
  FDelete->setText(QString::fromUtf8("\u2212"));
  FDelete->setToolTip("Delete");
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(2, 1, 2, 1);
  layout->setSpacing(2);
  layout->addWidget(FInsert);
  layout->addWidget(FDelete);
  layout->addStretch();
  connect(FInsert, &QToolButton::clicked, this, &GridNavigator::insertClicked);
  connect(FDelete, &QToolButton::clicked, this, &GridNavigator::deleteClicked);
}

void GridNavigator::setButtons(bool aInsert, bool aDelete) {
  FInsert->setVisible(aInsert);
  FDelete->setVisible(aDelete);
}

int GridNavigator::barHeight() const { return FInsert->sizeHint().height() + 2; }

void GridNavigator::insertClicked() {
  GridModel* model = FView.gridModel();
  if (!model || !model->canInsert()) return;
  const int current = FView.sourceRow(FView.currentIndex());
  const int at = current >= 0 ? std::min(current, model->recordCount()) : model->recordCount();
  if (!model->insertRecord(at)) return;
  FView.setCurrentIndex(FView.viewIndex(at, FView.firstVisibleColumn()));
  emit FView.recordInserted(at);
}

void GridNavigator::deleteClicked() {
  GridModel* model = FView.gridModel();
  const int row = model ? FView.sourceRow(FView.currentIndex()) : -1;
  if (row < 0 || !model->deleteRecord(row)) return;
  const int next = std::min(row, model->recordCount() - 1);
  if (next >= 0) FView.setCurrentIndex(FView.viewIndex(next, FView.firstVisibleColumn()));
}

}  // namespace kivu::kui
