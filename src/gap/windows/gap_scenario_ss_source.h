#pragma once
// The Social Security values the gap reports print for a client on the stored
// claiming-scenario method: the benefit at full retirement age from the
// client's Social Security data, and the person's claiming actions in the
// stored scenario.
#include "gap_core/print_data/db_calcs_dm.h"

namespace kivu {

class TRetireCalcs;

// Reads the open client's Social Security row at each call; aCalcs (which
// must outlive the source) gives the client's stored scenario.
TDBCalcsScenarioSSSource GapScenarioSSSource(TRetireCalcs& aCalcs);

}  // namespace kivu
