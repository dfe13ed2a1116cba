#include "shell/main/login_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "settings/ini_file_config.h"
#include "ui/framework/image_resources.h"

namespace kivu {

TfrmKIVULoginDlg::TfrmKIVULoginDlg(QWidget* aOwner) : QDialog(aOwner, Qt::Tool) {
  setObjectName("frmKIVULoginDlg");
  setWindowTitle("Database Connection");
  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  auto* edit = new QPushButton("&Edit Connection Settings", this);
  edit->setObjectName("btnEditConnection");
  edit->setEnabled(static_cast<bool>(EditDBSettingsWindow()));
  connect(edit, &QPushButton::clicked, this, [this] {
    if (EditDBSettingsWindow() && EditDBSettingsWindow()(this)) FDBSettingsChanged = true;
  });
  layout->addWidget(edit);
  auto* group = new QGroupBox("Login", this);
  group->setObjectName("grpLogin");
  auto* form = new QFormLayout(group);
  FUserName = new QLineEdit(group);
  FUserName->setObjectName("edtUserName");
  form->addRow("User Name", FUserName);
  FPassword = new QLineEdit(group);
  FPassword->setObjectName("edtPassword");
  FPassword->setEchoMode(QLineEdit::Password);
  form->addRow("Password", FPassword);
  FPersist = new QCheckBox("Remember Login Information", group);
  FPersist->setObjectName("chkPersist");
  form->addRow(FPersist);
  layout->addWidget(group);
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = buttons->addButton("&OK", QDialogButtonBox::AcceptRole);
  ok->setObjectName("btnOK");
  ok->setDefault(true);
  QPixmap check;
  kui::LoadPNGResource(check, "CHECK_24");
  if (!check.isNull()) ok->setIcon(check);
  QPushButton* cancel = buttons->addButton("&Cancel", QDialogButtonBox::RejectRole);
  cancel->setObjectName("btnCancel");
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

QString TfrmKIVULoginDlg::UserName() const { return FUserName->text(); }
void TfrmKIVULoginDlg::SetUserName(const QString& aValue) { FUserName->setText(aValue); }
QString TfrmKIVULoginDlg::Password() const { return FPassword->text(); }
void TfrmKIVULoginDlg::SetPassword(const QString& aValue) { FPassword->setText(aValue); }
bool TfrmKIVULoginDlg::Persist() const { return FPersist->isChecked(); }
void TfrmKIVULoginDlg::SetPersist(bool aValue) { FPersist->setChecked(aValue); }

bool RunConnectionDialog(QWidget* aOwner, std::string& aUserName, std::string& aPassword) {
  TINIFileConfig& ini = GetINIFileConfig();
  TfrmKIVULoginDlg dialog(aOwner);
  dialog.SetUserName(QString::fromStdString(aUserName));
  dialog.SetPassword(QString::fromStdString(aPassword));
  dialog.SetPersist(ini.PersistLogin());
  if (dialog.exec() != QDialog::Accepted) return false;
  ini.SetPersistLogin(dialog.Persist());
  aUserName = dialog.UserName().toStdString();
  aPassword = dialog.Password().toStdString();
  return true;
}

}  // namespace kivu
