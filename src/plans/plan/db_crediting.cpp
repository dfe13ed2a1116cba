#include "plans/plan/db_crediting.h"

#include <algorithm>

namespace kivu {

TBenefitCreditingItem* TBenefitCreditingItems::AddTier(double aEnding, double aCrediting, double aBaseCrediting) {
  TBenefitCreditingItem* item = AddNew(aEnding, aCrediting, aBaseCrediting);
  SortTiers();
  return item;
}

void TBenefitCreditingItems::SortTiers() {
  Sort([](const TBenefitCreditingItem& a, const TBenefitCreditingItem& b) {
    return a.Ending() != b.Ending() ? a.Ending() < b.Ending() : a.Crediting() < b.Crediting();
  });
}

void TBenefitCreditingItems::Assign(const TBenefitCreditingItems& aItems) {
  if (&aItems == this) return;
  Clear();
  for (const TBenefitCreditingItem* t : aItems) AddNew(t->Ending(), t->Crediting(), t->BaseCrediting());
}

TDBCreditingYOSTier* TDBCreditingYOSTiers::Add(int aYOS, double aCrediting) {
  TDBCreditingYOSTier* tier = AddNew();
  tier->SetYOS(aYOS);
  tier->SetCrediting(aCrediting);
  tier->SetIsNull(false);
  return tier;
}

TDBCreditingYOSTier* TDBCreditingYOSTiers::AddNull(int aYOS) {
  TDBCreditingYOSTier* tier = AddNew();
  tier->SetYOS(aYOS);
  return tier;
}

void TDBCreditingYOSTiers::Assign(const TDBCreditingYOSTiers& aItems) {
  if (&aItems == this) return;
  Clear();
  for (const TDBCreditingYOSTier* t : aItems) {
    TDBCreditingYOSTier* copy = AddNew();
    *copy = *t;
  }
}

TDBCreditingAge* TDBCreditingAges::Add(int aAge) {
  TDBCreditingAge* age = AddNew();
  age->SetAge(aAge);
  return age;
}

void TDBCreditingAges::Assign(const TDBCreditingAges& aItems) {
  if (&aItems == this) return;
  Clear();
  for (const TDBCreditingAge* a : aItems) Add(a->Age())->Years().Assign(a->Years());
}

void TDBCreditingAgeTable::Assign(const TDBCreditingAgeTable& aItem) {
  if (&aItem == this) return;
  FMaxAge = aItem.FMaxAge;
  FMinAge = aItem.FMinAge;
  FMinYOS = aItem.FMinYOS;
  FMaxYOS = aItem.FMaxYOS;
  FAddCreditingYOS = aItem.FAddCreditingYOS;
  FMaxCrediting = aItem.FMaxCrediting;
  FAges.Assign(aItem.FAges);
}

void TDBCrediting::SetFASYears(int aValue) {
  FFASYears = aValue;
  FFASYearsInverse = 1.0 / std::max(1, aValue);
}

void TDBCrediting::Assign(const TDBCrediting& aItem) {
  if (&aItem == this) return;
  FSSIL.Assign(aItem.FSSIL);
  FCreditingMethod = aItem.FCreditingMethod;
  FTiers.Assign(aItem.FTiers);
  FProrateMethod = aItem.FProrateMethod;
  FAllowFractionalYears = aItem.FAllowFractionalYears;
  FStartDate = aItem.FStartDate;
  FEndDate = aItem.FEndDate;
  FAgeGrid.Assign(aItem.FAgeGrid);
  FFASYears = aItem.FFASYears;
  FFASLimitMethod = aItem.FFASLimitMethod;
  FFASLimitValue = aItem.FFASLimitValue;
  FFASLimitCOLA = aItem.FFASLimitCOLA;
  FFASLimitBaseYear = aItem.FFASLimitBaseYear;
  FFASLimitRoundFactor = aItem.FFASLimitRoundFactor;
  FFASYearsInverse = aItem.FFASYearsInverse;
  FMaxPercent = aItem.FMaxPercent;
  FMaxAnnualBenefitDollar = aItem.FMaxAnnualBenefitDollar;
  FHasStartDate = aItem.FHasStartDate;
  FHasEndDate = aItem.FHasEndDate;
  FShowFAS = aItem.FShowFAS;
  FFASVerbiage = aItem.FFASVerbiage;
  FFASConsecutive = aItem.FFASConsecutive;
  FCreditingUpperLimitMethod = aItem.FCreditingUpperLimitMethod;
  FAddCreditingYOSMethod = aItem.FAddCreditingYOSMethod;
  FAddCreditingYOSCustomRate = aItem.FAddCreditingYOSCustomRate;
}

void TDBCreditingList::Assign(const TDBCreditingList& aItems) {
  if (&aItems == this) return;
  FCreditingDateMethod = aItems.FCreditingDateMethod;
  FScriptAllowsDateYOSMethod = aItems.FScriptAllowsDateYOSMethod;
  Clear();
  for (const TDBCrediting* c : aItems) Add()->Assign(*c);
}

}  // namespace kivu
