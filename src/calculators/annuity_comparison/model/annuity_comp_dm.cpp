#include "calculators/annuity_comparison/model/annuity_comp_dm.h"

#include "db/access/db_access.h"

namespace kivu {

namespace {
const char* const kTable = "AnnuityCompInfo";
const char* const kGenerator = "GEN_ANNUITYCOMP_ID";
}  // namespace

TAnnuityCompRecord TdmAnnComp::LoadClient(std::int64_t aClientID) {
  auto tx = FDB.CreateTransaction(true);
  std::string text;
  {
    auto c = FDB.CreateCursor(tx.get(), "select Data from AnnuityCompInfo where Client_Id=:Client_Id");
    c->ParamByName("Client_Id").SetAsInteger(aClientID);
    c->Open();
    if (!c->Eof() && !c->Fields(0).IsNull()) text = c->Fields(0).AsString();
  }
  tx->Commit();
  return TAnnuityCompRecord::FromText(text);
}

void TdmAnnComp::SaveClient(std::int64_t aClientID, const TAnnuityCompRecord& aRecord) {
  auto tx = FDB.CreateTransaction(false);
  {
    auto insert = FDB.CreateDSQL(tx.get(), TDBAccess::BuildInsert(kTable, "Data,Client_Id,AnnuityComp_Id"));
    FDB.DeleteRecord(tx.get(), kTable, "Client_Id", aClientID);
    insert->ParamByName("Data").SetAsString(aRecord.ToText());
    insert->ParamByName("Client_Id").SetAsInteger(aClientID);
    insert->ParamByName("AnnuityComp_Id").SetAsInteger(FDB.GeneratorValue(kGenerator, 1));
    insert->Execute();
  }
  tx->Commit();
}

}  // namespace kivu
