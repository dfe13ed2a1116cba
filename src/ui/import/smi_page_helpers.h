#pragma once
// Small building blocks the import wizard pages share.
#include <QString>
#include <string>
#include <vector>

#include "ui/framework/qt_text.h"

class QComboBox;
class QLabel;
class QRadioButton;
class QLayout;
class QWidget;

namespace kivu {

// A line with a caption and the control, as one widget (hidden together).
QWidget* CaptionedRow(QWidget* aParent, const QString& aCaption, QWidget* aControl);
QLabel* BoldLabel(QWidget* aParent, const QString& aText);
// Fills a combo with texts whose item values are their positions.
void FillPositions(QComboBox* aCombo, const std::vector<std::string>& aTexts);
// Selects the item with that value; false (selection kept) when none has it.
bool SelectByValue(QComboBox* aCombo, int aValue);
// The selected item's value; aNone when nothing is selected.
int SelectedValue(const QComboBox* aCombo, int aNone = -1);
// Checks the button at that position and unchecks the others (-1: none),
// which exclusive buttons alone cannot do.
void SetCheckedQuietly(const std::vector<QRadioButton*>& aButtons, int aChecked);
std::string S(const QString& aText);

}  // namespace kivu
