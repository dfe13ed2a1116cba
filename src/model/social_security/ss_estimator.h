#pragma once
// One person's monthly Social Security benefit for the retirement projection
// when no claiming scenario is used: an earnings history from the salary and
// raise pattern, the AIME and the PIA (through the one benefit arithmetic),
// the start age chosen by a start method, the early reduction or delayed
// credit and the inflation to the start. Instead of calculating, an entered
// value at full retirement age or at the start may be used.
#include <memory>

#include "model/model_enums.h"
#include "model/social_security/ss_account_enums.h"
#include "model/social_security/ss_annual_earnings.h"
#include "model/social_security/ss_benefit_formula.h"
#include "shared/rtl/currency.h"
#include "shared/rtl/datetime.h"

namespace kivu {

class TSSEstimator;

struct TSSPIACalcDetails {
  Currency Tier1High, Tier1Value, Tier2High, Tier2Value, Tier3Value;
};

// Builds the estimate's earnings history from the salary backwards.
class TAIMECalculator {
public:
  explicit TAIMECalculator(TSSEstimator* aEstimator);
  void Assign(const TAIMECalculator& aItem);
  Currency CalculateAIME(TDateTime aStartDate);
  TSSAnnualEarnings& Earnings() { return *FEarnings; }
  const TSSAnnualEarnings& Earnings() const { return *FEarnings; }

private:
  double RaiseFactorOfYear(int aYear, double aRaise, double aMinimum) const;

  TSSEstimator* FEstimator;
  std::unique_ptr<TSSRetiringPerson> FPerson;
  std::unique_ptr<TSSAnnualEarnings> FEarnings;
  int FRaiseStartYear = 0;
  int FRaiseOffsetYear = 0;
  TDateTime FSSFileDate = 0;
};

class TSSEstimator {
public:
  TSSEstimator();
  ~TSSEstimator();
  void Assign(const TSSEstimator& aItem);

  // ---- Inputs ----
  TDateTime DOB() const { return FDOB; }
  void SetDOB(TDateTime aValue);
  Currency AnnualIncome() const { return FAnnualIncome; }
  void SetAnnualIncome(Currency aValue);
  int RetireAgeInt() const { return FRetireAgeInt; }
  void SetRetireAgeInt(int aValue);
  int RetireMonth() const { return FRetireMonth; }
  void SetRetireMonth(int aValue);
  TSSStartMethod StartMethod() const { return FStartMethod; }
  void SetStartMethod(TSSStartMethod aValue);
  TSSValueMethod ValueMethod() const { return FValueMethod; }
  void SetValueMethod(TSSValueMethod aValue);
  double ManualStartAge() const { return FManualStartAge; }
  void SetManualStartAge(double aValue);
  Currency ManualValue() const { return FManualValue; }
  void SetManualValue(Currency aValue);
  double PercentOfCalcValue() const { return FPercentOfCalcValue; }
  void SetPercentOfCalcValue(double aValue);
  double RetireCOLA() const { return FRetireCOLA; }
  void SetRetireCOLA(double aValue);
  bool SubjectToWEP() const { return FSubjectToWEP; }
  void SetSubjectToWEP(bool aValue);
  int IncomeYears() const { return FIncomeYears; }
  // 10 to 35.
  void SetIncomeYears(int aValue);
  double PreRetirePercentCOLA() const { return FPreRetirePercentCOLA; }
  void SetPreRetirePercentCOLA(double aValue);
  double PreRetirePercentCOLAEffective() const { return FPreRetirePercentCOLAEffective; }
  double Raises() const { return FRaises; }
  void SetRaises(double aValue);
  TPreRetireRaiseMethod RaiseMethod() const { return FRaiseMethod; }
  void SetRaiseMethod(TPreRetireRaiseMethod aValue);
  TDateTime RaiseStartDate() const { return FRaiseStartDate; }
  void SetRaiseStartDate(TDateTime aValue);
  int RaiseDayOfTheYear() const { return FRaiseDayOfTheYear; }
  void SetRaiseDayOfTheYear(int aValue);
  bool UseMinimumRaise() const { return FUseMinimumRaise; }
  void SetUseMinimumRaise(bool aValue);
  double MinimumAnnualRaise() const { return FMinimumAnnualRaise; }
  void SetMinimumAnnualRaise(double aValue);
  double AdjustedStartAge() const { return FAdjustedStartAge; }
  void SetAdjustedStartAge(double aValue);

  // ---- Results (recalculated first when an input changed) ----
  Currency MonthlyValue();
  Currency BenefitAtFileDate();
  TDateTime SSFullRetireDate();
  Currency PenaltyDollar();
  double PenaltyPercent();
  double StartAge();
  TDateTime StartDate();
  int MonthsEarly();
  int MonthsDelayed();
  Currency AIME();
  Currency PIA();
  double SSFullRetireAge() const;
  TAIMECalculator& AIMECalc() { return *FAIMECalc; }

  // ---- Class-level arithmetic ----
  // Full retirement age of an SSA birth year, in years.
  static double CalcSSFullRetireAgeYOB(int aYOB);
  static void CalcSSFullRetireAgeYOB(int aYOB, int& aAge, int& aMonths);
  // By the attained-age birth year of the date.
  static double CalcSSFullRetireAge(TDateTime aDOB);
  static void CalcSSFullRetireAge(TDateTime aDOB, int& aAge, int& aMonths);
  static double GetAnnuaPostFRAAdjForBirthYear(int aBirthYear);
  // The means of the year table's last 10, 20 and 30 published COLAs.
  static double Avg10YearCOLA();
  static double Avg20YearCOLA();
  static double Avg30YearCOLA();
  static Currency CalcSSIncome(int aAge62Year, double aEffectivePercentOfGrowth, Currency aFactoredAvgIncome);
  static Currency CalcSSIncome(int aAge62Year, double aEffectivePercentOfGrowth, Currency aFactoredAvgIncome,
                               TSSPIACalcDetails& aPIACalcDetails);
  // Moves a benefit started at aCurrAge to a start at aNewAge; ages outside
  // 62..70 give 0 and 0.
  static void CalcAdjAgeValue(TDateTime aDOB, double aCurrAge, Currency aCurrIncome, double aNewAge,
                              TDateTime& aNewStartDate, Currency& aNewIncome);
  // The first day of the month in which a start at aAge is paid.
  static TDateTime StartDateForAge(TDateTime aDOB, double aAge);

private:
  void Changed() { FChanged = true; }
  void Recalculate();
  void LogValues() const;

  int FMonthsEarly = 0;
  TDateTime FStartDate = 0;
  double FStartAge = 0;
  Currency FPenaltyDollar;
  double FPenaltyPercent = 0;
  Currency FMonthlyValue;
  bool FChanged = false;
  TDateTime FDOB = 0;
  int FBirthYear = 0;
  int FBirthDay = 0;
  TSSStartMethod FStartMethod = sssmNone;
  Currency FAnnualIncome;
  int FRetireAgeInt = 0;
  int FRetireMonth = 1;
  double FManualStartAge = 0;
  Currency FManualValue;
  TSSValueMethod FValueMethod = ssvmCalculate;
  double FPercentOfCalcValue = 100;
  double FRetireCOLA = 0;
  bool FSubjectToWEP = false;
  int FIncomeYears = 35;
  double FPreRetirePercentCOLA = 100;
  double FPreRetirePercentCOLAEffective = 1;
  double FRaises = 0;
  TPreRetireRaiseMethod FRaiseMethod = prrmEveryYear;
  int FRaiseDayOfTheYear = 1;
  TDateTime FRaiseStartDate = 0;
  bool FUseMinimumRaise = false;
  double FMinimumAnnualRaise = 0;
  double FAdjustedStartAge = 0;
  TDateTime FSSFullRetireDate = 0;
  Currency FAIME, FPIA;
  std::unique_ptr<TAIMECalculator> FAIMECalc;
  int FMonthsDelayed = 0;
  Currency FBenefitAtFileDate;

  friend class TAIMECalculator;
};

}  // namespace kivu
