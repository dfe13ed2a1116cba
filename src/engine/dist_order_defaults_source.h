#pragma once
// Where a projection takes the default withdrawal order from: the
// gap-analysis settings hold one and hand it over through this interface,
// so the engine does not depend on the settings classes.
#include "engine/dist_default_setup.h"

namespace kivu {

class IDistOrderDefaultsSource {
public:
  virtual const TRetireActDistPriority& DistPriorityDefaults() const = 0;

protected:
  ~IDistOrderDefaultsSource() = default;
};

}  // namespace kivu
