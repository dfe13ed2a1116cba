#include "settings/web/bin_message.h"

#include <cstring>

#include "shared/text_encoding.h"
#include "settings/web/web_errors.h"

namespace kivu {

namespace {

constexpr char kMagic[3] = {'K', 'R', 'B'};
constexpr std::uint8_t kVersion = 1;

class TWriter {
public:
  std::string Bytes;

  void U8(std::uint8_t aValue) { Bytes.push_back(static_cast<char>(aValue)); }
  void U32(std::uint32_t aValue) {
    for (int i = 0; i < 4; ++i) U8(static_cast<std::uint8_t>(aValue >> (8 * i)));
  }
  void U64(std::uint64_t aValue) {
    for (int i = 0; i < 8; ++i) U8(static_cast<std::uint8_t>(aValue >> (8 * i)));
  }
  void F64(double aValue) {
    std::uint64_t bits;
    std::memcpy(&bits, &aValue, sizeof bits);
    U64(bits);
  }
  void Name(const std::string& aName) {
    if (aName.empty() || aName.size() > 255) throw EROCodecError("A name of the message is empty or too long.");
    U8(static_cast<std::uint8_t>(aName.size()));
    Bytes += aName;
  }
  void Text(const std::string& aUtf8) {
    std::string ansi;
    Utf8ToWindows1252(aUtf8, ansi);  // characters without a Windows-1252 form travel as "?"
    if (ansi.size() > kMaxWireTextBytes) throw EROCodecError("A text of the message is too long.");
    U32(static_cast<std::uint32_t>(ansi.size()));
    Bytes += ansi;
  }
  void Value(const TWireValue& aValue, int aDepth) {
    if (aDepth > kMaxWireNesting) throw EROCodecError("The message nests too deeply.");
    U8(static_cast<std::uint8_t>(aValue.Kind));
    switch (aValue.Kind) {
      case TWireKind::wkNil: break;
      case TWireKind::wkText: Text(aValue.Text); break;
      case TWireKind::wkDateTime:
      case TWireKind::wkDouble: F64(aValue.Float); break;
      case TWireKind::wkInt32: U32(static_cast<std::uint32_t>(static_cast<std::int32_t>(aValue.Int))); break;
      case TWireKind::wkInt64: U64(static_cast<std::uint64_t>(aValue.Int)); break;
      case TWireKind::wkEnum:
        Name(aValue.TypeName);
        Name(aValue.Text);
        break;
      case TWireKind::wkBinary:
        if (aValue.Text.size() > kMaxWireBinaryBytes) throw EROCodecError("A binary block of the message is too large.");
        U32(static_cast<std::uint32_t>(aValue.Text.size()));
        Bytes += aValue.Text;
        break;
      case TWireKind::wkStruct:
        Name(aValue.TypeName);
        if (aValue.Fields.size() > kMaxWireStructFields) throw EROCodecError("A struct of the message has too many fields.");
        U32(static_cast<std::uint32_t>(aValue.Fields.size()));
        for (const auto& [name, field] : aValue.Fields) {
          Name(name);
          Value(field, aDepth + 1);
        }
        break;
      case TWireKind::wkArray:
        Name(aValue.TypeName);
        if (aValue.Items.size() > kMaxWireArrayItems) throw EROCodecError("An array of the message has too many elements.");
        U32(static_cast<std::uint32_t>(aValue.Items.size()));
        for (const TWireValue& item : aValue.Items) Value(item, aDepth + 1);
        break;
      default: throw EROCodecError("A value of the message has no known type.");
    }
  }
};

class TReader {
public:
  explicit TReader(const std::string& aBytes) : FBytes(aBytes) {}

  bool AtEnd() const { return FPos == FBytes.size(); }
  std::size_t Left() const { return FBytes.size() - FPos; }

  void Need(std::size_t aCount) const {
    if (aCount > Left()) Fail();
  }
  [[noreturn]] static void Fail() { throw EROCodecError("The reply of the web service is malformed."); }

  std::uint8_t U8() {
    Need(1);
    return static_cast<std::uint8_t>(FBytes[FPos++]);
  }
  std::uint32_t U32() {
    Need(4);
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(FBytes[FPos++])) << (8 * i);
    return v;
  }
  std::uint64_t U64() {
    Need(8);
    std::uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(FBytes[FPos++])) << (8 * i);
    return v;
  }
  double F64() {
    const std::uint64_t bits = U64();
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
  }
  std::string Raw(std::size_t aCount) {
    Need(aCount);
    Charge(aCount);
    std::string s = FBytes.substr(FPos, aCount);
    FPos += aCount;
    return s;
  }
  // Counts memory the decoded message takes, before it is taken.
  void Charge(std::size_t aBytes) {
    if (aBytes > kMaxWireDecodedBytes - FDecoded)
      throw EROCodecError("The reply of the web service is too large to read.");
    FDecoded += aBytes;
  }
  std::string Name() {
    const std::size_t length = U8();
    if (length == 0) Fail();
    return Raw(length);
  }
  std::string Text() {
    const std::size_t length = U32();
    if (length > kMaxWireTextBytes) Fail();
    Need(length);
    // Each byte becomes at most three in UTF-8.
    Charge(2 * length);
    return Windows1252ToUtf8(Raw(length));
  }
  // A count of elements that each take at least aMinBytes.
  std::size_t Count(std::size_t aLimit, std::size_t aMinBytes) {
    const std::size_t count = U32();
    if (count > aLimit || count > Left() / aMinBytes) Fail();
    return count;
  }
  TWireValue Value(int aDepth) {
    if (aDepth > kMaxWireNesting) Fail();
    TWireValue v;
    const std::uint8_t kind = U8();
    if (kind > static_cast<std::uint8_t>(TWireKind::wkArray)) Fail();
    v.Kind = static_cast<TWireKind>(kind);
    switch (v.Kind) {
      case TWireKind::wkNil: break;
      case TWireKind::wkText: v.Text = Text(); break;
      case TWireKind::wkDateTime:
      case TWireKind::wkDouble: v.Float = F64(); break;
      case TWireKind::wkInt32: v.Int = static_cast<std::int32_t>(U32()); break;
      case TWireKind::wkInt64: v.Int = static_cast<std::int64_t>(U64()); break;
      case TWireKind::wkEnum:
        v.TypeName = Name();
        v.Text = Name();
        break;
      case TWireKind::wkBinary: {
        const std::size_t length = U32();
        if (length > kMaxWireBinaryBytes) Fail();
        v.Text = Raw(length);
        break;
      }
      case TWireKind::wkStruct: {
        v.TypeName = Name();
        const std::size_t count = Count(kMaxWireStructFields, 3);
        Charge(count * sizeof(TWireField));
        v.Fields.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
          std::string name = Name();
          v.Fields.emplace_back(std::move(name), Value(aDepth + 1));
        }
        break;
      }
      case TWireKind::wkArray: {
        v.TypeName = Name();
        const std::size_t count = Count(kMaxWireArrayItems, 1);
        Charge(count * sizeof(TWireValue));
        v.Items.reserve(count);
        for (std::size_t i = 0; i < count; ++i) v.Items.push_back(Value(aDepth + 1));
        break;
      }
    }
    return v;
  }
  std::vector<TWireField> Values() {
    const std::size_t count = Count(kMaxWireValuesPerMessage, 3);
    Charge(count * sizeof(TWireField));
    std::vector<TWireField> values;
    values.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
      std::string name = Name();
      values.emplace_back(std::move(name), Value(1));
    }
    return values;
  }

private:
  const std::string& FBytes;
  std::size_t FPos = 0;
  std::size_t FDecoded = 0;
};

}  // namespace

std::string TROBinMessage::Encode(const TROMessageData& aMessage) const {
  TWriter w;
  w.Bytes.append(kMagic, sizeof kMagic);
  w.U8(kVersion);
  w.U8(static_cast<std::uint8_t>(aMessage.Kind));
  switch (aMessage.Kind) {
    case TMessageKind::mkRequest:
      w.Name(aMessage.LibraryName);
      w.Name(aMessage.InterfaceName);
      w.Name(aMessage.MessageName);
      [[fallthrough]];
    case TMessageKind::mkResponse:
      if (aMessage.Values.size() > kMaxWireValuesPerMessage) throw EROCodecError("The message holds too many values.");
      w.U32(static_cast<std::uint32_t>(aMessage.Values.size()));
      for (const auto& [name, value] : aMessage.Values) {
        w.Name(name);
        w.Value(value, 1);
      }
      break;
    case TMessageKind::mkFault:
      w.Name(aMessage.FaultClass);
      w.Text(aMessage.FaultMessage);
      break;
    default: throw EROCodecError("The message has no known kind.");
  }
  if (w.Bytes.size() > kMaxWireMessageBytes) throw EROCodecError("The message is too large.");
  return std::move(w.Bytes);
}

TROMessageData TROBinMessage::Decode(const std::string& aBytes) const {
  if (aBytes.size() > kMaxWireMessageBytes) throw EROCodecError("The reply of the web service is too large.");
  TReader r(aBytes);
  if (r.Raw(3) != std::string(kMagic, sizeof kMagic) || r.U8() != kVersion) TReader::Fail();
  TROMessageData m;
  const std::uint8_t kind = r.U8();
  switch (kind) {
    case static_cast<std::uint8_t>(TMessageKind::mkRequest):
      m.Kind = TMessageKind::mkRequest;
      m.LibraryName = r.Name();
      m.InterfaceName = r.Name();
      m.MessageName = r.Name();
      m.Values = r.Values();
      break;
    case static_cast<std::uint8_t>(TMessageKind::mkResponse):
      m.Kind = TMessageKind::mkResponse;
      m.Values = r.Values();
      break;
    case static_cast<std::uint8_t>(TMessageKind::mkFault):
      m.Kind = TMessageKind::mkFault;
      m.FaultClass = r.Name();
      m.FaultMessage = r.Text();
      break;
    default: TReader::Fail();
  }
  if (!r.AtEnd()) TReader::Fail();
  return m;
}

std::string EncodeWireValue(const TWireValue& aValue) {
  TWriter w;
  w.Value(aValue, 1);
  return std::move(w.Bytes);
}

}  // namespace kivu
