#include "ui/framework/qt_ui_dispatcher.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QThread>

namespace kivu::kui {

namespace {
const QEvent::Type kSynchronizeEvent = static_cast<QEvent::Type>(QEvent::registerEventType());
}

QtUiDispatcher::QtUiDispatcher() { async::installUiDispatcher(this); }

QtUiDispatcher::~QtUiDispatcher() {
  if (async::uiDispatcher() == this) async::installUiDispatcher(nullptr);
}

void QtUiDispatcher::post(async::Job aJob) {
  QMetaObject::invokeMethod(this, [job = std::move(aJob)] { job(); }, Qt::QueuedConnection);
}

bool QtUiDispatcher::isUiThread() const { return QThread::currentThread() == thread(); }

void QtUiDispatcher::wakeForSynchronize() { QCoreApplication::postEvent(this, new QEvent(kSynchronizeEvent)); }

bool QtUiDispatcher::event(QEvent* aEvent) {
  if (aEvent->type() == kSynchronizeEvent) {
    async::serviceSynchronize();
    return true;
  }
  return QObject::event(aEvent);
}

bool ProcessUntil(const std::function<bool()>& aPredicate, int aTimeoutMs) {
  QElapsedTimer timer;
  timer.start();
  while (!aPredicate()) {
    if (timer.elapsed() > aTimeoutMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::sendPostedEvents();
  }
  return true;
}

namespace {

// Counts what the queue delivers: queued calls, program messages and
// deferred deletions (timers, paints and input are not the queue).
class QueueTraffic : public QObject {
public:
  int Delivered = 0;
  bool eventFilter(QObject*, QEvent* aEvent) override {
    const QEvent::Type type = aEvent->type();
    if (type == QEvent::MetaCall || type == QEvent::DeferredDelete || type >= QEvent::User) ++Delivered;
    return false;
  }
};

}  // namespace

void DrainQueuedCalls() {
  QueueTraffic traffic;
  QCoreApplication::instance()->installEventFilter(&traffic);
  // A chain of queued steps may be long, but a step that queues itself again
  // for ever must not hang the test run.
  constexpr int kMaxRounds = 100000;
  for (int round = 0; round < kMaxRounds; ++round) {
    traffic.Delivered = 0;
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (traffic.Delivered == 0) break;
  }
  QCoreApplication::instance()->removeEventFilter(&traffic);
}

}  // namespace kivu::kui
