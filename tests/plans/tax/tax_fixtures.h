#pragma once
// Small tax-table records and containers for tests.
#include <string>
#include <vector>

#include "plans/container/byte_writer.h"
#include "plans/container/container_writer.h"
#include "plans/container/entry_codec.h"
#include "plans/tax/tax_table_stream_reader.h"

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
  TContainerWriter writer(kTaxDirectoryTag, kTaxEntrySectionTag);
  for (const TTaxTableItem& table : aTables) {
    TByteWriter record;
    table.SaveToStream(record);
    writer.AddEntry(table.FTableId, record.TakeBytes(), eeZlib);
  }
  if (aWithData) {
    TByteWriter data;
    TTaxDataItem{aTaxYear, aLastUpdated}.SaveToStream(data);
    writer.AddSection(0, kTaxDataTag, data.TakeBytes());
  }
  writer.SetKey(DeriveEntryKey({}));
  return writer.Build();
}

}  // namespace kivu::test
