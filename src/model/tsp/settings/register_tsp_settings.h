#pragma once

namespace kivu {

// Registers "TSPHistoricalData" and "TSPAnnuity" with the settings root.
void RegisterTSPSettings();

}  // namespace kivu
