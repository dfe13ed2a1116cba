#pragma once
// Work for the UI thread. A queued call runs after the current event, in the
// order it was queued, and is dropped when its owner was cancelled (a window
// cancels its calls when it is destroyed). A worker's synchronised call
// blocks the worker until the UI thread has run it; any wait on the UI thread
// serves such calls while it waits, so the two can never deadlock.
//
// The UI layer installs a dispatcher that drives the queue from its event
// loop; tests without a window system install a ManualUiDispatcher and pump
// it themselves.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace kivu::async {

using Job = std::function<void()>;

class UiDispatcher {
public:
  virtual ~UiDispatcher() = default;
  // Runs the job on the UI thread after the current event, FIFO.
  virtual void post(Job aJob) = 0;
  virtual bool isUiThread() const = 0;
  // A worker waits in synchronize(): make the UI thread call serviceSynchronize().
  virtual void wakeForSynchronize() = 0;
};

// The dispatcher in use (null uninstalls). Not owned.
void installUiDispatcher(UiDispatcher* aDispatcher);
UiDispatcher* uiDispatcher();
// True on the UI thread; false when no dispatcher is installed.
bool isUiThread();

// Queues the job for the UI thread. With an owner, cancelFor(owner) drops it
// while it waits. Raises std::logic_error when no dispatcher is installed.
void enqueueInUiThread(Job aJob, const void* aOwner = nullptr);
// Drops every queued call of the owner (the owner is being destroyed).
void cancelFor(const void* aOwner);

// On a worker: blocks until the job has run on the UI thread and rethrows
// what it raised. On the UI thread: runs the job at once (nesting allowed).
void synchronize(Job aJob);
// UI thread: runs the synchronised calls that workers are waiting on.
void serviceSynchronize();
// Number of workers waiting in synchronize() right now.
int pendingSynchronizeCount();

// A dispatcher for tests and tools without an event loop: the thread that
// creates it is the UI thread, and runPending() plays the event loop.
class ManualUiDispatcher : public UiDispatcher {
public:
  ManualUiDispatcher();
  ~ManualUiDispatcher() override;
  void post(Job aJob) override;
  bool isUiThread() const override { return std::this_thread::get_id() == FUiThread; }
  void wakeForSynchronize() override;
  // Runs queued jobs (also those queued while running) and waiting
  // synchronised calls until none is left; returns the jobs run.
  int runPending();
  int queuedCount() const;
  // Blocks until a job is queued, a worker waits in synchronize() or aTimeout
  // has passed, as an event loop sleeps until its next event or timer; true
  // when there is something to run.
  bool waitForWork(std::chrono::microseconds aTimeout);

private:
  std::thread::id FUiThread;
  mutable std::mutex FLock;
  std::condition_variable FQueued;
  bool FSynchronizeWaiting = false;
  std::deque<Job> FJobs;
  UiDispatcher* FPrevious = nullptr;
};

}  // namespace kivu::async
