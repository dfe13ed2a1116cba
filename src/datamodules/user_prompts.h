#pragma once
// What the data modules ask of the user: a yes/no question, a message, a
// progress window and the busy cursor. The window layer installs message
// boxes and the progress dialog; until then a question takes its default
// button, messages go to the diagnostic log and progress is not shown.
// Tests install scripted answers.
#include <string>

namespace kivu {

enum class TPromptIcon { piInformation, piWarning, piError, piQuestion };
using enum TPromptIcon;

class IUserPrompts {
public:
  virtual ~IUserPrompts() = default;
  // True for Yes. aDefaultYes names the button a plain Enter presses.
  virtual bool AskYesNo(const std::string& aText, const std::string& aCaption, TPromptIcon aIcon,
                        bool aDefaultYes) = 0;
  virtual void ShowMessage(const std::string& aText, const std::string& aCaption, TPromptIcon aIcon) = 0;
  virtual void BeginProgress(const std::string& aTitle, const std::string& aStatus) = 0;
  virtual void SetProgress(const std::string& aStatus, int aPercent) = 0;
  virtual void EndProgress() = 0;
  virtual void BeginBusyCursor() = 0;
  virtual void EndBusyCursor() = 0;
};

// Not owned; null restores the built-in answers. Returns the previous one.
IUserPrompts* SetUserPrompts(IUserPrompts* aPrompts);
IUserPrompts& UserPrompts();

// The hourglass for a scope; the previous cursor comes back however it ends.
class TBusyCursorScope {
public:
  TBusyCursorScope() { UserPrompts().BeginBusyCursor(); }
  ~TBusyCursorScope() { UserPrompts().EndBusyCursor(); }
  TBusyCursorScope(const TBusyCursorScope&) = delete;
  TBusyCursorScope& operator=(const TBusyCursorScope&) = delete;
};

// A progress window for a scope, closed however it ends.
class TProgressScope {
public:
  TProgressScope(const std::string& aTitle, const std::string& aStatus) { UserPrompts().BeginProgress(aTitle, aStatus); }
  ~TProgressScope() { UserPrompts().EndProgress(); }
  TProgressScope(const TProgressScope&) = delete;
  TProgressScope& operator=(const TProgressScope&) = delete;
  void Set(const std::string& aStatus, int aPercent) { UserPrompts().SetProgress(aStatus, aPercent); }
};

}  // namespace kivu
