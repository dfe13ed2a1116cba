#pragma once
// Defaults of new known-income rows and of a paycheck's federal return data.
#include <string>

#include "datamodules/init/param_set.h"

namespace kivu {

class TKnownIncomeInfoInit : public TBaseDBInit {
public:
  // The columns the program writes.
  static std::string Fields();
  static void Initialize(TParamTarget aDS);
};

class TPaycheckFederalInfoInit : public TBaseDBInit {
public:
  static std::string Fields();
  static void Initialize(TParamTarget aDS);
};

}  // namespace kivu
