#include "ui/report_centre/select_files_dir.h"

#include <QComboBox>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace kivu {

TfrmPrintFilesDir::TfrmPrintFilesDir(QWidget* aParent)
    : QDialog(aParent),
      tvFolders(new QTreeView(this)),
      lblFileType(new QLabel("File Type", this)),
      cbFileType(new QComboBox(this)),
      btnOK(new QPushButton("&OK", this)),
      btnCancel(new QPushButton("&Cancel", this)),
      FModel(new QFileSystemModel(this)) {
  setWindowTitle("Print File Directory");
  setModal(true);
  FModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  FModel->setRootPath(QDir::rootPath());
  tvFolders->setModel(FModel);
  for (int column = 1; column < FModel->columnCount(); ++column) tvFolders->setColumnHidden(column, true);
  tvFolders->header()->hide();
  lblFileType->setBuddy(cbFileType);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tvFolders, 1);
  auto* typeRow = new QHBoxLayout;
  typeRow->addWidget(lblFileType);
  typeRow->addWidget(cbFileType, 1);
  layout->addLayout(typeRow);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);
  layout->addLayout(buttons);
  btnOK->setDefault(true);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  SetIncludeFileTypes(false);
  resize(420, 480);
}

QString TfrmPrintFilesDir::Directory() const {
  const QModelIndex current = tvFolders->currentIndex();
  return current.isValid() ? FModel->filePath(current) : QString();
}

void TfrmPrintFilesDir::SetDirectory(const QString& aFolder) {
  const QModelIndex index = FModel->index(QDir(aFolder).absolutePath());
  if (!index.isValid()) return;
  tvFolders->setCurrentIndex(index);
  tvFolders->scrollTo(index);
}

void TfrmPrintFilesDir::SetFilter(const QString& aFilter) {
  cbFileType->clear();
  const QStringList parts = aFilter.split('|', Qt::SkipEmptyParts);
  for (int i = 0; i + 1 < parts.size(); i += 2) cbFileType->addItem(parts[i], parts[i + 1]);
}

int TfrmPrintFilesDir::FilterIndex() const { return cbFileType->currentIndex(); }

void TfrmPrintFilesDir::SetFilterIndex(int aIndex) {
  if (aIndex >= 0 && aIndex < cbFileType->count()) cbFileType->setCurrentIndex(aIndex);
}

void TfrmPrintFilesDir::SetIncludeFileTypes(bool aValue) {
  lblFileType->setVisible(aValue);
  cbFileType->setVisible(aValue);
}

}  // namespace kivu
