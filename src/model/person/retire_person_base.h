#pragma once
// The client or the spouse of one calculation: birth, employment and
// retirement settings, life-expectancy settings for the person and for a
// spouse who is not a person of their own, and pay settings. Every date and
// age the projection needs is derived lazily: setters mark the person dirty,
// getters recompute on demand, in two groups (the dates, and the values that
// build on them). The derived retirement person adds the Social Security and
// pension accounts and the years-of-service rules.
#include <memory>
#include <string>
#include <vector>

#include "model/employment/employment_history.h"
#include "model/model_enums.h"
#include "model/plan_enums.h"
#include "model/owner_list_ref.h"
#include "model/projection/dates_and_ages.h"
#include "shared/datetime_list.h"
#include "shared/integer_list.h"
#include "shared/notify_event.h"
#include "shared/rtl/currency.h"
#include "shared/rtl/datetime.h"
#include "shared/rtl/kivu_object.h"

namespace kivu {

class TLifeExpectancyValues;
class TPersonIncomeHistory;
class IRetirePersonManager;
class IRetirePersonAccount;

// Through which date service is counted.
enum TYOSCalcType : int { yctCurrent, yctRetirement };

class TRetirePersonBase : public TKIVUObject {
public:
  TRetirePersonBase(IRetirePersonManager* aActMgr, TClientSpouse aClientSpouse,
                    const TLifeExpectancyValues* aLifeValues);
  ~TRetirePersonBase() override;
  TRetirePersonBase(const TRetirePersonBase&) = delete;
  TRetirePersonBase& operator=(const TRetirePersonBase&) = delete;

  std::string ClassName() const override { return "TRetirePersonBase"; }

  // ---- Class operations ----
  // Age today to 4 decimals.
  static double CalcCurrAge(TDateTime aDOB);
  // The last day of month aRetireMonth of the year the person reaches
  // aRetireAge, never before the end of the current month.
  static TDateTime CalcRetireDate(TDateTime aDOB, int aRetireAge, int aRetireMonth);
  static double CalcRetireAge(TDateTime aDOB, TDateTime aRetireDate);

  // ---- Links ----
  IRetirePersonManager* ActMgr() const { return FActMgr; }
  TClientSpouse ClientSpouse() const { return FClientSpouse; }
  const TLifeExpectancyValues* LifeValues() const { return FLifeValues; }
  bool HasSpouse() const { return FHasSpouse; }
  void SetHasSpouse(bool aValue) { FHasSpouse = aValue; }
  TRetirePersonBase* Spouse() const { return FSpouse; }
  void SetSpouse(TRetirePersonBase* aValue) { FSpouse = aValue; }
  int CurrentYear() const { return FCurrentYear; }

  // The person's own accounts; the list only refers to them.
  const std::vector<IRetirePersonAccount*>& Accounts() const { return FAccounts; }
  // The same list as one object for scripts; freed with the person.
  TOwnerListRef& AccountsObject() { return FAccountsObject; }
  void AddAccount(IRetirePersonAccount* aAct);
  void RemoveAccount(IRetirePersonAccount* aAct);
  void ResetRequests();

  TEmploymentHistory& PlanHistory() { return *FPlanHistory; }
  const TEmploymentHistory& PlanHistory() const { return *FPlanHistory; }
  // The month ends and ages of the retirement years (brought up to date).
  const TDatesAndAgesItems& RetireValues();
  TIntegerList& AddIncomeChecks() { return *FAddIncomeChecks; }
  // The generic one-year pay schedule for PayPerYear, built on first use.
  const TDateTimeList& PaySchedule();
  // The paychecks, raises and yearly incomes (person_income.cpp).
  TPersonIncomeHistory& IncomeHistory() { return *FIncomeHistory; }

  // ---- Events ----
  TNotifyEvent OnChange() const { return FOnChange; }
  void SetOnChange(TNotifyEvent aValue) { FOnChange = aValue; }
  TNotifyEvent OnRecalculated() const { return FOnRecalculated; }
  void SetOnRecalculated(TNotifyEvent aValue) { FOnRecalculated = aValue; }
  TNotifyEvent OnAccountChanged() const { return FOnAccountChanged; }
  void SetOnAccountChanged(TNotifyEvent aValue) { FOnAccountChanged = aValue; }
  void DoAccountChanged();

  // ---- Lifecycle ----
  // Copies aItem into this person (through aItem's AssignTo).
  void Assign(const TRetirePersonBase& aItem);
  virtual void AssignTo(TRetirePersonBase& aDest) const;
  void Update();
  bool NeedsUpdate() const { return FValuesDirty; }
  bool DatesDirty() const { return FState.DatesDirty; }
  virtual void Invalidate();

  // ---- Birth and employment ----
  std::string FirstName() const;
  void SetFirstName(const std::string& aValue) { FFirstName = aValue; }
  TDateTime DOB() const { return FState.DOB; }
  void SetDOB(TDateTime aValue);
  int BirthYear() const { return FState.BirthYear; }
  int BirthMonth() const { return FState.BirthMonth; }
  int BirthDay() const { return FState.BirthDay; }
  int RMDYear() const { return FState.RMDYear; }
  double SSFRA() const { return FState.SSFRA; }
  TDateTime DOE() const { return FState.DOE; }
  void SetDOE(TDateTime aValue);
  int DOEYear() const { return FState.DOEYear; }
  int DOEMonth() const { return FState.DOEMonth; }
  bool DOEValid() const;
  TRetireYOSMethod YOSMethod() const { return FState.YOSMethod; }
  void SetYOSMethod(TRetireYOSMethod aValue);
  TDateTime YOSDate() const { return FState.YOSDate; }
  void SetYOSDate(TDateTime aValue);
  double YOSThroughDate() const { return FState.YOSThroughDate; }
  void SetYOSThroughDate(double aValue);

  // ---- Retirement timing ----
  int RetireAgeInt() const { return FState.RetireAgeInt; }
  void SetRetireAgeInt(int aValue);
  int RetireMonth() const { return FState.RetireMonth; }
  // 1 to 12; another month raises EPensionRangeException.
  void SetRetireMonth(int aValue);
  double RetireAgeDbl();
  void SetRetireAgeDbl(double aValue);
  TDateTime RetireDate();
  void SetRetireDate(TDateTime aValue);
  int RetireYear();
  int RetireAgeNumMonths();
  double YearsUntilRetire();
  int RetireRaiseMonth();

  // ---- Ages ----
  double CurrentAge();
  double AgeAtDOE();
  double EOYAgeCurrYear();
  double EOYAge(int aYear) const;

  // ---- Own life expectancy ----
  TLifeExpectMethod RetireLifeExpectMethod() const { return FState.RetireLifeExpectMethod; }
  void SetRetireLifeExpectMethod(TLifeExpectMethod aValue);
  double RetireLifeExpectOffset() const { return FState.RetireLifeExpectOffset; }
  void SetRetireLifeExpectOffset(double aValue);
  double RetireLifeExpectAddYears() const { return FState.RetireLifeExpectAddYears; }
  void SetRetireLifeExpectAddYears(double aValue);
  // The target age as the calculation reads it: RetireLifeExpectAgeCalc.
  double RetireLifeExpectAgeData() { return RetireLifeExpectAgeCalc(); }
  // The age the setter stored (two decimals), without recalculating.
  double StoredRetireLifeExpectAgeData() const { return FState.RetireLifeExpectAgeData; }
  void SetRetireLifeExpectAgeData(double aValue);
  double RetireLifeExpectProb() const { return FState.RetireLifeExpectProb; }
  // A percent 0 to 100.
  void SetRetireLifeExpectProb(double aValue);
  double RetireLifeExpectAgeCalc();
  double RetireLifeExpectIRSTableValue();
  TDateTime RetireLifeExpectDate();
  // Moves the life-expectancy date by changing the method's parameter; under
  // lemIRSTables raises EKIVUException.
  void SetRetireLifeExpectDate(TDateTime aValue);
  void IncLifeExpectDate();
  void DecLifeExpectDate();
  int MonthsRetired();
  double RetireLifeExpectYears();
  int RetireLifeExpectYear();
  double CurrentLifeExpect();

  // ---- A spouse who is not a person of their own ----
  TDateTime SpousesDOB() const { return FState.SpousesDOB; }
  void SetSpousesDOB(TDateTime aValue);
  void InvalidateSpouseDOB();
  bool SpousesDOBValid() const;
  bool ShowSpouse() const { return SpousesDOBValid(); }
  bool CustomizeSpouseLifeExpect() const { return FState.CustomizeSpouseLifeExpect; }
  void SetCustomizeSpouseLifeExpect(bool aValue);
  TLifeExpectMethod RetireSpouseLifeExpectMethod() const { return FState.RetireSpouseLifeExpectMethod; }
  void SetRetireSpouseLifeExpectMethod(TLifeExpectMethod aValue);
  double RetireSpouseLifeExpectAddYears() const { return FState.RetireSpouseLifeExpectAddYears; }
  void SetRetireSpouseLifeExpectAddYears(double aValue);
  double RetireSpouseLifeExpectAgeData() const { return FState.RetireSpouseLifeExpectAgeData; }
  void SetRetireSpouseLifeExpectAgeData(double aValue);
  double RetireSpouseLifeExpectProb() const { return FState.RetireSpouseLifeExpectProb; }
  void SetRetireSpouseLifeExpectProb(double aValue);
  double SpousesAge();
  double RetireSpouseAge();
  double RetireSpouseLifeExpectIRSTableValue();
  double SpousesLifeExpect();
  double RetireSpouseLifeExpectYears();
  double RetireSpouseLifeExpectAgeCalc();
  TDateTime RetireSpouseLifeExpectDate();

  // ---- Pay and raises ----
  Currency PayrollIncome() const { return FState.PayrollIncome; }
  // Negative pay raises EPensionRangeException.
  void SetPayrollIncome(Currency aValue);
  Currency AddIncome() const { return FAddIncome; }
  void SetAddIncome(Currency aValue);
  int PayPerYear() const { return FState.PayPerYear; }
  void SetPayPerYear(int aValue);
  double PayPerYearInverse() const { return FState.PayPerYearInverse; }
  double Raises() const { return FState.Raises; }
  void SetRaises(double aValue);
  double RaiseFactor() const { return FState.RaiseFactor; }
  double RaiseFactorInverse() const { return FState.RaiseFactorInverse; }
  int RaiseCheckNo() const { return FState.RaiseCheckNo; }
  void SetRaiseCheckNo(int aValue);
  TPreRetireRaiseMethod RaiseMethod() const { return FState.RaiseMethod; }
  void SetRaiseMethod(TPreRetireRaiseMethod aValue);
  TDateTime RaiseStartDate() const { return FState.RaiseStartDate; }
  void SetRaiseStartDate(TDateTime aValue);
  int RaiseStartYear() const { return FState.RaiseStartYear; }
  bool RaiseSettingsChanged() const { return FState.RaiseSettingsChanged; }
  int NextCheckNo() const { return FState.NextCheckNo; }
  Currency RetireAnnualIncome();
  Currency RetireMonthlyProratedIncome();
  double PreRetireCOLA() const;
  double RetireCOLA() const;

  // ---- Incomes from the paychecks (person_income.cpp) ----
  Currency PaycheckIncomeForDate(TDateTime aDate);
  // aAmount at today's pay level moved to aDate's along the raises.
  Currency RaisedIncomeForDate(TDateTime aDate, Currency aAmount);
  Currency AnnualIncome() const;
  Currency AnnualIncomeForYear(int aYear);
  double CalendarIncomeAfterDate(TDateTime aStartDate);
  double YTDIncome();
  int NumPaychecksLastWorkYear();
  int PaychecksUntilRetire();
  Currency GetRetireMonthlyIncomeForDate(TDateTime aDate);
  double RetireAnnualProratedIncome();

  // ---- Raise rules (person_raises.cpp) ----
  bool AllowRaiseForYear(int aYear);
  bool AllowRaiseForDate(TDateTime aDate);
  // The RaiseCheckNo-th pay date of aYear (1900 below 1900).
  TDateTime GetRaiseDate(int aYear = 0);
  int RaiseMonth();
  int RaiseDay();
  int RaiseDayOfTheYear();
  bool HadRaiseThisYear();
  // The year from which every-other-year and every-third-year raises count.
  int RaiseBaseYear();

  // ---- The defined-benefit pension's chosen payment option ----
  // Its index, -1 for a person without a defined-benefit pension. Solvers
  // that move retirement dates put it back when they finish.
  virtual int DBActiveOptionIdx() const { return -1; }
  virtual void SetDBActiveOptionIdx(int /*aIndex*/) {}
  // The person's plan: whether its default account exists, and its type
  // (a person without plans has neither).
  virtual bool HasDefaultPensionAct() const { return false; }
  virtual TPensionPlanType PlanType() const { return pptNone; }

  // ---- Years of service: the derived person's rules ----
  virtual int PlanID() const = 0;
  virtual void SetPlanID(int aValue) = 0;
  virtual double RetireYOS() = 0;
  virtual double CurrentYOS() = 0;
  virtual double RetireYOSAdjust() = 0;
  virtual bool UsingSSModel() const = 0;
  virtual bool RunningScript() const = 0;
  virtual double CalcBaseYOS(TYOSCalcType aYOSTime) = 0;
  virtual double YOSBetween(TDateTime aStartDate, TDateTime aEndDate) = 0;
  virtual double YOSThrough(TDateTime aEndDate) = 0;
  virtual double AgeAtYOS(double aYOS, double aMaxValue) = 0;
  virtual TDateTime DateAtYOS(double aYOS) = 0;
  virtual double YOSAtAge(double aAge) = 0;
  virtual double AgeAtQualifyingYOS(double aYOS, double aMaxAge, double aQualifyForYOS) = 0;
  virtual TDateTime DateForAgePlusQualifyingYOS(double aAgePlusYOS, double aQualifyingPercent) = 0;
  virtual TDateTime DateForQualifyingYOS(double aYOS, double aQualifyingYOS) = 0;
  virtual double YearsForQualifyingYOS(double aYOS, double aQualifyingPercent) = 0;
  virtual double AgeAtCreditingYOS(double aYOS, double aMaxAge, double aQualifyForYOS) = 0;
  virtual TDateTime DateForAgePlusCreditingYOS(double aAgePlusYOS, double aCreditingPercent) = 0;
  virtual TDateTime DateForCreditingYOS(double aYOS, double aCreditingYOS) = 0;
  virtual double YearsForCreditingYOS(double aYOS, double aCreditingPercent) = 0;

protected:
  // Recomputes the values group: the years of service, the spouse figures,
  // the retirement incomes and the retirement months.
  virtual void CalcValues();
  // Recomputes both years of service; called at the start of every CalcValues.
  virtual void UpdateYOS() = 0;
  // The income history and the retirement incomes (person_income.cpp).
  virtual void UpdateIncomeHistory();
  virtual void CalcRetireIncomes();
  void SetRetireIncomes(Currency aAnnual, Currency aMonthlyProrated);

  void DatesChanged();
  void MarkChanged();
  void HistoryChanged(TKIVUObject* aSender);

private:
  // Everything AssignTo copies: the settings, both derived groups and their
  // flags, and the raise cache.
  struct TState {
    Currency MonthlyProratedIncome;
    double RetireAgeDbl = 0;
    TDateTime RetireDate = 0;
    bool DatesDirty = true;
    Currency RetireAnnualIncome;
    double YearsUntilRetire = 0;
    int RetireYear = 0;
    int BirthYear = 0;
    int BirthMonth = 1;
    int BirthDay = 0;
    TDateTime DOB = 0;
    TDateTime DOE = 0;
    int DOEYear = 0;
    int DOEMonth = 0;
    int RetireAgeInt = 0;
    int RetireMonth = 1;
    Currency PayrollIncome;
    TDateTime SpousesDOB = 0;
    double CurrentAge = 0;
    double CurrentLifeExpect = 0;
    int MonthsRetired = 0;
    double SpouseLifeExpectYearsNow = 0;
    double SpouseLifeExpectYearsAtRetire = 0;
    double SpouseLifeExpectAgeCalc = 0;
    TDateTime SpouseLifeExpectDate = 0;
    double RaiseFactor = 1;
    double RaiseFactorInverse = 1;
    double Raises = 0;
    int RaiseCheckNo = 1;
    TDateTime RaiseDate = 0;
    bool RaiseSettingsChanged = true;
    TPreRetireRaiseMethod RaiseMethod = prrmEveryYear;
    TDateTime RaiseStartDate = 0;
    int RaiseBaseYear = 0;
    bool HadRaiseThisYear = false;
    int RaiseStartYear = 0;
    int RaiseMonth = 0;
    int RaiseDay = 0;
    int RaiseDayOfTheYear = 0;
    TRetireYOSMethod YOSMethod = rymDOE;
    TDateTime YOSDate = 0;
    double YOSThroughDate = 0;
    TLifeExpectMethod RetireLifeExpectMethod = lemIRSTables;
    double RetireLifeExpectOffset = 0;
    TDateTime RetireLifeExpectDate = 0;
    double RetireLifeExpectYears = 0;
    int RetireLifeExpectYear = 0;
    double RetireLifeExpectAddYears = 0;
    double RetireLifeExpectAgeData = 0;
    double RetireLifeExpectProb = 0;
    double EOYAgeCurrYear = 0;
    int PayPerYear = 12;
    double PayPerYearInverse = 1.0 / 12;
    int NextCheckNo = 0;
    bool CustomizeSpouseLifeExpect = false;
    TLifeExpectMethod RetireSpouseLifeExpectMethod = lemIRSTables;
    double RetireSpouseLifeExpectAddYears = 0;
    double RetireSpouseLifeExpectAgeData = 0;
    double RetireSpouseLifeExpectProb = 0;
    int RMDYear = 0;
    double AgeAtDOE = 0;
    double SSFRA = 0;
    int RetireAgeNumMonths = 0;
  };

  void CalcDates();
  void CheckDates() {
    if (FState.DatesDirty) CalcDates();
  }
  void CheckValues() { Update(); }
  void CheckRaiseSettings();
  void SyncHistoryStart();
  void ComputeNextCheckNo();
  void SetLifeExpectDate(TDateTime aValue);
  double LifeExpectYears(TLifeExpectMethod aMethod, double aAge, double aAgeData, double aAddYears,
                         double aProb) const;

  IRetirePersonManager* FActMgr;
  TClientSpouse FClientSpouse;
  const TLifeExpectancyValues* FLifeValues;
  bool FHasSpouse = false;
  TRetirePersonBase* FSpouse = nullptr;
  int FCurrentYear = 0;
  TState FState;
  bool FValuesDirty = true;
  bool FCalculating = false;
  double FRetireLifeExpectIRSTableValue = 0;
  std::string FFirstName;
  Currency FAddIncome;
  std::vector<IRetirePersonAccount*> FAccounts;
  TOwnerListRef FAccountsObject{"TList"};
  std::unique_ptr<TEmploymentHistory> FPlanHistory;
  std::unique_ptr<TDatesAndAgesItems> FRetireValues;
  std::unique_ptr<TIntegerList> FAddIncomeChecks;
  std::unique_ptr<TDateTimeList> FPaySchedule;
  std::unique_ptr<TPersonIncomeHistory> FIncomeHistory;
  TNotifyEvent FOnChange;
  TNotifyEvent FOnRecalculated;
  TNotifyEvent FOnAccountChanged;
};

}  // namespace kivu
