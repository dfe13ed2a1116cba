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
    InitializeMonth(aDate, y, m, IsLeapYear(y), aRetireStatus, aIncomeStatus);
    return;
  }
  FStates.RetireStatus = aRetireStatus;
  FStates.IncomeStatus = aIncomeStatus;
  FMonthBuild = 0;
}

void TRetireIncomeNeed::Assign(const TRetireIncomeNeed& aValues) {
  if (&aValues == this) return;
  FDate = aValues.FDate;
  FYear = aValues.FYear;
  FMonth = aValues.FMonth;
  FLeapYear = aValues.FLeapYear;
  FNumMonths = aValues.FNumMonths;
  FStates.Age = aValues.FStates.Age;
  FStates.EOYAge = aValues.FStates.EOYAge;
  FStates.RMDRequired = aValues.FStates.RMDRequired;
  FStates.Alive = aValues.FStates.Alive;
  FStates.LivingStatus = aValues.FStates.LivingStatus;
  FStates.RetireStatus = aValues.FStates.RetireStatus;
  FCSNeed = aValues.FCSNeed;
  FDays = 0;
  FMonthBuild = 0;
  // Most months hold no budget items or custom expenses.
  if (!FBudgetItems.IsEmpty() || !aValues.FBudgetItems.IsEmpty()) FBudgetItems.Assign(aValues.FBudgetItems);
  if (!FCustomExpenses.IsEmpty() || !aValues.FCustomExpenses.IsEmpty()) FCustomExpenses.Assign(aValues.FCustomExpenses);
  // Tax-neutral records hold no account taxes: none copied over none is nothing.
  if (!FActTaxes.IsEmpty() || !aValues.FActTaxes.IsEmpty()) FActTaxes.Assign(aValues.FActTaxes);
}

void TRetireIncomeNeed::Clear() {
  FDate = 0;
  FYear = 0;
  FMonth = 0;
  FDays = 0;
  FLeapYear = false;
  FStates.Age = {};
  FStates.RMDRequired = {};
  FStates.Alive = {true, true};
  FStates.LivingStatus = {rlsBothAlive, rlsBothAlive};
  FStates.RetireStatus = rsBothRetired;
  FCSNeed = {};
  FMonthBuild = 0;
  EmptyLists();
}

void TRetireIncomeNeed::AverageValues(int aCount) {
  if (aCount < 1) return;
  const double reciprocal = 1.0 / aCount;
  for (Currency& need : FCSNeed) need = MoneyRoundCurrency(need * reciprocal);
  // Most records hold neither list: averaging an empty one is nothing.
  if (!FBudgetItems.IsEmpty()) FBudgetItems.AverageValues(reciprocal);
  if (!FCustomExpenses.IsEmpty()) FCustomExpenses.AverageValues(reciprocal);
}

// Out of line: the month builders in this unit call a record's ResetToNew
// through the class, and its inline body there would stand in their loops.
[[gnu::noinline]] void TRetireIncomeNeed::ResetToNew() { ResetOwnToNew(); }

void TRetireIncomeNeed::ResetRecordsToNew(std::span<const std::unique_ptr<TRetireIncomeNeed>> aRecords,
                                          bool /*aMonthWrittenNext*/) const {
  for (const std::unique_ptr<TRetireIncomeNeed>& record : aRecords) record->ResetToNew();
}

}  // namespace kivu
