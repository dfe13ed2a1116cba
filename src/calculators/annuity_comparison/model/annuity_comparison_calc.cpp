#include "calculators/annuity_comparison/model/annuity_comparison_calc.h"

#include <cmath>

#include "model/life_expectancy/time_value.h"
#include "calculators/lump_sum_transfer/model/half_away_rounding.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {

// What the fund holds after the payments at rate r, less the final value it
// should hold: 0 at the rate sought.
long double Balance(long double aRate, int aPayments, double aPayment, double aPresentValue, double aFutureValue) {
  return FutureValue(aRate, aPayments, aPayment, -aPresentValue, 1) - aFutureValue;
}

}  // namespace

std::optional<double> SolveMonthlyRate(int aPayments, double aPayment, double aPresentValue, double aFutureValue) {
  if (aPayments <= 0) return std::nullopt;
  long double lo = 1e-12L, hi = 1.0L;
  long double flo = Balance(lo, aPayments, aPayment, aPresentValue, aFutureValue);
  const long double fhi = Balance(hi, aPayments, aPayment, aPresentValue, aFutureValue);
  if (std::isnan(static_cast<double>(flo)) || std::isnan(static_cast<double>(fhi)) || (flo > 0) == (fhi > 0))
    return std::nullopt;
  for (int i = 0; i < 200 && hi - lo > 1e-15L; ++i) {
    const long double mid = (lo + hi) / 2;
    const long double fmid = Balance(mid, aPayments, aPayment, aPresentValue, aFutureValue);
    if ((fmid > 0) == (flo > 0)) {
      lo = mid;
      flo = fmid;
    } else {
      hi = mid;
    }
  }
  return static_cast<double>((lo + hi) / 2);
}

TAnnuityFundResult AnnuityCalc(const TAnnuityFundInputs& aFund) {
  TAnnuityFundResult r;
  const double v = aFund.Value, x = aFund.Rate, f = aFund.FinalValue;
  const int years = aFund.Term;
  if (!(x > 0) || !(v > 0) || years <= 0) return r;
  const int months = 12 * years;
  if (aFund.InterestBearing) {
    if (x > kMaxInterestBearingRate) return r;
    const double m = std::pow(1 + x / 100, 1.0 / 12) - 1;
    r.InterestRate = x;
    r.MonthlyPayout = static_cast<double>(-LevelPayment(m, months, v, -f, 1));
    r.AnnuityRate = r.MonthlyPayout * 1000 / v;
    r.TotalPayout = months * r.MonthlyPayout;
  } else {
    r.AnnuityRate = x;
    r.MonthlyPayout = MoneyRoundHalfAway(v / 1000 * x);
    r.TotalPayout = months * r.MonthlyPayout;
    if (r.TotalPayout > v - f)
      if (std::optional<double> monthly = SolveMonthlyRate(months, r.MonthlyPayout, v, f))
        r.InterestRate = (std::pow(1 + *monthly, 12) - 1) * 100;
  }
  if (r.InterestRate && (*r.InterestRate < 0 || *r.InterestRate > 60)) r.InterestRate.reset();
  r.Calculated = true;
  return r;
}

TAnnuityFundTexts AnnuityFundTexts(const TAnnuityFundResult& aResult, int aFund, bool aForScreen) {
  TAnnuityFundTexts t{"N/A", "N/A", "N/A", "N/A"};
  if (!aResult.Calculated) return t;
  t.AnnuityRate = Format("%11.2f", {aResult.AnnuityRate});
  if (aResult.InterestRate) t.InterestRate = Format("%11.2f", {*aResult.InterestRate});
  else t.InterestRate = aForScreen && aFund == 1 ? "N/A" : "Unable to Calculate*";
  t.MonthlyPayout = Format("%11.2m", {aResult.MonthlyPayout});
  t.TotalPayout = Format("%11.2m", {aResult.TotalPayout});
  return t;
}

}  // namespace kivu
