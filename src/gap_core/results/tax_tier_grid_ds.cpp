#include "gap_core/results/tax_tier_grid_ds.h"

#include "engine/retire_values_time_periods.h"
#include "model/tax/tax_bracket_tiers.h"
#include "shared/amount_texts.h"
#include "shared/rtl/format.h"

namespace kivu {

int TTaxTierGridDataSource::RecordCount() const { return FYears ? FYears->Count() : 0; }

Variant TTaxTierGridDataSource::GetValue(griddata::RecordHandle aRecord, griddata::ItemHandle aItem) const {
  if (!FTiers) return -2;
  const int count = FTiers->Count();
  const int c = static_cast<int>(aItem);
  if (c < 0 || c > count) return Format("%d/%d", {c, count});
  const int r = static_cast<int>(aRecord);
  if (!FYears || r < 0 || r >= FYears->Count()) return -3;
  const TRetireValuesTimePeriod& year = *(*FYears)[r];
  if (c == 0) return std::to_string(year.Year());
  const TTaxBracketTier& tier = *(*FTiers)[c - 1];
  Currency value;
  switch (FDataType) {
    case gtdtAfterTaxIncome: value = year.AfterTaxIncomeByBrackets(tier.IncomeTaxBracket(), tier.TaxRate()); break;
    case gtdtTaxesPaid: value = year.TaxesPaidByBrackets(tier.IncomeTaxBracket(), tier.TaxRate()); break;
    case gtdtPreTaxIncome: value = year.TaxableIncomeByBrackets(tier.IncomeTaxBracket(), tier.TaxRate()); break;
  }
  return value.ToDouble();
}

void TTaxTierGridDataSource::SetYears(const TRetireValuesTimePeriods* aValue) {
  FYears = aValue;
  DataChanged();
}

void TTaxTierGridDataSource::SetTiers(const TTaxBracketTiers* aValue) {
  FTiers = aValue;
  DataChanged();
}

void TTaxTierGridDataSource::SetDataType(TGridTaxDataType aValue) {
  if (FDataType == aValue) return;
  FDataType = aValue;
  DataChanged();
}

std::string TaxTierCaption(double aIncomeTaxBracket, double aTaxRate) {
  return Format("%s / %s", {TrimmedPercent(aIncomeTaxBracket, 4), TrimmedPercent(aTaxRate, 4)});
}

}  // namespace kivu
