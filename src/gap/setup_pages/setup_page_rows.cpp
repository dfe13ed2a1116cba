#include "gap/setup_pages/setup_page_rows.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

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

}  // namespace kivu
