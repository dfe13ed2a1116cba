#include "model/person/retire_person_base.h"

#include <algorithm>
#include <cmath>

#include "model/calc_settings/retire_calc_settings.h"
#include "model/checked_enum.h"
#include "model/income/person_income_history.h"
#include "model/life_expectancy/life_expectancy_values.h"
#include "model/model_exceptions.h"
#include "model/model_helpers.h"
#include "model/person/person_links.h"
#include "model/rmd/rmd_begin_age.h"
#include "model/social_security/ss_benefit_formula.h"
#include "shared/date_routines.h"
#include "shared/money_routines.h"
#include "shared/month_boundaries.h"
#include "shared/program_constants.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

void CheckNotBefore(TDateTime aDate, TDateTime aDOB, const char* aWhat) {
  if (Trunc(aDate) < Trunc(aDOB))
    throw EPensionRangeException(
        Format("The %s (%s) lies before the date of birth (%s)", {aWhat, DateToStr(aDate), DateToStr(aDOB)}));
}

bool StoreDiffering(double& aField, double aValue) {
  if (!ValuesDiffer(aField, aValue)) return false;
  aField = aValue;
  return true;
}

// Nobody retires after the last age of the life tables.
constexpr int kMaxRetireAge = 120;
const TDateTime kValidDOEFrom = 18264;  // 1950-01-01
const TDateTime kValidDOETo = 73050;    // 2099-12-31

}  // namespace

// ---- Class operations ----

double TRetirePersonBase::CalcCurrAge(TDateTime aDOB) { return RoundToDecimals(CalculateAge(Date(), aDOB), 4); }

TDateTime TRetirePersonBase::CalcRetireDate(TDateTime aDOB, int aRetireAge, int aRetireMonth) {
  const TDateTime candidate = static_cast<double>(Trunc(CalculateDateOfRetire(aDOB, aRetireAge, aRetireMonth)));
  return std::max(candidate, LastDayOfMonth(Date()));
}

double TRetirePersonBase::CalcRetireAge(TDateTime aDOB, TDateTime aRetireDate) {
  return RoundToDecimals(CalculateAge(aDOB, aRetireDate), 4);
}

// ---- Lifecycle ----

TRetirePersonBase::TRetirePersonBase(IRetirePersonManager* aActMgr, TClientSpouse aClientSpouse,
                                     const TLifeExpectancyValues* aLifeValues)
    : FActMgr(aActMgr), FClientSpouse(aClientSpouse), FLifeValues(aLifeValues) {
  if (!FLifeValues) FLifeValues = &TLifeExpectancyValues::Shared();
  if (FActMgr) {
    FActMgr->RegisterPerson(*this, aClientSpouse);
    FCurrentYear = FActMgr->CurrentYear();
  } else {
    FCurrentYear = YearOf(Date());
  }
  FRetireValues = std::make_unique<TDatesAndAgesItems>();
  FPlanHistory = std::make_unique<TEmploymentHistory>(TNotifyEvent::Of<&TRetirePersonBase::HistoryChanged>(this));
  FAddIncomeChecks = std::make_unique<TIntegerList>();
  FIncomeHistory = std::make_unique<TPersonIncomeHistory>(*this);
  FState.PayPerYear = 0;  // so that the setter below takes 12
  SetPayPerYear(12);
  SetDOE(Date());
}

TRetirePersonBase::~TRetirePersonBase() {
  FAddIncomeChecks.reset();
  if (FActMgr) FActMgr->PersonsDestroying();
  FIncomeHistory.reset();
  FPlanHistory.reset();
  FRetireValues.reset();
  for (IRetirePersonAccount* act : FAccounts) act->ClearPerson();
  FAccounts.clear();
  FPaySchedule.reset();
}

void TRetirePersonBase::AddAccount(IRetirePersonAccount* aAct) {
  if (aAct && std::find(FAccounts.begin(), FAccounts.end(), aAct) == FAccounts.end()) FAccounts.push_back(aAct);
}

void TRetirePersonBase::RemoveAccount(IRetirePersonAccount* aAct) {
  FAccounts.erase(std::remove(FAccounts.begin(), FAccounts.end(), aAct), FAccounts.end());
}

void TRetirePersonBase::ResetRequests() {
  for (IRetirePersonAccount* act : FAccounts) act->ResetRequests();
}

void TRetirePersonBase::DoAccountChanged() { FOnAccountChanged(this); }

void TRetirePersonBase::Assign(const TRetirePersonBase& aItem) { aItem.AssignTo(*this); }

void TRetirePersonBase::AssignTo(TRetirePersonBase& aDest) const {
  if (&aDest == this) return;
  aDest.FState = FState;
  aDest.FValuesDirty = FValuesDirty;
  aDest.FFirstName = FFirstName;
  aDest.FAddIncome = FAddIncome;
  aDest.FAddIncomeChecks->Assign(*FAddIncomeChecks);
  aDest.FPlanHistory->Assign(*FPlanHistory);
  aDest.FRetireValues->Assign(*FRetireValues);
  // The destination's schedule was built for its own pays per year.
  aDest.FPaySchedule.reset();
}

void TRetirePersonBase::Update() {
  // A years-of-service rule that reads a value getter while the values are
  // being computed must not start the computation again.
  if (FValuesDirty && !FCalculating) CalcValues();
}

void TRetirePersonBase::Invalidate() { MarkChanged(); }

void TRetirePersonBase::DatesChanged() {
  FState.DatesDirty = true;
  if (FHasSpouse && FSpouse) FSpouse->FValuesDirty = true;
  MarkChanged();
}

void TRetirePersonBase::MarkChanged() {
  FValuesDirty = true;
  if (FActMgr) FActMgr->NoteEdit();
  for (IRetirePersonAccount* act : FAccounts) act->Changed();
  if (!(FActMgr && FActMgr->Updating())) FOnChange(this);
}

void TRetirePersonBase::HistoryChanged(TKIVUObject* /*aSender*/) {
  FValuesDirty = true;
  if (FActMgr) FActMgr->NoteEdit();
  FOnChange(this);
}

// ---- Owned lists ----

const TDatesAndAgesItems& TRetirePersonBase::RetireValues() {
  CheckValues();
  return *FRetireValues;
}

const TDateTimeList& TRetirePersonBase::PaySchedule() {
  if (!FPaySchedule) {
    FPaySchedule = std::make_unique<TDateTimeList>();
    FPaySchedule->CreateGenericYearSchedule(std::max(1, FState.PayPerYear), IsLeapYear(YearOf(Date())));
  }
  return *FPaySchedule;
}

void TRetirePersonBase::ComputeNextCheckNo() {
  const TDateTimeList& schedule = PaySchedule();
  const TDateTime today = Date();
  TDateTime payDate = schedule.GetNextDate(EncodeDate(YearOf(today), 1, 1) - 1);
  int number = 1;
  while (payDate >= 0 && payDate < today) {
    payDate = schedule.GetNextDate(payDate);
    ++number;
  }
  FState.NextCheckNo = number;
}

// ---- Birth and employment ----

std::string TRetirePersonBase::FirstName() const {
  if (Trim(FFirstName).empty()) return FClientSpouse == csClient ? "Client" : "Spouse";
  return FFirstName;
}

void TRetirePersonBase::SetDOB(TDateTime aValue) {
  if (aValue == FState.DOB) return;
  int y = 0, m = 0, d = 0;
  DecodeDate(aValue, y, m, d);
  FState.DOB = aValue;
  FState.BirthYear = y;
  FState.BirthMonth = m;
  FState.BirthDay = d;
  // The year of the first required distribution: the year the person
  // reaches the beginning age the law sets for their birth date.
  const int rmdMonths = static_cast<int>(std::lround(GetRMDBeginAgeForDOB(aValue) * 12));
  int ry = 0, rm = 0, rd = 0;
  DecodeDate(IncMonth(aValue, rmdMonths), ry, rm, rd);
  FState.RMDYear = ry;
  // Full retirement age by the attained-age birth year: one born on
  // 1 January takes the year before.
  FState.SSFRA = SSFullRetireAgeMonths(SSBirthYearOf(aValue)) / 12.0;
  DatesChanged();
  if (FActMgr) {
    TRetirePersonBase* other = FActMgr->Person(FClientSpouse == csClient ? csSpouse : csClient);
    if (other && other != this) other->SetSpousesDOB(aValue);
  }
}

void TRetirePersonBase::SetDOE(TDateTime aValue) {
  if (aValue == FState.DOE) return;
  FState.DOE = aValue;
  FState.DOEYear = YearOf(aValue);
  FState.DOEMonth = MonthOf(aValue);
  if (FState.YOSMethod == rymDOE) SyncHistoryStart();
  DatesChanged();
}

bool TRetirePersonBase::DOEValid() const { return kValidDOEFrom <= FState.DOE && FState.DOE <= kValidDOETo; }

void TRetirePersonBase::SyncHistoryStart() {
  FPlanHistory->SetStartDate(FState.YOSMethod == rymDateYOS ? FState.YOSDate + 1 : FState.DOE);
}

void TRetirePersonBase::SetYOSMethod(TRetireYOSMethod aValue) {
  CheckEnumOrdinal(aValue);
  if (aValue == FState.YOSMethod) return;
  FState.YOSMethod = aValue;
  SyncHistoryStart();
  MarkChanged();
}

void TRetirePersonBase::SetYOSDate(TDateTime aValue) {
  if (aValue == FState.YOSDate) return;
  FState.YOSDate = aValue;
  if (FState.YOSMethod == rymDateYOS) SyncHistoryStart();
  MarkChanged();
}

void TRetirePersonBase::SetYOSThroughDate(double aValue) {
  if (!(aValue >= 0)) throw EPensionRangeException(Format("Years of service must not be negative (%s)", {FloatToStr(aValue)}));
  if (StoreDiffering(FState.YOSThroughDate, aValue)) MarkChanged();
}

// ---- Retirement timing ----

void TRetirePersonBase::SetRetireAgeInt(int aValue) {
  if (aValue < 0 || aValue > kMaxRetireAge)
    throw EPensionRangeException(Format("The retirement age must be between 0 and %d (%d)", {kMaxRetireAge, aValue}));
  if (aValue == FState.RetireAgeInt) return;
  FState.RetireAgeInt = aValue;
  DatesChanged();
}

void TRetirePersonBase::SetRetireMonth(int aValue) {
  if (aValue < 1 || aValue > 12)
    throw EPensionRangeException(Format("The retirement month must be between 1 and 12 (%d)", {aValue}));
  if (aValue == FState.RetireMonth) return;
  FState.RetireMonth = aValue;
  DatesChanged();
}

double TRetirePersonBase::RetireAgeDbl() {
  CheckDates();
  return FState.RetireAgeDbl;
}

void TRetirePersonBase::SetRetireAgeDbl(double aValue) {
  if (!(aValue >= 0 && aValue <= kMaxRetireAge))
    throw EPensionRangeException(
        Format("The retirement age must be between 0 and %d (%s)", {kMaxRetireAge, FloatToStr(aValue)}));
  if (std::fabs(aValue - RetireAgeDbl()) <= 0.01) return;
  FState.RetireAgeInt = static_cast<int>(Trunc(aValue));
  const TDateTime target = CalculateDate(FState.DOB, aValue);
  int month = MonthOf(target);
  if (DayOf(target) < 10) month = month == 1 ? 12 : month - 1;
  FState.RetireMonth = month;
  DatesChanged();
}

TDateTime TRetirePersonBase::RetireDate() {
  CheckDates();
  return FState.RetireDate;
}

void TRetirePersonBase::SetRetireDate(TDateTime aValue) {
  if (aValue == RetireDate()) return;
  CheckNotBefore(aValue, FState.DOB, "retirement date");
  FState.RetireAgeInt = WholeYearsBetween(FState.DOB, aValue);
  FState.RetireMonth = MonthOf(aValue);
  DatesChanged();
}

int TRetirePersonBase::RetireYear() {
  CheckDates();
  return FState.RetireYear;
}

int TRetirePersonBase::RetireAgeNumMonths() {
  CheckDates();
  return FState.RetireAgeNumMonths;
}

double TRetirePersonBase::YearsUntilRetire() {
  CheckDates();
  return FState.YearsUntilRetire;
}

int TRetirePersonBase::RetireRaiseMonth() { return MonthOf(RetireDate()); }

// ---- Ages ----

double TRetirePersonBase::CurrentAge() {
  CheckDates();
  return FState.CurrentAge;
}

double TRetirePersonBase::AgeAtDOE() {
  CheckDates();
  return FState.AgeAtDOE;
}

double TRetirePersonBase::EOYAgeCurrYear() {
  CheckDates();
  return FState.EOYAgeCurrYear;
}

double TRetirePersonBase::EOYAge(int aYear) const { return CalculateAge(EncodeDate(aYear, 12, 31), FState.DOB); }

// ---- The dates group ----

double TRetirePersonBase::LifeExpectYears(TLifeExpectMethod aMethod, double aAge, double aAgeData, double aAddYears,
                                          double aProb) const {
  return TLifeExpectancyValues::CalcLifeExpectYears(aMethod, aAge, aAgeData, aAddYears, aProb);
}

void TRetirePersonBase::CalcDates() {
  TState& s = FState;
  const TDateTime today = Date();
  s.CurrentAge = CalcCurrAge(s.DOB);
  s.AgeAtDOE = DOEValid() && s.DOE >= s.DOB ? CalculateAge(s.DOE, s.DOB) : 0;
  s.EOYAgeCurrYear = RoundToDecimals(CalculateAge(EncodeDate(FCurrentYear, 12, 31), s.DOB), 4);
  s.RetireDate = CalcRetireDate(s.DOB, s.RetireAgeInt, s.RetireMonth);
  s.RetireAgeDbl = CalcRetireAge(s.DOB, s.RetireDate);
  s.RetireYear = YearOf(s.RetireDate);
  s.RetireAgeNumMonths = MonthOf(s.RetireDate) - s.BirthMonth;
  if (s.RetireAgeNumMonths < 0) s.RetireAgeNumMonths += 12;
  s.YearsUntilRetire = today < s.RetireDate ? CalculateAge(today, s.RetireDate + 1) : 0;
  FRetireLifeExpectIRSTableValue = FLifeValues->GetLifeExpectancy(static_cast<float>(s.RetireAgeDbl), gtNeutral);

  double years = LifeExpectYears(s.RetireLifeExpectMethod, s.RetireAgeDbl, s.RetireLifeExpectAgeData,
                                 s.RetireLifeExpectAddYears, s.RetireLifeExpectProb);
  years = std::max(0.0, RoundToDecimals(years + s.RetireLifeExpectOffset, 2));
  // The end of the month of the life-expectancy day; the first four days of a
  // month still count to the month before.
  TDateTime end = CalculateDate(s.RetireDate, years);
  end = DayOf(end) >= 5 ? LastDayOfMonth(end) : PrevMonthLastDay(end);
  s.MonthsRetired = (YearOf(end) - s.RetireYear) * 12 + MonthOf(end) - MonthOf(s.RetireDate);
  s.RetireLifeExpectYears = RoundToDecimals(CalculateAge(s.RetireDate, end + 1), 2);
  s.RetireLifeExpectYear = YearOf(end);
  s.CurrentLifeExpect = s.RetireLifeExpectYears + s.RetireAgeDbl - s.CurrentAge;
  s.RetireLifeExpectDate = static_cast<double>(
      Trunc(s.MonthsRetired > 0 ? NextMonthLastDay(static_cast<std::uint16_t>(s.MonthsRetired), s.RetireDate)
                                : LastDayOfMonth(s.RetireDate)));
  if (s.RetireLifeExpectMethod != lemAge) s.RetireLifeExpectAgeData = s.RetireAgeDbl + s.RetireLifeExpectYears;
  s.DatesDirty = false;
}

// ---- Own life expectancy ----

void TRetirePersonBase::SetRetireLifeExpectMethod(TLifeExpectMethod aValue) {
  CheckEnumOrdinal(aValue);
  if (aValue == FState.RetireLifeExpectMethod) return;
  FState.RetireLifeExpectMethod = aValue;
  DatesChanged();
}

void TRetirePersonBase::SetRetireLifeExpectOffset(double aValue) {
  if (!ValuesDiffer(FState.RetireLifeExpectOffset, aValue)) return;
  FState.RetireLifeExpectOffset = RoundToDecimals(aValue, 2);
  DatesChanged();
}

void TRetirePersonBase::SetRetireLifeExpectAddYears(double aValue) {
  if (!StoreDiffering(FState.RetireLifeExpectAddYears, aValue)) return;
  if (FState.RetireLifeExpectMethod == lemIRSTablesPlusYears) DatesChanged();
}

void TRetirePersonBase::SetRetireLifeExpectAgeData(double aValue) {
  if (!ValuesDiffer(FState.RetireLifeExpectAgeData, aValue)) return;
  FState.RetireLifeExpectAgeData = RoundToDecimals(aValue, 2);
  DatesChanged();
}

void TRetirePersonBase::SetRetireLifeExpectProb(double aValue) {
  if (!(aValue >= 0 && aValue <= 100))
    throw EPensionRangeException(Format("The percentile must be between 0 and 100 (%s)", {FloatToStr(aValue)}));
  if (!StoreDiffering(FState.RetireLifeExpectProb, aValue)) return;
  if (FState.RetireLifeExpectMethod == lemPercentile) DatesChanged();
}

double TRetirePersonBase::RetireLifeExpectAgeCalc() {
  CheckDates();
  const TState& s = FState;
  if (s.RetireLifeExpectMethod == lemAge) return RoundToDecimals(s.RetireLifeExpectAgeData + s.RetireLifeExpectOffset, 2);
  return RoundToDecimals(s.RetireAgeDbl + s.RetireLifeExpectYears, 2);
}

double TRetirePersonBase::RetireLifeExpectIRSTableValue() {
  CheckDates();
  return FRetireLifeExpectIRSTableValue;
}

TDateTime TRetirePersonBase::RetireLifeExpectDate() {
  CheckDates();
  return FState.RetireLifeExpectDate;
}

int TRetirePersonBase::MonthsRetired() {
  CheckDates();
  return FState.MonthsRetired;
}

double TRetirePersonBase::RetireLifeExpectYears() {
  CheckDates();
  return FState.RetireLifeExpectYears;
}

int TRetirePersonBase::RetireLifeExpectYear() {
  CheckDates();
  return FState.RetireLifeExpectYear;
}

double TRetirePersonBase::CurrentLifeExpect() {
  CheckDates();
  return FState.CurrentLifeExpect;
}

void TRetirePersonBase::SetRetireLifeExpectDate(TDateTime aValue) { SetLifeExpectDate(aValue); }

void TRetirePersonBase::SetLifeExpectDate(TDateTime aValue) {
  TState& s = FState;
  switch (s.RetireLifeExpectMethod) {
    case lemIRSTablesPlusYears: {
      const TDateTime current = RetireLifeExpectDate();
      double d = CalculateAge(aValue - 4, current);
      if (current > aValue) d = -d;
      s.RetireLifeExpectAddYears = s.RetireLifeExpectAddYears + d - 4.0 / 365;
      break;
    }
    case lemAge:
      CheckNotBefore(aValue, s.DOB, "life expectancy date");
      s.RetireLifeExpectAgeData = RoundToDecimals(CalculateAge(aValue - 4, s.DOB), 2);
      break;
    case lemPercentile:
      CheckNotBefore(aValue, s.DOB, "life expectancy date");
      // The probability is a fraction; the setting is a percent. Like the
      // other methods it aims four days before the month end, so that the
      // date computed back from it falls in the month asked for.
      s.RetireLifeExpectProb =
          100.0 * TLifeExpectancyValues::GetProbabilityOfLifeExpect(RetireAgeDbl(), CalculateAge(aValue - 4, s.DOB));
      break;
    default:
      throw EKIVUException(Format("Unable to set life expectancy date when using \"%s\" life expectancy method [ID: %d]",
                                  {std::string(EnumText(s.RetireLifeExpectMethod)), EnumOrd(s.RetireLifeExpectMethod)}));
  }
  DatesChanged();
}

void TRetirePersonBase::IncLifeExpectDate() {
  const TDateTime next = NextMonthLastDay(1, RetireLifeExpectDate());
  const TDateTime limit = PrevMonthLastDay(CalculateDate(FState.DOB, 120));
  SetLifeExpectDate(std::min(next, limit));
}

void TRetirePersonBase::DecLifeExpectDate() {
  const TDateTime previous = PrevMonthLastDay(RetireLifeExpectDate());
  const TDateTime limit = NextMonthLastDay(1, RetireDate());
  SetLifeExpectDate(std::max(previous, limit));
}

// ---- The spouse without a person of their own ----

void TRetirePersonBase::SetSpousesDOB(TDateTime aValue) {
  if (aValue == FState.SpousesDOB) return;
  FState.SpousesDOB = aValue;
  MarkChanged();
}

void TRetirePersonBase::InvalidateSpouseDOB() { SetSpousesDOB(kInvalidSpouseDOB); }

bool TRetirePersonBase::SpousesDOBValid() const { return IsValidDOB(FState.SpousesDOB); }

void TRetirePersonBase::SetCustomizeSpouseLifeExpect(bool aValue) {
  if (aValue == FState.CustomizeSpouseLifeExpect) return;
  FState.CustomizeSpouseLifeExpect = aValue;
  MarkChanged();
}

void TRetirePersonBase::SetRetireSpouseLifeExpectMethod(TLifeExpectMethod aValue) {
  CheckEnumOrdinal(aValue);
  if (aValue == FState.RetireSpouseLifeExpectMethod) return;
  FState.RetireSpouseLifeExpectMethod = aValue;
  MarkChanged();
}

void TRetirePersonBase::SetRetireSpouseLifeExpectAddYears(double aValue) {
  if (StoreDiffering(FState.RetireSpouseLifeExpectAddYears, aValue)) MarkChanged();
}

void TRetirePersonBase::SetRetireSpouseLifeExpectAgeData(double aValue) {
  if (StoreDiffering(FState.RetireSpouseLifeExpectAgeData, aValue)) MarkChanged();
}

void TRetirePersonBase::SetRetireSpouseLifeExpectProb(double aValue) {
  if (!(aValue >= 0 && aValue <= 100))
    throw EPensionRangeException(Format("The percentile must be between 0 and 100 (%s)", {FloatToStr(aValue)}));
  if (StoreDiffering(FState.RetireSpouseLifeExpectProb, aValue)) MarkChanged();
}

double TRetirePersonBase::SpousesAge() {
  if (FHasSpouse && FSpouse) return FSpouse->CurrentAge();
  if (!SpousesDOBValid()) return 0;
  return RoundToDecimals(CalculateAge(Date(), FState.SpousesDOB), 4);
}

double TRetirePersonBase::RetireSpouseAge() {
  TDateTime dob = 0;
  if (FHasSpouse && FSpouse) dob = FSpouse->DOB();
  else if (SpousesDOBValid()) dob = FState.SpousesDOB;
  if (dob <= 0) return 0;
  return RoundToDecimals(CalculateAge(RetireDate(), dob), 4);
}

double TRetirePersonBase::RetireSpouseLifeExpectIRSTableValue() {
  return FLifeValues->GetLifeExpectancy(static_cast<float>(RetireSpouseAge()), gtNeutral);
}

double TRetirePersonBase::SpousesLifeExpect() {
  if (FHasSpouse && FSpouse) return FSpouse->CurrentLifeExpect();
  CheckValues();
  return FState.SpouseLifeExpectYearsNow;
}

double TRetirePersonBase::RetireSpouseLifeExpectYears() {
  CheckValues();
  return FState.SpouseLifeExpectYearsAtRetire;
}

double TRetirePersonBase::RetireSpouseLifeExpectAgeCalc() {
  if (FHasSpouse && FSpouse) return FSpouse->RetireLifeExpectAgeCalc();
  CheckValues();
  return FState.SpouseLifeExpectAgeCalc;
}

TDateTime TRetirePersonBase::RetireSpouseLifeExpectDate() {
  if (FHasSpouse && FSpouse) return FSpouse->RetireLifeExpectDate();
  CheckValues();
  return FState.SpouseLifeExpectDate;
}

// ---- Pay and raises ----

void TRetirePersonBase::SetPayrollIncome(Currency aValue) {
  if (aValue < Currency())
    throw EPensionRangeException(Format("The pay per paycheck must not be negative (%s)", {CurrToStr(aValue)}));
  if (!CurrencyDiffers(FState.PayrollIncome, aValue)) return;
  FState.PayrollIncome = aValue;
  MarkChanged();
}

void TRetirePersonBase::SetAddIncome(Currency aValue) {
  if (aValue < Currency())
    throw EPensionRangeException(Format("The additional pay must not be negative (%s)", {CurrToStr(aValue)}));
  if (!CurrencyDiffers(FAddIncome, aValue)) return;
  FAddIncome = aValue;
  MarkChanged();
}

void TRetirePersonBase::SetPayPerYear(int aValue) {
  if (aValue == FState.PayPerYear) return;
  FState.PayPerYear = std::max(1, aValue);
  FState.PayPerYearInverse = 1.0 / FState.PayPerYear;
  FState.RaiseSettingsChanged = true;
  FPaySchedule.reset();
  ComputeNextCheckNo();
  MarkChanged();
}

void TRetirePersonBase::SetRaises(double aValue) {
  if (!(aValue > -100))
    throw EPensionRangeException(Format("The annual raise must be above -100%% (%s)", {FloatToStr(aValue)}));
  if (!StoreDiffering(FState.Raises, aValue)) return;
  FState.RaiseFactor = 1 + aValue / 100;
  FState.RaiseFactorInverse = 1 / FState.RaiseFactor;
  MarkChanged();
}

void TRetirePersonBase::SetRaiseCheckNo(int aValue) {
  aValue = std::clamp(aValue, 1, FState.PayPerYear);
  if (aValue == FState.RaiseCheckNo) return;
  FState.RaiseCheckNo = aValue;
  FState.RaiseSettingsChanged = true;
  MarkChanged();
}

void TRetirePersonBase::SetRaiseMethod(TPreRetireRaiseMethod aValue) {
  CheckEnumOrdinal(aValue);
  if (aValue == FState.RaiseMethod) return;
  FState.RaiseMethod = aValue;
  FState.RaiseSettingsChanged = true;
  MarkChanged();
}

void TRetirePersonBase::SetRaiseStartDate(TDateTime aValue) {
  if (aValue == FState.RaiseStartDate) return;
  FState.RaiseStartDate = aValue;
  FState.RaiseStartYear = YearOf(aValue);
  MarkChanged();
}

Currency TRetirePersonBase::RetireAnnualIncome() {
  CheckValues();
  return FState.RetireAnnualIncome;
}

Currency TRetirePersonBase::RetireMonthlyProratedIncome() {
  CheckValues();
  return FState.MonthlyProratedIncome;
}

void TRetirePersonBase::SetRetireIncomes(Currency aAnnual, Currency aMonthlyProrated) {
  FState.RetireAnnualIncome = aAnnual;
  FState.MonthlyProratedIncome = aMonthlyProrated;
}

double TRetirePersonBase::PreRetireCOLA() const {
  const TRetireCalcSettings* settings = FActMgr ? FActMgr->CalcSettings() : nullptr;
  return settings ? settings->PreRetireCOLA() : 0;
}

double TRetirePersonBase::RetireCOLA() const {
  const TRetireCalcSettings* settings = FActMgr ? FActMgr->CalcSettings() : nullptr;
  return settings ? settings->RetireCOLA() : 0;
}

// ---- The values group ----

void TRetirePersonBase::CalcValues() {
  FCalculating = true;
  struct TDone {
    bool& Flag;
    ~TDone() { Flag = false; }
  } done{FCalculating};

  UpdateIncomeHistory();
  UpdateYOS();

  TState& s = FState;
  s.SpouseLifeExpectYearsNow = s.SpouseLifeExpectYearsAtRetire = s.SpouseLifeExpectAgeCalc = 0;
  s.SpouseLifeExpectDate = 0;
  if (!FHasSpouse && ShowSpouse()) {
    const double now = SpousesAge();
    const double atRetire = RetireSpouseAge();
    const bool own = s.CustomizeSpouseLifeExpect;
    const TLifeExpectMethod method = own ? s.RetireSpouseLifeExpectMethod : s.RetireLifeExpectMethod;
    const double ageData = own ? s.RetireSpouseLifeExpectAgeData : s.RetireLifeExpectAgeData;
    const double addYears = own ? s.RetireSpouseLifeExpectAddYears : s.RetireLifeExpectAddYears;
    const double prob = own ? s.RetireSpouseLifeExpectProb : s.RetireLifeExpectProb;
    s.SpouseLifeExpectYearsNow = LifeExpectYears(method, now, ageData, addYears, prob);
    s.SpouseLifeExpectYearsAtRetire = LifeExpectYears(method, atRetire, ageData, addYears, prob);
    if (now > 0) {
      s.SpouseLifeExpectAgeCalc = atRetire + s.SpouseLifeExpectYearsAtRetire;
      const auto months = Round(s.SpouseLifeExpectYearsAtRetire * 12);
      s.SpouseLifeExpectDate = LastDayOfMonthInt(IncMonth(RetireDate(), static_cast<int>(months)));
    }
  }

  CalcRetireIncomes();

  FRetireValues->SetStartDate(RetireDate());
  FRetireValues->SetStartAge(RetireAgeDbl());
  FRetireValues->SetCount(MonthsRetired() + 1);
  FRetireValues->Update();

  FValuesDirty = false;
  FOnRecalculated(this);
}

}  // namespace kivu
