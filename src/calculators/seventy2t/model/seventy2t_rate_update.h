#pragma once
// The update of the 72(t) rate list from the maker's rate service. The
// stored list changes only when the service answered with a usable list;
// every failure comes back as a message in the program's words.
#include <string>

namespace kivu {

class ISeventTDSvcs;
class T72tSetup;

struct T72tRateUpdate {
  bool Updated = false;
  std::string Message;  // why the list was left as it was; "" when updated
};

// Over a fresh connection to the configured service (a build that names no
// service host answers kWebServicesNotConfigured). Never raises.
T72tRateUpdate UpdateRatesFromService(T72tSetup& aSetup);
// Over a given proxy (tests).
T72tRateUpdate UpdateRatesFromService(T72tSetup& aSetup, ISeventTDSvcs& aService);

}  // namespace kivu
