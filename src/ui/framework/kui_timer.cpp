#include "ui/framework/kui_timer.h"

#include <QTimer>

namespace kivu::kui {

Timer::Timer(QObject* aOwner, int aIntervalMs, bool aEnabled)
    : QObject(aOwner), FTimer(new QTimer(this)), FEnabled(aEnabled), FInterval(aIntervalMs) {
  connect(FTimer, &QTimer::timeout, this, &Timer::Tick);
  Restart();
}

void Timer::SetEnabled(bool aValue) {
  if (aValue == FEnabled) return;
  FEnabled = aValue;
  Restart();
}

void Timer::SetInterval(int aMs) {
  if (aMs == FInterval) return;
  FInterval = aMs;
  Restart();
}

bool Timer::IsRunning() const { return FTimer->isActive(); }

void Timer::Restart() {
  FTimer->stop();
  if (FEnabled && FInterval > 0) FTimer->start(FInterval);
}

void Timer::Tick() {
  if (!FEnabled || FInterval <= 0) return;
  if (OnTimer) OnTimer();
}

}  // namespace kivu::kui
