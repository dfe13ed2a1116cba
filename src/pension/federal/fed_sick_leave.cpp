#include "pension/federal/fed_sick_leave.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>

namespace kivu {

namespace {

std::mutex gChartLock;
std::unique_ptr<TFedSickLeave> gChart;

}  // namespace

TFedSickLeave& TFedSickLeave::Instance() {
  std::lock_guard<std::mutex> lock(gChartLock);
  if (!gChart) gChart.reset(new TFedSickLeave());
  return *gChart;
}

void TFedSickLeave::Cleanup() {
  std::lock_guard<std::mutex> lock(gChartLock);
  gChart.reset();
}

TFedSickLeave::TFedSickLeave() {
  const double monthly = kHoursPerYear / 12.0;
  const double daily = monthly / 30;
  for (int m = 0; m < 12; ++m)
    for (int d = 0; d < 30; ++d)
      FChart[m * 30 + d] = static_cast<int>(std::lround(d * daily + m * monthly + 0.01));
  // The published chart differs from the plain rounding in four cells.
  FChart[0 * 30 + 25] = 146;
  FChart[1 * 30 + 7] = 214;
  FChart[3 * 30 + 21] = 643;
  FChart[8 * 30 + 14] = 1472;
}

TFedDurRec TFedSickLeave::SickTime(int aHours) const {
  if (aHours <= 0) return TFedDurRec::Zero();
  const int years = aHours / kHoursPerYear;
  const int rest = aHours % kHoursPerYear;
  const auto cell = std::lower_bound(FChart.begin(), FChart.end(), rest);
  if (cell != FChart.end()) {
    const int place = static_cast<int>(cell - FChart.begin());
    return TFedDurRec::Create(years, place / 30, place % 30);
  }
  // Above the last cell (2,081) the next higher figure is the whole year.
  return TFedDurRec::Create(years + 1, 0, 0);
}

}  // namespace kivu
