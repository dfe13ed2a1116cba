#include "plans/plan/db_early_retire.h"

#include <string>

#include "model/model_exceptions.h"

namespace kivu {

void TDBPlanNormalRequirements::Assign(const TDBPlanNormalRequirements& aItems) {
  if (&aItems == this) return;
  Clear();
  for (const TDBPlanNormalRequirement* r : aItems) AddNew(r->SSAge(), r->YOS(), r->Age(), r->AgePlusYOS());
}

void TDBPlanEarlyRequirements::Assign(const TDBPlanEarlyRequirements& aItems) {
  if (&aItems == this) return;
  Clear();
  for (const TDBPlanEarlyRequirement* r : aItems)
    AddNew(r->YOS(), r->Age(), r->AgePlusYOS(), r->YearsWithinNormalAge());
}

int TDBPlanEarlyRetirePenaltyItems::Add(int aEndMonth, double aPenaltyPerMonth) {
  const int index = Count();
  AddNew(aEndMonth, aPenaltyPerMonth);
  Sort([](const TDBPlanEarlyRetirePenaltyItem& a, const TDBPlanEarlyRetirePenaltyItem& b) {
    return a.EndMonth() < b.EndMonth();
  });
  return index;
}

double TDBPlanEarlyRetirePenaltyItems::GetPenaltyForAge(int aAge) const {
  if (IsEmpty()) return 0;
  for (const TDBPlanEarlyRetirePenaltyItem* item : *this)
    if (item->EndMonth() == aAge) return item->PenaltyPerMonth();
  if (aAge < Items(0)->EndMonth()) return Items(0)->PenaltyPerMonth();
  if (aAge > Items(Count() - 1)->EndMonth()) return 0;
  throw ERetirePlanException("Penalty age  " + std::to_string(aAge) + " not found in pension plan");
}

void TDBPlanEarlyRetirePenaltyItems::Assign(const TDBPlanEarlyRetirePenaltyItems& aItems) {
  if (&aItems == this) return;
  Clear();
  for (const TDBPlanEarlyRetirePenaltyItem* p : aItems) AddNew(p->EndMonth(), p->PenaltyPerMonth());
}

TDBPlanEarlyRetireYOSItem* TDBPlanEarlyRetireYOSItems::FindAdd(int aYOS) {
  for (TDBPlanEarlyRetireYOSItem* item : *this)
    if (item->YOS() == aYOS) return item;
  TDBPlanEarlyRetireYOSItem* item = AddNew(aYOS);
  Sort([](const TDBPlanEarlyRetireYOSItem& a, const TDBPlanEarlyRetireYOSItem& b) { return a.YOS() < b.YOS(); });
  return item;
}

TDBPlanEarlyRetireYOSItem* TDBPlanEarlyRetireYOSItems::ByYOS(double aYOS) const {
  for (int i = Count() - 1; i >= 0; --i)
    if (Items(i)->YOS() <= aYOS) return Items(i);
  return nullptr;
}

void TDBPlanEarlyRetireYOSItems::Assign(const TDBPlanEarlyRetireYOSItems& aItems) {
  if (&aItems == this) return;
  Clear();
  for (const TDBPlanEarlyRetireYOSItem* item : aItems) AddNew(item->YOS())->EarlyPenalties().Assign(item->EarlyPenalties());
}

bool TDBPlanEarlyRetire::HasYearsWithinNormalAge() const {
  for (const TDBPlanEarlyRequirement* r : FEarlyRequirements)
    if (r->YearsWithinNormalAge() > 0) return true;
  return false;
}

void TDBPlanEarlyRetire::Clear() {
  FNormalRequirements.Clear();
  FEarlyRequirements.Clear();
  FEarlyPenalty.Clear();
}

void TDBPlanEarlyRetire::Assign(const TDBPlanEarlyRetire& aItem) {
  if (&aItem == this) return;
  FNormalRequirements.Assign(aItem.FNormalRequirements);
  FEarlyRequirements.Assign(aItem.FEarlyRequirements);
  FEarlyPenalty.Assign(aItem.FEarlyPenalty);
  FAllowed = aItem.FAllowed;
  FPenaltyMethod = aItem.FPenaltyMethod;
  FTermMethod = aItem.FTermMethod;
  FCalcBasis = aItem.FCalcBasis;
  FPenaltyAge = aItem.FPenaltyAge;
  FIncludeAddYOSInNormalRetire = aItem.FIncludeAddYOSInNormalRetire;
  FYOSPenalties.Assign(aItem.FYOSPenalties);
  FPenaltyBaseOnYOS = aItem.FPenaltyBaseOnYOS;
  FShowPenaltyWarning = aItem.FShowPenaltyWarning;
  FLessThanFullTimeQualifiesForFullCrediting = aItem.FLessThanFullTimeQualifiesForFullCrediting;
  FPercentYOSQualifesForFullYear = aItem.FPercentYOSQualifesForFullYear;
  FQualifingMethodLessThanThreshold = aItem.FQualifingMethodLessThanThreshold;
  FQualifingYOSTimePeriodMethod = aItem.FQualifingYOSTimePeriodMethod;
  FUseAllYearsAgePlusYOSPenalty = aItem.FUseAllYearsAgePlusYOSPenalty;
}

}  // namespace kivu
