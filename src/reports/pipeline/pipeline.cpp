#include "reports/pipeline/pipeline.h"

#include <stdexcept>

#include "shared/text_utils.h"

namespace kivu::report {

Pipeline::Pipeline(std::string aName) : FName(std::move(aName)), FUserName(FName) {}
Pipeline::~Pipeline() = default;

void Pipeline::AddField(FieldDef aField) {
  for (auto& field : FFields) {
    if (SameText(field.Name, aField.Name)) {
      field = std::move(aField);
      return;
    }
  }
  FFields.push_back(std::move(aField));
}

const FieldDef* Pipeline::FindField(std::string_view aName) const {
  for (const auto& field : FFields)
    if (SameText(field.Name, aName)) return &field;
  return nullptr;
}

void Pipeline::SetMaster(Pipeline* aMaster, std::string aKeyField) {
  FMaster = aMaster;
  FMasterKeyField = aMaster ? std::move(aKeyField) : std::string();
  FMasterLinkField.clear();
}

void Pipeline::SetMaster(Pipeline* aMaster, std::string aKeyField, std::string aMasterField) {
  SetMaster(aMaster, std::move(aKeyField));
  if (aMaster) FMasterLinkField = std::move(aMasterField);
}

void Pipeline::FollowMaster(Pipeline* aMaster) {
  FMaster = aMaster;
  FMasterKeyField.clear();
  FMasterLinkField.clear();
}

Variant JitPipeline::GetFieldValue(std::string_view aField) {
  return OnGetFieldValue ? OnGetFieldValue(*this, aField) : Variant::Null();
}

FieldPicture JitPipeline::GetFieldAsPicture(std::string_view aField) {
  return OnGetFieldAsPicture ? OnGetFieldAsPicture(*this, aField) : FieldPicture{};
}

bool JitPipeline::AtEnd(int aIndex) const {
  if (aIndex >= RecordCount()) return true;
  return OnCheckEOF && OnCheckEOF(aIndex);
}

void MemoryRowSource::AddRow(std::vector<Variant> aValues) {
  aValues.resize(FColumns.size(), Variant::Null());
  FRows.push_back(std::move(aValues));
}

Variant MemoryRowSource::Value(int aRow, std::string_view aColumn) const {
  if (aRow < 0 || aRow >= RowCount()) return Variant::Null();
  for (std::size_t i = 0; i < FColumns.size(); ++i)
    if (SameText(FColumns[i].Name, aColumn)) return FRows[static_cast<std::size_t>(aRow)][i];
  return Variant::Null();
}

DataSetPipeline::DataSetPipeline(std::string aName, const RowSource& aSource)
    : Pipeline(std::move(aName)), FSource(&aSource) {
  AddField({"RecId", FieldType::Integer});
  for (auto& column : aSource.Columns()) AddField(column);
}

Variant DataSetPipeline::GetFieldValue(std::string_view aField) {
  if (SameText(aField, "RecId")) return Variant(RecordIndex() + 1);
  return FSource->Value(RecordIndex(), aField);
}

void PipelineSet::Add(Pipeline& aPipeline) {
  for (auto*& item : FItems) {
    if (SameText(item->UserName(), aPipeline.UserName())) {
      item = &aPipeline;
      return;
    }
  }
  FItems.push_back(&aPipeline);
}

Pipeline* PipelineSet::Find(std::string_view aName) const {
  for (auto* item : FItems)
    if (SameText(item->UserName(), aName)) return item;
  return nullptr;
}

}  // namespace kivu::report
