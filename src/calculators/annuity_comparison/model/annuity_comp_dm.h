#pragma once
// TdmAnnComp: a client's row of AnnuityCompInfo, whose Data holds the
// annuity comparison record as INI text. Rows are read and written by the
// client's key only, so no other client's row is ever loaded or edited; a
// save replaces the client's rows with one new row.
#include <cstdint>

#include "calculators/annuity_comparison/model/annuity_comp_record.h"

namespace kivu {

class TDBAccess;

class TdmAnnComp {
public:
  explicit TdmAnnComp(TDBAccess& aDB) : FDB(aDB) {}
  // The client's record; the defaults when the client has none.
  TAnnuityCompRecord LoadClient(std::int64_t aClientID);
  void SaveClient(std::int64_t aClientID, const TAnnuityCompRecord& aRecord);

private:
  TDBAccess& FDB;
};

}  // namespace kivu
