#pragma once
// Registers the settings pages for printing, the system choices and the
// retirement tax tables, so that the settings editor offers them. Called once at start-up.
namespace kivu {

void RegisterProgramSetupForms();

}  // namespace kivu
