// Annuitization mortality table, ages 0 to 115 (q = probability of dying
// within the year; 1.0 at 115).
//
// Source: Rev. Rul. 2002-62, 2002-42 I.R.B. 710, Appendix B (the table the
// IRS names for the fixed annuitization method). The IRS's published worked
// example for that method (age 50, 2.98 %, annuity factor 21.345) is
// reproduced from these rates by the tests.
//
// UNCONFIRMED: Notice 2022-6 (2022-5 I.R.B. 460) supersedes Rev. Rul. 2002-62
// and prescribes its own mortality table for series commencing on or after
// 1 January 2023. That table's rates could not be obtained while this file
// was written, so the values below are those of the earlier appendix and
// have not been checked value by value against the Notice.
#include "calculators/seventy2t/model/seventy2t_mortality_table.h"

namespace kivu {

const std::array<double, kSeventy2tMortalityMaxAge + 1>& Seventy2tMortalityTable() {
  static constexpr std::array<double, kSeventy2tMortalityMaxAge + 1> kTable = {
      // ages 0-9
      0.001982, 0.000802, 0.000433, 0.000337, 0.000284, 0.000248, 0.000221, 0.000201, 0.000222, 0.000241,
      // 10-19
      0.000259, 0.000277, 0.000292, 0.000306, 0.000318, 0.000331, 0.000344, 0.000359, 0.000375, 0.000392,
      // 20-29
      0.000411, 0.000432, 0.000454, 0.000476, 0.000501, 0.000524, 0.000547, 0.000567, 0.000584, 0.000598,
      // 30-39
      0.000608, 0.000615, 0.000619, 0.000622, 0.000625, 0.000629, 0.000636, 0.000657, 0.000696, 0.000749,
      // 40-49
      0.000818, 0.000904, 0.001007, 0.00113, 0.00127, 0.001426, 0.001597, 0.001783, 0.001979, 0.002187,
      // 50-59
      0.002409, 0.002646, 0.002896, 0.003167, 0.003453, 0.003754, 0.004069, 0.004398, 0.004736, 0.005101,
      // 60-69
      0.005509, 0.005975, 0.006512, 0.007137, 0.007854, 0.00867, 0.009591, 0.01062, 0.011778, 0.013072,
      // 70-79
      0.014519, 0.016139, 0.01795, 0.019958, 0.022198, 0.024699, 0.027484, 0.030582, 0.03401, 0.037807,
      // 80-89
      0.04201, 0.046652, 0.051766, 0.057392, 0.063583, 0.070397, 0.077892, 0.086124, 0.095238, 0.105068,
      // 90-99
      0.115518, 0.126487, 0.137876, 0.149419, 0.161176, 0.173067, 0.185008, 0.19692, 0.210337, 0.224861,
      // 100-109
      0.241017, 0.259334, 0.280356, 0.303142, 0.329482, 0.359886, 0.394865, 0.434933, 0.480599, 0.532376,
      // 110-115
      0.590774, 0.656307, 0.729484, 0.810817, 0.900819, 1.0};
  return kTable;
}

}  // namespace kivu
