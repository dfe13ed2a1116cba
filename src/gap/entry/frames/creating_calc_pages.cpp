#include "gap/entry/frames/creating_calc_pages.h"

#include <QLabel>
#include <QVBoxLayout>

namespace kivu {

TfrmCreatingCalcPages::TfrmCreatingCalcPages(QWidget* aOwner)
    : TKIVUBaseForm(aOwner, Qt::Tool | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("frmCreatingCalcPages"));
  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  FCaption = new QLabel(QStringLiteral("Creating Calculation Pages... "), this);
  FCaption->setObjectName(QStringLiteral("lblCaption"));
  QFont bold = FCaption->font();
  bold.setBold(true);
  FCaption->setFont(bold);
  FSubCaption = new QLabel(QStringLiteral("Please Wait"), this);
  FSubCaption->setObjectName(QStringLiteral("lblSubCaption"));
  layout->addWidget(FCaption);
  layout->addWidget(FSubCaption);
}

QString TfrmCreatingCalcPages::Caption() const { return FCaption->text(); }
QString TfrmCreatingCalcPages::Msg() const { return FSubCaption->text(); }

void TfrmCreatingCalcPages::SetMsg(const QString& aValue) {
  FSubCaption->setText(aValue);
  adjustSize();
}

}  // namespace kivu
