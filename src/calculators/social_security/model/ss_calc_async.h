#pragma once
// The claiming calculation in the background, so the calculator window stays
// responsive while thousands of scenarios are generated and calculated: one
// generation task per calculation, then the scenarios in a few chunk tasks
// on the task pool (a task each cost more than most scenarios take); the UI
// thread only starts, polls, stops and waits.
//
// Threads: the UI thread calls Calculate, Calculating, CalculatingPercent,
// RanOutOfMemory, StopCalculations, WaitForCalcs and the destruction. The
// generation task works on a private copy of the persons and never writes
// the shared data; as it ends it queues the chunk tasks and only then sets
// csCalculating. A chunk task writes only its own scenarios and its chunk's
// state. While the state is csGenerating the generation task owns the
// generated list (the UI thread reads only ScenarioCount); otherwise only
// the UI thread changes it.
#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/social_security/ss_calcs.h"
#include "platform/async/task.h"

namespace kivu {

// The process's working set in bytes; raises when it cannot be read.
using TSSMemoryProvider = std::function<std::uint64_t()>;

// A claiming scenario of the background list. Its run's state is kept by the
// chunk it is calculated in, not by the scenario: a list holds thousands.
class TSSScenarioAsync : public TSSScenario {
public:
  // A working set above this skips the calculation (equal still calculates).
  static constexpr std::uint64_t kMemoryLimit = 2147483648ULL;

  using TSSScenario::TSSScenario;
  // A scenario's calculation in the pool's tasks; tests wrap it.
  virtual void RunCalculation(const std::function<void()>& aCalculation) { aCalculation(); }
};

class TSSGenScenariosAsync : public TSSGenScenarios {
public:
  TSSGenScenariosAsync();
  ~TSSGenScenariosAsync() override;
  // Empties the list and forgets its last run (its chunks and whether it
  // ran out of memory). Called on the thread that owns the list, with no
  // chunk running.
  void Clear();
  // Starts the chunk tasks over the list and returns: no wait, no
  // AfterCalculate (the polls run it). Each chunk reads the working set
  // before its first scenario and again every kMemoryCheckEvery scenarios:
  // reading the process's counters costs more than many a scenario.
  void CalculateAll(async::ThreadPool* aPool = nullptr, TDateTime aNow = 0) override;
  // Drops the scenarios whose calculation failed or was cancelled, then the
  // engine's clean-up and highest-income choice.
  void AfterCalculate() override;
  // The UI poll: true while any chunk is unfinished; once all are,
  // AfterCalculate and the profiling lines of the log. Reads the chunks'
  // states only, a few whatever the count of scenarios.
  bool Calculating();
  // Finished scenarios in per cent, half to even; 100 for an empty list.
  int CalculatingPercent() const;
  void CancelCalcs();
  // Waits until no task of the list runs any more (cancelled ones never run).
  void WaitUntilNoneRunning();
  // Waits for every task in list order, drops the failed scenarios and
  // chooses the highest-income scenario.
  void WaitForCalcs();
  // A reading of the working set went past kMemoryLimit since the list was
  // last cleared: the scenarios after it were left uncalculated.
  bool RanOutOfMemory() const { return FRanOutOfMemory.load(std::memory_order_acquire); }
  // The chunks' reader of the working set, set while no chunk runs.
  // Test hook: without one the process's own working set is read.
  void SetMemoryProvider(TSSMemoryProvider aProvider) { FMemory = std::move(aProvider); }
  TSSScenarioAsync* Scenario(int aIndex) const { return static_cast<TSSScenarioAsync*>(Items(aIndex)); }
  // Called on the thread that finished a run's last chunk task, once every
  // chunk task of the run is finished (by CalculateAll itself when there is
  // none). It may run after the list is gone, so it reaches nothing of the
  // list. Taken by the runs that CalculateAll starts after it is set.
  void SetOnChunksFinished(std::function<void()> aHook) { FOnChunksFinished = std::move(aHook); }

  // Chunk tasks per pool thread (enough for the threads to even out), and
  // scenarios between two readings of the working set.
  static constexpr int kChunksPerThread = 4;
  static constexpr int kMemoryCheckEvery = 256;

private:
  struct TChunk;
  void DropFailed();
  // Waits for every chunk task of the last run.
  void WaitForChunks();
  // Calculates the chunk's scenarios in list order, in its task.
  void CalculateChunk(TChunk& aChunk, TDateTime aNow, const async::CancelToken& aToken);
  // The working set as the provider (or the process) gives it; may raise.
  std::uint64_t UsedMemory() const;

  // The last run's chunks: made before their tasks start and read by the
  // polling thread only through their atomics and finished tasks.
  std::vector<std::shared_ptr<TChunk>> FChunks;
  std::atomic<bool> FRanOutOfMemory{false};
  TSSMemoryProvider FMemory;
  std::function<void()> FOnChunksFinished;
};

// Percent of aDone out of aCount, rounded half to even (100 without any).
int SSPercentHalfEven(int aDone, int aCount);

class TSSCalcsAsync : public TSocialSecurityCalcs {
public:
  // Tasks run on aPool, the default pool when none is given.
  explicit TSSCalcsAsync(TSocialSecurityData* aData, async::ThreadPool* aPool = nullptr);
  // Stops and waits for everything that still runs, the generation task
  // always (quick mode marks the state idle just before its task ends).
  ~TSSCalcsAsync() override;

  // Starts a new generation in the background and returns at once; nothing
  // changes while the data is missing or has input errors.
  void Calculate() override;
  bool Calculating();
  int CalculatingPercent() { return AsyncScenarios().CalculatingPercent(); }
  // Stops whatever runs and empties the generated list.
  void StopCalculations();
  // Before the data a run reads changes: stops a run still going, and one
  // that ended in the background with no poll having taken its end yet (its
  // list was made from the data about to change, and the next poll would
  // show it as current).
  void StopForDataChange();
  // Waits for the generation task, if there is one.
  void WaitForCalcs();
  bool RanOutOfMemory() const;
  // The generated list's count, safe to read in every state.
  int ScenarioCount() const;
  TSSGenScenariosAsync& AsyncScenarios() { return static_cast<TSSGenScenariosAsync&>(GeneratedScenarios()); }
  // Test hook: without one the process's own working set is read.
  void SetMemoryProvider(TSSMemoryProvider aProvider) { AsyncScenarios().SetMemoryProvider(std::move(aProvider)); }
  // What a failed generation reported, once (the host shows it to the
  // adviser); empty when nothing failed since the last call.
  std::string TakeGenerationError();
  // Called on the UI thread with the message when a generation failed.
  std::function<void(const std::string&)> OnGenerationError;
  // Called on the UI thread soon after a run's generation task and its last
  // scenario ended (through the UI queue, when one is installed), so that a
  // poller need not wait for its next tick to take the results: the next
  // Calculating() ends the run. A stop or a newer run may come between, so
  // the call is a hint to poll, never a promise that the run is over.
  std::function<void()> OnCalculated;

  // Quick mode's steps (run in the generation task).
  void GenerateScenariosQuick();
  void GenerateAroundScenario(const TSSScenario& aScenario, TScenarioFrequency aFreq, int aDays);
  void GenerateForDateRange(TScenarioFrequency aFreq, TDateTime aClientFrom, TDateTime aClientTo,
                            TDateTime aSpouseFrom, TDateTime aSpouseTo);
  void RefineAroundBest(TScenarioFrequency aFreq, int aDays);

protected:
  std::unique_ptr<TSSGenScenarios> CreateGenScenarios() override;
  std::unique_ptr<TSSScenario> CreateScenario(TDateTime aOrigClientDate, TDateTime aOrigSpouseDate) override;
  async::ThreadPool* Pool() const { return FPool; }

private:
  void GenerateScenariosAsync();
  void GenerationBody();
  // The generated list's calculation, started by the generation task as it
  // ends: the chunks queue on the pool at once, without waiting for a poll.
  void StartCalculation();
  void GenerationFailed(const std::string& aMessage);
  bool GenerationRunning() const { return FAsyncGenerate && !FAsyncGenerate->IsFinished(); }
  void WaitForGeneration();
  // The persons' shared claims while scenario tasks may read them.
  void EndSharedClaims();

  // Lets the tasks' hooks, which may outlive this object, post OnCalculated
  // to the UI thread while this object lives.
  struct TCalculatedNotice;
  std::shared_ptr<TCalculatedNotice> FCalculatedNotice;
  // The current run's generation task and chunk tasks still to finish as a
  // whole (two parts): the one that finishes last posts the notice, so that
  // the poll it brings finds the run ended; a stop adds a part that never
  // finishes. Made afresh for each run, as a stopped run's hooks may still
  // run.
  std::shared_ptr<std::atomic<int>> FRunParts;
  std::function<void()> RunPartFinished() const;
  async::ThreadPool* FPool;
  async::TaskPtr FAsyncGenerate;
  std::unique_ptr<TSocialSecurityData> FGenPersons;
  bool FClaimsShared = false;
  std::string FGenerationError;
};

}  // namespace kivu
