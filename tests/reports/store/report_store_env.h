#pragma once
// Settings tests' private world plus a report store that "/SupportPath"
// names: a copy of a small store written once per run from rows given in
// code, or of the store the build made from data/reports.
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "reports/store/kivu_print_dm.h"
#include "reports/tools/report_store_writer.h"
#include "settings/settings_env.h"

namespace kivu::testing {

// Runs one statement on a database file and commits it (store_fixture_sql.cpp:
// the database layer's headers and the settings' do not meet in one file).
void ExecuteOnStoreFixture(const std::string& aFile, const std::string& aSQL);

inline report::ReportStoreRow StoreRow(int aID, const std::string& aName, const std::string& aCategory,
                                       const std::string& aType, int aOrder) {
  report::ReportStoreRow row;
  row.ReportID = aID;
  row.ReportName = aName;
  row.Category = aCategory;
  row.TypeOfReport = aType;
  row.ReportOrder = aOrder;
  row.RevisedDate = EncodeDate(2026, 3, 1);
  row.TheReport = "<report xmlns=\"urn:kivu:report:1\" name=\"" + std::to_string(aID) + "\"/>";
  return row;
}

class ReportStoreEnv : public SettingsEnv {
protected:
  static std::string TestStoreFile() {
    static TTempFolder folder;
    static const std::string file = [] {
      const std::string lock = (std::filesystem::temp_directory_path() / ("kivu-fb-lock-" + std::to_string(getuid()))).string();
      std::filesystem::create_directories(lock);
      setenv("FIREBIRD_LOCK", lock.c_str(), 0);
      const std::string name = folder / "WQHReports.FDB";
      report::WriteReportStore(name, TestRows());
      // A picture whose update mark is gone does not count as a picture.
      ExecuteOnStoreFixture(name, "update Reports set ICON_UPDATED = null where Report_ID = 3001");
      return name;
    }();
    return file;
  }

  static std::vector<report::ReportStoreRow> TestRows() {
    std::vector<report::ReportStoreRow> rows;
    rows.push_back(StoreRow(3001, "Pension Summary {draft}", "Retirement Gap", "PENSION", 2));
    rows.back().Orientation = 2;
    rows.back().Icon = std::string("stale picture");
    rows.push_back(StoreRow(3002, "Pension Disclosure", "Retirement Gap", "PENSION", 5));
    rows.back().Orientation = 1;
    rows.back().Icon = std::string("\x89PNG-3002", 9);
    rows.back().Properties = "COVER\r\nShade=1";
    rows.back().ParentReportID = 3004;
    rows.back().GroupName = "Choice";
    rows.back().Standalone = true;
    rows.back().Params = "Years=5";
    rows.push_back(StoreRow(3003, "Hidden Pension", "Retirement Gap", "PENSION", 1));
    rows.back().Visible = false;
    rows.push_back(StoreRow(3004, "Pension Frame", "Frames", "PENSION", 0));
    rows.back().IsParentReport = true;
    rows.push_back(StoreRow(3005, "TSP Disclosure", "TSP", "TSP", 1));
    rows.push_back(StoreRow(3006, "Income Chart", "Income", "PENSION", 3));
    rows.back().RevisedDate = EncodeDate(2026, 5, 2) + EncodeTime(10, 30, 0, 0);
    rows.push_back(StoreRow(3007, "Income Disclaimer", "Income", "PENSION", 4));
    rows.push_back(StoreRow(1443, "Cover Disclosure (Portrait)", "Covers", "COVER", 1));
    rows.push_back(StoreRow(1183, "Cover Disclosure (Landscape)", "Covers", "COVER", 2));
    rows.back().Orientation = 1;
    rows.back().Icon = std::string("cover-picture");
    return rows;
  }

  // The store named by "/SupportPath" (plus further switches); its path.
  std::string UseStore(const std::string& aSource, std::vector<std::string> aArgs = {}) {
    const std::string folder = FFolder / "support";
    std::filesystem::create_directories(folder);
    const std::string file = folder + "/" + kReportStoreDBFileName;
    std::filesystem::copy_file(aSource, file, std::filesystem::copy_options::overwrite_existing);
    aArgs.insert(aArgs.begin(), "/SupportPath:" + folder);
    SetArgs(aArgs);
    return file;
  }
  std::string UseTestStore(std::vector<std::string> aArgs = {}) { return UseStore(TestStoreFile(), std::move(aArgs)); }
};

}  // namespace kivu::testing
