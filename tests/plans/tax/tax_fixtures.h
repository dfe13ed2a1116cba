#pragma once
// Small tax-table records and containers for tests.
#include <string>
#include <vector>

#include "plans/tax/tax_library_builder.h"
#include "plans/tax/tax_table_items.h"

namespace kivu::test {

inline TTaxStatusItem& AddStatus(TTaxYearItem& aYear, const std::string& aAbbr, const std::string& aName,
                                 Currency aDeduction, double aAllowance) {
  TTaxStatusItem& status = aYear.FStatuses.Add();
  status.FAbbr = aAbbr;
  status.FName = aName;
  status.FDeduction = aDeduction;
  status.FAllowance = aAllowance;
  return status;
}

inline TTaxYearItem& AddYear(TTaxTableItem& aTable, int aID, const std::string& aDescription,
                             TDateTime aModified) {
  TTaxYearItem& year = aTable.FYears.Add(aID);
  year.FDescription = aDescription;
  year.FLastModified = aModified;
  year.FTaxTableId = aTable.FTableId;
  return year;
}

inline TTaxTableItem MakeTable(int aID, const std::string& aName, bool aIsState, int aStateID, bool aVisible = true) {
  TTaxTableItem table;
  table.FTableId = aID;
  table.FTableName = aName;
  table.FTableAbbr = aName.substr(0, 2);
  table.FIsState = aIsState;
  table.FStateId = aStateID;
  table.FVisible = aVisible;
  table.FRedirectID = 0;
  return table;
}

inline std::string BuildTaxContainer(const std::vector<TTaxTableItem>& aTables, int aTaxYear = 2026,
                                     TDateTime aLastUpdated = 46000, bool aWithData = true) {
  TTaxDataItem data{aTaxYear, aLastUpdated};
  return WriteTaxTableContainer(aTables, aWithData ? &data : nullptr);
}

}  // namespace kivu::test
