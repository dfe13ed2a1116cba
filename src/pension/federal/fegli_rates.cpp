#include "pension/federal/fegli_rates.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "pension/federal/fed_rate_data.h"
#include "pension/federal/fed_rate_files.h"

namespace kivu {

namespace {

// The built-in table is checked by the tests; one that does not read is a
// fault of the build.
TFEGLIRateTable Make2021() {
  TFEGLIRateTable t;
  std::string error;
  if (!ReadFEGLIRateTable(FEGLIRates2021Text(), t, error)) throw std::logic_error(error);
  return t;
}

std::vector<TFEGLIRateTable>& Tables() {
  static std::vector<TFEGLIRateTable> tables{Make2021()};
  return tables;
}

}  // namespace

double TFEGLIRateTable::RateAt(const std::vector<TFEGLIAgeRate>& aBands, int aAge) {
  double rate = 0;
  for (const TFEGLIAgeRate& band : aBands)
    if (aAge >= band.MinAge) rate = band.Rate;
  return rate;
}

const TFEGLIRateTable& FEGLIRates2021() { return Tables().front(); }

const TFEGLIRateTable& FEGLIRatesAt(TDateTime aDate) {
  const std::vector<TFEGLIRateTable>& tables = Tables();
  const TFEGLIRateTable* found = &tables.front();
  for (const TFEGLIRateTable& t : tables)
    if (t.EffectiveDate <= aDate) found = &t;
  return *found;
}

void AddFEGLIRates(const TFEGLIRateTable& aTable) {
  std::vector<TFEGLIRateTable>& tables = Tables();
  tables.push_back(aTable);
  std::stable_sort(tables.begin() + 1, tables.end(),
                   [](const TFEGLIRateTable& a, const TFEGLIRateTable& b) { return a.EffectiveDate < b.EffectiveDate; });
}

void ClearAddedFEGLIRates() { Tables().resize(1); }

}  // namespace kivu
