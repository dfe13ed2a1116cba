#include "gap/setup_pages/setup_page_rows.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/framework/choice_controls.h"
#include "ui/framework/editors.h"

namespace kivu {

QGroupBox* NewSetupGroup(const QString& aName, const QString& aCaption) {
  auto* group = new QGroupBox(aCaption);
  group->setObjectName(aName);
  new QVBoxLayout(group);
  return group;
}

QWidget* AddSetupRow(QLayout* aLayout, const QString& aName, const QString& aCaption, QWidget* aControl) {
  auto* row = new QWidget;
  row->setObjectName(aName);
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(0, 0, 0, 0);
  auto* caption = new QLabel(aCaption, row);
  caption->setMinimumWidth(220);
  line->addWidget(caption);
  line->addWidget(aControl, 1);
  aLayout->addWidget(row);
  return row;
}

QCheckBox* AddSetupCheck(QLayout* aLayout, const char* aName, const char* aCaption) {
  auto* check = new QCheckBox(QString::fromUtf8(aCaption));
  check->setObjectName(QString::fromUtf8(aName));
  aLayout->addWidget(check);
  return check;
}

kui::SpinEdit* NewSetupSpin(const char* aName, double aMin, double aMax, bool aInteger) {
  auto* spin = new kui::SpinEdit;
  spin->setObjectName(QString::fromUtf8(aName));
  spin->Properties().MinValue = aMin;
  spin->Properties().MaxValue = aMax;
  spin->Properties().IsInteger = aInteger;
  spin->SetNullable(false);
  return spin;
}

int SetupComboValue(const kui::ImageComboBox* aCombo, int aDefault) {
  const QVariant value = aCombo->Value();
  return value.isValid() ? value.toInt() : aDefault;
}

}  // namespace kivu
