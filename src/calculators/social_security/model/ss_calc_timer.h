#pragma once
// A process-wide pair of profiling counters for the claiming calculation:
// ticks of the high-resolution counter added up by the parts being timed and
// written to the diagnostic log when a background calculation has finished.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

namespace kivu {

class TSSCalcTimer {
public:
  TSSCalcTimer();
  void AddTimer1TickCounts(std::uint32_t aCount);
  void AddTimer2TickCounts(std::uint32_t aCount);
  void ResetTimer();
  std::uint32_t Calc1Count() const { return FCalc1TickCount.load(std::memory_order_relaxed); }
  std::uint32_t Calc2Count() const { return FCalc2TickCount.load(std::memory_order_relaxed); }
  // The counters as "hh:nn:ss.z" (milliseconds without leading zeros).
  std::string CalcTime1() const { return TicksText(Calc1Count()); }
  std::string CalcTime2() const { return TicksText(Calc2Count()); }
  bool TimerIsHighResolution() const { return FTimerIsHighResolution; }
  std::int64_t TimerFrequency() const { return FTimerFrequency; }
  // aTicks at aFrequency ticks per second as the time of day it makes.
  static std::string TicksText(std::uint64_t aTicks, std::int64_t aFrequency);

private:
  std::string TicksText(std::uint32_t aTicks) const { return TicksText(aTicks, FTimerFrequency); }

  std::mutex FLock;
  std::atomic<std::uint32_t> FCalc1TickCount{0}, FCalc2TickCount{0};
  bool FTimerIsHighResolution = false;
  std::int64_t FTimerFrequency = 1000;
};

TSSCalcTimer& GetSSCalcTimer();

}  // namespace kivu
