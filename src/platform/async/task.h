#pragma once
// Tasks on a worker pool: created, started, asked for their status, cancelled
// and waited for. Thousands of small tasks are queued objects, never a thread
// each. A task cancelled before it starts never runs; a running task sees the
// request through its CancelToken and ends as cancelled when it throws
// OperationCancelled (ThrowIfCancelled does).
//
// Waiting never deadlocks against the pool or the UI thread: a worker that
// waits for a task still in the queue runs that task itself (so a task that
// waits for others finishes even on a pool of one thread), and a wait on the
// UI thread serves the workers' synchronised calls while it waits.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

namespace kivu::async {

enum class TaskStatus { Created, WaitingToRun, Running, Completed, Canceled, Exception };

class Task;
class ThreadPool;

// Thrown inside a task body to end it as cancelled.
class OperationCancelled : public std::runtime_error {
public:
  OperationCancelled() : std::runtime_error("Operation cancelled") {}
};

class CancelToken {
public:
  explicit CancelToken(const Task& aTask) : FTask(aTask) {}
  bool IsCancelled() const;
  void ThrowIfCancelled() const;

private:
  const Task& FTask;
};

class Task : public std::enable_shared_from_this<Task> {
public:
  using Body = std::function<void(const CancelToken&)>;

  static std::shared_ptr<Task> Create(Body aBody);
  static std::shared_ptr<Task> Create(std::function<void()> aBody);
  // Create and start on the default pool.
  static std::shared_ptr<Task> Run(Body aBody);
  static std::shared_ptr<Task> Run(std::function<void()> aBody);

  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;

  // Queues the task on the pool (the default pool when none is given). A task
  // that was started or cancelled already is left as it is.
  std::shared_ptr<Task> Start(ThreadPool* aPool = nullptr);
  // Starts every task of aTasks as Start does, queued together with one
  // wake-up of the pool's threads: waking threads one by one costs a system
  // call each, which can take longer than a short task runs.
  static void StartAll(std::span<const std::shared_ptr<Task>> aTasks, ThreadPool* aPool = nullptr);
  TaskStatus Status() const { return FStatus.load(); }
  bool IsFinished() const;  // completed, cancelled or failed
  bool CancelRequested() const { return FCancelRequested.load(); }
  // A task not yet running is cancelled at once and never runs; a running one
  // is asked to stop.
  void Cancel();
  // Waits until the task has finished (without a limit when none is given);
  // false when the limit ran out. A task never started is not waited for.
  bool Wait(std::optional<std::chrono::milliseconds> aTimeout = {});
  // What the body raised, for a failed task.
  std::exception_ptr Error() const;
  // Runs aHook once the task is finished (its waiters already woken), on the
  // thread that finished it: its worker, a waiter that ran it, or the one
  // that cancelled it before it ran. Set before the task starts. The hook
  // runs after any wait for the task may have returned, so it must not
  // reach what a waiter may free.
  void SetOnFinished(std::function<void()> aHook) { FOnFinished = std::move(aHook); }

private:
  friend class ThreadPool;
  explicit Task(Body aBody) : FBody(std::move(aBody)) {}
  // Runs the body when the task is still waiting to run; false when another
  // thread claimed it first or it was cancelled.
  bool TryRun();
  void Finish(TaskStatus aStatus, std::exception_ptr aError);
  bool WaitOnUiThread(std::optional<std::chrono::steady_clock::time_point> aDeadline);

  Body FBody;
  std::function<void()> FOnFinished;
  std::atomic<TaskStatus> FStatus{TaskStatus::Created};
  std::atomic<bool> FCancelRequested{false};
  mutable std::mutex FLock;
  std::condition_variable FDone;
  std::exception_ptr FError;
};

using TaskPtr = std::shared_ptr<Task>;

// Waits for every task in order; false when the limit ran out first.
bool WaitAll(std::span<const TaskPtr> aTasks, std::optional<std::chrono::milliseconds> aTimeout = {});

// A fixed set of worker threads over one FIFO queue of tasks.
class ThreadPool {
public:
  explicit ThreadPool(unsigned aThreadCount);
  // Queued tasks that never started are cancelled; running ones finish.
  ~ThreadPool();
  ThreadPool(const ThreadPool&) = delete;
  ThreadPool& operator=(const ThreadPool&) = delete;

  unsigned ThreadCount() const { return static_cast<unsigned>(FThreads.size()); }
  // The program's pool: one thread per processor (at least two).
  static ThreadPool& Default();

private:
  friend class Task;
  void Enqueue(TaskPtr aTask);
  void EnqueueAll(std::vector<TaskPtr> aTasks);
  void WorkerLoop();

  struct Impl;
  std::unique_ptr<Impl> FImpl;
  std::vector<std::thread> FThreads;
};

}  // namespace kivu::async
