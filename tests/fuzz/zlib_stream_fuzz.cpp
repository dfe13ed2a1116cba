// A compressed stream as stored in a file, decompressed under the size cap a
// reader uses, through both the byte and the stream interface.
#include <sstream>

#include "fuzz_input.h"
#include "shared/zlib_streams.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize) {
  using namespace kivu;
  const std::string_view bytes = fuzz::Bytes(aData, aSize);
  constexpr std::size_t kCap = 4u << 20;
  fuzz::Expect([&] { DecompressBytes(bytes, kCap); });
  fuzz::Expect([&] {
    std::istringstream in{std::string(bytes)};
    std::ostringstream out;
    DecompressStream(in, out, kCap);
  });
  fuzz::Expect([&] {
    if (DecompressBytes(CompressBytes(bytes)) != bytes) __builtin_trap();
  });
  return 0;
}
