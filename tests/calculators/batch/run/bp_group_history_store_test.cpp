// The group history sets in GroupHist: the set made on an empty table, the
// order the sets are read in, the compressed form written, the set 0, a set
// whose row is gone, and damaged data.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "calculators/batch/model/bp_gap_history_document.h"
#include "calculators/batch/model/bp_gap_summary.h"
#include "calculators/batch/run/bp_group_history_store.h"
#include "db/access/transaction_runner.h"
#include "db/schema/current_schema_template.h"
#include "shared/rtl/exceptions.h"
#include "shared/zlib_streams.h"

namespace kivu {
namespace {

class GroupHistoryStore : public test::CurrentSchemaFixture {
protected:
  int RowCount() { return std::stoi(CellText("select count(*) from GroupHist")); }
  void InsertRow(int aID, const std::string& aDescription, const std::string& aData = {}) {
    RunInTransaction(*FDB, false, [&](TDBTransaction* aTx) {
      auto sql = FDB->CreateDSQL(aTx, "insert into GroupHist (GroupHist_Id,Description,Data) values (:Id,:D,:Data)");
      sql->ParamByName("Id").SetAsInteger(aID);
      sql->ParamByName("D").SetAsString(aDescription);
      if (aData.empty()) sql->ParamByName("Data").Clear();
      else sql->ParamByName("Data").SetAsBytes(aData);
      sql->ExecSQL();
    });
  }
  static void AddSnapshots(TBPGapSummary& aSummary, std::initializer_list<int> aCounts) {
    for (int count : aCounts) aSummary.AddHistorical().SetDate(46000 + count).SetCount(count);
  }
};

TEST_F(GroupHistoryStore, AnEmptyTableGetsTheSetDefaultOnceAndSetsComeInIdOrder) {
  const TGroupHistorySets sets = LoadGroupHistorySets(*FDB);
  ASSERT_EQ(sets.size(), 1u);
  EXPECT_EQ(sets[0].Description, "Default");
  EXPECT_GT(sets[0].ID, 0);
  EXPECT_EQ(CellText("select Data from GroupHist"), "<null>");
  EXPECT_EQ(LoadGroupHistorySets(*FDB).size(), 1u);
  EXPECT_EQ(RowCount(), 1);

  InsertRow(sets[0].ID + 20, "Later");
  InsertRow(sets[0].ID + 10, "Earlier");
  const TGroupHistorySets all = LoadGroupHistorySets(*FDB);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].ID, sets[0].ID);
  EXPECT_EQ(all[1].Description, "Earlier");
  EXPECT_EQ(all[2].Description, "Later");
}

TEST_F(GroupHistoryStore, AWrittenSetIsTheCompressedHistoryDocumentAndReadsBack) {
  const int id = LoadGroupHistorySets(*FDB)[0].ID;
  TBPGapSummary summary;
  AddSnapshots(summary, {3, 5});
  EXPECT_EQ(WriteHistorySet(*FDB, summary, id), id);
  EXPECT_EQ(RowCount(), 1);

  const std::string stored = ReadStoredHistorySet(*FDB, id);
  ASSERT_GE(stored.size(), 2u);
  EXPECT_EQ(static_cast<unsigned char>(stored[0]), 0x78);
  EXPECT_EQ(static_cast<unsigned char>(stored[1]), 0xDA);
  pugi::xml_document document;
  const std::string xml = DecompressBytes(stored);
  ASSERT_TRUE(document.load_buffer(xml.data(), xml.size()));
  EXPECT_STREQ(document.document_element().name(), "GapHist");

  TBPGapSummary read;
  AddSnapshots(read, {99});
  ReadHistorySet(*FDB, read, id);
  ASSERT_EQ(read.Historical().Count(), 2);
  EXPECT_EQ(read.Historical()[1]->Count, 5);
  EXPECT_EQ(read.Historical()[1]->Date, 46005);

  // Writing again replaces the data of the same row.
  summary.Historical().Delete(0);
  WriteHistorySet(*FDB, summary, id);
  ReadHistorySet(*FDB, read, id);
  ASSERT_EQ(read.Historical().Count(), 1);
  EXPECT_EQ(read.Historical()[0]->Count, 5);
  EXPECT_EQ(RowCount(), 1);
}

TEST_F(GroupHistoryStore, TheSetZeroOrBelowReadsAndWritesNothing) {
  TBPGapSummary summary;
  AddSnapshots(summary, {1});
  EXPECT_EQ(WriteHistorySet(*FDB, summary, 0), 0);
  EXPECT_EQ(WriteHistorySet(*FDB, summary, -1), 0);
  EXPECT_EQ(RowCount(), 0);
  EXPECT_EQ(ReadStoredHistorySet(*FDB, 0), "");
  ReadHistorySet(*FDB, summary, 0);
  EXPECT_EQ(summary.Historical().Count(), 1);
}

TEST_F(GroupHistoryStore, ASetWithoutARowIsWrittenToOneNewRowThatLaterWritesKeep) {
  const int gone = LoadGroupHistorySets(*FDB)[0].ID;
  RunInTransaction(*FDB, false, [&](TDBTransaction* aTx) { FDB->DeleteRecord(aTx, "GroupHist", "GroupHist_Id", gone); });
  TBPGapSummary summary;
  AddSnapshots(summary, {1});
  EXPECT_EQ(ReadStoredHistorySet(*FDB, gone), "");

  const int made = WriteHistorySet(*FDB, summary, gone);
  EXPECT_NE(made, gone);
  EXPECT_GT(made, 0);
  EXPECT_EQ(RowCount(), 1);
  EXPECT_EQ(CellText("select Description from GroupHist"), "Default");
  AddSnapshots(summary, {2});
  EXPECT_EQ(WriteHistorySet(*FDB, summary, made), made);
  EXPECT_EQ(RowCount(), 1);
  TBPGapSummary read;
  ReadHistorySet(*FDB, read, made);
  EXPECT_EQ(read.Historical().Count(), 2);
}

TEST_F(GroupHistoryStore, NullOrDamagedDataAreReadAsNoSnapshotsOrRaise) {
  InsertRow(7, "Null");
  TBPGapSummary summary;
  AddSnapshots(summary, {4});
  ReadHistorySet(*FDB, summary, 7);
  EXPECT_EQ(summary.Historical().Count(), 0);

  TBPGapSummary good;
  AddSnapshots(good, {4});
  InsertRow(8, "Damaged", CompressedHistoricalData(good).substr(0, 12));
  AddSnapshots(summary, {6});
  EXPECT_THROW(ReadHistorySet(*FDB, summary, 8), EKIVUException);
  ASSERT_EQ(summary.Historical().Count(), 1);
  EXPECT_EQ(summary.Historical()[0]->Count, 6);
}

}  // namespace
}  // namespace kivu
