#pragma once
// The entries of a container: an optional "ev" marker with a 2-byte encoding
// type (high byte first), an int64 payload length and the payload, stored
// raw (0), zlib-compressed (1) or compressed and enciphered (2).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "plans/container/entry_cipher.h"

namespace kivu {

class TByteReader;
class TByteWriter;

enum TEntryEncoding : std::uint16_t { eeRaw = 0, eeZlib = 1, eeZlibEnciphered = 2 };

// No record of the libraries comes near this; anything bigger is damage, not
// data, and is refused before it is allocated.
inline constexpr std::size_t kMaxEntryRecordSize = 64u * 1024u * 1024u;
// What all the records read from one container in one go may decode to
// together: many small entries that each inflate close to the record bound,
// or one entry named many times, are damage as well.
inline constexpr std::size_t kMaxContainerOutput = 256u * 1024u * 1024u;

// Reads the marker; without one the reader is moved back to the entry's first
// byte and the entry counts as raw.
std::uint16_t ReadEntryEncoding(TByteReader& aReader);

// Decodes a payload by its type: 0 copy, 1 inflate, 2 decipher then inflate.
// An unknown type decodes to nothing, which the record reader then meets as
// an empty stream.
std::string DecodeEntry(std::string_view aPayload, std::uint16_t aEncoding, const TLibraryKey& aLibraryKey,
                        std::size_t aMaxSize = kMaxEntryRecordSize);
// Inflates a zlib stream, refusing output above aMaxSize.
std::string InflateEntry(std::string_view aPayload, std::size_t aMaxSize = kMaxEntryRecordSize);
std::string DecipherEntry(std::string_view aPayload, const TLibraryKey& aLibraryKey);

// Reads one whole entry at the reader's position and leaves the reader right
// after its payload; the result is the decoded record bytes. With aOutputLeft
// the record may decode to no more than what is left of that budget, and
// its size is taken from it.
std::string ReadEntry(TByteReader& aReader, const TLibraryKey& aLibraryKey, std::uint16_t* aEncoding = nullptr,
                      std::size_t* aOutputLeft = nullptr);

// The producer's side: encodes a record and writes marker, type, length and
// payload. Type 1 and 2 compress at the maximum level.
std::string EncodeEntry(std::string_view aRecord, std::uint16_t aEncoding, const TLibraryKey& aLibraryKey);
void WriteEntry(TByteWriter& aWriter, std::string_view aRecord, std::uint16_t aEncoding,
                const TLibraryKey& aLibraryKey);

}  // namespace kivu
