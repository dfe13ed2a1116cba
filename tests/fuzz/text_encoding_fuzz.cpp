// Bytes of a text file of unknown encoding: detected, decoded, split into
// lines, and the UTF-8 and Windows-1252 conversions both ways.
#include "fuzz_input.h"
#include "shared/text_encoding.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize) {
  using namespace kivu;
  const std::string_view bytes = fuzz::Bytes(aData, aSize);
  fuzz::Expect([&] { DetectTextEncoding(bytes); });
  fuzz::Expect([&] {
    const std::string text = DecodeTextBytes(bytes);
    SplitLines(text);
    std::string legacy;
    Utf8ToWindows1252(text, legacy);
    EncodeTextFileBytes(text);
    CodePointsToUtf8(Utf8ToCodePoints(text));
  });
  fuzz::Expect([&] { IsValidUtf8(bytes); });
  fuzz::Expect([&] { Utf8ToCodePoints(bytes); });
  fuzz::Expect([&] { Windows1252ToUtf8(bytes); });
  fuzz::Expect([&] {
    std::string legacy;
    Utf8ToWindows1252(bytes, legacy);
  });
  return 0;
}
