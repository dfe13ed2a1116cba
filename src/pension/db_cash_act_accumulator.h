#pragma once
// The accumulation of a defined-benefit plan's cash account: the employee
// and employer contribution rules of the account, its start and stop rules,
// interest credited by the engine or accrued once a year or a quarter on the
// balance of a year before, and the hook that lets a plan script adjust
// contributions and rates before chosen accumulation dates.
#include <functional>
#include <string>

#include "model/accum/base_act_accumulator.h"
#include "model/contrib/ee_contrib.h"
#include "model/contrib/ee_contrib_tiers.h"
#include "shared/enum_set.h"

namespace kivu {

class TDBAccount;
class TDBCashAccount;

enum TCashActContribMethod : int {
  cacmNone, cacmPercent, cacmDollar, cacmTieredAgePercent, cacmTieredYOSPercent, cacmDollarPercent,
  cacmPercentAboveSSWB, cacmERMatch, cacmTieredIncome, cacmTieredYOSIncome, cacmEmploymentDate,
  cacmEmploymentAge, cacmMTDSalaryTiers,
};
// The method's enumeration name ("cacmDollar"); the number for a value
// outside the enumeration.
std::string CashActContribMethodName(TCashActContribMethod aMethod);
inline constexpr int kCashActContribMethodCount = cacmMTDSalaryTiers + 1;
using TCashActContribMethodSet = TEnumSet<TCashActContribMethod>;
// The methods whose contribution depends on the member's age, and on years
// of service.
inline constexpr TCashActContribMethodSet CASH_ACT_CONTRIB_METHOD_USES_AGE{cacmTieredAgePercent};
inline constexpr TCashActContribMethodSet CASH_ACT_CONTRIB_METHOD_USES_YOS{cacmTieredYOSPercent, cacmTieredYOSIncome};
inline bool CashActContribMethodUsesAge(TCashActContribMethod aMethod) {
  return CASH_ACT_CONTRIB_METHOD_USES_AGE.Contains(aMethod);
}
inline bool CashActContribMethodUsesYOS(TCashActContribMethod aMethod) {
  return CASH_ACT_CONTRIB_METHOD_USES_YOS.Contains(aMethod);
}
// What a tiered contribution's tiers are keyed on.
enum TCashActTierType : int { cattAge, cattYOS };

enum TDBCashActContribStopMethod : int { cacsmRetirement, cacsmCustomDate, cacsmSeparation };
inline constexpr int kCashActContribStopMethodCount = cacsmSeparation + 1;

inline constexpr std::uint8_t caicmNormal = 0;
inline constexpr std::uint8_t caicmAnnual = 1;
inline constexpr std::uint8_t caicmQuarterly = 2;

class TDBCashActContrib : public TKIVUObject {
public:
  explicit TDBCashActContrib(TRetireAccount* aParentAct);
  std::string ClassName() const override { return "TDBCashActContrib"; }
  void Assign(const TDBCashActContrib& aItem);
  void Clear();
  void Initialize() {}

  TRetireAccount* ParentAct() const { return FParentAct; }
  double Percent() const { return FPercent; }
  void SetPercent(double aValue) { FPercent = aValue; }
  Currency Dollar() const { return FDollar; }
  // Rounded to cents.
  void SetDollar(Currency aValue);
  double AnnualDollarContribInc() const { return FAnnualDollarContribInc; }
  void SetAnnualDollarContribInc(double aValue) { FAnnualDollarContribInc = aValue; }
  int AnnualDollarContribIncCheckNo() const { return FAnnualDollarContribIncCheckNo; }
  void SetAnnualDollarContribIncCheckNo(int aValue) { FAnnualDollarContribIncCheckNo = aValue; }
  TCashActContribMethod ContribMethod() const { return FContribMethod; }
  void SetContribMethod(TCashActContribMethod aValue) { FContribMethod = aValue; }
  TEEContribTierItems& Tiers() { return FTiers; }
  TEEContribYOSIncomeTiers& YOSIncomeTiers() { return FYOSIncomeTiers; }
  TEEContribTierConfig& TierConfig() { return FTierConfig; }
  Currency Balance() const { return FBalance; }
  void SetBalance(Currency aValue) { FBalance = aValue; }
  Currency PercentDollarOffset() const { return FPercentDollarOffset; }
  void SetPercentDollarOffset(Currency aValue) { FPercentDollarOffset = aValue; }

  // The rule's yearly dollar increase on the date's paycheck.
  void CheckDollarIncrease(const TAccumDate& aDate);
  // The contribution of the rule's method for the date (cacmERMatch and
  // cacmNone give 0). A value outside the enumeration raises EKIVUException.
  Currency GetContrib(const TAccumDate& aDate);

private:
  TRetireAccount* FParentAct;
  double FPercent = 0;
  Currency FDollar;
  double FAnnualDollarContribInc = 0;
  int FAnnualDollarContribIncCheckNo = 0;
  TCashActContribMethod FContribMethod = cacmNone;
  TEEContribTierConfig FTierConfig;
  TEEContribTierItems FTiers{&FTierConfig};
  TEEContribYOSIncomeTiers FYOSIncomeTiers{&FTierConfig};
  Currency FBalance;
  Currency FPercentDollarOffset;
};

class TDBEECashActContrib : public TDBCashActContrib {
public:
  using TDBCashActContrib::TDBCashActContrib;
  std::string ClassName() const override { return "TDBEECashActContrib"; }
  void Assign(const TDBEECashActContrib& aItem);
  // Takes a plan's employee contribution rule.
  void AssignPlanContrib(const TEEContrib& aContrib);
  bool RateChanges() const { return FRateChanges; }
  void SetRateChanges(bool aValue) { FRateChanges = aValue; }

private:
  bool FRateChanges = false;
};

class TDBERCashActContrib : public TDBCashActContrib {
public:
  using TDBCashActContrib::TDBCashActContrib;
  std::string ClassName() const override { return "TDBERCashActContrib"; }
  void Assign(const TDBERCashActContrib& aItem);
  double ERMatchPercent() const { return FERMatchPercent; }
  void SetERMatchPercent(double aValue) { FERMatchPercent = aValue; }
  double ERMaxMatchPercent() const { return FERMaxMatchPercent; }
  void SetERMaxMatchPercent(double aValue) { FERMaxMatchPercent = aValue; }
  // The match of an employee contribution on a paycheck of aPay.
  Currency MatchContrib(Currency aEEContrib, Currency aPay) const;

private:
  double FERMatchPercent = 0;
  double FERMaxMatchPercent = 0;
};

// Called before each accumulation date when the plan adjusts the account.
using TCashActBeforeDateEvent = std::function<void(TAccumDate& aAccumDate)>;

class TDBCashActAccumulator : public TBaseActAccumulator {
public:
  // aParentAct is the cash account (EKIVUException for another account).
  TDBCashActAccumulator(TRetireAccount* aParentAct, TAnnualContribInfo* aContribLimits);
  std::string ClassName() const override { return "TDBCashActAccumulator"; }
  void AssignTo(TBaseActAccumulator& aItem) const override;

  Currency GetEEDesiredContrib(PAccumDate aAccumDate, Currency aActBalance, Currency aOtherDeposits) override;
  Currency GetERContrib(PAccumDate aAccumDate, Currency aEEContrib, Currency aERBaseContrib,
                        Currency aAnnualSalaryLimit, Currency aActBalance) override;
  Currency CalcEEInterest(PAccumDate aAccumDate) override;
  Currency CalcERInterest(PAccumDate aAccumDate) override;
  Currency CalcInterest(PAccumDate aAccumDate, bool aDepositInterest) override;
  void Initialize(TDateTime aBalanceDate) override;
  void AfterActInitialized() override;
  void InitForYear(int aYear) override;
  void InitForDate(PAccumDate aAccumDate) override;

  TDBCashAccount& CashAct() const { return *FCashAct; }
  TDBEECashActContrib& EEContrib() { return FEEContrib; }
  TDBERCashActContrib& ERContrib() { return FERContrib; }
  bool UsePaycheckValues() const { return FUsePaycheckValues; }
  void SetUsePaycheckValues(bool aValue) { FUsePaycheckValues = aValue; }
  int PayPerYear() const { return FPayPerYear; }
  void SetPayPerYear(int aValue) {
    FPayPerYear = aValue;
    FPayPerYearSet = true;
  }
  bool PayPerYearSet() const { return FPayPerYearSet; }
  int StartMonthsBeforeRetire() const { return FStartMonthsBeforeRetire; }
  void SetStartMonthsBeforeRetire(int aValue) { FStartMonthsBeforeRetire = aValue; }
  int StartYearsBeforeRetire() const { return FStartYearsBeforeRetire; }
  void SetStartYearsBeforeRetire(int aValue) { FStartYearsBeforeRetire = aValue; }
  int StartMonthsFromNow() const { return FStartMonthsFromNow; }
  void SetStartMonthsFromNow(int aValue) { FStartMonthsFromNow = aValue; }
  TDateTime StartDate() const { return FStartDate; }
  void SetStartDate(TDateTime aValue) { FStartDate = aValue; }
  TDBCashActContribStopMethod ContribsStopMethod() const { return FContribsStopMethod; }
  void SetContribsStopMethod(TDBCashActContribStopMethod aValue) { FContribsStopMethod = aValue; }
  TDateTime CustomContribStopDate() const { return FCustomContribStopDate; }
  void SetCustomContribStopDate(TDateTime aValue) { FCustomContribStopDate = aValue; }
  std::uint8_t InterestAccrueMethod() const { return FInterestAccrueMethod; }
  void SetInterestAccrueMethod(std::uint8_t aValue) { FInterestAccrueMethod = aValue; }
  std::uint16_t InterestAccrueMonth() const { return FInterestAccrueMonth; }
  void SetInterestAccrueMonth(std::uint16_t aValue) { FInterestAccrueMonth = aValue; }
  int FundClassID() const { return FFundClassID; }
  void SetFundClassID(int aValue) { FFundClassID = aValue; }
  TDateTime ContribEndDate() const { return FContribEndDate; }
  TDateTime AccumStartDate() const { return FAccumStartDate; }
  void SetBeforeDateHandler(TCashActBeforeDateEvent aValue) { FBeforeDate = std::move(aValue); }
  bool HasBeforeDateHandler() const { return static_cast<bool>(FBeforeDate); }

private:
  // The accrued interest of a kind (0 employee, 1 employer, 2 the rest) on
  // the date, or the engine's own when the accrual is normal.
  bool AccrualDate(const TAccumDate& aDate) const;
  Currency AccruedInterest(const TAccumDate& aDate, int aKind) const;

  TDBCashAccount* FCashAct;
  TDBEECashActContrib FEEContrib;
  TDBERCashActContrib FERContrib;
  bool FUsePaycheckValues = false;
  int FPayPerYear = 12;
  bool FPayPerYearSet = false;
  int FStartMonthsBeforeRetire = 0;
  int FStartYearsBeforeRetire = 0;
  int FStartMonthsFromNow = 0;
  TDateTime FStartDate = 0;
  TDBCashActContribStopMethod FContribsStopMethod = cacsmRetirement;
  TDateTime FCustomContribStopDate = 0;
  std::uint8_t FInterestAccrueMethod = caicmNormal;
  std::uint16_t FInterestAccrueMonth = 12;
  int FFundClassID = -1;
  TDateTime FContribEndDate = 0;
  TDateTime FAccumStartDate = 0;
  TCashActBeforeDateEvent FBeforeDate;
  bool FHasBeforeDate = false;
  Currency FOpenEE, FOpenER, FOpenTotal;
};

}  // namespace kivu
