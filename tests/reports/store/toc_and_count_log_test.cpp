#include <gtest/gtest.h>

#include "reports/store/child_report_items.h"
#include "reports/store/report_count_log.h"

namespace kivu {
namespace {

TEST(ChildReportItems, PagesAndLookUps) {
  TChildReportItem item(Variant(7), true, nullptr, "Summary", "");
  EXPECT_EQ(item.PageDescrip(), "pending");
  item.UpdatePages(7);
  EXPECT_EQ(item.PageDescrip(), "7");
  item.UpdatePages(9);
  item.UpdatePages(8);
  EXPECT_EQ(item.PageDescrip(), "7 - 9");
  item.UpdatePages(5);
  EXPECT_EQ(item.PageDescrip(), "5 - 9");

  TChildReportItems items;
  items.Add(Variant(std::string("1443")), false, nullptr, "Cover", "");
  items.Add(Variant(12), true, nullptr, "Twelve", "A");
  items.Add(Variant(std::string("WQH_Custom.kvr")), true, nullptr, "Custom", "");
  EXPECT_EQ(items.IndexOfReportID(Variant(std::string("12"))), 1);
  EXPECT_EQ(items.IndexOfReportID(Variant(1443)), 0);
  EXPECT_EQ(items.IndexOfReportID(Variant(std::string("WQH_Custom.kvr"))), 2);
  EXPECT_EQ(items.IndexOfReportID(Variant(std::string("13"))), -1);
  EXPECT_EQ(items.TOCCount(), 2);
  EXPECT_EQ(items.TOCItems(0)->ReportName(), "Twelve");
  EXPECT_EQ(items.TOCItems(1)->ReportName(), "Custom");
  EXPECT_EQ(items.TOCItems(2), nullptr);
  EXPECT_EQ(items.TOCItems(-1), nullptr);
}

TEST(ReportCountLog, MergingCountsEachReportOncePerMerge) {
  TKIVUCalculatorREportCountLog preview;
  for (int i = 0; i < 3; ++i) preview.Add("PENSION", "1183", "3001");
  preview.Add("TSP", "1183", "");  // a pair without reports is not merged
  ASSERT_EQ(preview.FindByReportType("PENSION", "1183")->FindByReportID("3001")->PrintCount(), 3);

  TKIVUCalculatorREportCountLog print;
  print.Add(preview);
  ASSERT_EQ(print.Count(), 1);
  EXPECT_EQ(print.FindByReportType("pension", "1183")->FindByReportID("3001")->PrintCount(), 1);
  print.Add(preview);
  EXPECT_EQ(print.Count(), 1);
  EXPECT_EQ(print.Items(0)->FindByReportID("3001")->PrintCount(), 2);

  // Both names must match; report IDs compare without regard to case.
  EXPECT_EQ(print.FindByReportType("PENSION", "1443"), nullptr);
  print.Add("Pension", "1183", "3001");
  print.Add("PENSION", "1443", "wqh_a.kvr");
  print.Items(1)->Add("WQH_A.KVR");
  EXPECT_EQ(print.Count(), 2);
  EXPECT_EQ(print.Items(0)->FindByReportID("3001")->PrintCount(), 3);
  EXPECT_EQ(print.Items(1)->FindByReportID("wqh_a.kvr")->PrintCount(), 2);
}

}  // namespace
}  // namespace kivu
