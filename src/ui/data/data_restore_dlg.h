#pragma once
// The restore's password dialog and the Qt side of what the backup and
// restore jobs ask of the person at the screen.
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <string>

#include "data/backup_interaction.h"
#include "ui/framework/base_form.h"

namespace kivu {

class TfrmDataRestoreDlg : public TKIVUBaseForm {
  Q_OBJECT
public:
  explicit TfrmDataRestoreDlg(QWidget* aOwner = nullptr);
  void SetExceptionMessage(const std::string& aText);
  std::string Password() const;
  void SetPassword(const std::string& aPassword);

  QLineEdit* PasswordEdit() const { return FPassword; }
  QPlainTextEdit* MessageBox() const { return FMessage; }
  QDialogButtonBox* Buttons() const { return FButtons; }

private:
  QPlainTextEdit* FMessage;
  QLineEdit* FPassword;
  QDialogButtonBox* FButtons;
};

// The hourglass, error boxes and the password dialog over Qt.
class TQtBackupInteraction : public IBackupInteraction {
public:
  explicit TQtBackupInteraction(QWidget* aOwner = nullptr) : FOwner(aOwner) {}
  void BeginWait() override;
  void EndWait() override;
  void ShowError(const std::string& aCaption, const std::string& aText) override;
  bool AskPassword(const std::string& aErrorMessage, std::string& aPassword) override;

private:
  QWidget* FOwner;
};

}  // namespace kivu
