#include "datamodules/agent_editor_dm.h"

#include "db/access/db_access.h"
#include "db/access/db_statement.h"
#include "db/access/db_transaction.h"
#include "shared/rtl/exceptions.h"

namespace kivu {

TKIVUAgent& TKIVUAgentList::Add(int aID, const std::string& aUserName, bool aAdminRights,
                                const std::string& aPassword) {
  auto agent = std::make_unique<TKIVUAgent>();
  agent->ID = aID;
  agent->LoginName = aUserName;
  agent->AdminRights = aAdminRights;
  agent->Password = aPassword;
  FItems.push_back(std::move(agent));
  return *FItems.back();
}

TdmAgentEditor::TdmAgentEditor(TDBAccess* aDB) : FDB(aDB) {}

TDBAccess& TdmAgentEditor::DB() {
  TDBAccess* db = FDB ? FDB : DBAccess();
  if (!db) throw EKIVUException("There is no client database to edit the advisers of.");
  return *db;
}

void TdmAgentEditor::GetAgentList(TKIVUAgentList& aAgents) {
  aAgents.Clear();
  auto tx = DB().CreateTransaction(true);
  {
    auto c = DB().CreateCursor(tx.get(), "select Agent_Id,Loginname,Loginpassword,AdminRights,FirstName,LastName from AgentInfo order by Agent_Id");
    for (c->Open(); !c->Eof(); c->Next()) {
      TKIVUAgent& agent = aAgents.Add(static_cast<int>(c->Fields(0).AsInteger()), c->Fields(1).AsString(),
                                      c->Fields(3).AsBoolean(), c->Fields(2).AsString());
      agent.FirstName = c->Fields(4).IsNull() ? std::string() : c->Fields(4).AsString();
      agent.LastName = c->Fields(5).IsNull() ? std::string() : c->Fields(5).AsString();
    }
  }
  tx->Commit();
}

int TdmAgentEditor::AddAgent(const std::string& aLoginName, const std::string& aPassword, bool aAdminRights) {
  auto tx = DB().CreateTransaction(false);
  int id = 0;
  {
    auto insert = DB().CreateDSQL(tx.get(), TDBAccess::BuildInsert("AgentInfo", "Loginname,Loginpassword,AdminRights"));
    insert->ParamByName("Loginname").SetAsString(aLoginName);
    insert->ParamByName("Loginpassword").SetAsString(aPassword);
    insert->ParamByName("AdminRights").SetAsBoolean(aAdminRights);
    insert->Execute();
    // The trigger gave the key; login names are unique, the newest row is this one.
    auto c = DB().CreateCursor(tx.get(), "select max(Agent_Id) from AgentInfo where Loginname=:name");
    c->ParamByName("name").SetAsString(aLoginName);
    c->Open();
    id = c->Eof() || c->Fields(0).IsNull() ? 0 : static_cast<int>(c->Fields(0).AsInteger());
  }
  tx->Commit();
  return id;
}

void TdmAgentEditor::UpdateAgent(int aID, const std::string& aLoginName, bool aAdminRights,
                                 const std::string& aPassword) {
  auto tx = DB().CreateTransaction(false);
  {
    auto update = DB().CreateDSQL(
        tx.get(), TDBAccess::BuildUpdate("AgentInfo", "Loginname,LoginPassword,AdminRights", "Agent_Id=:id"));
    update->ParamByName("Loginname").SetAsString(aLoginName);
    update->ParamByName("LoginPassword").SetAsString(aPassword);
    update->ParamByName("AdminRights").SetAsBoolean(aAdminRights);
    update->ParamByName("id").SetAsInteger(aID);
    update->Execute();
  }
  tx->Commit();
}

void TdmAgentEditor::UpdateAgentNames(int aID, const std::string& aFirstName, const std::string& aLastName) {
  // The database would cut or refuse a longer name; the user is told first.
  for (const auto& [what, name] : {std::pair{"first", &aFirstName}, std::pair{"last", &aLastName}})
    if (name->size() > static_cast<size_t>(kAgentNameLength))
      throw EKIVUException("The adviser's " + std::string(what) + " name \"" + *name + "\" is too long: it can have at most " +
                           std::to_string(kAgentNameLength) + " characters.");
  auto tx = DB().CreateTransaction(false);
  {
    auto update = DB().CreateDSQL(tx.get(), TDBAccess::BuildUpdate("AgentInfo", "FirstName,LastName", "Agent_Id=:id"));
    update->ParamByName("FirstName").SetAsString(aFirstName);
    update->ParamByName("LastName").SetAsString(aLastName);
    update->ParamByName("id").SetAsInteger(aID);
    update->Execute();
  }
  tx->Commit();
}

void TdmAgentEditor::DeleteAgent(int aID) {
  auto tx = DB().CreateTransaction(false);
  DB().DeleteRecord(tx.get(), "AgentInfo", "Agent_Id", aID);
  tx->Commit();
}

int TdmAgentEditor::CustomPlanCount(int aID) {
  auto tx = DB().CreateTransaction(true);
  int count = 0;
  {
    auto c = DB().CreateCursor(tx.get(), "select count(*) from CustomPlanInfo where Agent_Id=:id");
    c->ParamByName("id").SetAsInteger(aID);
    c->Open();
    count = c->Eof() ? 0 : static_cast<int>(c->Fields(0).AsInteger());
  }
  tx->Commit();
  return count;
}

}  // namespace kivu
