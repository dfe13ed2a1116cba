#pragma once
// TfrmKIVULoginDlg, "Database Connection": shown after a failed connection
// to retry, to edit the connection settings or to give the adviser's login.
#include <QDialog>
#include <functional>
#include <string>

class QCheckBox;
class QLineEdit;

#include "shell/conn/edit_db_settings_hook.h"

namespace kivu {

class TfrmKIVULoginDlg : public QDialog {
  Q_OBJECT
public:
  explicit TfrmKIVULoginDlg(QWidget* aOwner);
  QString UserName() const;
  void SetUserName(const QString& aValue);
  QString Password() const;
  void SetPassword(const QString& aValue);
  bool Persist() const;
  void SetPersist(bool aValue);
  bool DBSettingsChanged() const { return FDBSettingsChanged; }

private:
  QLineEdit* FUserName;
  QLineEdit* FPassword;
  QCheckBox* FPersist;
  bool FDBSettingsChanged = false;
};


// Runs the dialog modally with the login and the remembered-login flag; on
// OK stores the flag and hands back the login. False for Cancel.
bool RunConnectionDialog(QWidget* aOwner, std::string& aUserName, std::string& aPassword);

}  // namespace kivu
