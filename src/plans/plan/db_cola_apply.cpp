#include "plans/plan/db_cola_apply.h"

#include <algorithm>
#include <cmath>

#include "shared/money_routines.h"

namespace kivu {

int COLAMonthOf(const TDBCOLA& aCOLA, int aBenefitStartMonth) {
  const int month = aCOLA.Month();
  return month >= dbcmJan && month <= dbcmDec ? month : aBenefitStartMonth;
}

double COLAProrationFactor(int aBenefitStartMonth, int aCOLAMonth) {
  const int months = ((aCOLAMonth - aBenefitStartMonth + 11) % 12 + 12) % 12 + 1;
  return months / 12.0;
}

Currency ApplyDBCOLA(const TDBCOLA& aCOLA, const TDBCOLAIncrease& aIncrease) {
  const double b = aIncrease.Benefit.ToDouble();
  const double b0 = aIncrease.InitialBenefit.ToDouble();
  const TCOLAMethod method = aCOLA.Method();
  if (!aIncrease.Qualified && method != comCOLArray) return aIncrease.Benefit;

  double p = aIncrease.PaidPercent / 100;
  const bool fixedMonth = aCOLA.Month() >= dbcmJan && aCOLA.Month() <= dbcmDec;
  if (aCOLA.Prorate() && fixedMonth && aIncrease.WithinFirstYear)
    p *= COLAProrationFactor(aIncrease.BenefitStartMonth, aCOLA.Month());

  const double maxRate = aCOLA.MaxPercent() > 0 ? aCOLA.EffectiveMaxPercent() : INFINITY;
  const double maxBase = aCOLA.MaxMonthlyBenefitForCOLA().ToDouble();
  const double maxIncrease = aCOLA.MaxMonthlyIncrease().ToDouble();
  const auto capBase = [maxBase](double aBase) { return maxBase > 0 ? std::min(aBase, maxBase) : aBase; };
  const auto capIncrease = [maxIncrease](double aValue) {
    return maxIncrease > 0 ? std::min(aValue, maxIncrease) : aValue;
  };
  const double r = aIncrease.InflationRate;

  double result = b;
  switch (method) {
    case comInflation: {
      double rate = std::min(r, maxRate);
      if (p < 1) rate *= p;
      result = MoneyRound(b * (1 + rate));
      break;
    }
    case comCompound:
      result = MoneyRound(b * aCOLA.EffectiveRate());
      break;
    case comFlatRate:
    case comNonCompoundInflation: {
      const double rate = method == comFlatRate ? aCOLA.EffectiveRate() - 1 : std::min(r, maxRate);
      result = MoneyRound(b + MoneyRound(capIncrease(capBase(b0) * rate)) * p);
      break;
    }
    case comInflationCustom: {
      const double cil = aCOLA.CILPercent();
      double rate = cil != 0 && cil != 100 ? r * aCOLA.EffectiveCILPercent() : r;
      rate = std::min(std::max(rate, aCOLA.EffectiveMinPercent()), maxRate);
      if (p < 1) rate *= p;
      result = MoneyRound(b + MoneyRound(capIncrease(capBase(b) * rate)));
      break;
    }
    case comCOLArray: {
      const double rate = aCOLA.COLAArrayItem(aIncrease.IncreaseIndex);
      if (rate > 0) result = MoneyRound(b * (1 + rate / 100));
      break;
    }
    default:
      break;
  }
  if (aCOLA.HasMaxCOLAReduction()) {
    const double floor =
        b0 * (1 - aCOLA.MaxCOLAReduction() / 100) * std::pow(aIncrease.GrowthFactor, aIncrease.COLADateCount);
    result = std::max(result, floor);
  }
  if (aCOLA.MaxTotalRetireCOLA() > 0) result = std::min(result, b0 * aCOLA.EffectiveMaxTotalRetireCOLA());
  return Currency(MoneyRound(result));
}

}  // namespace kivu
