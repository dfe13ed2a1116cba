#pragma once
// The database settings window that the login dialog's "&Edit Connection
// Settings" opens; true when it changed data. Until one is set the button
// is disabled.
#include <functional>

class QWidget;

namespace kivu {

using TEditDBSettingsWindow = std::function<bool(QWidget* aOwner)>;
void SetEditDBSettingsWindow(TEditDBSettingsWindow aWindow);
const TEditDBSettingsWindow& EditDBSettingsWindow();

}  // namespace kivu
