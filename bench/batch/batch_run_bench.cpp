// The batch run over the generated client population (3 employer files with
// raises, 3 groups, 10 % with spouses) in an embedded database in a
// temporary folder, printing into a sink that counts the print jobs and
// renders nothing:
// - BM_BatchSelection/<list type>: GetPaycheckCount on 1,000 clients.
//   Target: under 0.1 s per list type.
// - BM_BatchRun/<process>/<clients>: a whole run of bptPaycheck (0), bptGap
//   (1), bptGapSummary (2, with its finish) or bptGapWithPay (3) over 100,
//   300 or 1,000 clients: total, per-row mean and p95, loading and calculating apart and
//   the calculation split into the projection's set-up, the gap run, the
//   summary row and the rows with their tables, projections and solver
//   calls a client, allocations a row and the peak memory above the base,
//   split into the process's own memory and the program's and libraries'
//   pages the run touched first, and the row mean of the run's first and
//   last tenth (a per-row cost rising with the rows run shows there).
//   Targets: 60 s for 1,000 clients on one core (60 ms a client),
//   t(1,000) / t(100) between 8 and 12, loading under 2 ms a client,
//   allocations a row not growing with the clients and the peak above the
//   base at 1,000 within 10 % of that at 100. The peak is a process figure:
//   run each client count in a process of its own
//   (--benchmark_filter='BM_BatchRun/process:2/clients:100/', then :1000/).
//   The base is the resident size when the run starts, the database made:
//   the kernel's high-water mark is reset there, so that what generating
//   the population left resident (more for more clients) or peaked at does
//   not count as the run's. Where the reset is refused ("peak reset" 0) the
//   base is the process's peak before the run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include "alloc_counter.h"
#include "calculators/batch/model/bp_client.h"
#include "engine/retire_calcs.h"
#include "pension/pension_plan_source.h"
#include "plans/container/builtin_plan_data.h"
#include "plans/employer/dc_plan_er_contrib_rules.h"
#include "plans/pension_plan_data.h"
#include "bindings/program_script_libraries.h"
#include "calculators/batch/model/bp_layout_config.h"
#include "calculators/batch/model/bp_printing_config.h"
#include "calculators/batch/run/batch_paycheck_dm.h"
#include "calculators/batch/run/bp_benchmark_finish.h"
#include "db/access/db_access.h"
#include "datamodules/master_dm.h"
#include "db/upgrade/client_db_builder.h"
#include "paycheck/paycheck_test_support.h"
#include "reports/centre/report_centre_contract.h"
#include "settings/config.h"
#include "support/batch_client_generator.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double PeakMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// A "Vm..." figure of /proc/self/status in MiB (0 when unread).
double StatusMiB(const std::string& aField) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(aField + ":", 0) == 0) return std::strtod(line.c_str() + aField.size() + 1, nullptr) / 1024.0;
  return 0;
}

// Sets the high-water mark back to the resident size now (Linux 4.0 on);
// false when the mark stayed above it.
bool ResetPeak() {
  {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5" << std::flush;
    if (!clear.good()) return false;
  }
  const double peak = StatusMiB("VmHWM");
  return peak > 0 && peak - StatusMiB("VmRSS") < 0.25;
}

// The heap in use (the allocator's own count, freed chunks not counted).
double HeapInUseMiB() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

double Seconds(Clock::time_point aFrom) { return std::chrono::duration<double>(Clock::now() - aFrom).count(); }

// The settings and the database live in a private folder, never the user's.
fs::path BenchFolder() {
  static const fs::path folder = [] {
    const char* base = std::getenv("TMPDIR");
    const fs::path f = fs::path(base && *base ? base : "/tmp") / ("kivu-bench-batch-" + std::to_string(getpid()));
    fs::create_directories(f / "lock");
    setenv("FIREBIRD_LOCK", (f / "lock").c_str(), 0);
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"}) {
      fs::create_directories(f / name);
      setenv(name, (f / name).c_str(), 1);
    }
    // Never destroyed: the exit handler still needs it.
    static const std::string* removeAtExit = new std::string(f.string());
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(*removeAtExit, ec);
    });
    // What start-up installs for a batch run: the tax tables, the plan
    // library with its scripts and the employer contribution rules.
    kivu::test::UseBuiltInTaxTables();
    kivu::RegisterEmployerContribRules();
    kivu::RegisterProgramScriptLibraries();
    kivu::RegisterBuiltInPlanData();
    kivu::SetPensionPlanLookup(
        [](int aPlanID, kivu::TPensionPlanType) { return kivu::PensionPlanData().LoadPensionPlanData(aPlanID); });
    kivu::RegisterSetupClass<kivu::TBPPrintingConfig>("BP_PRINTING");
    kivu::RegisterSetupClass<kivu::TBPLayoutConfig>("BP_LAYOUT");
    return f;
  }();
  return folder;
}

// One database of the population per client count, made on first use and
// kept open for the process.
kivu::TDBAccess& Database(int aClients) {
  static std::map<int, std::unique_ptr<kivu::TDBAccess>> databases;
  auto& db = databases[aClients];
  if (!db) {
    const fs::path file = BenchFolder() / ("batch" + std::to_string(aClients) + ".fdb");
    kivu::CreateClientDatabaseFile(file.string());
    kivu::TDBConnectionParams params;
    params.DatabasePath = file.string();
    db = std::make_unique<kivu::TDBAccess>(params);
    db->Connect();
    kivu::test::GenerateBatchClients(*db, kivu::test::BenchmarkBatchClientOptions(aClients));
    kivu::SetMasterDBAccess(db.get());
  }
  return *db;
}

// Counts what a report centre would be asked and renders nothing; a file
// run, so the file grouping works as for an adviser.
class TCountingSink : public kivu::IKIVUReportCentre {
public:
  std::string ReportFileName() const override { return FFileName; }
  void SetReportFileName(const std::string& aFileName) override { FFileName = aFileName; }
  bool PrintingToFile() const override { return true; }
  bool PreviewingReport() const override { return false; }
  void PrintReport(const std::string&, bool, bool& aCancelled) override {
    ++Prints;
    aCancelled = false;
  }
  bool StartPrintJob() const override { return FStart; }
  void SetStartPrintJob(bool aValue) override { FStart = aValue; Starts += aValue; }
  bool EndPrintJob() const override { return FEnd; }
  void SetEndPrintJob(bool aValue) override { FEnd = aValue; }
  void EndOpenPrintJob() override {}
  std::string PrintDirectory() const override { return "/dev/null/"; }
  int ClientID() const override { return FClientID; }
  void SetClientID(int aClientID) override { FClientID = aClientID; }
  int Prints = 0, Starts = 0;

private:
  std::string FFileName = "/dev/null/batch.pdf";
  bool FStart = true, FEnd = true;
  int FClientID = -1;
};

void BM_BatchSelection(benchmark::State& state) {
  kivu::TDBAccess& db = Database(1000);
  kivu::TdmBatchPaycheck engine;
  engine.SetDBAccess(&db);
  kivu::TBatchParameters params;
  params.BatchListType = static_cast<kivu::TBatchImportListType>(state.range(0));
  params.IncludeSpouse = true;
  switch (params.BatchListType) {
    case kivu::biltEmployer: params.IDs = {1, 2}; break;
    case kivu::biltClientGroup: params.IDs = {1, 2}; break;
    case kivu::biltClient:
      for (int id = 1; id <= 1000; id += 2) params.IDs.push_back(id);
      break;
    default: break;
  }
  int rows = 0;
  for (auto _ : state) rows = engine.GetPaycheckCount(params);
  state.counters["rows"] = rows;
}
BENCHMARK(BM_BatchSelection)->DenseRange(0, 3)->ArgName("list")->Unit(benchmark::kMillisecond);

void BM_BatchRun(benchmark::State& state) {
  const auto process = static_cast<kivu::TBatchProcessType>(state.range(0));
  const int clients = static_cast<int>(state.range(1));
  kivu::TDBAccess& db = Database(clients);
  const bool peakReset = ResetPeak();
  const double base = peakReset ? StatusMiB("VmRSS") : PeakMiB();
  const double anonBase = StatusMiB("RssAnon"), fileBase = StatusMiB("RssFile");
  kivu::TdmBatchPaycheck engine;
  engine.SetDBAccess(&db);
  engine.SetProcessType(process);
  engine.ListType = kivu::biltAll;
  engine.ShowSpouse = true;
  engine.ReportsPerFile = 100;
  // A row's time runs from its loading to the next row's (the last to the
  // run's end): loading, calculating, the report data and the print job.
  std::vector<Clock::time_point> rowStarts;
  std::vector<double> loads, calcs;
  double projections = 0, solves = 0;
  kivu::TdmBatchPaycheck::TBatchClientSteps steps;
  // The heap and the resident size at the first row, and the heap's
  // highest count at the start of a row: what the run keeps per client.
  double heapFirst = 0, heapTop = 0, residentFirst = 0, anonFirst = 0;
  // The allocation count at each row's start.
  std::vector<std::uint64_t> rowAllocs;
  steps.Load = [&](kivu::TBPClient& aClient, kivu::TPaycheck& aPaycheck, const kivu::TClientPersonPay& aRow) {
    const double heap = HeapInUseMiB();
    if (rowStarts.empty()) {
      heapFirst = heap;
      residentFirst = StatusMiB("VmRSS") - base;
      anonFirst = StatusMiB("RssAnon") - anonBase;
    }
    heapTop = std::max(heapTop, heap);
    rowAllocs.push_back(kivu::bench::AllocationCount());
    rowStarts.push_back(Clock::now());
    const bool loaded = engine.LoadBatchClient(aClient, aPaycheck, aRow);
    loads.push_back(Seconds(rowStarts.back()));
    return loaded;
  };
  // The calculation's steps, each timed to the next: the one-person
  // projection's set-up, the gap run, the summary row, the rows and tables.
  std::map<std::string, double> stepSeconds;
  std::string step;
  Clock::time_point stepStart;
  const auto endStep = [&](const std::string& aNext) {
    const Clock::time_point now = Clock::now();
    stepSeconds[step] += std::chrono::duration<double>(now - stepStart).count();
    step = aNext;
    stepStart = now;
  };
  engine.OnCalcStep = [&](const std::string& aStep, kivu::TBPClient&, kivu::TRetireCalcs&) { endStep(aStep); };
  steps.Calculate = [&](kivu::TBPClient& aClient, kivu::TPaycheck& aPaycheck) {
    const Clock::time_point start = Clock::now();
    step = "setup";
    stepStart = start;
    engine.CalculateBatchClient(aClient, aPaycheck);
    endStep("");
    calcs.push_back(Seconds(start));
    projections += engine.CalcCounters().Projections;
    solves += engine.CalcCounters().SolverCalls;
  };
  double finish = 0;
  steps.Finish = [&](const kivu::TBenchmarkFinishRun& aRun) {
    const Clock::time_point start = Clock::now();
    kivu::FinishParticipantBenchmark(aRun);
    finish = Seconds(start);
  };
  engine.SetClientSteps(steps);
  TCountingSink sink;
  double total = 0;
  std::uint64_t allocations = 0;
  std::vector<double> perClient;
  for (auto _ : state) {
    rowStarts.clear();
    rowAllocs.clear();
    finish = 0;
    stepSeconds.clear();
    loads.clear();
    calcs.clear();
    projections = solves = 0;
    const std::uint64_t allocsBefore = kivu::bench::AllocationCount();
    const Clock::time_point start = Clock::now();
    engine.PreparePrint(sink);
    total = Seconds(start);
    allocations = kivu::bench::AllocationCount() - allocsBefore;
    // The last row ends where the benchmark's finish begins.
    const Clock::time_point end =
        Clock::now() - std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(finish));
    perClient.clear();
    for (std::size_t i = 0; i < rowStarts.size(); ++i)
      perClient.push_back(
          std::chrono::duration<double>((i + 1 < rowStarts.size() ? rowStarts[i + 1] : end) - rowStarts[i]).count());
  }
  const auto mean = [](const std::vector<double>& aValues) {
    double sum = 0;
    for (double v : aValues) sum += v;
    return aValues.empty() ? 0 : sum / static_cast<double>(aValues.size());
  };
  // A per-row cost that rises with the rows already run (a list scanned per
  // row, a cache never emptied) shows as the last tenth slower than the first.
  const auto tenth = [&](bool aLast) {
    const std::size_t n = std::max<std::size_t>(1, perClient.size() / 10);
    if (perClient.size() < n) return 0.0;
    const auto from = aLast ? perClient.end() - static_cast<std::ptrdiff_t>(n) : perClient.begin();
    return mean(std::vector<double>(from, from + static_cast<std::ptrdiff_t>(n)));
  };
  std::vector<double> sorted = perClient;
  std::sort(sorted.begin(), sorted.end());
  const double calculated = static_cast<double>(calcs.size());
  state.counters["rows"] = engine.RecordCount();
  state.counters["calculated"] = calculated;
  state.counters["print jobs"] = sink.Prints;
  state.counters["total s"] = total;
  state.counters["finish s"] = finish;
  state.counters["row mean ms"] = mean(perClient) * 1000;
  state.counters["row p95 ms"] =
      sorted.empty() ? 0 : sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(sorted.size() * 0.95))] * 1000;
  state.counters["row first tenth ms"] = tenth(false) * 1000;
  state.counters["row last tenth ms"] = tenth(true) * 1000;
  state.counters["load mean ms"] = mean(loads) * 1000;
  state.counters["calc mean ms"] = mean(calcs) * 1000;
  for (const char* name : {"setup", "gap", "summary", "rows"})
    state.counters[std::string(name) + " mean ms"] = calculated > 0 ? stepSeconds[name] / calculated * 1000 : 0;
  state.counters["projections/client"] = calculated > 0 ? projections / calculated : 0;
  state.counters["solves/client"] = calculated > 0 ? solves / calculated : 0;
  state.counters["allocs/row"] = engine.RecordCount() > 0 ? static_cast<double>(allocations) / engine.RecordCount() : 0;
  // The first hundred rows are the same clients at every count (the
  // population is drawn in order from one seed): their allocations a row
  // apart from the mix of the later clients, and the last hundred's beside
  // them (a cache kept growing over the run shows there).
  const auto allocsPerRow = [&](std::size_t aFrom, std::size_t aTo) {
    return aTo > aFrom ? static_cast<double>(rowAllocs[aTo] - rowAllocs[aFrom]) / static_cast<double>(aTo - aFrom) : 0;
  };
  if (rowAllocs.size() > 1) {
    const std::size_t last = rowAllocs.size() - 1, hundred = std::min<std::size_t>(100, last);
    state.counters["allocs/row first 100"] = allocsPerRow(0, hundred);
    state.counters["allocs/row last 100"] = allocsPerRow(last - hundred, last);
  }
  state.counters["base MiB"] = base;
  state.counters["peak reset"] = peakReset;
  state.counters["heap MiB at first row"] = heapFirst;
  state.counters["heap MiB row growth"] = heapTop - heapFirst;
  state.counters["resident MiB above base at first row"] = residentFirst;
  state.counters["anon MiB above base at first row"] = anonFirst;
  state.counters["peak MiB above base"] = (peakReset ? StatusMiB("VmHWM") : PeakMiB()) - base;
  // What the resident size is made of at the run's end, above its start:
  // the process's own memory and the pages of the program, its libraries
  // and mapped files first touched by the run.
  state.counters["anon MiB above base"] = StatusMiB("RssAnon") - anonBase;
  state.counters["file MiB above base"] = StatusMiB("RssFile") - fileBase;
}
BENCHMARK(BM_BatchRun)
    ->ArgsProduct({{0, 1, 2, 3}, {100, 300, 1000}})
    ->ArgNames({"process", "clients"})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace
