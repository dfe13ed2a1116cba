#pragma once
// Unused sick leave turned into service time by the 2,087-hour chart: a work
// year of 2,087 hours in 12 months of 30 days. An hour count between two
// cells takes the higher cell, as the published chart is read.
#include <array>

#include "pension/federal/fed_dur_rec.h"

namespace kivu {

class TFedSickLeave {
public:
  static constexpr int kHoursPerYear = 2087;
  // The process-wide chart, built on first use (safe from any thread).
  static TFedSickLeave& Instance();
  // Frees the chart; the next Instance builds it again.
  static void Cleanup();

  TFedDurRec SickTime(int aHours) const;
  // Hours of a chart cell (day 0..29, month 0..11).
  int Cell(int aDay, int aMonth) const { return FChart[aMonth * 30 + aDay]; }

private:
  TFedSickLeave();
  // Month by month, day by day: strictly increasing, so the cell an hour count
  // takes is found by a binary search.
  std::array<int, 12 * 30> FChart{};
};

}  // namespace kivu
