#pragma once
// Small layout helpers the gap settings pages share: a titled group and a
// caption beside its editor on one row that hides and shows with it.
#include <QString>

class QGroupBox;
class QLayout;
class QWidget;

namespace kivu {

QGroupBox* NewSetupGroup(const QString& aName, const QString& aCaption);
QWidget* AddSetupRow(QLayout* aLayout, const QString& aName, const QString& aCaption, QWidget* aControl);

}  // namespace kivu
