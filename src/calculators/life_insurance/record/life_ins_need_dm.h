#pragma once
// Reads and writes a client's row of LifeInsNeedInfo, whose Data holds the
// calculator's INI text. A save deletes the client's rows and inserts the
// new text under a new key, so a client has at most one row.
#include <cstdint>
#include <string>

namespace kivu {

class TDBAccess;

class TLifeInsNeedDM {
public:
  explicit TLifeInsNeedDM(TDBAccess& aDB) : FDB(aDB) {}
  // The client's text; empty when the client has no row.
  std::string LoadData(std::int64_t aClientID);
  void SaveData(std::int64_t aClientID, const std::string& aText);

private:
  TDBAccess& FDB;
};

}  // namespace kivu
