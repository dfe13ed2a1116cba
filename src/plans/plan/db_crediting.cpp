#include "plans/plan/db_crediting.h"

#include <algorithm>
#include <cmath>

#include "model/contrib/contrib_limit_tables.h"
#include "model/model_exceptions.h"
#include "model/social_security/ss_year_consts.h"
#include "shared/money_routines.h"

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

TBenefitCreditingItem* TBenefitCreditingItems::GetHighTier(double aHighValue) const {
  if (IsEmpty()) return nullptr;
  const bool exclude = FCrediting && FCrediting->CreditingUpperLimitMethod() == vlmExclude;
  for (TBenefitCreditingItem* tier : *this)
    if (exclude ? tier->Ending() > aHighValue : tier->Ending() >= aHighValue) return tier;
  return Items(Count() - 1);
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

void TDBCreditingYOSTiers::SortByYOS() {
  Sort([](const TDBCreditingYOSTier& a, const TDBCreditingYOSTier& b) { return a.YOS() < b.YOS(); });
}

TDBCreditingYOSTier* TDBCreditingYOSTiers::ByYOS(int aYOS) const {
  for (TDBCreditingYOSTier* tier : *this)
    if (tier->YOS() == aYOS) return tier;
  return nullptr;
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

void TDBCreditingAges::SortByAge() {
  Sort([](const TDBCreditingAge& a, const TDBCreditingAge& b) { return a.Age() < b.Age(); });
}

TDBCreditingAge* TDBCreditingAges::ByAge(int aAge) const {
  for (TDBCreditingAge* age : *this)
    if (age->Age() == aAge) return age;
  return nullptr;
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

namespace {

void CheckMethod(TDBPlanCreditingMethod aMethod, std::initializer_list<TDBPlanCreditingMethod> aAccepted,
                 const char* aMessage) {
  if (std::find(aAccepted.begin(), aAccepted.end(), aMethod) == aAccepted.end())
    throw ERetirePlanException(aMessage);
}

}  // namespace

TBenefitCreditingItem* TDBCrediting::AddAgeCrediting(double aEnding, double aCrediting) {
  CheckMethod(FCreditingMethod, {dbcmAge}, "Incorrect crediting method for adding age tier");
  return FTiers.AddTier(aEnding, aCrediting);
}

TBenefitCreditingItem* TDBCrediting::AddYOSCrediting(double aEnding, double aCrediting) {
  CheckMethod(FCreditingMethod, {dbcmYOSAccum, dbcmYOSFlat}, "Incorrect crediting method for adding YOS tier");
  return FTiers.AddTier(aEnding, aCrediting);
}

TBenefitCreditingItem* TDBCrediting::AddYOSTierWithBase(double aEnding, double aCrediting, double aBaseCrediting) {
  CheckMethod(FCreditingMethod, {dbcmTierYOSWithBase}, "Incorrect crediting method for adding Age + YOS tiers");
  return FTiers.AddTier(aEnding, aCrediting, aBaseCrediting);
}

TBenefitCreditingItem* TDBCrediting::AddDOECrediting(TDateTime aEnding, double aCrediting) {
  CheckMethod(FCreditingMethod, {dbcmDOEAccum, dbcmDOEMult}, "Incorrect crediting method for adding DOE tiers");
  return FTiers.AddTier(std::trunc(aEnding), aCrediting);
}

TBenefitCreditingItem* TDBCrediting::AddAgePlusYOS(double aEnding, double aCrediting) {
  CheckMethod(FCreditingMethod, {dbcmAgePlusYOSAccum, dbcmAgePlusYOSMultiply},
              "Incorrect crediting method for adding Age + YOS tiers");
  return FTiers.AddTier(std::trunc(aEnding), aCrediting);
}

double TDBCrediting::GetCreditingPercent(double aValue) const {
  switch (FAddCreditingYOSMethod) {
    case dbcaymFirstTier:
      return FTiers.IsEmpty() ? 0 : FTiers.Items(0)->Crediting();
    case dbcaymLastTier:
      return FTiers.IsEmpty() ? 0 : FTiers.Items(FTiers.Count() - 1)->Crediting();
    case dbcaymHighestUsedTier:
      for (const TBenefitCreditingItem* tier : FTiers)
        if (tier->Ending() >= aValue) return tier->Crediting();
      return 0;
    case dbcaymCustom:
      return FAddCreditingYOSCustomRate;
    default:
      return 0;
  }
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

TDBCrediting* TDBCreditingList::GetCreditingMethodForDOEDate(TDateTime aDOE) const {
  if (FCreditingDateMethod != dbdcmRangesOnStartDate) return IsEmpty() ? nullptr : Items(0);
  for (TDBCrediting* rule : *this) {
    const bool onlyEnd = rule->HasEndDate() && !rule->HasStartDate();
    const bool onlyStart = rule->HasStartDate() && !rule->HasEndDate();
    if ((onlyEnd && aDOE <= rule->EndDate()) || (onlyStart && aDOE >= rule->StartDate()) ||
        (aDOE >= rule->StartDate() && aDOE <= rule->EndDate()))
      return rule;
  }
  return nullptr;
}

Currency TDBPlanISSCrediting::FinalAvgSSIL(int aYear) const {
  if (FYears <= 0) return Currency();
  const int endYear = FUseRetireYear ? aYear : aYear - 1;
  const Currency average = GetAvgSSIL(static_cast<std::uint16_t>(FYears), static_cast<std::uint16_t>(endYear));
  double level = MoneyRound(average.ToDouble() * FFactor / 100.0);
  if (FRoundValue > 0) {
    const long double units = static_cast<long double>(level) / FRoundValue;
    level = MoneyRound(static_cast<double>(FRoundValue * (FRound ? std::nearbyint(units) : std::trunc(units))));
  }
  return Currency(level);
}

namespace {

// The years whose 401(a)(17) limit the IRS has published and the limit
// tables hold.
constexpr int kFirstPublishedCompLimitYear = 2006;

}  // namespace

Currency TDBSalaryCap::GetCapForYear(int aYear, double aCustomCOLA) const {
  long double base = 0;
  switch (FMethod) {
    case scvm401A17Limit:
      // A published limit is the law of its year, whatever the indexing.
      if (aYear >= kFirstPublishedCompLimitYear && aYear <= LimitTableYear)
        return TContribLimits::AnnualCompensationLimit(static_cast<std::uint16_t>(aYear));
      base = LimitForYear(CompensationLimits, LimitTableYear).ToDouble();
      break;
    case scvmCustom:
      base = FCustomValue.ToDouble();
      break;
    default:
      return Currency();
  }
  long double factor = 1;
  bool indexed = true;
  switch (FIndexMethod) {
    case scimInflation: factor = 1 + aCustomCOLA / 100.0L; break;
    case scim401A17_10YearAvg: factor = CompLimitGrowthFactors[0]; break;
    case scim401A17_20YearAvg: factor = CompLimitGrowthFactors[1]; break;
    case scim401A17_30YearAvg: factor = CompLimitGrowthFactors[2]; break;
    case scimCustom: factor = 1 + FCustomCOLA / 100.0L; break;
    default: indexed = false; break;
  }
  long double cap = base;
  if (indexed) {
    const int baseYear = FIndexMethod == scimCustom ? FCustomYear : LimitTableYear;
    cap = base * std::pow(factor, static_cast<long double>(aYear - baseYear));
  }
  return Currency(static_cast<double>(std::nearbyint(cap / 100) * 100));
}

}  // namespace kivu
