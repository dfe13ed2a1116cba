#include "gap/entry/frames/act_accum_grid.h"

#include <QCloseEvent>

namespace kivu {

TfrmActAccumGrid::TfrmActAccumGrid(QWidget* aOwner, TRetireCalcs* aRetireCalcs)
    : QWidget(aOwner, Qt::Window), FRetireCalcs(aRetireCalcs) {
  setObjectName(QStringLiteral("frmActAccumGrid"));
  setAttribute(Qt::WA_DeleteOnClose);
}

TfrmActAccumGrid::~TfrmActAccumGrid() = default;

void TfrmActAccumGrid::closeEvent(QCloseEvent* aEvent) {
  if (OnClose) OnClose(this);
  QWidget::closeEvent(aEvent);
}

}  // namespace kivu
