#pragma once
// Registers the retirement plans, Pension Max and gap chart colours settings
// pages, so that the settings editor offers them. Called once at start-up.
namespace kivu {

void RegisterPlanAndChartSetupForms();

}  // namespace kivu
