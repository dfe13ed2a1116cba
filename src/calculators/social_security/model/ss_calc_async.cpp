#include "calculators/social_security/model/ss_calc_async.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "calculators/social_security/model/ss_calc_timer.h"
#include "model/social_security/ss_person_streams.h"
#include "platform/async/process.h"
#include "platform/async/ui_queue.h"
#include "shared/diag_logger.h"
#include "shared/month_boundaries.h"
#include "shared/rtl/clock.h"

namespace kivu {

namespace {

constexpr const char* kTraceCategory = "Social Security";

void Trace(const char* aMessage) {
  if (IsLoggingOn()) DebugMessage(kTraceCategory, 0, aMessage);
}

void TraceValue(const char* aMessage, const std::string& aValue) {
  if (IsLoggingOn()) TaxDebugMessage(kTraceCategory, 0, aMessage, aValue);
}

std::string ErrorText(const std::exception_ptr& aError) {
  // A scenario a stop left unreached failed without an error of its own.
  if (!aError) return "Cancelled";
  try {
    std::rethrow_exception(aError);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "Unknown error";
  }
}

}  // namespace

int SSPercentHalfEven(int aDone, int aCount) {
  if (aCount < 1) return 100;
  const long long scaled = static_cast<long long>(aDone) * 100;
  long long result = scaled / aCount;
  const long long twice = (scaled % aCount) * 2;
  if (twice > aCount || (twice == aCount && result % 2 != 0)) ++result;
  return static_cast<int>(result);
}

// ---- The generated list ----

// One chunk task's part of the list, [First, Last), and how far it got.
struct TSSGenScenariosAsync::TChunk {
  int First = 0, Last = 0;
  async::TaskPtr Task;
  // Scenarios the task is past (calculated, skipped or failed), after what
  // it wrote for them; written by the task alone.
  std::atomic<int> Passed{0};
  // Each failed scenario's index and error in list order; read only once
  // the task finished.
  std::vector<std::pair<int, std::exception_ptr>> Failed;
  int Size() const { return Last - First; }
};

TSSGenScenariosAsync::TSSGenScenariosAsync() = default;
TSSGenScenariosAsync::~TSSGenScenariosAsync() = default;

void TSSGenScenariosAsync::Clear() {
  FChunks.clear();
  FRanOutOfMemory.store(false, std::memory_order_release);
  TSSGenScenarios::Clear();
}

std::uint64_t TSSGenScenariosAsync::UsedMemory() const {
  return FMemory ? FMemory() : async::ProcessWorkingSetBytes();
}

void TSSGenScenariosAsync::CalculateAll(async::ThreadPool* aPool, TDateTime aNow) {
  Trace("CalculateAll");
  const TDateTime now = aNow != 0 ? aNow : Now();
  const int count = Count();
  BeginRows();
  FChunks.clear();
  if (count == 0) {
    if (FOnChunksFinished) FOnChunksFinished();
    return;
  }
  const int threads = static_cast<int>((aPool ? *aPool : async::ThreadPool::Default()).ThreadCount());
  const int chunks = std::min(count, std::max(1, threads) * kChunksPerThread);
  // The persons' months kept for these scenarios, for as long as any of
  // their chunks runs.
  auto streams = std::make_shared<TSSPersonStreams>(count);
  // The chunk tasks still unfinished; the last to finish calls the hook.
  std::shared_ptr<std::atomic<int>> unfinished;
  if (FOnChunksFinished) unfinished = std::make_shared<std::atomic<int>>(chunks);
  std::vector<async::TaskPtr> tasks;
  tasks.reserve(static_cast<std::size_t>(chunks));
  FChunks.reserve(static_cast<std::size_t>(chunks));
  for (int c = 0; c < chunks; ++c) {
    auto chunk = std::make_shared<TChunk>();
    chunk->First = static_cast<int>(static_cast<long long>(count) * c / chunks);
    chunk->Last = static_cast<int>(static_cast<long long>(count) * (c + 1) / chunks);
    // The list keeps the chunk until its task ended (a stop waits for it).
    chunk->Task = async::Task::Create([this, part = chunk.get(), now, streams](const async::CancelToken& aToken) {
      const TSSStreamScope scope(*streams);
      CalculateChunk(*part, now, aToken);
    });
    if (unfinished)
      chunk->Task->SetOnFinished([unfinished, hook = FOnChunksFinished] {
        if (unfinished->fetch_sub(1, std::memory_order_acq_rel) == 1) hook();
      });
    tasks.push_back(chunk->Task);
    FChunks.push_back(std::move(chunk));
  }
  async::Task::StartAll(tasks, aPool);
}

void TSSGenScenariosAsync::CalculateChunk(TChunk& aChunk, TDateTime aNow, const async::CancelToken& aToken) {
  TSSScenarioAsync* current = nullptr;
  const std::function<void()> calculation = [this, &current, aNow] { CalculateScenario(*current, aNow); };
  int untilReading = 0;
  bool over = false;
  for (int i = aChunk.First; i < aChunk.Last; ++i) {
    // A stop leaves the scenarios not yet begun uncalculated (and dropped).
    if (aToken.IsCancelled()) return;
    current = Scenario(i);
    try {
      // A reading that fails fails this scenario only; the next one reads again.
      if (untilReading == 0) {
        over = UsedMemory() > TSSScenarioAsync::kMemoryLimit;
        untilReading = kMemoryCheckEvery;
        if (over) FRanOutOfMemory.store(true, std::memory_order_release);
      }
      --untilReading;
      if (!over) current->RunCalculation(calculation);
      KeepRow(i, *current);
    } catch (...) {
      aChunk.Failed.emplace_back(i, std::current_exception());
    }
    aChunk.Passed.store(i + 1 - aChunk.First, std::memory_order_release);
  }
}

void TSSGenScenariosAsync::DropFailed() {
  // Every chunk ended: the failed scenarios, then those a stop (or a chunk's
  // own failure) left unreached.
  std::vector<std::pair<int, std::exception_ptr>> dropped;
  for (const auto& chunk : FChunks) {
    dropped.insert(dropped.end(), chunk->Failed.begin(), chunk->Failed.end());
    const std::exception_ptr error =
        chunk->Task->Status() == async::TaskStatus::Exception ? chunk->Task->Error() : nullptr;
    for (int i = chunk->First + chunk->Passed.load(std::memory_order_acquire); i < chunk->Last; ++i)
      dropped.emplace_back(i, error);
  }
  FChunks.clear();
  std::sort(dropped.begin(), dropped.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (const auto& [index, error] : dropped) {
    if (IsLoggingOn()) TraceValue("Scenario calculation failed", ErrorText(error));
    Delete(index);
  }
}

void TSSGenScenariosAsync::AfterCalculate() {
  DropFailed();
  // Every scenario left completed, and kept its row as it did.
  RowsKept();
  TSSGenScenarios::AfterCalculate();
}

bool TSSGenScenariosAsync::Calculating() {
  for (const auto& chunk : FChunks)
    if (!chunk->Task->IsFinished()) return true;
  AfterCalculate();
  if (IsLoggingOn()) {
    TSSCalcTimer& timer = GetSSCalcTimer();
    TraceValue("New Method Count", std::to_string(timer.Calc1Count()));
    TraceValue("Old Method Count", std::to_string(timer.Calc2Count()));
    TraceValue("New Method Time", timer.CalcTime1());
    TraceValue("Old Method Time", timer.CalcTime2());
  }
  return false;
}

int TSSGenScenariosAsync::CalculatingPercent() const {
  // A scenario outside a running chunk is finished (or never queued).
  int left = 0;
  for (const auto& chunk : FChunks)
    if (!chunk->Task->IsFinished()) left += chunk->Size() - chunk->Passed.load(std::memory_order_acquire);
  return SSPercentHalfEven(Count() - left, Count());
}

void TSSGenScenariosAsync::CancelCalcs() {
  for (const auto& chunk : FChunks) chunk->Task->Cancel();
}

void TSSGenScenariosAsync::WaitForChunks() {
  for (const auto& chunk : FChunks) chunk->Task->Wait();
}

void TSSGenScenariosAsync::WaitUntilNoneRunning() {
  // After CancelCalcs a chunk is either cancelled (it never runs) or running
  // to the end of its scenario under way; waiting for each covers both.
  WaitForChunks();
}

void TSSGenScenariosAsync::WaitForCalcs() {
  WaitForChunks();
  DropFailed();
  RowsKept();
  PublishCount();
  UpdateIncomeScenarios();
}

// ---- The calculations ----

// The calculations a chunk task's hook may still post to: it is let go
// under the lock, so no post reaches a destroyed object's queue entry after
// the destructor dropped its calls.
struct TSSCalcsAsync::TCalculatedNotice {
  std::mutex Lock;
  TSSCalcsAsync* Calcs = nullptr;

  void Post() {
    std::lock_guard lock(Lock);
    if (!Calcs || !async::uiDispatcher()) return;
    TSSCalcsAsync* calcs = Calcs;
    async::enqueueInUiThread(
        [calcs] {
          if (calcs->OnCalculated) calcs->OnCalculated();
        },
        calcs);
  }
};

TSSCalcsAsync::TSSCalcsAsync(TSocialSecurityData* aData, async::ThreadPool* aPool)
    : TSocialSecurityCalcs(aData), FCalculatedNotice(std::make_shared<TCalculatedNotice>()), FPool(aPool) {
  UseGenScenarios();
  // The comparisons read the totals; a scenario's months are built on first
  // use, on the UI thread, after its calculation ended.
  GeneratedScenarios().SetBuildMonths(false);
  FCalculatedNotice->Calcs = this;
}

TSSCalcsAsync::~TSSCalcsAsync() {
  if (CalcState() != csNoCalculations || FAsyncGenerate) StopCalculations();
  {
    std::lock_guard lock(FCalculatedNotice->Lock);
    FCalculatedNotice->Calcs = nullptr;
  }
  async::cancelFor(this);
}

std::unique_ptr<TSSGenScenarios> TSSCalcsAsync::CreateGenScenarios() {
  return std::make_unique<TSSGenScenariosAsync>();
}

std::unique_ptr<TSSScenario> TSSCalcsAsync::CreateScenario(TDateTime aOrigClientDate, TDateTime aOrigSpouseDate) {
  return std::make_unique<TSSScenarioAsync>(Data(), aOrigClientDate, aOrigSpouseDate,
                                            RunNow() != 0 ? RunNow() : Now());
}

void TSSCalcsAsync::Calculate() {
  TSocialSecurityData* data = Data();
  if (!data || data->GetHasErrors()) return;
  if (Calculating()) StopCalculations();
  WaitForGeneration();
  EndSharedClaims();
  AsyncScenarios().Clear();
  // Every derived person value is worked out here, before any task reads it.
  if (data->FScenarioFreq == sfQuick) data->CalcPersons();
  FGenPersons = std::make_unique<TSocialSecurityData>();
  FGenPersons->Assign(*data);
  SetGenerationPersons(FGenPersons.get());
  SetFrequencyOverride(std::nullopt);
  BeginRun();
  SetInRun(true);
  data->Client().BeginSharedClaims();
  data->Spouse().BeginSharedClaims();
  FClaimsShared = true;
  GenerateScenariosAsync();
}

void TSSCalcsAsync::GenerateScenariosAsync() {
  Trace("GenerateScenariosAsync");
  SetCalcState(csGenerating);
  FRunParts = std::make_shared<std::atomic<int>>(2);
  FAsyncGenerate = async::Task::Create([this] { GenerationBody(); });
  // A generation that fails or is stopped never starts the chunks, so the
  // count stays above 0 and nothing is posted.
  FAsyncGenerate->SetOnFinished(RunPartFinished());
  FAsyncGenerate->Start(FPool);
}

void TSSCalcsAsync::GenerationBody() {
  try {
    if (Data()->FScenarioFreq != sfQuick) {
      GenerateScenarios();
      StartCalculation();
    } else {
      GenerateScenariosQuick();
    }
  } catch (...) {
    const std::string message = ErrorText(std::current_exception());
    TraceValue("Generating scenarios failed", message);
    SetInRun(false);
    // The state belongs to the UI thread from here on: it learns of the
    // failure through its queue, or at once when there is none.
    if (async::uiDispatcher())
      async::enqueueInUiThread([this, message] { GenerationFailed(message); }, this);
    else
      SetCalcState(csIdle);
    return;
  }
  SetInRun(false);
}

std::function<void()> TSSCalcsAsync::RunPartFinished() const {
  return [notice = FCalculatedNotice, parts = FRunParts] {
    if (parts->fetch_sub(1, std::memory_order_acq_rel) == 1) notice->Post();
  };
}

void TSSCalcsAsync::GenerationFailed(const std::string& aMessage) {
  SetCalcState(csIdle);
  FGenerationError = aMessage;
  if (OnGenerationError) OnGenerationError(aMessage);
}

std::string TSSCalcsAsync::TakeGenerationError() {
  std::string message;
  message.swap(FGenerationError);
  return message;
}

void TSSCalcsAsync::StartCalculation() {
  Trace("CalculateAll");
  if (StoppingCalculations()) {
    Trace("CalculateAll cancelled");
    return;
  }
  ApplySavedScenarioTags();
  // Only this run tells the UI thread it ended: quick mode's inner runs are
  // waited for in its own task.
  TSSGenScenariosAsync& list = AsyncScenarios();
  list.SetOnChunksFinished(RunPartFinished());
  list.CalculateAll(FPool, RunNow());
  list.SetOnChunksFinished(nullptr);
  // The list and its chunks are whole before the polling thread may read them.
  SetCalcState(csCalculating);
}

bool TSSCalcsAsync::Calculating() {
  if (CalcState() == csNoCalculations) return false;
  const bool result = CalcState() == csGenerating || GenerationRunning() || AsyncScenarios().Calculating();
  if (!result) {
    SetCalcState(csIdle);
    EndSharedClaims();
  }
  return result;
}

void TSSCalcsAsync::WaitForGeneration() {
  if (FAsyncGenerate) FAsyncGenerate->Wait();
}

void TSSCalcsAsync::StopCalculations() {
  // A stopped run's parts never all finish as far as the notice goes.
  if (FRunParts) FRunParts->fetch_add(1, std::memory_order_acq_rel);
  if (CalcState() == csGenerating) {
    Trace("Need to cancel generating!");
    SetStoppingCalculations(true);
    WaitForGeneration();
    SetStoppingCalculations(false);
  } else {
    // Quick mode marks the state idle just before its task ends.
    WaitForGeneration();
  }
  AsyncScenarios().CancelCalcs();
  AsyncScenarios().WaitUntilNoneRunning();
  EndSharedClaims();
  AsyncScenarios().Clear();
  SetCalcState(csIdle);
}

void TSSCalcsAsync::StopForDataChange() {
  // Read before Calculating(), which marks an ended run idle.
  const TCalculatingState state = CalcState();
  if (state == csGenerating || state == csCalculating || Calculating()) StopCalculations();
}

void TSSCalcsAsync::WaitForCalcs() { WaitForGeneration(); }

bool TSSCalcsAsync::RanOutOfMemory() const {
  return const_cast<TSSCalcsAsync*>(this)->AsyncScenarios().RanOutOfMemory();
}

int TSSCalcsAsync::ScenarioCount() const {
  auto& list = const_cast<TSSCalcsAsync*>(this)->GeneratedScenarios();
  return CalcState() == csGenerating ? list.PublishedCount() : list.Count();
}

void TSSCalcsAsync::EndSharedClaims() {
  if (!FClaimsShared) return;
  Data()->Client().EndSharedClaims();
  Data()->Spouse().EndSharedClaims();
  FClaimsShared = false;
}

// ---- Quick mode ----

void TSSCalcsAsync::GenerateScenariosQuick() {
  Trace("GenerateScenariosQuick");
  // Every way out restores the frequency and ends in csIdle.
  struct TRestore {
    TSSCalcsAsync& Calcs;
    std::optional<TScenarioFrequency> Freq;
    ~TRestore() {
      Calcs.SetFrequencyOverride(Freq);
      Calcs.SetCalcState(csIdle);
    }
  } restore{*this, FrequencyOverride()};
  TSSGenScenariosAsync& list = AsyncScenarios();
  SetFrequencyOverride(sfAnnual);
  GenerateScenarios();
  list.CalculateAll(FPool, RunNow());
  list.WaitForCalcs();
  const TSSPerson& client = FGenPersons->Client();
  const TSSPerson& spouse = FGenPersons->Spouse();
  GenerateForDateRange(sfMonthly, client.FFRADate, client.FFRADate, spouse.FFRADate, spouse.FFRADate);
  if (!list.HighestIncome()) return;
  GenerateAroundScenario(*list.HighestIncome(), sfQuarterly, 730);
  RefineAroundBest(sfMonthly, 185);
  ApplySavedScenarioTags();
}

void TSSCalcsAsync::GenerateAroundScenario(const TSSScenario& aScenario, TScenarioFrequency aFreq, int aDays) {
  auto widens = [](const TSSPerson& aPerson) {
    return aPerson.FBenefitMethod == ssbmProjectedValue || aPerson.FBenefitMethod == ssbmHistoricalIncome;
  };
  const TDateTime clientDate = aScenario.OrigClientDate1();
  const TDateTime spouseDate = aScenario.OrigSpouseDate1();
  TSocialSecurityData& persons = FGenPersons ? *FGenPersons : *Data();
  const double clientWidth = widens(persons.Client()) ? aDays : 0;
  const double spouseWidth = widens(persons.Spouse()) && spouseDate > 0 ? aDays : 0;
  GenerateForDateRange(aFreq, clientDate - clientWidth, clientDate + clientWidth, spouseDate - spouseWidth,
                       spouseDate + spouseWidth);
}

void TSSCalcsAsync::GenerateForDateRange(TScenarioFrequency aFreq, TDateTime aClientFrom, TDateTime aClientTo,
                                         TDateTime aSpouseFrom, TDateTime aSpouseTo) {
  struct TRestore {
    TSSCalcsAsync& Calcs;
    std::optional<TScenarioFrequency> Freq;
    ~TRestore() { Calcs.SetFrequencyOverride(Freq); }
  } restore{*this, FrequencyOverride()};
  SetFrequencyOverride(aFreq);
  const TDateTime nextMonth = FirstDayOfNextMonth(RunNow() != 0 ? RunNow() : Now());
  GenerateScenariosForDates(std::max(aClientFrom, nextMonth), aClientTo, std::max(aSpouseFrom, nextMonth), aSpouseTo);
  TSSGenScenariosAsync& list = AsyncScenarios();
  list.CalculateAll(FPool, RunNow());
  list.WaitForCalcs();
}

void TSSCalcsAsync::RefineAroundBest(TScenarioFrequency aFreq, int aDays) {
  TSSGenScenariosAsync& list = AsyncScenarios();
  for (;;) {
    const TSSScenario* best = list.HighestIncome();
    if (!best) return;
    const double before = best->LifetimeIncome();
    GenerateAroundScenario(*best, aFreq, aDays);
    const TSSScenario* after = list.HighestIncome();
    if (!after || after->LifetimeIncome() == before) return;
  }
}

}  // namespace kivu
