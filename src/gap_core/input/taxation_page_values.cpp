#include "gap_core/input/taxation_page_values.h"

#include "engine/retire_income_dollar_model.h"
#include "model/tax/tax_table_tiers.h"
#include "shared/amount_texts.h"

namespace kivu {

double TaxFactorOfPosition(int aPosition) {
  return TRetireIncomeDollarModel::ClassGetTaxFactorPercent(
      static_cast<TRetireTaxFactorRate>(CheckedTaxFactorRate(aPosition)));
}

std::string TaxFactorPercentText(int aPosition) { return TrimmedPercent(TaxFactorOfPosition(aPosition) * 100, 4); }

std::string TaxFactorRateLabel(double aFactor) { return "[" + TrimmedPercent(aFactor * 100, 4) + "]"; }

std::string TaxFactorYearLabel(int aYear) { return "[Year #" + std::to_string(aYear) + "]"; }

int CheckedTaxFactorRate(int aPosition) {
  return aPosition < 0 || aPosition > kTaxFactorRateMax ? kTaxFactorRateNeutral : aPosition;
}

int CheckedTaxFactorYear(int aPosition) {
  return aPosition < kTaxFactorYearMin || aPosition > kTaxFactorYearMax ? kTaxFactorYearMin : aPosition;
}

std::vector<TTaxPreviewRow> TaxPreviewRows(const TRetireIncomeDollarModel& aModel, int aYear, double aInflation,
                                           bool aAdjust, double aFactor, double aMaxRate) {
  TTaxTableTiers tiers;
  aModel.GetEffectiveTaxBrackets(aYear, aInflation, tiers);
  if (aAdjust && !tiers.IsEmpty()) tiers.AdjRates(aFactor, aMaxRate);
  std::vector<TTaxPreviewRow> rows;
  for (const TTaxTableTier* tier : tiers)
    rows.push_back({tier->Low(), tier->High(), tier->IsUnbounded(), tier->BaseTax(), tier->Percent()});
  if (!rows.empty()) rows.back().Unbounded = true;
  return rows;
}

}  // namespace kivu

namespace kivu {

Variant TTaxPreviewDataSource::GetValue(griddata::RecordHandle aRecord, griddata::ItemHandle aItem) const {
  if (aRecord < 0 || aRecord >= RecordCount()) return {};
  const TTaxPreviewRow& row = FRows[static_cast<size_t>(aRecord)];
  switch (aItem) {
    case 0: return row.Low.ToDouble();
    case 1: return row.Unbounded ? Variant(std::string("N/A")) : Variant(row.High.ToDouble());
    case 2: return row.BaseTax.ToDouble();
    case 3: return row.Rate;
    default: return {};
  }
}

void TTaxPreviewDataSource::SetRows(std::vector<TTaxPreviewRow> aRows) {
  FRows = std::move(aRows);
  DataChanged();
}

}  // namespace kivu
