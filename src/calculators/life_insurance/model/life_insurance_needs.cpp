#include "calculators/life_insurance/model/life_insurance_needs.h"

#include <algorithm>

#include "shared/date_routines.h"
#include "shared/money_routines.h"
#include "shared/rtl/clock.h"

namespace kivu {

namespace {

// Each year's cost of a stream that grows by aIncrease and is discounted by
// aReturn (both percent): the first amount as given, each later one the
// previous times the yearly factor, rounded to cents.
std::vector<Currency> DiscountedStream(Currency aFirst, int aYears, double aIncrease, double aReturn) {
  std::vector<Currency> amounts;
  if (aYears < 1) return amounts;
  const long double f = (1.0L + aIncrease / 100.0L) / (1.0L + aReturn / 100.0L);
  Currency amount = aFirst;
  for (int year = 0; year < aYears; ++year) {
    if (year > 0) amount = MoneyRound(static_cast<double>(amount.ToExtended() * f));
    amounts.push_back(amount);
  }
  return amounts;
}

Currency Sum(const std::vector<Currency>& aAmounts) {
  Currency total;
  for (Currency amount : aAmounts) total += amount;
  return total;
}

}  // namespace

std::vector<Currency> TLifeInsIncomeNeeded::YearlyAmounts() const {
  return DiscountedStream(AnnualAfterTaxIncomeNeed, YearsNeeded, AnnualIncrease, FLINC.AfterTaxROR);
}

Currency TLifeInsIncomeNeeded::LifeInsNeeded() const { return Sum(YearlyAmounts()); }

int TLifeInsCollegeEducation::YearsUntilStart() const {
  return CollegeAge - static_cast<int>(CalculateAge(DOB, Date()));
}

Currency TLifeInsCollegeEducation::LifeInsNeeded() const {
  const double increase = FLINC.CollegeFunding().AnnualIncInCollegeCost;
  const int untilStart = YearsUntilStart();
  const int years = untilStart >= 0 ? CollegeYears : CollegeYears + untilStart;
  if (years < 1) return Currency();
  const long double f = (1.0L + increase / 100.0L) / (1.0L + FLINC.AfterTaxROR / 100.0L);
  long double growth = 1.0L;
  for (int i = 0; i < std::max(untilStart, 0); ++i) growth *= f;
  const Currency first = MoneyRound(static_cast<double>(CurrentCollegeCost.ToExtended() * growth));
  return Sum(DiscountedStream(first, years, increase, FLINC.AfterTaxROR));
}

TLifeInsCollegeEducation& TLifeInsCollegeEducationList::Add() {
  FItems.push_back(std::make_unique<TLifeInsCollegeEducation>(FLINC));
  return *FItems.back();
}

Currency TLifeInsCollegeFunding::LifeInsNeeded() const {
  Currency total;
  for (int i = 0; i < Children.Count(); ++i) total += Children.Items(i).LifeInsNeeded();
  return total;
}

TLifeInsuranceNeedsCalculator::TLifeInsuranceNeedsCalculator()
    : FFinalExpenses(*this), FCollegeFunding(*this), FIncomeNeeded(*this), FCurrentDebts(*this),
      FCurrentAssets(*this) {}

Currency TLifeInsuranceNeedsCalculator::TotalLifeInsNeeded() const {
  return FFinalExpenses.LifeInsNeeded() + FCollegeFunding.LifeInsNeeded() + FIncomeNeeded.LifeInsNeeded() +
         FCurrentDebts.LifeInsNeeded() + FCurrentAssets.LifeInsNeeded();
}

}  // namespace kivu
