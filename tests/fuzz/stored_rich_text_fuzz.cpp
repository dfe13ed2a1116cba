// A stored disclaimer or note as older or edited settings hold it: RTF or
// HTML read as plain text, and plain text turned into HTML that reads back
// as the same text.
#include "fuzz_input.h"
#include "reports/richtext/rich_text_plain.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize) {
  using namespace kivu::richtext;
  const std::string text(kivu::fuzz::Bytes(aData, aSize));
  kivu::fuzz::Expect([&] { RtfPlainText(text); });
  kivu::fuzz::Expect([&] { HtmlPlainText(text); });
  kivu::fuzz::Expect([&] {
    // A text without line breaks or outer white space is one paragraph
    // whose markup characters stay characters.
    if (text.size() > kMaxRichTextBytes / 8) return;
    if (text.find_first_of("\r\n\t ") != std::string::npos || text.find('\0') != std::string::npos) return;
    if (HtmlPlainText(PlainTextToHtml(text)) != text) __builtin_trap();
  });
  return 0;
}
