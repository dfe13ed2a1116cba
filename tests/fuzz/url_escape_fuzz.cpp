// URL-style escaped text as it comes back from a web service.
#include "fuzz_input.h"
#include "shared/url_escape.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize) {
  using namespace kivu;
  const std::string text(fuzz::Bytes(aData, aSize));
  fuzz::Expect([&] { URLDecodeStr(text); });
  fuzz::Expect([&] {
    const std::string encoded = URLEncodeStr(text);
    if (URLDecodeStr(encoded) != text) __builtin_trap();  // escaping must round-trip
  });
  return 0;
}
