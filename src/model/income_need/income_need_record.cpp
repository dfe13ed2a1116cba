#include "model/income_need/income_need_record.h"

#include "model/accounts/retire_accounts.h"
#include "model/tax/retire_act_tax.h"
#include "shared/money_routines.h"

namespace kivu {

TRetireIncomeNeedConfig::TRetireIncomeNeedConfig(TRetireMoneyType aMoneyType, TRetireSideFundAct* aSideFund)
    : FMoneyType(aMoneyType), FSideFund(aSideFund), FActs(std::make_unique<TRetireAccounts>()) {}

TRetireIncomeNeedConfig::~TRetireIncomeNeedConfig() = default;

TRetireIncomeNeed::TRetireIncomeNeed(TRetireActMgr* aActMgr)
    : FActTaxes(std::make_unique<TRetireActTaxes>()),
      FBudgetItems(std::make_unique<TRetireBudgetIncomeNeeds>()),
      FCustomExpenses(std::make_unique<TRetireCustomExpenseItems>()),
      FActMgr(aActMgr) {}

TRetireIncomeNeed::~TRetireIncomeNeed() = default;

void TRetireIncomeNeed::Initialize(TDateTime aDate, TRetirementStatusSet aRetireStatus,
                                   TIncomeTimePeriods aIncomeStatus) {
  if (aDate > 0) {
    int y, m, d;
    DecodeDate(aDate, y, m, d);
    FDate = aDate;
    FYear = y;
    FMonth = m;
    FCalendarMonth = static_cast<TMonth>(m - 1);
    FLeapYear = IsLeapYear(y);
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
  FBudgetItems->Assign(*aValues.FBudgetItems);
  FCustomExpenses->Assign(*aValues.FCustomExpenses);
  FActTaxes->Assign(*aValues.FActTaxes);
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
  FActTaxes->Clear();
  FCustomExpenses->Clear();
  FBudgetItems->Clear();
}

void TRetireIncomeNeed::AddValues(const TRetireIncomeNeed& aValues) {
  FCSNeed[csClient] += aValues.FCSNeed[csClient];
  FCSNeed[csSpouse] += aValues.FCSNeed[csSpouse];
  FNumMonths += aValues.FNumMonths;
  FBudgetItems->AddValues(*aValues.FBudgetItems);
  FCustomExpenses->Add(*aValues.FCustomExpenses);
  FActTaxes->AddValues(*aValues.FActTaxes);
}

void TRetireIncomeNeed::AverageValues(int aCount) {
  if (aCount < 1) return;
  const double reciprocal = 1.0 / aCount;
  for (Currency& need : FCSNeed) need = MoneyRoundCurrency(need * reciprocal);
  FBudgetItems->AverageValues(reciprocal);
  FCustomExpenses->AverageValues(reciprocal);
}

void TRetireIncomeNeed::ResetToNew() {
  Clear();
  FNumMonths = 1;
  FCalendarMonth = moJanuary;
  FEOYAge = {};
  FEOYDate = 0;
  FAlive = {};
  FLivingStatus = {};
  FRetireStatus = TRetirementStatusSet{};
  FYearsRetired = {};
  FIncomeStatus = itpFirstRetired;
}

Currency TRetireIncomeNeed::TotalNeed() const {
  return BudgetedNeed() + FCSNeed[csClient] + FCSNeed[csSpouse] + FCustomExpenses->TotalExpense();
}

}  // namespace kivu
