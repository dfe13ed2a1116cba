#pragma once
// Small layout helpers the gap settings pages share: a titled group, a
// caption beside its editor on one row that hides and shows with it, and
// their editors.
#include <QString>

class QCheckBox;
class QGroupBox;
class QLayout;
class QWidget;

namespace kivu {
namespace kui {
class ImageComboBox;
class SpinEdit;
}  // namespace kui

QGroupBox* NewSetupGroup(const QString& aName, const QString& aCaption);
QWidget* AddSetupRow(QLayout* aLayout, const QString& aName, const QString& aCaption, QWidget* aControl);
QCheckBox* AddSetupCheck(QLayout* aLayout, const char* aName, const char* aCaption);
// A spin that always holds a value.
kui::SpinEdit* NewSetupSpin(const char* aName, double aMin, double aMax, bool aInteger);
// The chosen item's value; aDefault when nothing is chosen.
int SetupComboValue(const kui::ImageComboBox* aCombo, int aDefault);

}  // namespace kivu
