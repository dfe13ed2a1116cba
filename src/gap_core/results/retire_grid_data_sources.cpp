#include "gap_core/results/retire_grid_data_sources.h"

#include "engine/annual_taxation_items.h"
#include "engine/retire_values_time_periods.h"
#include "model/accounts/act_transfers.h"
#include "model/income_need/budget_needs.h"
#include "model/tax/bracket_incomes.h"
#include "model/tax/retire_act_tax.h"
#include "shared/amount_texts.h"

namespace kivu {

namespace {
template <class T>
const T* FromHandle(griddata::RecordHandle aHandle) {
  return reinterpret_cast<const T*>(aHandle);
}
template <class T>
griddata::RecordHandle ToHandle(const T* aItem) {
  return reinterpret_cast<griddata::RecordHandle>(aItem);
}
}  // namespace

// ---- Main source ----

int TMonthlyValueDataSource::RecordCount() const {
  const TRetireValuesTimePeriods* values = FColumns.Values();
  return values ? values->Count() : 0;
}

griddata::ItemHandle TMonthlyValueDataSource::GetItemHandle(int aItemIndex) const {
  if (aItemIndex < 0 || aItemIndex >= FColumns.Count()) return 0;
  return ToHandle(FColumns[aItemIndex]);
}

Variant TMonthlyValueDataSource::GetValue(griddata::RecordHandle aRecord, griddata::ItemHandle aItem) const {
  const auto* column = FromHandle<TRetireGridValueBase>(aItem);
  if (!column) return {};
  return column->GetValue(static_cast<int>(aRecord));
}

void TMonthlyValueDataSource::DataChanged() {
  for (const auto& item : FColumns) {
    if (auto* income = dynamic_cast<TRetireGridBaseActIncome*>(item.get())) {
      if (auto* act = dynamic_cast<TRetireGridActIncome*>(income)) act->SetIncomeType(FIncomeType);
      income->SetIncludeExcessIncome(FIncludeExcessIncome);
      income->SetTaxType(FTaxType);
    } else if (auto* total = dynamic_cast<TRetireGridTotalIncome*>(item.get())) {
      total->SetTaxType(FTaxType);
      total->SetIncludeExcessIncome(FIncludeExcessIncome);
    }
  }
  FLastIncludeExcessIncome = FIncludeExcessIncome;
  FUpdateedIncomeActs = true;
  griddata::GridDataSource::DataChanged();
}

void TMonthlyValueDataSource::SetActive(bool aValue) {
  if (FActive == aValue) return;
  FActive = aValue;
  if (aValue) DataChanged();
}

void TMonthlyValueDataSource::SetIncomeTypes(TGridActIncomeType aValue) {
  if (FIncomeType == aValue) return;
  FIncomeType = aValue;
  DataChanged();
}

void TMonthlyValueDataSource::SetIncludeExcessIncome(bool aValue) {
  if (FIncludeExcessIncome == aValue) return;
  FIncludeExcessIncome = aValue;
  DataChanged();
}

void TMonthlyValueDataSource::SetTaxType(TRetireIncomeTaxType aValue) {
  if (FTaxType == aValue) return;
  FTaxType = aValue;
  DataChanged();
}

void TMonthlyValueDataSource::SetColumnData(TRetireValuesTimePeriods* aValues) {
  FColumns.SetValues(aValues);
  DataChanged();
}

const TRetireValuesTimePeriod* TMonthlyValueDataSource::MasterPeriod(int aIndex) const {
  const TRetireValuesTimePeriods* values = FColumns.Values();
  if (!values || aIndex < 0 || aIndex >= values->Count()) return nullptr;
  return (*values)[aIndex];
}

// ---- Budget items ----

int TMonthlyBudgetDataSource::RecordCount() const {
  const TRetireValuesTimePeriod* p = Master();
  return p ? p->BudgetItems().Count() : 0;
}

griddata::RecordHandle TMonthlyBudgetDataSource::GetRecordHandle(int aRecordIndex) const {
  const TRetireValuesTimePeriod* p = Master();
  if (!p || aRecordIndex < 0 || aRecordIndex >= p->BudgetItems().Count()) return 0;
  return ToHandle(p->BudgetItems()[aRecordIndex]);
}

Variant TMonthlyBudgetDataSource::GetValue(griddata::RecordHandle aRecord, griddata::ItemHandle aItem) const {
  const auto* item = FromHandle<TRetireBudgetIncomeNeed>(aRecord);
  if (!item) return {};
  auto priority = [item](TRetireBudgetPriority aPriority) {
    return item->GetHasValue(aPriority) ? Variant(item->GetValue(aPriority)) : Variant();
  };
  switch (aItem) {
    case 0: return static_cast<int>(item->Category());
    case 1: return item->Name();
    case 2: return priority(rbpEssential);
    case 3: return priority(rbpImportant);
    case 4: return priority(rbpDiscretionary);
    default: return {};
  }
}

// ---- Transfers ----

int TActTransferDS::RecordCount() const {
  const TRetireValuesTimePeriod* p = Master();
  return p ? p->Accounts().Transfers().Count() : 0;
}

griddata::RecordHandle TActTransferDS::GetRecordHandle(int aRecordIndex) const {
  const TRetireValuesTimePeriod* p = Master();
  if (!p || aRecordIndex < 0 || aRecordIndex >= p->Accounts().Transfers().Count()) return 0;
  return ToHandle(p->Accounts().Transfers()[aRecordIndex]);
}

Variant TActTransferDS::GetValue(griddata::RecordHandle aRecord, griddata::ItemHandle aItem) const {
  const auto* item = FromHandle<TRetireActTransfer>(aRecord);
  if (!item) return {};
  switch (aItem) {
    case 0: return static_cast<double>(item->Date());
    case 1: return item->GetText(false);
    case 2: return item->Amount();
    default: return {};
  }
}

// ---- Tax brackets ----

const TRetireTaxBracketIncomes* TTaxBracketDataSource::Brackets() const {
  const TRetireValuesTimePeriod* p = Master();
  if (!p || !FAnnualItems) return nullptr;
  const TAnnualTaxationItem* year = FAnnualItems->ItemByYear(p->Year());
  return year ? &year->BracketIncomes() : nullptr;
}

int TTaxBracketDataSource::RecordCount() const {
  const TRetireTaxBracketIncomes* brackets = Brackets();
  return brackets ? brackets->Count() : 0;
}

griddata::RecordHandle TTaxBracketDataSource::GetRecordHandle(int aRecordIndex) const {
  const TRetireTaxBracketIncomes* brackets = Brackets();
  if (!brackets || aRecordIndex < 0 || aRecordIndex >= brackets->Count()) return 0;
  return ToHandle((*brackets)[aRecordIndex]);
}

Variant TTaxBracketDataSource::GetValue(griddata::RecordHandle aRecord, griddata::ItemHandle aItem) const {
  const auto* item = FromHandle<TRetireTaxBracketIncome>(aRecord);
  if (!item) return {};
  switch (aItem) {
    case 0: return static_cast<int>(item->BracketType());
    case 1:
      switch (item->BracketType()) {
        case tbicNonTaxable: return "Non Taxable";
        case tbicCapGains: return "Cap-Gains: " + TrimmedPercent(item->TaxRate());
        case tbicSalaryClient: return "Client Salary";
        case tbicSalarySpouse: return "Spouse Salary";
        case tbicBracketIncome: return TrimmedPercent(item->TaxRate());
      }
      return {};
    case 2: return item->BracketLo();
    case 3: return item->BracketHi();
    case 4: return item->TaxRate();
    case 5: return item->TaxableIncome();
    case 6: return item->TaxesPaid();
    case 7: return item->AfterTaxIncome();
    default: return {};
  }
}

// ---- Taxation by account ----

int TActTaxesDataSource::RecordCount() const {
  const TRetireValuesTimePeriod* p = Master();
  return p ? p->ActTaxes().Count() : 0;
}

griddata::RecordHandle TActTaxesDataSource::GetRecordHandle(int aRecordIndex) const {
  const TRetireValuesTimePeriod* p = Master();
  if (!p || aRecordIndex < 0 || aRecordIndex >= p->ActTaxes().Count()) return 0;
  return ToHandle(p->ActTaxes()[aRecordIndex]);
}

Variant TActTaxesDataSource::GetValue(griddata::RecordHandle aRecord, griddata::ItemHandle aItem) const {
  const auto* item = FromHandle<TRetireActTaxPaid>(aRecord);
  if (!item) return {};
  switch (aItem) {
    case 0: return item->TaxBracket();
    case 1: return item->ActName();
    case 2: return item->PreTax();
    case 3: return item->TaxesPaid();
    case 4: return item->TotalAfterTaxIncome();
    default: return {};
  }
}

}  // namespace kivu
