#pragma once
// How the batch layout editors read their choice and spin controls, and the
// caption row they lay an editor out in.
#include <cmath>

#include "ui/framework/choice_controls.h"
#include "ui/framework/editors.h"

class QString;
class QWidget;

namespace kivu {

// The chosen item's value; an empty choice counts as the first.
inline int Ordinal(const kui::ImageComboBox* aChoice) {
  return aChoice->currentIndex() < 0 ? 0 : aChoice->Value().toInt();
}

template <class E>
E Chosen(const kui::ImageComboBox* aChoice) {
  return static_cast<E>(Ordinal(aChoice));
}

// An empty spin counts as 0.
inline double SpinValue(const kui::SpinEdit* aSpin) { return aSpin->Value().value_or(0); }

inline int SpinCount(const kui::SpinEdit* aSpin) { return static_cast<int>(std::lround(SpinValue(aSpin))); }

// A caption and its editor (and what trails it) on one line that hides as one.
QWidget* CaptionRow(const QString& aCaption, QWidget* aEditor, QWidget* aTrailing = nullptr);

}  // namespace kivu
