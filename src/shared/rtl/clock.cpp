#include "shared/rtl/clock.h"

#include <atomic>
#include <chrono>
#include <ctime>
#include <mutex>

namespace kivu {
namespace {

std::mutex gClockMutex;
ClockFunction gClock;
// What is installed, so that the system clock and a fixed clock are read
// without the lock or a copy of the clock: a run asks for today's date many
// times. Written under the lock, a fixed clock's time before the mode.
enum class TClockMode : int { System, Fixed, Function };
std::atomic<TClockMode> gMode{TClockMode::System};
std::atomic<TDateTime> gFixedNow{0};

TDateTime SystemNow() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t t = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  return EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
         EncodeTime(local.tm_hour, local.tm_min, local.tm_sec > 59 ? 59 : local.tm_sec,
                    static_cast<int>(ms));
}

}  // namespace

TDateTime Now() {
  switch (gMode.load(std::memory_order_acquire)) {
    case TClockMode::System:
      return SystemNow();
    case TClockMode::Fixed:
      return gFixedNow.load(std::memory_order_relaxed);
    case TClockMode::Function:
      break;
  }
  ClockFunction clock;
  {
    std::lock_guard<std::mutex> lock(gClockMutex);
    clock = gClock;
  }
  return clock ? clock() : SystemNow();
}

TDateTime Date() { return DateOf(Now()); }

void SetClock(ClockFunction aClock) {
  std::lock_guard<std::mutex> lock(gClockMutex);
  gClock = std::move(aClock);
  gMode.store(gClock ? TClockMode::Function : TClockMode::System, std::memory_order_release);
}

ScopedFixedClock::ScopedFixedClock(TDateTime aNow) {
  std::lock_guard<std::mutex> lock(gClockMutex);
  gClock = [aNow] { return aNow; };
  gFixedNow.store(aNow, std::memory_order_relaxed);
  gMode.store(TClockMode::Fixed, std::memory_order_release);
}

ScopedFixedClock::~ScopedFixedClock() { SetClock(nullptr); }

}  // namespace kivu
