#include "plans/plan/db_early_penalty.h"

#include <algorithm>
#include <cmath>

#include "model/model_enums.h"
#include "shared/money_routines.h"

namespace kivu {

double YearsShortOfNormal(const TDBPlanEarlyRetire& aRules, double aAge, double aYOS, double aSSFullRetirementAge) {
  if (aRules.NormalRequirements().IsEmpty()) return 0;
  double shortYears = 99;
  for (const TDBPlanNormalRequirement* r : aRules.NormalRequirements()) {
    const double required = r->GetRequiredAge(aSSFullRetirementAge);
    const bool ageNotReached = required > 0 && aAge < required;
    bool passedOver = false;
    bool agePlusService = false;
    double s = 0;
    if (r->YOS() > 0 && (r->AgePlusYOS() != 0 || required != 0)) {
      if (aYOS < r->YOS()) passedOver = true;
      else if (r->AgePlusYOS() > 0) {
        if (ageNotReached) passedOver = true;
        else { s = r->AgePlusYOS() - (aAge + aYOS); agePlusService = true; }
      } else if (ageNotReached) s = required - aAge;
    } else if (r->YOS() > 0) {
      s = std::max(0.0, r->YOS() - aYOS);
    } else if (r->AgePlusYOS() > 0) {
      if (ageNotReached) passedOver = true;
      else { s = r->AgePlusYOS() - (aAge + aYOS); agePlusService = true; }
    } else {
      s = std::max(required - aAge, 0.0);
    }
    if (passedOver) continue;
    if (agePlusService && !aRules.UseAllYearsAgePlusYOSPenalty()) s /= 2;
    shortYears = std::min(shortYears, s);
    if (s <= 0) break;
  }
  return shortYears;
}

int MonthsEarly(const TDBPlanEarlyRetire& aRules, double aYearsShort, double aAge) {
  if (aYearsShort <= 0) return 0;
  if (aRules.CalcBasis() == epcbAge) {
    const double months = std::ceil((aRules.PenaltyAge() - aAge) * 12);
    return months > 0 ? static_cast<int>(months) : 0;
  }
  return static_cast<int>(std::ceil(aYearsShort * 12 - 0.002));
}

double EarlyPenaltyPercent(const TDBPlanEarlyRetire& aRules, int aMonthsEarly, double aAge, double aYOS) {
  const int method = aRules.PenaltyMethod();
  if (method == epmUndefined) return 0;
  const TDBPlanEarlyRetirePenaltyItems* table = &aRules.EarlyPenalty();
  if (aRules.PenaltyBaseOnYOS()) {
    const TDBPlanEarlyRetireYOSItem* item = aRules.YOSPenalties().ByYOS(aYOS);
    if (!item) return 0;
    table = &item->EarlyPenalties();
  }
  if (table->IsEmpty()) return 0;
  double penalty = 0;
  const int whole = static_cast<int>(std::trunc(aAge));
  switch (method) {
    case epmRetireAgeProrate:
    case epmRetireAgeProrateQuarterly: {
      double fraction = aAge - whole;
      if (method == epmRetireAgeProrateQuarterly) fraction = std::trunc(fraction * 4) / 4;
      const double p0 = table->GetPenaltyForAge(whole);
      penalty = fraction > 0 ? p0 - fraction * (p0 - table->GetPenaltyForAge(whole + 1)) : p0;
      break;
    }
    case epmRetireAgeTruncate:
      penalty = table->GetPenaltyForAge(whole);
      break;
    case epmRetireAgeRoundAge:
      penalty = table->GetPenaltyForAge(static_cast<int>(RoundToDecimals(aAge, 0)));
      break;
    case epmMultiplier:
    case epmCumulative: {
      int n = aMonthsEarly;
      if (aRules.TermMethod() == eptAnnual) n = (aMonthsEarly + 11) / 12;
      if (method == epmMultiplier) {
        const TDBPlanEarlyRetirePenaltyItem* rate = table->Items(table->Count() - 1);
        for (const TDBPlanEarlyRetirePenaltyItem* item : *table)
          if (item->EndMonth() >= n) { rate = item; break; }
        penalty = n * rate->PenaltyPerMonth();
      } else {
        int previous = 0;
        for (const TDBPlanEarlyRetirePenaltyItem* item : *table) {
          if (item->EndMonth() > n) { penalty += (n - previous) * item->PenaltyPerMonth(); break; }
          penalty += (item->EndMonth() - previous) * item->PenaltyPerMonth();
          previous = item->EndMonth();
        }
      }
      break;
    }
    default:
      return 0;
  }
  return std::min(RoundToDecimals(penalty, 4), 100.0);
}

}  // namespace kivu
