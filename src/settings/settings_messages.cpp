#include "settings/settings_messages.h"

#include <cstdio>

#include "shared/diag_logger.h"

namespace kivu {

namespace {

TSettingsMessageHandler& Handler() {
  static TSettingsMessageHandler handler;
  return handler;
}

}  // namespace

TSettingsMessageHandler SetSettingsMessageHandler(TSettingsMessageHandler aHandler) {
  TSettingsMessageHandler old = std::move(Handler());
  Handler() = std::move(aHandler);
  return old;
}

void ShowSettingsMessage(const std::string& aMessage) {
  DebugMessage("Settings", 0x000000FF, aMessage);
  if (Handler())
    Handler()(aMessage);
  else
    std::fprintf(stderr, "%s\n", aMessage.c_str());
}

}  // namespace kivu
