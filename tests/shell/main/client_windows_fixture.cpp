#include "client_windows_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>

#include <unistd.h>

#include "db/access/db_statement.h"
#include "db/access/db_transaction.h"
#include "db/schema/current_schema_template.h"
#include "db/schema/schema_description.h"
#include "db/schema/schema_texts.h"
#include "db/upgrade/db_upgrade_classes.h"
#include "db/access/test_database.h"

namespace kivu::test {

namespace {

namespace fs = std::filesystem;

// Named like the current-schema template, so a schema change builds a new one.
std::string TemplatePath() {
  const char* base = std::getenv("TMPDIR");
  const std::string folder = base && *base ? base : "/tmp";
  TBaseKIVUDBUpgradeClasses steps;
  TRegisteredDBUpdates::GetDBUpdates(steps);
  const std::string key = BaseSchemaScript() + "\n" + ExpectedSchema().ToText() + "\n" +
                          std::to_string(steps.Count()) + "\nclient lists 2";
  return folder + "/kivu-client-lists-" + std::to_string(getuid()) + "-" +
         std::to_string(std::hash<std::string>{}(key)) + ".fdb";
}

std::string LastName(int aID) {
  static const std::map<int, std::string> names = {
      {fcOpen, "Open"},       {fcSmith, "Smith"},     {fcSmithers, "SMITHERS"}, {fcSmithson, "smithson"},
      {fcASmith, "Asmith"},   {fcSmyth, "Smyth"},     {fc50Percent, "50% Club"}, {fc50x, "50x Club"},
      {fc500, "500 Club"},    {fc5Percent, "5% Club"}, {fcAUnderscoreB, "a_b"},   {fcAxb, "axb"},
      {fcStarStar, "St*r"},   {fcStar, "Star"}};
  auto it = names.find(aID);
  if (it != names.end()) return it->second;
  char text[32];
  std::snprintf(text, sizeof text, "Zeller%04d", aID);
  return text;
}

void Fill(TDBAccess& aDB) {
  auto tx = aDB.CreateTransaction(false);
  auto client = aDB.CreateDSQL(tx.get(),
                               "insert into CLIENTINFO (CLIENT_ID, FIRSTNAME, LASTNAME, SPOUSENAME, SSN, ENCRYPTED, "
                               "CREATED_DATETIME, UPDATED_DATETIME) values (:Id, :First, :Last, :Spouse, :SSN, 'F', "
                               ":Created, :Updated)");
  for (int id = 1; id <= kFixtureClientCount; ++id) {
    char first[32];
    std::snprintf(first, sizeof first, "First%04d", id);
    char ssn[16];
    std::snprintf(ssn, sizeof ssn, "%03d-45-%04d", id % 1000, id);
    client->ParamByName("Id").SetAsInteger(id);
    client->ParamByName("First").SetAsString(first);
    client->ParamByName("Last").SetAsString(LastName(id));
    client->ParamByName("Spouse").SetAsString(id % 2 ? "Pat" : "");
    client->ParamByName("SSN").SetAsString(ssn);
    client->ParamByName("Created").SetAsDateTime(45000 + id / 10.0);
    client->ParamByName("Updated").SetAsDateTime(45500 + id / 10.0);
    client->ExecSQL();
  }
  client.reset();
  const auto run = [&](const std::string& aSQL) { aDB.CreateDSQL(tx.get(), aSQL)->ExecSQL(); };
  // The keys were given: the generator goes past them, as the insert
  // trigger would have moved it.
  run("set generator GEN_CLIENT_ID to " + std::to_string(kFixtureClientCount));
  run("insert into GROUPINFO (GROUP_ID, GROUP_NAME, GROUP_DATE) values (1, 'Alpha', '2024-01-02 10:00:00')");
  run("insert into GROUPINFO (GROUP_ID, GROUP_NAME, GROUP_DATE) values (2, 'Beta', '2024-02-03 11:00:00')");
  run("insert into GROUPINFO (GROUP_ID, GROUP_NAME, GROUP_DATE) values (3, 'Gamma', '2024-03-04 12:00:00')");
  for (auto [group, id] : {std::pair{1, 1}, {1, 30}, {1, 31}, {1, 32}, {2, 1}, {2, 33}, {3, 34}})
    run("insert into CLIENTGROUPLIST (GROUP_ID, CLIENT_ID) values (" + std::to_string(group) + ", " +
        std::to_string(id) + ")");
  run("insert into EMPLOYERINFO (EMPLOYER_ID, EMPLOYER_NAME) values (1, 'Acme')");
  run("insert into EMPLOYERINFO (EMPLOYER_ID, EMPLOYER_NAME) values (2, 'Borg')");
  // Persons: 100 + client for the client, 200 + client for a spouse.
  for (auto [person, id, type] : {std::tuple{130, 30, 0}, {231, 31, 1}, {131, 31, 0}, {132, 32, 0}, {135, 35, 0}})
    run("insert into PERSONINFO (PERSON_ID, CLIENT_ID, PERSON_TYPE_ID) values (" + std::to_string(person) + ", " +
        std::to_string(id) + ", " + std::to_string(type) + ")");
  int paycheck = 1;
  for (auto [person, employer] : {std::pair{130, 1}, {130, 1}, {130, 1}, {231, 1}, {135, 1}, {132, 2}})
    run("insert into PAYCHECKINFO (PAYCHECK_ID, PERSON_ID, EMPLOYER_ID) values (" + std::to_string(paycheck++) + ", " +
        std::to_string(person) + ", " + std::to_string(employer) + ")");
  tx->Commit();
}

}  // namespace

void CopyClientListDatabase(const std::string& aFilePath) {
  static const std::string path = [] {
    const std::string p = TemplatePath();
    BuildSharedFileOnce(p, [](const std::string& aBuilding) {
      CopyCurrentSchemaDatabase(aBuilding);
      TDBAccess db(TestParams(aBuilding));
      db.Connect();
      if (!db.Connected()) throw std::runtime_error("client list template: " + db.Error());
      Fill(db);
      db.Disconnect();
    });
    return p;
  }();
  fs::copy_file(path, aFilePath, fs::copy_options::overwrite_existing);
}

}  // namespace kivu::test
