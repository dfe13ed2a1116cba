#pragma once
// Small helpers of the input pages' choice lists.
#include <QComboBox>

namespace kivu {

// The value stored with the chosen item, or aEmpty when nothing is chosen.
inline int ListValue(const QComboBox* aList, int aEmpty) {
  return aList->currentIndex() < 0 ? aEmpty : aList->currentData().toInt();
}

}  // namespace kivu
