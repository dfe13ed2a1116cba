#include "db/schema/current_schema_template.h"

#include <cstdlib>
#include <filesystem>
#include <functional>

#include <unistd.h>

#include "db/schema/schema_description.h"
#include "db/schema/schema_texts.h"
#include "db/upgrade/client_db_builder.h"
#include "db/upgrade/db_upgrade_classes.h"

namespace kivu::test {

namespace {

namespace fs = std::filesystem;

// Every test process of a run (and later runs while the schema is unchanged)
// shares one template, named from the base schema, the expected current
// schema and the number of registered steps. It is built under a name of its
// own and renamed into place, so no process ever copies a half-built file.
std::string TemplatePath() {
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
    const std::string p = TemplatePath();
    std::error_code ec;
    if (!fs::exists(p, ec)) {
      const std::string building = p + "." + std::to_string(getpid());
      TestParams(building);  // the private lock folder
      fs::remove(building, ec);
      CreateClientDatabaseFile(building);
      fs::rename(building, p);
    }
    return p;
  }();
  fs::copy_file(path, aFilePath, fs::copy_options::overwrite_existing);
}

}  // namespace kivu::test
