#pragma once
// The college savings cash flow (one row per month or year, with the current,
// proposed and wait-before-saving scenarios) and the savings levels of a plan.
#include <string>
#include <vector>

#include "shared/rtl/currency.h"
#include "shared/rtl/datetime.h"

namespace kivu {

struct TCollegeSavingsEvent {
  Currency FMonthlySavings;
  TDateTime FDate;
};

class TCollegeSavingsEvents {
public:
  void Add(Currency aSavings, TDateTime aDate) { FItems.push_back({aSavings, aDate}); }
  void Clear() { FItems.clear(); }
  int Count() const { return static_cast<int>(FItems.size()); }
  TCollegeSavingsEvent& Items(int aIndex) { return FItems.at(static_cast<size_t>(aIndex)); }
  const TCollegeSavingsEvent& Items(int aIndex) const { return FItems.at(static_cast<size_t>(aIndex)); }
  TCollegeSavingsEvent& Last() { return FItems.back(); }
  // The first level's savings, -1.00 for an empty list.
  Currency Initial() const { return FItems.empty() ? Currency(-1) : FItems.front().FMonthlySavings; }
  // The savings of the latest level starting on or before the date, with its
  // start; a date before every level raises EKIVUException.
  Currency GetSavingsForDate(TDateTime aDate, TDateTime& aStartDate) const;

private:
  std::vector<TCollegeSavingsEvent> FItems;
};

struct TCollegeCashFlow {
  explicit TCollegeCashFlow(TDateTime aDate) : FDate(aDate), FYear(YearOf(aDate)) {}
  TDateTime FDate;
  int FYear;
  Currency FExpense, FCurrentDeposit, FCurrentBalance, FProposedDeposit, FProposedBalance, FWaitDeposit, FWaitBalance;
  // Date, year, expense and the current and proposed pairs (not the wait pair).
  void Assign(const TCollegeCashFlow& aOther);
  void AddValues(const TCollegeCashFlow& aOther);
  void AssignBalances(const TCollegeCashFlow& aOther);
};

class TCollegeCashFlows {
public:
  TCollegeCashFlow& Add(TDateTime aDate) { return FItems.emplace_back(aDate); }
  void Clear() { FItems.clear(); }
  int Count() const { return static_cast<int>(FItems.size()); }
  TCollegeCashFlow& Items(int aIndex) { return FItems.at(static_cast<size_t>(aIndex)); }
  const TCollegeCashFlow& Items(int aIndex) const { return FItems.at(static_cast<size_t>(aIndex)); }
  TCollegeCashFlow& Last() { return FItems.back(); }
  const TCollegeCashFlow& Last() const { return FItems.back(); }
  void Duplicate(const TCollegeCashFlows& aOther);
  Currency TotalExpenses() const;
  // The first row with an expense above 0, -1 for none.
  int FirstExpenseIndex() const;
  // Drops the rows at the end that have no expense.
  void ClearTrainingZeroExpenses();
  // From aStart, the row before the last whose proposed balance is lowest
  // (each new low at least 0.05 below the one before); -1 past the end.
  int GetLowMonthIdx(int aStart) const;

  auto begin() { return FItems.begin(); }
  auto end() { return FItems.end(); }
  auto begin() const { return FItems.begin(); }
  auto end() const { return FItems.end(); }

private:
  std::vector<TCollegeCashFlow> FItems;
};

}  // namespace kivu
