#pragma once
// Growth factors of annual rates of return, so that the monthly and
// per-paycheck growth of every account is a table lookup instead of a power
// function: one table of the factors of 1 to 366 days, for common and leap
// years, per distinct rate, built once and kept for the life of the list.
// Both are program objects that plan scripts can hold (weak handles).
#include <array>
#include <memory>
#include <vector>

#include "shared/rtl/kivu_object.h"

namespace kivu {

// Indexed by "leap year" (a name of its own: the engine has a list class TDailyRORs).
using TLeapYearFactors = std::array<double, 2>;
// Indexed by day count 2..366 (minus 2), then by "leap year".
using TMonthlyRORs = std::array<TLeapYearFactors, 365>;

class TROREquivalent : public TKIVUObject {
public:
  // aROR in percent (5 means 5 %). Raises EPensionRangeException below -100.
  explicit TROREquivalent(double aROR);
  double ROR() const { return FROR; }
  // Growth factor of one day: (1 + rate) raised to 1/365, or 1/366 in a leap year.
  double DailyROR(bool aLeapYear) const { return FDailyRORs[aLeapYear ? 1 : 0]; }
  // Growth factor of aDays days: the stored factor for 2..366 days, otherwise
  // the one-day factor raised to aDays.
  double PeriodROR(int aDays, bool aLeapYear) const;

private:
  double FROR;
  TLeapYearFactors FDailyRORs{};
  TMonthlyRORs FMonthlyRORs{};
};

// The tables of a rate, shared and never changed. Every recompute builds the
// accounts' accumulators anew and sets the same few rates again, and one
// table costs some 730 power functions; so the tables of the rates used last
// are kept (per thread, for the rate bit for bit) and handed out again,
// holding exactly the factors a new table would. Raises as the constructor.
std::shared_ptr<const TROREquivalent> SharedROREquivalent(double aROR);

class TROREquivalents : public TKIVUObject {
public:
  int Count() const { return static_cast<int>(FItems.size()); }
  // Raises EListError outside 0..Count()-1.
  TROREquivalent& Items(int aIndex) const;
  // The first table whose rate does not differ from aROR (ValuesDiffer), -1 when none.
  int IndexOf(double aROR) const;
  // The table of a rate, created and appended on first use.
  TROREquivalent& GetRates(double aROR);
  // The growth factor of aDays days at aROR.
  double GetRates(int aDays, bool aLeapYear, double aROR);
  TROREquivalent& Add(double aROR) { return GetRates(aROR); }
  void Clear() { FItems.clear(); }

private:
  std::vector<std::unique_ptr<TROREquivalent>> FItems;
};

}  // namespace kivu
