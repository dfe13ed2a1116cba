#include "ui/report_partner/kivu_login.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/framework/image_resources.h"

namespace kivu {

namespace {

QPushButton* Button(const QString& aName, const QString& aCaption, const QString& aGlyph, QWidget* aOwner) {
  auto* button = new QPushButton(aCaption, aOwner);
  button->setObjectName(aName);
  QPixmap glyph;
  kui::LoadPNGResource(glyph, aGlyph);
  if (!glyph.isNull()) button->setIcon(QIcon(glyph));
  return button;
}

}  // namespace

TfrmKIVULogin::TfrmKIVULogin(QWidget* aOwner, const QString& aCaption) : TKIVUBaseForm(aOwner, Qt::Tool) {
  setObjectName("frmKIVULogin");
  setWindowTitle(aCaption);
  auto* column = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  FLoginName = new QLineEdit(this);
  FLoginName->setObjectName("edtLoginName");
  FPassword = new QLineEdit(this);
  FPassword->setObjectName("edtPassword");
  FPassword->setEchoMode(QLineEdit::Password);
  form->addRow("Login Name", FLoginName);
  form->addRow("Password", FPassword);
  column->addLayout(form);
  FStore = new QCheckBox("Store Login Name", this);
  FStore->setObjectName("chkStoreLoginName");
  column->addWidget(FStore);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  FOK = Button("btnOK", "&OK", "CHECK_32", this);
  FOK->setDefault(true);
  FCancel = Button("btnCancel", "&Cancel", "CANCEL_32", this);
  buttons->addWidget(FOK);
  buttons->addWidget(FCancel);
  column->addLayout(buttons);
  column->setSizeConstraint(QLayout::SetFixedSize);
  connect(FOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
  connect(FCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

std::string TfrmKIVULogin::LoginName() const { return FLoginName->text().toStdString(); }

void TfrmKIVULogin::SetLoginName(const std::string& aName) { FLoginName->setText(QString::fromStdString(aName)); }

std::string TfrmKIVULogin::Password() const { return FPassword->text().toStdString(); }

bool TfrmKIVULogin::StoreLoginName() const { return FAllowStoreData && FStore->isChecked(); }

void TfrmKIVULogin::SetStoreLoginName(bool aValue) { FStore->setChecked(aValue); }

void TfrmKIVULogin::showEvent(QShowEvent* aEvent) {
  FStore->setVisible(FAllowStoreData);
  if (ApplicationMainWindow()) {
    const QRect main = ApplicationMainWindow()->frameGeometry();
    move(main.center() - rect().center());
  }
  TKIVUBaseForm::showEvent(aEvent);
}

}  // namespace kivu
