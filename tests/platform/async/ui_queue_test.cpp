#include "platform/async/ui_queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

namespace kivu::async {
namespace {

// A worker still waiting for the UI thread when the program ends (the UI
// loop has stopped and will never serve it) must not hold up the exit. The
// program is run again for this test alone, so that no other test's threads
// are about; were the exit to hang, the test's time limit would end it.
TEST(UiQueue, TheProgramEndsWhileAWorkerStillWaitsInSynchronize) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        new ManualUiDispatcher;  // installed for the rest of the program's life
        std::thread([] { synchronize([] {}); }).detach();
        while (pendingSynchronizeCount() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::exit(0);  // runs the exit handlers, as leaving main does
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(UiQueue, QueuedCallsRunLaterInOrderAndCallsQueuedByACallRunAfterIt) {
  ManualUiDispatcher ui;
  std::string trace;
  enqueueInUiThread([&] {
    trace += "a";
    enqueueInUiThread([&] { trace += "c"; });
  });
  enqueueInUiThread([&] { trace += "b"; });
  EXPECT_EQ(trace, "");  // nothing runs inside the current event
  EXPECT_EQ(ui.runPending(), 3);
  EXPECT_EQ(trace, "abc");
}

TEST(UiQueue, CallsOfACancelledOwnerAreDroppedOthersRun) {
  ManualUiDispatcher ui;
  auto freed = std::make_unique<int>(1);
  int other = 0;
  std::string trace;
  enqueueInUiThread([&] { trace += "freed"; }, freed.get());
  enqueueInUiThread([&] { trace += "other"; }, &other);
  cancelFor(freed.get());  // what a window's destructor does
  ui.runPending();
  EXPECT_EQ(trace, "other");

  // Calls queued after the cancel (a new object at the same address) run.
  enqueueInUiThread([&] { trace += "+new"; }, freed.get());
  ui.runPending();
  EXPECT_EQ(trace, "other+new");
}

TEST(UiQueue, WithoutADispatcherQueueingIsAClearError) {
  EXPECT_THROW(enqueueInUiThread([] {}), std::logic_error);
  EXPECT_THROW(synchronize([] {}), std::logic_error);
}

TEST(UiQueue, SynchronizeOnTheUiThreadRunsAtOnceAlsoNested) {
  ManualUiDispatcher ui;
  std::string trace;
  synchronize([&] {
    trace += "outer(";
    synchronize([&] { trace += "inner"; });
    trace += ")";
  });
  EXPECT_EQ(trace, "outer(inner)");
}

TEST(UiQueue, SynchronizeFromAWorkerRunsOnTheUiThreadAndRethrows) {
  ManualUiDispatcher ui;
  const auto uiThread = std::this_thread::get_id();
  std::thread::id ranOn;
  std::atomic<bool> rethrown{false};
  std::atomic<bool> done{false};
  std::thread worker([&] {
    synchronize([&] { ranOn = std::this_thread::get_id(); });
    try {
      synchronize([] { throw std::runtime_error("boom"); });
    } catch (const std::runtime_error& e) {
      rethrown = std::string(e.what()) == "boom";
    }
    done = true;
  });
  // Play the event loop until the worker is done (it cannot finish unserved).
  while (!done) {
    ui.runPending();
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  worker.join();
  EXPECT_EQ(ranOn, uiThread);
  EXPECT_TRUE(rethrown.load());
}

// The manual loop's wait ends as an event loop's does: at once for a call
// already queued, when a worker queues one or waits in synchronize(), else
// at its timeout. The waits that must end early are given a minute, so a
// missed wake-up fails the test rather than passing late.
TEST(UiQueue, TheManualLoopsWaitEndsForEachKindOfWork) {
  using namespace std::chrono_literals;
  ManualUiDispatcher ui;
  EXPECT_FALSE(ui.waitForWork(1ms));
  enqueueInUiThread([] {});
  EXPECT_TRUE(ui.waitForWork(60s));
  EXPECT_EQ(ui.runPending(), 1);
  struct Case {
    const char* What;
    std::function<void()> Work;
  };
  for (const Case& c : {Case{"a queued call", [] { enqueueInUiThread([] {}); }},
                        Case{"a synchronised call", [] { synchronize([] {}); }}}) {
    SCOPED_TRACE(c.What);
    std::atomic<bool> waiting{false};
    std::thread worker([&] {
      while (!waiting.load()) std::this_thread::yield();
      std::this_thread::sleep_for(5ms);  // most likely inside the wait by now
      c.Work();
    });
    waiting = true;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(ui.waitForWork(60s));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 30s);
    // The synchronised call holds its worker until it is served.
    while (pendingSynchronizeCount() == 0 && ui.queuedCount() == 0) std::this_thread::yield();
    ui.runPending();
    worker.join();
  }
}

}  // namespace
}  // namespace kivu::async
