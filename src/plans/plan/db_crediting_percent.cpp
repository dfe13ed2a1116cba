#include "plans/plan/db_crediting_percent.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "model/model_exceptions.h"
#include "shared/date_routines.h"
#include "shared/money_routines.h"

namespace kivu {
namespace {

bool CountsAddedServiceAsYOS(TDBPlanCreditingMethod aMethod) {
  switch (aMethod) {
    case dbcmYOSAccum:
    case dbcmYOSFlat:
    case dbcmDOEAccum:
    case dbcmAgePlusYOSAccum:
    case dbcmAgePlusYOSMultiply:
    case dbcmTierYOSWithBase:
      return true;
    default:
      return false;
  }
}

double WholeNumber(double aValue, TDBCreditingProrateMethod aMethod) {
  switch (aMethod) {
    case dbprmRound: return RoundToDecimals(aValue, 0);
    case dbprmCeiling: return std::ceil(aValue);
    default: return std::trunc(aValue);
  }
}

int ProratePeriods(TDBCreditingProrateMethod aMethod) {
  if (aMethod == dbprmMonthlyProrate) return 12;
  if (aMethod == dbprmQuarterlyProrate) return 4;
  return 0;
}

double TierCrediting(const TBenefitCreditingItems& aTiers, double aValue) {
  const TBenefitCreditingItem* tier = aTiers.GetHighTier(aValue);
  return tier ? tier->Crediting() : 0;
}

double AgeMethod(const TDBCrediting& aRule, const TCreditingInputs& aIn, double aYOSPlus) {
  const TBenefitCreditingItems& tiers = aRule.Tiers();
  const TDBCreditingProrateMethod prorate = aRule.ProrateMethod();
  switch (prorate) {
    case dbprmTruncate:
    case dbprmRound:
    case dbprmCeiling:
      return aYOSPlus * TierCrediting(tiers, WholeNumber(aIn.Age, prorate));
    case dbprmMonthlyProrate:
    case dbprmQuarterlyProrate: {
      const int n = ProratePeriods(prorate);
      const double c0 = TierCrediting(tiers, std::trunc(aIn.Age));
      const double c1 = TierCrediting(tiers, std::ceil(aIn.Age));
      const double k = std::trunc((aIn.Age - std::trunc(aIn.Age)) * n);
      return aYOSPlus * (c0 + k * (c1 - c0) / n);
    }
  }
  throw ERetirePlanException("undefined prorate method: " + std::to_string(static_cast<int>(prorate)));
}

double YOSAccum(const TBenefitCreditingItems& aTiers, double aService) {
  double result = 0;
  double lower = 0;
  for (const TBenefitCreditingItem* tier : aTiers) {
    if (aService <= tier->Ending()) return result + (aService - lower) * tier->Crediting();
    result += (tier->Ending() - lower) * tier->Crediting();
    lower = tier->Ending();
  }
  return result;
}

double YOSFlat(const TDBCrediting& aRule, double aService) {
  const TDBCreditingProrateMethod prorate = aRule.ProrateMethod();
  if (const int n = ProratePeriods(prorate)) {
    const double crediting = TierCrediting(aRule.Tiers(), std::trunc(aService));
    return std::trunc(aService * n) * crediting / n;
  }
  if (prorate != dbprmTruncate && prorate != dbprmRound && prorate != dbprmCeiling) return 0;
  const double whole = WholeNumber(aService, prorate);
  return whole * TierCrediting(aRule.Tiers(), whole);
}

double DOEAccum(const TBenefitCreditingItems& aTiers, const TCreditingInputs& aIn) {
  std::vector<TCreditingPeriod> periods = aIn.Periods;
  if (periods.empty()) periods.push_back({aIn.DOE, aIn.SepDate, 100});
  double result = 0;
  for (const TCreditingPeriod& period : periods) {
    const TDateTime start = std::trunc(period.Start.value_or(aIn.DOE));
    const TDateTime end = std::trunc(period.End.value_or(aIn.SepDate));
    std::optional<TDateTime> lower;  // the first tier has no lower bound
    for (const TBenefitCreditingItem* tier : aTiers) {
      const TDateTime first = lower ? std::max(start, *lower) : start;
      const TDateTime last = std::min(end, tier->Ending());
      if (first <= last) result += period.PercentEmployed / 100 * CalculateYears(first, last) * tier->Crediting();
      lower = tier->Ending() + 1;
    }
  }
  return result;
}

double FirstTierAtLeast(const TBenefitCreditingItems& aTiers, double aValue) {
  for (const TBenefitCreditingItem* tier : aTiers)
    if (tier->Ending() >= aValue) return tier->Crediting();
  return 0;
}

double TierYOSWithBase(const TBenefitCreditingItems& aTiers, double aService) {
  double lower = 0;
  for (const TBenefitCreditingItem* tier : aTiers) {
    if (aService <= tier->Ending()) return tier->BaseCrediting() + (aService - lower) * tier->Crediting();
    lower = tier->Ending();
  }
  return 0;
}

// The methods' names as plan authors and messages know them.
constexpr const char* kCreditingMethodNames[] = {
    "None", "Age at Retirement", "YOS, Cumulative", "YOS, Flat Rate", "Date of Employment, Accum.",
    "Integrated with Social Security", "Age plus YOS, Cumulative", "Age plus YOS, Flat Rate",
    "Tiered YOS with Base", "Age Grid", "Date of Employment, Multiply",
};

[[noreturn]] void RaiseUndefinedMethod(TDBPlanCreditingMethod aMethod) {
  const int ordinal = static_cast<int>(aMethod);
  const bool known = ordinal >= 0 && ordinal < static_cast<int>(std::size(kCreditingMethodNames));
  throw ERetirePlanException("Crediting Method Undefined [" + std::to_string(ordinal) + ":" +
                             (known ? kCreditingMethodNames[ordinal] : "") + "]");
}

}  // namespace

double CreditingService(const TDBCrediting& aRule, const TCreditingInputs& aIn) {
  const bool adds = aRule.AddCreditingYOSMethod() == dbcaymAddToYOS && CountsAddedServiceAsYOS(aRule.CreditingMethod());
  return adds ? aIn.YOS + aIn.AddYOS : aIn.YOS;
}

double IntegratedBenefit(const TDBPlanISSCrediting& aSSIL, double aFAS, double aLevel, double aService) {
  double service = aService;
  if (aSSIL.LimitFASYears()) service = std::min(service, static_cast<double>(aSSIL.MaxFASYears()));
  const double below = RoundToDecimals(aSSIL.BelowCrediting() * service, 4);
  const double above = RoundToDecimals(aSSIL.AboveCrediting() * service, 4);
  return MoneyRound(std::min(aFAS, aLevel) * below / 100) + MoneyRound(std::max(aFAS - aLevel, 0.0) * above / 100);
}

double MethodCreditingPercent(const TDBCrediting& aRule, const TCreditingInputs& aIn) {
  const double yosPlus = aIn.YOS + aIn.AddYOS;
  const double service = CreditingService(aRule, aIn);
  const TBenefitCreditingItems& tiers = aRule.Tiers();
  switch (aRule.CreditingMethod()) {
    case dbcmNone:
      return 0;
    case dbcmAge:
      return AgeMethod(aRule, aIn, yosPlus);
    case dbcmYOSAccum:
      return YOSAccum(tiers, service);
    case dbcmYOSFlat:
      return YOSFlat(aRule, service);
    case dbcmDOEAccum:
      return DOEAccum(tiers, aIn);
    case dbcmISS: {
      if (aIn.FAS <= 0) return 0;
      const double level = aIn.SSILevel ? *aIn.SSILevel : aRule.SSIL().FinalAvgSSIL(aIn.RetireYear).ToDouble();
      return IntegratedBenefit(aRule.SSIL(), aIn.FAS, level, yosPlus) / aIn.FAS * 100;
    }
    case dbcmAgePlusYOSMultiply:
      return service * FirstTierAtLeast(tiers, aIn.Age + service);
    case dbcmTierYOSWithBase:
      return TierYOSWithBase(tiers, service);
    case dbcmDOEMult:
      return yosPlus * FirstTierAtLeast(tiers, std::max(aIn.DOE, 0.0));
    default:
      RaiseUndefinedMethod(aRule.CreditingMethod());
  }
}

double CalcCreditingPercent(const TDBCrediting& aRule, const TCreditingInputs& aIn) {
  return CalcCrediting(aRule, aIn).Percent;
}

namespace {

// The rate of the last tier the method used; 0 where the method has none.
double FinalYearRate(const TDBCrediting& aRule, const TCreditingInputs& aIn, double aService) {
  const TBenefitCreditingItems& tiers = aRule.Tiers();
  switch (aRule.CreditingMethod()) {
    case dbcmAge:
      return AgeMethod(aRule, aIn, 1);
    case dbcmYOSAccum: {
      for (const TBenefitCreditingItem* tier : tiers)
        if (aService <= tier->Ending()) return tier->Crediting();
      return 0;
    }
    case dbcmYOSFlat: {
      const TDBCreditingProrateMethod prorate = aRule.ProrateMethod();
      const double key = ProratePeriods(prorate) ? std::trunc(aService) : WholeNumber(aService, prorate);
      return TierCrediting(tiers, key);
    }
    case dbcmDOEAccum: {
      std::vector<TCreditingPeriod> periods = aIn.Periods;
      if (periods.empty()) periods.push_back({aIn.DOE, aIn.SepDate, 100});
      double last = 0;
      for (const TCreditingPeriod& period : periods) {
        const TDateTime start = std::trunc(period.Start.value_or(aIn.DOE));
        const TDateTime end = std::trunc(period.End.value_or(aIn.SepDate));
        std::optional<TDateTime> lower;
        for (const TBenefitCreditingItem* tier : tiers) {
          const TDateTime first = lower ? std::max(start, *lower) : start;
          if (first <= std::min(end, tier->Ending())) last = tier->Crediting();
          lower = tier->Ending() + 1;
        }
      }
      return last;
    }
    case dbcmTierYOSWithBase: {
      for (const TBenefitCreditingItem* tier : tiers)
        if (aService <= tier->Ending()) return tier->Crediting();
      return 0;
    }
    case dbcmDOEMult:
      return FirstTierAtLeast(tiers, std::max(aIn.DOE, 0.0));
    default:
      return 0;
  }
}

}  // namespace

TCreditingResult CalcCrediting(const TDBCrediting& aRule, const TCreditingInputs& aIn) {
  TCreditingResult result;
  double percent = MethodCreditingPercent(aRule, aIn);
  const TDBPlanCreditingMethod method = aRule.CreditingMethod();
  if (aIn.AddYOS > 0 && CountsAddedServiceAsYOS(method) && aRule.AddCreditingYOSMethod() != dbcaymAddToYOS) {
    const double service = CreditingService(aRule, aIn);
    double key = service;
    if (method == dbcmDOEAccum) key = aIn.SepDate;
    else if (method == dbcmAgePlusYOSMultiply) key = aIn.Age + service;
    percent += aRule.GetCreditingPercent(key) * aIn.AddYOS;
  }
  const double service = CreditingService(aRule, aIn);
  result.FinalYearCrediting = FinalYearRate(aRule, aIn, service);
  switch (method) {
    case dbcmAge:
    case dbcmDOEMult:
      result.UseAnnualCrediting = true;
      result.AnnualCrediting = result.FinalYearCrediting;
      break;
    case dbcmYOSFlat:
      result.UseAnnualCrediting = aIn.AddYOS == 0;
      result.AnnualCrediting = result.FinalYearCrediting;
      break;
    default:
      break;
  }
  result.Service = method == dbcmAgePlusYOSMultiply ? service + aIn.Age : service;
  if (aRule.MaxPercent() > 0 && percent > aRule.MaxPercent()) {
    percent = aRule.MaxPercent();
    result.MaxPercentUsed = true;
  }
  if (method == dbcmISS) result.UseAnnualCrediting = !result.MaxPercentUsed;
  result.Percent = RoundToDecimals(percent, 4);
  return result;
}

}  // namespace kivu
