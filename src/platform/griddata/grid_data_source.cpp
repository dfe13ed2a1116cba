#include "platform/griddata/grid_data_source.h"

namespace kivu::griddata {

GridDataSource::~GridDataSource() = default;

void GridDataSource::DataChanged() { FListeners.Fire(); }

MasterRecordScope::MasterRecordScope(const GridDataSource& aSource, int aMasterIndex)
    : FSource(aSource), FSaved(aSource.MasterRecordIndex()) {
  FSource.SetMasterRecordIndex(aMasterIndex);
}

MasterRecordScope::~MasterRecordScope() { FSource.SetMasterRecordIndex(FSaved); }

}  // namespace kivu::griddata
