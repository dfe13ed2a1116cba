#pragma once
// A known income: a stream of payments the client already expects (a
// part-time job, rent, a private pension). It has no balance; each projection
// month it pays what its own rules give: start and end events, payments per
// year, growth before and after the owner's retirement, a reduction after a
// death. Payments that would fall before the household's first retirement are
// ignored, or saved (with growth) and added to the first payment.
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "model/accounts/retire_account.h"
#include "model/accounts/steady_pay_months.h"

namespace kivu {

enum TKnownIncomeStarting : int {
  kisOwnerRetire, kisToday, kisFirstRetire, kisBothRetired, kisFirstDeath, kisAge, kisDate,
};
enum TKnownIncomeEnding : int {
  kieOwnersDeath, kieBothDeceased, kieSecondRetired, kieFirstDeceased, kieYears, kieDate, kieOwnersAge,
};
enum TKnownIncomeReduceEvent : int { kireNone, kireOwnersDeath, kireFristDeath };
// What happens to payments that fall before the first retirement.
enum TKnownIncomePreRetire : int { kiprIgnore, kiprSave };

KIVU_DECLARE_ENUM_INFO(TKnownIncomeStarting)
KIVU_DECLARE_ENUM_INFO(TKnownIncomeEnding)
KIVU_DECLARE_ENUM_INFO(TKnownIncomeReduceEvent)
KIVU_DECLARE_ENUM_INFO(TKnownIncomePreRetire)

inline constexpr char STR_KI_AFTER_RETIREMENT[] =
    "Income period occurs after retirement and is not taken into consideration.";
inline constexpr char STR_KI_EXTENDS_AFTER_RETIREMENT[] =
    "Income period extends after retirement and is not taken into consideration.";
inline constexpr char STR_KI_END_BEFORE_START[] = "The end date for the income period is before the start date.";
inline constexpr char STR_KI_JOINT_OWNER_EVENT[] =
    "A jointly owned known income cannot start, end or be reduced at an event of one owner.";

class TKnownIncomeAct final : public TRetireAccount {
public:
  TKnownIncomeAct(TRetireActMgr* aActMgr, int aActID, const std::string& aName, TRetireActOwner aOwner,
                  Currency aPayValue, int aPayPerYear, double aGrowthPreRetire, double aGrowthPostRetire,
                  bool aCompoundGrowth, TKnownIncomeStarting aStarting, double aStartingValue,
                  TKnownIncomeEnding aEnding, double aEndingValue, TKnownIncomePreRetire aPreRetireIncome,
                  double aSavePercent);
  std::string ClassName() const override { return "TKnownIncomeAct"; }

  // ---- Settings ----
  TRetireActOwner Owner() const { return FOwner; }
  void SetOwner(TRetireActOwner aValue);
  // Stores the owner without a change notification or a new person.
  void ResetOwner(TRetireActOwner aValue) { FOwner = aValue; }
  // Not negative.
  Currency PayValue() const { return FPayValue; }
  void SetPayValue(Currency aValue);
  // 0 to 12.
  int PayPerYear() const { return FPayPerYear; }
  void SetPayPerYear(int aValue);
  double GrowthPreRetire() const { return FGrowthPreRetire; }
  void SetGrowthPreRetire(double aValue);
  double GrowthPostRetire() const { return FGrowthPostRetire; }
  void SetGrowthPostRetire(double aValue);
  double GrowthPostRetireFactor() const { return FGrowthPostRetireFactor; }
  bool CompoundGrowth() const { return FCompoundGrowth; }
  void SetCompoundGrowth(bool aValue);
  TKnownIncomeStarting Starting() const { return FStarting; }
  void SetStarting(TKnownIncomeStarting aValue);
  double StartingValue() const { return FStartingValue; }
  void SetStartingValue(double aValue);
  TKnownIncomeEnding Ending() const { return FEnding; }
  void SetEnding(TKnownIncomeEnding aValue);
  double EndingValue() const { return FEndingValue; }
  void SetEndingValue(double aValue);
  TKnownIncomePreRetire PreRetireIncome() const { return FPreRetireIncome; }
  void SetPreRetireIncome(TKnownIncomePreRetire aValue);
  // Clamped to 0..100.
  double SavePercent() const { return FSavePercent; }
  void SetSavePercent(double aValue);
  TKnownIncomeReduceEvent ReduceEvent() const { return FReduceEvent; }
  void SetReduceEvent(TKnownIncomeReduceEvent aValue);
  double ReducePercent() const { return FReducePercent; }
  void SetReducePercent(double aValue);
  TKnownIncomeTaxBasis TaxMethod() const { return FTaxMethod; }
  void SetTaxMethod(TKnownIncomeTaxBasis aValue);
  double TaxCostBasis() const { return FTaxCostBasis; }
  void SetTaxCostBasis(double aValue);

  // ---- Account ----
  bool Active() const override;
  bool ActHasAccum() const override { return false; }
  bool ActHasDist() const override { return Active(); }
  bool PayoutAsNeeded() const override { return false; }
  std::string ActName(bool /*aWithOwner*/ = false) const override { return Name(); }
  bool HasBalance() override { return false; }
  bool HasRetireBalance() override;
  bool HasPerson() const override { return FOwner != raoBoth; }
  double TaxableFraction() override;
  bool IsTaxable() override { return FTaxMethod != kitbNoTaxes; }
  bool IsFullyTaxable() override { return FTaxMethod == kitbFullyTaxable; }
  bool IsTaxFree() override { return FTaxMethod == kitbNoTaxes; }
  std::string UniqueName() const override { return ClassName() + "_" + std::to_string(ActID()); }
  TDateTime DistRequestEndDate() override;
  TRetireAccountType RetireAccountType() const override { return ratKnownIncome; }
  void Calculate() override;
  Currency RequestFunds(const TRetireMonthPersonInfo& aMonth, double& aPercentTaxable) override;
  bool RequestSetsTaxShare() const override { return true; }
  TSteadyPayMonths* SteadyPayMonths() override { return &FSteadyMonths; }
  // A month's row is made by its request; the month start does nothing.
  TDateTime MonthStartsDoneFrom() override { return -std::numeric_limits<TDateTime>::infinity(); }
  void BeforeProjection() override { FSteadyMonths.Close(); }
  Currency ReRequestFunds(TRetireAccountRequestType aRequestType, TDateTime aDate, Currency aRequested,
                          double aPercentTaxable, Currency& aBalance,
                          TRetireUpdatedBalances& aUpdatedBalances) override;
  bool AllowReRequest() override { return false; }
  void AssignTo(TPersistent& aDest) const override;
  // Only marks the account dirty while it is being created.
  void Changed() override;

  // ---- Computed (each calculates first when dirty) ----
  // The payment in the month of aDate.
  Currency PaymentForDate(TDateTime aDate);
  // The savings built from pre-retirement payments, as computed afresh.
  Currency PreRetireSavings();
  // What the calculation saved for the first payment.
  Currency SavedPreRetireAmount();
  TDateTime ReduceDate();
  // The first and the last payment date.
  TDateTime StartingDate();
  TDateTime EndingDate();
  // Whether the income begins before the first retirement (its payments
  // then start at the first retirement).
  bool StartsBeforeRetirement();
  Currency RetirePayValue();
  // Months (1..12) in which payments fall, from the start month on.
  std::vector<int> PaymentMonths();
  TClientSpouse OwnerClientSpouse() const;
  std::string StartingValueText() const;
  std::string EndingValueText() const;

private:
  bool FCreating = true;
  void Recalc() {
    if (Dirty()) Calculate();
  }
  TRetirePersonBase* OwnerPerson() const;
  Currency PaymentFor(TDateTime aDate) const;
  // Whether the payment of aDate is the kept month at the hint, as
  // PaymentFor would take it.
  bool KeptMonthNext(TDateTime aDate) const;
  // Opens FSteadyMonths after the kept month of aMonth: the kept months
  // after it, one a month without a gap up to the end date, are paid by the
  // month loops from the list (FStretchEnds), the hint moved on as each is.
  void NoteSteadyMonths(const TRetireMonthPersonInfo& aMonth);
  Currency PreRetireSavingsFor() const;
  bool SavesPreRetire() const;
  bool OwnerEvent() const;

  TRetireActOwner FOwner = raoClient;
  Currency FPayValue;
  int FPayPerYear = 12;
  double FGrowthPreRetire = 0;
  double FGrowthPostRetire = 0;
  double FGrowthPostRetireFactor = 1;
  bool FCompoundGrowth = true;
  TKnownIncomeStarting FStarting = kisOwnerRetire;
  double FStartingValue = 0;
  TKnownIncomeEnding FEnding = kieOwnersDeath;
  double FEndingValue = 0;
  TKnownIncomePreRetire FPreRetireIncome = kiprIgnore;
  double FSavePercent = 100;
  double FSaveFraction = 1;
  TKnownIncomeReduceEvent FReduceEvent = kireNone;
  double FReducePercent = 0;
  TKnownIncomeTaxBasis FTaxMethod = kitbNoTaxes;
  double FTaxCostBasis = 0;
  double FTaxCostFraction = 0;

  // Computed by Calculate.
  TDateTime FStartDate = 0;
  bool FStartsBeforeRetire = false;
  TDateTime FEndDate = 0;
  TDateTime FFirstPaymentDate = 0;
  Currency FRetirePayValue;
  std::vector<int> FPaymentMonths;
  TDateTime FReduceDate = 0;
  double FReduceFactor = 1;
  // The last grown amount worked out, by its inputs: a payment grows once a
  // year, yet is asked for every month.
  struct TGrownMemo {
    Currency Value;
    double Rate = 0;
    int Years = -1;
    bool Compound = false;
    Currency Result;
  };
  mutable TGrownMemo FGrownMemo;
  // (1 + rate) to the power of each whole year, worked out once per rate:
  // every year of every run asks for the next power. Two rates are kept, the
  // growth before and after retirement.
  struct TGrowthPowers {
    double Rate = 0;
    bool Used = false;
    std::vector<long double> Power;  // NaN where not yet worked out
  };
  mutable std::array<TGrowthPowers, 2> FGrowthPowers;
  mutable size_t FGrowthPowersNext = 0;
  long double GrowthPower(double aRate, int aYears) const;
  // The payments of months on or after the owner's retirement, by date:
  // they depend on the owner's retirement date and on the calculated values
  // in the key alone, and every run asks for the same months again. Dates in
  // order; the hint is where the next month is looked for first. Used only
  // between calculations (a calculation moves the start on its way).
  // As the month loops' lane reads them (OpenThroughKept).
  using TPaidMonth = TSteadyPayMonths::TKeptPayment;
  struct TPaidMonthsKey {
    int PayPerYear = -1;
    std::vector<int> PaymentMonths;
    std::uint64_t GrowthPreRetire = 0, GrowthPostRetire = 0, ReduceDate = 0, ReduceFactor = 0;
    bool CompoundGrowth = false;
    Currency PayValue, RetirePayValue;
    bool operator==(const TPaidMonthsKey&) const = default;
  };
  mutable std::vector<TPaidMonth> FPaidMonths;
  mutable size_t FPaidHint = 0;
  mutable const TRetirePersonBase* FPaidOwner = nullptr;
  mutable TDateTime FPaidRetireDate = 0;
  TPaidMonthsKey FPaidMonthsKey;
  bool FPaidMonthsUsable = false;
  void ForgetPaidMonths() const {
    FPaidMonths.clear();
    FPaidHint = 0;
    FStretchesKnown = false;
  }
  // By kept month, the last kept month of the stretch it starts, one month
  // after another: worked out again only after the kept months changed,
  // which runs on the same inputs leave as they are.
  mutable std::vector<std::uint32_t> FStretchEnds;
  mutable bool FStretchesKnown = false;
  void NoteStretches() const;
  // After a calculation: the months kept stay when the key is the same.
  void KeepPaidMonths();
  Currency CalcPaymentFor(TDateTime aDate, TRetirePersonBase* aOwner, TDateTime aRetireDate) const;
  Currency GrownFor(Currency aValue, double aRate, int aYears, bool aCompound) const;
  // The whole years from aFrom to aTo, remembered by whole day: the count
  // only grows with the later date, so the days of each count make one
  // span. The spans of the start day last asked for are kept, as a
  // projection asks for the same months run after run. Two start days are
  // kept: the savings before retirement count from another day than the
  // payments in it.
  struct TYearsSpan {
    std::int64_t FirstDay;
    std::int64_t LastDay;
    int Years;
  };
  struct TYearsMemo {
    bool Used = false;
    std::int64_t FromDay = 0;
    std::vector<TYearsSpan> Spans;
    size_t Found = 0;  // the span found last
  };
  mutable std::array<TYearsMemo, 2> FYearsMemos;
  mutable size_t FYearsMemoNext = 0;
  int YearsBetween(TDateTime aFrom, TDateTime aTo) const;
  Currency FSavedAmount;
  double FTaxableFraction = 0;
  bool FInPreRetireStep = false;
  TSteadyPayMonths FSteadyMonths;
};

}  // namespace kivu
