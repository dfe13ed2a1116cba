#pragma once
// Defaults of a new person row: the adviser's "Default" settings and the
// default plan of the gap settings.
#include <string>

#include "datamodules/init/param_set.h"

namespace kivu {

class TPersonInfoInit : public TBaseDBInit {
public:
  // The plan a new person gets when the configured default plan is not in
  // the plan library.
  static constexpr int FallbackPensionPlanID = 212;
  // The TSP lifecycle fund L 2020.
  static constexpr int TSPL2020ID = 2020;

  static std::string Fields();
  static void Initialize(TParamTarget aDS);
};

}  // namespace kivu
