#pragma once
// The scenario editor's values written into the projection: its persons,
// accounts, settings and income-need models. Only what the client's
// calculation uses is written (an absent spouse, an account the plan does
// not have, a value nobody entered are left alone); the projection
// recalculates on its next read.
#include "gap_core/scenarios/scenario_editor_values.h"

namespace kivu {

class TGapScenarioConfig;

// Contribution methods go before the amounts they choose between; with the
// settings' default payout method the accounts' own payout values are left
// alone and the cash-account defaults are written instead.
void ApplyScenarioEditorValues(TGapScenarioConfig& aConfig, const TScenarioEditorValues& aValues);

}  // namespace kivu
