#include "calculators/batch/images/bp_gap_sum_chart_source.h"

namespace kivu {

namespace {
TBPGapSumChartSource& GapSumChartSource() {
  static TBPGapSumChartSource source;
  return source;
}
}  // namespace

void SetDefaultBPGapSumChartSource(TBPGapSumChartSource aSource) { GapSumChartSource() = std::move(aSource); }
const TBPGapSumChartSource& DefaultBPGapSumChartSource() { return GapSumChartSource(); }

}  // namespace kivu
