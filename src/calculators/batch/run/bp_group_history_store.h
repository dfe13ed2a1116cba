#pragma once
// The group history sets of the client database (table GroupHist): one row
// per set with its name and the set's snapshots, kept as the compressed
// group history document. The participant benchmark's finish reads and
// writes a set; the Batch Processing window lists the sets and their
// snapshots and deletes snapshots.
#include <string>
#include <string_view>
#include <vector>

namespace kivu {

class TBPGapSummary;
class TDBAccess;

// The name of the set made when the table has none, and of a set a write
// has to make again because its row is gone.
inline constexpr const char* kDefaultGroupHistorySet = "Default";

struct TGroupHistorySet {
  int ID = 0;
  std::string Description;
};
using TGroupHistorySets = std::vector<TGroupHistorySet>;

// Every set, in id order; when the table has none, the set "Default" is made
// first. One read-write transaction.
TGroupHistorySets LoadGroupHistorySets(TDBAccess& aDB);

// The stored data of a set as GroupHist.Data holds it; empty for the set 0 (or any id below 1),
// a set without a row and a row whose data are null. Data larger than any
// readable history raise EKIVUException without being fetched.
std::string ReadStoredHistorySet(TDBAccess& aDB, int aSetID);

// Writes the stored data of a set in one read-write transaction and returns
// the id of the row written: the set's own, or, when its row is gone, that
// of a new row "Default" under a new generator value (the caller keeps
// writing to that one). The set 0 writes nothing and gives 0.
int WriteStoredHistorySet(TDBAccess& aDB, int aSetID, std::string_view aData);

// The same through the summary's snapshots. Reading replaces them (a set
// without data leaves none); damaged data raise EKIVUException and leave
// them as they were.
void ReadHistorySet(TDBAccess& aDB, TBPGapSummary& aSummary, int aSetID);
int WriteHistorySet(TDBAccess& aDB, const TBPGapSummary& aSummary, int aSetID);

}  // namespace kivu
