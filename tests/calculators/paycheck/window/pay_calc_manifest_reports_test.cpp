// The paycheck reports of the report store's manifest, offered by their
// property words: the defaults and the disclosure for the paycheck editor,
// the Form 1040 reports for the 1040 editor, the projection reports with
// the projection window.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "calculators/paycheck/window/pay_calc_report_rules.h"
#include "reports/tools/report_manifest.h"
#include "shared/text_utils.h"
#include "support/build_paths.h"

namespace kivu {
namespace {

std::vector<std::string> Lines(const std::string& aText) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : aText + "\n") {
    if (c == '\n' || c == '\r') {
      if (!line.empty()) lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  return lines;
}

// The IDs the report centre would offer in that state.
std::set<int> Enabled(const std::vector<report::ReportStoreRow>& aRows, const TPayCalcReportState& aState) {
  std::set<int> ids;
  for (const auto& row : aRows) {
    if (row.TypeOfReport != "PAYCHECK") continue;
    std::string name = row.ReportName;
    if (PayCalcEnableReport(row.TypeOfReport, Lines(row.Properties), name, aState) == treTrue) ids.insert(row.ReportID);
  }
  return ids;
}

TEST(PayCalcManifestReports, TheManifestsPropertyWordsOfferEachReportWhereItBelongs) {
  const auto rows = report::ReadReportManifest(std::string(kivu::test::SourceTreeFolder()) + "/data/reports/reports.ini");
  int disclosure = 0, lastOrder = -1, disclosureOrder = -1;
  for (const auto& row : rows) {
    if (row.TypeOfReport != "PAYCHECK") continue;
    EXPECT_EQ(row.Category, "Paycheck Reports") << row.ReportID;
    lastOrder = std::max(lastOrder, row.ReportOrder);
    if (row.ReportName == "Paycheck Reports Disclosure") {
      ++disclosure;
      disclosureOrder = row.ReportOrder;
      EXPECT_TRUE(Lines(row.Properties).empty());
    }
  }
  EXPECT_EQ(disclosure, 1);
  EXPECT_EQ(disclosureOrder, lastOrder);  // printed last

  TPayCalcReportState paycheck;
  paycheck.VisiblePaycheckCount = 2;
  EXPECT_EQ(Enabled(rows, paycheck), (std::set<int>{1335, 1341, 1358, 1359, 1474, 1479}));
  TPayCalcReportState three = paycheck;
  three.VisiblePaycheckCount = 3;
  EXPECT_EQ(Enabled(rows, three), (std::set<int>{1335, 1341, 1358, 1359, 1473, 1474, 1479}));
  TPayCalcReportState federal = paycheck;
  federal.Showing1040 = true;
  federal.Last1040Editor = true;
  EXPECT_EQ(Enabled(rows, federal), (std::set<int>{1470, 1471, 1472, 1479}));
  TPayCalcReportState projecting = paycheck;
  projecting.ShowingProjections = true;
  EXPECT_EQ(Enabled(rows, projecting), (std::set<int>{1335, 1341, 1358, 1359, 1475, 1476, 1477, 1479}));
  projecting.HasCostToWaitTab = true;
  EXPECT_EQ(Enabled(rows, projecting), (std::set<int>{1335, 1341, 1358, 1359, 1475, 1476, 1477, 1478, 1479}));
}

}  // namespace
}  // namespace kivu
