#include "gap/windows/ss_update_value_dlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kivu {

TfrmSSUpdateValue::TfrmSSUpdateValue(QWidget* aOwner) : TKIVUBaseForm(aOwner, Qt::Dialog) {
  setObjectName(QStringLiteral("frmSSUpdateValue"));
  setWindowTitle(QStringLiteral("Update Social Security Value"));
  auto* column = new QVBoxLayout(this);
  FHeader = new QLabel(QStringLiteral("WQH has updated how Social Security is calculated. The new method requires the "
                                      "estimated Social Security monthly income at the person's Full Retirement Age "
                                      "(FRA) be entered."),
                       this);
  FHeader->setWordWrap(true);
  column->addWidget(FHeader);
  auto* previous = new QLabel(
      QStringLiteral("KIVU has data for the previous method, but no data has been updated for the new method. "), this);
  previous->setWordWrap(true);
  column->addWidget(previous);
  column->addWidget(new QLabel(QStringLiteral("Which action do you want to take?"), this));
  FUpdateNewValue = new QRadioButton(QStringLiteral("&Update the new Social Security value with the previous value"), this);
  FClearOldValue = new QRadioButton(QStringLiteral("&Clear with previous value but do not update the new value"), this);
  // Neither choice is made when the dialog opens.
  auto* group = new QButtonGroup(this);
  group->addButton(FUpdateNewValue);
  group->addButton(FClearOldValue);
  column->addWidget(FUpdateNewValue);
  column->addWidget(FClearOldValue);
  FDoForEveryone = new QCheckBox(QStringLiteral("Do this for &all my Clients"), this);
  column->addWidget(FDoForEveryone);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  FOK = new QPushButton(QStringLiteral("&OK"), this);
  FCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  buttons->addWidget(FOK);
  buttons->addWidget(FCancel);
  column->addLayout(buttons);
  column->setSizeConstraint(QLayout::SetFixedSize);
  connect(FOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
  connect(FCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
  for (QAbstractButton* b : {static_cast<QAbstractButton*>(FUpdateNewValue), static_cast<QAbstractButton*>(FClearOldValue),
                             static_cast<QAbstractButton*>(FDoForEveryone)})
    connect(b, &QAbstractButton::toggled, this, [this] { UpdateOKState(); });
  UpdateOKState();
}

bool TfrmSSUpdateValue::UpdateCurrentValue() const { return FUpdateNewValue->isChecked(); }

bool TfrmSSUpdateValue::DoForAllClients() const { return FDoForEveryone->isChecked(); }

void TfrmSSUpdateValue::showEvent(QShowEvent* aEvent) {
  TKIVUBaseForm::showEvent(aEvent);
  FUpdateNewValue->setFocus();
  UpdateOKState();
}

void TfrmSSUpdateValue::UpdateOKState() {
  FOK->setEnabled(FUpdateNewValue->isChecked() || FClearOldValue->isChecked());
}

}  // namespace kivu
