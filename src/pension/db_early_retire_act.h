#pragma once
// Whether a defined-benefit member's retirement is early under the plan's
// rules, whether the plan permits it, how many months early it is and the
// reduction that follows. The account runs it inside its own calculation;
// plan scripts may override the values then, and only then.
#include <string>

#include "shared/rtl/currency.h"
#include "shared/rtl/datetime.h"
#include "shared/rtl/kivu_object.h"

namespace kivu {

class TDBAccount;

inline constexpr int RETIREMENT_EARLIER_THAN_ALLOWED = 1000;

class TDBEarlyRetire : public TKIVUObject {
public:
  explicit TDBEarlyRetire(TDBAccount* aAct) : FAct(aAct) {}
  ~TDBEarlyRetire() override = default;
  std::string ClassName() const override { return "TDBEarlyRetire"; }

  virtual std::string Descrip() const { return {}; }
  virtual void Calculate(TDateTime aRetireDate, TDateTime aBenefitDate);
  virtual void Assign(const TDBEarlyRetire& aItem);

  void BeforeCalc() { FCalculated = false; }
  // Clears every result (the account's notations are cleared with them).
  void Clear();
  bool Calculated() const { return FCalculated; }

  // Computes on demand while the account calculates outside its scripts.
  bool IsEarly();
  bool RetireAllowed() const { return FRetireAllowed; }
  int MonthsEarly() const { return FMonthsEarly; }
  double PenaltyPercent() const { return FPenaltyPercent; }
  Currency PenaltyValue() const { return FPenaltyValue; }

  // Script-only: raise outside the account's calculation.
  void SetIsEarly(bool aValue);
  void SetRetireAllowed(bool aValue);
  void SetMonthsEarly(int aValue);
  // Also sets PenaltyValue from the pre-penalty value.
  void SetPenaltyPercent(double aValue);
  // Also sets PenaltyPercent from the pre-penalty value.
  void SetPenaltyValue(Currency aValue);

  // The first age at which some normal, then some early, requirement is met
  // with aYOS years of service once aAge is reached; 99 when none.
  double EarliestRetirementAge(double aAge, Currency aYOS) const;

  TDBAccount* Act() const { return FAct; }

private:
  void RequireCalculation() const;
  double PenaltyPercentFor(double aAge);

  TDBAccount* FAct;
  bool FCalculated = false;
  bool FRetireAllowed = true;
  bool FIsEarly = false;
  double FPenaltyPercent = 0;
  Currency FPenaltyValue;
  int FMonthsEarly = 0;
};

}  // namespace kivu
