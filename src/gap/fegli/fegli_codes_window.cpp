#include "gap/fegli/fegli_codes_window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "pension/federal/fegli_codes.h"
#include "ui/framework/masked_edit.h"

namespace kivu {

TfrmFEGLICodes::TfrmFEGLICodes(QWidget* aOwner) : QWidget(aOwner, Qt::Tool) {
  setObjectName("frmFEGLICodes");
  setWindowTitle("FEGLI Codes");
  auto* layout = new QVBoxLayout(this);
  auto* editRow = new QHBoxLayout;
  editRow->addWidget(new QLabel("FEGLI Code", this));
  FEdit = new kui::MaskedEdit(this);
  FEdit->setObjectName("edtFEGLICode");
  editRow->addWidget(FEdit, 1);
  layout->addLayout(editRow);
  FGrid = new QTableWidget(0, 2, this);
  FGrid->setObjectName("tblvwFELIGCodes");
  FGrid->setHorizontalHeaderLabels({"Code", "Description"});
  FGrid->verticalHeader()->hide();
  FGrid->horizontalHeader()->setStretchLastSection(true);
  FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
  FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
  FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  FGrid->setWordWrap(true);
  layout->addWidget(FGrid, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  FOK = new QPushButton("&OK", this);
  FOK->setObjectName("btnOK");
  FOK->setDefault(true);
  FCancel = new QPushButton("&Cancel", this);
  FCancel->setObjectName("btnCancel");
  buttons->addWidget(FOK);
  buttons->addWidget(FCancel);
  layout->addLayout(buttons);

  QStringList codes;
  const std::vector<TFEGLICode>& table = FEGLICodes();
  FGrid->setRowCount(static_cast<int>(table.size()));
  for (int i = 0; i < static_cast<int>(table.size()); ++i) {
    const TFEGLICode& c = table[static_cast<std::size_t>(i)];
    FGrid->setItem(i, 0, new QTableWidgetItem(QString::fromStdString(c.FEGLICode)));
    FGrid->setItem(i, 1, new QTableWidgetItem(QString::fromStdString(c.Descrip)));
    codes << QString::fromStdString(c.FEGLICode);
  }
  FGrid->resizeRowsToContents();
  // Partial entries of a code pass the validator; only the 75 codes are complete.
  FEdit->setMask(kui::MaskPattern().anyOf(codes));
  FEdit->installEventFilter(this);
  connect(FEdit, &QLineEdit::textChanged, this, &TfrmFEGLICodes::TextChanged);
  connect(FOK, &QPushButton::clicked, this, [this] {
    Confirm();
    hide();
  });
  connect(FCancel, &QPushButton::clicked, this, &QWidget::hide);
  connect(FGrid, &QTableWidget::cellDoubleClicked, this, [this](int, int) {
    Confirm();
    close();
  });
  resize(420, 360);
  FLoading = false;
}

void TfrmFEGLICodes::Confirm() {
  if (OnSaveValues) OnSaveValues(this);
}

int TfrmFEGLICodes::CodeIndex() const {
  QString code;
  if (FEdit->text().size() == 2) {
    code = FEdit->text();
  } else {
    const int row = FGrid->currentRow();
    if (row < 0 || FGrid->isRowHidden(row) || !FGrid->item(row, 0)) return -1;
    code = FGrid->item(row, 0)->text();
  }
  const std::vector<TFEGLICode>& table = FEGLICodes();
  for (int i = 0; i < static_cast<int>(table.size()); ++i)
    if (code.compare(QString::fromStdString(table[static_cast<std::size_t>(i)].FEGLICode), Qt::CaseInsensitive) == 0)
      return i;
  return -1;
}

QStringList TfrmFEGLICodes::VisibleCodes() const {
  QStringList codes;
  for (int i = 0; i < FGrid->rowCount(); ++i)
    if (!FGrid->isRowHidden(i)) codes << FGrid->item(i, 0)->text();
  return codes;
}

void TfrmFEGLICodes::TextChanged(const QString& aText) {
  if (FLoading) return;
  FFilterText.clear();
  const bool filtered = !aText.trimmed().isEmpty();
  if (filtered) FFilterText = "Code LIKE '" + aText + "*'";
  int firstShown = -1;
  for (int i = 0; i < FGrid->rowCount(); ++i) {
    const bool show = !filtered || FGrid->item(i, 0)->text().startsWith(aText, Qt::CaseInsensitive);
    FGrid->setRowHidden(i, !show);
    if (show && firstShown < 0) firstShown = i;
  }
  const int row = FGrid->currentRow();
  if (row < 0 || FGrid->isRowHidden(row)) {
    if (firstShown >= 0) FGrid->setCurrentCell(firstShown, 0);
    else FGrid->setCurrentCell(-1, -1);
  }
}

void TfrmFEGLICodes::MoveFocus(int aKey) {
  std::vector<int> rows;
  for (int i = 0; i < FGrid->rowCount(); ++i)
    if (!FGrid->isRowHidden(i)) rows.push_back(i);
  if (rows.empty()) return;
  int at = 0;
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i] == FGrid->currentRow()) at = static_cast<int>(i);
  const int page = std::max(1, FGrid->viewport()->height() / std::max(1, FGrid->rowHeight(rows.front())));
  const int last = static_cast<int>(rows.size()) - 1;
  switch (aKey) {
    case Qt::Key_Down: at = std::min(last, at + 1); break;
    case Qt::Key_Up: at = std::max(0, at - 1); break;
    case Qt::Key_PageDown: at = std::min(last, at + page); break;
    case Qt::Key_PageUp: at = std::max(0, at - page); break;
    case Qt::Key_Home: at = 0; break;
    case Qt::Key_End: at = last; break;
    default: return;
  }
  FGrid->setCurrentCell(rows[static_cast<std::size_t>(at)], 0);
}

bool TfrmFEGLICodes::eventFilter(QObject* aWatched, QEvent* aEvent) {
  if (aWatched == FEdit && aEvent->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(aEvent);
    switch (key->key()) {
      case Qt::Key_Down: case Qt::Key_Up: case Qt::Key_PageDown: case Qt::Key_PageUp: case Qt::Key_Home:
      case Qt::Key_End:
        MoveFocus(key->key());
        return true;
      default: break;
    }
    // Letters are codes' capitals as they are typed.
    const QString upper = key->text().toUpper();
    if (upper != key->text()) {
      QKeyEvent capital(QEvent::KeyPress, key->key(), key->modifiers(), upper, key->isAutoRepeat(), key->count());
      QApplication::sendEvent(FEdit, &capital);
      return true;
    }
  }
  return QWidget::eventFilter(aWatched, aEvent);
}

void TfrmFEGLICodes::changeEvent(QEvent* aEvent) {
  // Clicking elsewhere puts the selector away.
  if (aEvent->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow() &&
      QApplication::activeWindow() != nullptr)
    hide();
  QWidget::changeEvent(aEvent);
}

void TfrmFEGLICodes::showEvent(QShowEvent* aEvent) {
  QWidget::showEvent(aEvent);
  FEdit->setFocus();
}

void TfrmFEGLICodes::ShowAt(const QPoint& aGlobalTopLeft) {
  move(aGlobalTopLeft);
  show();
  raise();
  activateWindow();
  FEdit->setFocus();
}

}  // namespace kivu
