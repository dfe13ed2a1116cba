#pragma once
// The report centre as the backstage's "Print" page: the window over the
// main data module's services and the Qt devices, behind the page interface
// the main window drives.
namespace kivu {

// Installs the report centre's maker among the print page makers.
void RegisterReportCentrePage();

}  // namespace kivu
