#pragma once

namespace kivu {

// The RMD calculator's settings, window class and report pipelines, once at start-up.
void RegisterRMDCalculator();

}  // namespace kivu
