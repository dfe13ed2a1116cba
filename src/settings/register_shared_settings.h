#pragma once
namespace kivu {

// Registers the settings classes of the shared area ("System", "IntCalc",
// "ShowDialogs", "MRU", "Employer"). Called once from the program's start-up; a second
// call does nothing.
void RegisterSharedSettingsClasses();

}  // namespace kivu
