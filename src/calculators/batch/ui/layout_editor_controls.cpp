#include "calculators/batch/ui/layout_editor_controls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QWidget>

namespace kivu {

QWidget* CaptionRow(const QString& aCaption, QWidget* aEditor, QWidget* aTrailing) {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* label = new QLabel(aCaption);
  label->setBuddy(aEditor);
  layout->addWidget(label);
  layout->addWidget(aEditor, 1);
  if (aTrailing) layout->addWidget(aTrailing);
  return row;
}

}  // namespace kivu
