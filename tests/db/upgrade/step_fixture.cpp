#include "step_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>

#include <unistd.h>

#include "db/access/db_statement.h"
#include "db/access/db_transaction.h"
#include "db/schema/schema_description.h"
#include "db/upgrade/db_upgrade_classes.h"
#include "db/access/test_database.h"
#include "shared/cmdline.h"
#include "support/build_paths.h"

namespace kivu::test {

namespace fs = std::filesystem;

TDBUpdateSource RegisteredStepsBelow(int aLimit) {
  return [aLimit](TBaseKIVUDBUpgradeClasses& aList) {
    TBaseKIVUDBUpgradeClasses all;
    TRegisteredDBUpdates::GetDBUpdates(all);
    std::vector<TDBUpgradeClass> chosen;
    for (int i = 0; i < all.Count(); ++i) {
      if (aLimit == 0 || all.Items(i).UpdateNumber < aLimit) chosen.push_back(all.Items(i));
    }
    aList.AddUpdates(chosen);
  };
}

namespace {

// Databases at the step before N, made once per run: every test process of
// this test program shares them (under a folder named from the program's
// build, so an edited step never meets a database of the old one), and
// builds a missing one from the nearest one below it.
const std::string& TemplateFolder() {
  static const std::string folder = [] {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    const auto stamp = fs::last_write_time(self, ec).time_since_epoch().count();
    const std::string key = std::to_string(std::hash<std::string>{}(
        self.string() + "|" + std::to_string(stamp) + "|" + std::to_string(fs::file_size(self, ec))));
    const fs::path root = fs::path(kivu::test::BuildTreeFolder()) / "tests" / "db" / "upgrade" / "step_templates";
    // Those of earlier builds of the program are of no more use.
    for (const auto& entry : fs::directory_iterator(root, ec)) {
      if (entry.path().filename() != key) fs::remove_all(entry.path(), ec);
    }
    fs::create_directories(root / key, ec);
    return (root / key).string();
  }();
  return folder;
}

std::string TemplateBefore(int aStep) {
  static std::map<int, std::string> known;
  auto found = known.find(aStep);
  if (found != known.end()) return found->second;
  const std::string folder = TemplateFolder();
  const auto pathOf = [&](int aBefore) { return folder + "/before" + std::to_string(aBefore) + ".fdb"; };
  const std::string path = pathOf(aStep);
  // One process builds it, from the nearest one below it made so far (looked
  // for under the lock, so a run's templates grow from each other).
  BuildSharedFileOnce(path, [&](const std::string& aBuilding) {
    std::error_code ec;
    int lower = 0;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
      const std::string name = entry.path().filename().string();
      if (name.rfind("before", 0) != 0 || entry.path().extension() != ".fdb") continue;
      const int before = std::atoi(name.c_str() + 6);
      if (before < aStep && before > lower) lower = before;
    }
    if (lower > 0) fs::copy_file(pathOf(lower), aBuilding);
    else CopyBaseSchemaDatabase(aBuilding);
    TDBAccess db(TestParams(aBuilding));
    db.Connect();
    if (!db.Connected()) throw std::runtime_error(db.Error());
    TUpdateKIVUDB runner(db, RegisteredStepsBelow(aStep));
    runner.Execute(false, {});
    db.Disconnect();
  }, folder + "/building.lock");
  known[aStep] = path;
  return path;
}

}  // namespace

void StepFixture::SetUp() {
  SetCommandLine(std::vector<std::string>{"kivu"});
  BaseSchemaFixture::SetUp();
}

void StepFixture::TearDown() { DBFixture::TearDown(); }

std::unique_ptr<TDBAccess> StepFixture::MakeInjectingAccess() {
  TDBAccessOptions options;
  options.DBMonitor = true;
  options.MonitorProc = [this](const std::string&, const std::string& aLine) {
    if (aLine.rfind("Execute: ", 0) != 0) return;
    if (!FFailOn.empty() && aLine.compare(9, FFailOn.size(), FFailOn) == 0) {
      FFailOn.clear();
      throw std::runtime_error("failure on purpose before: " + aLine);
    }
    if (FFailAfter < 0) return;
    // Only the steps' own statements fail, not the runner's bookkeeping.
    for (const char* runner : {"Execute: Alter trigger ", "Execute: Insert into VersionInfo", "Execute: ALTER PROCEDURE CLIENTINFOCHANGED"}) {
      if (aLine.rfind(runner, 0) == 0) return;
    }
    if (FFailAfter-- == 0) {
      FFailAfter = -1;
      throw std::runtime_error("failure on purpose before: " + aLine);
    }
  };
  return std::make_unique<TDBAccess>(FParams, std::move(options));
}

void StepFixture::BuildBefore(int aStep) {
  FDB.reset();
  const std::string source = TemplateBefore(aStep);
  fs::remove(FPath);
  fs::copy_file(source, FPath);
  FDB = MakeInjectingAccess();
  ConnectOrFail();
}

bool StepFixture::RunThrough(int aLast, bool aCheckAll) {
  TUpdateKIVUDB runner(*FDB, RegisteredStepsBelow(aLast + 1));
  return runner.Execute(aCheckAll, {});
}

void StepFixture::Exec(const std::string& aSQL) { FDB->ExecuteSQL(aSQL, true); }

namespace {

template <class TRead>
auto ReadFirst(TDBAccess& aDB, const std::string& aSQL, TRead aRead) {
  auto c = aDB.CreateCursor(nullptr, aSQL);
  c->Open();
  auto value = aRead(*c);
  c.reset();
  TDBTransaction& tx = aDB.IBConn().DefaultTransaction();
  if (tx.InTransaction()) tx.Commit();
  return value;
}

}  // namespace

std::string StepFixture::Text(const std::string& aSQL) {
  return ReadFirst(*FDB, aSQL, [](TDBCursor& c) -> std::string {
    if (c.Eof()) return "<none>";
    return c.Fields(0).IsNull() ? "<null>" : c.Fields(0).AsString();
  });
}

double StepFixture::Number(const std::string& aSQL) {
  return ReadFirst(*FDB, aSQL, [](TDBCursor& c) { return c.Eof() || c.Fields(0).IsNull() ? -1.0 : c.Fields(0).AsDouble(); });
}

std::int64_t StepFixture::Integer(const std::string& aSQL) {
  return ReadFirst(*FDB, aSQL,
                   [](TDBCursor& c) -> std::int64_t { return c.Eof() || c.Fields(0).IsNull() ? -1 : c.Fields(0).AsInteger(); });
}

std::string StepFixture::SchemaText() { return TSchemaDescription::FromDatabase(*FDB).ToText(); }

std::int64_t StepFixture::AddClient(const std::string& aLastName) {
  auto ins = FDB->CreateDSQL(nullptr, "insert into ClientInfo (LASTNAME) values (:LastName)");
  ins->ParamByName("LastName").SetAsString(aLastName);
  ins->Execute();
  ins.reset();
  FDB->IBConn().DefaultTransaction().Commit();
  return Integer("select max(Client_ID) from ClientInfo");
}

std::int64_t StepFixture::AddPerson(std::int64_t aClient, int aType, const std::string& aColumns,
                                    const std::string& aValues) {
  Exec("insert into PersonInfo (CLIENT_ID, PERSON_TYPE_ID" + aColumns + ") values (" + std::to_string(aClient) + ", " +
       std::to_string(aType) + aValues + ")");
  return Integer("select max(Person_ID) from PersonInfo");
}

std::string StepFixture::FieldSource(const std::string& aTable, const std::string& aField) {
  auto c = FDB->CreateCursor(nullptr, "select RDB$FIELD_SOURCE from RDB$RELATION_FIELDS where RDB$RELATION_NAME = :T "
                                      "and RDB$FIELD_NAME = :F");
  c->ParamByName("T").SetAsString(aTable);
  c->ParamByName("F").SetAsString(aField);
  c->Open();
  const std::string source = c->Eof() ? "<none>" : c->Fields(0).AsString();
  c.reset();
  FDB->IBConn().DefaultTransaction().Commit();
  const auto end = source.find_last_not_of(' ');
  return end == std::string::npos ? source : source.substr(0, end + 1);
}

std::string StepFixture::SchemaWithoutTriggerStates() {
  std::string text = SchemaText();
  for (const std::string state : {" INACTIVE\n", " ACTIVE\n"}) {
    for (std::size_t at; (at = text.find(state)) != std::string::npos;) text.replace(at, state.size(), "\n");
  }
  return text;
}

void StepFixture::CheckEveryStop(int aStep, const std::function<void()>& aSeed,
                                 const std::function<std::string()>& aData, int aStride) {
  BuildBefore(aStep);
  aSeed();
  ASSERT_TRUE(RunThrough(aStep));
  const std::string schema = SchemaWithoutTriggerStates();
  const std::string data = aData();
  for (int passing = 0;; passing += aStride) {
    BuildBefore(aStep);
    aSeed();
    FailAfter(passing);
    bool stopped = false;
    try {
      RunThrough(aStep);
    } catch (const std::exception&) {
      stopped = true;
    }
    NoFailure();
    if (!stopped) break;
    FDB->SetConnected(false);
    FDB->SetConnected(true);
    ASSERT_NO_THROW(RunThrough(aStep)) << "step " << aStep << " stopped after " << passing;
    EXPECT_EQ(SchemaWithoutTriggerStates(), schema) << "step " << aStep << " stopped after " << passing;
    EXPECT_EQ(aData(), data) << "step " << aStep << " stopped after " << passing;
    EXPECT_EQ(Integer("select count(*) from VERSIONINFO where VERSION_ID = " + std::to_string(aStep)), 1);
    ASSERT_LT(passing, 400) << "step " << aStep << " never completes";
  }
}

}  // namespace kivu::test
