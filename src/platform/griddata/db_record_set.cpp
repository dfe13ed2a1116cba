#include "platform/griddata/db_record_set.h"

#include <algorithm>
#include <stdexcept>

namespace kivu::griddata {

DBRecordSet::DBRecordSet(TDBDataSet& aDataSet) : FDataSet(aDataSet) {
  FDataSet.AddObserver(this);
  ReadRows();
}

DBRecordSet::~DBRecordSet() { FDataSet.RemoveObserver(this); }

std::string DBRecordSet::FieldName(int aField) const {
  return aField >= 0 && aField < FieldCount() ? FDataSet.Fields(aField).FieldName() : std::string();
}

Variant DBRecordSet::ToVariant(const TDataSetField& aField) {
  const TDataSetValue& value = aField.Value();
  if (std::holds_alternative<std::monostate>(value)) return Variant::Null();
  if (const auto* i = std::get_if<std::int64_t>(&value)) return Variant(*i);
  if (const auto* d = std::get_if<double>(&value)) {
    return aField.DataType() == TDBFieldKind::DateTime ? Variant::FromDate(*d) : Variant(*d);
  }
  return Variant(std::get<std::string>(value));
}

void DBRecordSet::Assign(TDataSetField& aField, const Variant& aValue) {
  switch (aValue.Kind()) {
    case Variant::vkEmpty:
    case Variant::vkNull: aField.Clear(); break;
    case Variant::vkBoolean: aField.SetAsBoolean(aValue.AsBoolean()); break;
    case Variant::vkInteger: aField.SetAsInteger(aValue.AsInteger()); break;
    case Variant::vkDouble: aField.SetAsFloat(aValue.AsDouble()); break;
    case Variant::vkCurrency: aField.SetAsFloat(aValue.AsCurrency().ToDouble()); break;
    case Variant::vkDate: aField.SetAsDateTime(aValue.AsDate()); break;
    case Variant::vkString: aField.SetAsString(aValue.AsString()); break;
  }
}

// Walks the rows once and comes back to the row that was current. The
// walk moves the data set, so its own notices are ignored meanwhile and the
// other observers hear only one data change at the end.
void DBRecordSet::ReadRows() {
  FRows.clear();
  if (!FDataSet.Active() || FDataSet.State() != dsBrowse) return;
  FReading = true;
  const int current = FDataSet.RecNo();
  FDataSet.DisableControls();
  try {
    for (int r = 0; r < FDataSet.RecordCount(); ++r) {
      FDataSet.MoveTo(r);
      std::vector<Variant> row;
      row.reserve(static_cast<size_t>(FDataSet.FieldCount()));
      for (int f = 0; f < FDataSet.FieldCount(); ++f) row.push_back(ToVariant(FDataSet.Fields(f)));
      FRows.push_back(std::move(row));
    }
    if (current >= 0) FDataSet.MoveTo(current);
  } catch (...) {
    FDataSet.EnableControls();
    FReading = false;
    throw;
  }
  FDataSet.EnableControls();
  FReading = false;
}

int DBRecordSet::RecordCount() const {
  return static_cast<int>(FRows.size()) + (FDataSet.State() == dsInsert ? 1 : 0);
}

int DBRecordSet::EditingRecord() const {
  if (FDataSet.State() == dsInsert) return FInsertAt;
  if (FDataSet.State() == dsEdit) return FDataSet.RecNo();
  return -1;
}

int DBRecordSet::StoredIndex(int aRecord) const {
  if (FDataSet.State() == dsInsert && aRecord > FInsertAt) return aRecord - 1;
  return aRecord;
}

Variant DBRecordSet::Value(int aRecord, int aField) const {
  if (aRecord < 0 || aRecord >= RecordCount() || aField < 0 || aField >= FieldCount()) return {};
  if (aRecord == EditingRecord()) return ToVariant(FDataSet.Fields(aField));
  const int stored = StoredIndex(aRecord);
  if (stored < 0 || stored >= static_cast<int>(FRows.size())) return {};
  const auto& row = FRows[static_cast<size_t>(stored)];
  return aField < static_cast<int>(row.size()) ? row[static_cast<size_t>(aField)] : Variant();
}

void DBRecordSet::SetValue(int aRecord, int aField, const Variant& aValue) {
  if (aField < 0 || aField >= FieldCount()) throw std::out_of_range("No field " + std::to_string(aField));
  if (aRecord != EditingRecord()) {
    if (aRecord < 0 || aRecord >= RecordCount()) throw std::out_of_range("No record " + std::to_string(aRecord));
    FDataSet.MoveTo(aRecord);  // posts a pending edit of another row
    FDataSet.Edit();
  }
  Assign(FDataSet.Fields(aField), aValue);
}

void DBRecordSet::InsertRecord(int aBefore) {
  if (FDataSet.State() != dsBrowse) FDataSet.Post();
  const int count = FDataSet.RecordCount();
  const int at = std::clamp(aBefore, 0, count);
  if (at >= count) {
    FInsertAt = count;
    FDataSet.Append();
  } else {
    FDataSet.MoveTo(at);
    FInsertAt = at;
    FDataSet.Insert();
  }
}

void DBRecordSet::DeleteRecord(int aRecord) {
  if (FDataSet.State() == dsInsert && aRecord == FInsertAt) {
    FDataSet.Cancel();
    return;
  }
  if (FDataSet.State() != dsBrowse) FDataSet.Post();
  if (aRecord < 0 || aRecord >= FDataSet.RecordCount()) return;
  FDataSet.MoveTo(aRecord);
  FDataSet.Delete();
}

void DBRecordSet::Post() { FDataSet.Post(); }
void DBRecordSet::Cancel() { FDataSet.Cancel(); }

void DBRecordSet::DataSetChanged(TDBDataSet& /*aDataSet*/) {
  if (FReading) return;
  ReadRows();
  NotifyReset();
}

void DBRecordSet::RecordChanged(TDBDataSet& /*aDataSet*/) {
  if (FReading) return;
  const int editing = EditingRecord();
  const int record = editing >= 0 ? editing : FDataSet.RecNo();
  // A posted edit: keep the stored copy of the row in step. (While a delete
  // is under way the counts differ and the rows are read again anyway.)
  if (editing < 0 && record >= 0 && FDataSet.RecordCount() == static_cast<int>(FRows.size())) {
    auto& row = FRows[static_cast<size_t>(record)];
    row.clear();
    for (int f = 0; f < FDataSet.FieldCount(); ++f) row.push_back(ToVariant(FDataSet.Fields(f)));
  }
  if (record >= 0) NotifyRecord(record);
}

void DBRecordSet::StateChanged(TDBDataSet& /*aDataSet*/) {
  if (FReading) return;
  const bool inserting = FDataSet.State() == dsInsert;
  if (inserting == FWasInserting) return;
  FWasInserting = inserting;
  if (inserting) {
    // An insert begun elsewhere shows at the end.
    if (FInsertAt < 0 || FInsertAt > static_cast<int>(FRows.size())) FInsertAt = static_cast<int>(FRows.size());
    NotifyReset();
    return;
  }
  FInsertAt = -1;
  if (FDataSet.RecordCount() > static_cast<int>(FRows.size())) {
    // Posted: the record stays where it showed; the data notice follows.
    ReadRows();
  } else {
    NotifyReset();  // cancelled: one record fewer
  }
}

}  // namespace kivu::griddata
