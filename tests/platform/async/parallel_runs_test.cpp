#include "platform/async/parallel_runs.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/async/task.h"

namespace kivu::async {
namespace {

using namespace std::chrono_literals;

TEST(ParallelRuns, WorksEveryIndexOnceWhateverThePoolAndRunLength) {
  struct Case {
    unsigned Threads;  // 0: no pool
    int Count;
    int Run;
  };
  for (const Case c : {Case{0, 10, 3}, Case{1, 10, 3}, Case{2, 0, 4}, Case{2, 1, 4}, Case{2, 7, 1},
                       Case{4, 1000, 3}, Case{4, 1000, 256}, Case{8, 5, 2}}) {
    std::unique_ptr<ThreadPool> pool;
    if (c.Threads > 0) pool = std::make_unique<ThreadPool>(c.Threads);
    std::vector<std::atomic<int>> seen(static_cast<std::size_t>(c.Count));
    ParallelRuns(pool.get(), c.Count, c.Run, [&](int aFirst, int aLast) {
      ASSERT_LE(0, aFirst);
      ASSERT_LT(aFirst, aLast);
      ASSERT_LE(aLast, c.Count);
      if (c.Threads >= 1) ASSERT_LE(aLast - aFirst, c.Run);  // tail runs shrink, none grows
      for (int i = aFirst; i < aLast; ++i) seen[static_cast<std::size_t>(i)].fetch_add(1);
    });
    for (int i = 0; i < c.Count; ++i)
      EXPECT_EQ(seen[static_cast<std::size_t>(i)].load(), 1)
          << "threads " << c.Threads << ", count " << c.Count << ", run " << c.Run << ", index " << i;
  }
}

TEST(ParallelRuns, AFailingRunStopsTheClaimingAndIsRaisedOnceEveryRunHasEnded) {
  ThreadPool pool(4);
  std::atomic<int> active{0};
  std::atomic<int> started{0};
  std::atomic<bool> thrown{false};
  auto body = [&](int aFirst, int) {
    ++started;
    if (aFirst == 190) {  // the first run claimed
      thrown = true;
      throw std::runtime_error("run failed");
    }
    ++active;
    // The other runs hold until the failure is under way and then long after,
    // so that a slow unwind (as under a thread checker) still ends before any
    // thread could come back for another run.
    while (!thrown.load()) std::this_thread::sleep_for(1ms);
    std::this_thread::sleep_for(200ms);
    --active;
  };
  try {
    ParallelRuns(&pool, 200, 10, body);
    FAIL() << "the run's error was not raised";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "run failed");
  }
  EXPECT_EQ(active.load(), 0);  // nothing still runs over the caller's frame
  EXPECT_LE(started.load(), 5);  // only the runs in hand when it failed: the pool's four and the caller's
}

TEST(ParallelRuns, PutsEveryPoolThreadAndTheCallerToWork) {
  ThreadPool pool(2);
  // Each run holds until three threads are inside at once (or long after
  // it would have happened): a pool thread left idle keeps it at two.
  std::atomic<int> inside{0};
  std::atomic<int> most{0};
  ParallelRuns(&pool, 3, 1, [&](int, int) {
    const int now = ++inside;
    int seen = most.load();
    while (seen < now && !most.compare_exchange_weak(seen, now)) {
    }
    const auto until = std::chrono::steady_clock::now() + 5s;
    while (most.load() < 3 && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(1ms);
    --inside;
  });
  EXPECT_EQ(most.load(), 3);
}

TEST(ParallelRuns, TheCallerFinishesAloneWhenThePoolThreadsAreBusy) {
  ThreadPool pool(2);
  std::atomic<bool> release{false};
  std::vector<TaskPtr> blockers;
  for (int i = 0; i < 2; ++i)
    blockers.push_back(Task::Create([&] {
                         while (!release.load()) std::this_thread::sleep_for(1ms);
                       })->Start(&pool));
  std::atomic<int> worked{0};
  ParallelRuns(&pool, 50, 5, [&](int aFirst, int aLast) { worked += aLast - aFirst; });
  EXPECT_EQ(worked.load(), 50);
  release = true;
  ASSERT_TRUE(WaitAll(blockers, 30s));
}

TEST(TaskStartAll, StartsTheNewTasksTogetherAndLeavesStartedOnesAlone) {
  ThreadPool pool(3);
  std::atomic<int> runs{0};
  std::vector<TaskPtr> tasks;
  for (int i = 0; i < 5; ++i) tasks.push_back(Task::Create([&] { ++runs; }));
  tasks[0]->Start(&pool);
  ASSERT_TRUE(tasks[0]->Wait(30s));
  tasks[1]->Cancel();
  Task::StartAll(tasks, &pool);
  ASSERT_TRUE(WaitAll(tasks, 30s));
  EXPECT_EQ(runs.load(), 4);  // the first ran once, the cancelled one never
  EXPECT_EQ(tasks[1]->Status(), TaskStatus::Canceled);
  for (int i : {0, 2, 3, 4}) EXPECT_EQ(tasks[i]->Status(), TaskStatus::Completed);
}

}  // namespace
}  // namespace kivu::async
