#include "db/schema/base_schema_template.h"

#include <cstdlib>
#include <filesystem>
#include <functional>

#include <unistd.h>

#include "db/access/db_access.h"
#include "db/access/test_database.h"
#include "db/schema/base_schema.h"
#include "db/schema/schema_texts.h"

namespace kivu::test {

namespace {

namespace fs = std::filesystem;

// The template is kept in the temporary folder under a name made from the
// base schema's text, so every test process of a run (and later runs while
// the text is unchanged) shares one, built by the first that needs it.
std::string TemplatePath() {
  const char* base = std::getenv("TMPDIR");
  const std::string folder = base && *base ? base : "/tmp";
  const std::size_t hash = std::hash<std::string>{}(BaseSchemaScript());
  return folder + "/kivu-base-schema-" + std::to_string(getuid()) + "-" + std::to_string(hash) + "-async.fdb";
}

void BuildTemplate(const std::string& aBuilding) {
  const TDBConnectionParams params = TestParams(aBuilding);
  CreateTestDatabase(params);
  TDBAccess db(params);
  db.Connect();
  if (!db.Connected()) throw std::runtime_error("template database: " + db.Error());
  ApplyBaseSchema(db);
  db.Disconnect();
}

}  // namespace

void CopyBaseSchemaDatabase(const std::string& aFilePath) {
  static const std::string path = [] {
    const std::string p = TemplatePath();
    BuildSharedFileOnce(p, BuildTemplate);
    return p;
  }();
  fs::copy_file(path, aFilePath, fs::copy_options::overwrite_existing);
}

}  // namespace kivu::test
