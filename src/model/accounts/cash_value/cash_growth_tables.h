#pragma once
// Day-exact compounding at a yearly rate: the daily factor for 365- and
// 366-day years and its powers for 2 to 366 days, computed once so that a
// month's growth is a look-up.
#include <array>

namespace kivu {

class TCashGrowthTables {
public:
  // aRatePercent a year (5 means 5 %). The tables of the rate already
  // built are kept: an account is recalculated far more often than its
  // rate changes.
  void Build(double aRatePercent);
  // (1 + rate)^(d / days in the year kind): from the table for 2 to 366
  // days, computed otherwise.
  // Asked for every month of a projection: the look-up is inline.
  double Factor(int aDays, bool aLeapYear) const {
    const int y = aLeapYear ? 1 : 0;
    if (aDays >= kMinDays && aDays <= kMaxDays) return FMultiDay[aDays - kMinDays][y];
    return PowerFactor(aDays, y);
  }
  double DailyGrowth(bool aLeapYear) const { return FDaily[aLeapYear ? 1 : 0]; }

private:
  double PowerFactor(int aDays, int aYearKind) const;

  static constexpr int kMinDays = 2;
  static constexpr int kMaxDays = 366;
  bool FBuilt = false;
  double FBuiltRate = 0;
  std::array<double, 2> FDaily{1, 1};
  std::array<std::array<double, 2>, kMaxDays - kMinDays + 1> FMultiDay{};
};

}  // namespace kivu
