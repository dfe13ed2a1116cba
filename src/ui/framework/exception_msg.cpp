#include "ui/framework/exception_msg.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/framework/image_resources.h"
#include "ui/framework/modal_display.h"

namespace kivu::kui {

TfrmKIVUExceptMsg::TfrmKIVUExceptMsg(QWidget* aOwner) : TKIVUBaseForm(aOwner, Qt::Tool) {
  setObjectName("frmKIVUExceptMsg");
  setUpdatesEnabled(false);  // the layout settles in AfterCreate
  auto* column = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  FPicture = new QLabel(this);
  QPixmap picture;
  LoadPNGResource(picture, "ERROR_48");
  FPicture->setPixmap(picture);
  FPicture->setProperty("kivuResource", QStringLiteral("ERROR_48"));
  FMessage = new QLabel(this);
  FMessage->setWordWrap(true);
  FMessage->setTextInteractionFlags(Qt::TextSelectableByMouse);
  row->addWidget(FPicture, 0, Qt::AlignTop);
  row->addWidget(FMessage, 1);
  column->addLayout(row);
  auto* footer = new QHBoxLayout;
  footer->addStretch();
  FOkay = new QPushButton(QStringLiteral("&Okay"), this);
  FOkay->setDefault(true);
  connect(FOkay, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
  footer->addWidget(FOkay);
  column->addLayout(footer);
  column->setSizeConstraint(QLayout::SetFixedSize);
}

void TfrmKIVUExceptMsg::AfterCreate() {
  TKIVUBaseForm::AfterCreate();
  setUpdatesEnabled(true);
  adjustSize();
}

void ShowExceptionMsg(const QString& aCaption, const QString& aMessage) {
  TfrmKIVUExceptMsg dialog(ApplicationMainWindow());
  dialog.setWindowTitle(aCaption);
  dialog.SetExceptionMsg(aMessage);
  ShowModalForm(&dialog);
}

}  // namespace kivu::kui
