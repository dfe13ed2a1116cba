#include "platform/async/task.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <thread>

#include "platform/async/ui_queue.h"
#include "platform/async/ui_wait.h"

namespace kivu::async {

namespace {

// UI-thread waits in progress: a finishing task wakes them only when there is one.
std::atomic<int> gUiWaiters{0};

// A worker that runs out of tasks looks at the queue a while before it
// sleeps, so that the next task of a burst (or the next calculation's, as the
// calculators' runs follow one another) starts without a wake-up: a system
// call on the queuing side and, on a virtual machine, often a hundred
// microseconds and more before the thread runs. It spins with the pause
// instruction only for kWorkerSpin; for the rest of kWorkerWatch it gives
// its processor up between two looks, so that a thread that needs the same
// processor (the one waiting for the results it has just made, say) runs at
// once instead of after the spin.
constexpr auto kWorkerSpin = std::chrono::microseconds(5);
constexpr auto kWorkerWatch = std::chrono::milliseconds(1);
// Pauses between two readings of the clock while spinning.
constexpr unsigned kSpinsPerClockRead = 16;

void CpuRelax() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#else
  std::this_thread::yield();
#endif
}

// A worker that wakes to a burst of tasks takes the queue's lock together
// with the others woken with it. The lock is held only while a task is put
// in or taken out, so it is spun for a while: a thread that blocks on it
// sleeps in the kernel and is woken by a system call, which takes longer
// than the whole queue of the burst is emptied in.
constexpr int kLockSpins = 256;

std::unique_lock<std::mutex> LockQueue(std::mutex& aLock) {
  for (int i = 0; i < kLockSpins; ++i) {
    if (aLock.try_lock()) return std::unique_lock<std::mutex>(aLock, std::adopt_lock);
    CpuRelax();
  }
  return std::unique_lock<std::mutex>(aLock);
}

bool IsTerminal(TaskStatus s) {
  return s == TaskStatus::Completed || s == TaskStatus::Canceled || s == TaskStatus::Exception;
}

}  // namespace

bool CancelToken::IsCancelled() const { return FTask.CancelRequested(); }

void CancelToken::ThrowIfCancelled() const {
  if (IsCancelled()) throw OperationCancelled();
}

struct ThreadPool::Impl {
  std::mutex Lock;
  std::deque<TaskPtr> Queue;
  bool Stopping = false;
  // Mirrors of Queue.size() and Stopping that idle workers poll without the lock.
  std::atomic<std::size_t> Queued{0};
  std::atomic<bool> StopSeen{false};
  // Idle workers sleep on Signal, which every queuing steps, and not on a
  // condition variable: woken together from one, each worker takes the
  // queue's lock again before it returns, and those that find it held sleep
  // again until the one holding it lets go, so a burst's workers start one
  // after another, each a wake-up later than the one before.
  std::atomic<std::uint32_t> Signal{0};
  std::atomic<int> Sleepers{0};

  // After work was queued (or the pool began to stop): the sleeping workers
  // are woken, all of them or one.
  void Wake(bool aAll) {
    Signal.fetch_add(1, std::memory_order_seq_cst);
    if (Sleepers.load(std::memory_order_seq_cst) == 0) return;
    if (aAll)
      Signal.notify_all();
    else
      Signal.notify_one();
  }

  // Sleeps until work is queued or the pool stops (or, now and then, for
  // no reason: the caller looks again).
  void Sleep() {
    const std::uint32_t seen = Signal.load(std::memory_order_seq_cst);
    Sleepers.fetch_add(1, std::memory_order_seq_cst);
    if (Queued.load(std::memory_order_seq_cst) == 0 && !StopSeen.load(std::memory_order_seq_cst))
      Signal.wait(seen, std::memory_order_seq_cst);
    Sleepers.fetch_sub(1, std::memory_order_seq_cst);
  }

  // Returns once work is queued, the pool stops or kWorkerWatch has passed.
  void AwaitWorkBriefly() const {
    if (HasWork()) return;
    const auto start = std::chrono::steady_clock::now();
    const auto spinUntil = start + kWorkerSpin;
    for (unsigned i = 1;; ++i) {
      CpuRelax();
      if (HasWork()) return;
      if (i % kSpinsPerClockRead == 0 && std::chrono::steady_clock::now() >= spinUntil) break;
    }
    const auto watchUntil = start + kWorkerWatch;
    do {
      std::this_thread::yield();
      if (HasWork()) return;
    } while (std::chrono::steady_clock::now() < watchUntil);
  }

  bool HasWork() const {
    return Queued.load(std::memory_order_relaxed) > 0 || StopSeen.load(std::memory_order_relaxed);
  }
};

TaskPtr Task::Create(Body aBody) { return TaskPtr(new Task(std::move(aBody))); }

TaskPtr Task::Create(std::function<void()> aBody) {
  return Create(Body([body = std::move(aBody)](const CancelToken&) { body(); }));
}

TaskPtr Task::Run(Body aBody) { return Create(std::move(aBody))->Start(); }
TaskPtr Task::Run(std::function<void()> aBody) { return Create(std::move(aBody))->Start(); }

bool Task::IsFinished() const { return IsTerminal(FStatus.load()); }

TaskPtr Task::Start(ThreadPool* aPool) {
  TaskStatus expected = TaskStatus::Created;
  if (FStatus.compare_exchange_strong(expected, TaskStatus::WaitingToRun))
    (aPool ? *aPool : ThreadPool::Default()).Enqueue(shared_from_this());
  return shared_from_this();
}

void Task::StartAll(std::span<const TaskPtr> aTasks, ThreadPool* aPool) {
  std::vector<TaskPtr> queued;
  queued.reserve(aTasks.size());
  for (const TaskPtr& task : aTasks) {
    TaskStatus expected = TaskStatus::Created;
    if (task && task->FStatus.compare_exchange_strong(expected, TaskStatus::WaitingToRun)) queued.push_back(task);
  }
  if (!queued.empty()) (aPool ? *aPool : ThreadPool::Default()).EnqueueAll(std::move(queued));
}

void Task::Cancel() {
  FCancelRequested.store(true);
  for (TaskStatus s : {TaskStatus::Created, TaskStatus::WaitingToRun}) {
    TaskStatus expected = s;
    if (FStatus.compare_exchange_strong(expected, TaskStatus::Canceled)) {
      // Claimed before any worker: it never runs.
      Finish(TaskStatus::Canceled, nullptr);
      return;
    }
  }
}

bool Task::TryRun() {
  TaskStatus expected = TaskStatus::WaitingToRun;
  if (!FStatus.compare_exchange_strong(expected, TaskStatus::Running)) return false;
  TaskStatus result = TaskStatus::Completed;
  std::exception_ptr error;
  try {
    FBody(CancelToken(*this));
  } catch (const OperationCancelled&) {
    result = TaskStatus::Canceled;
  } catch (...) {
    result = TaskStatus::Exception;
    error = std::current_exception();
  }
  FBody = nullptr;  // free what the body captured
  Finish(result, error);
  return true;
}

void Task::Finish(TaskStatus aStatus, std::exception_ptr aError) {
  {
    std::lock_guard lock(FLock);
    FError = aError;
    FStatus.store(aStatus);
  }
  FDone.notify_all();
  if (gUiWaiters.load() > 0) {
    std::lock_guard lock(UiWaitLock());
    UiWaitSignal().notify_all();
  }
  // Finish runs once a task (a claim by compare-and-swap comes first), so
  // the hook is read by this thread alone.
  if (FOnFinished) {
    const std::function<void()> hook = std::move(FOnFinished);
    FOnFinished = nullptr;
    try {
      hook();
    } catch (...) {
      // The task's end is recorded already; a failed notice must not end the worker.
    }
  }
}

std::exception_ptr Task::Error() const {
  std::lock_guard lock(FLock);
  return FError;
}

bool Task::WaitOnUiThread(std::optional<std::chrono::steady_clock::time_point> aDeadline) {
  ++gUiWaiters;
  struct Leave {
    ~Leave() { --gUiWaiters; }
  } leave;
  std::unique_lock lock(UiWaitLock());
  for (;;) {
    if (IsFinished()) return true;
    if (HasPendingSynchronize()) {
      lock.unlock();
      serviceSynchronize();
      lock.lock();
      continue;
    }
    if (!aDeadline) {
      UiWaitSignal().wait(lock);
    } else if (UiWaitSignal().wait_until(lock, *aDeadline) == std::cv_status::timeout) {
      return IsFinished();
    }
  }
}

bool Task::Wait(std::optional<std::chrono::milliseconds> aTimeout) {
  if (FStatus.load() == TaskStatus::Created) return false;
  std::optional<std::chrono::steady_clock::time_point> deadline;
  if (aTimeout) deadline = std::chrono::steady_clock::now() + *aTimeout;
  if (isUiThread()) return WaitOnUiThread(deadline);
  // Any other thread runs a task that is still queued itself.
  TryRun();
  std::unique_lock lock(FLock);
  if (!deadline) {
    FDone.wait(lock, [&] { return IsFinished(); });
    return true;
  }
  return FDone.wait_until(lock, *deadline, [&] { return IsFinished(); });
}

bool WaitAll(std::span<const TaskPtr> aTasks, std::optional<std::chrono::milliseconds> aTimeout) {
  const auto deadline = aTimeout ? std::optional(std::chrono::steady_clock::now() + *aTimeout) : std::nullopt;
  for (const TaskPtr& task : aTasks) {
    if (!task) continue;
    std::optional<std::chrono::milliseconds> left;
    if (deadline) {
      auto rest = std::chrono::duration_cast<std::chrono::milliseconds>(*deadline - std::chrono::steady_clock::now());
      left = std::max(rest, std::chrono::milliseconds(0));
    }
    if (!task->Wait(left) && task->Status() != TaskStatus::Created) return false;
  }
  return true;
}

ThreadPool::ThreadPool(unsigned aThreadCount) : FImpl(std::make_unique<Impl>()) {
  const unsigned count = std::max(1u, aThreadCount);
  FThreads.reserve(count);
  for (unsigned i = 0; i < count; ++i) FThreads.emplace_back([this] { WorkerLoop(); });
}

ThreadPool::~ThreadPool() {
  std::deque<TaskPtr> left;
  {
    std::lock_guard lock(FImpl->Lock);
    FImpl->Stopping = true;
    FImpl->StopSeen = true;
    left.swap(FImpl->Queue);
    FImpl->Queued = 0;
  }
  FImpl->Wake(true);
  for (TaskPtr& task : left) task->Cancel();
  for (std::thread& t : FThreads) t.join();
}

ThreadPool& ThreadPool::Default() {
  static ThreadPool pool(std::max(2u, std::thread::hardware_concurrency()));
  return pool;
}

void ThreadPool::Enqueue(TaskPtr aTask) {
  {
    std::lock_guard lock(FImpl->Lock);
    if (!FImpl->Stopping) {
      FImpl->Queue.push_back(std::move(aTask));
      FImpl->Queued.store(FImpl->Queue.size(), std::memory_order_seq_cst);
      aTask = nullptr;
    }
  }
  if (aTask) aTask->Cancel();  // the pool is shutting down
  else FImpl->Wake(false);
}

void ThreadPool::EnqueueAll(std::vector<TaskPtr> aTasks) {
  bool queued = false;
  {
    const std::unique_lock lock = LockQueue(FImpl->Lock);
    if (!FImpl->Stopping) {
      for (TaskPtr& task : aTasks) FImpl->Queue.push_back(std::move(task));
      FImpl->Queued.store(FImpl->Queue.size(), std::memory_order_seq_cst);
      queued = true;
    }
  }
  if (!queued) {
    for (TaskPtr& task : aTasks) task->Cancel();  // the pool is shutting down
  } else {
    FImpl->Wake(aTasks.size() > 1);
  }
}

void ThreadPool::WorkerLoop() {
  for (;;) {
    TaskPtr task;
    FImpl->AwaitWorkBriefly();
    {
      const std::unique_lock lock = LockQueue(FImpl->Lock);
      if (FImpl->Stopping && FImpl->Queue.empty()) return;
      if (!FImpl->Queue.empty()) {
        task = std::move(FImpl->Queue.front());
        FImpl->Queue.pop_front();
        FImpl->Queued.store(FImpl->Queue.size(), std::memory_order_seq_cst);
      }
    }
    if (task)
      task->TryRun();  // skipped when cancelled or run by a waiter already
    else
      FImpl->Sleep();
  }
}

}  // namespace kivu::async
