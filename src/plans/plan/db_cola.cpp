#include "plans/plan/db_cola.h"

#include "shared/money_routines.h"

namespace kivu {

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
  FCOLAArray = aItem.FCOLAArray;
}

}  // namespace kivu
