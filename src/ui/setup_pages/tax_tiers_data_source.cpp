#include "ui/setup_pages/tax_tiers_data_source.h"

#include <cmath>

#include "model/tax/tax_table_tiers.h"

namespace kivu {

void TTaxTiersDataSource::SetTaxTable(TTaxTableTiers* aTiers) { FTiers = aTiers; }

int TTaxTiersDataSource::RecordCount() const { return FTiers ? FTiers->Count() : 0; }

double TTaxTiersDataSource::Value(int aRow, int aColumn) const {
  const TTaxTableTier& tier = *FTiers->Items(aRow);
  return aColumn == clmIncomeBracket ? tier.High().ToDouble() : tier.Percent();
}

void TTaxTiersDataSource::SetValue(int aRow, int aColumn, double aValue) {
  TTaxTableTier& tier = *FTiers->Items(aRow);
  if (aColumn == clmIncomeBracket) tier.SetHigh(Currency(std::round(aValue * 10000.0) / 10000.0));
  else tier.SetPercent(aValue);
  Changed();
}

void TTaxTiersDataSource::Append() {
  if (!FTiers) return;
  FTiers->Add(Currency(0), 0);
  Changed();
}

void TTaxTiersDataSource::Insert(int aRow) {
  if (!FTiers) return;
  FTiers->Insert(aRow, Currency(0), 0);
  Changed();
}

void TTaxTiersDataSource::Delete(int aRow) {
  if (!FTiers || aRow < 0 || aRow >= FTiers->Count()) return;
  FTiers->Delete(aRow);
  Changed();
}

void TTaxTiersDataSource::Sort() {
  if (!FTiers) return;
  // The list's own Sort also rewrites the last limit; this one only orders.
  static_cast<TOwnedList<TTaxTableTier>&>(*FTiers).Sort([](const TTaxTableTier& a, const TTaxTableTier& b) {
    const bool aTop = a.High() < Currency(0);
    const bool bTop = b.High() < Currency(0);
    if (aTop != bTop) return bTop;
    return !aTop && a.High() < b.High();
  });
}

void TTaxTiersDataSource::Changed() {
  if (OnChanged) OnChanged();
}

}  // namespace kivu
