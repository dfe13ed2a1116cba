// Switching the open client in a database of 10,000 clients. Target: under
// 10 ms per switch after the first open.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "db/access/db_access.h"
#include "datamodules/master_dm.h"
#include "db/upgrade/client_db_builder.h"
#include "plans/container/builtin_resources.h"
#include "plans/plan_container_builder.h"

namespace {

namespace fs = std::filesystem;

constexpr int kClients = 10000;

void BM_SwitchOpenClient(benchmark::State& state) {
  const char* base = std::getenv("TMPDIR");
  const fs::path folder = fs::path(base && *base ? base : "/tmp") / ("kivu-bench-master-" + std::to_string(getpid()));
  fs::create_directories(folder / "lock");
  setenv("FIREBIRD_LOCK", (folder / "lock").c_str(), 0);
  static const std::string library = [] {
    kivu::test::TTestPlanContainer c;
    c.AddPlan(156, "Default plan");
    return c.Build();
  }();
  kivu::RegisterBuiltInResource(kivu::kPensionDataResource, library);
  const fs::path file = folder / kivu::kClientDatabaseFileName;
  kivu::CreateClientDatabaseFile(file.string());
  {
    kivu::TDBConnectionParams params;
    params.DatabasePath = file.string();
    kivu::TDBAccess db(params);
    db.Connect();
    auto tx = db.CreateTransaction(false);
    auto client = db.CreateDSQL(tx.get(), "insert into CLIENTINFO (CLIENT_ID, FIRSTNAME, LASTNAME, ENCRYPTED) "
                                          "values (:id, :first, 'Client', 'F')");
    auto person = db.CreateDSQL(tx.get(), "insert into PERSONINFO (PERSON_ID, CLIENT_ID, PERSON_TYPE_ID, DOB, "
                                          "RETIREAGE, RETIREMONTH, PENSIONPLAN_ID) values (:id, :id, 0, '1968-06-12', 65, 6, 156)");
    for (int id = 1; id <= kClients; ++id) {
      client->ParamByName("id").SetAsInteger(id);
      client->ParamByName("first").SetAsString("Name" + std::to_string(id));
      client->ExecSQL();
      person->ParamByName("id").SetAsInteger(id);
      person->ExecSQL();
    }
    client.reset();
    person.reset();
    tx->Commit();
    kivu::TdmMaster master(db);
    master.LoadFile(1);  // the first open reads every client row
    int next = 1;
    for (auto _ : state) {
      next = next * 7919 % kClients + 1;
      master.LoadFile(next);
      benchmark::DoNotOptimize(master.ClientID());
    }
  }
  fs::remove_all(folder);
}
BENCHMARK(BM_SwitchOpenClient)->Unit(benchmark::kMillisecond);

}  // namespace
