#include "calculators/college_funding/model/college_cash_flow.h"

#include "shared/rtl/exceptions.h"
#include "shared/rtl/format.h"

namespace kivu {

Currency TCollegeSavingsEvents::GetSavingsForDate(TDateTime aDate, TDateTime& aStartDate) const {
  for (auto it = FItems.rbegin(); it != FItems.rend(); ++it)
    if (it->FDate <= aDate) {
      aStartDate = it->FDate;
      return it->FMonthlySavings;
    }
  throw EKIVUException("Unable to find college savings value for date: " + DateToStr(aDate));
}

void TCollegeCashFlow::Assign(const TCollegeCashFlow& aOther) {
  FDate = aOther.FDate;
  FYear = aOther.FYear;
  FExpense = aOther.FExpense;
  FCurrentDeposit = aOther.FCurrentDeposit;
  FCurrentBalance = aOther.FCurrentBalance;
  FProposedDeposit = aOther.FProposedDeposit;
  FProposedBalance = aOther.FProposedBalance;
}

void TCollegeCashFlow::AddValues(const TCollegeCashFlow& aOther) {
  FExpense += aOther.FExpense;
  FProposedDeposit += aOther.FProposedDeposit;
  FCurrentDeposit += aOther.FCurrentDeposit;
}

void TCollegeCashFlow::AssignBalances(const TCollegeCashFlow& aOther) {
  FProposedBalance = aOther.FProposedBalance;
  FCurrentBalance = aOther.FCurrentBalance;
}

void TCollegeCashFlows::Duplicate(const TCollegeCashFlows& aOther) {
  FItems.clear();
  for (const TCollegeCashFlow& row : aOther) Add(row.FDate).Assign(row);
}

Currency TCollegeCashFlows::TotalExpenses() const {
  Currency sum;
  for (const TCollegeCashFlow& row : FItems) sum += row.FExpense;
  return sum;
}

int TCollegeCashFlows::FirstExpenseIndex() const {
  for (size_t i = 0; i < FItems.size(); ++i)
    if (FItems[i].FExpense > Currency()) return static_cast<int>(i);
  return -1;
}

void TCollegeCashFlows::ClearTrainingZeroExpenses() {
  while (!FItems.empty() && FItems.back().FExpense <= Currency()) FItems.pop_back();
}

int TCollegeCashFlows::GetLowMonthIdx(int aStart) const {
  const int last = Count() - 1;
  if (aStart > last) return -1;
  int result = aStart;
  Currency mark = FItems.back().FProposedBalance - Currency(0.05);
  for (int i = last - 1; i >= aStart; --i)
    if (FItems[static_cast<size_t>(i)].FProposedBalance < mark) {
      result = i;
      mark = FItems[static_cast<size_t>(i)].FProposedBalance - Currency(0.05);
    }
  return result;
}

}  // namespace kivu
