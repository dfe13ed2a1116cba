#pragma once

namespace kivu {

// Fills every registry the program relies on (settings classes, account
// rules, built-in data, calculators, script libraries, pages) exactly once.
// Static initializers in static libraries are dropped by the linker, so each
// area exposes an explicit registration function and it is called from here.
void RegisterStartupServices();
// The counterpart at shut-down: writes back what start-up loaded for the
// whole run and empties the registries that need it.
void UnregisterStartupServices();

}  // namespace kivu
