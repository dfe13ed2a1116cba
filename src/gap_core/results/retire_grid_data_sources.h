#pragma once
// The provider-mode sources of the retirement-years grid. The main source
// answers one record per period and one item per value object, reading the
// value objects of the grid's column list; nothing is copied. The four
// detail sources answer the rows under one master period: its budget
// items, its account transfers, the tax brackets of its year and its
// taxation by account. A master row outside the period list has no detail.
#include "gap_core/results/retire_grid_values.h"
#include "platform/griddata/grid_data_source.h"

namespace kivu {

class TAnnualTaxationItems;
class TRetireTaxBracketIncomes;

class TMonthlyValueDataSource : public griddata::GridDataSource {
public:
  explicit TMonthlyValueDataSource(TRetireGridBaseColumns& aColumns) : FColumns(aColumns) {}

  int RecordCount() const override;
  // The value object at aItemIndex, or 0 outside the list.
  griddata::ItemHandle GetItemHandle(int aItemIndex) const override;
  Variant GetValue(griddata::RecordHandle aRecord, griddata::ItemHandle aItem) const override;
  // Pushes the income settings into the columns, then reloads.
  void DataChanged() override;

  bool Active() const { return FActive; }
  // Becoming active reloads; becoming inactive only stores.
  void SetActive(bool aValue);
  TGridActIncomeType IncomeTypes() const { return FIncomeType; }
  void SetIncomeTypes(TGridActIncomeType aValue);
  bool IncludeExcessIncome() const { return FIncludeExcessIncome; }
  void SetIncludeExcessIncome(bool aValue);
  TRetireIncomeTaxType TaxType() const { return FTaxType; }
  void SetTaxType(TRetireIncomeTaxType aValue);
  TRetireValuesTimePeriods* ColumnData() const { return FColumns.Values(); }
  void SetColumnData(TRetireValuesTimePeriods* aValues);
  // The period of a master row; null outside the list.
  const TRetireValuesTimePeriod* MasterPeriod(int aIndex) const;
  // True once the settings have been pushed into the columns.
  bool UpdatedIncomeActs() const { return FUpdateedIncomeActs; }

private:
  bool FActive = false;
  TGridActIncomeType FIncomeType = gaitIncome;
  bool FIncludeExcessIncome = true;
  TRetireIncomeTaxType FTaxType = rittAfterTax;
  bool FLastIncludeExcessIncome = true;
  TRetireGridBaseColumns& FColumns;
  bool FUpdateedIncomeActs = false;
};

// The base of the detail sources: the master period of the asking row.
class TRetireGridDetailSource : public griddata::GridDataSource {
public:
  explicit TRetireGridDetailSource(const TMonthlyValueDataSource& aMasterDS) : FMasterDS(aMasterDS) {}

protected:
  const TRetireValuesTimePeriod* Master() const { return FMasterDS.MasterPeriod(MasterRecordIndex()); }

private:
  const TMonthlyValueDataSource& FMasterDS;
};

// Items: 0 category, 1 name, 2 essential, 3 important, 4 discretionary.
class TMonthlyBudgetDataSource : public TRetireGridDetailSource {
public:
  using TRetireGridDetailSource::TRetireGridDetailSource;
  int RecordCount() const override;
  griddata::RecordHandle GetRecordHandle(int aRecordIndex) const override;
  Variant GetValue(griddata::RecordHandle aRecord, griddata::ItemHandle aItem) const override;
};

// Items: 0 date (days), 1 short text, 2 amount.
class TActTransferDS : public TRetireGridDetailSource {
public:
  using TRetireGridDetailSource::TRetireGridDetailSource;
  int RecordCount() const override;
  griddata::RecordHandle GetRecordHandle(int aRecordIndex) const override;
  Variant GetValue(griddata::RecordHandle aRecord, griddata::ItemHandle aItem) const override;
};

// Items: 0 type, 1 description, 2 low, 3 high, 4 rate, 5 taxable income,
// 6 taxes paid, 7 after-tax income.
class TTaxBracketDataSource : public TRetireGridDetailSource {
public:
  TTaxBracketDataSource(const TMonthlyValueDataSource& aMasterDS, const TAnnualTaxationItems* aAnnualItems)
      : TRetireGridDetailSource(aMasterDS), FAnnualItems(aAnnualItems) {}
  int RecordCount() const override;
  griddata::RecordHandle GetRecordHandle(int aRecordIndex) const override;
  Variant GetValue(griddata::RecordHandle aRecord, griddata::ItemHandle aItem) const override;

private:
  const TRetireTaxBracketIncomes* Brackets() const;
  const TAnnualTaxationItems* FAnnualItems;
};

// Items: 0 bracket, 1 account name, 2 pre-tax, 3 taxes paid, 4 after-tax.
class TActTaxesDataSource : public TRetireGridDetailSource {
public:
  using TRetireGridDetailSource::TRetireGridDetailSource;
  int RecordCount() const override;
  griddata::RecordHandle GetRecordHandle(int aRecordIndex) const override;
  Variant GetValue(griddata::RecordHandle aRecord, griddata::ItemHandle aItem) const override;
};

}  // namespace kivu
