#pragma once
// The rows of the tax tier debug grid: one record per projection year, item
// 0 the year and item c the income of tier c - 1 in that year, before tax,
// after tax or the taxes paid on it.
#include <string>

#include "platform/griddata/grid_data_source.h"

namespace kivu {

class TRetireValuesTimePeriods;
class TTaxBracketTiers;

enum TGridTaxDataType : int { gtdtPreTaxIncome, gtdtAfterTaxIncome, gtdtTaxesPaid };

class TTaxTierGridDataSource : public griddata::GridDataSource {
public:
  int RecordCount() const override;
  Variant GetValue(griddata::RecordHandle aRecord, griddata::ItemHandle aItem) const override;

  const TRetireValuesTimePeriods* Years() const { return FYears; }
  // Always reloads.
  void SetYears(const TRetireValuesTimePeriods* aValue);
  const TTaxBracketTiers* Tiers() const { return FTiers; }
  // Always reloads.
  void SetTiers(const TTaxBracketTiers* aValue);
  TGridTaxDataType DataType() const { return FDataType; }
  // Reloads only on a change.
  void SetDataType(TGridTaxDataType aValue);

private:
  const TRetireValuesTimePeriods* FYears = nullptr;
  const TTaxBracketTiers* FTiers = nullptr;
  TGridTaxDataType FDataType = gtdtPreTaxIncome;
};

// A tier's column caption: its bracket and its rate, "22% / 12%".
std::string TaxTierCaption(double aIncomeTaxBracket, double aTaxRate);

}  // namespace kivu
