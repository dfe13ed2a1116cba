#include "reports/pipeline/mem_data_set.h"

#include <algorithm>

#include "shared/rtl/exceptions.h"
#include "shared/text_utils.h"

namespace kivu::report {

namespace {

// The first aCount characters of a UTF-8 text.
std::string FirstCharacters(const std::string& aText, int aCount) {
  int seen = 0;
  for (std::size_t i = 0; i < aText.size(); ++i) {
    if ((static_cast<unsigned char>(aText[i]) & 0xC0) == 0x80) continue;
    if (seen++ == aCount) return aText.substr(0, i);
  }
  return aText;
}

std::vector<std::string> SplitFields(std::string_view aFields) {
  std::vector<std::string> names;
  std::size_t start = 0;
  while (start <= aFields.size()) {
    const std::size_t end = std::min(aFields.find(';', start), aFields.size());
    names.push_back(Trim(aFields.substr(start, end - start)));
    start = end + 1;
  }
  return names;
}

bool SameValue(const Variant& a, const Variant& b) {
  if (a.IsNull() || a.IsEmpty() || b.IsNull() || b.IsEmpty()) return (a.IsNull() || a.IsEmpty()) == (b.IsNull() || b.IsEmpty());
  if (a.IsNumeric() && b.IsNumeric()) return a.ToDouble() == b.ToDouble();
  return a.ToString() == b.ToString();
}

}  // namespace

MemDataSet::MemDataSet(std::string aName) : FName(std::move(aName)) {}

void MemDataSet::AddField(std::string aName, FieldType aType, int aLength) {
  if (!FRows.empty() || FState != TState::Browse)
    throw EKIVUException("Fields cannot be added to \"" + FName + "\" while it holds rows.");
  FFields.push_back({std::move(aName), aType, aLength});
}

int MemDataSet::FieldIndex(std::string_view aName) const {
  for (std::size_t i = 0; i < FFields.size(); ++i)
    if (SameText(FFields[i].Name, aName)) return static_cast<int>(i);
  return -1;
}

int MemDataSet::CheckedField(std::string_view aName) const {
  const int index = FieldIndex(aName);
  if (index < 0) throw EKIVUException("Field \"" + std::string(aName) + "\" not found in \"" + FName + "\".");
  return index;
}

void MemDataSet::SetRecNo(int aRecNo) {
  if (FRows.empty()) return;
  Post();
  FCurrent = std::clamp(aRecNo - 1, 0, RecordCount() - 1);
  FEof = false;
}

void MemDataSet::First() {
  Post();
  FCurrent = 0;
  FEof = FRows.empty();
}

void MemDataSet::Next() {
  Post();
  if (FCurrent + 1 < RecordCount()) ++FCurrent;
  else FEof = true;
}

void MemDataSet::Append() {
  Post();
  FBuffer.assign(FFields.size(), Variant::Null());
  FRows.push_back(FBuffer);
  FCurrent = RecordCount() - 1;
  FEof = false;
  FState = TState::Insert;
  if (OnNewRecord) OnNewRecord(*this);
}

void MemDataSet::Edit() {
  if (FState != TState::Browse || FRows.empty()) return;
  FBuffer = FRows[static_cast<std::size_t>(FCurrent)];
  FState = TState::Edit;
}

void MemDataSet::Post() {
  if (FState == TState::Browse) return;
  FRows[static_cast<std::size_t>(FCurrent)] = std::move(FBuffer);
  FBuffer.clear();
  FState = TState::Browse;
}

void MemDataSet::Cancel() {
  if (FState == TState::Insert) {
    FRows.erase(FRows.begin() + FCurrent);
    FCurrent = std::max(0, std::min(FCurrent, RecordCount() - 1));
    FEof = FRows.empty();
  }
  FBuffer.clear();
  FState = TState::Browse;
}

void MemDataSet::Delete() {
  if (FState == TState::Insert) {
    Cancel();
    return;
  }
  FState = TState::Browse;
  FBuffer.clear();
  if (FRows.empty()) return;
  FRows.erase(FRows.begin() + FCurrent);
  if (FCurrent >= RecordCount()) FCurrent = std::max(0, RecordCount() - 1);
  FEof = FRows.empty();
}

void MemDataSet::Clear() {
  FState = TState::Browse;
  FBuffer.clear();
  FRows.clear();
  FCurrent = 0;
  FEof = true;
}

const MemDataSet::Row* MemDataSet::CurrentRow() const {
  if (FState != TState::Browse) return &FBuffer;
  return FRows.empty() ? nullptr : &FRows[static_cast<std::size_t>(FCurrent)];
}

Variant MemDataSet::FieldValue(std::string_view aName) const {
  const int index = FieldIndex(aName);
  const Row* row = CurrentRow();
  if (index < 0 || !row) return Variant::Null();
  return (*row)[static_cast<std::size_t>(index)];
}

bool MemDataSet::AsBoolean(std::string_view aName) const {
  const Variant value = FieldValue(aName);
  if (value.Kind() == Variant::vkBoolean) return value.AsBoolean();
  return value.IsNumeric() && value.ToDouble() != 0;
}

Variant MemDataSet::Converted(const FieldDef& aField, const Variant& aValue) const {
  if (aValue.IsNull() || aValue.IsEmpty()) return Variant::Null();
  switch (aField.Type) {
    case FieldType::Integer:
      return aValue.IsNumeric() ? Variant(static_cast<std::int64_t>(aValue.ToDouble())) : aValue;
    case FieldType::Double: return aValue.IsNumeric() ? Variant(aValue.ToDouble()) : aValue;
    case FieldType::Currency: return aValue.IsNumeric() ? Variant(Currency(aValue.ToDouble())) : aValue;
    case FieldType::Boolean:
      return aValue.Kind() == Variant::vkBoolean ? aValue
             : aValue.IsNumeric()                 ? Variant(aValue.ToDouble() != 0)
                                                  : aValue;
    case FieldType::DateTime: return aValue.IsNumeric() ? Variant::FromDate(aValue.ToDouble()) : aValue;
    case FieldType::String:
    case FieldType::Memo: {
      std::string text = aValue.Kind() == Variant::vkString ? aValue.AsString() : aValue.ToString();
      return aField.Length > 0 ? Variant(FirstCharacters(text, aField.Length)) : Variant(std::move(text));
    }
    case FieldType::Graphic: break;
  }
  return aValue;
}

void MemDataSet::SetFieldValue(std::string_view aName, const Variant& aValue) {
  const int index = CheckedField(aName);
  if (FRows.empty()) throw EKIVUException("\"" + FName + "\" has no row to write to.");
  Edit();
  FBuffer[static_cast<std::size_t>(index)] = Converted(FFields[static_cast<std::size_t>(index)], aValue);
}

bool MemDataSet::Locate(std::string_view aFields, const std::vector<Variant>& aValues) {
  std::vector<int> indexes;
  for (const std::string& name : SplitFields(aFields)) indexes.push_back(CheckedField(name));
  if (indexes.size() != aValues.size())
    throw EKIVUException("Locate on \"" + FName + "\" needs one value per field.");
  Post();
  for (std::size_t r = 0; r < FRows.size(); ++r) {
    bool match = true;
    for (std::size_t f = 0; f < indexes.size() && match; ++f)
      match = SameValue(FRows[r][static_cast<std::size_t>(indexes[f])], aValues[f]);
    if (match) {
      FCurrent = static_cast<int>(r);
      FEof = false;
      return true;
    }
  }
  return false;
}

Variant MemDataSet::Value(int aRow, std::string_view aColumn) const {
  const int index = FieldIndex(aColumn);
  if (aRow < 0 || aRow >= RecordCount() || index < 0) return Variant::Null();
  if (aRow == FCurrent && FState != TState::Browse) return FBuffer[static_cast<std::size_t>(index)];
  return FRows[static_cast<std::size_t>(aRow)][static_cast<std::size_t>(index)];
}

}  // namespace kivu::report
