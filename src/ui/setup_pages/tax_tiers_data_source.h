#pragma once
// The tax tables page's grid data over one table's tiers: column 0 the
// bracket's upper limit (kept to four decimals), column 1 the rate in
// percent. The last tier is the top bracket, without a cap.
#include <functional>

namespace kivu {

class TTaxTableTiers;

class TTaxTiersDataSource {
public:
  static constexpr int clmIncomeBracket = 0;
  static constexpr int clmTaxRate = 1;

  // The tiers shown; null shows none.
  void SetTaxTable(TTaxTableTiers* aTiers);
  TTaxTableTiers* TaxTable() const { return FTiers; }

  int RecordCount() const;
  double Value(int aRow, int aColumn) const;
  void SetValue(int aRow, int aColumn, double aValue);
  void Append();
  void Insert(int aRow);
  void Delete(int aRow);
  // Limits from 0 upwards in ascending order, negative limits (the top
  // bracket) last; equal limits keep their order.
  void Sort();

  // After every change of the data (not after SetTaxTable).
  std::function<void()> OnChanged;

private:
  void Changed();
  TTaxTableTiers* FTiers = nullptr;
};

}  // namespace kivu
