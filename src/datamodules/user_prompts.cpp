#include "datamodules/user_prompts.h"

#include "shared/diag_logger.h"

namespace kivu {

namespace {

// No window layer: a question takes its default button and a message goes to
// the diagnostic log.
class TDefaultPrompts : public IUserPrompts {
public:
  bool AskYesNo(const std::string&, const std::string&, TPromptIcon, bool aDefaultYes) override { return aDefaultYes; }
  void ShowMessage(const std::string& aText, const std::string& aCaption, TPromptIcon) override {
    if (IsLoggingOn()) DiagLogger().SendMsgValue(aCaption, aText);
  }
  void BeginProgress(const std::string&, const std::string&) override {}
  void SetProgress(const std::string&, int) override {}
  void EndProgress() override {}
  void BeginBusyCursor() override {}
  void EndBusyCursor() override {}
};

TDefaultPrompts& DefaultPrompts() {
  static TDefaultPrompts prompts;
  return prompts;
}

IUserPrompts*& Installed() {
  static IUserPrompts* prompts = nullptr;
  return prompts;
}

}  // namespace

IUserPrompts* SetUserPrompts(IUserPrompts* aPrompts) {
  IUserPrompts* previous = Installed();
  Installed() = aPrompts;
  return previous;
}

IUserPrompts& UserPrompts() { return Installed() ? *Installed() : DefaultPrompts(); }

}  // namespace kivu
