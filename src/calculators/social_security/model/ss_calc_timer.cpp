#include "calculators/social_security/model/ss_calc_timer.h"

#include <cmath>
#include <cstdio>

#include "platform/async/process.h"

namespace kivu {

TSSCalcTimer::TSSCalcTimer() {
  const std::int64_t frequency = async::PerformanceFrequency();
  FTimerIsHighResolution = frequency > 0;
  FTimerFrequency = FTimerIsHighResolution ? frequency : 1000;
}

void TSSCalcTimer::AddTimer1TickCounts(std::uint32_t aCount) {
  const std::lock_guard lock(FLock);
  FCalc1TickCount.store(FCalc1TickCount.load() + aCount);
}

void TSSCalcTimer::AddTimer2TickCounts(std::uint32_t aCount) {
  const std::lock_guard lock(FLock);
  FCalc2TickCount.store(FCalc2TickCount.load() + aCount);
}

void TSSCalcTimer::ResetTimer() {
  const std::lock_guard lock(FLock);
  FCalc1TickCount.store(0);
  FCalc2TickCount.store(0);
}

std::string TSSCalcTimer::TicksText(std::uint64_t aTicks, std::int64_t aFrequency) {
  const double seconds = static_cast<double>(aTicks) / static_cast<double>(aFrequency > 0 ? aFrequency : 1000);
  // Only the part of a day is shown, as a time of day.
  double dayFraction = seconds / 86400.0;
  dayFraction -= std::floor(dayFraction);
  auto ms = static_cast<long long>(std::llround(dayFraction * 86400000.0));
  if (ms >= 86400000LL) ms = 0;
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld.%lld", ms / 3600000, ms / 60000 % 60, ms / 1000 % 60,
                ms % 1000);
  return text;
}

TSSCalcTimer& GetSSCalcTimer() {
  static TSSCalcTimer timer;
  return timer;
}

}  // namespace kivu
