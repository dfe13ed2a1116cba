#pragma once
// The adviser login at start-up, as the main window asks for it: a small
// interface so the main data module's login can take its place once it
// exists. Until then the interim login below answers.
#include <memory>
#include <string>

namespace kivu {

class TDBAccess;

struct TLoggedInAgent {
  int AgentID = 0;
  std::string LoginName;
  // The adviser was created by this login (a new database).
  bool FirstTime = false;
};

class IAgentLogin {
public:
  virtual ~IAgentLogin() = default;
  // Logs in the adviser with the lowest ID, creating "Default" when there is
  // none. False when it cannot log in (a password that does not verify).
  virtual bool LoginAgent(TDBAccess& aDB, bool aLoginRequired, bool aPasswordRequired, const std::string& aPassword,
                          const std::string& aUserName, TLoggedInAgent& aAgent) = 0;
};

// The interim login: the adviser with the lowest ID of AGENTINFO, or a new
// "Default" without a password. An adviser whose stored password is not
// empty is refused, since this login cannot verify a password.
class TInterimAgentLogin : public IAgentLogin {
public:
  bool LoginAgent(TDBAccess& aDB, bool aLoginRequired, bool aPasswordRequired, const std::string& aPassword,
                  const std::string& aUserName, TLoggedInAgent& aAgent) override;
};

// The login in use (not owned; null restores the interim one).
void SetAgentLogin(IAgentLogin* aLogin);
IAgentLogin& AgentLogin();

}  // namespace kivu
