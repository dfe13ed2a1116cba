#include "ui/framework/progress_dlg.h"

#include <QVBoxLayout>
#include <algorithm>

namespace kivu::kui {

TfrmProgressDlg::TfrmProgressDlg(QWidget* aOwner)
    : TKIVUBaseForm(aOwner, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                                Qt::WindowTitleHint) {
  setObjectName("frmProgressDlg");
  setWindowTitle(QStringLiteral("Progress"));
  auto* column = new QVBoxLayout(this);
  FStatus = new QLabel(this);
  FBar1 = new QProgressBar(this);
  FBar2 = new QProgressBar(this);
  for (QProgressBar* bar : {FBar1, FBar2}) bar->setRange(0, 100);
  column->addWidget(FStatus);
  column->addWidget(FBar1);
  column->addWidget(FBar2);
  column->setSizeConstraint(QLayout::SetFixedSize);
}

void TfrmProgressDlg::SetStatus(const QString& aStatus) {
  FStatus->setText(aStatus);
  repaint();
}

void TfrmProgressDlg::SetProgress(int aValue) {
  FBar1->setValue(aValue);
  repaint();
}

void TfrmProgressDlg::SetProgress2(int aValue) {
  FBar2->setVisible(aValue > 0);
  FBar2->setValue(std::max(aValue, 0));
  repaint();
}

}  // namespace kivu::kui
