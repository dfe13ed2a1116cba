#pragma once
// The one Social Security arithmetic every figure of the program rests on:
// the attained-age birth date, full retirement age, the average wage index
// and bend points (published where the year table has them, projected past
// them), the PIA from an AIME rounded down to the dime, the yearly COLA on a
// PIA, the early reduction and the delayed credit, and the windfall
// elimination rule. The estimator, the person model and the claiming engine
// all call these, so they agree on a benefit to the dime and the month.
#include <cstdint>

#include "shared/rtl/currency.h"
#include "shared/rtl/datetime.h"

namespace kivu {

// Growth of the average wage index past the last published value.
inline constexpr double SS_AWI_GROWTH = 1.031986;
// Growth of the bend points past the last published pair.
inline constexpr double SS_BEND_POINT_GROWTH = 0.03420101;

// A person attains an age on the day before the birthday, so one born on
// 1 January counts with the year before.
TDateTime SSAttainedAgeDOB(TDateTime aDOB);
int SSBirthYearOf(TDateTime aDOB);
// The first day of the first month a retirement benefit claimed at aAge is
// paid for. Benefits are paid by the month: at 62 from the first month the
// person is 62 throughout, at a later age from the month in which that age
// is attained (the day before the birthday). Every start date shown or
// printed for an age comes from here.
TDateTime SSEntitlementMonth(TDateTime aDOB, double aAge);
// The age, in whole months, a person is counted at in the month of aMonth:
// 67 for the month 67 is attained, as SSA counts a claim's age.
double SSAgeInMonth(TDateTime aDOB, TDateTime aMonth);
// Full retirement age in months for an SSA birth year (the year of the
// attained-age birth date).
int SSFullRetireAgeMonths(int aSSBirthYear);
// The survivor full retirement age in months for an SSA birth year.
int SSSurvivorFullRetireAgeMonths(int aSSBirthYear);
// The monthly delayed credit for an SSA birth year (2/3 % from 1943).
double SSDelayedCreditPerMonth(int aSSBirthYear);

// The average wage index of a year: the table's value where published, else
// projected from the nearest published one at SS_AWI_GROWTH a year, whole dollars.
Currency SSAverageWageIndex(int aYear);

struct TSSBendPoints {
  Currency BendPoint1;
  Currency BendPoint2;
};
// The bend points of the year a person turns 62: the table's where published;
// later years grow the last published pair by 1 + aGrowthShare ×
// SS_BEND_POINT_GROWTH a year, earlier years shrink the first pair; to cents.
TSSBendPoints SSBendPointsForYear(int aAge62Year, double aGrowthShare = 1.0);

// The three tiers of the formula and the PIA, which is their sum rounded
// down to the next lower dime.
struct TSSPIATiers {
  Currency BendPoint1, BendPoint2;
  Currency Tier1, Tier2, Tier3;
  Currency PIA;
};
TSSPIATiers SSPIAFromAIME(Currency aAIME, const TSSBendPoints& aBendPoints);
// Rounded down to the next lower dime (the benefit rounding of the law).
Currency SSFloorToDime(Currency aValue);
// Rounded up to the next higher dime (the money amount of a reduction).
Currency SSCeilToDime(Currency aValue);
// The monthly amount payable, rounded down to the next lower whole dollar
// (benefit amounts themselves stay at dimes).
double SSFloorToDollar(double aValue);
// aPIA with aYears yearly COLAs of aFactor, each rounded down to the dime.
Currency SSApplyCOLAs(Currency aPIA, double aFactor, int aYears);

// The early reduction for aMonths months before full retirement age, as a
// fraction: 5/9 % a month for 36 months, 5/12 % beyond.
double SSEarlyReductionFraction(int aMonths);
// The spousal reduction: 25/36 % a month for 36 months, 5/12 % beyond.
double SSSpousalReductionFraction(int aMonths);
// aBenefit moved aMonthsAdj months from full retirement age (negative:
// early), with the delayed credit of aSSBirthYear: the reduction rounded up
// to the dime, the credit and the benefit down to the dime.
Currency SSAdjustBenefit(Currency aBenefit, int aMonthsAdj, int aSSBirthYear);

// Months from the month of aFrom to the month of aTo.
int SSMonthsBetween(TDateTime aFrom, TDateTime aTo);

// The benefit of one person from a PIA: dates, full retirement age, the
// benefit at a start month, and the windfall elimination rule.
class TSSPIACalc {
public:
  explicit TSSPIACalc(TDateTime aDOB);

  TDateTime DOB() const { return FDOB; }
  TDateTime SSDOB() const { return FSSDOB; }
  int SSBirthYear() const;
  bool SubjectToWEP() const { return FSubjectToWEP; }
  void SetSubjectToWEP(bool aValue) { FSubjectToWEP = aValue; }
  int WEPYears() const { return FWEPYears; }
  void SetWEPYears(int aValue) { FWEPYears = aValue; }
  Currency PensionIncome() const { return FPensionIncome; }
  void SetPensionIncome(Currency aValue) { FPensionIncome = aValue; }
  Currency SSIncomeFRA() const { return FSSIncomeFRA; }
  void SetSSIncomeFRA(Currency aValue) { FSSIncomeFRA = aValue; }
  Currency AIME() const { return FAIME; }
  // Computes the PIA with the bend points of the year the person turns 62.
  void SetAIME(Currency aValue);
  // The PIA the benefit is paid from. WEP reduces no benefit for months
  // after December 2023 (Social Security Fairness Act), so this is the PIA.
  Currency PIACalc() const { return FSSIncomeFRA; }
  // The PIA under the windfall elimination rule as it stood before 2024,
  // kept for showing what the rule would have taken.
  Currency CalcWEP(int aWEPYears, Currency aPensionIncome) const;

  int FRA() const { return FFRAMonths; }
  int SurvivorFRA() const;
  // The day full retirement age is attained, and the ages 62 and 70.
  TDateTime FRADate() const;
  TDateTime Age62Date() const;
  TDateTime Age70Date() const;
  // The first month the person is 62 all month (first day of it), never
  // before next month.
  TDateTime EarliestStartDate() const;
  // The same without the bound of today.
  TDateTime FirstEligibleMonth() const;
  // The benefit for a start in the month of aDate: 0 before the first
  // eligible month, the age-70 credit after age 70.
  Currency MonthlyBenefitAtDate(TDateTime aDate, int& aMonthsAdj) const;
  Currency MonthlyBenefitAtDate(TDateTime aDate) const {
    int m = 0;
    return MonthlyBenefitAtDate(aDate, m);
  }
  Currency SSIncomeAge62() const { return MonthlyBenefitAtDate(FirstEligibleMonth()); }
  Currency SSIncomeAge70() const { return MonthlyBenefitAtDate(Age70Date()); }
  TSSPIATiers Tiers() const { return FTiers; }

private:
  TDateTime FDOB;
  TDateTime FSSDOB;
  int FFRAMonths;
  Currency FSSIncomeFRA;
  Currency FPensionIncome;
  bool FSubjectToWEP = false;
  int FWEPYears = 0;
  Currency FAIME;
  TSSPIATiers FTiers{};
};

// The last month whose benefits WEP and GPO still reduce.
TDateTime SSFairnessActLastReducedMonth();

}  // namespace kivu
