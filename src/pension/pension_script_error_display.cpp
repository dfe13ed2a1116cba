#include "pension/pension_script_error_display.h"

#include <memory>
#include <mutex>

#include "platform/async/ui_queue.h"

namespace kivu {
namespace {

std::mutex gLock;
std::shared_ptr<const TPensionScriptErrorDisplay> gDisplay;

std::shared_ptr<const TPensionScriptErrorDisplay> CurrentDisplay() {
  std::lock_guard<std::mutex> lock(gLock);
  return gDisplay;
}

}  // namespace

void SetPensionScriptErrorDisplay(TPensionScriptErrorDisplay aDisplay) {
  std::lock_guard<std::mutex> lock(gLock);
  gDisplay = aDisplay ? std::make_shared<const TPensionScriptErrorDisplay>(std::move(aDisplay)) : nullptr;
}

void ShowPensionScriptError(const std::string& aMessage) {
  const auto display = CurrentDisplay();
  if (!display) return;
  if (async::uiDispatcher() && !async::isUiThread()) {
    async::enqueueInUiThread([display, aMessage] { (*display)(kPensionScriptErrorCaption, aMessage); });
    return;
  }
  (*display)(kPensionScriptErrorCaption, aMessage);
}

}  // namespace kivu
