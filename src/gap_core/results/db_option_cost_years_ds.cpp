#include "gap_core/results/db_option_cost_years_ds.h"

namespace kivu {

Variant TDBOptionCostYearsDS::GetValue(griddata::RecordHandle aRecord, griddata::ItemHandle aItem) const {
  const TDBIncomeYear* year = FYears.Items(static_cast<int>(aRecord));
  if (!year) return {};
  const auto money = [](double aValue) { return Variant(Currency(aValue)); };
  switch (aItem) {
    case 0: return Variant(static_cast<int>(aRecord) + 1);
    case 1: return Variant(year->Age());
    case 2: return money(year->PrimaryMonthlyAnnuity());
    case 3: return money(year->PrimarySpouseMonthlyAnnuity());
    case 4: return money(year->SecondaryMonthlyAnnuity());
    case 5: return money(year->SecondarySpouseMonthlyAnnuity());
    case 6: return money(year->MonthlyDiff());
    case 7: return money(year->AnnualDiff());
    case 8: return money(year->AccumDiff());
    case 9: return money(year->AccumDiffROR());
    default: return {};
  }
}

}  // namespace kivu
