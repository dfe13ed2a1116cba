#include "support/batch_client_database.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>

#include <unistd.h>

#include "db/access/db_access.h"
#include "db/schema/schema_description.h"
#include "db/schema/schema_texts.h"
#include "db/upgrade/db_upgrade_classes.h"
#include "db/access/test_database.h"

namespace kivu::test {

namespace {

namespace fs = std::filesystem;

// Named from the schema and the options, so a change of either builds anew.
std::string TemplatePath(const TBatchClientOptions& aOptions) {
  const char* base = std::getenv("TMPDIR");
  const std::string folder = base && *base ? base : "/tmp";
  TBaseKIVUDBUpgradeClasses steps;
  TRegisteredDBUpdates::GetDBUpdates(steps);
  const std::string key = BaseSchemaScript() + "\n" + ExpectedSchema().ToText() + "\n" +
                          std::to_string(steps.Count()) + "\nbatch clients 1 " + BatchClientOptionsKey(aOptions);
  return folder + "/kivu-batch-clients-" + std::to_string(getuid()) + "-" +
         std::to_string(std::hash<std::string>{}(key)) + ".fdb";
}

}  // namespace

TBatchClientPopulation CopyBatchClientDatabase(const std::string& aFilePath, const TBatchClientOptions& aOptions) {
  static std::map<std::string, std::string> built;  // options key -> template
  const std::string key = BatchClientOptionsKey(aOptions);
  auto it = built.find(key);
  if (it == built.end()) {
    const std::string p = TemplatePath(aOptions);
    BuildSharedFileOnce(p, [&aOptions](const std::string& aBuilding) {
      CopyCurrentSchemaDatabase(aBuilding);
      TDBAccess db(TestParams(aBuilding));
      db.Connect();
      if (!db.Connected()) throw std::runtime_error("batch client template: " + db.Error());
      GenerateBatchClients(db, aOptions);
      db.Disconnect();
    });
    it = built.emplace(key, p).first;
  }
  fs::copy_file(it->second, aFilePath, fs::copy_options::overwrite_existing);
  return MakeBatchClientPopulation(aOptions);
}

}  // namespace kivu::test
