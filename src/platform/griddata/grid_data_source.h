#pragma once
// A grid's data source in provider mode: the grid asks for the number of
// records, for a handle per record and per item (column), and for the value
// of a record and item whenever it paints a cell; nothing is copied out of
// the source. A source tells its grids of new data with DataChanged, and
// the grids then read counts and values afresh.
//
// A detail source (the rows shown under one master row) reads the master
// row from MasterRecordIndex; the detail grid sets it before every call.
#include <cstdint>
#include <functional>

#include "platform/griddata/listeners.h"
#include "shared/variant.h"

namespace kivu::griddata {

using RecordHandle = std::intptr_t;
using ItemHandle = std::intptr_t;

class GridDataSource {
public:
  virtual ~GridDataSource();
  virtual int RecordCount() const = 0;
  virtual RecordHandle GetRecordHandle(int aRecordIndex) const { return aRecordIndex; }
  // The item handle of the column whose identifier is aItemIndex.
  virtual ItemHandle GetItemHandle(int aItemIndex) const { return aItemIndex; }
  virtual Variant GetValue(RecordHandle aRecord, ItemHandle aItem) const = 0;
  // True when the source took the value.
  virtual bool SetValue(RecordHandle /*aRecord*/, ItemHandle /*aItem*/, const Variant& /*aValue*/) {
    return false;
  }
  // A new record at the end (a grid's new-item row); false when the source
  // does not add records.
  virtual bool AppendRecord() { return false; }
  virtual bool DeleteRecord(int /*aRecordIndex*/) { return false; }

  // Overrides push their settings first, then call this one.
  virtual void DataChanged();

  int AddDataChangedListener(std::function<void()> aListener) { return FListeners.Add(std::move(aListener)); }
  void RemoveDataChangedListener(int aToken) { FListeners.Remove(aToken); }

  // The master row whose detail is being asked for; -1 outside a detail.
  // It is bookkeeping of the asking grid, not data, so a const source may
  // still be told which master row asks.
  int MasterRecordIndex() const { return FMasterRecordIndex; }
  void SetMasterRecordIndex(int aIndex) const { FMasterRecordIndex = aIndex; }

private:
  Listeners<> FListeners;
  mutable int FMasterRecordIndex = -1;
};

// Sets the master row of a detail source for the lifetime of the scope.
class MasterRecordScope {
public:
  MasterRecordScope(const GridDataSource& aSource, int aMasterIndex);
  ~MasterRecordScope();
  MasterRecordScope(const MasterRecordScope&) = delete;
  MasterRecordScope& operator=(const MasterRecordScope&) = delete;

private:
  const GridDataSource& FSource;
  int FSaved;
};

}  // namespace kivu::griddata
