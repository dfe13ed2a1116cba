#pragma once
// A data set held in memory: fields defined at run time and found without
// regard to case, rows appended, edited and posted through a current row,
// and found by Locate. It is a row source, so a DataSetPipeline prints it.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "reports/pipeline/pipeline.h"

namespace kivu::report {

class MemDataSet : public RowSource {
public:
  enum class TState { Browse, Insert, Edit };

  explicit MemDataSet(std::string aName);
  const std::string& Name() const { return FName; }

  // Fields come first: adding one to a set with rows raises EKIVUException.
  // A text field with a length keeps that many characters of a value.
  void AddField(std::string aName, FieldType aType, int aLength = 0);
  // -1 for a name the set does not have.
  int FieldIndex(std::string_view aName) const;

  // Fills in a new row's first values, as Append makes it.
  std::function<void(MemDataSet&)> OnNewRecord;

  TState State() const { return FState; }
  int RecordCount() const { return static_cast<int>(FRows.size()); }
  bool IsEmpty() const { return FRows.empty(); }
  // The current row's number from 1; 0 on an empty set.
  int RecNo() const { return FRows.empty() ? 0 : FCurrent + 1; }
  void SetRecNo(int aRecNo);
  void First();
  void Next();
  // Past the last row (also on an empty set).
  bool Eof() const { return FEof; }

  // A new last row, current and open for editing; Post keeps it.
  void Append();
  // The current row open for editing; nothing on an empty set.
  void Edit();
  void Post();
  // Drops a new row, or the edits of an edited one.
  void Cancel();
  // Removes the current row; the next one becomes current.
  void Delete();
  // Removes every row.
  void Clear();

  // The current row's value (its edits while it is open); null for an
  // unknown field or an empty set.
  Variant FieldValue(std::string_view aName) const;
  double AsFloat(std::string_view aName) const { return VarToFloatDef(FieldValue(aName), 0); }
  std::int64_t AsInteger(std::string_view aName) const { return VarToIntDef(FieldValue(aName), 0); }
  std::string AsString(std::string_view aName) const { return AssignVarStr(FieldValue(aName)); }
  bool AsBoolean(std::string_view aName) const;
  // Opens the current row for editing when it is not open. Raises
  // EKIVUException for an unknown field or an empty set.
  void SetFieldValue(std::string_view aName, const Variant& aValue);

  // Makes the first row whose fields ("A;B") hold the values current; false
  // (current row unchanged) when none does. Numbers compare as numbers,
  // texts exactly.
  bool Locate(std::string_view aFields, const std::vector<Variant>& aValues);

  std::vector<FieldDef> Columns() const override { return FFields; }
  int RowCount() const override { return RecordCount(); }
  Variant Value(int aRow, std::string_view aColumn) const override;

private:
  using Row = std::vector<Variant>;
  Variant Converted(const FieldDef& aField, const Variant& aValue) const;
  int CheckedField(std::string_view aName) const;
  const Row* CurrentRow() const;

  std::string FName;
  std::vector<FieldDef> FFields;
  std::vector<Row> FRows;
  Row FBuffer;
  int FCurrent = 0;
  bool FEof = true;
  TState FState = TState::Browse;
};

}  // namespace kivu::report
