#pragma once
// Where a plan script's error is shown to the user. The accounts are core
// code and show no window: the program installs the display at start-up.
// An error raised off the UI thread is posted to it and shown there.
#include <functional>
#include <string>

namespace kivu {

inline constexpr const char* kPensionScriptErrorCaption = "Exception in Pension Script";

using TPensionScriptErrorDisplay = std::function<void(const std::string& aCaption, const std::string& aMessage)>;
// Empty uninstalls: errors are then only recorded on the account.
void SetPensionScriptErrorDisplay(TPensionScriptErrorDisplay aDisplay);

// Shows the message captioned "Exception in Pension Script": at once on the
// UI thread (or where no UI dispatcher exists), else queued for it.
void ShowPensionScriptError(const std::string& aMessage);

}  // namespace kivu
