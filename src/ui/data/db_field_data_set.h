#pragma once
// The client database's editable data set as the data set of data-aware
// editors: field values cross as QVariants (integers, floating values and
// day numbers, texts, blobs as bytes), writing a value puts the data set
// into edit state, and flag columns ("T"/"F") read and write as Booleans.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

#include "db/access/db_dataset.h"
#include "ui/framework/field_link.h"

namespace kivu::kui {

class DBFieldDataSet : public FieldDataSet, private IDataSetObserver {
public:
  explicit DBFieldDataSet(TDBDataSet& aDataSet);
  ~DBFieldDataSet() override;
  DBFieldDataSet(const DBFieldDataSet&) = delete;
  DBFieldDataSet& operator=(const DBFieldDataSet&) = delete;

  TDBDataSet& dataSet() const { return *FDataSet; }
  // Text columns that hold the flag texts "T" and "F" (a check box's field).
  void setFlagFields(const QStringList& aNames) { FFlagFields = aNames; }
  bool isFlagField(int aField) const;

  QStringList fieldNames() const override;
  QVariant value(int aField) const override;
  void setValue(int aField, const QVariant& aValue) override;
  DataSetState state() const override;

  // Called when the data set opens, closes, moves to another row or a value
  // changes, so the page can reload its editors.
  void setOnChanged(std::function<void()> aHandler) { FOnChanged = std::move(aHandler); }

private:
  void DataSetChanged(TDBDataSet&) override { Changed(); }
  void RecordChanged(TDBDataSet&) override { Changed(); }
  void Changed() {
    if (FOnChanged) FOnChanged();
  }
  TDataSetField& field(int aField) const;

  TDBDataSet* FDataSet;
  QStringList FFlagFields;
  std::function<void()> FOnChanged;
};

}  // namespace kivu::kui
