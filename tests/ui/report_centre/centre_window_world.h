#pragma once
// What a report centre window needs around it in tests: its settings, a
// fake printer list, the fixture services and recording devices.
#include "reports/centre/fake_printers.h"
#include "ui/report_centre/kivu_print.h"
#include "report_run_fixture.h"
#include "settings/reports_setup.h"
#include "shared/ini_file.h"

namespace kivu::test {

struct CentreWindowWorld {
  CentreWindowWorld() {
    FPrinters = OfficePrinters();
    FContext.ReportSetup = &FSetup;
    FContext.SettingsIni = &FIni;
    FContext.Printers = &FPrinters;
    FContext.Services = &FServices;
    FContext.Devices = &FDevices;
    FContext.ReportIDExists = [](const std::string&) { return true; };
    FSetup.AutoGeneratePreview = false;
  }
  CentreWindowWorld(const CentreWindowWorld&) = delete;
  CentreWindowWorld& operator=(const CentreWindowWorld&) = delete;

  TReportsSetup FSetup;
  TMemIniFile FIni;
  FakePrinterCatalog FPrinters;
  FixtureServices FServices;
  RecordingDevices FDevices;
  TKIVUPrintContext FContext;
};

}  // namespace kivu::test
