#pragma once
// Small helpers of the input pages' choice lists.
#include <QComboBox>
#include <optional>
#include <string>

#include "shared/enum_info.h"

namespace kivu {

// The value stored with the chosen item, or aEmpty when nothing is chosen.
inline int ListValue(const QComboBox* aList, int aEmpty) {
  return aList->currentIndex() < 0 ? aEmpty : aList->currentData().toInt();
}

// The value stored with the chosen item; none when nothing is chosen (or
// there is no list).
inline std::optional<int> ListValue(const QComboBox* aList) {
  if (!aList || aList->currentIndex() < 0) return std::nullopt;
  return aList->currentData().toInt();
}

// Chooses the item storing the value; none chosen when none stores it.
inline void SelectValue(QComboBox* aList, int aValue) { aList->setCurrentIndex(aList->findData(aValue)); }

// As SelectValue; nothing chosen for no value.
inline void Select(QComboBox* aList, std::optional<int> aValue) {
  aList->setCurrentIndex(aValue ? aList->findData(*aValue) : -1);
}

// Fills the list with the enumeration's texts up to aLast, each storing its
// value.
template <class T>
void FillEnum(QComboBox* aList, T aLast) {
  for (int i = 0; i <= static_cast<int>(aLast); ++i)
    aList->addItem(QString::fromUtf8(std::string(EnumText(static_cast<T>(i)))), i);
}

}  // namespace kivu
