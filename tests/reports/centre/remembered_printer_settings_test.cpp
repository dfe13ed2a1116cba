// The run's remembered printer settings: read once when asked, kept per
// report, and written at program end by the persistence flags.
#include "reports/centre/remembered_printer_settings.h"

#include <gtest/gtest.h>

#include "platform/registry/registry.h"
#include "reports/records/report_printer_settings.h"
#include "platform/temp_folder.h"

namespace kivu {
namespace {

class RememberedPrinters : public ::testing::Test {
protected:
  void SetUp() override {
    ResetRegistryStores();
    SetRegistryFileName(TRegRoot::CurrentUser, FFolder / "registry.ini");
  }
  void TearDown() override {
    SaveRememberedPrinterSettings();
    SetRegistryFileName(TRegRoot::CurrentUser, "");
    ResetRegistryStores();
  }
  static void StoreEarlierRun() {
    TReportPrinterSettingsList earlier;
    earlier.SetDefaultPrinterName("Office Jet");
    earlier.SetDefaultPrinterSettings("duplex%3D1");
    earlier.Add("1175", true, "Office%20Jet,Letter,0");
    earlier.SaveSettings(true, true);
  }
  static TReportPrinterSettingsList Stored() {
    TReportPrinterSettingsList stored;
    stored.LoadSettings(true, true);
    return stored;
  }
  testing::TTempFolder FFolder;
};

TEST_F(RememberedPrinters, AReportsSettingsSurviveIntoTheNextRun) {
  StoreEarlierRun();
  LoadRememberedPrinterSettings(true, true);
  TReportPrinterSettingsList& list = RememberedPrinterSettings();
  ASSERT_NE(list.ByID("1175"), nullptr);
  EXPECT_EQ(list.DefaultPrinterName(), "Office Jet");
  list.Add("1362", false, "Laser,A4,1");
  // A second window of the run does not read the registry again.
  LoadRememberedPrinterSettings(true, true);
  EXPECT_NE(RememberedPrinterSettings().ByID("1362"), nullptr);

  SaveRememberedPrinterSettings();
  const TReportPrinterSettingsList stored = Stored();
  EXPECT_EQ(stored.Count(), 2);
  ASSERT_NE(stored.ByID("1362"), nullptr);
  EXPECT_FALSE(stored.ByID("1362")->Active());
  EXPECT_EQ(stored.ByID("1362")->PrinterSettings(), "Laser,A4,1");
  EXPECT_EQ(stored.DefaultPrinterSettings(), "duplex%3D1");
}

TEST_F(RememberedPrinters, TheFlagsDecideWhatProgramEndKeeps) {
  struct Case {
    bool Main, Reports;
    bool MainKept;
    int ReportsKept;
  };
  for (const Case& c : {Case{true, true, true, 1}, Case{false, true, false, 1}, Case{true, false, true, 0},
                        Case{false, false, false, 0}}) {
    SCOPED_TRACE(std::to_string(c.Main) + std::to_string(c.Reports));
    StoreEarlierRun();
    LoadRememberedPrinterSettings(true, true);
    SetPrinterPersistence(c.Main, c.Reports);
    SaveRememberedPrinterSettings();
    const TReportPrinterSettingsList stored = Stored();
    EXPECT_EQ(stored.DefaultPrinterName() == "Office Jet", c.MainKept);
    EXPECT_EQ(stored.Count(), c.ReportsKept);
  }
}

TEST_F(RememberedPrinters, AMainPrinterWithoutDeviceSettingsIsNotKept) {
  LoadRememberedPrinterSettings(true, true);
  RememberedPrinterSettings().SetDefaultPrinterName("Office Jet");
  SaveRememberedPrinterSettings();
  EXPECT_EQ(Stored().DefaultPrinterName(), "");
  // Without a centre this run, program end touches nothing.
  StoreEarlierRun();
  SaveRememberedPrinterSettings();
  EXPECT_EQ(Stored().DefaultPrinterName(), "Office Jet");
}

}  // namespace
}  // namespace kivu
