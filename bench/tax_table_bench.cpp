// Listing the state tables decodes every table of the tax-table library; the
// built-in library holds 61 tables. Target: under 20 ms per listing.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "plans/container/builtin_resources.h"
#include "plans/tax/tax_library_builder.h"
#include "plans/tax/tax_table_manager.h"

namespace {

std::string LibraryOf61Tables() {
  std::vector<kivu::TTaxTableItem> tables;
  for (int t = 0; t < 61; ++t) {
    kivu::TTaxTableItem table;
    table.FTableId = 80 + t;
    table.FTableName = "Table " + std::to_string(t);
    table.FIsState = t % 3 != 0;
    table.FStateId = t;
    table.FDefaultYearID = 1;
    for (int y = 1; y <= 8; ++y) {
      kivu::TTaxYearItem& year = table.FYears.Add(y);
      year.FDescription = std::to_string(2018 + y);
      year.FLastModified = 43000 + 365 * y;
      year.FScript = "procedure BeforeCalculate;\nbegin\n  Taxes.Amount := Taxes.Amount * 1.0;\nend;\n";
      for (int s = 0; s < 6; ++s) {
        kivu::TTaxStatusItem& status = year.FStatuses.Add();
        status.FAbbr = "S" + std::to_string(s);
        status.FName = "Status " + std::to_string(s);
        status.FDeduction = kivu::Currency(12000 + s * 1000);
        for (int b = 0; b < 8; ++b)
          status.FTaxBrackets.Add(kivu::Currency(b == 7 ? -1 : (b + 1) * 10000), kivu::Currency(b * 10000),
                                  10 + b * 3, kivu::Currency(b * 1000));
      }
    }
    tables.push_back(std::move(table));
  }
  kivu::TTaxDataItem data{2026, 46024};
  return kivu::WriteTaxTableContainer(tables, &data);
}

void BM_GetTaxTableNamesStatesVisible(benchmark::State& aState) {
  static const std::string bytes = LibraryOf61Tables();
  kivu::RegisterBuiltInResource(kivu::kTaxTableDataResource, bytes);
  kivu::TTaxTableManager manager;
  kivu::TNamedIDList names;
  for (auto _ : aState) {
    manager.GetTaxTableNames(true, true, names);
    benchmark::DoNotOptimize(names.data());
  }
  kivu::UnregisterBuiltInResource(kivu::kTaxTableDataResource);
}
BENCHMARK(BM_GetTaxTableNamesStatesVisible)->Unit(benchmark::kMillisecond);

}  // namespace
