#include "reports/store/kivu_print_dm.h"

#include <gtest/gtest.h>

#include <sstream>

#include "reports/records/report_catalogue.h"
#include "report_store_env.h"
#include "settings/reports_setup.h"
#include "shared/rtl/exceptions.h"

namespace kivu {
namespace {

class PrintStore : public testing::ReportStoreEnv {};

struct Listed {
  std::string Category;
  std::vector<std::string> IDs;
  bool operator==(const Listed&) const = default;
};

std::vector<Listed> Listing(const TKIVUCalculatorReport& aEntry) {
  std::vector<Listed> listing;
  for (const TKIVUReportCategory* category : aEntry.Categories()) {
    Listed item{category->Name(), {}};
    for (const TCalculatorReport* report : category->Reports()) item.IDs.push_back(report->ReportID);
    listing.push_back(item);
  }
  return listing;
}

TEST_F(PrintStore, ListsTheVisibleReportsOfTheTypeInOrderWithTheirValuesAndIcons) {
  UseTestStore();
  TdmKIVUPrint dm;
  TKIVUCalculatorReport entry(nullptr, "Pension", "pension");
  dm.LoadDBReports(entry, {}, false, "pension");
  EXPECT_EQ(Listing(entry), (std::vector<Listed>{{"Retirement Gap", {"3001", "3002"}}, {"Income", {"3006", "3007"}}}));
  EXPECT_TRUE(dm.HasPreviewImages());

  const TCalculatorReport* summary = entry.GetReportByID("3001");
  EXPECT_EQ(summary->Caption(), "Pension Summary");
  EXPECT_EQ(summary->Orientation, 0);  // stored as 2
  EXPECT_FALSE(dm.ReportIcons().GetHasReportID("3001"));  // picture without its update mark

  const TCalculatorReport* disclosure = entry.GetReportByID("3002");
  EXPECT_EQ(disclosure->Orientation, 1);
  EXPECT_EQ(disclosure->Properties, "COVER\r\nShade=1\r\n");
  EXPECT_EQ(disclosure->ParentReportID, "3004");
  EXPECT_EQ(disclosure->RadioGroup, "Choice");
  EXPECT_EQ(disclosure->Params, "Years=5");
  EXPECT_TRUE(disclosure->PrintStandalone);
  EXPECT_TRUE(disclosure->AllowTOC);
  EXPECT_FALSE(disclosure->Required);
  EXPECT_FALSE(disclosure->IsParentReport);
  EXPECT_EQ(disclosure->ReportSource, trsDBReport);
  EXPECT_EQ(entry.GetReportByID("3006")->ParentReportID, "");
  EXPECT_DOUBLE_EQ(entry.GetReportByID("3006")->RevisedDate, EncodeDate(2026, 5, 2) + EncodeTime(10, 30, 0, 0));
  ASSERT_TRUE(dm.ReportIcons().GetHasReportID("3002"));
  EXPECT_EQ(dm.ReportIcons().GetByID("3002")->IconStream(), std::string("\x89PNG-3002", 9));
  EXPECT_EQ(dm.ReportIcons().GetByID("3002")->Orientation(), 1);
}

TEST_F(PrintStore, DebugModeListsHiddenRowsButNeverParents) {
  UseTestStore({"/debug"});
  TdmKIVUPrint dm;
  TKIVUCalculatorReport entry(nullptr, "Pension", "PENSION");
  dm.LoadDBReports(entry, {}, false, "PENSION");
  EXPECT_EQ(Listing(entry),
            (std::vector<Listed>{{"Retirement Gap", {"3003", "3001", "3002"}}, {"Income", {"3006", "3007"}}}));
}

TEST_F(PrintStore, TheWindowFilterDecidesUnlessAllReportsAreAsked) {
  UseTestStore();
  TdmKIVUPrint dm;
  std::vector<std::string> asked;
  const TReportEnableFilter filter = [&](const std::string& aType, const std::string& aCategory, std::string& aName,
                                         std::vector<std::string>& aProperties) {
    asked.push_back(aType + "/" + aCategory + "/" + aName);
    if (aName == "Pension Disclosure") {
      aName = "Pension Notes";
      EXPECT_EQ(aProperties, (std::vector<std::string>{"COVER", "Shade=1"}));
    }
    return aName != "Income Chart";
  };
  TKIVUCalculatorReport entry(nullptr, "Pension", "PENSION");
  dm.LoadDBReports(entry, filter, false, "Pension");
  EXPECT_EQ(Listing(entry), (std::vector<Listed>{{"Retirement Gap", {"3001", "3002"}}, {"Income", {"3007"}}}));
  EXPECT_EQ(entry.GetReportByID("3002")->Caption(), "Pension Notes");
  EXPECT_EQ(asked.front(), "Pension/Retirement Gap/Pension Summary {draft}");

  TKIVUCalculatorReport all(nullptr, "Pension", "PENSION");
  dm.LoadDBReports(all, filter, true, "Pension");
  EXPECT_NE(all.GetReportByID("3006"), nullptr);
}

TEST_F(PrintStore, SingleReportsExistenceAndLastUpdate) {
  UseTestStore();
  TdmKIVUPrint dm;
  std::ostringstream bytes;
  TDateTime revised = 0;
  dm.LoadDBReport(3006, bytes, revised);
  EXPECT_EQ(bytes.str(), "<report xmlns=\"urn:kivu:report:1\" name=\"3006\"/>");
  EXPECT_DOUBLE_EQ(revised, EncodeDate(2026, 5, 2) + EncodeTime(10, 30, 0, 0));
  try {
    dm.LoadDBReport(424242, bytes, revised);
    FAIL() << "no error for a missing report";
  } catch (const EReportStoreError& e) {
    EXPECT_STREQ(e.what(), "Unable to load database report. Report_ID not found [424242, 0]");
  }
  EXPECT_TRUE(dm.ReportIDExists("1443"));
  EXPECT_FALSE(dm.ReportIDExists("999"));
  EXPECT_THROW(dm.ReportIDExists("abc"), EConvertError);
  EXPECT_DOUBLE_EQ(dm.LastUpdated(), EncodeDate(2026, 5, 2) + EncodeTime(10, 30, 0, 0));
}

TEST_F(PrintStore, AStoreThatCannotBeReadGivesNoLastUpdateAndRaisesElsewhere) {
  for (const bool garbage : {false, true}) {
    const std::string file = UseTestStore();
    std::filesystem::remove(file);
    if (garbage) {
      std::string noise(64 * 1024, '\0');
      unsigned seed = 7;
      for (char& c : noise) c = static_cast<char>((seed = seed * 1103515245u + 12345u) >> 16);
      testing::WriteWholeFile(file, noise);
    }
    TdmKIVUPrint dm;
    EXPECT_EQ(dm.LastUpdated(), 0) << (garbage ? "random bytes" : "missing file");
    TKIVUCalculatorReport entry(nullptr, "Pension", "PENSION");
    EXPECT_THROW(dm.LoadDBReports(entry, {}, false, "PENSION"), EKIVUException);
    EXPECT_FALSE(entry.HasReports());
  }
}

TEST_F(PrintStore, CoverPagesAreTheRowsOfTheLandscapeDefault) {
  UseTestStore();
  TdmKIVUPrint dm;
  EXPECT_TRUE(dm.GetValidCoverID("1183", 1));
  EXPECT_FALSE(dm.GetValidCoverID("1183", 0));
  EXPECT_FALSE(dm.ValidCoverID("1443", 0));
  EXPECT_EQ(dm.GetCoverPageProp("3001"), nullptr);
  const auto cover = dm.GetCoverPageProp("1183");
  ASSERT_NE(cover, nullptr);
  EXPECT_EQ(cover->Orientation(), 1);
  EXPECT_FALSE(cover->HasIcon());

  TKIVUReportIcons icons;
  dm.GetCoverPageInfo(icons, true);
  ASSERT_EQ(icons.Count(), 1);
  EXPECT_EQ(icons.GetByID("1183")->IconStream(), "cover-picture");
  dm.GetCoverPageInfo(icons, false);
  EXPECT_FALSE(icons.GetByID("1183")->HasIcon());
}

TEST_F(PrintStore, CoverPipelineAnswersAtEveryRecordFromTheModuleAndTheSettings) {
  TMemIniFile ini;
  TReportsSetup setup(&ini);
  setup.ShowReportTitleOnCover = false;
  TdmKIVUPrint dm(&setup);
  dm.SetCoverTitle("Retirement Plan");
  dm.SetShowClientInfoOnCover(false);
  report::JitPipeline& cover = dm.plReportCover();
  EXPECT_EQ(cover.RecordCount(), report::kUnboundedRecordCount);
  for (const int index : {0, 17, 99999998}) {
    cover.SetRecordIndex(index);
    EXPECT_EQ(cover.GetFieldValue("covertitle"), Variant(std::string("Retirement Plan")));
  }
  EXPECT_EQ(cover.GetFieldValue("ShowTitle"), Variant(false));
  EXPECT_EQ(cover.GetFieldValue("ShowClientInfo"), Variant(false));
  EXPECT_EQ(cover.GetFieldValue("HasFooterLeftImage"), Variant(false));
  EXPECT_EQ(cover.GetFieldValue("CorpAddress"), Variant(std::string()));
  EXPECT_TRUE(cover.GetFieldValue("NoSuchField").IsNull());
  setup.ShowReportTitleOnCover = true;
  EXPECT_EQ(cover.GetFieldValue("ShowTitle"), Variant(true));
  dm.BeforePrint();
  EXPECT_TRUE(dm.CustomCoverImage().Empty());
  EXPECT_TRUE(cover.GetFieldAsPicture("CustomCoverImage").Empty());
  EXPECT_EQ(dm.plCalcMethodConfig().RecordCount(), 1);
  EXPECT_TRUE(dm.plCalcMethodConfig().GetFieldValue("Taxes").IsNull());
}

TEST_F(PrintStore, TableOfContentsAnswersOnlyInsideItsEntries) {
  TMemIniFile ini;
  TReportsSetup setup(&ini);
  TdmKIVUPrint dm(&setup);
  report::JitPipeline& toc = dm.plTableOfContents();
  EXPECT_EQ(toc.RecordCount(), 0);
  EXPECT_TRUE(toc.GetFieldValue("ReportName").IsNull());  // no entries assigned
  TChildReportItems items;
  items.Add(Variant(std::string("1001")), false, nullptr, "Frame", "");
  items.Add(Variant(std::string("3001")), true, nullptr, "Summary", "Retirement Gap");
  items.Add(Variant(std::string("3006")), true, nullptr, "Chart", "")->UpdatePages(4);
  dm.SetChildReports(&items);
  toc.SetRecordIndex(0);
  EXPECT_EQ(toc.GetFieldValue("ReportName"), Variant(std::string("Summary")));
  EXPECT_EQ(toc.GetFieldValue("Category"), Variant(std::string("Retirement Gap")));
  EXPECT_EQ(toc.GetFieldValue("PageDescrip"), Variant(std::string("pending")));
  toc.SetRecordIndex(1);
  EXPECT_EQ(toc.GetFieldValue("PageDescrip"), Variant(std::string("4")));
  EXPECT_EQ(toc.GetFieldValue("HasCategory"), Variant(false));
  for (const int index : {-1, 2, 3}) {
    toc.SetRecordIndex(index);
    EXPECT_TRUE(toc.GetFieldValue("ReportName").IsNull()) << index;
  }
}

}  // namespace
}  // namespace kivu
