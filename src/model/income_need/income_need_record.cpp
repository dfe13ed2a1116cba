#include "model/income_need/income_need_record.h"

#include "model/accounts/retire_accounts.h"
#include "model/income_need/income_need_list.h"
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

void TRetireIncomeNeed::AssignActTaxesOnRead(const TRetireIncomeNeed& aValues) {
  if (!FActTaxesOnRead) {
    FActTaxes.Assign(aValues.ActTaxes());
    return;
  }
  if (FActTaxSum->Fixed) return;
  FActTaxSum->Empty();
  if (aValues.FActTaxesOnRead) FActTaxSum->CopyParts(*aValues.FActTaxSum);
  else if (!aValues.FActTaxes.IsEmpty()) FActTaxSum->Add(&aValues.FActTaxes);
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
  if (FActTaxesOnRead || aValues.FActTaxesOnRead) AssignActTaxesOnRead(aValues);
  else if (!FActTaxes.IsEmpty() || !aValues.FActTaxes.IsEmpty()) FActTaxes.Assign(aValues.FActTaxes);
}

void TRetireIncomeNeed::MakeActTaxes() const {
  FActTaxesOnRead = false;
  // A copy is an emptied list's sum with the list copied.
  FActTaxes.Clear();
  TActTaxSum& sum = *FActTaxSum;
  if (sum.Records)
    for (int i = sum.From; i >= sum.DownTo; --i) FActTaxes.AddValues(sum.Records->Record(i)->ActTaxes());
  const std::span<const TRetireActTaxes* const> parts = sum.InUse();
  const auto copied = static_cast<std::size_t>(sum.Copied);
  for (const TRetireActTaxes* part : parts.first(copied)) FActTaxes.AddValues(*part);
  if (copied > 0 || sum.RecordsCopied) FActTaxes.ForgetNearMerges();
  for (const TRetireActTaxes* part : parts.subspan(copied)) FActTaxes.AddValues(*part);
  sum.Empty();
}

void TRetireIncomeNeed::AddActTaxesOnRead(const TRetireIncomeNeed& aValues) {
  if (!FActTaxesOnRead || &aValues == this) {
    // Made here: aValues' sum (or this record's own) made first.
    FActTaxes.AddValues(aValues.ActTaxes());
    return;
  }
  if (!FActTaxSum->Fixed) AddActTaxesOnReadOf(aValues);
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
