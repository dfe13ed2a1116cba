#include "shell/error_displays.h"

#include <QApplication>
#include <QString>

#include <string>

#include "model/tsp/settings/tsp_historical_data.h"
#include "platform/async/ui_queue.h"
#include "plans/tax/tax_script_host.h"
#include "shared/diag_logger.h"
#include "ui/framework/exception_msg.h"

namespace kivu {
namespace {

// Shown at once on the UI thread; from a worker the dialog is queued for the
// UI thread, so the worker never waits on the adviser. A process without
// windows (a tool, a test without an application) logs it instead.
void ShowModelError(const std::string& aCaption, const std::string& aMessage) {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
    DebugMessage("Errors", 0x000000FF, aCaption + ": " + aMessage);
    return;
  }
  const QString caption = QString::fromStdString(aCaption);
  const QString message = QString::fromStdString(aMessage);
  if (async::uiDispatcher() && !async::isUiThread()) {
    async::enqueueInUiThread([caption, message] { kui::ShowExceptionMsg(caption, message); });
    return;
  }
  kui::ShowExceptionMsg(caption, message);
}

}  // namespace

void InstallModelErrorDisplays() {
  SetTaxScriptErrorReport(&ShowModelError);
  SetTSPDataErrorReport(&ShowModelError);
}

}  // namespace kivu
