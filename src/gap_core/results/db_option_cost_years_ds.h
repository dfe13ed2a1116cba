#pragma once
// The detail grid's rows of the option cost comparison: one record per year,
// answered from the comparison's years without copying them.
#include "gap_core/results/db_cost_analysis.h"
#include "platform/griddata/grid_data_source.h"

namespace kivu {

class TDBOptionCostYearsDS : public griddata::GridDataSource {
public:
  explicit TDBOptionCostYearsDS(const TDBIncomeYears& aYears) : FYears(aYears) {}
  int RecordCount() const override { return FYears.Count(); }
  // Items: 0 year number, 1 age, 2 primary income, 3 its spouse income,
  // 4 secondary income, 5 its spouse income, 6 monthly difference, 7 annual
  // difference, 8 accumulated difference, 9 the same with interest.
  Variant GetValue(griddata::RecordHandle aRecord, griddata::ItemHandle aItem) const override;

private:
  const TDBIncomeYears& FYears;
};

}  // namespace kivu
