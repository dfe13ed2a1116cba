#include "calculators/college_funding/model/college_types_table.h"

#include <vector>

#include "db/access/db_access.h"
#include "db/access/transaction_runner.h"

namespace kivu {

namespace {
const char* const kTable = "CollegeTypes";
const char* const kFields = "Visible,CollegeTypeName,AnnualCost";
}  // namespace

void LoadCollegeTypesTable(TDBAccess& aDB, TCollegeTypes& aTypes) {
  RunInTransaction(aDB, true, [&](TDBTransaction* aTx) {
    auto cursor = aDB.CreateCursor(aTx, "select CollegeType_Id,CollegeTypeName,Visible,AnnualCost from CollegeTypes");
    for (cursor->Open(); !cursor->Eof(); cursor->Next()) {
      const int id = static_cast<int>(cursor->FieldByName("CollegeType_Id").AsInteger());
      const Currency cost = cursor->FieldByName("AnnualCost").AsCurrency();
      if (id <= 100 || cost <= Currency(-1)) continue;
      aTypes.Add(id, cursor->FieldByName("CollegeTypeName").AsString(), cost,
                 cursor->FieldByName("Visible").AsString() == "T");
      aTypes.StoredIDs().insert(id);
    }
  });
}

void SaveCollegeTypesTable(TDBAccess& aDB, TCollegeTypes& aTypes) {
  RunInTransaction(aDB, false, [&](TDBTransaction* aTx) {
    const std::string insert = TDBAccess::BuildInsert(kTable, std::string(kFields) + ",CollegeType_Id");
    const std::string update = TDBAccess::BuildUpdate(kTable, kFields, "CollegeType_Id=:CollegeType_Id");
    std::vector<int> inserted;
    for (TCollegeType& type : aTypes) {
      if (type.IsInternal()) continue;
      const bool isNew = type.IsNew() || type.ID() <= 100;
      if (isNew) type.SetID(static_cast<int>(aDB.GeneratorValue("GEN_COLLEGETYPE_ID", 1)));
      auto sql = aDB.CreateDSQL(aTx, isNew ? insert : update);
      sql->ParamByName("CollegeType_Id").SetAsInteger(type.ID());
      sql->ParamByName("Visible").SetAsString(type.Visible() ? "T" : "F");
      sql->ParamByName("CollegeTypeName").SetAsString(type.Name());
      sql->ParamByName("AnnualCost").SetAsCurrency(type.AnnualCost());
      sql->ExecSQL();
      if (isNew) inserted.push_back(type.ID());
    }
    // Only the rows this run knew of may go: a row another adviser added
    // since the list was loaded, or any row when it never was, stays.
    std::vector<std::int64_t> removed;
    auto stored = aDB.CreateCursor(aTx, "select CollegeType_Id from CollegeTypes where CollegeType_Id >= 100");
    for (stored->Open(); !stored->Eof(); stored->Next()) {
      const int id = static_cast<int>(stored->FieldByName("CollegeType_Id").AsInteger());
      if (!aTypes.IDExists(id) && aTypes.StoredIDs().count(id)) removed.push_back(id);
    }
    stored->Close();
    if (!removed.empty()) aDB.DeleteRecords(aTx, kTable, "CollegeType_Id", removed);
    for (std::int64_t id : removed) aTypes.StoredIDs().erase(static_cast<int>(id));
    for (int id : inserted) aTypes.StoredIDs().insert(id);
  });
}

}  // namespace kivu
