#pragma once
// The rules of the Taxation input page that need no window: the tax-rate
// factor of a track-bar position and its texts, the neutral positions that
// stand in for positions outside the bars, and the rows of the preview of
// combined brackets.
#include <string>
#include <vector>

#include "model/tax/tax_enums.h"
#include "shared/rtl/currency.h"

namespace kivu {

class TRetireIncomeDollarModel;

inline constexpr int kTaxFactorRateMax = 25;  // 300 %
inline constexpr int kTaxFactorRateNeutral = 5;  // 100 %: no adjustment
inline constexpr int kTaxFactorYearMin = 1;
inline constexpr int kTaxFactorYearMax = 25;

// The factor of a rate position (0.5 + 0.1 × position).
double TaxFactorOfPosition(int aPosition);
// The factor × 100 as a trimmed percent: "150%".
std::string TaxFactorPercentText(int aPosition);
// The value labels beside the bars: "[150%]", "[Year #3]".
std::string TaxFactorRateLabel(double aFactor);
std::string TaxFactorYearLabel(int aYear);
// A position outside the bar stands for the neutral value.
int CheckedTaxFactorRate(int aPosition);
int CheckedTaxFactorYear(int aPosition);

struct TTaxPreviewRow {
  Currency Low;
  Currency High;
  bool Unbounded = false;  // the last row: "N/A" as its high
  Currency BaseTax;
  double Rate = 0;
};

// The combined federal and state brackets of the model for the year, bounds
// inflated by aInflation percent a year from the table's year; with
// aAdjust the rates times aFactor (to the cent), capped at aMaxRate, and
// equal neighbours merged.
std::vector<TTaxPreviewRow> TaxPreviewRows(const TRetireIncomeDollarModel& aModel, int aYear, double aInflation,
                                           bool aAdjust, double aFactor, double aMaxRate);

}  // namespace kivu

#include "platform/griddata/grid_data_source.h"

namespace kivu {

// The preview grid's rows: items 0 "Low", 1 "High" ("N/A" in the last
// row), 2 "Base Tax", 3 "Rate".
class TTaxPreviewDataSource : public griddata::GridDataSource {
public:
  int RecordCount() const override { return static_cast<int>(FRows.size()); }
  Variant GetValue(griddata::RecordHandle aRecord, griddata::ItemHandle aItem) const override;
  void SetRows(std::vector<TTaxPreviewRow> aRows);
  const std::vector<TTaxPreviewRow>& Rows() const { return FRows; }

private:
  std::vector<TTaxPreviewRow> FRows;
};

}  // namespace kivu
