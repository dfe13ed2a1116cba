#include "platform/async/task.h"

#include <gtest/gtest.h>

#include <pthread.h>
#include <time.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/async/process.h"
#include "platform/async/ui_queue.h"

namespace kivu::async {
namespace {

using namespace std::chrono_literals;
constexpr auto kLimit = 30s;  // a hang fails the test instead of blocking it

// Holds a pool's only thread until released.
struct Gate {
  std::atomic<bool> Open{false};
  TaskPtr Block(ThreadPool& aPool) {
    return Task::Create([this] {
      while (!Open.load()) std::this_thread::sleep_for(1ms);
    })->Start(&aPool);
  }
};

TEST(Task, StatusesFromCreatedToCompletedFailedAndCancelled) {
  ThreadPool pool(2);
  auto done = Task::Create([] {});
  EXPECT_EQ(done->Status(), TaskStatus::Created);
  EXPECT_FALSE(done->Wait(10ms));  // never started: nothing to wait for
  done->Start(&pool);
  ASSERT_TRUE(done->Wait(kLimit));
  EXPECT_EQ(done->Status(), TaskStatus::Completed);

  auto failed = Task::Create([] { throw std::runtime_error("bad"); })->Start(&pool);
  ASSERT_TRUE(failed->Wait(kLimit));
  EXPECT_EQ(failed->Status(), TaskStatus::Exception);
  EXPECT_THROW(std::rethrow_exception(failed->Error()), std::runtime_error);

  std::atomic<bool> running{false};
  auto stopped = Task::Create([&](const CancelToken& token) {
    running = true;
    for (;;) {
      token.ThrowIfCancelled();
      std::this_thread::sleep_for(1ms);
    }
  })->Start(&pool);
  while (!running) std::this_thread::sleep_for(1ms);
  EXPECT_EQ(stopped->Status(), TaskStatus::Running);
  stopped->Cancel();
  ASSERT_TRUE(stopped->Wait(kLimit));
  EXPECT_EQ(stopped->Status(), TaskStatus::Canceled);
}

TEST(Task, CancelledBeforeItStartsNeverRuns) {
  ThreadPool pool(1);
  Gate gate;
  auto blocker = gate.Block(pool);
  std::atomic<int> runs{0};
  auto queued = Task::Create([&] { ++runs; })->Start(&pool);
  EXPECT_EQ(queued->Status(), TaskStatus::WaitingToRun);
  queued->Cancel();
  EXPECT_EQ(queued->Status(), TaskStatus::Canceled);

  auto created = Task::Create([&] { ++runs; });
  created->Cancel();
  created->Start(&pool);  // a cancelled task stays cancelled
  gate.Open = true;
  ASSERT_TRUE(blocker->Wait(kLimit));
  EXPECT_TRUE(queued->Wait(kLimit));
  auto after = Task::Create([] {})->Start(&pool);  // the queue has moved past both
  ASSERT_TRUE(after->Wait(kLimit));
  EXPECT_EQ(runs.load(), 0);
  EXPECT_EQ(created->Status(), TaskStatus::Canceled);
}

TEST(Task, ATaskWaitingForAThousandTasksFinishesOnAPoolOfOneThread) {
  ThreadPool pool(1);
  std::atomic<int> sum{0};
  auto outer = Task::Create([&] {
    std::vector<TaskPtr> tasks;
    for (int i = 1; i <= 1000; ++i) tasks.push_back(Task::Create([&sum, i] { sum += i; })->Start(&pool));
    WaitAll(tasks);
  })->Start(&pool);
  ASSERT_TRUE(outer->Wait(kLimit));
  EXPECT_EQ(outer->Status(), TaskStatus::Completed);
  EXPECT_EQ(sum.load(), 500500);
}

// The stop path of a background generation: the UI thread waits for a task
// that itself waits in a synchronised call. The wait serves the call.
TEST(Task, AWorkersSynchronisedCallRunsWhileTheUiThreadWaitsForIt) {
  ManualUiDispatcher ui;
  ThreadPool pool(2);
  const auto uiThread = std::this_thread::get_id();
  std::atomic<bool> inTask{false};
  bool ranOnUi = false;
  auto task = Task::Create([&] {
    inTask = true;
    synchronize([&] { ranOnUi = std::this_thread::get_id() == uiThread; });
  })->Start(&pool);
  while (!inTask) std::this_thread::sleep_for(1ms);
  ASSERT_TRUE(task->Wait(kLimit));  // no event loop runs meanwhile
  EXPECT_EQ(task->Status(), TaskStatus::Completed);
  EXPECT_TRUE(ranOnUi);

  // The same through WaitAll over several tasks.
  std::vector<TaskPtr> tasks;
  std::atomic<int> served{0};
  for (int i = 0; i < 8; ++i) tasks.push_back(Task::Run([&] { synchronize([&] { ++served; }); }));
  ASSERT_TRUE(WaitAll(tasks, kLimit));
  EXPECT_EQ(served.load(), 8);
}

TEST(Task, PoolShutdownCancelsWhatNeverStarted) {
  TaskPtr queued;
  Gate gate;
  std::atomic<int> runs{0};
  {
    ThreadPool pool(1);
    gate.Block(pool);
    queued = Task::Create([&] { ++runs; })->Start(&pool);
    gate.Open = true;  // the running task finishes; the queued one is dropped or runs before the stop
  }
  EXPECT_TRUE(queued->IsFinished());
  EXPECT_EQ(runs.load() == 1, queued->Status() == TaskStatus::Completed);
}

// Idle workers poll a moment and then sleep: work queued while they poll,
// as they go to sleep and long after wakes them, every one of them for a
// burst (each task of the burst holds until all run at once) and one for a
// single task; none is lost between a worker's last look and its sleep.
// The tasks are waited for by looking, not by Wait, which would run a task
// still queued on this thread.
TEST(Task, SleepingWorkersWakeForEveryBurstAndEveryTask) {
  constexpr int kThreads = 4;
  ThreadPool pool(kThreads);
  auto finished = [](const std::vector<TaskPtr>& aTasks) {
    const auto until = std::chrono::steady_clock::now() + kLimit;
    for (const TaskPtr& task : aTasks)
      while (!task->IsFinished())
        if (std::chrono::steady_clock::now() > until) return false;
        else std::this_thread::sleep_for(100us);
    return true;
  };
  // An idle worker spins a few microseconds, then gives its processor up
  // between looks for about a millisecond, then sleeps: the idle times
  // straddle each change (those under a millisecond are waited out busily,
  // as a sleep that short oversleeps).
  const auto idleFor = [](std::chrono::microseconds aIdle) {
    if (aIdle >= 1ms) return std::this_thread::sleep_for(aIdle);
    const auto until = std::chrono::steady_clock::now() + aIdle;
    while (std::chrono::steady_clock::now() < until) {
    }
  };
  for (const std::chrono::microseconds idle : std::vector<std::chrono::microseconds>{
           0us, 2us, 5us, 8us, 50us, 900us, 1000us, 1100us, 2ms, 3ms, 20ms, 1ms, 0us, 20ms}) {
    idleFor(idle);
    std::atomic<int> inside{0};
    std::atomic<int> alone{0};
    std::vector<TaskPtr> burst;
    for (int i = 0; i < kThreads; ++i)
      burst.push_back(Task::Create([&] {
        ++inside;
        // A worker left asleep keeps the count short until the limit.
        const auto until = std::chrono::steady_clock::now() + 5s;
        while (inside.load() < kThreads && std::chrono::steady_clock::now() < until) std::this_thread::yield();
        if (inside.load() < kThreads) ++alone;
      }));
    Task::StartAll(burst, &pool);
    ASSERT_TRUE(finished(burst)) << "after " << idle.count() << " us idle";
    EXPECT_EQ(alone.load(), 0) << "after " << idle.count() << " us idle";
    idleFor(idle);
    std::atomic<bool> ran{false};
    const std::vector<TaskPtr> single = {Task::Create([&] { ran = true; })->Start(&pool)};
    ASSERT_TRUE(finished(single)) << "after " << idle.count() << " us idle";
    EXPECT_TRUE(ran.load());
  }
}

// A worker with nothing to do ends up asleep, not looking at the queue for
// ever: over a tenth of a second idle it takes a small part of that in
// processor time (one that never sleeps takes about all of it).
TEST(Task, AnIdleWorkerStopsTakingProcessorTime) {
  ThreadPool pool(1);
  clockid_t workerClock{};
  ASSERT_TRUE(Task::Create([&] { ASSERT_EQ(pthread_getcpuclockid(pthread_self(), &workerClock), 0); })
                  ->Start(&pool)
                  ->Wait(kLimit));
  const auto cpu = [&] {
    timespec t{};
    clock_gettime(workerClock, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
  };
  std::this_thread::sleep_for(20ms);  // past the worker's looks at the queue
  const auto before = cpu();
  std::this_thread::sleep_for(200ms);
  EXPECT_LT(cpu() - before, 50ms);
}

// The hook runs once, after the task is finished, whichever way it ends.
TEST(Task, TheFinishedHookRunsOnceTheTaskIsFinished) {
  ThreadPool pool(1);
  enum class End { Completes, Throws, CancelledBeforeItRuns, RunByItsWaiter };
  struct Case {
    End How;
    TaskStatus Status;
  };
  for (const Case c : {Case{End::Completes, TaskStatus::Completed}, Case{End::Throws, TaskStatus::Exception},
                       Case{End::CancelledBeforeItRuns, TaskStatus::Canceled},
                       Case{End::RunByItsWaiter, TaskStatus::Completed}}) {
    SCOPED_TRACE(static_cast<int>(c.How));
    Gate gate;
    const bool holdPool = c.How == End::CancelledBeforeItRuns || c.How == End::RunByItsWaiter;
    TaskPtr blocker = holdPool ? gate.Block(pool) : nullptr;
    std::atomic<int> calls{0};
    std::atomic<bool> finishedWhenCalled{false};
    std::atomic<TaskStatus> statusWhenCalled{TaskStatus::Created};
    TaskPtr task = Task::Create([&] {
      if (c.How == End::Throws) throw std::runtime_error("fails");
    });
    task->SetOnFinished([&, raw = task.get()] {
      finishedWhenCalled = raw->IsFinished();
      statusWhenCalled = raw->Status();
      // Last: the test thread reads what the hook saw once it sees the call.
      ++calls;
    });
    task->Start(&pool);
    if (c.How == End::CancelledBeforeItRuns) task->Cancel();
    // A waiter other than the UI thread runs a task still queued itself.
    if (c.How == End::RunByItsWaiter) {
      EXPECT_TRUE(task->Wait(kLimit));
    }
    gate.Open = true;
    if (blocker) {
      ASSERT_TRUE(blocker->Wait(kLimit));
    }
    ASSERT_TRUE(task->Wait(kLimit) || task->IsFinished());
    // The hook follows the waiters' wake-up; give it its moment.
    const auto until = std::chrono::steady_clock::now() + kLimit;
    while (calls.load() == 0 && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(100us);
    EXPECT_EQ(calls.load(), 1);
    EXPECT_TRUE(finishedWhenCalled.load());
    EXPECT_EQ(statusWhenCalled.load(), c.Status);
  }
}

TEST(Task, ManyTasksFromManyThreadsOnTheDefaultPool) {
  std::atomic<int> count{0};
  std::vector<std::thread> producers;
  std::vector<TaskPtr> tasks[4];
  for (int p = 0; p < 4; ++p)
    producers.emplace_back([&, p] {
      for (int i = 0; i < 500; ++i) tasks[p].push_back(Task::Run([&] { ++count; }));
      WaitAll(tasks[p]);
    });
  for (auto& t : producers) t.join();
  EXPECT_EQ(count.load(), 2000);
}

TEST(Process, DetachedThreadsWorkingSetAndCounter) {
  std::atomic<bool> ran{false};
  StartDetached([&] { ran = true; });
  StartDetached([] { throw std::runtime_error("swallowed"); });
  for (int i = 0; i < 5000 && !ran; ++i) std::this_thread::sleep_for(1ms);
  EXPECT_TRUE(ran.load());
  EXPECT_GT(ProcessWorkingSetBytes(), 0u);
  EXPECT_GE(PerformanceFrequency(), 1000000);
  EXPECT_FALSE(ApplicationTerminating());
  SetApplicationTerminating();
  EXPECT_TRUE(ApplicationTerminating());
  SetApplicationTerminating(false);
}

}  // namespace
}  // namespace kivu::async
