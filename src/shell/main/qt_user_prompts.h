#pragma once
// What the data modules ask of the user, on Qt: questions and messages as
// the program's message boxes (Dialogs::current(), so tests script them),
// the progress dialog and the hourglass.
#include <memory>

#include "datamodules/user_prompts.h"

namespace kivu {

namespace kui {
class TfrmProgressDlg;
}

class TQtUserPrompts : public IUserPrompts {
public:
  TQtUserPrompts();
  ~TQtUserPrompts() override;
  bool AskYesNo(const std::string& aText, const std::string& aCaption, TPromptIcon aIcon, bool aDefaultYes) override;
  void ShowMessage(const std::string& aText, const std::string& aCaption, TPromptIcon aIcon) override;
  void BeginProgress(const std::string& aTitle, const std::string& aStatus) override;
  void SetProgress(const std::string& aStatus, int aPercent) override;
  void EndProgress() override;
  void BeginBusyCursor() override;
  void EndBusyCursor() override;
  kui::TfrmProgressDlg* Progress() const { return FProgress.get(); }

private:
  std::unique_ptr<kui::TfrmProgressDlg> FProgress;
  int FProgressDepth = 0;
};

}  // namespace kivu
