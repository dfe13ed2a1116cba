#pragma once
// The claiming calculation in the background, so the calculator window stays
// responsive while thousands of scenarios are generated and calculated: one
// generation task per calculation, then the scenarios in a few chunk tasks
// on the task pool (a task each cost more than most scenarios take); the UI
// thread only starts, polls, stops and waits.
//
// Threads: the UI thread calls Calculate, Calculating, CalculatingPercent,
// RanOutOfMemory, StopCalculations, WaitForCalcs and the destruction, and
// runs the handed-off CalculateAll. The generation task works on a private
// copy of the persons and never writes the shared data; a chunk task writes
// only its own scenarios. While the state is csGenerating the generation
// task owns the generated list (the UI thread reads only ScenarioCount);
// otherwise only the UI thread changes it.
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

class TSSScenarioAsync : public TSSScenario {
public:
  // A working set above this skips the calculation (equal still calculates).
  static constexpr std::uint64_t kMemoryLimit = 2147483648ULL;

  TSSScenarioAsync(TSocialSecurityData* aData, TDateTime aOrigClientDate, TDateTime aOrigSpouseDate, TDateTime aNow,
                   TSSMemoryProvider aMemory = {});
  // No chunk, or the scenario's part of it ended: completed, cancelled or
  // failed alike, so a failed calculation never reads as running for ever.
  bool AsyncFinished() const;
  // The calculation ended cancelled or with an error (the list drops the
  // scenario).
  bool AsyncFailed() const;
  bool AsyncRunning() const;
  // Waits for the scenario's chunk task.
  void AsyncWaitFor();
  // Cancels the scenario's chunk task: its scenarios not yet begun never run.
  void AsyncCancel();
  std::exception_ptr AsyncError() const;
  bool RanOutOfMemory() const { return FRanOutOfMemory.load(); }
  // A scenario's calculation in the pool's tasks; tests wrap it.
  virtual void RunCalculation(const std::function<void()>& aCalculation) { aCalculation(); }

private:
  friend class TSSGenScenariosAsync;
  async::TaskStatus AsyncStatus() const;
  // Queued in aChunk: waiting to run, nothing of an earlier run kept.
  void Enqueued(async::TaskPtr aChunk);
  void Ended(async::TaskStatus aStatus, std::exception_ptr aError = nullptr);
  // The working set as the provider (or the process) gives it; may raise.
  std::uint64_t UsedMemory() const;

  async::TaskPtr FChunk;
  // Written by the chunk task; FError before the status that tells of it.
  std::atomic<async::TaskStatus> FStatus{async::TaskStatus::Created};
  std::exception_ptr FError;
  std::atomic<bool> FRanOutOfMemory{false};
  TSSMemoryProvider FMemory;
};

class TSSGenScenariosAsync : public TSSGenScenarios {
public:
  // Starts the chunk tasks over the list and returns: no wait, no
  // AfterCalculate (the polls run it). Each chunk reads the working set
  // before its first scenario and again every kMemoryCheckEvery scenarios:
  // reading the process's counters costs more than many a scenario.
  void CalculateAll(async::ThreadPool* aPool = nullptr, TDateTime aNow = 0) override;
  // Drops the scenarios whose task failed or was cancelled, then the
  // engine's clean-up and highest-income choice.
  void AfterCalculate() override;
  // The UI poll: true while any scenario's task is unfinished; once all
  // are, AfterCalculate and the profiling lines of the log.
  bool Calculating();
  // Finished scenarios in per cent, half to even; 100 for an empty list.
  int CalculatingPercent() const;
  void CancelCalcs();
  // Waits until no task of the list runs any more (cancelled ones never run).
  void WaitUntilNoneRunning();
  // Waits for every task in list order, drops the failed scenarios and
  // chooses the highest-income scenario.
  void WaitForCalcs();
  TSSScenarioAsync* Scenario(int aIndex) const { return static_cast<TSSScenarioAsync*>(Items(aIndex)); }

  // Chunk tasks per pool thread (enough for the threads to even out), and
  // scenarios between two readings of the working set.
  static constexpr int kChunksPerThread = 4;
  static constexpr int kMemoryCheckEvery = 256;

private:
  void DropFailed();
  // Waits for every chunk task the list's scenarios are in.
  void WaitForChunks();
  // Calculates aScenarios (the list's from aFirst on) in the order given, in a chunk task.
  void CalculateChunk(const std::vector<TSSScenarioAsync*>& aScenarios, int aFirst, TDateTime aNow,
                      const async::CancelToken& aToken);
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
  // Waits for the generation task, if there is one.
  void WaitForCalcs();
  bool RanOutOfMemory() const;
  // The generated list's count, safe to read in every state.
  int ScenarioCount() const;
  TSSGenScenariosAsync& AsyncScenarios() { return static_cast<TSSGenScenariosAsync&>(GeneratedScenarios()); }
  // Test hook: without one the process's own working set is read.
  void SetMemoryProvider(TSSMemoryProvider aProvider) { FMemory = std::move(aProvider); }
  // What a failed generation reported, once (the host shows it to the
  // adviser); empty when nothing failed since the last call.
  std::string TakeGenerationError();
  // Called on the UI thread with the message when a generation failed.
  std::function<void(const std::string&)> OnGenerationError;

  // Quick mode's steps (run in the generation task).
  void GenerateScenariosQuick();
  void GenerateAroundScenario(const TSSScenario& aScenario, TScenarioFrequency aFreq, int aDays);
  void GenerateForDateRange(TScenarioFrequency aFreq, TDateTime aClientFrom, TDateTime aClientTo,
                            TDateTime aSpouseFrom, TDateTime aSpouseTo);
  void RefineAroundBest(TScenarioFrequency aFreq, int aDays);

protected:
  std::unique_ptr<TSSGenScenarios> CreateGenScenarios() override;
  std::unique_ptr<TSSScenario> CreateScenario(TDateTime aOrigClientDate, TDateTime aOrigSpouseDate) override;
  TSSMemoryProvider MemoryProvider() const { return FMemory; }
  async::ThreadPool* Pool() const { return FPool; }

private:
  void GenerateScenariosAsync();
  void GenerationBody();
  // The handed-off CalculateAll, on the UI thread.
  void CalculateAllOnUi();
  void GenerationFailed(const std::string& aMessage);
  bool GenerationRunning() const { return FAsyncGenerate && !FAsyncGenerate->IsFinished(); }
  void WaitForGeneration();
  // The persons' shared claims while scenario tasks may read them.
  void EndSharedClaims();

  async::ThreadPool* FPool;
  async::TaskPtr FAsyncGenerate;
  std::unique_ptr<TSocialSecurityData> FGenPersons;
  TSSMemoryProvider FMemory;
  bool FClaimsShared = false;
  std::string FGenerationError;
};

}  // namespace kivu
