#include "ui/report_centre/cancel_dialog.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kivu::report::ui {

inline constexpr int kStatusWidth = 250;

TppCustomCancelDialog::TppCustomCancelDialog(QWidget* aOwner)
    : QDialog(aOwner, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint) {}

void TppCustomCancelDialog::DoCancel() {
  if (FppOnCancel) FppOnCancel();
}

TppKIVUCancelDialog::TppKIVUCancelDialog(QWidget* aOwner) : TppCustomCancelDialog(aOwner) {
  setObjectName("ppKIVUCancelDialog");
  setWindowTitle("Printing");
  auto* layout = new QVBoxLayout(this);
  FStatus = new QLabel("Generating Data...", this);
  FStatus->setObjectName("lliStatus");
  FStatus->setFixedWidth(kStatusWidth);
  FStatus->setWordWrap(true);
  FCancel = new QPushButton("Cancel", this);
  FCancel->setObjectName("btnCancel");
  layout->addWidget(FStatus);
  layout->addWidget(FCancel, 0, Qt::AlignHCenter);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  connect(FCancel, &QPushButton::clicked, this, [this] {
    DoCancel();
    close();
  });
}

std::string TppKIVUCancelDialog::Status() const { return FStatus->text().toStdString(); }

void TppKIVUCancelDialog::SetStatus(const std::string& aStatus) {
  FStatus->setText(QString::fromStdString(aStatus));
  // Painted now: generation keeps the UI thread busy between status texts.
  if (isVisible()) repaint();
}

void TppKIVUCancelDialog::LanguageChanged(const QString& aCaption, const QString& aCancel) {
  setWindowTitle(aCaption);
  FCancel->setText(aCancel);
  FCancel->setFixedWidth(QFontMetrics(FCancel->font()).horizontalAdvance(aCancel) + 30);
  FCancel->move((width() - FCancel->width()) / 2, FCancel->y());
}

void TppKIVUCancelDialog::showEvent(QShowEvent* aEvent) {
  FCancel->setEnabled(FAllowPrintCancel);
  TppCustomCancelDialog::showEvent(aEvent);
}

std::unique_ptr<TppKIVUCancelDialog> CreateCancelDialog(QWidget* aOwner) {
  return std::make_unique<TppKIVUCancelDialog>(aOwner);
}

}  // namespace kivu::report::ui
