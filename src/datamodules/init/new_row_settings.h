#pragma once
// The adviser's settings object a new row takes its defaults from; the
// built-in defaults of that class while no settings are loaded.
#include <string>

#include "settings/config.h"

namespace kivu {

template <class T>
T& NewRowSettings(const std::string& aName) {
  if (TConfig* config = GetConfig()) {
    if (T* settings = config->Get<T>(aName)) return *settings;
  }
  static T builtIn;
  return builtIn;
}

}  // namespace kivu
