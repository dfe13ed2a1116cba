#include <stdexcept>
#include <string>

#include "db/access/db_access.h"

namespace kivu::testing {

void ExecuteOnStoreFixture(const std::string& aFile, const std::string& aSQL) {
  TDBConnectionParams params;
  params.DatabasePath = aFile;
  TDBAccess db(params);
  db.Connect();
  if (!db.Connected()) throw std::runtime_error(db.Error());
  db.ExecuteSQL(aSQL, true);
}

}  // namespace kivu::testing
