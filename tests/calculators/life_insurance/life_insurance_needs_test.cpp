// The life insurance need: amounts worked by hand from the rule that each
// year's amount is the one before times (1 + increase) / (1 + return),
// rounded to cents.
#include "calculators/life_insurance/model/life_insurance_needs.h"

#include <gtest/gtest.h>

#include "shared/rtl/clock.h"
#include "shared/rtl/datetime.h"

namespace kivu {
namespace {

TEST(LifeInsuranceNeeds, IncomeStreamIsDiscountedYearByYearToCents) {
  TLifeInsuranceNeedsCalculator calc;
  calc.AfterTaxROR = 4;
  calc.IncomeNeeded().AnnualAfterTaxIncomeNeed = 60000;
  calc.IncomeNeeded().YearsNeeded = 5;
  calc.IncomeNeeded().AnnualIncrease = 3;
  // 60,000 × 1.03 / 1.04 = 59,423.0769… → 59,423.08; and so on from the rounded amount.
  const std::vector<Currency> expected{60000.00, 59423.08, 58851.70, 58285.82, 57725.38};
  EXPECT_EQ(calc.IncomeNeeded().YearlyAmounts(), expected);
  EXPECT_EQ(calc.IncomeNeeded().LifeInsNeeded(), Currency(294285.98));
  EXPECT_EQ(calc.TotalLifeInsNeeded(), Currency(294285.98));
}

TEST(LifeInsuranceNeeds, ReturnEqualToIncreaseGivesNeedTimesYearsAndNoYearsGiveNothing) {
  TLifeInsuranceNeedsCalculator calc;
  calc.AfterTaxROR = 3.5;
  calc.IncomeNeeded().AnnualAfterTaxIncomeNeed = 41234.56;
  calc.IncomeNeeded().AnnualIncrease = 3.5;
  calc.IncomeNeeded().YearsNeeded = 7;
  EXPECT_EQ(calc.IncomeNeeded().LifeInsNeeded(), Currency(288641.92));
  calc.IncomeNeeded().YearsNeeded = 0;
  EXPECT_EQ(calc.IncomeNeeded().LifeInsNeeded(), Currency());
  EXPECT_EQ(calc.CollegeFunding().LifeInsNeeded(), Currency());  // no children
}

// Children on 1 July 2026: costs at 10,000 a year, 4 years from age 18.
TEST(LifeInsuranceNeeds, ChildrenPayTheYearsOfCollegeStillAhead) {
  ScopedFixedClock clock(EncodeDate(2026, 7, 1));
  TLifeInsuranceNeedsCalculator calc;
  const auto child = [&](int aBirthYear) -> TLifeInsCollegeEducation& {
    TLifeInsCollegeEducation& c = calc.CollegeFunding().Children.Add();
    c.DOB = EncodeDate(aBirthYear, 1, 15);
    c.CollegeAge = 18;
    c.CollegeYears = 4;
    c.CurrentCollegeCost = 10000;
    return c;
  };
  struct Case {
    int BirthYear;
    int UntilStart;
    double Return;
    double Need;
  };
  // A return of 25 % with no increase gives the factor 0.8 exactly:
  // 16 years old: 10,000 × 0.8² = 6,400, then 5,120, 4,096, 3,276.80.
  for (const Case& c : {Case{2010, 2, 25, 18892.80}, Case{2010, 2, 0, 40000},
                        // In the second year of college: the two years left at today's cost.
                        Case{2006, -2, 0, 20000}, Case{2006, -2, 25, 18000},
                        // Past college.
                        Case{2003, -5, 0, 0}, Case{2004, -4, 0, 0}}) {
    calc.CollegeFunding().Children.Clear();
    calc.AfterTaxROR = c.Return;
    TLifeInsCollegeEducation& kid = child(c.BirthYear);
    EXPECT_EQ(kid.YearsUntilStart(), c.UntilStart) << c.BirthYear;
    EXPECT_EQ(kid.LifeInsNeeded(), Currency(c.Need)) << c.BirthYear << " at " << c.Return;
    EXPECT_EQ(calc.CollegeFunding().LifeInsNeeded(), Currency(c.Need));
  }
}

TEST(LifeInsuranceNeeds, TotalAddsEveryNeedAndAssetsAboveThemGoNegative) {
  TLifeInsuranceNeedsCalculator calc;
  calc.AfterTaxROR = 4;
  calc.FinalExpenses().FuneralCosts = 12000;
  calc.FinalExpenses().FinalExpenses = 3000.50;
  calc.FinalExpenses().EstateTaxes = 1000;
  calc.CurrentDebts().MortgageBalance = 150000;
  calc.CurrentDebts().CreditCardBalance = 2500.25;
  calc.CurrentDebts().OtherDebets = 100;
  calc.IncomeNeeded().AnnualAfterTaxIncomeNeed = 60000;
  calc.IncomeNeeded().YearsNeeded = 5;
  calc.IncomeNeeded().AnnualIncrease = 3;
  calc.CurrentAssets().CurrentLifeIns = 250000;
  calc.CurrentAssets().LiquidAssets = 50000;
  EXPECT_EQ(calc.FinalExpenses().LifeInsNeeded(), Currency(16000.50));
  EXPECT_EQ(calc.CurrentDebts().LifeInsNeeded(), Currency(152600.25));
  EXPECT_EQ(calc.CurrentAssets().LifeInsNeeded(), Currency(-300000));
  // 16,000.50 + 152,600.25 + 294,285.98 − 300,000
  EXPECT_EQ(calc.TotalLifeInsNeeded(), Currency(162886.73));
  calc.CurrentAssets().LiquidAssets = 500000;
  EXPECT_EQ(calc.TotalLifeInsNeeded(), Currency(-287113.27));
}

}  // namespace
}  // namespace kivu
