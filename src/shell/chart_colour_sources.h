#pragma once
// Charts on screen take the colours of the skin in use; printed charts take
// those of the active report styling definition, so a change to either shows
// on the next chart drawn.

namespace kivu {

// Installs both sources; called once at start-up.
void InstallChartColourSources();

}  // namespace kivu
