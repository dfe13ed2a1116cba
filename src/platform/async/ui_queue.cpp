#include "platform/async/ui_queue.h"

#include <atomic>
#include <condition_variable>
#include <exception>
#include <stdexcept>
#include <unordered_map>

#include "platform/async/ui_wait.h"

namespace kivu::async {

namespace {

std::atomic<UiDispatcher*> gDispatcher{nullptr};

// Per owner: a generation that cancelFor() moves on, and the number of calls
// still queued (the entry goes when that reaches 0, so freed owners leave
// nothing behind and a new object at the same address starts clean).
struct OwnerState {
  unsigned Generation = 0;
  int Pending = 0;
};
std::mutex gOwnerLock;
std::unordered_map<const void*, OwnerState> gOwners;

struct SyncCall {
  Job Work;
  bool Done = false;
  std::exception_ptr Error;
};
std::deque<SyncCall*> gSyncCalls;  // guarded by UiWaitLock()

UiDispatcher& RequireDispatcher() {
  UiDispatcher* d = gDispatcher.load();
  if (!d) throw std::logic_error("No UI dispatcher is installed");
  return *d;
}

}  // namespace

void installUiDispatcher(UiDispatcher* aDispatcher) { gDispatcher.store(aDispatcher); }
UiDispatcher* uiDispatcher() { return gDispatcher.load(); }

bool isUiThread() {
  UiDispatcher* d = gDispatcher.load();
  return d && d->isUiThread();
}

void enqueueInUiThread(Job aJob, const void* aOwner) {
  UiDispatcher& d = RequireDispatcher();
  if (!aOwner) {
    d.post(std::move(aJob));
    return;
  }
  unsigned generation;
  {
    std::lock_guard lock(gOwnerLock);
    OwnerState& s = gOwners[aOwner];
    ++s.Pending;
    generation = s.Generation;
  }
  d.post([job = std::move(aJob), aOwner, generation] {
    bool live;
    {
      std::lock_guard lock(gOwnerLock);
      auto it = gOwners.find(aOwner);
      live = it != gOwners.end() && it->second.Generation == generation;
      if (it != gOwners.end() && --it->second.Pending == 0) gOwners.erase(it);
    }
    if (live) job();
  });
}

void cancelFor(const void* aOwner) {
  std::lock_guard lock(gOwnerLock);
  auto it = gOwners.find(aOwner);
  if (it != gOwners.end()) ++it->second.Generation;
}

void synchronize(Job aJob) {
  UiDispatcher& d = RequireDispatcher();
  if (d.isUiThread()) {
    aJob();
    return;
  }
  SyncCall call{std::move(aJob), false, nullptr};
  {
    std::unique_lock lock(UiWaitLock());
    gSyncCalls.push_back(&call);
    UiWaitSignal().notify_all();  // a UI-thread wait serves it at once
  }
  d.wakeForSynchronize();
  {
    std::unique_lock lock(UiWaitLock());
    SyncDoneSignal().wait(lock, [&] { return call.Done; });
  }
  if (call.Error) std::rethrow_exception(call.Error);
}

void serviceSynchronize() {
  for (;;) {
    SyncCall* call;
    {
      std::lock_guard lock(UiWaitLock());
      if (gSyncCalls.empty()) return;
      call = gSyncCalls.front();
      gSyncCalls.pop_front();
    }
    try {
      call->Work();
    } catch (...) {
      call->Error = std::current_exception();
    }
    std::lock_guard lock(UiWaitLock());
    call->Done = true;
    SyncDoneSignal().notify_all();
  }
}

int pendingSynchronizeCount() {
  std::lock_guard lock(UiWaitLock());
  return static_cast<int>(gSyncCalls.size());
}

bool HasPendingSynchronize() { return !gSyncCalls.empty(); }

ManualUiDispatcher::ManualUiDispatcher() : FUiThread(std::this_thread::get_id()) {
  FPrevious = uiDispatcher();
  installUiDispatcher(this);
}

ManualUiDispatcher::~ManualUiDispatcher() {
  if (uiDispatcher() == this) installUiDispatcher(FPrevious);
}

void ManualUiDispatcher::post(Job aJob) {
  {
    std::lock_guard lock(FLock);
    FJobs.push_back(std::move(aJob));
  }
  FQueued.notify_one();
}

void ManualUiDispatcher::wakeForSynchronize() {
  // Served by runPending() or by a UI-thread wait; one in waitForWork() wakes.
  {
    std::lock_guard lock(FLock);
    FSynchronizeWaiting = true;
  }
  FQueued.notify_one();
}

bool ManualUiDispatcher::waitForWork(std::chrono::microseconds aTimeout) {
  std::unique_lock lock(FLock);
  const bool woken = FQueued.wait_for(lock, aTimeout, [&] { return !FJobs.empty() || FSynchronizeWaiting; });
  FSynchronizeWaiting = false;
  return woken;
}

int ManualUiDispatcher::runPending() {
  int count = 0;
  for (;;) {
    serviceSynchronize();
    Job job;
    {
      std::lock_guard lock(FLock);
      if (FJobs.empty()) break;
      job = std::move(FJobs.front());
      FJobs.pop_front();
    }
    job();
    ++count;
  }
  return count;
}

int ManualUiDispatcher::queuedCount() const {
  std::lock_guard lock(FLock);
  return static_cast<int>(FJobs.size());
}

}  // namespace kivu::async
