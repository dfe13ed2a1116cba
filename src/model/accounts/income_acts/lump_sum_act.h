#pragma once
// A lump sum (a "cash infusion": an inheritance, the sale of a business, a
// matured policy): money that arrives once, at an event, grown from today's
// value at each new year until then. It always belongs to the client, has no
// balance and pays nothing in any other month.
#include <string>

#include "model/accounts/retire_account.h"

namespace kivu {

class TLumpSumActs;

inline constexpr char STR_LS_PRIOR_TO_RETIREMENT[] =
    "Lump sum distribution occurs prior to the start of retirement and is not taken into consideration";
inline constexpr char STR_LS_AFTER_RETIREMENT[] =
    "Lump sum distribution occurs after retirement and is not taken into consideration";
inline constexpr char STR_LS_BEYOND_RANGE[] =
    "Calculation value for lump sum account '%s' is beyond the range. Distribution value will be zero. Please "
    "check account settings.";
inline constexpr char STR_LS_NO_SPOUSE[] =
    "Lump sum account '%s' is due at the spouse's life expectancy, but the household has no spouse.";

class TLumpSumAct : public TRetireAccount {
public:
  TLumpSumAct(TRetireActMgr* aActMgr, Currency aDistValue, double aGrowth, double aTriggerValue,
              TCashInfusionTrigger aTrigger, const std::string& aName, int aActID, TLumpSumActs* aOwner);
  ~TLumpSumAct() override;
  std::string ClassName() const override { return "TLumpSumAct"; }

  // The lowest and highest value a trigger accepts.
  static void TriggerRange(TCashInfusionTrigger aTrigger, double& aLow, double& aHigh);

  // ---- Settings ----
  TLumpSumActs* OwnerList() const { return FOwnerList; }
  // Setting the trigger brings the value into the new trigger's range.
  TCashInfusionTrigger Trigger() const { return FTrigger; }
  void SetTrigger(TCashInfusionTrigger aValue);
  double TriggerValue() const { return FTriggerValue; }
  void SetTriggerValue(double aValue);
  double Growth() const { return FGrowth; }
  void SetGrowth(double aValue);
  // Not negative.
  Currency DistValue() const { return FDistValue; }
  void SetDistValue(Currency aValue);
  bool MovePreRetireEventToStart() const { return FMovePreRetireEventToStart; }
  void SetMovePreRetireEventToStart(bool aValue);
  TLumpSumTaxBasis TaxMethod() const { return FTaxMethod; }
  void SetTaxMethod(TLumpSumTaxBasis aValue);
  // Not negative.
  Currency TaxCostBasis() const { return FTaxCostBasis; }
  void SetTaxCostBasis(Currency aValue);
  std::string TriggerValueText() const;

  // ---- Account ----
  bool Active() const override;
  bool ActHasAccum() const override { return false; }
  bool ActHasDist() const override { return Active(); }
  bool PayoutAsNeeded() const override { return false; }
  std::string ActName(bool /*aWithOwner*/ = false) const override { return Name(); }
  bool HasBalance() override { return false; }
  bool HasRetireBalance() override { return false; }
  double TaxableFraction() override;
  bool IsTaxable() override { return FTaxMethod != rlstbNoTaxes; }
  bool IsFullyTaxable() override { return FTaxMethod == rlstbFullyTaxable; }
  bool IsTaxFree() override { return FTaxMethod == rlstbNoTaxes; }
  std::string UniqueName() const override { return ClassName() + "_" + std::to_string(ActID()); }
  TDateTime DistRequestEndDate() override;
  TRetireAccountType RetireAccountType() const override { return ratCashInfusion; }
  void Calculate() override;
  void InitMonth(const TRetireMonthPersonInfo& aMonth) override;
  // The day after the event's: the account keeps rows up to the payment only.
  TDateTime MonthStartsDoneFrom() override;
  Currency RequestFunds(const TRetireMonthPersonInfo& aMonth, double& aPercentTaxable) override;
  bool RequestSetsTaxShare() const override { return true; }
  Currency ReRequestFunds(TRetireAccountRequestType aRequestType, TDateTime aDate, Currency aRequested,
                          double aPercentTaxable, Currency& aBalance,
                          TRetireUpdatedBalances& aUpdatedBalances) override;
  bool AllowReRequest() override { return false; }
  void AssignTo(TPersistent& aDest) const override;
  // Only marks the account dirty while it is being created.
  void Changed() override;

  // ---- Computed (each calculates first when dirty) ----
  Currency EventValue();
  TDateTime EventDate();

private:
  bool FCreating = true;
  void Recalc() {
    if (Dirty()) Calculate();
  }
  double TaxableShare() const;

  TLumpSumActs* FOwnerList;
  TCashInfusionTrigger FTrigger = citClientAge;
  double FTriggerValue = 40;
  double FGrowth = 0;
  Currency FDistValue;
  bool FMovePreRetireEventToStart = false;
  TLumpSumTaxBasis FTaxMethod = rlstbNoTaxes;
  Currency FTaxCostBasis;

  TDateTime FEventDate = 0;
  Currency FEventValue;
  Currency FCostBasis;
  bool FRangeWarned = false;
};

}  // namespace kivu
