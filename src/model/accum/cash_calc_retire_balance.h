#pragma once
// An account's balance at retirement: builds the calendar of pay dates from
// the balance date to the person's retirement date, either from the person's
// projected paychecks or from a generic yearly pay schedule with its own pay
// and raise arithmetic, prepares the year's limits at each new year and
// drives the accumulators through every period. The calendar is kept
// between calculations and rebuilt only when one of its inputs changed or a
// new day began.
#include <memory>
#include <span>
#include <vector>

#include "model/accum_date.h"
#include "shared/rtl/currency.h"
#include "shared/rtl/datetime.h"
#include "shared/rtl/kivu_object.h"

namespace kivu {

class IAccountRMDCalc;
class TAccumLastData;
class TActAccumulators;
class TAnnualContribInfo;
class TDateTimeList;
class TPersonPaychecks;
class TRetireAccount;
class TRetireActMgr;
class TRetirePersonBase;

class TCashCalcRetireBalance : public TKIVUObject {
public:
  // aParentAct must not be null (EKIVUException); aLimits may be null when
  // the account has no yearly limits.
  TCashCalcRetireBalance(TRetireAccount* aParentAct, TAnnualContribInfo* aLimits);
  ~TCashCalcRetireBalance() override;
  TCashCalcRetireBalance(const TCashCalcRetireBalance&) = delete;
  TCashCalcRetireBalance& operator=(const TCashCalcRetireBalance&) = delete;
  std::string ClassName() const override { return "TCashCalcRetireBalance"; }

  // Copies the settings, the schedules and the last build's inputs; the copy
  // builds its own calendar on its first Calculate.
  void Assign(const TCashCalcRetireBalance& aItem);
  // One calculation of the accumulators in aActs. Raises EKIVUException
  // when no person is set.
  void Calculate(TActAccumulators& aActs);

  TRetirePersonBase* Person() const { return FPerson; }
  void SetPerson(TRetirePersonBase* aValue) { FPerson = aValue; }
  TRetireActMgr* ActMgr() const { return FActMgr; }
  TRetireAccount* ParentAct() const { return FParentAct; }
  TAnnualContribInfo* ContribLimits() const { return FContribLimits; }
  const IAccountRMDCalc& RMDCalc() const { return *FRMDCalc; }

  int PayPerYear() const { return FPayPerYear; }
  void SetPayPerYear(int aValue);
  double PayPerYearInverse() const { return FPayPerYearInverse; }
  Currency AnnualRMD() const { return FAnnualRMD; }
  void SetAnnualRMD(Currency aValue) { FAnnualRMD = aValue; }
  double AnnualPercentFee() const { return FAnnualPercentFee; }
  void SetAnnualPercentFee(double aValue);
  double AnnualPercentFeeUsed() const { return FAnnualPercentFeeUsed; }
  double EmploymentAge() const { return FEmploymentAge; }
  int Age50Year() const { return FAge50Year; }
  int Age60Year() const { return FAge60Year; }
  int Age63Year() const { return FAge63Year; }
  TDateTime EndDate() const { return FEndDate; }

  // The calendar of the last calculation; the opening entry first.
  std::span<TAccumDate> Dates() { return FDates; }
  const TAccumLastData& LastData() const { return *FLastData; }
  // How many times the calendar was rebuilt (for callers that cache on it).
  int BuildCount() const { return FBuildCount; }

private:
  struct TCalendarNeeds {
    double MaxYOS = 0;  // years of service wanted up to this many (0: none)
    bool SSWB = false;
    bool Age = false;
  };

  void UpdateCalendar(TActAccumulators& aActs);
  bool CalendarStale(TActAccumulators& aActs, const TCalendarNeeds& aNeeds) const;
  // Whether one of the kept inputs of the last build differs.
  bool InputsChanged(TActAccumulators& aActs, const TCalendarNeeds& aNeeds) const;
  // Whether the kept calendar is a paycheck calendar of the same person and
  // inputs holding exactly the paychecks a build would take now.
  bool KeptPaycheckCalendarMatches(TActAccumulators& aActs, const TCalendarNeeds& aNeeds,
                                   TPersonPaychecks& aPaychecks);
  void StoreLastData(TActAccumulators& aActs, const TCalendarNeeds& aNeeds);
  void BuildGenericCalendar(TActAccumulators& aActs, const TCalendarNeeds& aNeeds);
  void BuildPaycheckCalendar(TActAccumulators& aActs, const TCalendarNeeds& aNeeds);
  // Numbers, flags, running sums, wage bases and links of a built calendar.
  void FinishCalendar(const TCalendarNeeds& aNeeds, bool aGeneric);
  // Builds both generic schedules when asked or when one is empty.
  void EnsureSchedules(bool aRebuild);
  // Each entry's year's wage base, or 0 when not wanted.
  void FillWageBases(bool aWanted);
  // The next pay date of the generic schedule of aDate's year kind (of the
  // following year's kind when aFollowingYear).
  TDateTime NextScheduleDate(TDateTime aDate, bool aFollowingYear) const;
  // Years of service at aDate: recomputed while the last value is below
  // aNeeds.MaxYOS, otherwise aLast.
  double YOSAt(TDateTime aDate, const TCalendarNeeds& aNeeds, double aLast) const;
  void PrepareYear(int aYear);

  TRetireActMgr* FActMgr = nullptr;
  TRetireAccount* FParentAct;
  TRetirePersonBase* FPerson = nullptr;
  Currency FAnnualRMD;
  int FPayPerYear = 12;
  double FPayPerYearInverse = 1.0 / 12;
  double FEmploymentAge = 0;
  int FAge50Year = 0, FAge60Year = 0, FAge63Year = 0;
  std::unique_ptr<IAccountRMDCalc> FRMDCalc;
  TDateTime FEndDate = -1;
  TAnnualContribInfo* FContribLimits;
  double FAnnualPercentFee = 0;
  double FAnnualPercentFeeUsed = 0;
  std::vector<TAccumDate> FDates;
  std::unique_ptr<TDateTimeList> FDatesGen;
  std::unique_ptr<TDateTimeList> FDatesLeap;
  std::unique_ptr<TAccumLastData> FLastData;
  int FBuildCount = 0;
  // The kept calendar was built from the paychecks of FKeptPerson.
  bool FKeptPaycheckCalendar = false;
  TRetirePersonBase* FKeptPerson = nullptr;
};

}  // namespace kivu
