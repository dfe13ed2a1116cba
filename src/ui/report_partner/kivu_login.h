#pragma once
// The partner site's login dialog: a login name, a password that is never
// kept, and "Store Login Name" to remember the name for the next login.
#include <QString>

#include "ui/framework/base_form.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace kivu {

class TfrmKIVULogin : public TKIVUBaseForm {
  Q_OBJECT
public:
  TfrmKIVULogin(QWidget* aOwner, const QString& aCaption);

  std::string LoginName() const;
  void SetLoginName(const std::string& aName);
  std::string UserName() const { return LoginName(); }
  std::string Password() const;
  bool StoreLoginName() const;
  void SetStoreLoginName(bool aValue);
  bool AllowStoreData() const { return FAllowStoreData; }
  void SetAllowStoreData(bool aValue) { FAllowStoreData = aValue; }

  QLineEdit* edtLoginName() const { return FLoginName; }
  QLineEdit* edtPassword() const { return FPassword; }
  QCheckBox* chkStoreLoginName() const { return FStore; }
  QPushButton* btnOK() const { return FOK; }
  QPushButton* btnCancel() const { return FCancel; }

protected:
  void showEvent(QShowEvent* aEvent) override;

private:
  bool FAllowStoreData = true;
  QLineEdit* FLoginName = nullptr;
  QLineEdit* FPassword = nullptr;
  QCheckBox* FStore = nullptr;
  QPushButton* FOK = nullptr;
  QPushButton* FCancel = nullptr;
};

}  // namespace kivu
