#include "shell/main/agent_login.h"

#include "db/access/db_access.h"
#include "db/access/db_statement.h"
#include "db/access/db_transaction.h"
#include "datamodules/master_dm.h"
#include "shared/rtl/exceptions.h"

namespace kivu {

namespace {

IAgentLogin* gLogin = nullptr;

}  // namespace

bool TMasterAgentLogin::LoginAgent(TDBAccess& aDB, bool aLoginRequired, bool aPasswordRequired,
                                   const std::string& aPassword, const std::string& aUserName,
                                   TLoggedInAgent& aAgent) {
  TdmMaster& master = GetMasterDM();
  if (&master.DBAccess() != &aDB) throw EKIVUException("The main data module works on another database.");
  const bool newDatabase = !aLoginRequired && master.AgentCount() == 0;
  if (!master.LoginAgent(aLoginRequired, aPasswordRequired, aUserName, aPassword)) return false;
  aAgent.AgentID = master.AgentID();
  aAgent.FirstTime = newDatabase;
  auto tx = aDB.CreateTransaction(true);
  auto cursor = aDB.CreateCursor(tx.get(), "select LOGINNAME,ADMINRIGHTS from AGENTINFO where AGENT_ID=:id");
  cursor->ParamByName("id").SetAsInteger(aAgent.AgentID);
  cursor->Open();
  aAgent.LoginName = cursor->Eof() ? std::string() : cursor->Fields(0).AsString();
  aAgent.AdminRights = !cursor->Eof() && cursor->Fields(1).AsBoolean();
  cursor.reset();
  tx->Commit();
  return true;
}

void SetAgentLogin(IAgentLogin* aLogin) { gLogin = aLogin; }

IAgentLogin& AgentLogin() {
  static TMasterAgentLogin master;
  return gLogin ? *gLogin : master;
}

}  // namespace kivu
