#pragma once
// Data-aware editors: a FieldLink shows one field of a data set's current
// row in an editor and writes the editor's value back. Input pages never
// post rows, so a value is written only when it differs from the stored one
// (floating and currency values within 0.0001); an unchanged value leaves the
// data set in browse state.
//
// FieldDataSet is what a link needs of a data set; MemDataSet is an
// in-memory one (tests, and pages whose rows live only in memory).
#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <vector>

namespace kivu::kui {

enum class DataSetState { Inactive, Browse, Edit, Insert };

class FieldDataSet {
public:
  virtual ~FieldDataSet() = default;
  virtual QStringList fieldNames() const = 0;
  // The field's index, found without regard to case; -1 when none.
  int findField(const QString& aName) const;
  // Raises the program's exception naming the field when there is none.
  int fieldIndex(const QString& aName) const;
  virtual QVariant value(int aField) const = 0;
  // Puts the data set into edit state (from browse) and stores the value.
  virtual void setValue(int aField, const QVariant& aValue) = 0;
  virtual DataSetState state() const = 0;
};

class MemDataSet : public FieldDataSet {
public:
  explicit MemDataSet(const QStringList& aFields);
  QStringList fieldNames() const override { return FFields; }
  QVariant value(int aField) const override;
  void setValue(int aField, const QVariant& aValue) override;
  DataSetState state() const override { return FState; }
  // Loads a row as stored (the data set stays in browse state).
  void load(const std::vector<QVariant>& aRow);
  void post() { FState = DataSetState::Browse; }
  int writes() const { return FWrites; }

private:
  QStringList FFields;
  std::vector<QVariant> FRow;
  DataSetState FState = DataSetState::Browse;
  int FWrites = 0;
};

// Writes the value unless it equals the stored one; true when it wrote.
bool WriteIfDiffers(FieldDataSet& aDataSet, const QString& aField, const QVariant& aValue);
// Blob fields as text (UTF-8).
QString BlobText(const FieldDataSet& aDataSet, const QString& aField);
bool WriteBlobText(FieldDataSet& aDataSet, const QString& aField, const QString& aText);

class FieldLink {
public:
  // The editor: CurrencyEdit, SpinEdit, DateEdit, QCheckBox or any QLineEdit.
  FieldLink(QWidget* aEditor, FieldDataSet* aDataSet, const QString& aField);
  void rebind(FieldDataSet* aDataSet, const QString& aField);
  const QString& field() const { return FField; }
  // Shows the field's value in the editor.
  void load();
  // Writes the editor's value when it differs; true when it wrote.
  bool store();
  QVariant editorValue() const;

private:
  QPointer<QWidget> FEditor;
  FieldDataSet* FDataSet;
  QString FField;
};

}  // namespace kivu::kui
