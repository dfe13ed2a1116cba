#include "ui/import/smi_page_helpers.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

namespace kivu {

QWidget* CaptionedRow(QWidget* aParent, const QString& aCaption, QWidget* aControl) {
  auto* row = new QWidget(aParent);
  auto* l = new QHBoxLayout(row);
  l->setContentsMargins(0, 0, 0, 0);
  auto* label = new QLabel(aCaption, row);
  label->setMinimumWidth(200);
  label->setBuddy(aControl);
  l->addWidget(label);
  aControl->setParent(row);
  l->addWidget(aControl, 1);
  return row;
}

QLabel* BoldLabel(QWidget* aParent, const QString& aText) {
  auto* label = new QLabel(aText, aParent);
  QFont f = label->font();
  f.setBold(true);
  label->setFont(f);
  label->setWordWrap(true);
  return label;
}

void FillPositions(QComboBox* aCombo, const std::vector<std::string>& aTexts) {
  aCombo->clear();
  for (std::size_t i = 0; i < aTexts.size(); ++i) aCombo->addItem(Q(aTexts[i]), static_cast<int>(i));
}

bool SelectByValue(QComboBox* aCombo, int aValue) {
  const int i = aCombo->findData(aValue);
  if (i < 0) return false;
  aCombo->setCurrentIndex(i);
  return true;
}

int SelectedValue(const QComboBox* aCombo, int aNone) {
  return aCombo->currentIndex() < 0 ? aNone : aCombo->currentData().toInt();
}

void SetCheckedQuietly(const std::vector<QRadioButton*>& aButtons, int aChecked) {
  for (QRadioButton* b : aButtons) b->setAutoExclusive(false);
  for (std::size_t i = 0; i < aButtons.size(); ++i) aButtons[i]->setChecked(static_cast<int>(i) == aChecked);
  for (QRadioButton* b : aButtons) b->setAutoExclusive(true);
}

std::string S(const QString& aText) { return aText.toStdString(); }

}  // namespace kivu
