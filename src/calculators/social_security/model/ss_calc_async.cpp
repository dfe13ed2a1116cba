#include "calculators/social_security/model/ss_calc_async.h"

#include <algorithm>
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

// ---- One scenario ----

TSSScenarioAsync::TSSScenarioAsync(TSocialSecurityData* aData, TDateTime aOrigClientDate, TDateTime aOrigSpouseDate,
                                   TDateTime aNow, TSSMemoryProvider aMemory)
    : TSSScenario(aData, aOrigClientDate, aOrigSpouseDate, aNow), FMemory(std::move(aMemory)) {}

async::TaskStatus TSSScenarioAsync::AsyncStatus() const {
  using async::TaskStatus;
  const TaskStatus status = FStatus.load(std::memory_order_acquire);
  if (status != TaskStatus::WaitingToRun || !FChunk || !FChunk->IsFinished()) return status;
  // The chunk ended: read again, it may have ended this scenario just before.
  const TaskStatus again = FStatus.load(std::memory_order_acquire);
  if (again != TaskStatus::WaitingToRun) return again;
  // Never reached: the chunk was cancelled before it ran, or failed outside
  // any scenario.
  return FChunk->Status() == TaskStatus::Exception ? TaskStatus::Exception : TaskStatus::Canceled;
}

void TSSScenarioAsync::Enqueued(async::TaskPtr aChunk) {
  FChunk = std::move(aChunk);
  FError = nullptr;
  FStatus.store(async::TaskStatus::WaitingToRun, std::memory_order_release);
}

void TSSScenarioAsync::Ended(async::TaskStatus aStatus, std::exception_ptr aError) {
  FError = std::move(aError);
  FStatus.store(aStatus, std::memory_order_release);
}

std::uint64_t TSSScenarioAsync::UsedMemory() const { return FMemory ? FMemory() : async::ProcessWorkingSetBytes(); }

bool TSSScenarioAsync::AsyncFinished() const {
  const async::TaskStatus status = AsyncStatus();
  return status == async::TaskStatus::Created || status == async::TaskStatus::Completed || AsyncFailed();
}

bool TSSScenarioAsync::AsyncFailed() const {
  const async::TaskStatus status = AsyncStatus();
  return status == async::TaskStatus::Exception || status == async::TaskStatus::Canceled;
}

bool TSSScenarioAsync::AsyncRunning() const { return AsyncStatus() == async::TaskStatus::Running; }

void TSSScenarioAsync::AsyncWaitFor() {
  if (FChunk) FChunk->Wait();
}

void TSSScenarioAsync::AsyncCancel() {
  if (FChunk) FChunk->Cancel();
}

std::exception_ptr TSSScenarioAsync::AsyncError() const {
  if (AsyncStatus() != async::TaskStatus::Exception) return nullptr;
  if (FStatus.load(std::memory_order_acquire) == async::TaskStatus::Exception) return FError;
  return FChunk->Error();
}

// ---- The generated list ----

void TSSGenScenariosAsync::CalculateAll(async::ThreadPool* aPool, TDateTime aNow) {
  Trace("CalculateAll");
  const TDateTime now = aNow != 0 ? aNow : Now();
  const int count = Count();
  BeginRows();
  if (count == 0) return;
  const int threads = static_cast<int>((aPool ? *aPool : async::ThreadPool::Default()).ThreadCount());
  const int chunks = std::min(count, std::max(1, threads) * kChunksPerThread);
  // The persons' months kept for these scenarios, for as long as any of
  // their chunks runs.
  auto streams = std::make_shared<TSSPersonStreams>(count);
  std::vector<async::TaskPtr> tasks;
  tasks.reserve(static_cast<std::size_t>(chunks));
  for (int c = 0; c < chunks; ++c) {
    const int first = static_cast<int>(static_cast<long long>(count) * c / chunks);
    const int last = static_cast<int>(static_cast<long long>(count) * (c + 1) / chunks);
    std::vector<TSSScenarioAsync*> part;
    part.reserve(static_cast<std::size_t>(last - first));
    for (int i = first; i < last; ++i) part.push_back(Scenario(i));
    async::TaskPtr task = async::Task::Create(
        [this, part = std::move(part), first, now, streams](const async::CancelToken& aToken) {
          const TSSStreamScope scope(*streams);
          CalculateChunk(part, first, now, aToken);
        });
    for (int i = first; i < last; ++i) Scenario(i)->Enqueued(task);
    tasks.push_back(std::move(task));
  }
  async::Task::StartAll(tasks, aPool);
}

void TSSGenScenariosAsync::CalculateChunk(const std::vector<TSSScenarioAsync*>& aScenarios, int aFirst,
                                          TDateTime aNow, const async::CancelToken& aToken) {
  using async::TaskStatus;
  TSSScenarioAsync* current = nullptr;
  const std::function<void()> calculation = [this, &current, aNow] { CalculateScenario(*current, aNow); };
  int untilReading = 0;
  bool over = false;
  for (std::size_t k = 0; k < aScenarios.size(); ++k) {
    // A stop leaves the scenarios not yet begun uncalculated.
    if (aToken.IsCancelled()) {
      for (; k < aScenarios.size(); ++k) aScenarios[k]->Ended(TaskStatus::Canceled);
      return;
    }
    current = aScenarios[k];
    current->FStatus.store(TaskStatus::Running, std::memory_order_release);
    try {
      // A reading that fails fails this scenario only; the next one reads again.
      if (untilReading == 0) {
        over = current->UsedMemory() > TSSScenarioAsync::kMemoryLimit;
        untilReading = kMemoryCheckEvery;
      }
      --untilReading;
      if (over)
        current->FRanOutOfMemory.store(true);
      else
        current->RunCalculation(calculation);
      // Before the state that hands the scenario over.
      KeepRow(aFirst + static_cast<int>(k), *current);
      current->Ended(TaskStatus::Completed);
    } catch (...) {
      current->Ended(TaskStatus::Exception, std::current_exception());
    }
  }
}

void TSSGenScenariosAsync::DropFailed() {
  for (int i = Count() - 1; i >= 0; --i)
    if (Scenario(i)->AsyncFailed()) {
      if (IsLoggingOn()) TraceValue("Scenario calculation failed", ErrorText(Scenario(i)->AsyncError()));
      Delete(i);
    }
}

void TSSGenScenariosAsync::AfterCalculate() {
  DropFailed();
  // Every scenario left completed, and kept its row as it did.
  RowsKept();
  TSSGenScenarios::AfterCalculate();
}

bool TSSGenScenariosAsync::Calculating() {
  for (int i = 0; i < Count(); ++i)
    if (!Scenario(i)->AsyncFinished()) return true;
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
  int done = 0;
  for (int i = 0; i < Count(); ++i)
    if (Scenario(i)->AsyncFinished()) ++done;
  return SSPercentHalfEven(done, Count());
}

void TSSGenScenariosAsync::CancelCalcs() {
  const async::Task* cancelled = nullptr;
  for (int i = 0; i < Count(); ++i) {
    TSSScenarioAsync* scenario = Scenario(i);
    if (scenario->FChunk.get() == cancelled) continue;
    cancelled = scenario->FChunk.get();
    scenario->AsyncCancel();
  }
}

void TSSGenScenariosAsync::WaitForChunks() {
  // A chunk's scenarios stand together in the list: each chunk waited once.
  const async::Task* waited = nullptr;
  for (int i = 0; i < Count(); ++i) {
    TSSScenarioAsync* scenario = Scenario(i);
    if (scenario->FChunk.get() == waited) continue;
    waited = scenario->FChunk.get();
    scenario->AsyncWaitFor();
  }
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

TSSCalcsAsync::TSSCalcsAsync(TSocialSecurityData* aData, async::ThreadPool* aPool)
    : TSocialSecurityCalcs(aData), FPool(aPool) {
  UseGenScenarios();
  // The comparisons read the totals; a scenario's months are built on first
  // use, on the UI thread, after its calculation ended.
  GeneratedScenarios().SetBuildMonths(false);
}

TSSCalcsAsync::~TSSCalcsAsync() {
  if (CalcState() != csNoCalculations || FAsyncGenerate) StopCalculations();
  async::cancelFor(this);
}

std::unique_ptr<TSSGenScenarios> TSSCalcsAsync::CreateGenScenarios() {
  return std::make_unique<TSSGenScenariosAsync>();
}

std::unique_ptr<TSSScenario> TSSCalcsAsync::CreateScenario(TDateTime aOrigClientDate, TDateTime aOrigSpouseDate) {
  return std::make_unique<TSSScenarioAsync>(Data(), aOrigClientDate, aOrigSpouseDate,
                                            RunNow() != 0 ? RunNow() : Now(), FMemory);
}

void TSSCalcsAsync::Calculate() {
  TSocialSecurityData* data = Data();
  if (!data || data->GetHasErrors()) return;
  if (Calculating()) StopCalculations();
  WaitForGeneration();
  EndSharedClaims();
  GeneratedScenarios().Clear();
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
  FAsyncGenerate = async::Task::Create([this] { GenerationBody(); });
  FAsyncGenerate->Start(FPool);
}

void TSSCalcsAsync::GenerationBody() {
  try {
    if (Data()->FScenarioFreq != sfQuick) {
      GenerateScenarios();
      async::synchronize([this] { CalculateAllOnUi(); });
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

void TSSCalcsAsync::CalculateAllOnUi() {
  Trace("CalculateAll");
  if (StoppingCalculations()) {
    Trace("CalculateAll cancelled");
    return;
  }
  SetCalcState(csCalculating);
  ApplySavedScenarioTags();
  GeneratedScenarios().CalculateAll(FPool, RunNow());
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
  GeneratedScenarios().Clear();
  SetCalcState(csIdle);
}

void TSSCalcsAsync::WaitForCalcs() { WaitForGeneration(); }

bool TSSCalcsAsync::RanOutOfMemory() const {
  auto& list = const_cast<TSSCalcsAsync*>(this)->AsyncScenarios();
  for (int i = 0; i < list.Count(); ++i)
    if (list.Scenario(i)->RanOutOfMemory()) return true;
  return false;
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
