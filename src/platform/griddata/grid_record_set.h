#pragma once
// An editable set of records with named fields, as a data-set grid sees it:
// a value written goes into the record's edit buffer (a pending edit of
// another record is posted first), and Post writes it. A record being
// inserted counts among the records until it is posted or cancelled.
#include <string>

#include "platform/griddata/listeners.h"
#include "shared/variant.h"

namespace kivu::griddata {

class GridRecordSet {
public:
  virtual ~GridRecordSet();
  virtual int FieldCount() const = 0;
  virtual std::string FieldName(int aField) const = 0;
  // The field's index, found without regard to case; -1 when none.
  int FindField(const std::string& aName) const;

  virtual int RecordCount() const = 0;
  // Empty for a record or field outside the set.
  virtual Variant Value(int aRecord, int aField) const = 0;
  virtual void SetValue(int aRecord, int aField, const Variant& aValue) = 0;
  // A new record before aBefore (RecordCount appends), being inserted.
  virtual void InsertRecord(int aBefore) = 0;
  virtual void DeleteRecord(int aRecord) = 0;
  virtual void Post() = 0;
  virtual void Cancel() = 0;
  // The record being edited or inserted; -1 when none.
  virtual int EditingRecord() const = 0;

  // Records were added, removed or read afresh.
  int AddResetListener(std::function<void()> aListener) { return FReset.Add(std::move(aListener)); }
  // Values of one record changed.
  int AddRecordListener(std::function<void(int)> aListener) { return FRecord.Add(std::move(aListener)); }
  void RemoveListener(int aToken) {
    FReset.Remove(aToken);
    FRecord.Remove(aToken);
  }

protected:
  void NotifyReset() const { FReset.Fire(); }
  void NotifyRecord(int aRecord) const { FRecord.Fire(aRecord); }

private:
  Listeners<> FReset;
  Listeners<int> FRecord;
};

}  // namespace kivu::griddata
