// The 72(t) payout model against cases worked by hand from the IRS rules:
// the Single Life Table of 26 CFR 1.401(a)(9)-9(b), the age attained in the
// distribution year, the amortization formula and the IRS's published
// annuitization example.
#include <gtest/gtest.h>

#include "calculators/seventy2t/model/seventy2_calc.h"
#include "calculators/seventy2t/model/seventy2t_mortality_table.h"
#include "model/life_expectancy/life_tables.h"
#include "shared/rtl/clock.h"

namespace kivu {
namespace {

TEST(Seventy2tTables, TheSingleLifeTableHoldsTheRegulationsValues) {
  const auto& table = IRSSingleLifeTable();
  const std::pair<int, double> rows[] = {{0, 84.6}, {29, 56.3}, {49, 37.1}, {55, 31.6}, {60, 27.1},
                                         {65, 22.9}, {70, 18.8}, {78, 12.6}, {120, 1.0}};
  for (const auto& [age, expected] : rows) EXPECT_DOUBLE_EQ(table[static_cast<size_t>(age)], expected) << age;
}

TEST(Seventy2tTables, TheAnnuityFactorReproducesThePublishedExample) {
  // The IRS's worked example of the fixed annuitization method: age 50 at
  // 2.98 % gives the annuity factor 21.345.
  EXPECT_NEAR(AnnuityFactor(50, 0.0298f), 21.345, 0.0006);
  EXPECT_EQ(Seventy2tMortalityTable()[115], 1.0);
  // Outside the table's ages there is no factor.
  EXPECT_EQ(AnnuityFactor(116, 0.05f), 0.0f);
  EXPECT_EQ(AnnuityFactor(-1, 0.05f), 0.0f);
  // The last age of the table: only the first, certain, payment.
  EXPECT_FLOAT_EQ(AnnuityFactor(115, 0.05f), 1.0f);
}

TEST(Seventy2tTables, AtRateZeroTheFactorIsOnePlusTheSurvivalProbabilities) {
  const auto& q = Seventy2tMortalityTable();
  double survival = 1, sum = 1;
  for (int k = 56; k <= 115; ++k) {
    survival *= 1 - q[static_cast<size_t>(k - 1)];
    sum += survival;
  }
  EXPECT_NEAR(AnnuityFactor(55, 0.0f), sum, 1e-3);
}

struct AgeCase {
  int BirthMonth;
  int BirthDay;
  int ExpectedAge;
};

TEST(Seventy2tCalc, TheAgeIsTheOneAttainedInTheDistributionYear) {
  // Born in 1970, distributing in 2025: 55 whether the birthday falls in the
  // first or the second half of the year, and on 1 January or 31 December.
  const ScopedFixedClock clock(EncodeDate(2025, 3, 10));
  for (const AgeCase& c : {AgeCase{6, 15, 55}, AgeCase{10, 15, 55}, AgeCase{1, 1, 55}, AgeCase{12, 31, 55}}) {
    TSeventy2Calc calc;
    calc.SetDOB(EncodeDate(1970, c.BirthMonth, c.BirthDay));
    EXPECT_EQ(calc.Age(), c.ExpectedAge) << c.BirthMonth;
    EXPECT_FLOAT_EQ(calc.LifeExpect(), 31.6f) << c.BirthMonth;
  }
}

TEST(Seventy2tCalc, AKnownBalanceGivesTheThreeIncomes) {
  const ScopedFixedClock clock(EncodeDate(2025, 6, 1));
  TSeventy2Calc calc;
  calc.SetDOB(EncodeDate(1970, 6, 15));
  calc.SetDistAmount(500000);
  calc.SetIntRate(5);
  // 500,000 / 31.6 and 500,000 × 0.05 / (1 − 1.05^−31.6), to cents.
  EXPECT_EQ(calc.DistByLifeExpect(), Currency(15822.78));
  EXPECT_EQ(calc.DistAmortized(), Currency(31806.70));
  // 500,000 / 15.43621 (the annuity factor at 55 and 5 %), kept to four
  // decimals; the factor is worked in single precision.
  EXPECT_NEAR(calc.AnnuityRate(), 15.43621, 2e-4);
  EXPECT_NEAR(calc.DistAnnuitized().ToDouble(), 32391.36, 0.5);
}

TEST(Seventy2tCalc, ARequiredIncomeGivesTheThreeBalances) {
  const ScopedFixedClock clock(EncodeDate(2025, 6, 1));
  TSeventy2Calc calc;
  calc.SetDOB(EncodeDate(1970, 6, 15));
  calc.SetCalcMethod(s2tcmCalcBalance);
  calc.SetIncomeRequired(20000);
  calc.SetIntRate(5);
  // 31.6 × 20,000 and 20,000 × (1 − 1.05^−31.6) / 0.05, to cents.
  EXPECT_EQ(calc.DistByLifeExpect(), Currency(632000));
  EXPECT_EQ(calc.DistAmortized(), Currency(314399.14));
  EXPECT_NEAR(calc.DistAnnuitized().ToDouble(), 308724.27, 1.0);
}

TEST(Seventy2tCalc, AtRateZeroAmortizedEqualsTheLifeExpectancyMethod) {
  const ScopedFixedClock clock(EncodeDate(2025, 6, 1));
  TSeventy2Calc calc;
  calc.SetDOB(EncodeDate(1970, 6, 15));
  calc.SetDistAmount(500000);
  EXPECT_EQ(calc.DistAmortized(), calc.DistByLifeExpect());
  EXPECT_NEAR(calc.AnnuityRate(), AnnuityFactor(55, 0.0f), 1e-6);
}

TEST(Seventy2tCalc, PastTheTablesLastAgeNothingIsAnnuitized) {
  const ScopedFixedClock clock(EncodeDate(2025, 6, 1));
  for (T72tCalcMethod method : {s2tcmCalcIncome, s2tcmCalcBalance}) {
    TSeventy2Calc calc;
    calc.SetDOB(EncodeDate(1905, 2, 1));  // 120 this year
    calc.SetCalcMethod(method);
    calc.SetDistAmount(100000);
    calc.SetIncomeRequired(10000);
    calc.SetIntRate(5);
    EXPECT_FLOAT_EQ(calc.LifeExpect(), 1.0f);
    EXPECT_EQ(calc.AnnuityRate(), 0.0);
    EXPECT_EQ(calc.DistAnnuitized(), Currency());
  }
  // Older than the life table: its last value.
  TSeventy2Calc oldest;
  oldest.SetDOB(EncodeDate(1900, 2, 1));
  EXPECT_FLOAT_EQ(oldest.LifeExpect(), 1.0f);
}

TEST(Seventy2tCalc, OnlyTheInputsThatMatterRecalculate) {
  const ScopedFixedClock clock(EncodeDate(2025, 6, 1));
  TSeventy2Calc calc;
  int runs = 0;
  calc.OnCalculate = [&](TSeventy2Calc*) { ++runs; };
  calc.SetDOB(EncodeDate(1970, 6, 15));
  calc.SetDistAmount(500000);
  calc.SetIntRate(5);
  const Currency amortized = calc.DistAmortized();
  EXPECT_EQ(runs, 1);
  // The account value is stored only.
  calc.SetActValue(123456);
  EXPECT_EQ(calc.DistAmortized(), amortized);
  EXPECT_EQ(calc.ActValue(), Currency(123456));
  // An income change below a cent is no change.
  calc.SetIncomeRequired(0.004);
  calc.DistByLifeExpect();
  EXPECT_EQ(runs, 1);
  calc.SetIntRate(4);
  EXPECT_NE(calc.DistAmortized(), amortized);
  EXPECT_EQ(runs, 2);
}

TEST(Seventy2tCalc, TheStoredMethodReadsAsIncomeUnlessItIsOne) {
  EXPECT_EQ(CalcMethodFromInt(1), s2tcmCalcBalance);
  for (int v : {0, 2, -1, 99}) EXPECT_EQ(CalcMethodFromInt(v), s2tcmCalcIncome) << v;
  EXPECT_EQ(CalcMethodText(s2tcmCalcIncome), "Required Annual Distributions");
  EXPECT_EQ(CalcMethodText(s2tcmCalcBalance), "Required Balance for Income");
}

}  // namespace
}  // namespace kivu
