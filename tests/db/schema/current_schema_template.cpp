#include "db/schema/current_schema_template.h"

#include <cstdlib>
#include <filesystem>
#include <functional>

#include <unistd.h>

#include "db/schema/schema_description.h"
#include "db/schema/schema_texts.h"
#include "db/upgrade/client_db_builder.h"
#include "db/upgrade/db_upgrade_classes.h"
#include "db/access/test_database.h"

namespace kivu::test {

namespace {

namespace fs = std::filesystem;

// Every test process of a run (and later runs while the schema is unchanged)
// shares one template, named from the base schema, the expected current
// schema and the number of registered steps, built by the first that needs it.
std::string CurrentTemplatePath() {
  const char* base = std::getenv("TMPDIR");
  const std::string folder = base && *base ? base : "/tmp";
  TBaseKIVUDBUpgradeClasses steps;
  TRegisteredDBUpdates::GetDBUpdates(steps);
  const std::string key =
      BaseSchemaScript() + "\n" + ExpectedSchema().ToText() + "\n" + std::to_string(steps.Count());
  return folder + "/kivu-current-schema-" + std::to_string(getuid()) + "-" +
         std::to_string(std::hash<std::string>{}(key)) + ".fdb";
}

}  // namespace

void CopyCurrentSchemaDatabase(const std::string& aFilePath) {
  static const std::string path = [] {
    const std::string p = CurrentTemplatePath();
    BuildSharedFileOnce(p, [](const std::string& aBuilding) {
      TestParams(aBuilding);  // the private lock folder
      CreateClientDatabaseFile(aBuilding);
    });
    return p;
  }();
  fs::copy_file(path, aFilePath, fs::copy_options::overwrite_existing);
}

}  // namespace kivu::test
