#include "reports/records/report_catalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kivu {
namespace {

TCalculatorReport* AddReport(TKIVUReportCategory& aCategory, const std::string& aID, int aOrientation = 1,
                             const std::string& aRadioGroup = "", bool aRequired = false) {
  TCalculatorReport* r = aCategory.Reports().Add();
  r->ReportID = aID;
  r->Orientation = aOrientation;
  r->RadioGroup = aRadioGroup;
  r->Required = aRequired;
  return r;
}

std::vector<std::string> IDs(const TKIVUReportCategory& aCategory) {
  std::vector<std::string> ids;
  for (auto* r : aCategory.Reports()) ids.push_back(r->ReportID);
  return ids;
}

TEST(ReportCatalogue, CategoriesAreFoundWithoutRegardToCase) {
  TKIVUReportCategories categories;
  TKIVUReportCategory* summary = categories.Add("Summary");
  EXPECT_EQ(categories.Add("summary"), summary);
  EXPECT_EQ(categories.Count(), 1);
  EXPECT_TRUE(categories.CategoryExists("SUMMARY"));
  EXPECT_EQ(categories.IndexByName("Details"), -1);
  EXPECT_EQ(categories.ByName("Details"), nullptr);
  categories.Insert(0, "Summary");  // no name check on insert
  EXPECT_EQ(categories.Count(), 2);
}

TEST(ReportCatalogue, SortReportListMovesNamedReportsToTheFront) {
  TKIVUReportCategory category("Summary");
  for (const char* id : {"a", "b", "c", "d"}) AddReport(category, id);
  category.SortReportList({"x", "y"});
  EXPECT_EQ(IDs(category), (std::vector<std::string>{"a", "b", "c", "d"}));
  category.SortReportList({"D"});
  EXPECT_EQ(IDs(category), (std::vector<std::string>{"d", "a", "b", "c"}));
  category.SortReportList({"c", "missing", "a"});
  EXPECT_EQ(IDs(category), (std::vector<std::string>{"c", "a", "d", "b"}));
}

TEST(ReportCatalogue, PrimaryOrientationIsLandscapeUnlessPortraitWins) {
  TKIVUCalculatorReport entry(nullptr, "Gap Analysis", "GAP");
  EXPECT_EQ(entry.PrimaryOrientation(), 1);  // no reports
  TKIVUReportCategory* one = entry.Categories().Add("One");
  TKIVUReportCategory* two = entry.Categories().Add("Two");
  AddReport(*one, "p1", 0);
  AddReport(*one, "l1", 1);
  AddReport(*two, "p2", 0);
  AddReport(*two, "l2", 1);
  EXPECT_EQ(entry.PrimaryOrientation(), 1);
  AddReport(*two, "p3", 0);
  EXPECT_EQ(entry.PrimaryOrientation(), 0);
  EXPECT_EQ(entry.ReportCount(), 5);
}

TEST(ReportCatalogue, LookupsAcrossCalculatorsCategoriesAndReports) {
  TKIVUCalculatorReports all;
  TKIVUCalculatorReport* gap = all.Add(nullptr, "GAP", "Gap Analysis");
  TKIVUCalculatorReport* pay = all.Add(nullptr, "PAY", "Paycheck");
  EXPECT_EQ(gap->Description(), "Gap Analysis");
  TKIVUReportCategory* summary = gap->Categories().Add("Summary");
  TKIVUReportCategory* checks = pay->Categories().Add("Checks");
  AddReport(*summary, "GAP1", 1, "Style");
  TCalculatorReport* payReport = AddReport(*checks, "Pay1", 0, "", true);
  EXPECT_EQ(all.FindReportByID("pay1"), payReport);
  EXPECT_EQ(all.GetCalculatorByID("PAY1"), pay);
  EXPECT_EQ(all.GetRptCategoryByID("gap1"), summary);
  EXPECT_EQ(all.FindReportByID("none"), nullptr);
  EXPECT_TRUE(all.HasRadioGroups());
  EXPECT_EQ(gap->RadioGroupCount(), 1);
  EXPECT_TRUE(checks->OnlyRequiedReports());
  EXPECT_TRUE(TKIVUReportCategory("Empty").OnlyRequiedReports());
  EXPECT_FALSE(summary->OnlyRequiedReports());
  EXPECT_FALSE(summary->HasStandaloneReports());
  summary->Reports().Items(0)->PrintStandalone = true;
  EXPECT_TRUE(summary->HasStandaloneReports());
  EXPECT_TRUE(gap->RemoveReportByID("Gap1"));
  EXPECT_FALSE(gap->RemoveReportByID("Gap1"));
  EXPECT_FALSE(gap->HasReports());
  EXPECT_FALSE(all.HasRadioGroups());
}

TEST(ReportCatalogue, SameReportIDComparesNullAndTextForms) {
  struct Case {
    Variant Stored, Given;
    bool Same;
  } cases[] = {
      {Variant::Null(), Variant::Null(), true},
      {Variant("abc"), Variant::Null(), false},
      {Variant::Null(), Variant("abc"), false},
      {Variant("abc"), Variant("ABC"), true},
      {Variant::Null(), Variant(""), true},  // a Null stored ID reads as empty text
      {Variant(12), Variant("12"), true},
  };
  for (const Case& c : cases) {
    TSelectedReport report(c.Stored, true);
    EXPECT_EQ(report.SameReportID(c.Given), c.Same) << c.Stored.ToString() << " / " << c.Given.ToString();
  }
  TSelectedReports selection;
  selection.Add(Variant(7), false);
  EXPECT_EQ(selection.Items(0)->ReportIDVarType(), Variant::vkInteger);
}

}  // namespace
}  // namespace kivu
