#include "plans/plan/db_cola.h"

#include <algorithm>

#include "model/model_exceptions.h"
#include "plans/plan/pension_plan.h"
#include "shared/money_routines.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {

std::string PercentText(double aValue) { return FormatFloat("0.####", aValue) + "%"; }

// Larger first, 0 last; -1, 0 or 1 as for a comparison.
int CompareForDescription(double a, double b) {
  if (a == b) return 0;
  if (a == 0) return 1;
  if (b == 0) return -1;
  return a > b ? -1 : 1;
}

}  // namespace

TCOLARequirement* TCOLARequirements::Add(double aAgeAtRetirement, double aAgeInRetirement, double aRetireYOS,
                                         double aRetireYears) {
  if (aAgeAtRetirement <= 0 && aAgeInRetirement <= 0 && aRetireYOS <= 0 && aRetireYears <= 0) return nullptr;
  return AddNew(aAgeAtRetirement, aAgeInRetirement, aRetireYOS, aRetireYears);
}

bool TCOLARequirements::QualifiesForCOLA(double aAgeAtRetirement, double aAgeInRetirement, double aRetireYOS,
                                         double aRetireYears) const {
  if (IsEmpty()) return true;
  return std::any_of(begin(), end(), [&](const TCOLARequirement* r) {
    return aAgeAtRetirement >= r->AgeAtRetirement() && aAgeInRetirement >= r->AgeInRetirement() &&
           aRetireYOS >= r->RetireYOS() && aRetireYears >= r->RetireYears();
  });
}

void TCOLARequirements::SortForDescription() {
  Sort([](const TCOLARequirement& a, const TCOLARequirement& b) {
    for (int c : {CompareForDescription(a.AgeAtRetirement(), b.AgeAtRetirement()),
                  CompareForDescription(a.RetireYOS(), b.RetireYOS()),
                  CompareForDescription(a.AgeInRetirement(), b.AgeInRetirement()),
                  CompareForDescription(a.RetireYears(), b.RetireYears())})
      if (c != 0) return c < 0;
    return false;
  });
}

void TDBCOLA::SetCOLAArrayCount(int aCount) { FCOLAArray.assign(static_cast<std::size_t>(std::max(aCount, 0)), 1.0); }

double TDBCOLA::COLAArrayItem(int aIndex) const {
  if (FCOLAArray.empty()) throw ERetirePlanException("COLA array is empty");
  if (aIndex < 0) throw ERetirePlanException(Format("COLA array index out of range: %d", {aIndex}));
  return FCOLAArray[static_cast<std::size_t>(aIndex) % FCOLAArray.size()];
}

void TDBCOLA::SetCOLAArrayItem(int aIndex, double aValue) {
  COLAArrayItem(aIndex);  // the same checks
  FCOLAArray[static_cast<std::size_t>(aIndex) % FCOLAArray.size()] = aValue;
}

bool TDBCOLA::HasCOLA() const {
  if (FPlan && FPlan->CustomPensionCalcs().Active(cpcOverrideInflation)) return FScriptHasCOLA;
  return FMethod != comUndefined;
}

std::string TDBCOLA::Descrip() const {
  if (FPlan && FPlan->CustomPensionCalcs().Active(cpcOverrideInflation)) return "COLA customized by scripting";
  const bool capped = FMaxTotalRetireCOLA > 0;
  const std::string cap = PercentText(FMaxTotalRetireCOLA);
  std::string text;
  switch (FMethod) {
    case comInflation:
      text = "COLA matches inflation";
      if (FMaxPercent > 0) {
        text = Format("%s, but will not to exceed %s per year", {text, PercentText(FMaxPercent)});
        if (capped) text += " and";
      } else if (capped) {
        text += ", but";
      }
      if (capped) text = Format("%s will not increase more than %s in retirement", {text, cap});
      return text + ".";
    case comCompound:
    case comFlatRate:
      text = Format(FMethod == comCompound ? "COLA is %s, compounded annually" : "COLA is %s non-compounding",
                    {PercentText(FRate)});
      if (capped) text = Format("%s, but will not increase more than %s in retirement", {text, cap});
      return text + ".";
    case comInflationCustom:
      return "N/A";
    case comNonCompoundInflation:
      text = "COLA is tied to inflation but does not compound";
      if (capped) text = Format("%s, and will not increase more than %s in retirement", {text, cap});
      return text + ".";
    default:
      return {};
  }
}

void TCOLARequirements::Assign(const TCOLARequirements& aItems) {
  if (&aItems == this) return;
  Clear();
  for (const TCOLARequirement* r : aItems) *AddNew() = *r;
}

void TDBCOLA::SetMaxAnnualBenefitForCOLA(Currency aValue) {
  FMaxAnnualBenefitForCOLA = aValue;
  FMaxMonthlyBenefitForCOLA = Currency(MoneyRound(aValue.ToDouble() / 12));
}

void TDBCOLA::SetMinPercent(double aValue) {
  FMinPercent = aValue;
  FEffectiveMinPercent = aValue / 100;
}

void TDBCOLA::SetCILPercent(double aValue) {
  FCILPercent = aValue;
  FEffectiveCILPercent = aValue / 100;
}

void TDBCOLA::SetRate(double aValue) {
  FRate = RoundToDecimals(aValue, 4);
  FEffectiveRate = 1 + FRate / 100;
  if (FMethod == comCOLArray)
    for (double& entry : FCOLAArray) entry = FRate;
}

void TDBCOLA::SetMaxPercent(double aValue) {
  FMaxPercent = aValue;
  FEffectiveMaxPercent = aValue / 100;
}

void TDBCOLA::SetMaxTotalRetireCOLA(double aValue) {
  FMaxTotalRetireCOLA = aValue;
  FEffectiveMaxTotalRetireCOLA = 1 + aValue / 100;
}

void TDBCOLA::SetMaxAnnualIncrease(Currency aValue) {
  FMaxAnnualIncrease = aValue;
  FMaxMonthlyIncrease = Currency(MoneyRound(aValue.ToDouble() / 12));
}

void TDBCOLA::Assign(const TDBCOLA& aItem) {
  if (&aItem == this) return;
  FRequirements.Assign(aItem.FRequirements);
  FMaxAnnualBenefitForCOLA = aItem.FMaxAnnualBenefitForCOLA;
  FMinPercent = aItem.FMinPercent;
  FCILPercent = aItem.FCILPercent;
  FRate = aItem.FRate;
  FMaxPercent = aItem.FMaxPercent;
  FMethod = aItem.FMethod;
  FMonth = aItem.FMonth;
  FProrate = aItem.FProrate;
  FMaxTotalRetireCOLA = aItem.FMaxTotalRetireCOLA;
  FAllowOverride = aItem.FAllowOverride;
  FEffectiveMaxPercent = aItem.FEffectiveMaxPercent;
  FEffectiveRate = aItem.FEffectiveRate;
  FEffectiveMaxTotalRetireCOLA = aItem.FEffectiveMaxTotalRetireCOLA;
  FEffectiveCILPercent = aItem.FEffectiveCILPercent;
  FEffectiveMinPercent = aItem.FEffectiveMinPercent;
  FMaxMonthlyBenefitForCOLA = aItem.FMaxMonthlyBenefitForCOLA;
  FHasMaxCOLAReduction = aItem.FHasMaxCOLAReduction;
  FMaxCOLAReduction = aItem.FMaxCOLAReduction;
  FMaxAnnualIncrease = aItem.FMaxAnnualIncrease;
  FMaxMonthlyIncrease = aItem.FMaxMonthlyIncrease;
  FScriptHasCOLA = aItem.FScriptHasCOLA;
}

}  // namespace kivu
