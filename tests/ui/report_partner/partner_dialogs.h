#pragma once
// What the partner access shows, recorded: the message boxes with their
// captions and icons (answered from a queue, OK by default), and the login
// dialog answered with a name and a password as it comes up.
#include <QString>
#include <QTimer>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "ui/report_partner/kivu_login.h"
#include "ui/framework/dialogs.h"

namespace kivu::test {

class TRecordingDialogs : public kui::Dialogs {
public:
  struct TShown {
    std::string Text;
    std::string Caption;
    kui::MsgIcon Icon;
    kui::MsgButtons Buttons;
  };
  TRecordingDialogs() : FPrevious(&kui::Dialogs::current()) { kui::Dialogs::install(this); }
  ~TRecordingDialogs() override { kui::Dialogs::install(FPrevious); }

  std::vector<TShown> Shown;
  std::deque<TModalResult> Answers;

  TModalResult message(const QString& aText, const QString& aCaption, kui::MsgIcon aIcon, kui::MsgButtons aButtons,
                       kui::MsgButton) override {
    Shown.push_back({aText.toStdString(), aCaption.toStdString(), aIcon, aButtons});
    if (Answers.empty()) return mrOk;
    const TModalResult answer = Answers.front();
    Answers.pop_front();
    return answer;
  }
  std::optional<QString> inputBox(const QString&, const QString&, const QString&) override { return std::nullopt; }
  std::optional<QString> openFile(const kui::FileDialogSpec&) override { return std::nullopt; }
  std::optional<QString> saveFile(const kui::FileDialogSpec&) override { return std::nullopt; }

private:
  kui::Dialogs* FPrevious;
};

// One answer of the login dialog: what to type and whether to press OK.
struct TLoginAnswer {
  std::string Name;
  std::string Password;
  bool Store = false;
  bool Ok = true;
  // Called with the dialog as it shows, before the answer.
  std::function<void(TfrmKIVULogin&)> Look;
};

// Answers each login dialog that comes up with the next answer (Cancel when
// none is left); counts the dialogs answered.
class TLoginAnswerer {
public:
  explicit TLoginAnswerer(std::vector<TLoginAnswer> aAnswers);
  int Answered() const { return FAnswered; }

private:
  std::deque<TLoginAnswer> FAnswers;
  QTimer FTimer;
  int FAnswered = 0;
};

}  // namespace kivu::test
