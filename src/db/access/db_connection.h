#pragma once
// One attachment to a Firebird database, with its default transaction.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "db/access/db_monitor.h"

namespace kivu {

class TDBTransaction;
namespace fb { struct TAttachment; }

// Facts the engine reports about an open database.
struct TDBInfo {
  std::string FileName;
  std::string SiteName;
  std::string ServerVersion;   // e.g. "LI-V3.0.11.33637 Firebird 3.0"
  std::string FirebirdVersion; // major.minor, e.g. "3.0"
  int ODSMajor = 0;
  int ODSMinor = 0;
  int PageSize = 0;
  int Dialect = 0;
  bool ReadOnly = false;
  std::int64_t Allocation = 0;  // allocated pages
  int ForcedWrites = 0;
  std::vector<std::string> Users;  // one entry per attachment
};

// The facts of a database-info reply. Every length in it is checked against
// the reply's end: an item that runs past it ends the reading.
TDBInfo ParseDatabaseInfo(const char* aData, std::size_t aSize);

class TDBConnection {
public:
  TDBConnection();
  ~TDBConnection();
  TDBConnection(const TDBConnection&) = delete;
  TDBConnection& operator=(const TDBConnection&) = delete;

  // "host:path", "host/port:path" or a plain path (embedded engine).
  const std::string& DatabaseName() const;
  void SetDatabaseName(const std::string& aName);
  void SetUserName(const std::string& aUser);
  const std::string& UserName() const;
  void SetPassword(const std::string& aPassword);
  const std::string& Password() const;
  void SetRole(const std::string& aRole);
  const std::string& Role() const;
  void SetCharSet(const std::string& aCharSet);
  const std::string& CharSet() const;
  void SetMonitor(std::shared_ptr<TDBMonitor> aMonitor);

  // Raises EDBError on failure. Disconnect rolls back every transaction that
  // is still open on the connection.
  void Connect();
  void Disconnect();
  bool Connected() const;

  // Creates a new database file with the given dialect and page size and
  // leaves the connection attached to it.
  void CreateDatabase(int aDialect = 1, int aPageSize = 4096);
  // Whether the database file is written through to the disk at every
  // commit (on by default). Set on the database file for every later
  // attachment; the connection must be able to attach exclusively enough
  // to change it (its owner or SYSDBA). Leaves the connection detached.
  void SetForcedWrites(bool aOn);

  // The connection's own read-write transaction (started on first use).
  TDBTransaction& DefaultTransaction();
  TDBInfo Info() const;

  // Internal: the shared attachment state used by transactions and statements.
  const std::shared_ptr<fb::TAttachment>& Attachment() const { return FAttachment; }

private:
  std::shared_ptr<fb::TAttachment> FAttachment;
  std::unique_ptr<TDBTransaction> FDefaultTransaction;
};

}  // namespace kivu
