#pragma once
// The confirmation before many archives are deleted: OK only once "yes"
// (without regard to case) is typed.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kivu {

class TfrmDeleteAllArchive : public QDialog {
  Q_OBJECT
public:
  explicit TfrmDeleteAllArchive(QWidget* aParent);
  // The number of archives to delete; aAllClients when they are every
  // client's records, erased ones included.
  void SetRecordCount(long long aCount, bool aAllClients = false);
  long long RecordCount() const { return FRecordCount; }

  QLabel* lblMessage;
  QLineEdit* edtConfirm;
  QPushButton* btnOK;
  QPushButton* btnCancel;

private:
  void UpdateOK();
  long long FRecordCount = 0;
};

}  // namespace kivu
