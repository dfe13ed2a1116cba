#pragma once
// The advisers of the client database (table AgentInfo) as the advisers
// editor reads and writes them: one record per adviser, and the four
// statements of the editor, each in a transaction of its own.
#include <memory>
#include <string>
#include <vector>

namespace kivu {

class TDBAccess;

struct TKIVUAgent {
  int ID = 0;
  std::string LoginName;
  std::string Password;  // the stored LoginPassword value (protected or, in an older database, clear)
  bool AdminRights = false;
  // The names the reports print for the adviser ("Prepared by", the stamp).
  std::string FirstName, LastName;
};

class TKIVUAgentList {
public:
  TKIVUAgent& Add(int aID, const std::string& aUserName, bool aAdminRights, const std::string& aPassword);
  void Clear() { FItems.clear(); }
  int Count() const { return static_cast<int>(FItems.size()); }
  const TKIVUAgent& operator[](int aIndex) const { return *FItems.at(static_cast<size_t>(aIndex)); }

private:
  std::vector<std::unique_ptr<TKIVUAgent>> FItems;
};

class TdmAgentEditor {
public:
  // Over the program's database access unless given.
  explicit TdmAgentEditor(TDBAccess* aDB = nullptr);

  void GetAgentList(TKIVUAgentList& aAgents);
  // aPassword is written as given: the caller hands over the value to store.
  // Returns the new adviser's ID.
  int AddAgent(const std::string& aLoginName, const std::string& aPassword, bool aAdminRights);
  void UpdateAgent(int aID, const std::string& aLoginName, bool aAdminRights, const std::string& aPassword);
  // The adviser's first and last name, in one transaction; a name longer
  // than the record's columns hold is refused with the user's message and
  // nothing is written.
  static constexpr int kAgentNameLength = 40;
  void UpdateAgentNames(int aID, const std::string& aFirstName, const std::string& aLastName);
  void DeleteAgent(int aID);
  // The custom plans that the database deletes with the adviser.
  int CustomPlanCount(int aID);

private:
  TDBAccess& DB();
  TDBAccess* FDB;
};

}  // namespace kivu
