#include <gtest/gtest.h>

#include <set>

#include "reports/records/report_catalogue.h"
#include "reports/store/kivu_print_dm.h"
#include "reports/tools/report_manifest.h"
#include "report_store_env.h"

namespace kivu {
namespace {

class BuiltStore : public testing::ReportStoreEnv {};

bool NamesADisclosure(const std::string& aName) {
  return aName.find("Disclosure") != std::string::npos || aName.find("Disclaimer") != std::string::npos;
}

TEST_F(BuiltStore, CoversDisclosuresAndRequiredReportsLast) {
  UseStore(KIVU_REPORT_STORE, {"/debug"});
  TdmKIVUPrint dm;
  EXPECT_TRUE(dm.ReportIDExists(kDefaultCoverIDs[0]));
  EXPECT_TRUE(dm.ReportIDExists(kDefaultCoverIDs[1]));
  EXPECT_TRUE(dm.GetValidCoverID(kDefaultCoverIDs[1], 1));
  EXPECT_GT(dm.LastUpdated(), 0);

  std::set<std::string> types;
  for (const auto& row : report::ReadReportManifest(std::string(KIVU_SOURCE_DIR) + "/data/reports/reports.ini"))
    types.insert(row.TypeOfReport);
  int covers = 0;
  for (const auto& type : types) {
    TKIVUCalculatorReport entry(nullptr, type, type);
    dm.LoadDBReports(entry, {}, true, type);
    for (const TKIVUReportCategory* category : entry.Categories()) {
      bool disclosure = false;
      bool requiredSeen = false;
      bool requiredBeforeOptional = false;
      for (const TCalculatorReport* report : category->Reports()) {
        disclosure = disclosure || NamesADisclosure(report->Caption());
        requiredBeforeOptional = requiredBeforeOptional || (!report->Required && requiredSeen);
        requiredSeen = requiredSeen || report->Required;
        if (report->ReportID == kDefaultCoverIDs[0]) covers += report->Orientation == 0 ? 1 : 100;
        if (report->ReportID == kDefaultCoverIDs[1]) covers += report->Orientation == 1 ? 1 : 100;
      }
      EXPECT_TRUE(disclosure) << type << "/" << category->Name();
      EXPECT_FALSE(requiredBeforeOptional) << type << "/" << category->Name();
    }
  }
  EXPECT_EQ(covers, 2);  // each cover listed once, with its own orientation
}

}  // namespace
}  // namespace kivu
