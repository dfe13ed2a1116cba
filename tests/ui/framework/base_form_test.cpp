#include "ui/framework/base_form.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>

#include "platform/async/task.h"
#include "platform/async/ui_queue.h"
#include "ui/framework/idle.h"
#include "ui/framework/kui_timer.h"
#include "ui/framework/messages.h"
#include "ui/framework/qt_ui_dispatcher.h"

namespace kivu {
namespace {

using kui::DrainQueuedCalls;

struct Trace {
  int AfterCreate = 0;
  int AfterShow = 0;
  bool AfterCreateRanInConstructor = false;
};

class TTraceForm : public TKIVUBaseForm {
public:
  explicit TTraceForm(Trace& aTrace) : FTrace(aTrace) {
    // Anything still queued for an earlier window may run, but not ours.
    aTrace.AfterCreateRanInConstructor = aTrace.AfterCreate > 0;
  }
  void AfterCreate() override {
    TKIVUBaseForm::AfterCreate();
    ++FTrace.AfterCreate;
  }
  void AfterShow() override { ++FTrace.AfterShow; }
  bool HandleMessage(kui::MessageEvent& aMsg) override {
    LastMsg = aMsg.Msg;
    LastW = aMsg.WParam;
    aMsg.Result = aMsg.LParam * 2;
    return true;
  }
  int LastMsg = 0;
  kui::MsgParam LastW = 0;

private:
  Trace& FTrace;
};

class TTraceFrame : public TKIVUBaseFrame {
public:
  explicit TTraceFrame(int& aCount) : FCount(aCount) {}
  void AfterCreate() override { ++FCount; }

private:
  int& FCount;
};

TEST(BaseForm, AfterCreateRunsOnceAfterTheConstructorAndAfterShowAfterEveryShow) {
  Trace trace;
  TTraceForm form(trace);
  EXPECT_EQ(trace.AfterCreate, 0);
  EXPECT_FALSE(form.AfterCreateCalled());
  DrainQueuedCalls();
  EXPECT_EQ(trace.AfterCreate, 1);
  EXPECT_TRUE(form.AfterCreateCalled());
  EXPECT_FALSE(trace.AfterCreateRanInConstructor);

  form.show();
  EXPECT_EQ(trace.AfterShow, 0);  // queued, not inside the show
  DrainQueuedCalls();
  form.hide();
  form.show();
  DrainQueuedCalls();
  EXPECT_EQ(trace.AfterShow, 2);
  EXPECT_EQ(trace.AfterCreate, 1);
}

TEST(BaseForm, QueuedCallsOfAFreedWindowOrFrameNeverRun) {
  Trace trace;
  int frameCreated = 0;
  bool extraRan = false;
  {
    auto form = std::make_unique<TTraceForm>(trace);
    auto frame = std::make_unique<TTraceFrame>(frameCreated);
    async::enqueueInUiThread([&] { extraRan = true; }, form.get());
    form->show();  // AfterShow queued too
  }
  DrainQueuedCalls();
  EXPECT_EQ(trace.AfterCreate, 0);
  EXPECT_EQ(trace.AfterShow, 0);
  EXPECT_EQ(frameCreated, 0);
  EXPECT_FALSE(extraRan);

  TTraceFrame frame(frameCreated);
  DrainQueuedCalls();
  EXPECT_EQ(frameCreated, 1);
}

TEST(BaseForm, PostedMessagesRunLaterSentOnesAnswerAtOnce) {
  Trace trace;
  TTraceForm form(trace);
  kui::PostMessage(&form, 1031, 7, 0);
  EXPECT_EQ(form.LastMsg, 0);
  DrainQueuedCalls();
  EXPECT_EQ(form.LastMsg, 1031);
  EXPECT_EQ(form.LastW, 7);
  EXPECT_EQ(kui::SendMessage(&form, 2024, 1, 21), 42);
  EXPECT_EQ(form.LastMsg, 2024);

  auto freed = std::make_unique<TTraceForm>(trace);
  kui::PostMessage(freed.get(), 1034);
  freed.reset();
  DrainQueuedCalls();  // dropped with the window, no crash
}

// A main window that reports a pixel density of 144.
class THighDpiWindow : public QWidget {
protected:
  int metric(PaintDeviceMetric aMetric) const override {
    if (aMetric == PdmDpiX || aMetric == PdmDpiY) return 144;
    return QWidget::metric(aMetric);
  }
};

TEST(BaseForm, PPIScaleFollowsTheMainWindow) {
  Trace trace;
  TTraceForm form(trace);
  SetApplicationMainWindow(nullptr);
  EXPECT_DOUBLE_EQ(form.PPIScale(), 1.0);
  EXPECT_EQ(form.PPIScaled(100), 100);
  THighDpiWindow main;
  SetApplicationMainWindow(&main);
  EXPECT_DOUBLE_EQ(form.PPIScale(), 1.5);
  EXPECT_EQ(form.PPIScaled(100), 150);
  EXPECT_EQ(form.PPIScaled(3), 4);  // truncated
  SetApplicationMainWindow(nullptr);
  DrainQueuedCalls();
}

TEST(BaseForm, ShowModalPutsAToolWindowOnTheTaskbarOnlyWhileItRuns) {
  Trace trace;
  TTraceForm form(trace);
  form.setWindowFlags(Qt::Tool);
  Qt::WindowFlags during;
  QTimer::singleShot(0, &form, [&] {
    during = form.windowFlags() & Qt::WindowType_Mask;
    form.SetModalResult(mrOk);
  });
  EXPECT_EQ(form.ShowModal(), mrOk);
  EXPECT_EQ(during, Qt::Dialog);
  EXPECT_EQ(form.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
  EXPECT_FALSE(form.isVisible());
}

class TVetoForm : public TKIVUBaseForm {
public:
  bool CloseQuery() override { return AllowClose; }
  bool AllowClose = false;
};

TEST(BaseForm, CloseQueryVetoesAndTheFreeActionFreesTheWindow) {
  auto* form = new TVetoForm;
  QPointer<TVetoForm> alive(form);
  form->SetCloseActionDefault(caFree);
  form->show();
  EXPECT_FALSE(form->close());
  EXPECT_TRUE(form->isVisible());
  form->AllowClose = true;
  EXPECT_TRUE(form->close());
  DrainQueuedCalls();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(alive.isNull());
}

TEST(Timer, EnabledStartsAndStopsAndANewIntervalRestarts) {
  kui::Timer timer(nullptr, 500, false);
  int ticks = 0;
  timer.OnTimer = [&] { ++ticks; };
  EXPECT_FALSE(timer.IsRunning());
  timer.SetEnabled(true);
  EXPECT_TRUE(timer.IsRunning());
  timer.SetInterval(0);  // an interval of 0 never fires
  EXPECT_FALSE(timer.IsRunning());
  EXPECT_TRUE(timer.Enabled());
  timer.SetInterval(5);
  EXPECT_TRUE(timer.IsRunning());
  ASSERT_TRUE(kui::ProcessUntil([&] { return ticks >= 2; }, 5000));
  timer.SetEnabled(false);
  const int stopped = ticks;
  QEventLoop loop;
  QTimer::singleShot(30, &loop, &QEventLoop::quit);
  loop.exec();
  EXPECT_EQ(ticks, stopped);
}

// Tick() plays a timeout: a disabled timer and one of interval 0 stay silent.
TEST(Timer, TickFiresOnlyWhatCouldFireByItself) {
  kui::Timer timer(nullptr, 500, false);
  int ticks = 0;
  timer.OnTimer = [&] { ++ticks; };
  timer.Tick();
  EXPECT_EQ(ticks, 0);
  timer.SetEnabled(true);
  timer.Tick();
  EXPECT_EQ(ticks, 1);
  timer.SetInterval(0);
  timer.Tick();
  EXPECT_EQ(ticks, 1);
}

// Each queued step queues the next: the drain runs the whole chain.
TEST(QtUiDispatcher, DrainRunsALongChainOfQueuedStepsToTheEnd) {
  int steps = 0;
  std::function<void()> step = [&] {
    if (++steps < 250) async::enqueueInUiThread(step);
  };
  async::enqueueInUiThread(step);
  DrainQueuedCalls();
  EXPECT_EQ(steps, 250);
}

TEST(Idle, TheHandlerRunsWhenTheLoopIsAboutToWaitAndStopsWithItsOwner) {
  int idle = 0;
  auto owner = std::make_unique<QObject>();
  kui::OnIdle(owner.get(), [&] { ++idle; });
  QEventLoop loop;
  QTimer::singleShot(30, &loop, &QEventLoop::quit);
  loop.exec();
  EXPECT_GT(idle, 0);
  owner.reset();
  const int before = idle;
  QTimer::singleShot(30, &loop, &QEventLoop::quit);
  loop.exec();
  EXPECT_EQ(idle, before);
}

// A worker in a synchronised call while the UI thread waits for its task:
// the wait serves the call, and the event loop serves calls when nobody waits.
TEST(QtUiDispatcher, SynchronisedCallsAreServedByAWaitAndByTheEventLoop) {
  async::ThreadPool pool(1);
  std::atomic<bool> inTask{false};
  bool ran = false;
  auto task = async::Task::Create([&] {
    inTask = true;
    async::synchronize([&] { ran = true; });
  })->Start(&pool);
  while (!inTask) QThread::msleep(1);
  ASSERT_TRUE(task->Wait(std::chrono::seconds(30)));
  EXPECT_TRUE(ran);

  std::atomic<bool> served{false};
  auto second = async::Task::Create([&] { async::synchronize([&] { served = true; }); })->Start(&pool);
  EXPECT_TRUE(kui::ProcessUntil([&] { return served.load(); }, 30000));
  EXPECT_TRUE(second->Wait(std::chrono::seconds(30)));

  std::string order;
  async::enqueueInUiThread([&] { order += "1"; });
  async::enqueueInUiThread([&] { order += "2"; });
  EXPECT_EQ(order, "");
  DrainQueuedCalls();
  EXPECT_EQ(order, "12");
}

}  // namespace
}  // namespace kivu

#include "ui/framework/retire_balances.h"
#include <QLabel>

namespace kivu {
namespace {

TEST(RetireBalances, ALineIsBuiltInItsParentUpdatedAndRemoved) {
  QWidget page;
  TQGRetireBalances line;
  QWidget* group = line.CreateGroup(&page);
  ASSERT_EQ(page.findChild<QWidget*>("lgRetireBalance"), group);
  line.UpdateValues("Balance at retirement", "$12,500");
  EXPECT_EQ(line.liBalanceCaption()->text(), "Balance at retirement");
  EXPECT_EQ(line.liBalanceCaption()->width(), 135);
  EXPECT_EQ(line.liValue()->alignment(), Qt::AlignRight | Qt::AlignBottom);
  line.Remove();
  EXPECT_EQ(page.findChild<QWidget*>("lgRetireBalance"), nullptr);
  line.UpdateValues("after", "removal");  // harmless
}

}  // namespace
}  // namespace kivu
