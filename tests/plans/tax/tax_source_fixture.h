#pragma once
// The tax-table library read from its sources under data/taxtables, each
// table handed to the paycheck model through a library double.
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "plans/tax/tax_library_builder.h"
#include "plans/tax/tax_table_manager.h"
#include "plans/tax/withholding_fixtures.h"
#include "support/build_paths.h"

namespace kivu::test {

inline std::string TaxDataFolder() {
  return std::string(kivu::test::SourceTreeFolder()) + "/data/taxtables";
}

class TaxSourceTest : public ::testing::Test {
protected:
  void SetUp() override {
    RegisterTaxScriptLibraries();
    FSources = LoadTaxLibrarySources(TaxDataFolder() + "/library.ini");
    for (const TTaxTableItem& item : FSources.Tables)
      FLibrary.Tables[item.FTableId] = [item](TTaxTable& t) { TTaxTableManager::AssignTaxTable(item, t); };
  }
  const TTaxTableItem& Item(int aID) {
    for (const TTaxTableItem& item : FSources.Tables)
      if (item.FTableId == aID) return item;
    throw std::runtime_error("no table " + std::to_string(aID));
  }
  // The tax on one yearly income, in the given year of the table.
  Currency Withhold(int aTable, int aYear, double aIncome, const std::string& aStatus, bool aPre2020,
                    bool aMultipleJobs, int aAllow, int aAddAllow, double aFedTax, const TCustomPromptDatas* aPrompts) {
    FPay.SetValues(aTable, Currency(aIncome), aStatus, aPre2020, aMultipleJobs, Currency(aFedTax), 0, Currency(),
                   aAllow, aAddAllow, 1, aPrompts);
    FPay.SetTaxYearID(aYear);
    return FPay.TaxDue();
  }

  TTaxLibrarySources FSources;
  TFixtureTaxLibrary FLibrary;
  TTaxTables FTables{&FLibrary};
  TTaxedPaycheck FPay{&FTables};
};

}  // namespace kivu::test
