#include "calculators/seventy2t/model/seventy2t_rate_update.h"

#include <exception>

#include "calculators/seventy2t/model/seventy2t_setup.h"
#include "settings/web/called_services.h"
#include "settings/web/server_comm.h"

namespace kivu {

T72tRateUpdate UpdateRatesFromService(T72tSetup& aSetup, ISeventTDSvcs& aService) {
  T72tRateUpdate result;
  try {
    // Start date 0: every rate the service holds.
    TCheckedRateList reply = GetRateListChecked(aService, 0);
    if (!reply.Ok()) {
      result.Message = reply.Reason;
      return result;
    }
    result.Message = aSetup.ReplaceRates(*reply.Rates);
    result.Updated = result.Message.empty();
  } catch (const std::exception& e) {
    result.Message = e.what();
  }
  return result;
}

T72tRateUpdate UpdateRatesFromService(T72tSetup& aSetup) {
  try {
    TKIVUServerComm comm;
    auto proxy = CoSeventTDSvcs::Create(comm.ROMessage(), comm.ROChannel());
    return UpdateRatesFromService(aSetup, *proxy);
  } catch (const std::exception& e) {
    return {false, e.what()};
  }
}

}  // namespace kivu
