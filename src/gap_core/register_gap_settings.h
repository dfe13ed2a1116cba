#pragma once
namespace kivu {

// Registers the gap settings classes ("PENSION_CONFIG", "Default",
// "GapAllocations") and lets new savings accounts take their payout method
// and rates from "Default". Called once from the program's start-up, after
// the result pages are registered; a second call does nothing.
void RegisterGapSettingsClasses();

}  // namespace kivu
