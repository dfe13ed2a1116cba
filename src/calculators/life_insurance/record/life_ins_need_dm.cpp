#include "calculators/life_insurance/record/life_ins_need_dm.h"

#include "db/access/db_access.h"

namespace kivu {

namespace {
const char* const kTable = "LifeInsNeedInfo";
const char* const kGenerator = "GEN_LIFEINSNEED_ID";
}  // namespace

std::string TLifeInsNeedDM::LoadData(std::int64_t aClientID) {
  auto tx = FDB.CreateTransaction(true);
  std::string text;
  {
    auto c = FDB.CreateCursor(tx.get(), "select Data from LifeInsNeedInfo where Client_Id=:Client_Id");
    c->ParamByName("Client_Id").SetAsInteger(aClientID);
    c->Open();
    if (!c->Eof() && !c->Fields(0).IsNull()) text = c->Fields(0).AsString();
  }
  tx->Commit();
  return text;
}

void TLifeInsNeedDM::SaveData(std::int64_t aClientID, const std::string& aText) {
  auto tx = FDB.CreateTransaction(false);
  {
    auto insert = FDB.CreateDSQL(tx.get(), TDBAccess::BuildInsert(kTable, "Data,Client_Id,LifeInsNeed_Id"));
    FDB.DeleteRecord(tx.get(), kTable, "Client_Id", aClientID);
    insert->ParamByName("Data").SetAsString(aText);
    insert->ParamByName("Client_Id").SetAsInteger(aClientID);
    insert->ParamByName("LifeInsNeed_Id").SetAsInteger(FDB.GeneratorValue(kGenerator, 1));
    insert->Execute();
  }
  tx->Commit();
}

}  // namespace kivu
