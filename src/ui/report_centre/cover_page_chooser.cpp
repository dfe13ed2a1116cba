#include "ui/report_centre/cover_page_chooser.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "reports/records/report_icons.h"
#include "platform/async/ui_queue.h"
#include "ui/framework/messages.h"

namespace kivu {
namespace {

enum TCoverColumn { ccID, ccSelected, ccImage, ccSource, ccFileName, ccOrientation, ccCount };

}  // namespace

TfrmCoverPagePreview::TfrmCoverPagePreview(QWidget* aOwner)
    : TKIVUBaseForm(aOwner, Qt::Tool | Qt::FramelessWindowHint) {
  setObjectName("frmCoverPagePreview");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(1, 1, 1, 1);
  auto* caption = new QLabel("Select Cover Page", this);
  QFont large = caption->font();
  large.setPointSizeF(large.pointSizeF() * 1.4);
  caption->setFont(large);
  // The caption keeps its height; the grid takes the rest, so the fitted size holds its rows exactly.
  caption->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  layout->addWidget(caption);
  grdImages = new QTableWidget(0, ccCount, this);
  grdImages->setObjectName("grdImages");
  grdImages->horizontalHeader()->hide();
  grdImages->verticalHeader()->hide();
  grdImages->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grdImages->setSelectionBehavior(QAbstractItemView::SelectRows);
  grdImages->setSelectionMode(QAbstractItemView::SingleSelection);
  for (int hidden : {ccID, ccSource, ccFileName, ccOrientation}) grdImages->setColumnHidden(hidden, true);
  grdImages->installEventFilter(this);
  layout->addWidget(grdImages);
  const QScreen* screen = QGuiApplication::primaryScreen();
  const int screenHeight = screen ? screen->availableGeometry().height() : 600;
  resize(340, std::min(600, screenHeight));
  QueueFitToContent();

  connect(grdImages, &QTableWidget::currentCellChanged, this, [this](int aRow, int, int aPrevious, int) {
    if (aRow != aPrevious) PostSelect(aRow);
  });
  connect(grdImages, &QTableWidget::cellClicked, this, [this](int aRow, int aColumn) {
    if (aColumn == ccSelected) PostSelect(aRow);
  });
  connect(grdImages, &QTableWidget::cellDoubleClicked, this, [this] { kui::PostClose(this); });
}

void TfrmCoverPagePreview::UpdateCoverIcons(const TKIVUReportIcons& aReportIcons) {
  ++FLoading;
  grdImages->setRowCount(0);
  for (int i = 0; i < aReportIcons.Count(); ++i) {
    const TKIVUReportIcon& icon = *aReportIcons.Items(i);
    const int row = grdImages->rowCount();
    grdImages->insertRow(row);
    grdImages->setItem(row, ccID, new QTableWidgetItem(QString::fromStdString(icon.ReportID)));
    auto* selected = new QTableWidgetItem;
    selected->setData(Qt::CheckStateRole, QVariant());
    grdImages->setItem(row, ccSelected, selected);
    auto* image = new QTableWidgetItem;
    const QImage picture = QImage::fromData(reinterpret_cast<const uchar*>(icon.IconStream().data()),
                                            static_cast<int>(icon.IconStream().size()));
    if (!picture.isNull()) {
      image->setData(Qt::DecorationRole, picture);
      grdImages->setRowHeight(row, picture.height() + 4);
    }
    grdImages->setItem(row, ccImage, image);
    grdImages->setItem(row, ccSource, new QTableWidgetItem(QString::number(icon.IconSource())));
    grdImages->setItem(row, ccFileName, new QTableWidgetItem(QString::fromStdString(icon.ReportFileName)));
    grdImages->setItem(row, ccOrientation, new QTableWidgetItem(QString::number(icon.Orientation())));
  }
  grdImages->resizeColumnToContents(ccImage);
  --FLoading;
  QueueFitToContent();
}

void TfrmCoverPagePreview::QueueFitToContent() {
  // After the current event, once the rows and the picture column have their sizes.
  async::enqueueInUiThread([this] { FitToContent(); }, this);
}

void TfrmCoverPagePreview::FitToContent() {
  int rowsHeight = 0;
  for (int row = 0; row < grdImages->rowCount(); ++row) rowsHeight += grdImages->rowHeight(row);
  int columnsWidth = 0;
  for (int column = 0; column < ccCount; ++column)
    if (!grdImages->isColumnHidden(column)) columnsWidth += grdImages->columnWidth(column);
  const int frame = 2 * grdImages->frameWidth();
  const QMargins margins = layout()->contentsMargins();
  const int above = margins.top() + layout()->itemAt(0)->sizeHint().height() + layout()->spacing();
  int height = above + rowsHeight + frame + margins.bottom();
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  int width = std::max(margins.left() + columnsWidth + frame + margins.right(), minimumSizeHint().width());
  if (screen && height > screen->availableGeometry().height()) {
    // Taller than the screen: the grid scrolls, with room for its bar.
    height = screen->availableGeometry().height();
    width += grdImages->verticalScrollBar()->sizeHint().width();
  }
  grdImages->setVerticalScrollBarPolicy(screen && height >= screen->availableGeometry().height()
                                            ? Qt::ScrollBarAsNeeded
                                            : Qt::ScrollBarAlwaysOff);
  grdImages->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  resize(width, height);
}

std::string TfrmCoverPagePreview::SelectedCoverID() const {
  const int row = grdImages->currentRow();
  if (row < 0 || !grdImages->item(row, ccID)) return {};
  return grdImages->item(row, ccID)->text().toStdString();
}

void TfrmCoverPagePreview::SetSelectedCoverID(const std::string& aID) {
  for (int row = 0; row < grdImages->rowCount(); ++row)
    if (grdImages->item(row, ccID)->text().toStdString() == aID) {
      ++FLoading;
      grdImages->setCurrentCell(row, ccImage);
      --FLoading;
      return;
    }
}

int TfrmCoverPagePreview::SelectedOrientation() const {
  const int row = grdImages->currentRow();
  if (row < 0 || !grdImages->item(row, ccOrientation)) return 0;
  return grdImages->item(row, ccOrientation)->text().toInt();
}

bool TfrmCoverPagePreview::RowSelected(int aRow) const {
  const QTableWidgetItem* item = grdImages->item(aRow, ccSelected);
  return item && item->data(Qt::CheckStateRole).toInt() == Qt::Checked;
}

void TfrmCoverPagePreview::PostSelect(int aRow) {
  if (FLoading > 0 || aRow < 0 || !grdImages->item(aRow, ccID)) return;
  bool numeric = false;
  const long long id = grdImages->item(aRow, ccID)->text().toLongLong(&numeric);
  if (!numeric) return;
  kui::PostMessage(this, kMsgSelectCover, static_cast<kui::MsgParam>(id));
}

bool TfrmCoverPagePreview::HandleMessage(kui::MessageEvent& aMsg) {
  if (aMsg.Msg != kMsgSelectCover) return TKIVUBaseForm::HandleMessage(aMsg);
  ++FLoading;
  for (int row = 0; row < grdImages->rowCount(); ++row) {
    const bool chosen = grdImages->item(row, ccID)->text().toLongLong() == aMsg.WParam;
    grdImages->item(row, ccSelected)->setData(Qt::CheckStateRole, chosen ? QVariant(Qt::Checked) : QVariant());
  }
  --FLoading;
  if (OnCoverSelected) OnCoverSelected();
  return true;
}

bool TfrmCoverPagePreview::event(QEvent* aEvent) {
  // A click elsewhere closes the chooser.
  if (aEvent->type() == QEvent::WindowDeactivate) kui::PostClose(this);
  return TKIVUBaseForm::event(aEvent);
}

bool TfrmCoverPagePreview::eventFilter(QObject* aWatched, QEvent* aEvent) {
  if (aWatched == grdImages && aEvent->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(aEvent)->key();
    if (key == Qt::Key_Space) {
      PostSelect(grdImages->currentRow());
      return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      kui::PostClose(this);
      return true;
    }
  }
  return TKIVUBaseForm::eventFilter(aWatched, aEvent);
}

}  // namespace kivu
