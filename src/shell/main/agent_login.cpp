#include "shell/main/agent_login.h"

#include "db/access/db_access.h"
#include "db/access/db_statement.h"
#include "db/access/db_transaction.h"

namespace kivu {

namespace {

IAgentLogin* gLogin = nullptr;

}  // namespace

bool TInterimAgentLogin::LoginAgent(TDBAccess& aDB, bool, bool, const std::string&, const std::string&,
                                    TLoggedInAgent& aAgent) {
  auto tx = aDB.CreateTransaction(false);
  auto cursor = aDB.CreateCursor(tx.get(),
                                 "Select first 1 AGENT_ID, LOGINNAME, LOGINPASSWORD from AGENTINFO order by AGENT_ID");
  cursor->First();
  if (!cursor->Eof()) {
    aAgent.AgentID = static_cast<int>(cursor->FieldByName("AGENT_ID").AsInteger());
    aAgent.LoginName = cursor->FieldByName("LOGINNAME").AsString();
    const std::string password = cursor->FieldByName("LOGINPASSWORD").AsString();
    cursor->Close();
    tx->Commit();
    aAgent.FirstTime = false;
    return password.empty();
  }
  cursor->Close();
  const std::int64_t id = aDB.GeneratorValue("GEN_AGENT_ID", 1);
  auto insert = aDB.CreateDSQL(tx.get(),
                               "Insert into AGENTINFO(AGENT_ID, FIRSTNAME, LASTNAME, LOGINNAME, LOGINPASSWORD, ADMINRIGHTS)\r"
                               "values (:ID, 'Default', 'Agent', 'Default', '', 'T')");
  insert->ParamByName("ID").SetAsInteger(id);
  insert->Execute();
  tx->Commit();
  aAgent.AgentID = static_cast<int>(id);
  aAgent.LoginName = "Default";
  aAgent.FirstTime = true;
  return true;
}

void SetAgentLogin(IAgentLogin* aLogin) { gLogin = aLogin; }

IAgentLogin& AgentLogin() {
  static TInterimAgentLogin interim;
  return gLogin ? *gLogin : interim;
}

}  // namespace kivu
