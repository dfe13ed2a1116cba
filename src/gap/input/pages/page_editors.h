#pragma once
// What the input pages read from their value editors.
#include "ui/framework/editors.h"

namespace kivu {

// An empty editor counts as 0.
inline double EditorValue(const kui::SpinEdit* aEditor) { return aEditor->Value().value_or(0); }
inline double EditorValue(const kui::CurrencyEdit* aEditor) {
  return aEditor->Value() ? aEditor->Value()->ToDouble() : 0.0;
}

}  // namespace kivu
