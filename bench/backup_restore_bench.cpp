// The verified backup and the verified restore of a 1,000-client database
// in the embedded engine, with and without a password. Each step's time is
// reported as a counter (seconds), with the peak memory above the
// program's base. Targets: each job within 20 s on one core, peak memory
// under 100 MiB above the base (files are streamed, never held whole).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <thread>

#include <sys/resource.h>
#include <unistd.h>

#include "data/backup_journal.h"
#include "data/fb_backup_restore.h"
#include "db/access/db_access.h"
#include "db/access/db_connection.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

fs::path BenchFolder() {
  const char* base = std::getenv("TMPDIR");
  const fs::path folder = fs::path(base && *base ? base : "/tmp") / ("kivu-bench-backup-" + std::to_string(getpid()));
  fs::create_directories(folder / "lock");
  setenv("FIREBIRD_LOCK", (folder / "lock").c_str(), 0);
  return folder;
}

double PeakMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

kivu::TDBConnectionParams Embedded(const std::string& aFile) {
  kivu::TDBConnectionParams p;
  p.DatabasePath = aFile;
  p.UserName = "SYSDBA";
  return p;
}

// A client database of aClients clients, each with two persons, twelve
// income rows and a page of notes.
void MakeClientDatabase(const std::string& aFile, int aClients) {
  {
    kivu::TDBConnection create;
    create.SetDatabaseName(aFile);
    create.SetUserName("SYSDBA");
    create.CreateDatabase(3, 8192);
    create.Disconnect();
  }
  kivu::TDBAccess db(Embedded(aFile));
  db.Connect();
  db.ExecuteScript(R"(
create table CLIENTINFO (CLIENT_ID integer not null primary key, FIRSTNAME varchar(40), LASTNAME varchar(40),
  INCOME double precision, NOTES blob sub_type text);
create table PERSONINFO (PERSON_ID integer not null primary key, CLIENT_ID integer, AGE integer);
create table INCOMEINFO (INCOME_ID integer not null primary key, CLIENT_ID integer, YEAR_NO integer,
  AMOUNT numeric(18, 4));
)");
  db.ExecuteScript("set term ^ ;\nexecute block as\ndeclare i integer = 1;\ndeclare k integer;\nbegin\n  while (i <= " +
                   std::to_string(aClients) + R"() do begin
    insert into CLIENTINFO values (:i, 'First' || :i, 'Last' || :i, :i * 1000.25, rpad('', 2000, 'notes ' || :i));
    insert into PERSONINFO values (:i * 2, :i, 30 + mod(:i, 40));
    insert into PERSONINFO values (:i * 2 + 1, :i, 31 + mod(:i, 40));
    k = 0;
    while (k < 12) do begin
      insert into INCOMEINFO values (:i * 100 + :k, :i, 2020 + :k, :i * 12.5 + :k);
      k = k + 1;
    end
    i = i + 1;
  end
end^
set term ; ^
)");
  db.Disconnect();
}

// Times between the job's steps, keyed by the step that ends each span.
struct TStepClock {
  Clock::time_point Last = Clock::now();
  std::map<std::string, double> Seconds;
  void Mark(const std::string& aStep) {
    const Clock::time_point now = Clock::now();
    Seconds[aStep] += std::chrono::duration<double>(now - Last).count();
    Last = now;
  }
};

void BM_VerifiedBackupAndRestore(benchmark::State& state) {
  const bool protect = state.range(0) != 0;
  const fs::path folder = BenchFolder();
  kivu::SetBackupJournalFolder((folder / "journals").string());
  const std::string live = (folder / "KIVUClientData.FDB").string();
  MakeClientDatabase(live, 1000);
  const double base = PeakMiB();
  std::map<std::string, double> total;
  for (auto _ : state) {
    TStepClock backupClock;
    kivu::TFBBackupData backup;
    backup.SetDBUserName("SYSDBA");
    backup.SetEncrypt(protect);
    if (protect) backup.SetPassword("bench password");
    backup.SetTestHooks({{}, {}, [&](const std::string& aStep) {
                           if (aStep == "service" || aStep == "packed" || aStep == "tested") backupClock.Mark(aStep);
                         }});
    const Clock::time_point backupStart = Clock::now();
    std::string error;
    backup.BackupData(live, (folder / "bench.zip").string(), {}, error);
    backupClock.Mark("rotation");
    if (!backup.Succeeded()) state.SkipWithError(("backup: " + error).c_str());
    const double backupWall = std::chrono::duration<double>(Clock::now() - backupStart).count();

    TStepClock restoreClock;
    kivu::TFBRestoreData restore;
    restore.SetDBUserName("SYSDBA");
    restore.SetPassword(protect ? "bench password" : "");
    restore.SetSourceFileName(backup.DestFileName());
    restore.SetDestFileName(live);
    restore.SetTestHooks({{}, {}, [&](const std::string& aStep) {
                            if (aStep == "extracted" || aStep == "restored" || aStep == "verified")
                              restoreClock.Mark(aStep);
                          }});
    const Clock::time_point restoreStart = Clock::now();
    restore.Execute(false, error);
    restoreClock.Mark("swap");
    if (!restore.Success()) state.SkipWithError(("restore: " + error).c_str());
    const double restoreWall = std::chrono::duration<double>(Clock::now() - restoreStart).count();

    total["backup service s"] += backupClock.Seconds["service"];
    total["packing s"] += backupClock.Seconds["packed"];
    total["test restore+verify s"] += backupClock.Seconds["tested"];
    total["backup wall s"] += backupWall;
    total["extraction s"] += restoreClock.Seconds["extracted"];
    total["restore service s"] += restoreClock.Seconds["restored"];
    total["verify+swap s"] += restoreClock.Seconds["verified"] + restoreClock.Seconds["swap"];
    total["restore wall s"] += restoreWall;
  }
  for (const auto& [name, seconds] : total)
    state.counters[name] = benchmark::Counter(seconds / static_cast<double>(state.iterations()));
  state.counters["archive MiB"] =
      static_cast<double>(fs::file_size(folder / "bench1.zip")) / (1024.0 * 1024.0);
  state.counters["peak MiB above base"] = PeakMiB() - base;
  state.counters["cores"] = std::thread::hardware_concurrency();
  kivu::SetBackupJournalFolder({});
  fs::remove_all(folder);
}
BENCHMARK(BM_VerifiedBackupAndRestore)->Arg(0)->Arg(1)->ArgName("password")->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
