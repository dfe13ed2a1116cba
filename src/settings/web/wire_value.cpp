#include "settings/web/wire_value.h"

#include "settings/web/web_errors.h"

namespace kivu {

namespace {

TWireValue Make(TWireKind aKind) {
  TWireValue v;
  v.Kind = aKind;
  return v;
}

void Expect(const TWireValue& aValue, TWireKind aKind, const std::string& aName) {
  if (aValue.Kind != aKind) throw EROCodecError("The reply holds a value of the wrong type for \"" + aName + "\".");
}

}  // namespace

TWireValue WireNil() { return TWireValue(); }

TWireValue WireText(const std::string& aText) {
  TWireValue v = Make(TWireKind::wkText);
  v.Text = aText;
  return v;
}

TWireValue WireDateTime(TDateTime aValue) {
  TWireValue v = Make(TWireKind::wkDateTime);
  v.Float = aValue;
  return v;
}

TWireValue WireDouble(double aValue) {
  TWireValue v = Make(TWireKind::wkDouble);
  v.Float = aValue;
  return v;
}

TWireValue WireInt32(std::int32_t aValue) {
  TWireValue v = Make(TWireKind::wkInt32);
  v.Int = aValue;
  return v;
}

TWireValue WireInt64(std::int64_t aValue) {
  TWireValue v = Make(TWireKind::wkInt64);
  v.Int = aValue;
  return v;
}

TWireValue WireBoolean(bool aValue) { return WireEnum(kTypeBoolean, aValue ? "True" : "False"); }

TWireValue WireEnum(const std::string& aTypeName, const std::string& aMember) {
  TWireValue v = Make(TWireKind::wkEnum);
  v.TypeName = aTypeName;
  v.Text = aMember;
  return v;
}

TWireValue WireBinary(const std::string& aBytes) {
  TWireValue v = Make(TWireKind::wkBinary);
  v.Text = aBytes;
  return v;
}

const std::string& WireAsText(const TWireValue& aValue, const std::string& aName) {
  Expect(aValue, TWireKind::wkText, aName);
  return aValue.Text;
}

TDateTime WireAsDateTime(const TWireValue& aValue, const std::string& aName) {
  Expect(aValue, TWireKind::wkDateTime, aName);
  return aValue.Float;
}

double WireAsDouble(const TWireValue& aValue, const std::string& aName) {
  Expect(aValue, TWireKind::wkDouble, aName);
  return aValue.Float;
}

std::int32_t WireAsInt32(const TWireValue& aValue, const std::string& aName) {
  Expect(aValue, TWireKind::wkInt32, aName);
  return static_cast<std::int32_t>(aValue.Int);
}

std::int64_t WireAsInt64(const TWireValue& aValue, const std::string& aName) {
  Expect(aValue, TWireKind::wkInt64, aName);
  return aValue.Int;
}

bool WireAsBoolean(const TWireValue& aValue, const std::string& aName) {
  Expect(aValue, TWireKind::wkEnum, aName);
  if (aValue.TypeName != kTypeBoolean || (aValue.Text != "True" && aValue.Text != "False"))
    throw EROCodecError("The reply holds a value of the wrong type for \"" + aName + "\".");
  return aValue.Text == "True";
}

}  // namespace kivu
