#pragma once
// The benefit of a plan integrated with Social Security: a lower rate per
// year of service on the final average salary up to the integration level,
// a higher rate on the part above it.
#include <string>

#include "shared/rtl/currency.h"
#include "shared/rtl/kivu_object.h"

namespace kivu {

class TDBAccount;

class TDBActISSCrediting : public TKIVUObject {
public:
  explicit TDBActISSCrediting(TDBAccount* aOwner) : FOwner(aOwner) {}
  std::string ClassName() const override { return "TDBActISSCrediting"; }
  // The percentages, the factors and both levels.
  void Assign(const TDBActISSCrediting& aItem);

  // Runs the plan's level hook (or takes the rule's level), the percentages
  // and the total, then the after-hook.
  void Calculate();

  double CreditingFactorBelow() const { return FCreditingFactorBelow; }
  double CreditingFactorAbove() const { return FCreditingFactorAbove; }
  double BelowPercent() const { return FBelowPercent; }
  void SetBelowPercent(double aValue) { FBelowPercent = aValue; }
  double AbovePercent() const { return FAbovePercent; }
  void SetAbovePercent(double aValue) { FAbovePercent = aValue; }
  Currency SSIL() const { return FSSIL; }
  // Only a plan script may set the level; raises ERetirePlanException
  // otherwise.
  void SetSSIL(Currency aValue);
  Currency FactoredSSIL() const { return FFactoredSSIL; }
  void SetFactoredSSIL(Currency aValue) { FFactoredSSIL = aValue; }
  Currency TotalValue() const { return FTotalValue; }
  void SetTotalValue(Currency aValue) { FTotalValue = aValue; }

  // The crediting service, limited to MaxFASYears when the rule says so.
  double YOS() const;
  Currency BelowIncome() const;
  Currency AboveIncome() const;
  Currency BelowValue() const;
  Currency AboveValue() const;
  Currency FinalAvgSSIL() const;
  static Currency SSILForYear(int aYear);
  Currency SSILForRetirement() const;

private:
  TDBAccount* FOwner;
  double FCreditingFactorBelow = -1;
  double FCreditingFactorAbove = -1;
  double FBelowPercent = -1;
  double FAbovePercent = -1;
  Currency FSSIL;
  Currency FFactoredSSIL;
  Currency FTotalValue;
};

}  // namespace kivu
