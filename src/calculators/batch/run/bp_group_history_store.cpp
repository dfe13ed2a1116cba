#include "calculators/batch/run/bp_group_history_store.h"

#include "calculators/batch/model/bp_gap_history_document.h"
#include "calculators/batch/model/bp_gap_summary.h"
#include "db/access/db_access.h"
#include "db/access/transaction_runner.h"
#include "shared/rtl/exceptions.h"

namespace kivu {

namespace {

constexpr const char* kGroupHistTable = "GroupHist";
constexpr const char* kGroupHistGenerator = "GEN_GROUPHIST_ID";

TGroupHistorySets ReadSets(TDBAccess& aDB, TDBTransaction* aTx) {
  TGroupHistorySets sets;
  // Id order, so that "the first set" is the same on every read.
  auto cursor = aDB.CreateCursor(aTx, "select GroupHist_Id,Description from GroupHist order by GroupHist_Id");
  for (cursor->Open(); !cursor->Eof(); cursor->Next())
    sets.push_back({static_cast<int>(cursor->Fields(0).AsInteger()), cursor->Fields(1).AsString()});
  return sets;
}

int NewSetID(TDBAccess& aDB, TDBTransaction* aTx) {
  auto cursor = aDB.CreateCursor(aTx, std::string("select gen_id(") + kGroupHistGenerator + ",1) from rdb$database");
  cursor->Open();
  return static_cast<int>(cursor->Fields(0).AsInteger());
}

void InsertSet(TDBAccess& aDB, TDBTransaction* aTx, int aID, std::string_view aData) {
  auto sql = aDB.CreateDSQL(aTx, TDBAccess::BuildInsert(kGroupHistTable, "GroupHist_Id,Description,Data"));
  sql->ParamByName("GroupHist_Id").SetAsInteger(aID);
  sql->ParamByName("Description").SetAsString(kDefaultGroupHistorySet);
  if (aData.empty()) sql->ParamByName("Data").Clear();
  else sql->ParamByName("Data").SetAsBytes(std::string(aData));
  sql->ExecSQL();
}

}  // namespace

TGroupHistorySets LoadGroupHistorySets(TDBAccess& aDB) {
  TGroupHistorySets sets;
  RunInTransaction(aDB, false, [&](TDBTransaction* aTx) {
    sets = ReadSets(aDB, aTx);
    if (!sets.empty()) return;
    InsertSet(aDB, aTx, NewSetID(aDB, aTx), {});
    sets = ReadSets(aDB, aTx);
  });
  return sets;
}

std::string ReadStoredHistorySet(TDBAccess& aDB, int aSetID) {
  std::string data;
  if (aSetID <= 0) return data;
  RunInTransaction(aDB, true, [&](TDBTransaction* aTx) {
    auto cursor =
        aDB.CreateCursor(aTx, "select octet_length(Data),Data from GroupHist where GroupHist_Id=:GroupHist_Id");
    cursor->ParamByName("GroupHist_Id").SetAsInteger(aSetID);
    cursor->Open();
    if (cursor->Eof() || cursor->Fields(1).IsNull()) return;
    // The blob is fetched only when asked for: refuse an oversized one first.
    if (cursor->Fields(0).AsInteger() > static_cast<std::int64_t>(kMaxGapHistoryBytes))
      throw EKIVUException("The group history could not be read: it is too large.");
    data = cursor->Fields(1).AsBytes();
  });
  return data;
}

int WriteStoredHistorySet(TDBAccess& aDB, int aSetID, std::string_view aData) {
  if (aSetID <= 0) return 0;
  int written = aSetID;
  RunInTransaction(aDB, false, [&](TDBTransaction* aTx) {
    auto find = aDB.CreateCursor(aTx, "select GroupHist_Id from GroupHist where GroupHist_Id=:GroupHist_Id");
    find->ParamByName("GroupHist_Id").SetAsInteger(aSetID);
    find->Open();
    const bool exists = !find->Eof();
    find.reset();
    if (!exists) {
      written = NewSetID(aDB, aTx);
      InsertSet(aDB, aTx, written, aData);
      return;
    }
    auto sql = aDB.CreateDSQL(aTx, TDBAccess::BuildUpdate(kGroupHistTable, "Data", "GroupHist_Id=:GroupHist_Id"));
    if (aData.empty()) sql->ParamByName("Data").Clear();
    else sql->ParamByName("Data").SetAsBytes(std::string(aData));
    sql->ParamByName("GroupHist_Id").SetAsInteger(aSetID);
    sql->ExecSQL();
  });
  return written;
}

void ReadHistorySet(TDBAccess& aDB, TBPGapSummary& aSummary, int aSetID) {
  if (aSetID <= 0) return;
  const std::string stored = ReadStoredHistorySet(aDB, aSetID);
  if (stored.empty()) aSummary.Historical().Clear();
  else LoadCompressedHistoricalData(aSummary, stored);
}

int WriteHistorySet(TDBAccess& aDB, const TBPGapSummary& aSummary, int aSetID) {
  if (aSetID <= 0) return 0;
  return WriteStoredHistorySet(aDB, aSetID, CompressedHistoricalData(aSummary));
}

}  // namespace kivu
