#include "datamodules/employment_history_dm.h"

#include "db/access/db_access.h"
#include "db/access/transaction_runner.h"
#include "shared/rtl/exceptions.h"

namespace kivu {

namespace {

constexpr const char* kDeleteSQL =
    "delete from EmploymentHistoryInfo where Person_Id=:Person_Id and HistoryKind_Id=:HistoryKind_Id";
constexpr const char* kExistsSQL =
    "select Person_Id, HistoryKind_Id from EmploymentHistoryInfo where Person_Id=:Person_Id and "
    "HistoryKind_Id=:HistoryKind_Id";
constexpr const char* kSelectSQL =
    "select Person_Id, HistoryKind_Id,StartingDate,EndingDate,PercentEmployed from EmploymentHistoryInfo where "
    "Person_Id=:Person_Id and HistoryKind_Id=:HistoryKind_Id";
constexpr const char* kInsertFields =
    "Person_Id,HistoryKind_Id,StartingDate,EndingDate,PercentEmployed,TemporarySvc,EmploymentHistory_Id";

void SetPersonAndKind(TDBStatement& aStatement, std::int64_t aPersonID, THistoryType aType) {
  aStatement.ParamByName("Person_Id").SetAsInteger(aPersonID);
  aStatement.ParamByName("HistoryKind_Id").SetAsInteger(static_cast<int>(aType));
}

void DeleteRows(TDBAccess& aDB, TDBTransaction* aTx, std::int64_t aPersonID, THistoryType aType) {
  auto dsql = aDB.CreateDSQL(aTx, kDeleteSQL);
  SetPersonAndKind(*dsql, aPersonID, aType);
  dsql->ExecSQL();
}

}  // namespace

TDBAccess& TdmEmploymentHistory::DB() const {
  TDBAccess* db = FDB ? FDB : DBAccess();
  if (!db) throw EKIVUException("The employment history has no client database.");
  return *db;
}

void TdmEmploymentHistory::ClearHistory(std::int64_t aPersonID, THistoryType aType) {
  TDBAccess& db = DB();
  RunInTransaction(db, false, [&](TDBTransaction* aTx) { DeleteRows(db, aTx, aPersonID, aType); });
}

bool TdmEmploymentHistory::GetHistoryExists(std::int64_t aPersonID, THistoryType aType) {
  TDBAccess& db = DB();
  bool found = false;
  RunInTransaction(db, true, [&](TDBTransaction* aTx) {
    auto c = db.CreateCursor(aTx, kExistsSQL);
    SetPersonAndKind(*c, aPersonID, aType);
    c->First();
    found = !c->Eof();
  });
  return found;
}

void TdmEmploymentHistory::GetHistory(std::int64_t aPersonID, THistoryType aType, TEmploymentHistory& aHistory) {
  aHistory.Clear();
  if (!GetHistoryExists(aPersonID, aType)) return;
  TDBAccess& db = DB();
  RunInTransaction(db, true, [&](TDBTransaction* aTx) {
    auto c = db.CreateCursor(aTx, kSelectSQL);
    SetPersonAndKind(*c, aPersonID, aType);
    for (c->Open(); !c->Eof(); c->Next()) {
      aHistory.AddTier(static_cast<TDateTime>(Trunc(c->FieldByName("StartingDate").AsDateTime())),
                       static_cast<TDateTime>(Trunc(c->FieldByName("EndingDate").AsDateTime())),
                       c->FieldByName("PercentEmployed").AsDouble());
    }
  });
}

void TdmEmploymentHistory::SetHistory(std::int64_t aPersonID, THistoryType aType,
                                      const TEmploymentHistory& aHistory) {
  TDBAccess& db = DB();
  RunInTransaction(db, false, [&](TDBTransaction* aTx) {
    DeleteRows(db, aTx, aPersonID, aType);
    auto ins = db.CreateDSQL(aTx, TDBAccess::BuildInsert("EmploymentHistoryInfo", kInsertFields));
    ins->Prepare();
    for (int i = 0; i < aHistory.Count(); ++i) {
      const TEmploymentHistoryItem& tier = aHistory.GetTier(i);
      SetPersonAndKind(*ins, aPersonID, aType);
      ins->ParamByName("StartingDate").SetAsDateTime(tier.StartDate());
      ins->ParamByName("EndingDate").SetAsDateTime(tier.EndDate());
      ins->ParamByName("PercentEmployed").SetAsDouble(tier.Percent());
      ins->ParamByName("TemporarySvc").SetAsString("F");
      ins->ParamByName("EmploymentHistory_Id").SetAsInteger(db.GeneratorValue("GEN_EMPLOYMENTHISTORY_ID", 1));
      ins->ExecSQL();
    }
  });
}

}  // namespace kivu
