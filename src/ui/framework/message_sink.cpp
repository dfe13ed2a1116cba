#include "ui/framework/message_sink.h"

#include <QString>

#include "ui/framework/dialogs.h"

namespace kivu::kui {

namespace {
std::function<void(const std::string&)>& Handler() {
  static std::function<void(const std::string&)> handler;
  return handler;
}
}  // namespace

void ShowMessage(const std::string& aText) {
  if (Handler()) {
    Handler()(aText);
    return;
  }
  Dialogs::current().information(QString::fromStdString(aText));
}

void SetMessageHandler(std::function<void(const std::string&)> aHandler) { Handler() = std::move(aHandler); }

}  // namespace kivu::kui
