#pragma once
// Messages the settings code shows the user (a load that failed, a save that
// was refused). The window layer installs a handler that shows a message box;
// until then they go to the standard error stream and the diagnostic log.
#include <functional>
#include <string>

namespace kivu {

using TSettingsMessageHandler = std::function<void(const std::string& aMessage)>;

// Returns the handler that was installed before.
TSettingsMessageHandler SetSettingsMessageHandler(TSettingsMessageHandler aHandler);
void ShowSettingsMessage(const std::string& aMessage);

}  // namespace kivu
