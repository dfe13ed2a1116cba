#pragma once
// The ordered lists of result periods: the monthly list that the income-need
// model creates and the distribution fills, and the plain lists of years and
// averages formed from it. They number the days between periods, keep the
// index of calendar years, find periods by date and year, give each period
// the growth factor of the new-savings fund, and total over all periods.
#include <array>
#include <string>

#include "engine/retire_values_time_period.h"
#include "model/income_need/income_need_list.h"

namespace kivu {

class TRetireValuesTimePeriods : public TRetireIncomeBaseNeeds<TRetireValuesTimePeriod> {
public:
  TRetireValuesTimePeriods(TRetireMoneyType aMoneyType, TRetireActMgr* aActMgr, TRetireSideFundAct* aSideFund);
  std::string ClassName() const override { return "TRetireValuesTimePeriods"; }

  using TRetireIncomeBaseNeeds<TRetireValuesTimePeriod>::Add;
  // Larger: empty periods (date 0) appended; smaller: periods dropped from the end.
  void SetCount(int aValue);

  // Search on Year by halving, for lists of one period a year; null when none.
  TRetireValuesTimePeriod* ByYear(int aYear) const;
  int GetStartOfYearIdx(int aYear) const;
  int GetYearEndIndex(int aStartIdx, int aYear) const;
  // For a monthly list. A year before the first leaves both unchanged;
  // a year after the last raises EKIVUException.
  void GetIndexesForYear(int aYear, int& aStartIdx, int& aEndIdx) const;

  double RetireRate() const { return FRetireRate; }
  // Stores the rate and always refreshes every period's MonthlyRate.
  void SetRetireRate(double aValue);

  int FirstShortfallIdx() const;
  bool HasShortfallInRange(int aStartIdx, int aEndIdx) const;
  // aIncludeExcess also nets the income above the need against the shortfalls.
  Currency GetTotalShortfall(bool aIncludeExcess = false) const;
  Currency TaxesPaid() const;
  Currency GrossIncome() const;
  bool HasCustomExpenses() const;
  bool HasSidefundIncome() const;
  bool HasSideFundBalance() const;
  bool ActHasIncome(TClientSpouse aCS, TRetireAccountType aType) const;
  bool ActHasBalance(TClientSpouse aCS, TRetireAccountType aType) const;
  // Every period forgets an account that is going away.
  void RemoveAccount(const TRetireAccount* aAccount);
  // A diagnostic table, one line a period.
  std::string CommaText() const;

private:
  void UpdateDailyRates();

  double FRetireRate366 = 1;
  double FRetireRate365 = 1;
  double FRetireRate = 0;
  // The daily rates raised to the month lengths 28 to 31, made with them.
  std::array<double, 4> FMonthRate365{};
  std::array<double, 4> FMonthRate366{};
  TRetireSideFundAct* FSideFund;
};

class TRetireValuesMonthlyMonies : public TRetireValuesTimePeriods {
public:
  using TRetireValuesTimePeriods::TRetireValuesTimePeriods;
  std::string ClassName() const override { return "TRetireValuesMonthlyMonies"; }

  TRetireIncomeNeedList& AsIncomeNeeds() { return *this; }
  Currency TotalIgnoredIncome() const;
  // The monthly index range of plan years [aFromYear, aToYear): kind 1
  // counts twelve-month years from retirement, kind 2 calendar years.
  void GeStartEndIndexes(int aKind, int aFromYear, int& aStartIdx, int& aEndIdx, int aToYear) const;
};

}  // namespace kivu
