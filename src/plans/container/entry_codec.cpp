#include "plans/container/entry_codec.h"

#include <algorithm>

#include "plans/container/byte_reader.h"
#include "plans/container/byte_writer.h"
#include "plans/container/container_errors.h"
#include "shared/rtl/exceptions.h"
#include "shared/zlib_streams.h"

namespace kivu {

std::uint16_t ReadEntryEncoding(TByteReader& aReader) {
  std::string_view head = aReader.ReadBytes(4);
  if (head[0] == 'e' && head[1] == 'v')
    return static_cast<std::uint16_t>((static_cast<std::uint8_t>(head[2]) << 8) | static_cast<std::uint8_t>(head[3]));
  aReader.MoveBack(4);
  return eeRaw;
}

std::string InflateEntry(std::string_view aPayload, std::size_t aMaxSize) {
  // Every fault of the stream (damaged, cut short, or inflating beyond the
  // bound) means the container is damaged.
  try {
    return DecompressBytes(aPayload, aMaxSize);
  } catch (const EStreamError&) {
    RaiseContainerDamaged();
  }
}

std::string DecipherEntry(std::string_view aPayload, const TLibraryKey& aLibraryKey) {
  return DecipherBytes(aPayload, aLibraryKey);
}

std::string DecodeEntry(std::string_view aPayload, std::uint16_t aEncoding, const TLibraryKey& aLibraryKey,
                        std::size_t aMaxSize) {
  switch (aEncoding) {
    case eeRaw:
      if (aPayload.size() > aMaxSize) RaiseContainerDamaged();
      return std::string(aPayload);
    case eeZlib:
      return InflateEntry(aPayload, aMaxSize);
    case eeZlibEnciphered:
      return InflateEntry(DecipherEntry(aPayload, aLibraryKey), aMaxSize);
    default:
      return {};
  }
}

std::string ReadEntry(TByteReader& aReader, const TLibraryKey& aLibraryKey, std::uint16_t* aEncoding,
                      std::size_t* aOutputLeft) {
  std::uint16_t encoding = ReadEntryEncoding(aReader);
  if (aEncoding) *aEncoding = encoding;
  std::size_t length = aReader.ReadLength();
  const std::size_t bound = aOutputLeft ? std::min(kMaxEntryRecordSize, *aOutputLeft) : kMaxEntryRecordSize;
  if (encoding == eeRaw && length > bound) RaiseContainerDamaged();
  std::string record = DecodeEntry(aReader.ReadBytes(length), encoding, aLibraryKey, bound);
  if (aOutputLeft) *aOutputLeft -= record.size();
  return record;
}


std::string EncodeEntry(std::string_view aRecord, std::uint16_t aEncoding, const TLibraryKey& aLibraryKey) {
  switch (aEncoding) {
    case eeRaw:
      return std::string(aRecord);
    case eeZlib:
      return CompressBytes(aRecord);
    case eeZlibEnciphered:
      return EncipherBytes(CompressBytes(aRecord), aLibraryKey);
    default:
      throw EStreamError("Unknown entry encoding");
  }
}

void WriteEntry(TByteWriter& aWriter, std::string_view aRecord, std::uint16_t aEncoding,
                const TLibraryKey& aLibraryKey) {
  std::string payload = EncodeEntry(aRecord, aEncoding, aLibraryKey);
  aWriter.WriteByte('e');
  aWriter.WriteByte('v');
  aWriter.WriteByte(static_cast<std::uint8_t>(aEncoding >> 8));
  aWriter.WriteByte(static_cast<std::uint8_t>(aEncoding & 0xFF));
  aWriter.WriteInt64(static_cast<std::int64_t>(payload.size()));
  aWriter.WriteBytes(payload);
}

}  // namespace kivu
