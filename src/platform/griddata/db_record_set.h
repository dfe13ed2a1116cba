#pragma once
// The records of a database data set as a grid sees them. A data set has
// one current row only, so the rows are read once whenever the set reports
// new data (opened, refreshed, a row posted or deleted) and kept here; the
// row being edited or inserted is read from the data set's own buffer.
// Writes always go through the data set: a value moves it to the row, puts
// it into edit state and sets the field; Post writes the row.
#include <vector>

#include "db/access/db_dataset.h"
#include "platform/griddata/grid_record_set.h"

namespace kivu::griddata {

class DBRecordSet : public GridRecordSet, private IDataSetObserver {
public:
  explicit DBRecordSet(TDBDataSet& aDataSet);
  ~DBRecordSet() override;
  DBRecordSet(const DBRecordSet&) = delete;
  DBRecordSet& operator=(const DBRecordSet&) = delete;

  TDBDataSet& DataSet() const { return FDataSet; }

  int FieldCount() const override { return FDataSet.FieldCount(); }
  std::string FieldName(int aField) const override;
  int RecordCount() const override;
  Variant Value(int aRecord, int aField) const override;
  void SetValue(int aRecord, int aField, const Variant& aValue) override;
  void InsertRecord(int aBefore) override;
  void DeleteRecord(int aRecord) override;
  void Post() override;
  void Cancel() override;
  int EditingRecord() const override;

  static Variant ToVariant(const TDataSetField& aField);
  static void Assign(TDataSetField& aField, const Variant& aValue);

private:
  void DataSetChanged(TDBDataSet& aDataSet) override;
  void RecordChanged(TDBDataSet& aDataSet) override;
  void StateChanged(TDBDataSet& aDataSet) override;
  void ReadRows();
  int StoredIndex(int aRecord) const;

  TDBDataSet& FDataSet;
  std::vector<std::vector<Variant>> FRows;
  int FInsertAt = -1;  // where the record being inserted shows
  bool FReading = false;
  bool FWasInserting = false;
};

}  // namespace kivu::griddata
