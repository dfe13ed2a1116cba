#include "model/tsp/settings/register_tsp_settings.h"

#include "model/tsp/settings/tsp_annuity_rate_config.h"
#include "model/tsp/settings/tsp_historical_data.h"
#include "settings/config.h"

namespace kivu {

void RegisterTSPSettings() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterSetupClass<TTSPHistoricalData>("TSPHistoricalData");
  RegisterSetupClass<TTSPAnnuityInterestRateConfig>("TSPAnnuity");
}

}  // namespace kivu
