// Filling the load-client window with 10,000 clients: the statement, the
// rows into the unbound grid, the sort by last name and the caption.
// Target: under 300 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "db/access/db_access.h"
#include "db/access/db_statement.h"
#include "db/access/db_transaction.h"
#include "datamodules/master_dm.h"
#include "db/upgrade/client_db_builder.h"
#include "shell/main/client_load.h"
#include "ui/framework/qt_ui_dispatcher.h"

namespace {

namespace fs = std::filesystem;

constexpr int kClients = 10000;

// The window's settings live in a private folder, never the user's.
QApplication& App() {
  static int argc = 1;
  static char name[] = "kivu_client_load_bench";
  static char* argv[] = {name, nullptr};
  // Never destroyed: at exit Qt's own statics may already be gone.
  static QApplication* app = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static std::string home = "/tmp/kivu-client-load-bench-XXXXXX";
    if (mkdtemp(home.data())) {
      std::atexit([] { std::error_code ec; fs::remove_all(home, ec); });
      for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR"}) {
        const std::string dir = home + "/" + name;
        fs::create_directories(dir);
        setenv(name, dir.c_str(), 1);
      }
      setenv("HOME", home.c_str(), 1);
    }
    auto* a = new QApplication(argc, argv);
    new kivu::kui::QtUiDispatcher;
    return a;
  }();
  return *app;
}

void BM_FillLoadClientWindow(benchmark::State& state) {
  App();
  const char* base = std::getenv("TMPDIR");
  const fs::path folder = fs::path(base && *base ? base : "/tmp") / ("kivu-bench-load-" + std::to_string(getpid()));
  fs::create_directories(folder / "lock");
  setenv("FIREBIRD_LOCK", (folder / "lock").c_str(), 0);
  const fs::path file = folder / kivu::kClientDatabaseFileName;
  kivu::CreateClientDatabaseFile(file.string());
  {
    kivu::TDBConnectionParams params;
    params.DatabasePath = file.string();
    kivu::TDBAccess db(params);
    db.Connect();
    auto tx = db.CreateTransaction(false);
    auto client = db.CreateDSQL(tx.get(),
                                "insert into CLIENTINFO (CLIENT_ID, FIRSTNAME, LASTNAME, SPOUSENAME, CITY, ENCRYPTED, "
                                "UPDATED_DATETIME, CREATED_DATETIME) values (:id, :first, :last, 'Pat', 'Springfield', "
                                "'F', '2024-05-06 07:08:09', '2020-01-02 03:04:05')");
    for (int id = 1; id <= kClients; ++id) {
      client->ParamByName("id").SetAsInteger(id);
      client->ParamByName("first").SetAsString("First" + std::to_string(id));
      client->ParamByName("last").SetAsString("Last" + std::to_string(id * 7919 % kClients));
      client->ExecSQL();
    }
    client.reset();
    tx->Commit();
    kivu::SetMasterDBAccess(&db);
    {
      kivu::TfrmLoadClient form;
      for (auto _ : state) {
        form.FillList();
        benchmark::DoNotOptimize(form.windowTitle());
      }
    }
    kivu::FreeMasterDM();
    kivu::SetMasterDBAccess(nullptr);
  }
  fs::remove_all(folder);
}
BENCHMARK(BM_FillLoadClientWindow)->Unit(benchmark::kMillisecond);

}  // namespace
