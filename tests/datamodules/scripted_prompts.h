#pragma once
// Answers of the data modules' questions for tests: scripted, and every
// question and message recorded.
#include <stdexcept>
#include <string>
#include <vector>

#include "datamodules/user_prompts.h"

namespace kivu::test {

// Scripted answers; every question and message is recorded.
class TScriptedPrompts : public IUserPrompts {
public:
  bool AskYesNo(const std::string& aText, const std::string& aCaption, TPromptIcon, bool aDefaultYes) override {
    Questions.push_back(aText);
    LastDefaultYes = aDefaultYes;
    return Answer;
  }
  void ShowMessage(const std::string& aText, const std::string& aCaption, TPromptIcon) override {
    Messages.push_back(aCaption.empty() ? aText : aCaption + ": " + aText);
  }
  void BeginProgress(const std::string& aTitle, const std::string&) override { ProgressTitle = aTitle; ++Open; }
  void SetProgress(const std::string& aStatus, int aPercent) override {
    if (FailAtProgress && aPercent >= FailAtProgress) throw std::runtime_error("forced failure");
    LastStatus = aStatus;
    LastPercent = aPercent;
    Statuses.push_back(aStatus);
  }
  void EndProgress() override { --Open; }
  void BeginBusyCursor() override { ++Busy; }
  void EndBusyCursor() override { --Busy; }

  bool Answer = true;
  bool LastDefaultYes = true;
  int FailAtProgress = 0;
  std::vector<std::string> Questions, Messages, Statuses;
  std::string ProgressTitle, LastStatus;
  int LastPercent = -1, Open = 0, Busy = 0;
};

}  // namespace kivu::test
