#include "shell/main/qt_user_prompts.h"

#include <QApplication>

#include "ui/framework/dialogs.h"
#include "ui/framework/progress_dlg.h"

namespace kivu {

namespace {

kui::MsgIcon IconOf(TPromptIcon aIcon) {
  switch (aIcon) {
    case piWarning: return kui::MsgIcon::Warning;
    case piError: return kui::MsgIcon::Error;
    case piQuestion: return kui::MsgIcon::Question;
    default: return kui::MsgIcon::Information;
  }
}

}  // namespace

TQtUserPrompts::TQtUserPrompts() = default;
TQtUserPrompts::~TQtUserPrompts() = default;

bool TQtUserPrompts::AskYesNo(const std::string& aText, const std::string& aCaption, TPromptIcon aIcon,
                              bool aDefaultYes) {
  return kui::Dialogs::current().message(QString::fromStdString(aText), QString::fromStdString(aCaption),
                                         IconOf(aIcon), kui::mbYes | kui::mbNo,
                                         aDefaultYes ? kui::mbYes : kui::mbNo) == mrYes;
}

void TQtUserPrompts::ShowMessage(const std::string& aText, const std::string& aCaption, TPromptIcon aIcon) {
  kui::Dialogs::current().message(QString::fromStdString(aText), QString::fromStdString(aCaption), IconOf(aIcon),
                                  kui::mbOK, kui::mbOK);
}

void TQtUserPrompts::BeginProgress(const std::string& aTitle, const std::string& aStatus) {
  if (FProgressDepth++ == 0) {
    FProgress = std::make_unique<kui::TfrmProgressDlg>(QApplication::activeWindow());
    FProgress->show();
  }
  FProgress->SetTitle(QString::fromStdString(aTitle));
  FProgress->SetStatus(QString::fromStdString(aStatus));
}

void TQtUserPrompts::SetProgress(const std::string& aStatus, int aPercent) {
  if (!FProgress) return;
  FProgress->SetStatus(QString::fromStdString(aStatus));
  FProgress->SetProgress(aPercent);
}

void TQtUserPrompts::EndProgress() {
  if (FProgressDepth == 0) return;
  if (--FProgressDepth == 0) FProgress.reset();
}

void TQtUserPrompts::BeginBusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }

void TQtUserPrompts::EndBusyCursor() { QApplication::restoreOverrideCursor(); }

}  // namespace kivu
