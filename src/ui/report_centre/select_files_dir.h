#pragma once
// The "Print File Directory" dialog: a tree of folders (no files) to pick
// the folder that report files go to, with an optional file-type list.
#include <QDialog>
#include <QString>

class QComboBox;
class QFileSystemModel;
class QLabel;
class QPushButton;
class QTreeView;

namespace kivu {

class TfrmPrintFilesDir : public QDialog {
  Q_OBJECT
public:
  explicit TfrmPrintFilesDir(QWidget* aParent = nullptr);

  // The folder chosen in the tree (absolute); setting it selects it.
  QString Directory() const;
  void SetDirectory(const QString& aFolder);
  // Pairs of a description and its masks, each part ended by "|".
  void SetFilter(const QString& aFilter);
  int FilterIndex() const;
  void SetFilterIndex(int aIndex);
  // Shows the file-type list.
  void SetIncludeFileTypes(bool aValue);

  QTreeView* tvFolders;
  QLabel* lblFileType;
  QComboBox* cbFileType;
  QPushButton* btnOK;
  QPushButton* btnCancel;

private:
  QFileSystemModel* FModel;
};

}  // namespace kivu
