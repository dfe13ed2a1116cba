#include "platform/griddata/grid_record_set.h"

#include "shared/text_utils.h"

namespace kivu::griddata {

GridRecordSet::~GridRecordSet() = default;

int GridRecordSet::FindField(const std::string& aName) const {
  for (int i = 0; i < FieldCount(); ++i) {
    if (SameText(FieldName(i), aName)) return i;
  }
  return -1;
}

}  // namespace kivu::griddata
