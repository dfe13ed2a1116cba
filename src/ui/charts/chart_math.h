#pragma once
// The arithmetic of chart layout that needs no drawing: stacked values and
// the ticks of a value axis.
#include <optional>
#include <vector>

namespace kivu::kui::charts {

enum class Stacking { None, Stacked, Stacked100 };

struct StackedSpan {
  double Low = 0;
  double High = 0;
};

// aSeries[s][i] is point i of series s (empty: a null point, which adds
// nothing). Points stack by position: point i of every series sits on point i
// of the series before. With Stacked100 each position's spans are shares of
// its total in percent (a position whose total is 0 stays at 0).
std::vector<std::vector<StackedSpan>> StackValues(const std::vector<std::vector<std::optional<double>>>& aSeries,
                                                  Stacking aStacking);

struct AxisTicks {
  double Minimum = 0;
  double Maximum = 1;
  double Increment = 1;
  std::vector<double> Values;
};

// Ticks over [aLow, aHigh] on round steps (1, 2, 2.5, 5 × 10^n), about
// aTargetCount of them; a given increment above 0 is used as it is. An empty
// range widens to one step around its value.
AxisTicks NiceTicks(double aLow, double aHigh, int aTargetCount = 6, double aIncrement = 0);

}  // namespace kivu::kui::charts
