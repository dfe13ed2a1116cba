#include "model/social_security/ss_benefit_formula.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/model_helpers.h"
#include "model/social_security/ss_year_consts.h"
#include "shared/date_routines.h"
#include "shared/month_boundaries.h"
#include "shared/money_routines.h"
#include "shared/rtl/clock.h"

namespace kivu {

TDateTime SSAttainedAgeDOB(TDateTime aDOB) { return DateOf(aDOB) - 1; }

namespace {

// The day aAge is attained; an age of whole months (full retirement age,
// 62 and 6 months) falls on the day before that month's birthday.
TDateTime SSDayAgeAttained(TDateTime aDOB, double aAge) {
  const double months = aAge * 12;
  const double whole = std::round(months);
  if (std::fabs(months - whole) < 1e-6) return IncMonth(aDOB, static_cast<int>(whole)) - 1;
  return CalculateDate(aDOB, aAge) - 1;
}

}  // namespace

TDateTime SSEntitlementMonth(TDateTime aDOB, double aAge) {
  const TDateTime dob = DateOf(aDOB);
  const TDateTime at62 = SSDayAgeAttained(dob, 62);
  // 62 throughout: the month that begins on the day 62 is attained or after it.
  const TDateTime first62Month = DayOf(at62) == 1 ? at62 : FirstDayOfNextMonth(at62);
  return std::max(first62Month, FirstDayOfMonth(SSDayAgeAttained(dob, aAge)));
}

int SSBirthYearOf(TDateTime aDOB) { return YearOf(SSAttainedAgeDOB(aDOB)); }

int SSFullRetireAgeMonths(int aSSBirthYear) {
  int years = 0, months = 0;
  GetSSFullRetireAge(aSSBirthYear, years, months);
  return years * 12 + months;
}

int SSSurvivorFullRetireAgeMonths(int aSSBirthYear) {
  // The survivor schedule runs two birth years behind the worker's.
  return SSFullRetireAgeMonths(aSSBirthYear - 2);
}

double SSDelayedCreditPerMonth(int aSSBirthYear) {
  if (aSSBirthYear < 1935) return 11.0 / 2400;
  if (aSSBirthYear <= 1936) return 0.005;
  if (aSSBirthYear <= 1938) return 13.0 / 2400;
  if (aSSBirthYear <= 1940) return 7.0 / 1200;
  if (aSSBirthYear <= 1942) return 0.00625;
  return 1.0 / 150;
}

namespace {

// The index of aYear from the year table: the year's own figure, or the
// nearest known one grown by the assumed wage growth.
Currency AverageWageIndexFromTable(int aYear) {
  const auto table = SSYearConstsTable();
  const TSSYearConstRec* first = nullptr;
  const TSSYearConstRec* last = nullptr;
  for (const TSSYearConstRec& rec : table) {
    if (SSNoValue(rec.AvgWageIndex)) continue;
    if (!first) first = &rec;
    last = &rec;
    if (rec.Year == aYear) return rec.AvgWageIndex;
  }
  if (!first) return Currency();
  const TSSYearConstRec& from = aYear < first->Year ? *first : *last;
  return Currency(RoundToDecimals(from.AvgWageIndex.ToDouble() * std::pow(SS_AWI_GROWTH, aYear - from.Year), 0));
}

// Every year an earnings record can hold, worked out once: the year table
// never changes while the program runs, and indexing a record reads the
// index of each of its years for every claiming month of a sweep.
constexpr int kFirstIndexedYear = 1900;
constexpr int kLastIndexedYear = 2200;

}  // namespace

Currency SSAverageWageIndex(int aYear) {
  static const std::vector<Currency> kByYear = [] {
    std::vector<Currency> years;
    years.reserve(kLastIndexedYear - kFirstIndexedYear + 1);
    for (int y = kFirstIndexedYear; y <= kLastIndexedYear; ++y) years.push_back(AverageWageIndexFromTable(y));
    return years;
  }();
  if (aYear < kFirstIndexedYear || aYear > kLastIndexedYear) return AverageWageIndexFromTable(aYear);
  return kByYear[static_cast<std::size_t>(aYear - kFirstIndexedYear)];
}

TSSBendPoints SSBendPointsForYear(int aAge62Year, double aGrowthShare) {
  const double growth = 1 + aGrowthShare * SS_BEND_POINT_GROWTH;
  const TSSYearConstRec* first = nullptr;
  const TSSYearConstRec* last = nullptr;
  for (const TSSYearConstRec& rec : SSYearConstsTable()) {
    if (SSNoValue(rec.BendPoint1) || SSNoValue(rec.BendPoint2)) continue;
    if (!first) first = &rec;
    last = &rec;
    if (rec.Year == aAge62Year) return {rec.BendPoint1, rec.BendPoint2};
  }
  if (!first) return {};
  const TSSYearConstRec& from = aAge62Year < first->Year ? *first : *last;
  const double factor = std::pow(growth, aAge62Year - from.Year);
  return {Currency(MoneyRound(from.BendPoint1.ToDouble() * factor)),
          Currency(MoneyRound(from.BendPoint2.ToDouble() * factor))};
}

Currency SSCeilToDime(Currency aValue) { return Currency() - SSFloorToDime(Currency() - aValue); }

Currency SSFloorToDime(Currency aValue) {
  constexpr std::int64_t dime = Currency::kScale / 10;
  std::int64_t raw = aValue.Raw();
  std::int64_t floored = raw >= 0 ? raw / dime * dime : -((-raw + dime - 1) / dime * dime);
  return Currency::FromRaw(floored);
}

double SSFloorToDollar(double aValue) {
  // Amounts carry binary noise below the cent: 1281.9999999 is 1282.
  return std::floor(RoundToDecimals(aValue, 4));
}

TSSPIATiers SSPIAFromAIME(Currency aAIME, const TSSBendPoints& aBendPoints) {
  TSSPIATiers t;
  t.BendPoint1 = aBendPoints.BendPoint1;
  t.BendPoint2 = aBendPoints.BendPoint2;
  const double m = std::max(0.0, aAIME.ToDouble());
  const double b1 = aBendPoints.BendPoint1.ToDouble();
  const double b2 = aBendPoints.BendPoint2.ToDouble();
  t.Tier1 = Currency(MoneyRound(0.9 * std::min(m, b1)));
  t.Tier2 = Currency(MoneyRound(0.32 * std::max(0.0, std::min(m, b2) - b1)));
  t.Tier3 = Currency(MoneyRound(0.15 * std::max(0.0, m - b2)));
  t.PIA = SSFloorToDime(t.Tier1 + t.Tier2 + t.Tier3);
  return t;
}

Currency SSApplyCOLAs(Currency aPIA, double aFactor, int aYears) {
  Currency value = aPIA;
  for (int i = 0; i < aYears; ++i) value = SSFloorToDime(Currency(RoundToDecimals(value.ToDouble() * aFactor, 4)));
  return value;
}

double SSEarlyReductionFraction(int aMonths) {
  if (aMonths <= 0) return 0;
  return std::min(aMonths, 36) / 180.0 + std::max(0, aMonths - 36) / 240.0;
}

double SSSpousalReductionFraction(int aMonths) {
  if (aMonths <= 0) return 0;
  return std::min(aMonths, 36) * 25.0 / 3600 + std::max(0, aMonths - 36) / 240.0;
}

Currency SSAdjustBenefit(Currency aBenefit, int aMonthsAdj, int aSSBirthYear) {
  if (aMonthsAdj == 0) return aBenefit;
  const double b = aBenefit.ToDouble();
  // SSA's dimes rounding: the money amount of a reduction is rounded up to
  // the dime, a delayed credit and the benefit itself down to the dime.
  if (aMonthsAdj < 0) {
    const Currency reduction(RoundToDecimals(b * SSEarlyReductionFraction(-aMonthsAdj), 4));
    return SSFloorToDime(aBenefit - SSCeilToDime(reduction));
  }
  const Currency credit(RoundToDecimals(b * SSDelayedCreditPerMonth(aSSBirthYear) * aMonthsAdj, 4));
  return SSFloorToDime(aBenefit + SSFloorToDime(credit));
}

int SSMonthsBetween(TDateTime aFrom, TDateTime aTo) {
  return (YearOf(aTo) - YearOf(aFrom)) * 12 + MonthOf(aTo) - MonthOf(aFrom);
}

double SSAgeInMonth(TDateTime aDOB, TDateTime aMonth) {
  return SSMonthsBetween(SSAttainedAgeDOB(aDOB), aMonth) / 12.0;
}

TDateTime SSFairnessActLastReducedMonth() { return EncodeDate(2023, 12, 1); }

// ---- TSSPIACalc ----

TSSPIACalc::TSSPIACalc(TDateTime aDOB)
    : FDOB(DateOf(aDOB)), FSSDOB(SSAttainedAgeDOB(aDOB)), FFRAMonths(SSFullRetireAgeMonths(YearOf(FSSDOB))) {}

int TSSPIACalc::SSBirthYear() const { return YearOf(FSSDOB); }

int TSSPIACalc::SurvivorFRA() const { return SSSurvivorFullRetireAgeMonths(SSBirthYear()); }

void TSSPIACalc::SetAIME(Currency aValue) {
  FAIME = aValue;
  FTiers = SSPIAFromAIME(aValue, SSBendPointsForYear(SSBirthYear() + 62));
  FSSIncomeFRA = FTiers.PIA;
}

Currency TSSPIACalc::CalcWEP(int aWEPYears, Currency aPensionIncome) const {
  const TSSBendPoints bp = SSBendPointsForYear(SSBirthYear() + 62);
  const double pia = FSSIncomeFRA.ToDouble();
  const double b1 = bp.BendPoint1.ToDouble(), b2 = bp.BendPoint2.ToDouble();
  // The AIME behind the PIA, then its tiers.
  double a = pia / 0.9;
  if (a > b1) a = b1 + (pia - 0.9 * b1) / 0.32;
  if (a > b2) a = b2 + (pia - 0.9 * b1 - 0.32 * (b2 - b1)) / 0.15;
  const TSSPIATiers t = SSPIAFromAIME(Currency(RoundToDecimals(a, 4)), bp);
  const double factor = std::min(0.9, 0.4 + 0.05 * std::max(0, aWEPYears - 20));
  const Currency unreduced = t.Tier1 + t.Tier2 + t.Tier3;
  const Currency reduced = Currency(RoundToDecimals(t.Tier1.ToDouble() * factor / 0.9, 4)) + t.Tier2 + t.Tier3;
  if (aPensionIncome > Currency() && aPensionIncome / 2.0 < unreduced - reduced) return unreduced - aPensionIncome / 2.0;
  return reduced;
}

TDateTime TSSPIACalc::FRADate() const { return IncMonth(FSSDOB, FFRAMonths); }
TDateTime TSSPIACalc::Age62Date() const { return IncMonth(FDOB, 62 * 12); }
TDateTime TSSPIACalc::Age70Date() const { return IncMonth(FSSDOB, 70 * 12); }

TDateTime TSSPIACalc::FirstEligibleMonth() const { return SSEntitlementMonth(FDOB, 62); }

TDateTime TSSPIACalc::EarliestStartDate() const {
  return std::max(FirstEligibleMonth(), FirstDayOfNextMonth(Date()));
}

Currency TSSPIACalc::MonthlyBenefitAtDate(TDateTime aDate, int& aMonthsAdj) const {
  const TDateTime fraMonth = FirstDayOfMonth(FRADate());
  aMonthsAdj = std::min(SSMonthsBetween(fraMonth, aDate), SSMonthsBetween(fraMonth, Age70Date()));
  if (SSMonthsBetween(FirstEligibleMonth(), aDate) < 0) return Currency();
  return SSAdjustBenefit(PIACalc(), aMonthsAdj, SSBirthYear());
}

}  // namespace kivu
