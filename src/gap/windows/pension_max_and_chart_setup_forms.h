#pragma once
// Registers the Pension Max settings page and the gap chart colours page, so
// that the settings editor offers them. Called once at start-up.
namespace kivu {

void RegisterPensionMaxAndChartSetupForms();

}  // namespace kivu
