#include "gap_core/input/person_page_rules.h"

#include <algorithm>
#include <cmath>

#include "shared/rtl/clock.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {

constexpr int kYoungestEmployeeAge = 17;
constexpr int kOldestPersonAge = 106;
constexpr int kMonthlyPay = 12;
constexpr int kDefaultRaiseMonth = 6;
constexpr int kReductionYear = 2035;

bool FixedValueMethod(int aStartMethod) { return aStartMethod >= 1 && aStartMethod <= 3; }

}  // namespace

TDateTime PersonDOBMin() { return EncodeDate(YearOf(Date()) - kOldestPersonAge, 1, 1); }

TDateTime PersonDOBMax() { return EncodeDate(YearOf(Date()) - kYoungestEmployeeAge, 1, 1); }

TDateTime AssignedPersonDOB(TDateTime aDOB, bool aEmpty) {
  if (aEmpty || aDOB < PersonDOBMin()) return PersonDOBMin();
  return std::floor(aDOB);
}

int CorrectedRaiseCheckNo(int aPayPerYear, int aStoredNo) {
  if (aPayPerYear == kMonthlyPay) return aStoredNo < 1 || aStoredNo > kMonthlyPay ? kDefaultRaiseMonth : aStoredNo;
  return aStoredNo > aPayPerYear ? 1 : aStoredNo;
}

int PersonRaiseCheckNo(bool aMonthListShown, int aPayPerYear, bool aEmpty, int aStoredNo) {
  const int payPerYear = std::clamp(aPayPerYear, 1, 52);
  if (aEmpty || aStoredNo < 1) return 1;
  if (aMonthListShown) return std::min(aStoredNo, payPerYear);
  return aStoredNo > payPerYear ? 1 : aStoredNo;
}

std::vector<int> SSStartMethodItems(bool aScenariosAllowed) {
  std::vector<int> items{0, 1, 2, 3};
  if (aScenariosAllowed) items.push_back(4);
  return items;
}

int CorrectedSSStartMethod(int aStored, bool aScenariosAllowed) {
  return aStored == 4 && !aScenariosAllowed ? 1 : aStored;
}

TPersonSSVisibility PersonSSVisibility(const TPersonSSInput& aIn) {
  TPersonSSVisibility r;
  if (aIn.SpousePage && aIn.ClientUsesScenario) {
    r.Group = false;
    r.StartMethod = 0;
    return r;
  }
  const int s = CorrectedSSStartMethod(aIn.StartMethod, aIn.ScenariosAllowed);
  const int v = aIn.ValueMethod;
  r.StartMethod = s;
  r.Scenario = s == 4;
  if (FixedValueMethod(s)) {
    r.StartAge = s == 3;
    r.ValueMethod = true;
    r.Survivor = aIn.HasSpouse;
    r.MaxCOLA = true;
    r.MaxCOLAValueEnabled = aIn.HasMaxCOLA;
    r.FRAValuePresent = v == 2;
    r.FRAValueFRA = v == 1;
    r.SpecificValue = v == 3;
    r.PercentOfCalc = v == 0;
    r.IncomeYears = v == 0;
    r.UseMinimumRaise = v == 0;
    r.MinimumRaise = v == 0 && aIn.UseMinimumRaise;
    r.Reduce = true;
    r.ReduceValues = aIn.ReduceChecked;
  }
  r.PercentTaxable = s != 0 && !aIn.TaxMethodNone;
  return r;
}

int LoadedSSPercent(double aStored) { return static_cast<int>(std::trunc(aStored)); }

int CorrectedSSIncomeYears(int aStored) { return aStored < 10 || aStored > 35 ? 35 : aStored; }

int DefaultSSReductionYear(int aRetireYear, int aLifeExpectYear) {
  if (aRetireYear <= kReductionYear && aLifeExpectYear >= kReductionYear) return kReductionYear;
  return aRetireYear + 5;
}

std::string SSReductionYearWarning(int aYear, int aRetireYear, int aLifeExpectYear) {
  if (aYear >= aRetireYear + 1 && aYear <= aLifeExpectYear) return {};
  return "The \"Reduction Year\" does not occur during retirement (must be tween " + std::to_string(aRetireYear + 1) +
         " and " + std::to_string(aLifeExpectYear) + ").";
}

std::vector<TPersonDataError> CheckPersonData(const TPersonCheckInput& aIn) {
  std::vector<TPersonDataError> errors;
  const TDateTime lo = PersonDOBMin();
  const TDateTime hi = PersonDOBMax();
  if (aIn.DOBEmpty || aIn.DOB < lo || aIn.DOB > hi)
    errors.push_back({pcfDOB, "Date of birth is out of range (must be between " + DateToStr(lo) + " and " +
                                  DateToStr(hi) + ")"});
  if (aIn.Income < 0) errors.push_back({pcfIncome, "Enter a value for the income."});
  if (aIn.LifeExpectMethod == 2 && aIn.RetireAge >= aIn.LifeExpectAge)
    errors.push_back({pcfLifeExpectAge, "Life expectancy age must be greater than the retirement age."});
  return errors;
}

bool CanSSValueBeUpdated(const TPersonOldSSValue& aIn) {
  if (aIn.OldMonthlyValue <= 0) return false;
  return (aIn.ValueMethod == 1 && aIn.FRAValueFRA == 0) || (aIn.ValueMethod == 2 && aIn.FRAValuePresent == 0);
}

}  // namespace kivu
