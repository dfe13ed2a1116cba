#include "model/income_need/income_need_record.h"

#include "model/accounts/retire_accounts.h"
#include "model/tax/retire_act_tax.h"
#include "shared/money_routines.h"

namespace kivu {

TRetireIncomeNeedConfig::TRetireIncomeNeedConfig(TRetireMoneyType aMoneyType, TRetireSideFundAct* aSideFund)
    : FMoneyType(aMoneyType), FSideFund(aSideFund), FActs(std::make_unique<TRetireAccounts>()) {}

TRetireIncomeNeedConfig::~TRetireIncomeNeedConfig() = default;

TRetireIncomeNeed::TRetireIncomeNeed(TRetireActMgr* aActMgr) : FActMgr(aActMgr) {}

TRetireIncomeNeed::~TRetireIncomeNeed() = default;

void TRetireIncomeNeed::Initialize(TDateTime aDate, TRetirementStatusSet aRetireStatus,
                                   TIncomeTimePeriods aIncomeStatus) {
  if (aDate > 0) {
    int y, m, d;
    DecodeDate(aDate, y, m, d);
    InitializeMonth(aDate, y, m, aRetireStatus, aIncomeStatus);
    return;
  }
  FRetireStatus = aRetireStatus;
  FIncomeStatus = aIncomeStatus;
}

void TRetireIncomeNeed::Assign(const TRetireIncomeNeed& aValues) {
  if (&aValues == this) return;
  FDate = aValues.FDate;
  FYear = aValues.FYear;
  FMonth = aValues.FMonth;
  FLeapYear = aValues.FLeapYear;
  FNumMonths = aValues.FNumMonths;
  FAge = aValues.FAge;
  FEOYAge = aValues.FEOYAge;
  FRMDRequired = aValues.FRMDRequired;
  FAlive = aValues.FAlive;
  FLivingStatus = aValues.FLivingStatus;
  FRetireStatus = aValues.FRetireStatus;
  FCSNeed = aValues.FCSNeed;
  FDays = 0;
  // Most months hold no budget items or custom expenses.
  if (!FBudgetItems.IsEmpty() || !aValues.FBudgetItems.IsEmpty()) FBudgetItems.Assign(aValues.FBudgetItems);
  if (!FCustomExpenses.IsEmpty() || !aValues.FCustomExpenses.IsEmpty()) FCustomExpenses.Assign(aValues.FCustomExpenses);
  FActTaxes.Assign(aValues.FActTaxes);
}

void TRetireIncomeNeed::Clear() {
  FDate = 0;
  FYear = 0;
  FMonth = 0;
  FDays = 0;
  FLeapYear = false;
  FAge = {};
  FRMDRequired = {};
  FAlive = {true, true};
  FLivingStatus = {rlsBothAlive, rlsBothAlive};
  FRetireStatus = rsBothRetired;
  FCSNeed = {};
  EmptyLists();
}

void TRetireIncomeNeed::AverageValues(int aCount) {
  if (aCount < 1) return;
  const double reciprocal = 1.0 / aCount;
  for (Currency& need : FCSNeed) need = MoneyRoundCurrency(need * reciprocal);
  FBudgetItems.AverageValues(reciprocal);
  FCustomExpenses.AverageValues(reciprocal);
}

void TRetireIncomeNeed::ResetToNew() {
  // Every field as the constructor leaves it, written once: each recompute
  // makes new again every record of the month and year lists.
  FDate = 0;
  FLeapYear = false;
  FMonth = 0;
  FDays = 0;
  FNumMonths = 1;
  FCalendarMonth = moJanuary;
  FAge = {};
  FEOYAge = {};
  FEOYDate = 0;
  FRMDRequired = {};
  FAlive = {};
  FLivingStatus = {};
  FRetireStatus = TRetirementStatusSet{};
  FYearsRetired = {};
  FIncomeStatus = itpFirstRetired;
  FYear = 0;
  FCSNeed = {};
  EmptyLists();
}

Currency TRetireIncomeNeed::TotalNeed() const {
  return BudgetedNeed() + FCSNeed[csClient] + FCSNeed[csSpouse] + FCustomExpenses.TotalExpense();
}

}  // namespace kivu
