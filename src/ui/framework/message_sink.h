#pragma once
// Where editor and window messages go: the information box of the dialogs
// in use (Dialogs::current()), or a recorder that a test installs (so no
// test ever blocks on a modal box).
#include <functional>
#include <string>

namespace kivu::kui {

void ShowMessage(const std::string& aText);
// Replaces the message box (an empty handler restores it).
void SetMessageHandler(std::function<void(const std::string&)> aHandler);

}  // namespace kivu::kui
