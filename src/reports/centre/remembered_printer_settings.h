#pragma once
// The printer settings the report centre remembers for the whole run: the
// main printer (the list's default entry) and each report's own setup. They
// are read from the registry once, when the centre first opens with either
// persistence flag on, and written back at program end.
namespace kivu {

class TReportPrinterSettingsList;

// The run's list, made on first use.
TReportPrinterSettingsList& RememberedPrinterSettings();
// Reads the remembered settings the flags ask for, once per run; the flags
// are also kept for program end.
void LoadRememberedPrinterSettings(bool aPersistMain, bool aPersistReports);
// The flags as the user last left them.
void SetPrinterPersistence(bool aPersistMain, bool aPersistReports);
// Program end: the main printer is kept only when asked and its device
// settings are known; then the list is written by the flags and freed.
// Nothing happens when the report centre never made the list.
void SaveRememberedPrinterSettings();

}  // namespace kivu
