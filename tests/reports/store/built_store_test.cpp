#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "reports/records/report_catalogue.h"
#include "reports/store/kivu_print_dm.h"
#include "reports/tools/report_manifest.h"
#include "report_store_env.h"
#include "support/build_paths.h"

namespace kivu {
namespace {

class BuiltStore : public testing::ReportStoreEnv {};

bool NamesADisclosure(const std::string& aName) {
  return aName.find("Disclosure") != std::string::npos || aName.find("Disclaimer") != std::string::npos;
}

TEST_F(BuiltStore, CoversDisclosuresAndRequiredReportsLast) {
  UseStore(std::string(kivu::test::BuildTreeFolder()) + "/data/WQHReports.FDB", {"/debug"});
  TdmKIVUPrint dm;
  EXPECT_TRUE(dm.ReportIDExists(kDefaultCoverIDs[0]));
  EXPECT_TRUE(dm.ReportIDExists(kDefaultCoverIDs[1]));
  EXPECT_TRUE(dm.GetValidCoverID(kDefaultCoverIDs[1], 1));
  EXPECT_GT(dm.LastUpdated(), 0);

  std::set<std::string> types;
  for (const auto& row : report::ReadReportManifest(std::string(kivu::test::SourceTreeFolder()) + "/data/reports/reports.ini"))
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

// The paycheck calculator's reports as the built store lists them: the
// window's defaults, every report the window enables by its property words,
// and the category's disclosure, offered in every state and printed last.
TEST_F(BuiltStore, ThePaycheckReportsWithTheirDefaultsAndTheDisclosureLast) {
  UseStore(std::string(kivu::test::BuildTreeFolder()) + "/data/WQHReports.FDB", {"/debug"});
  TdmKIVUPrint dm;
  TKIVUCalculatorReport entry(nullptr, "Paycheck Reports", "PAYCHECK");
  dm.LoadDBReports(entry, {}, true, "PAYCHECK");
  ASSERT_EQ(entry.Categories().Count(), 1);
  const TKIVUReportCategory& category = *entry.Categories().Items(0);
  EXPECT_EQ(category.Name(), "Paycheck Reports");
  std::vector<std::string> ids;
  for (const TCalculatorReport* report : category.Reports()) ids.push_back(report->ReportID);
  for (const char* id : {"1335", "1341", "1359", "1358", "1470", "1471", "1472", "1473", "1474", "1475", "1476",
                         "1477", "1478", "1479"})
    EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << id;
  // The defaults are the paycheck editor's.
  for (const char* id : {"1335", "1341", "1359", "1358"}) {
    const TCalculatorReport* report = entry.GetReportByID(id);
    ASSERT_NE(report, nullptr) << id;
    std::string words = report->Properties;
    while (!words.empty() && (words.back() == '\r' || words.back() == '\n')) words.pop_back();
    EXPECT_EQ(words, "NOT1040") << id;
  }
  ASSERT_FALSE(category.Reports().Count() == 0);
  const TCalculatorReport& last = *category.Reports().Items(category.Reports().Count() - 1);
  EXPECT_EQ(last.ReportID, "1479");
  EXPECT_EQ(last.Caption(), "Paycheck Reports Disclosure");
  EXPECT_TRUE(last.Properties.empty());
  int disclosures = 0;
  for (const TCalculatorReport* report : category.Reports()) disclosures += NamesADisclosure(report->Caption()) ? 1 : 0;
  EXPECT_EQ(disclosures, 1);
}

}  // namespace
}  // namespace kivu
