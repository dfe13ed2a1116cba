#pragma once
// The base of the library's record classes. A record holds one value per
// field of its declaration (inherited fields first), reads and writes them
// through a serializer, and travels as a struct whose fields stand in wire
// order. Binary fields are nil until their property is read or set.
#include <cstdint>
#include <memory>
#include <string>

#include "settings/web/service_decls.h"
#include "settings/web/wire_value.h"

namespace kivu {

// What a record is written to or read from. A serializer that asks for
// strict order is told each class of the record before its own fields and
// gets the fields in declared order; any other gets them in wire order.
class TROSerializer {
public:
  virtual ~TROSerializer() = default;
  virtual bool StrictOrder() const = 0;
  virtual void ChangeClass(const std::string& /*aClassName*/) {}
  virtual void Write(const std::string& aName, const std::string& aType, const TWireValue& aValue) = 0;
  virtual TWireValue Read(const std::string& aName, const std::string& aType) = 0;
};

class TROComplexType {
public:
  // The record declaration of the name (EROCodecError when none exists).
  explicit TROComplexType(const std::string& aRecordName);
  virtual ~TROComplexType() = default;
  TROComplexType(const TROComplexType&) = delete;
  TROComplexType& operator=(const TROComplexType&) = delete;

  const TRecordDecl& Decl() const { return *FDecl; }
  const std::string& ClassName() const { return FDecl->Name; }

  // Copies every field this record's class shares with the source: a source
  // of the same class or of a class derived from it gives all fields, a
  // source of the base class those declared by the base.
  virtual void Assign(const TROComplexType& aSource);

  void WriteComplex(TROSerializer& aSerializer) const;
  void ReadComplex(TROSerializer& aSerializer);

  // The struct of the binary message, and back (EROCodecError when the
  // struct is not of this record's type and fields).
  TWireValue ToWire() const;
  void FromWire(const TWireValue& aValue);

  // By field name (for the generic code paths); EROCodecError for a name the
  // record does not have.
  const TWireValue& FieldValue(const std::string& aField) const;
  void SetFieldValue(const std::string& aField, const TWireValue& aValue);

protected:
  std::string GetText(int aIndex) const;
  void SetText(int aIndex, const std::string& aValue);
  TDateTime GetDateTime(int aIndex) const;
  void SetDateTime(int aIndex, TDateTime aValue);
  double GetDouble(int aIndex) const;
  void SetDouble(int aIndex, double aValue);
  std::int32_t GetInt32(int aIndex) const;
  void SetInt32(int aIndex, std::int32_t aValue);
  std::int64_t GetInt64(int aIndex) const;
  void SetInt64(int aIndex, std::int64_t aValue);
  bool GetBoolean(int aIndex) const;
  void SetBoolean(int aIndex, bool aValue);
  int GetEnum(int aIndex) const;
  void SetEnum(int aIndex, int aOrdinal);
  // The stream of a binary field, created empty on first use.
  std::string& BinaryStream(int aIndex);
  bool HasBinary(int aIndex) const { return FValues[aIndex].Kind == TWireKind::wkBinary; }
  void SetBinaryNil(int aIndex) { FValues[aIndex] = WireNil(); }

private:
  int IndexOf(const std::string& aField) const;
  static TWireValue DefaultValue(const std::string& aType);

  const TRecordDecl* FDecl;
  std::vector<TWireValue> FValues;
};

// A new record of the class name (the registered record classes).
std::unique_ptr<TROComplexType> CreateRecordOfClass(const std::string& aClassName);

}  // namespace kivu

// Accessors of a field at its declared index.
#define KIVU_RO_TEXT(aIndex, aName)                                         \
  std::string aName() const { return GetText(aIndex); }                     \
  void Set##aName(const std::string& aValue) { SetText(aIndex, aValue); }
#define KIVU_RO_DATETIME(aIndex, aName)                                     \
  ::kivu::TDateTime aName() const { return GetDateTime(aIndex); }           \
  void Set##aName(::kivu::TDateTime aValue) { SetDateTime(aIndex, aValue); }
#define KIVU_RO_DOUBLE(aIndex, aName)                                       \
  double aName() const { return GetDouble(aIndex); }                        \
  void Set##aName(double aValue) { SetDouble(aIndex, aValue); }
#define KIVU_RO_INT32(aIndex, aName)                                        \
  std::int32_t aName() const { return GetInt32(aIndex); }                   \
  void Set##aName(std::int32_t aValue) { SetInt32(aIndex, aValue); }
#define KIVU_RO_INT64(aIndex, aName)                                        \
  std::int64_t aName() const { return GetInt64(aIndex); }                   \
  void Set##aName(std::int64_t aValue) { SetInt64(aIndex, aValue); }
#define KIVU_RO_BOOLEAN(aIndex, aName)                                      \
  bool aName() const { return GetBoolean(aIndex); }                         \
  void Set##aName(bool aValue) { SetBoolean(aIndex, aValue); }
#define KIVU_RO_ENUM(aIndex, aType, aName)                                  \
  aType aName() const { return static_cast<aType>(GetEnum(aIndex)); }       \
  void Set##aName(aType aValue) { SetEnum(aIndex, static_cast<int>(aValue)); }
#define KIVU_RO_BINARY(aIndex, aName)                                       \
  std::string& aName() { return BinaryStream(aIndex); }                     \
  bool Has##aName() const { return HasBinary(aIndex); }                     \
  void Set##aName##Nil() { SetBinaryNil(aIndex); }
