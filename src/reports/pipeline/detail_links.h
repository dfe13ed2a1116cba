#pragma once
// Walking the records of a run: the bound on records per run, and the block
// of detail records that belongs to the master's current record.
#include <cstdint>
#include <string>

#include "reports/pipeline/pipeline.h"

namespace kivu::report {

// The default bound on records one run may read (a setting of the run).
inline constexpr std::int64_t kDefaultMaxRecordsPerRun = 1000000;

// Counts every record a run reads; past the limit the run is a runaway and
// ends with a TemplateError instead of hanging.
class RecordBudget {
public:
  explicit RecordBudget(std::int64_t aLimit = kDefaultMaxRecordsPerRun) : FLimit(aLimit) {}
  void Step(const Pipeline& aPipeline);
  std::int64_t Used() const { return FUsed; }

private:
  std::int64_t FLimit;
  std::int64_t FUsed = 0;
};

struct DetailBlock {
  int First = 0;
  int End = 0;  // one past the last record
  bool Empty() const { return End <= First; }
};

// The detail's records for its master's current record. A keyed detail
// walks on from aCursor (where the block of the previous master ended): it
// skips records whose key sorts below the master's, takes those equal to it
// (as text, trailing blanks significant) and stops at the first that sorts
// above, is Null or lies past the end. Keys of integer fields sort as
// numbers, others as text. A detail that follows its master's record number
// gets that one record. aCursor is left at the end of the block.
DetailBlock NextDetailBlock(Pipeline& aDetail, int& aCursor, RecordBudget& aBudget);

// Compares two key values the way the detail walk does: < 0, 0, > 0.
int CompareLinkKeys(const Variant& aDetailKey, const Variant& aMasterKey, bool aNumeric);

}  // namespace kivu::report
