#include "partner_dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace kivu::test {

TLoginAnswerer::TLoginAnswerer(std::vector<TLoginAnswer> aAnswers) : FAnswers(aAnswers.begin(), aAnswers.end()) {
  FTimer.setInterval(5);
  QObject::connect(&FTimer, &QTimer::timeout, [this] {
    auto* login = qobject_cast<TfrmKIVULogin*>(QApplication::activeModalWidget());
    if (!login || !login->isVisible() || login->ModalResult() != mrNone) return;
    ++FAnswered;
    if (FAnswers.empty()) {
      login->btnCancel()->click();
      return;
    }
    const TLoginAnswer answer = FAnswers.front();
    FAnswers.pop_front();
    if (answer.Look) answer.Look(*login);
    login->edtLoginName()->setText(QString::fromStdString(answer.Name));
    login->edtPassword()->setText(QString::fromStdString(answer.Password));
    login->chkStoreLoginName()->setChecked(answer.Store);
    (answer.Ok ? login->btnOK() : login->btnCancel())->click();
  });
  FTimer.start();
}

}  // namespace kivu::test
