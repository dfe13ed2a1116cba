#include "platform/async/parallel_runs.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <thread>
#include <vector>

#include "platform/async/task.h"

namespace kivu::async {

namespace {

// Once every run is claimed, the runs still under way end within about one
// run's time: the caller spins that long rather than sleeping on a condition
// variable, whose wake-up alone can cost more than a run.
constexpr auto kSpinLimit = std::chrono::milliseconds(2);

void AwaitEnd(const std::vector<TaskPtr>& aTasks) {
  const auto until = std::chrono::steady_clock::now() + kSpinLimit;
  for (const TaskPtr& task : aTasks) {
    while (!task->IsFinished() && std::chrono::steady_clock::now() < until) std::this_thread::yield();
    if (!task->IsFinished()) task->Wait();
  }
}

}  // namespace

int ParallelRunLength(int aCount, unsigned aThreads) {
  const int threads = static_cast<int>(std::max(1u, aThreads));
  return std::clamp(aCount / (threads * 16), 1, 256);
}

void ParallelRuns(ThreadPool* aPool, int aCount, int aRunLength,
                  const std::function<void(int aFirst, int aLast)>& aBody) {
  if (aCount <= 0) return;
  if (!aPool || aCount < 2) {
    aBody(0, aCount);
    return;
  }
  const int run = std::max(1, aRunLength);
  const int helpers = std::min(static_cast<int>(aPool->ThreadCount()), (aCount + run - 1) / run - 1);
  // Towards the end the runs shrink to a share of what is left, so that the
  // threads run out of work together rather than some waiting for the last
  // full-length run of another.
  const int shares = 2 * (std::max(helpers, 0) + 1);
  // Alone on its cache line: every claim writes it, and the threads read
  // what lies beside it on the caller's frame all the time.
  struct alignas(64) TUnclaimed {
    std::atomic<int> Count;
  } unclaimed{{aCount}};
  auto claimRuns = [&] {
    int last = unclaimed.Count.load(std::memory_order_relaxed);
    for (;;) {
      if (last <= 0) return;
      const int length = std::min(run, (last + shares - 1) / shares);
      if (!unclaimed.Count.compare_exchange_weak(last, last - length, std::memory_order_relaxed)) continue;
      try {
        aBody(last - length, last);
      } catch (...) {
        unclaimed.Count.store(0, std::memory_order_relaxed);  // nobody starts another run
        throw;
      }
      last = unclaimed.Count.load(std::memory_order_relaxed);
    }
  };
  std::vector<TaskPtr> tasks;
  tasks.reserve(static_cast<std::size_t>(std::max(helpers, 0)));
  std::exception_ptr error;
  try {
    for (int i = 0; i < helpers; ++i) tasks.push_back(Task::Create(claimRuns));
    Task::StartAll(tasks, aPool);
    claimRuns();
  } catch (...) {
    error = std::current_exception();
    unclaimed.Count.store(0, std::memory_order_relaxed);
  }
  // The body refers to this frame: no task may run after it returns.
  for (const TaskPtr& task : tasks) task->Cancel();
  AwaitEnd(tasks);
  if (error) std::rethrow_exception(error);
  for (const TaskPtr& task : tasks)
    if (task->Error()) std::rethrow_exception(task->Error());
}

}  // namespace kivu::async
