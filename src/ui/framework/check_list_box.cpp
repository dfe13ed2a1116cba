#include "ui/framework/check_list_box.h"

namespace kivu::kui {
namespace {
// The check state last reported, so flag or text changes send nothing.
constexpr int kReportedStateRole = Qt::UserRole + 1;
}  // namespace

CheckListBox::CheckListBox(QWidget* aParent) : QListWidget(aParent) {
  connect(this, &QListWidget::itemChanged, this, &CheckListBox::ItemChanged);
}

int CheckListBox::AddCheckItem(const QString& aText, const QVariant& aValue) {
  auto* item = new QListWidgetItem(aText);
  item->setData(Qt::UserRole, aValue);
  item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  item->setCheckState(Qt::Unchecked);
  item->setData(kReportedStateRole, static_cast<int>(Qt::Unchecked));
  addItem(item);
  return count() - 1;
}

QVariant CheckListBox::ItemValue(int aIndex) const { return item(aIndex)->data(Qt::UserRole); }

bool CheckListBox::Checked(int aIndex) const { return item(aIndex)->checkState() == Qt::Checked; }

void CheckListBox::SetChecked(int aIndex, bool aChecked) {
  item(aIndex)->setCheckState(aChecked ? Qt::Checked : Qt::Unchecked);
}

bool CheckListBox::ItemEnabled(int aIndex) const { return item(aIndex)->flags() & Qt::ItemIsEnabled; }

void CheckListBox::SetItemEnabled(int aIndex, bool aEnabled) {
  QListWidgetItem* it = item(aIndex);
  it->setFlags(aEnabled ? it->flags() | Qt::ItemIsEnabled : it->flags() & ~Qt::ItemIsEnabled);
}

int CheckListBox::CheckedCount() const {
  int n = 0;
  for (int i = 0; i < count(); ++i) n += Checked(i) ? 1 : 0;
  return n;
}

QVariantList CheckListBox::CheckedValues() const {
  QVariantList values;
  for (int i = 0; i < count(); ++i)
    if (Checked(i)) values.append(ItemValue(i));
  return values;
}

void CheckListBox::ItemChanged(QListWidgetItem* aItem) {
  const int state = static_cast<int>(aItem->checkState());
  if (aItem->data(kReportedStateRole).toInt() == state) return;
  aItem->setData(kReportedStateRole, state);  // re-enters with the same state: ignored above
  emit checkChanged(row(aItem));
}

}  // namespace kivu::kui
