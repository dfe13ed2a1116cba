#pragma once
// One value of a web-service message, as the codec carries it: a typed tree
// of texts, numbers, enumerated values, binary blocks, structs and arrays.
// Texts are held as UTF-8 here; the codec turns them into Windows-1252 on
// the wire. Boolean travels as the enumeration "Boolean" (False, True).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "shared/rtl/datetime.h"

namespace kivu {

enum class TWireKind : std::uint8_t {
  wkNil = 0,
  wkText = 1,
  wkDateTime = 2,
  wkDouble = 3,
  wkInt32 = 4,
  wkInt64 = 5,
  wkEnum = 6,
  wkBinary = 7,
  wkStruct = 8,
  wkArray = 9,
};

struct TWireValue;
using TWireField = std::pair<std::string, TWireValue>;

struct TWireValue {
  TWireKind Kind = TWireKind::wkNil;
  std::string Text;      // wkText; the member name of wkEnum; the bytes of wkBinary
  std::string TypeName;  // wkEnum, wkStruct, wkArray
  double Float = 0;      // wkDateTime, wkDouble
  std::int64_t Int = 0;  // wkInt32, wkInt64
  std::vector<TWireField> Fields;  // wkStruct, in wire order
  std::vector<TWireValue> Items;   // wkArray

  bool IsNil() const { return Kind == TWireKind::wkNil; }
  bool operator==(const TWireValue&) const = default;
};

TWireValue WireNil();
TWireValue WireText(const std::string& aText);
TWireValue WireDateTime(TDateTime aValue);
TWireValue WireDouble(double aValue);
TWireValue WireInt32(std::int32_t aValue);
TWireValue WireInt64(std::int64_t aValue);
TWireValue WireBoolean(bool aValue);
TWireValue WireEnum(const std::string& aTypeName, const std::string& aMember);
TWireValue WireBinary(const std::string& aBytes);

// The library type names of the simple values.
inline constexpr const char* kTypeAnsiString = "ROAnsiString";
inline constexpr const char* kTypeDateTime = "DateTime";
inline constexpr const char* kTypeDouble = "Double";
inline constexpr const char* kTypeInteger = "Integer";
inline constexpr const char* kTypeInt64 = "Int64";
inline constexpr const char* kTypeBoolean = "Boolean";
inline constexpr const char* kTypeBinary = "Binary";

// Readers of a value of the expected kind; EROCodecError otherwise, naming
// the value.
const std::string& WireAsText(const TWireValue& aValue, const std::string& aName);
TDateTime WireAsDateTime(const TWireValue& aValue, const std::string& aName);
double WireAsDouble(const TWireValue& aValue, const std::string& aName);
std::int32_t WireAsInt32(const TWireValue& aValue, const std::string& aName);
std::int64_t WireAsInt64(const TWireValue& aValue, const std::string& aName);
bool WireAsBoolean(const TWireValue& aValue, const std::string& aName);

}  // namespace kivu
