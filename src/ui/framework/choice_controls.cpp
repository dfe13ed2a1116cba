#include "ui/framework/choice_controls.h"

#include <cmath>
#include <limits>

namespace kivu::kui {

ChoiceEdit::ChoiceEdit(QWidget* aParent) : QComboBox(aParent) { setEditable(false); }

void ChoiceEdit::SetRepositoryItem(ChoiceListRepositoryItem* aItem) {
  const QVariant value = Value();
  FItem = aItem;
  {
    const QSignalBlocker quiet(this);  // refilling is no change of itself
    clear();
    if (aItem) {
      for (const ChoiceItem& choice : aItem->Items) addItem(choice.Text, choice.Value);
      setMaxVisibleItems(aItem->DropDownRows);
    }
    setCurrentIndex(findData(value));
  }
  if (Value() != value) emit currentIndexChanged(currentIndex());
}

void ChoiceEdit::SetValue(const QVariant& aValue) { setCurrentIndex(findData(aValue)); }

ImageComboBox::ImageComboBox(QWidget* aParent) : QComboBox(aParent) {}

int ImageComboBox::AddImageItem(const QVariant& aValue, const QString& aText, const QIcon& aImage) {
  addItem(aImage, aText, aValue);
  return count() - 1;
}

int ImageComboBox::IndexOfValue(const QVariant& aValue) const {
  for (int i = 0; i < count(); ++i) {
    const QVariant value = itemData(i);
    bool a = false, b = false;
    const double x = value.toDouble(&a), y = aValue.toDouble(&b);
    if (a && b ? x == y : value == aValue) return i;
  }
  return -1;
}

bool ImageComboBox::RemoveValue(const QVariant& aValue) {
  bool removed = false;
  for (int i = IndexOfValue(aValue); i >= 0; i = IndexOfValue(aValue)) {
    removeItem(i);
    removed = true;
  }
  return removed;
}

int ImageComboBox::NearestIndex(double aValue) const {
  int best = -1;
  double bestDistance = std::numeric_limits<double>::infinity();
  for (int i = 0; i < count(); ++i) {
    bool numeric = false;
    const double value = itemData(i).toDouble(&numeric);
    if (!numeric) continue;
    const double distance = std::fabs(value - aValue);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = i;
    }
  }
  return best;
}

}  // namespace kivu::kui
