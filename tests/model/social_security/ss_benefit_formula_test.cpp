#include "model/social_security/ss_benefit_formula.h"

#include <gtest/gtest.h>

#include "model/social_security/ss_annual_earnings.h"
#include "model/social_security/ss_year_consts.h"
#include "shared/money_routines.h"
#include "shared/rtl/clock.h"
#include "shared/test_dates.h"

#include <cmath>

namespace kivu {
namespace {

using test::D;

TEST(SSBenefitFormula, FullRetirementAgeByAttainedAgeBirthYear) {
  struct Case {
    TDateTime dob;
    int months;
  };
  for (const Case& c : {Case{D(1937, 6, 5), 780}, Case{D(1938, 6, 5), 782}, Case{D(1943, 6, 5), 792},
                        Case{D(1954, 6, 5), 792}, Case{D(1957, 6, 5), 798}, Case{D(1960, 6, 5), 804},
                        Case{D(1960, 1, 1), 802}, Case{D(1955, 1, 1), 792}})
    EXPECT_EQ(TSSPIACalc(c.dob).FRA(), c.months) << c.dob;
  // Born on the 1st: FRA and 70 are reached in the month before the birthday.
  TSSPIACalc march1(D(1960, 3, 1));
  EXPECT_EQ(YearOf(march1.FRADate()) * 100 + MonthOf(march1.FRADate()), 202702);
  EXPECT_EQ(YearOf(march1.Age70Date()) * 100 + MonthOf(march1.Age70Date()), 203002);
  // Survivor FRA runs two birth years behind: born 1957 → 66 and 2 months.
  EXPECT_EQ(TSSPIACalc(D(1957, 6, 5)).SurvivorFRA(), 794);
}

TEST(SSBenefitFormula, EarliestStartMonth) {
  ScopedFixedClock clock(D(2020, 6, 15));
  EXPECT_EQ(TSSPIACalc(D(1962, 3, 1)).EarliestStartDate(), D(2024, 3, 1));
  EXPECT_EQ(TSSPIACalc(D(1962, 3, 2)).EarliestStartDate(), D(2024, 3, 1));
  EXPECT_EQ(TSSPIACalc(D(1962, 3, 3)).EarliestStartDate(), D(2024, 4, 1));
  // Never before next month.
  EXPECT_EQ(TSSPIACalc(D(1950, 3, 3)).EarliestStartDate(), D(2020, 7, 1));
}

TEST(SSBenefitFormula, ReductionAndDelayedCredit) {
  // Born 2 June 1957 (62 all of June 2019), FRA 66 and 6 months: December 2023.
  TSSPIACalc p(D(1957, 6, 2));
  p.SetSSIncomeFRA(Currency(1000));
  int m = 0;
  EXPECT_EQ(p.MonthlyBenefitAtDate(D(2019, 6, 30), m), Currency(725));  // 54 months, 27.5 %
  EXPECT_EQ(m, -54);
  EXPECT_EQ(p.MonthlyBenefitAtDate(D(2019, 5, 31)), Currency());  // before 62
  EXPECT_EQ(p.MonthlyBenefitAtDate(D(2023, 12, 1)), Currency(1000));
  EXPECT_NEAR(SSEarlyReductionFraction(60), 0.30, 1e-12);
  EXPECT_NEAR(SSEarlyReductionFraction(36), 0.20, 1e-12);
  // Born 1960 at 70: exactly 2/3 % a month for 36 months, 124 %; later starts stay there.
  TSSPIACalc q(D(1960, 6, 5));
  q.SetSSIncomeFRA(Currency(1000));
  EXPECT_EQ(q.MonthlyBenefitAtDate(q.Age70Date()), Currency(1240));
  EXPECT_EQ(q.MonthlyBenefitAtDate(D(2035, 1, 1), m), Currency(1240));
  EXPECT_EQ(m, 36);
  // SSA's dimes rounding of a moved benefit: the money amount of the
  // reduction up to the dime, a delayed credit and the benefit down.
  EXPECT_EQ(SSAdjustBenefit(Currency(2000), -59, 1960), Currency(1408.30));  // 29.5833 % of 2,000 = 591.67, taken as 591.70
  EXPECT_EQ(SSAdjustBenefit(Currency(1000), 1, 1960), Currency(1006.60));  // a credit of 6.67 counts 6.60
  EXPECT_EQ(SSAdjustBenefit(Currency(1234.56), -36, 1960), Currency(987.50));  // 1,234.56 − 247.00, down to the dime
  EXPECT_EQ(SSCeilToDime(Currency(591.6667)), Currency(591.70));
  EXPECT_EQ(SSCeilToDime(Currency(591.70)), Currency(591.70));
  // A spouse at 62 with FRA 67 (60 months): 25 % + 5 % of half the PIA → 32.5 % of the PIA.
  EXPECT_NEAR(0.5 * (1 - SSSpousalReductionFraction(60)), 0.325, 1e-12);
  // A 1 January birth takes the delayed credit of the year before.
  EXPECT_DOUBLE_EQ(SSDelayedCreditPerMonth(TSSPIACalc(D(1943, 1, 1)).SSBirthYear()), 0.00625);
}

TEST(SSBenefitFormula, PIAFromAIMERoundsDownToTheDime) {
  const TSSBendPoints bp2026 = SSBendPointsForYear(2026);
  EXPECT_EQ(bp2026.BendPoint1, Currency(1286));
  EXPECT_EQ(bp2026.BendPoint2, Currency(7749));
  const TSSPIATiers t = SSPIAFromAIME(Currency(8000), bp2026);
  EXPECT_EQ(t.PIA, Currency(3263.20));  // tiers sum to 3,263.21
  EXPECT_EQ(SSApplyCOLAs(t.PIA, 1.028, 1), Currency(3354.50));
  EXPECT_EQ(SSPIAFromAIME(Currency(1000), bp2026).PIA, Currency(900));
  EXPECT_EQ(SSPIAFromAIME(Currency(1001), bp2026).PIA, Currency(900.90));
  EXPECT_EQ(SSPIAFromAIME(Currency(1003), bp2026).PIA, Currency(902.70));
  // Past the table the last pair grows; before it the first pair shrinks.
  EXPECT_EQ(SSBendPointsForYear(2027).BendPoint1, Currency(1329.98));
  EXPECT_EQ(SSBendPointsForYear(1979).BendPoint1, Currency(180));
  EXPECT_LT(SSBendPointsForYear(1970).BendPoint1, Currency(180));
}

TEST(SSBenefitFormula, BenefitsRoundDownToTheDimeAndTheAmountPayableToTheDollar) {
  // SSA's own examples: $100.18 is a benefit of $100.10; $100.70 payable is $100.
  EXPECT_EQ(SSFloorToDime(Currency(100.18)), Currency(100.10));
  EXPECT_DOUBLE_EQ(SSFloorToDollar(100.70), 100.0);
  EXPECT_DOUBLE_EQ(SSFloorToDollar(100.0), 100.0);
  // Binary noise below the cent is not a lost dollar.
  EXPECT_DOUBLE_EQ(SSFloorToDollar(1281.9999999), 1282.0);
  EXPECT_DOUBLE_EQ(SSFloorToDollar(0.99), 0.0);
}

TEST(SSBenefitFormula, WageIndexFromTheTableThenProjected) {
  EXPECT_EQ(SSAverageWageIndex(2024), Currency(69846.57));
  // 2025 has no published index yet: projected from 2024, never the empty marker.
  EXPECT_EQ(SSAverageWageIndex(2025), Currency(72081));
  EXPECT_EQ(SSAverageWageIndex(2026), Currency(74386));
  EXPECT_GT(SSAverageWageIndex(1945), Currency());
  EXPECT_LT(SSAverageWageIndex(1945), Currency(2799.16));
}

TEST(SSBenefitFormula, WEPReducesNothingAfter2023) {
  TSSPIACalc p(D(1962, 6, 5));
  p.SetSSIncomeFRA(Currency(2000));
  p.SetSubjectToWEP(true);
  p.SetWEPYears(25);
  p.SetPensionIncome(Currency(400));
  EXPECT_EQ(p.PIACalc(), Currency(2000));
  // What the repealed rule would have taken is still shown: at most half the pension.
  EXPECT_EQ(p.CalcWEP(25, Currency(400)), Currency(1800));
  EXPECT_LT(p.CalcWEP(25, Currency()), Currency(2000));
}

struct RetiredAt : TSSRetiringPerson {
  RetiredAt(TDateTime aDOB, int aAge, int aMonth) {
    SetDOB(aDOB);
    SetRetireAge(aAge);
    SetRetireMonth(aMonth);
  }
};

TEST(SSAnnualEarnings, AIMEOfTheHighestYears) {
  ScopedFixedClock clock(D(2025, 3, 1));
  RetiredAt person(D(1965, 6, 5), 60, 8);  // retires August 2025; indexing year 2025
  TSSAnnualEarnings e(&person);
  e.Add(2023, Currency(500000));  // above the wage base: counts 160,200
  e.Add(2024, Currency(60000));
  e.Add(2025, Currency(120000));  // retirement year: 8/12
  e.Add(2026, Currency(90000));   // after retirement: 0
  const Currency aime = e.CalcAvgIndexedMonthlyEarnings(D(2030, 1, 1));
  const double w60 = SSAverageWageIndex(2025).ToDouble();
  const double sum = MoneyRound(160200 * (w60 / 66621.80)) + MoneyRound(60000 * (w60 / 69846.57)) + 80000;
  EXPECT_EQ(aime, Currency(std::floor(sum / 420)));
  EXPECT_EQ(e.ByYear(2026)->FIndexedEarnings, Currency());
  e.SetAdjustRetireYearIncome(false);
  EXPECT_GT(e.CalcAvgIndexedMonthlyEarnings(D(2030, 1, 1)), aime);
}

TEST(SSAnnualEarnings, ProjectsPastTheLastEnteredYear) {
  ScopedFixedClock clock(D(2025, 3, 1));
  TSSAnnualEarnings e(nullptr);
  e.SetCOLA(10);
  e.Add(2024, Currency(1000));
  e.SetEndYear(2026);
  EXPECT_EQ(e.GetAnnualIncomeByYear(2026), Currency(1210));
  EXPECT_EQ(e.Count(), 1);  // projected years are gone again
  EXPECT_EQ(e.GetAnnualIncomeByYear(2030), Currency(-1));
}

}  // namespace
}  // namespace kivu
