#include "model/social_security/ss_estimator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "model/model_helpers.h"
#include "model/social_security/ss_year_consts.h"
#include "shared/date_routines.h"
#include "shared/diag_logger.h"
#include "shared/money_routines.h"
#include "shared/month_boundaries.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {

template <class T>
void SetIfDifferent(T& aField, T aValue, bool& aChanged) {
  if (aField == aValue) return;
  aField = aValue;
  aChanged = true;
}

void SetDouble(double& aField, double aValue, double aTolerance, bool& aChanged) {
  if (std::fabs(aField - aValue) <= aTolerance) return;
  aField = aValue;
  aChanged = true;
}

void SetMoney(Currency& aField, Currency aValue, bool& aChanged) {
  if (std::fabs((aField - aValue).ToDouble()) <= 0.01) return;
  aField = aValue;
  aChanged = true;
}

double AgeAt(TDateTime aDOB, TDateTime aDate) { return RoundToDecimals(CalculateAge(aDOB, aDate), 4); }

// The factor a start aMonthsAdj months from full retirement age applies.
double AdjustFactor(int aMonthsAdj, int aSSBirthYear) {
  if (aMonthsAdj < 0) return 1 - SSEarlyReductionFraction(-aMonthsAdj);
  return 1 + SSDelayedCreditPerMonth(aSSBirthYear) * aMonthsAdj;
}

// Months from full retirement age to the start month, capped at age 70.
int MonthsFromFRA(const TSSPIACalc& aCalc, TDateTime aStart) {
  const TDateTime fraMonth = FirstDayOfMonth(aCalc.FRADate());
  return std::min(SSMonthsBetween(fraMonth, aStart), SSMonthsBetween(fraMonth, aCalc.Age70Date()));
}

double AverageOfLastCOLAs(int aCount) {
  double sum = 0;
  int n = 0;
  const auto table = SSYearConstsTable();
  for (auto it = table.rbegin(); it != table.rend() && n < aCount; ++it) {
    if (SSNoValue(it->COLAPercent)) continue;
    sum += it->COLAPercent;
    ++n;
  }
  return n ? RoundToDecimals(sum / n, 2) : 0;
}

}  // namespace

// ---- TAIMECalculator ----

TAIMECalculator::TAIMECalculator(TSSEstimator* aEstimator)
    : FEstimator(aEstimator), FPerson(std::make_unique<TSSRetiringPerson>()),
      FEarnings(std::make_unique<TSSAnnualEarnings>(FPerson.get())) {
  FEarnings->SetAdjustRetireYearIncome(false);
}

void TAIMECalculator::Assign(const TAIMECalculator& aItem) {
  FPerson->Assign(*aItem.FPerson);
  FPerson->SetRetireAge(aItem.FPerson->RetireAge());
  FPerson->SetRetireMonth(aItem.FPerson->RetireMonth());
  FEarnings->Assign(*aItem.FEarnings);
  FRaiseStartYear = aItem.FRaiseStartYear;
  FRaiseOffsetYear = aItem.FRaiseOffsetYear;
  FSSFileDate = aItem.FSSFileDate;
}

double TAIMECalculator::RaiseFactorOfYear(int aYear, double aRaise, double aMinimum) const {
  bool raiseYear = true;
  switch (FEstimator->FRaiseMethod) {
    case prrmEveryOtherYear: raiseYear = (aYear - FRaiseOffsetYear) % 2 == 0; break;
    case prrmEveryThirdYear: raiseYear = (aYear - FRaiseOffsetYear) % 3 == 0; break;
    case prrmWaitUntilDate: raiseYear = aYear >= FRaiseStartYear; break;
    default: break;
  }
  return raiseYear ? std::max(aMinimum, aRaise) : aMinimum;
}

Currency TAIMECalculator::CalculateAIME(TDateTime aStartDate) {
  const TSSEstimator& e = *FEstimator;
  FSSFileDate = aStartDate;
  FPerson->SetDOB(e.FDOB);
  FPerson->SetRetireAge(e.FRetireAgeInt);
  FPerson->SetRetireMonth(e.FRetireMonth);
  FEarnings->Clear();
  const double raise = 1 + e.FRaises / 100;
  const double minimum = e.FUseMinimumRaise ? 1 + e.FMinimumAnnualRaise / 100 : 1;
  if (e.FRaiseMethod == prrmEveryOtherYear || e.FRaiseMethod == prrmEveryThirdYear)
    FRaiseOffsetYear = GetRaiseOffsetYear(e.FRaiseMethod, DayOfTheYear(Date()) >= e.FRaiseDayOfTheYear);
  else if (e.FRaiseMethod == prrmWaitUntilDate)
    FRaiseStartYear = YearOf(e.FRaiseStartDate);
  const int retireYear = FPerson->RetireYear();
  const int last = retireYear > 0 ? std::min(YearOf(aStartDate), retireYear) : YearOf(aStartDate);
  const int first = std::max(last - e.FIncomeYears + 1, YearOf(e.FDOB) + 14);
  double salary = e.FAnnualIncome.ToDouble();
  for (int y = YearOf(Date()) + 1; y <= last; ++y) salary = MoneyRound(salary * RaiseFactorOfYear(y, raise, minimum));
  for (int y = last; y >= first; --y) {
    const double earned = y == retireYear ? MoneyRound(salary * e.FRetireMonth / 12.0) : salary;
    FEarnings->Add(y, Currency(earned));
    salary = MoneyRound(salary / RaiseFactorOfYear(y, raise, minimum));
  }
  FEarnings->SetStartYear(first);
  FEarnings->SetEndYear(last);
  return FEarnings->CalcAvgIndexedMonthlyEarnings(aStartDate);
}

// ---- TSSEstimator ----

TSSEstimator::TSSEstimator() : FAIMECalc(std::make_unique<TAIMECalculator>(this)) {}
TSSEstimator::~TSSEstimator() = default;

void TSSEstimator::Assign(const TSSEstimator& aItem) {
  if (&aItem == this) return;
  auto calc = std::move(FAIMECalc);
  const TAIMECalculator& source = *aItem.FAIMECalc;
  FMonthsEarly = aItem.FMonthsEarly;
  FStartDate = aItem.FStartDate;
  FStartAge = aItem.FStartAge;
  FPenaltyDollar = aItem.FPenaltyDollar;
  FPenaltyPercent = aItem.FPenaltyPercent;
  FMonthlyValue = aItem.FMonthlyValue;
  FChanged = aItem.FChanged;
  FDOB = aItem.FDOB;
  FBirthYear = aItem.FBirthYear;
  FBirthDay = aItem.FBirthDay;
  FStartMethod = aItem.FStartMethod;
  FAnnualIncome = aItem.FAnnualIncome;
  FRetireAgeInt = aItem.FRetireAgeInt;
  FRetireMonth = aItem.FRetireMonth;
  FManualStartAge = aItem.FManualStartAge;
  FManualValue = aItem.FManualValue;
  FValueMethod = aItem.FValueMethod;
  FPercentOfCalcValue = aItem.FPercentOfCalcValue;
  FRetireCOLA = aItem.FRetireCOLA;
  FSubjectToWEP = aItem.FSubjectToWEP;
  FIncomeYears = aItem.FIncomeYears;
  FPreRetirePercentCOLA = aItem.FPreRetirePercentCOLA;
  FPreRetirePercentCOLAEffective = aItem.FPreRetirePercentCOLAEffective;
  FRaises = aItem.FRaises;
  FRaiseMethod = aItem.FRaiseMethod;
  FRaiseDayOfTheYear = aItem.FRaiseDayOfTheYear;
  FRaiseStartDate = aItem.FRaiseStartDate;
  FUseMinimumRaise = aItem.FUseMinimumRaise;
  FMinimumAnnualRaise = aItem.FMinimumAnnualRaise;
  FAdjustedStartAge = aItem.FAdjustedStartAge;
  FSSFullRetireDate = aItem.FSSFullRetireDate;
  FAIME = aItem.FAIME;
  FPIA = aItem.FPIA;
  FMonthsDelayed = aItem.FMonthsDelayed;
  FBenefitAtFileDate = aItem.FBenefitAtFileDate;
  FAIMECalc = std::move(calc);
  FAIMECalc->Assign(source);
}

void TSSEstimator::SetDOB(TDateTime aValue) {
  if (aValue == FDOB) return;
  FDOB = aValue;
  int m = 0;
  DecodeDate(aValue, FBirthYear, m, FBirthDay);
  Changed();
}
void TSSEstimator::SetAnnualIncome(Currency aValue) { SetMoney(FAnnualIncome, aValue, FChanged); }
void TSSEstimator::SetRetireAgeInt(int aValue) { SetIfDifferent(FRetireAgeInt, aValue, FChanged); }
void TSSEstimator::SetRetireMonth(int aValue) { SetIfDifferent(FRetireMonth, aValue, FChanged); }
void TSSEstimator::SetStartMethod(TSSStartMethod aValue) { SetIfDifferent(FStartMethod, aValue, FChanged); }
void TSSEstimator::SetValueMethod(TSSValueMethod aValue) { SetIfDifferent(FValueMethod, aValue, FChanged); }
void TSSEstimator::SetManualStartAge(double aValue) { SetIfDifferent(FManualStartAge, aValue, FChanged); }
void TSSEstimator::SetManualValue(Currency aValue) { SetMoney(FManualValue, aValue, FChanged); }
void TSSEstimator::SetPercentOfCalcValue(double aValue) { SetDouble(FPercentOfCalcValue, aValue, 0.01, FChanged); }
void TSSEstimator::SetRetireCOLA(double aValue) { SetDouble(FRetireCOLA, aValue, 0.0001, FChanged); }
void TSSEstimator::SetSubjectToWEP(bool aValue) { SetIfDifferent(FSubjectToWEP, aValue, FChanged); }
void TSSEstimator::SetIncomeYears(int aValue) { SetIfDifferent(FIncomeYears, std::clamp(aValue, 10, 35), FChanged); }
void TSSEstimator::SetPreRetirePercentCOLA(double aValue) {
  SetDouble(FPreRetirePercentCOLA, aValue, 0.0001, FChanged);
  FPreRetirePercentCOLAEffective = FPreRetirePercentCOLA / 100;
}
void TSSEstimator::SetRaises(double aValue) { SetDouble(FRaises, aValue, 0.0001, FChanged); }
void TSSEstimator::SetRaiseMethod(TPreRetireRaiseMethod aValue) { SetIfDifferent(FRaiseMethod, aValue, FChanged); }
void TSSEstimator::SetRaiseStartDate(TDateTime aValue) { SetIfDifferent(FRaiseStartDate, aValue, FChanged); }
void TSSEstimator::SetRaiseDayOfTheYear(int aValue) { SetIfDifferent(FRaiseDayOfTheYear, aValue, FChanged); }
void TSSEstimator::SetUseMinimumRaise(bool aValue) { SetIfDifferent(FUseMinimumRaise, aValue, FChanged); }
void TSSEstimator::SetMinimumAnnualRaise(double aValue) { SetDouble(FMinimumAnnualRaise, aValue, 0.0001, FChanged); }
void TSSEstimator::SetAdjustedStartAge(double aValue) { SetDouble(FAdjustedStartAge, aValue, 0.01, FChanged); }

#define KIVU_SS_RESULT(Type, Name, Field) \
  Type TSSEstimator::Name() {             \
    if (FChanged) Recalculate();          \
    return Field;                         \
  }
KIVU_SS_RESULT(Currency, MonthlyValue, FMonthlyValue)
KIVU_SS_RESULT(Currency, BenefitAtFileDate, FBenefitAtFileDate)
KIVU_SS_RESULT(TDateTime, SSFullRetireDate, FSSFullRetireDate)
KIVU_SS_RESULT(Currency, PenaltyDollar, FPenaltyDollar)
KIVU_SS_RESULT(double, PenaltyPercent, FPenaltyPercent)
KIVU_SS_RESULT(double, StartAge, FStartAge)
KIVU_SS_RESULT(TDateTime, StartDate, FStartDate)
KIVU_SS_RESULT(int, MonthsEarly, FMonthsEarly)
KIVU_SS_RESULT(int, MonthsDelayed, FMonthsDelayed)
KIVU_SS_RESULT(Currency, AIME, FAIME)
KIVU_SS_RESULT(Currency, PIA, FPIA)
#undef KIVU_SS_RESULT

double TSSEstimator::SSFullRetireAge() const { return CalcSSFullRetireAge(FDOB); }

double TSSEstimator::CalcSSFullRetireAgeYOB(int aYOB) { return SSFullRetireAgeMonths(aYOB) / 12.0; }
void TSSEstimator::CalcSSFullRetireAgeYOB(int aYOB, int& aAge, int& aMonths) { GetSSFullRetireAge(aYOB, aAge, aMonths); }
double TSSEstimator::CalcSSFullRetireAge(TDateTime aDOB) { return CalcSSFullRetireAgeYOB(SSBirthYearOf(aDOB)); }
void TSSEstimator::CalcSSFullRetireAge(TDateTime aDOB, int& aAge, int& aMonths) {
  GetSSFullRetireAge(SSBirthYearOf(aDOB), aAge, aMonths);
}
double TSSEstimator::GetAnnuaPostFRAAdjForBirthYear(int aBirthYear) {
  if (aBirthYear < 1933 || aBirthYear > 2999) return 0;
  return SSDelayedCreditPerMonth(aBirthYear);
}
double TSSEstimator::Avg10YearCOLA() { return AverageOfLastCOLAs(10); }
double TSSEstimator::Avg20YearCOLA() { return AverageOfLastCOLAs(20); }
double TSSEstimator::Avg30YearCOLA() { return AverageOfLastCOLAs(30); }

Currency TSSEstimator::CalcSSIncome(int aAge62Year, double aEffectivePercentOfGrowth, Currency aFactoredAvgIncome) {
  TSSPIACalcDetails details;
  return CalcSSIncome(aAge62Year, aEffectivePercentOfGrowth, aFactoredAvgIncome, details);
}

Currency TSSEstimator::CalcSSIncome(int aAge62Year, double aEffectivePercentOfGrowth, Currency aFactoredAvgIncome,
                                    TSSPIACalcDetails& aPIACalcDetails) {
  aPIACalcDetails = {};
  if (aAge62Year < SS_FIRST_YEAR) return Currency();
  const TSSPIATiers t = SSPIAFromAIME(aFactoredAvgIncome, SSBendPointsForYear(aAge62Year, aEffectivePercentOfGrowth));
  aPIACalcDetails = {t.BendPoint1, t.Tier1, t.BendPoint2, t.Tier2, t.Tier3};
  return t.PIA;
}

TDateTime TSSEstimator::StartDateForAge(TDateTime aDOB, double aAge) { return SSEntitlementMonth(aDOB, aAge); }

void TSSEstimator::CalcAdjAgeValue(TDateTime aDOB, double aCurrAge, Currency aCurrIncome, double aNewAge,
                                   TDateTime& aNewStartDate, Currency& aNewIncome) {
  if (aCurrAge < 62 || aCurrAge > 70 || aNewAge < 62 || aNewAge > 70) {
    aNewStartDate = 0;
    aNewIncome = Currency();
    return;
  }
  const TDateTime current = StartDateForAge(aDOB, aCurrAge);
  aNewStartDate = StartDateForAge(aDOB, aNewAge);
  if (SSMonthsBetween(current, aNewStartDate) == 0) {
    aNewIncome = aCurrIncome;
    return;
  }
  const TSSPIACalc calc(aDOB);
  const double atFRA = aCurrIncome.ToDouble() / AdjustFactor(MonthsFromFRA(calc, current), calc.SSBirthYear());
  aNewIncome = Currency(MoneyRound(atFRA * AdjustFactor(MonthsFromFRA(calc, aNewStartDate), calc.SSBirthYear())));
}

void TSSEstimator::Recalculate() {
  if (FStartMethod == sssmNone) {
    FPenaltyDollar = FMonthlyValue = Currency();
    FPenaltyPercent = 0;
    FMonthsEarly = FMonthsDelayed = 0;
    return;  // stays changed: every read answers 0
  }
  const TSSPIACalc calc(FDOB);
  const double fra = calc.FRA() / 12.0;
  FSSFullRetireDate = calc.FRADate();
  const TDateTime retireDate = CalculateDateOfRetire(FDOB, FRetireAgeInt, std::clamp(FRetireMonth, 1, 12));
  const double retireAge = AgeAt(FDOB, retireDate);
  double startAge = 0;
  // A start at the retirement (past 62, before 70) is paid from the month
  // of the first day retired; a start at an age, from SSA's month for it.
  bool atRetirement = false;
  switch (FStartMethod) {
    case sssmRetireAge:
      startAge = std::max(retireAge, 62.0);
      atRetirement = retireAge > 62;
      break;
    case sssmNoPenalty:
      startAge = std::min(std::max(fra, retireAge), 70.0);
      atRetirement = retireAge > fra && retireAge < 70;
      break;
    case sssmManualAge:
    case sssmScenario: startAge = std::clamp(FManualStartAge, 62.0, 70.0); break;
    default:
      throw EKIVUException("undefined start method for Social Security: " + std::to_string(static_cast<int>(FStartMethod)));
  }
  FStartDate = StartDateForAge(FDOB, startAge);
  if (atRetirement) FStartDate = std::max(FStartDate, FirstDayOfMonth(retireDate + 1));
  FStartAge = SSAgeInMonth(FDOB, FStartDate);
  const int startYear = YearOf(FStartDate);
  const int monthsAdj = MonthsFromFRA(calc, FStartDate);
  const int ssBirthYear = calc.SSBirthYear();
  FMonthsDelayed = std::max(0, monthsAdj);
  FMonthsEarly = std::max(0, -monthsAdj);
  FPenaltyPercent = RoundToDecimals(SSEarlyReductionFraction(FMonthsEarly) * 100, 4);
  const double cola = 1 + FRetireCOLA / 100;

  // The value at full retirement age, in dollars of the start.
  Currency atFRA;
  Currency atFRAUninflated;
  switch (FValueMethod) {
    case ssvmSpecificValue:
      FMonthsDelayed = 0;
      FPenaltyDollar = Currency(MoneyRound(FManualValue.ToDouble() * SSEarlyReductionFraction(FMonthsEarly)));
      FBenefitAtFileDate = FManualValue;
      FMonthlyValue = Currency(MoneyRound(FManualValue.ToDouble()));
      FChanged = false;
      LogValues();
      return;
    case ssvmFRAValueFuture: atFRA = atFRAUninflated = FManualValue; break;
    case ssvmFRAToday:
      atFRA = atFRAUninflated = FManualValue;
      if (startYear > YearOf(Date()))
        atFRA = Currency(MoneyRound(FManualValue.ToDouble() * std::pow(cola, startYear - YearOf(Date()))));
      break;
    case ssvmCalculate:
      FAIME = FAIMECalc->CalculateAIME(FStartDate);
      FPIA = CalcSSIncome(ssBirthYear + 62, FPreRetirePercentCOLAEffective, FAIME);
      atFRAUninflated = FPIA;
      // Each year's COLA from the year of age 62 on is applied to the PIA,
      // which stays rounded down to the dime; the reduction or credit after.
      atFRA = SSApplyCOLAs(FPIA, cola, std::max(0, startYear - (ssBirthYear + 62)));
      break;
  }
  const double factor = AdjustFactor(monthsAdj, ssBirthYear);
  const double beforePenalty = monthsAdj > 0 ? atFRA.ToDouble() * factor : atFRA.ToDouble();
  FPenaltyDollar = Currency(MoneyRound(beforePenalty * SSEarlyReductionFraction(FMonthsEarly)));
  FBenefitAtFileDate = Currency(MoneyRound(atFRAUninflated.ToDouble() * factor));
  double value = MoneyRound(beforePenalty - FPenaltyDollar.ToDouble());
  if (FValueMethod == ssvmCalculate) {
    // A computed benefit is SSA's: the PIA with its COLAs moved by the
    // formula's reduction or credit, in dimes; the adviser's share of it
    // stays in dimes too.
    const Currency benefit = SSAdjustBenefit(atFRA, monthsAdj, ssBirthYear);
    if (FMonthsEarly > 0) FPenaltyDollar = atFRA - benefit;
    value = SSFloorToDime(Currency(MoneyRound(benefit.ToDouble() * FPercentOfCalcValue / 100))).ToDouble();
  }
  FMonthlyValue = Currency(value);
  if (FMonthlyValue > Currency() && FAdjustedStartAge > 0) {
    TDateTime newStart = 0;
    Currency newValue;
    CalcAdjAgeValue(FDOB, FStartAge, FMonthlyValue, FAdjustedStartAge, newStart, newValue);
    FStartDate = newStart;
    FMonthlyValue = newValue;
  }
  FChanged = false;
  LogValues();
}

void TSSEstimator::LogValues() const {
  if (!IsLoggingOn()) return;
  DebugMessage("Social Security Values", 0,
               Format("Start age %.4f, start %s, AIME %.2f, PIA %.2f, penalty %.4f%%, monthly %.2f",
                      {FStartAge, DateToISO(FStartDate), FAIME, FPIA, FPenaltyPercent, FMonthlyValue}));
}

}  // namespace kivu
