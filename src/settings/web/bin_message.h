#pragma once
// The binary message of the web services, and the one codec interface that
// the proxies, the channels' callers and the test server go through.
//
// Layout (all integers little-endian):
//
//   message  = "KRB" version(u8 = 1) kind(u8) body
//   kind 1   request:  name(library) name(interface) name(operation)
//                      u32 count, count x (name value)   -- inputs in declared order
//   kind 2   response: u32 count, count x (name value)   -- "Result" first for a
//                                                           function, then the outputs
//   kind 3   fault:    name(class) text(message)
//   name     = u8 length, ASCII bytes (1..255)
//   text     = u32 length, Windows-1252 bytes
//   value    = kind(u8, TWireKind) payload
//     nil       nothing
//     text      text
//     datetime  f64 (days since 30 December 1899, fraction = time of day)
//     double    f64
//     int32     i32
//     int64     i64
//     enum      name(type) name(member)          -- Boolean is the enum "Boolean"
//     binary    u32 length, bytes
//     struct    name(type) u32 count, count x (name value)   -- fields in wire order
//     array     name(type) u32 count, count x value
//
// Replies are outside input: the decoder bounds every length, count and the
// nesting depth, never allocates beyond what the message still holds, counts
// the memory the decoded values take against kMaxWireDecodedBytes before
// taking it, and checks that the message ends where its last value ends.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "settings/web/wire_value.h"

namespace kivu {

inline constexpr std::size_t kMaxWireTextBytes = 16u << 20;     // 16 MiB
inline constexpr std::size_t kMaxWireBinaryBytes = 64u << 20;   // 64 MiB
inline constexpr std::size_t kMaxWireArrayItems = 1000000;
inline constexpr std::size_t kMaxWireStructFields = 4096;
inline constexpr std::size_t kMaxWireValuesPerMessage = 4096;
inline constexpr int kMaxWireNesting = 32;
// The largest message a channel sends or reads.
inline constexpr std::size_t kMaxWireMessageBytes = 96u << 20;  // 96 MiB
// The most memory a decoded message may take: every value as the record it
// becomes, every text and block as its bytes.
inline constexpr std::size_t kMaxWireDecodedBytes = 128u << 20;  // 128 MiB

enum class TMessageKind : std::uint8_t { mkRequest = 1, mkResponse = 2, mkFault = 3 };

struct TROMessageData {
  TMessageKind Kind = TMessageKind::mkRequest;
  std::string LibraryName;    // request
  std::string InterfaceName;  // request
  std::string MessageName;    // request: the operation
  std::vector<TWireField> Values;  // request inputs or response values, in order
  std::string FaultClass;     // fault
  std::string FaultMessage;   // fault
};

// The codec. Encode raises EROCodecError for a value that cannot travel
// (a name that is empty or too long, a text or block over its bound); Decode
// raises EROCodecError for any message that does not follow the layout.
class IROMessage {
public:
  virtual ~IROMessage() = default;
  virtual std::string Encode(const TROMessageData& aMessage) const = 0;
  virtual TROMessageData Decode(const std::string& aBytes) const = 0;
  // The namespace that requests name (the library's).
  const std::string& DefaultNamespaces() const { return FDefaultNamespaces; }
  void SetDefaultNamespaces(const std::string& aValue) { FDefaultNamespaces = aValue; }

private:
  std::string FDefaultNamespaces;
};

class TROBinMessage : public IROMessage {
public:
  std::string Encode(const TROMessageData& aMessage) const override;
  TROMessageData Decode(const std::string& aBytes) const override;
};

// One value alone, in the value layout above (for tests of field orders).
std::string EncodeWireValue(const TWireValue& aValue);

}  // namespace kivu
