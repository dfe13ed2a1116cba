#include "reports/functions/pipeline_records.h"

namespace kivu {

int GetDBPipelineRecordCount(const report::Pipeline* aPipeline) { return aPipeline ? aPipeline->RecordCount() : 0; }

bool IsLastRecord(const report::Pipeline* aPipeline) {
  return aPipeline && aPipeline->RecordCount() > 0 && aPipeline->RecordIndex() + 1 == aPipeline->RecordCount();
}

bool IsFirstRecord(const report::Pipeline* aPipeline) { return aPipeline && aPipeline->RecordIndex() == 0; }

}  // namespace kivu
