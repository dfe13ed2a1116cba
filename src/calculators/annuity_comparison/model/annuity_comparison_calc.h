#pragma once
// One fund of the annuity comparison: an annuitized fund (its rate is the
// monthly payout per $1,000) or an interest-bearing one (its rate is a
// yearly interest rate and it pays out down to a final value), with the
// other rate, the monthly and the total payout that go with it.
#include <optional>
#include <string>

namespace kivu {

struct TAnnuityFundInputs {
  double Value = 0;
  double Rate = 0;  // annuity rate (annuitized) or interest rate in percent
  int Term = 0;     // years
  double FinalValue = 0;
  bool InterestBearing = false;
};

struct TAnnuityFundResult {
  bool Calculated = false;  // false: every figure is "N/A"
  double AnnuityRate = 0;
  std::optional<double> InterestRate;  // none when it cannot be solved or lies outside 0 to 60 %
  double MonthlyPayout = 0;
  double TotalPayout = 0;
};

// The highest yearly interest rate an interest-bearing fund takes.
inline constexpr double kMaxInterestBearingRate = 12;

TAnnuityFundResult AnnuityCalc(const TAnnuityFundInputs& aFund);

// The monthly rate r at which aPayments payments of aPayment at the start of
// each month bring aPresentValue down to aFutureValue; none when no rate
// between 0 and 100 % a month does.
std::optional<double> SolveMonthlyRate(int aPayments, double aPayment, double aPresentValue, double aFutureValue);

// The four texts of a fund (annuity rate, interest rate, monthly and total
// payout), as the window shows them (aForScreen) or the record keeps them.
// Without an interest rate the screen shows "N/A" for fund 1 and "Unable to
// Calculate*" for fund 2; the record always the latter.
struct TAnnuityFundTexts {
  std::string AnnuityRate, InterestRate, MonthlyPayout, TotalPayout;
};
TAnnuityFundTexts AnnuityFundTexts(const TAnnuityFundResult& aResult, int aFund, bool aForScreen);

}  // namespace kivu
