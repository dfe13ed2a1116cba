#pragma once
// Defaults of a client's gap-analysis row and of new savings accounts, taken
// from the adviser's "Default" settings.
#include <string>

#include "datamodules/init/param_set.h"

namespace kivu {

class TDefaultSetup;

class TPensionInfoInit : public TBaseDBInit {
public:
  static std::string Fields();
  static void Initialize(TParamTarget aDS);
};

class TSavingsInfoInit : public TBaseDBInit {
public:
  static std::string Fields();
  static void Initialize(TParamTarget aDS);
};

// The "Default" settings of the current adviser; the built-in defaults when
// no settings are loaded.
TDefaultSetup& DefaultSetupForNewRows();

}  // namespace kivu
