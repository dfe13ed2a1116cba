#include "plans/plan/db_early_retire.h"

#include <cstdio>
#include <string>

#include "model/model_exceptions.h"
#include "shared/money_routines.h"

namespace kivu {

namespace {

// Up to four decimals, without trailing zeros.
std::string Num(double aValue) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.4f", RoundToDecimals(aValue, 4));
  std::string text = buf;
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text == "-0" ? "0" : text;
}

std::string RequirementSentence(double aAgePlusYOS, double aAge, double aYOS) {
  if (aAgePlusYOS > 0) return "age plus YOS at least " + Num(aAgePlusYOS);
  if (aAge != 0) return Num(aAge) + " years old and " + Num(aYOS) + " YOS";
  return "any age with " + Num(aYOS) + " YOS";
}

template <class List>
std::string JoinSentences(const List& aList) {
  std::string result;
  for (int i = 0; i < aList.Count(); ++i) {
    if (i > 0) result += i == aList.Count() - 1 ? "; or " : "; ";
    result += aList.Items(i)->Descrip();
  }
  return result;
}

}  // namespace

std::string TDBPlanNormalRequirement::Descrip() const { return RequirementSentence(FAgePlusYOS, FAge, FYOS); }

std::string TDBPlanEarlyRequirement::Descrip() const {
  std::string sentence = RequirementSentence(FAgePlusYOS, FAge, FYOS);
  if (FYearsWithinNormalAge > 0)
    sentence += ", and within " + std::to_string(FYearsWithinNormalAge) + " years of normal retirement age";
  return sentence;
}

TDBPlanNormalRequirement* TDBPlanNormalRequirements::Add(double aAge, double aYOS) {
  return aAge < 0 ? AddNew(true, aYOS, 0.0, 0.0) : AddNew(false, aYOS, aAge, 0.0);
}

TDBPlanNormalRequirement* TDBPlanNormalRequirements::AddAgePlusYOSRequire(double aAgePlusYOS) {
  return AddNew(false, 0.0, 0.0, aAgePlusYOS);
}

TDBPlanNormalRequirement* TDBPlanNormalRequirements::ByAge(int aAge) const {
  for (TDBPlanNormalRequirement* r : *this)
    if (r->Age() == aAge) return r;
  return nullptr;
}

std::string TDBPlanNormalRequirements::Descrip() const { return JoinSentences(*this); }

TDBPlanEarlyRequirement* TDBPlanEarlyRequirements::Add(double aAge, double aYOS, int aYearsWithinNormalAge) {
  return AddNew(aYOS, aAge, 0.0, aYearsWithinNormalAge);
}

TDBPlanEarlyRequirement* TDBPlanEarlyRequirements::AddAgePlusYOSRequire(double aAgePlusYOS) {
  return AddNew(0.0, 0.0, aAgePlusYOS, 0);
}

std::string TDBPlanEarlyRequirements::Descrip() const { return JoinSentences(*this); }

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
