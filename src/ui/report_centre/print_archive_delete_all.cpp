#include "ui/report_centre/print_archive_delete_all.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kivu {

TfrmDeleteAllArchive::TfrmDeleteAllArchive(QWidget* aParent)
    : QDialog(aParent, Qt::Tool),
      lblMessage(new QLabel(this)),
      edtConfirm(new QLineEdit(this)),
      btnOK(new QPushButton("&OK", this)),
      btnCancel(new QPushButton("&Cancel", this)) {
  setWindowTitle("Delete All Archives");
  setModal(true);
  lblMessage->setWordWrap(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblMessage);
  auto* form = new QFormLayout;
  form->addRow("Confirm Delete", edtConfirm);
  layout->addLayout(form);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);
  layout->addLayout(buttons);
  connect(edtConfirm, &QLineEdit::textChanged, this, [this] { UpdateOK(); });
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  SetRecordCount(0);
  UpdateOK();
}

void TfrmDeleteAllArchive::SetRecordCount(long long aCount, bool aAllClients) {
  FRecordCount = aCount;
  const QString what = aAllClients
                           ? QString("To delete all %1 archive reports of all clients, erased records included,").arg(aCount)
                           : QString("To delete all %1 archive reports displayed,").arg(aCount);
  lblMessage->setText(what + " type \"yes\" (case insensitive) in the editor below and press the \"Ok\" button,");
}

void TfrmDeleteAllArchive::UpdateOK() {
  btnOK->setEnabled(edtConfirm->text().compare("yes", Qt::CaseInsensitive) == 0);
}

}  // namespace kivu
