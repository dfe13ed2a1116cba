#include "calculators/seventy2t/model/seventy2_calc.h"

#include <cmath>

#include "calculators/seventy2t/model/seventy2t_mortality_table.h"
#include "model/life_expectancy/life_tables.h"
#include "model/life_expectancy/time_value.h"
#include "shared/money_routines.h"
#include "shared/rtl/clock.h"

namespace kivu {

std::string CalcMethodText(T72tCalcMethod aMethod) {
  return aMethod == s2tcmCalcBalance ? "Required Balance for Income" : "Required Annual Distributions";
}

T72tCalcMethod CalcMethodFromInt(int aValue) { return aValue == 1 ? s2tcmCalcBalance : s2tcmCalcIncome; }

float AnnuityFactor(int aAge, float aRate) {
  if (aAge < 0 || aAge > kSeventy2tMortalityMaxAge) return 0;
  const auto& q = Seventy2tMortalityTable();
  const float v = 1.0f / (1.0f + aRate);
  float survival = 1, discount = 1, factor = 1;
  for (int k = aAge + 1; k <= kSeventy2tMortalityMaxAge; ++k) {
    survival *= 1.0f - static_cast<float>(q[static_cast<size_t>(k - 1)]);
    discount *= v;
    factor += survival * discount;
  }
  return factor;
}

int AgeInDistributionYear(TDateTime aDOB, int aDistributionYear) { return aDistributionYear - YearOf(aDOB); }

void TSeventy2Calc::SetDOB(TDateTime aValue) {
  if (aValue == FDOB) return;
  FDOB = aValue;
  FChanged = true;
}

void TSeventy2Calc::SetActValue(Currency aValue) { FActValue = aValue; }

void TSeventy2Calc::SetDistAmount(Currency aValue) {
  if (aValue == FDistAmount) return;
  FDistAmount = aValue;
  FChanged = true;
}

void TSeventy2Calc::SetIncomeRequired(double aValue) {
  if (std::fabs(aValue - FIncomeRequired) < 0.01) return;
  FIncomeRequired = aValue;
  FChanged = true;
}

void TSeventy2Calc::SetIntRate(double aValue) {
  if (aValue == FIntRate) return;
  FIntRate = aValue;
  FChanged = true;
}

void TSeventy2Calc::SetCalcMethod(T72tCalcMethod aValue) {
  if (aValue == FCalcMethod) return;
  FCalcMethod = aValue;
  FChanged = true;
}

int TSeventy2Calc::Age() {
  CalculateIfChanged();
  return FAge;
}

float TSeventy2Calc::LifeExpect() {
  CalculateIfChanged();
  return FLifeExpect;
}

Currency TSeventy2Calc::DistByLifeExpect() {
  CalculateIfChanged();
  return FDistByLifeExpect;
}

Currency TSeventy2Calc::DistAmortized() {
  CalculateIfChanged();
  return FDistAmortized;
}

Currency TSeventy2Calc::DistAnnuitized() {
  CalculateIfChanged();
  return FDistAnnuitized;
}

void TSeventy2Calc::Calculate() {
  // The age of all three methods is the one attained on the birthday in the
  // distribution year (this year): the table value of the first two and the
  // annuity factor of the third are both taken at it.
  FAge = AgeInDistributionYear(FDOB, YearOf(Date()));
  const auto& table = IRSSingleLifeTable();
  const int tableAge = FAge < 0 ? 0 : (FAge > kSingleLifeTableMaxAge ? kSingleLifeTableMaxAge : FAge);
  // The table value itself (31.6, not its nearest single, 31.6000004) is the
  // divisor and the number of periods, so that 31.6 × 20,000 is 632,000.00.
  const double lifeExpect = table[static_cast<size_t>(tableAge)];
  FLifeExpect = static_cast<float>(lifeExpect);
  if (lifeExpect < 0) {
    FDistByLifeExpect = FDistAmortized = FDistAnnuitized = Currency();
    FAnnuityRate = 0;
  } else {
    const double rate = FIntRate * 0.01;
    const float factor = AnnuityFactor(FAge, static_cast<float>(rate));
    FAnnuityRate = factor;
    const double periods = lifeExpect > 0 ? lifeExpect : 1;
    if (FCalcMethod == s2tcmCalcBalance) {
      FDistByLifeExpect = MoneyRound(periods * FIncomeRequired);
      FDistAmortized = MoneyRound(static_cast<double>(-PresentValue(rate, periods, FIncomeRequired, 0, 0)));
      FDistAnnuitized = MoneyRound(static_cast<double>(factor) * FIncomeRequired);
    } else {
      const double balance = FDistAmount.ToDouble();
      FDistByLifeExpect = MoneyRound(balance / periods);
      if (rate > 0) {
        const double payment = static_cast<double>(-LevelPayment(rate, periods, balance, 0, 0));
        FDistAmortized = MoneyRound(RoundToDecimals(payment, 4));
      } else {
        FDistAmortized = FDistByLifeExpect;
      }
      FDistAnnuitized = factor > 0 ? Currency(balance / static_cast<double>(factor)) : Currency();
    }
  }
  FChanged = false;
  if (OnCalculate) OnCalculate(this);
}

}  // namespace kivu
