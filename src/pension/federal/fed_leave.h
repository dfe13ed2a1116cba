#pragma once
// The federal member's leave and controller time: unused sick leave projected
// to the retirement date, annual leave paid out at retirement, and an air
// traffic controller's Vision 100 time.
#include <cstdint>
#include <functional>

#include "shared/rtl/currency.h"
#include "shared/rtl/datetime.h"

namespace kivu {

class TRetirePersonBase;

class TFedSickLeaveBalance {
public:
  // What the balance reads of its account: the retirement date and whether
  // the plan is FERS.
  struct TContext {
    std::function<TDateTime()> RetireDate;
    std::function<bool()> IsFERS;
  };
  TFedSickLeaveBalance(TContext aContext, std::function<void()> aOnChange)
      : FContext(std::move(aContext)), FOnChange(std::move(aOnChange)) {}
  void Assign(const TFedSickLeaveBalance& aSickLeave);

  double HoursPerWeek() const { return FHoursPerWeek; }
  void SetHoursPerWeek(double aValue);
  std::int32_t CurrentHoursSaved() const { return FCurrentHoursSaved; }
  void SetCurrentHoursSaved(std::int32_t aValue);
  bool IsPostalEmployee() const { return FIsPostalEmployee; }
  void SetIsPostalEmployee(bool aValue);

  // A CSRS VA or postal employee's year is 2,080 hours; every other 2,087.
  // UNCONFIRMED: no OPM publication found for the 2,080-hour year; a former
  // OPM retirement policy head writes that OPM credits every employee's
  // unused sick leave by the 2,087-hour year (5 U.S.C. 5504(b)).
  int HoursPerYear() const;
  int BiWeeksUntilRetire() const;
  int HoursSavedAtRetire() const;
  int TotalRetireHours() const { return HoursSavedAtRetire() + FCurrentHoursSaved; }
  double CurrentAddYOS() const { return static_cast<double>(FCurrentHoursSaved) / HoursPerYear(); }
  double RetireAddYOS() const { return static_cast<double>(TotalRetireHours()) / HoursPerYear(); }

private:
  void Notify() {
    if (FOnChange) FOnChange();
  }
  TContext FContext;
  std::function<void()> FOnChange;
  double FHoursPerWeek = 0;  // hours earned per two-week pay period
  std::int32_t FCurrentHoursSaved = 0;
  bool FIsPostalEmployee = false;
};

class TFedAnnualLeave {
public:
  static constexpr int kHoursPerYear = 2087;
  explicit TFedAnnualLeave(TRetirePersonBase* aPerson) : FPerson(aPerson) {}
  void Assign(const TFedAnnualLeave& aAnnualLeave);

  bool Active() const { return FActive; }
  void SetActive(bool aValue);
  std::int32_t HoursAtRetire() const { return FHoursAtRetire; }
  void SetHoursAtRetire(std::int32_t aValue);
  // 0: the hourly rate follows the pay; otherwise CurrHourlyRate is entered.
  std::uint8_t HourlyMethod() const { return FHourlyMethod; }
  void SetHourlyMethod(std::uint8_t aValue);
  Currency CurrHourlyRate();
  void SetCurrHourlyRate(Currency aValue);
  Currency RetireHourlyRate();
  Currency RetireAnnualLeave();

private:
  void Update();
  TRetirePersonBase* FPerson;
  bool FActive = false;
  std::int32_t FHoursAtRetire = 0;
  std::uint8_t FHourlyMethod = 0;
  Currency FCurrHourlyRate;
  Currency FRetireHourlyRate;
  Currency FRetireAnnualLeave;
  bool FDirty = true;
  Currency FPayPerCheck;
  int FChecksPerYear = -1;
};

class TFedATCVision100 {
public:
  explicit TFedATCVision100(std::function<void()> aOnChange) : FOnChange(std::move(aOnChange)) {}
  void Assign(const TFedATCVision100& aItem);

  bool Qualified() const { return FQualified; }
  void SetQualified(bool aValue);
  std::int32_t Years() const { return FYears; }
  void SetYears(std::int32_t aValue);
  std::int32_t Months() const { return FMonths; }
  void SetMonths(std::int32_t aValue);
  // Never less than the 20 years every controller has at the higher rate.
  double TotalTime() const;

private:
  template <typename T>
  void Store(T& aField, T aValue) {
    if (aField == aValue) return;
    aField = aValue;
    if (FOnChange) FOnChange();
  }
  std::function<void()> FOnChange;
  bool FQualified = false;
  std::int32_t FYears = 0;
  std::int32_t FMonths = 0;
};

}  // namespace kivu
