#pragma once
// TdmRollover: a client's row of RolloverInfo, whose Data holds the
// lump-sum transfer record as INI text. Rows are read and written by the
// client's key only; a save replaces the client's rows with one new row.
#include <cstdint>

#include "calculators/lump_sum_transfer/model/rollover_record.h"

namespace kivu {

class TDBAccess;

class TdmRollover {
public:
  explicit TdmRollover(TDBAccess& aDB) : FDB(aDB) {}
  // The client's record; the defaults when the client has none.
  TRolloverRecord LoadClient(std::int64_t aClientID);
  void SaveClient(std::int64_t aClientID, const TRolloverRecord& aRecord);

private:
  TDBAccess& FDB;
};

}  // namespace kivu
