#include "reports/centre/remembered_printer_settings.h"

#include <memory>

#include "reports/records/report_printer_settings.h"

namespace kivu {
namespace {

struct TRememberedState {
  TReportPrinterSettingsList List;
  bool Loaded = false;
  bool PersistMain = false;
  bool PersistReports = true;
};

std::unique_ptr<TRememberedState>& State() {
  static std::unique_ptr<TRememberedState> state;
  return state;
}

TRememberedState& MadeState() {
  if (!State()) State() = std::make_unique<TRememberedState>();
  return *State();
}

}  // namespace

TReportPrinterSettingsList& RememberedPrinterSettings() { return MadeState().List; }

void LoadRememberedPrinterSettings(bool aPersistMain, bool aPersistReports) {
  TRememberedState& state = MadeState();
  SetPrinterPersistence(aPersistMain, aPersistReports);
  if (state.Loaded || (!aPersistMain && !aPersistReports)) return;
  state.List.LoadSettings(aPersistMain, aPersistReports);
  state.Loaded = true;
}

void SetPrinterPersistence(bool aPersistMain, bool aPersistReports) {
  TRememberedState& state = MadeState();
  state.PersistMain = aPersistMain;
  state.PersistReports = aPersistReports;
}

void SaveRememberedPrinterSettings() {
  std::unique_ptr<TRememberedState> state = std::move(State());
  if (!state) return;
  if (!state->PersistMain || state->List.DefaultPrinterSettings().empty()) {
    state->List.SetDefaultPrinterName("");
    state->List.SetDefaultPrinterSettings("");
  }
  state->List.SaveSettings(state->PersistMain, state->PersistReports);
}

}  // namespace kivu
