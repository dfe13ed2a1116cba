#pragma once
// Report pipelines: the rows and field values a template reads. Plain C++ so
// the report data modules that implement them carry no Qt.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shared/variant.h"

namespace kivu::report {

enum class FieldType { String, Memo, Integer, Double, Currency, Boolean, DateTime, Graphic };

struct FieldDef {
  std::string Name;
  FieldType Type = FieldType::String;
  int Length = 0;  // characters of a text field; 0 when not given
};

// A picture handed out by a picture field: encoded image bytes (PNG, JPEG)
// or a recorded drawing (the serialised form of a QPicture).
struct FieldPicture {
  enum class TKind { None, Bitmap, Metafile };
  TKind Kind = TKind::None;
  std::string Data;
  bool Empty() const { return Kind == TKind::None || Data.empty(); }
};

// "As often as needed": the module stops the pipeline itself.
inline constexpr int kUnboundedRecordCount = 99999999;

class Pipeline {
public:
  explicit Pipeline(std::string aName);
  virtual ~Pipeline();
  Pipeline(const Pipeline&) = delete;
  Pipeline& operator=(const Pipeline&) = delete;

  // The component name, and the user name templates find it by (the
  // component name unless set); looked up without regard to case.
  const std::string& Name() const { return FName; }
  const std::string& UserName() const { return FUserName; }
  void SetUserName(std::string aUserName) { FUserName = std::move(aUserName); }

  // Declared fields, and fields added at run time; one list.
  const std::vector<FieldDef>& Fields() const { return FFields; }
  void AddField(FieldDef aField);
  const FieldDef* FindField(std::string_view aName) const;

  // Records: 0 hides the pipeline's bands, kUnboundedRecordCount reads on
  // until AtEnd says so.
  virtual int RecordCount() const { return FRecordCount; }
  void SetRecordCount(int aCount) { FRecordCount = aCount < 0 ? 0 : aCount; }
  int RecordIndex() const { return FRecordIndex; }
  void SetRecordIndex(int aIndex) { FRecordIndex = aIndex; }
  void First() { FRecordIndex = 0; }
  // True when aIndex is past the last record.
  virtual bool AtEnd(int aIndex) const { return aIndex >= RecordCount(); }
  bool Unbounded() const { return RecordCount() >= kUnboundedRecordCount; }

  // A pipeline without records does not print its detail bands at all.
  bool SkipWhenNoRecords = true;

  // Values of the current record. Null is distinct from an empty text.
  virtual Variant GetFieldValue(std::string_view aField) = 0;
  virtual FieldPicture GetFieldAsPicture(std::string_view aField) { (void)aField; return {}; }

  // Master-detail: the detail's records for a master record are those whose
  // key field equals the master's field of the same name.
  void SetMaster(Pipeline* aMaster, std::string aKeyField);
  // The same link where the master names its key otherwise: the detail's
  // aKeyField is matched against the master's aMasterField.
  void SetMaster(Pipeline* aMaster, std::string aKeyField, std::string aMasterField);
  // A detail that simply reads its master's current record number.
  void FollowMaster(Pipeline* aMaster);
  Pipeline* Master() const { return FMaster; }
  const std::string& MasterKeyField() const { return FMasterKeyField; }
  // The master's field the key is read from (the key field's own name
  // unless the link names another).
  const std::string& MasterLinkField() const { return FMasterLinkField.empty() ? FMasterKeyField : FMasterLinkField; }
  bool FollowsMasterRecord() const { return FMaster && FMasterKeyField.empty(); }
  // Prints the master record even when it has no detail records.
  bool PrintMasterWithoutDetail = false;

private:
  std::string FName;
  std::string FUserName;
  std::vector<FieldDef> FFields;
  int FRecordCount = 0;
  int FRecordIndex = 0;
  Pipeline* FMaster = nullptr;
  std::string FMasterKeyField;
  std::string FMasterLinkField;
};

// A just-in-time pipeline: the module answers each value as it is read.
class JitPipeline : public Pipeline {
public:
  using Pipeline::Pipeline;
  std::function<Variant(JitPipeline&, std::string_view)> OnGetFieldValue;
  std::function<FieldPicture(JitPipeline&, std::string_view)> OnGetFieldAsPicture;
  // Optional end test for an unbounded pipeline (record index → no more).
  std::function<bool(int)> OnCheckEOF;

  Variant GetFieldValue(std::string_view aField) override;
  FieldPicture GetFieldAsPicture(std::string_view aField) override;
  bool AtEnd(int aIndex) const override;
};

// Rows a data-set pipeline reads: editable data sets and memory tables.
class RowSource {
public:
  virtual ~RowSource() = default;
  virtual std::vector<FieldDef> Columns() const = 0;
  virtual int RowCount() const = 0;
  // Null for an unknown column.
  virtual Variant Value(int aRow, std::string_view aColumn) const = 0;
};

// A table in memory: the row source until the editable data sets serve.
class MemoryRowSource : public RowSource {
public:
  explicit MemoryRowSource(std::vector<FieldDef> aColumns) : FColumns(std::move(aColumns)) {}
  void AddRow(std::vector<Variant> aValues);
  std::vector<FieldDef> Columns() const override { return FColumns; }
  int RowCount() const override { return static_cast<int>(FRows.size()); }
  Variant Value(int aRow, std::string_view aColumn) const override;

private:
  std::vector<FieldDef> FColumns;
  std::vector<std::vector<Variant>> FRows;
};

// A pipeline over a row source: its columns plus RecId, the record number
// counting from 1.
class DataSetPipeline : public Pipeline {
public:
  DataSetPipeline(std::string aName, const RowSource& aSource);
  int RecordCount() const override { return FSource->RowCount(); }
  Variant GetFieldValue(std::string_view aField) override;

private:
  const RowSource* FSource;
};

// What a data module offers templates: pipelines and their fields.
struct PipelineDecl {
  std::string Name;
  std::vector<FieldDef> Fields;
};
using PipelineDecls = std::vector<PipelineDecl>;

// The pipelines of one run, found by user name without regard to case.
class PipelineSet {
public:
  void Add(Pipeline& aPipeline);
  Pipeline* Find(std::string_view aName) const;
  const std::vector<Pipeline*>& Items() const { return FItems; }

private:
  std::vector<Pipeline*> FItems;
};

}  // namespace kivu::report
