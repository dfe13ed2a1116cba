// A script's format text applied to a fixed argument list, and the float,
// currency and date formats the scripts may also pass.
#include "fuzz_input.h"
#include "shared/rtl/format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize) {
  using namespace kivu;
  const std::string format(fuzz::Bytes(aData, aSize));
  fuzz::Expect([&] { Format(format, {42, -7, 3.25, "text", Currency(1234.56), 'c', 1e300, 0}); });
  fuzz::Expect([&] { Format(format, {}); });
  fuzz::Expect([&] { FormatFloat(format, -12345.678L); });
  fuzz::Expect([&] { FormatCurr(format, Currency(-98765.43)); });
  fuzz::Expect([&] { FormatDateTime(format, EncodeDate(2026, 12, 16) + 0.75); });
  return 0;
}
