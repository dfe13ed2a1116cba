#pragma once
// The adviser login at start-up, as the main window asks for it: by default
// the main data module's login, which also loads the adviser's settings.
// Tests install logins of their own.
#include <memory>
#include <string>

namespace kivu {

class TDBAccess;

struct TLoggedInAgent {
  int AgentID = 0;
  std::string LoginName;
  // ADMINRIGHTS is "T": the adviser may edit advisers and reach the developer tabs.
  bool AdminRights = false;
  // The adviser was created by this login (a new database).
  bool FirstTime = false;
};

class IAgentLogin {
public:
  virtual ~IAgentLogin() = default;
  // Without login required: the adviser with the lowest ID, creating
  // "Default" when there is none. False when no adviser matches.
  virtual bool LoginAgent(TDBAccess& aDB, bool aLoginRequired, bool aPasswordRequired, const std::string& aPassword,
                          const std::string& aUserName, TLoggedInAgent& aAgent) = 0;
};

// The main data module's login (TdmMaster::LoginAgent); the module must be
// over aDB.
class TMasterAgentLogin : public IAgentLogin {
public:
  bool LoginAgent(TDBAccess& aDB, bool aLoginRequired, bool aPasswordRequired, const std::string& aPassword,
                  const std::string& aUserName, TLoggedInAgent& aAgent) override;
};

// The login in use (not owned; null restores the main data module's).
void SetAgentLogin(IAgentLogin* aLogin);
IAgentLogin& AgentLogin();

}  // namespace kivu
