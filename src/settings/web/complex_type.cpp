#include "settings/web/complex_type.h"

#include "settings/web/type_registry.h"
#include "settings/web/web_errors.h"

namespace kivu {

namespace {

const TRecordDecl& DeclOf(const std::string& aRecordName) {
  const TRecordDecl* decl = FindRecordDecl(aRecordName);
  if (!decl) throw EROCodecError("The record type " + aRecordName + " is not declared.");
  return *decl;
}

}  // namespace

TROComplexType::TROComplexType(const std::string& aRecordName) : FDecl(&DeclOf(aRecordName)) {
  FValues.reserve(FDecl->Fields.size());
  for (const TFieldDecl& f : FDecl->Fields) FValues.push_back(DefaultValue(f.Type));
}

TWireValue TROComplexType::DefaultValue(const std::string& aType) {
  if (aType == kTypeAnsiString) return WireText("");
  if (aType == kTypeDateTime) return WireDateTime(0);
  if (aType == kTypeDouble) return WireDouble(0);
  if (aType == kTypeInteger) return WireInt32(0);
  if (aType == kTypeInt64) return WireInt64(0);
  if (aType == kTypeBoolean) return WireBoolean(false);
  if (const TEnumTypeInfo* info = FindEnumDecl(aType)) return WireEnum(aType, std::string(info->NameOf(info->Low())));
  return WireNil();  // Binary: no stream yet
}

void TROComplexType::Assign(const TROComplexType& aSource) {
  if (&aSource == this) return;
  for (std::size_t i = 0; i < FDecl->Fields.size(); ++i) {
    const TFieldDecl& field = FDecl->Fields[i];
    if (!aSource.Decl().IsA(field.DeclaredBy)) continue;
    FValues[i] = aSource.FValues[aSource.IndexOf(field.Name)];
  }
}

void TROComplexType::WriteComplex(TROSerializer& aSerializer) const {
  if (!aSerializer.StrictOrder()) {
    for (int i : FDecl->WireOrder) aSerializer.Write(FDecl->Fields[i].Name, FDecl->Fields[i].Type, FValues[i]);
    return;
  }
  // Declared order, each class announced before the fields it declares.
  std::string current;
  for (std::size_t i = 0; i < FDecl->Fields.size(); ++i) {
    const TFieldDecl& f = FDecl->Fields[i];
    if (f.DeclaredBy != current) {
      current = f.DeclaredBy;
      aSerializer.ChangeClass(current);
    }
    aSerializer.Write(f.Name, f.Type, FValues[i]);
  }
}

void TROComplexType::ReadComplex(TROSerializer& aSerializer) {
  std::vector<TWireValue> values = FValues;
  const auto read = [&](int i) {
    const TFieldDecl& f = FDecl->Fields[i];
    TWireValue v = aSerializer.Read(f.Name, f.Type);
    CheckWireValue(f.Type, v, f.Name);
    values[i] = std::move(v);
  };
  if (aSerializer.StrictOrder())
    for (int i = 0; i < static_cast<int>(FDecl->Fields.size()); ++i) read(i);
  else
    for (int i : FDecl->WireOrder) read(i);
  FValues = std::move(values);
}

TWireValue TROComplexType::ToWire() const {
  TWireValue v;
  v.Kind = TWireKind::wkStruct;
  v.TypeName = FDecl->Name;
  for (int i : FDecl->WireOrder) v.Fields.emplace_back(FDecl->Fields[i].Name, FValues[i]);
  return v;
}

void TROComplexType::FromWire(const TWireValue& aValue) {
  if (aValue.IsNil()) throw EROCodecError("The reply holds no " + FDecl->Name + ".");
  CheckWireValue(FDecl->Name, aValue, FDecl->Name);
  for (std::size_t i = 0; i < FDecl->WireOrder.size(); ++i) FValues[FDecl->WireOrder[i]] = aValue.Fields[i].second;
}

int TROComplexType::IndexOf(const std::string& aField) const {
  for (std::size_t i = 0; i < FDecl->Fields.size(); ++i)
    if (FDecl->Fields[i].Name == aField) return static_cast<int>(i);
  throw EROCodecError("The record " + FDecl->Name + " has no field " + aField + ".");
}

const TWireValue& TROComplexType::FieldValue(const std::string& aField) const { return FValues[IndexOf(aField)]; }

void TROComplexType::SetFieldValue(const std::string& aField, const TWireValue& aValue) {
  const int i = IndexOf(aField);
  CheckWireValue(FDecl->Fields[i].Type, aValue, aField);
  FValues[i] = aValue;
}

std::string TROComplexType::GetText(int aIndex) const { return FValues[aIndex].Text; }
void TROComplexType::SetText(int aIndex, const std::string& aValue) { FValues[aIndex] = WireText(aValue); }
TDateTime TROComplexType::GetDateTime(int aIndex) const { return FValues[aIndex].Float; }
void TROComplexType::SetDateTime(int aIndex, TDateTime aValue) { FValues[aIndex] = WireDateTime(aValue); }
double TROComplexType::GetDouble(int aIndex) const { return FValues[aIndex].Float; }
void TROComplexType::SetDouble(int aIndex, double aValue) { FValues[aIndex] = WireDouble(aValue); }
std::int32_t TROComplexType::GetInt32(int aIndex) const { return static_cast<std::int32_t>(FValues[aIndex].Int); }
void TROComplexType::SetInt32(int aIndex, std::int32_t aValue) { FValues[aIndex] = WireInt32(aValue); }
std::int64_t TROComplexType::GetInt64(int aIndex) const { return FValues[aIndex].Int; }
void TROComplexType::SetInt64(int aIndex, std::int64_t aValue) { FValues[aIndex] = WireInt64(aValue); }
bool TROComplexType::GetBoolean(int aIndex) const { return FValues[aIndex].Text == "True"; }
void TROComplexType::SetBoolean(int aIndex, bool aValue) { FValues[aIndex] = WireBoolean(aValue); }

int TROComplexType::GetEnum(int aIndex) const {
  const std::string& type = FDecl->Fields[aIndex].Type;
  const TEnumTypeInfo* info = FindEnumDecl(type);
  int ordinal = 0;
  if (info && info->FindName(FValues[aIndex].Text, ordinal)) return ordinal;
  return info ? info->DefaultOrdinal : 0;
}

void TROComplexType::SetEnum(int aIndex, int aOrdinal) {
  const std::string& type = FDecl->Fields[aIndex].Type;
  const TEnumTypeInfo* info = FindEnumDecl(type);
  if (!info || !info->InRange(aOrdinal)) throw EROCodecError("The value is no member of " + type + ".");
  FValues[aIndex] = WireEnum(type, std::string(info->NameOf(aOrdinal)));
}

std::string& TROComplexType::BinaryStream(int aIndex) {
  if (FValues[aIndex].Kind != TWireKind::wkBinary) FValues[aIndex] = WireBinary("");
  return FValues[aIndex].Text;
}

std::unique_ptr<TROComplexType> CreateRecordOfClass(const std::string& aClassName) {
  return ROTypeRegistry().CreateRecord(aClassName);
}

}  // namespace kivu
