#pragma once
// Errors the model reports without a window of its own — a tax table's
// script that does not compile, historical TSP data the server would not
// give — reach the adviser in the exception dialog.

namespace kivu {

// Installs the displays; called once at start-up.
void InstallModelErrorDisplays();

}  // namespace kivu
