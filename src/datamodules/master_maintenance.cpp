// Questions about the whole client database and the database-wide
// maintenance behind the main window's commands. Each operation has its own
// transaction; a change is committed only after all its statements ran, and
// none of them touches the open client's data sets.
#include <random>

#include "datamodules/common_names.h"
#include "datamodules/master_dm.h"
#include "datamodules/user_prompts.h"
#include "shared/diag_logger.h"

namespace kivu {

std::int64_t TdmMaster::ClientCount() { return FDBAccess->GetRecordCount(nullptr, "CLIENTINFO", ""); }

int TdmMaster::DBVersion() {
  auto tx = FDBAccess->CreateTransaction(true);
  auto c = FDBAccess->CreateCursor(tx.get(), "Select Max(Version_ID) from VersionInfo");
  c->Open();
  const int version = c->Eof() || c->Fields(0).IsNull() ? 0 : static_cast<int>(c->Fields(0).AsInteger());
  c.reset();
  tx->Commit();
  return version;
}

bool TdmMaster::CheckDBEncrypted() {
  auto tx = FDBAccess->CreateTransaction(true);
  bool found = false;
  for (const char* sql : {"select Encrypted from ClientInfo where Encrypted=:encrypted",
                          "select Encrypted from PersonInfo where Encrypted=:encrypted"}) {
    auto c = FDBAccess->CreateCursor(tx.get(), sql);
    c->ParamByName("encrypted").SetAsString("T");
    c->Open();
    found = !c->Eof();
    if (found) break;
  }
  tx->Commit();
  return found;
}

std::int64_t TdmMaster::SSNExists(const std::string& aSSN) {
  if (aSSN.empty()) return -1;
  TBusyCursorScope busy;
  auto tx = FDBAccess->CreateTransaction(true);
  auto c = FDBAccess->CreateCursor(tx.get(), "select Client_Id from ClientInfo where SSN=:ssn or Spouse_SSN=:ssn");
  c->ParamByName("ssn").SetAsString(aSSN);
  c->Open();
  const std::int64_t id = c->Eof() ? 0 : c->Fields(0).AsInteger();
  c.reset();
  tx->Commit();
  return id;
}

bool TdmMaster::HasSSNumbers() {
  TBusyCursorScope busy;
  auto tx = FDBAccess->CreateTransaction(true);
  bool found = false;
  for (const char* sql : {"select first 1 Client_Id from ClientInfo where SSN is not null and SSN<>''",
                          "select first 1 Client_Id from ClientInfo where Spouse_SSN is not null and Spouse_SSN<>''"}) {
    auto c = FDBAccess->CreateCursor(tx.get(), sql);
    c->Open();
    found = !c->Eof();
    if (found) break;
  }
  tx->Commit();
  return found;
}

void TdmMaster::EraseSSNs() {
  TBusyCursorScope busy;
  auto tx = FDBAccess->CreateTransaction(false);
  FDBAccess->CreateDSQL(tx.get(), "update Clientinfo set SSN=NULL,Spouse_SSN=NULL")->ExecSQL();
  tx->Commit();
}

void TdmMaster::ClearPersonalData() {
  TBusyCursorScope busy;
  const bool logging = IsLoggingOn();
  if (logging) DiagLogger().Send("ClearPersonalData");
  const std::vector<std::string>& firstNames = CommonFirstNames();
  const std::vector<std::string>& lastNames = CommonLastNames();
  const auto pick = [this](const std::vector<std::string>& aList) {
    std::uniform_int_distribution<std::size_t> index(0, aList.size() - 1);
    return aList[index(FRandom)];
  };
  auto tx = FDBAccess->CreateTransaction(false);
  {
    auto persons = FDBAccess->CreateDSQL(
        tx.get(), "update Personinfo set Email=:email,CellPhone=:cellphone,WorkPhone=:workphone,"
                  "WorkPhoneExt=:workphoneext,Country_Of_Res=:countryofres,Citizenship=:citizenship");
    for (const char* name : {"email", "cellphone", "workphone", "workphoneext", "countryofres", "citizenship"})
      persons->ParamByName(name).SetAsString("");
    persons->ExecSQL();
  }
  if (logging) DiagLogger().Send("Person Data Changed");
  auto clients = FDBAccess->CreateCursor(tx.get(), "select Client_Id,SpouseName,Spouse_LastName from Clientinfo");
  auto update = FDBAccess->CreateDSQL(
      tx.get(), "update Clientinfo set SSN=:ssn,Spouse_SSN=:spousessn,Address=:address,City=:city,State=:state,"
                "Zip=:zip,Fax=:fax,HomePhone=:homephone,WorkPhone=:workphone,FirstName=:firstname,"
                "LastName=:lastname,SpouseName=:spousename,Spouse_LastName=:spouselastname "
                "where Client_Id=:Client_Id");
  update->Prepare();
  for (clients->Open(); !clients->Eof(); clients->Next()) {
    for (const char* name : {"ssn", "spousessn", "address", "city", "state", "zip", "fax", "homephone", "workphone"})
      update->ParamByName(name).SetAsString("");
    update->ParamByName("firstname").SetAsString(pick(firstNames));
    update->ParamByName("lastname").SetAsString(pick(lastNames));
    // A client without a spouse name keeps none.
    const TDBField spouseName = clients->Fields(1);
    if (!spouseName.IsNull() && !spouseName.AsString().empty()) {
      update->ParamByName("spousename").SetAsString(pick(firstNames));
    } else if (spouseName.IsNull()) {
      update->ParamByName("spousename").Clear();
    } else {
      update->ParamByName("spousename").SetAsString("");
    }
    const TDBField spouseLast = clients->Fields(2);
    if (!spouseLast.IsNull() && !spouseLast.AsString().empty()) {
      update->ParamByName("spouselastname").SetAsString(pick(lastNames));
    } else if (spouseLast.IsNull()) {
      update->ParamByName("spouselastname").Clear();
    } else {
      update->ParamByName("spouselastname").SetAsString("");
    }
    update->ParamByName("Client_Id").SetAsInteger(clients->Fields(0).AsInteger());
    update->ExecSQL();
  }
  update.reset();
  clients.reset();
  if (logging) DiagLogger().Send("Client Data Changed");
  tx->Commit();
}

void TdmMaster::UpdateEveryonesSSValues(bool aClearPrevious, bool aUpdateCurrent) {
  // The previous value fills only an FRA value nobody entered yet, and only
  // the logged-in adviser's clients change; both steps apply together.
  static constexpr const char* kMyClients = " Client_Id in (select Client_Id from ClientInfo where Agent_Id=:agentid)";
  auto tx = FDBAccess->CreateTransaction(false);
  auto run = [&](const std::string& aSQL) {
    auto dsql = FDBAccess->CreateDSQL(tx.get(), aSQL + kMyClients);
    dsql->ParamByName("agentid").SetAsInteger(FAgentID);
    dsql->ExecSQL();
  };
  if (aUpdateCurrent) {
    run("update PersonInfo set SSFRAValuePresent = SSKnownValue where SSValueMethod = 2 and SSKnownValue > 0 and "
        "(SSFRAValuePresent is null or SSFRAValuePresent = 0) and");
    run("update PersonInfo set SSFRAValueFRA = SSKnownValue where SSValueMethod = 1 and SSKnownValue > 0 and "
        "(SSFRAValueFRA is null or SSFRAValueFRA = 0) and");
  }
  if (aClearPrevious) run("update PersonInfo set SSKnownValue = 0 where");
  tx->Commit();
}

}  // namespace kivu
