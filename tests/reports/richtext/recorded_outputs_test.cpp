// The preparer's output for a fixed table of texts (every tag kind, nesting,
// unbalanced and broken tags, escapes, %variables%, line breaks, the empty
// text), recorded once into data/recorded_outputs.txt. Any change to how a
// text is prepared shows here as the first text whose output differs.
//
// KIVU_RECORD_RICH_TEXT=<file> writes the table with the outputs of the
// program as it is instead of checking it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "reports/richtext/rtf_text_preparer.h"
#include "support/build_paths.h"

namespace kivu {
namespace {

class TTestFonts : public richtext::FontCatalog {
public:
  bool IsInstalledScreenFont(std::string_view aName) const override {
    static const std::set<std::string, std::less<>> kNames = {"Segoe UI", "Arial"};
    return kNames.count(aName) > 0;
  }
};

// A fixed pseudo-random sequence, the same on every platform.
class TSequence {
public:
  explicit TSequence(std::uint64_t aSeed) : FState(aSeed) {}
  std::uint32_t Next(std::uint32_t aBelow) {
    FState = FState * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<std::uint32_t>(FState >> 33) % aBelow;
  }

private:
  std::uint64_t FState;
};

const std::vector<std::string>& Pieces() {
  static const std::vector<std::string> kPieces = {
      "<Bold>", "</Bold>", "<bold>", "</BOLD>", "<BoldUnderline>", "<BoldUnderline COLOR=255>", "</BoldUnderline>",
      "<Underline>", "<Underline 255>", "</Underline>", "<Font Size=12>", "<Font Size=+2>", "<Font Size=-1 Color=65280>",
      "<Font \"Name=Arial\">", "<Font Name=Nowhere Size=40>", "</Font>", "<Color>", "<Color 16711680>", "</Color>",
      "<Highlight>", "<Highlight 255>", "</Highlight>", "<Sup>", "</Sup>", "<Bullet>", "</Bullet>",
      "<Indent Left=10 FirstLine=-5>", "<Indent Right=200>", "<LineSpacing Value=1.5>", "<LineSpacing>",
      "<DefaultFont \"Name=Arial\" Size=12 Color=255>", "<DefaultFont Size=9>", "<Big>", "</Big>", "<", ">", "</",
      "<Bo", "ld>", "Bold", "<Fon", "t>", "=", ",", "\"", "'", "&", " ", "\n", "\r\n", "text", "x", "a b",
      "%Name%", "%name%", "%Missing%", "\xc3\xa9", "\xe2\x82\xac", "\t"};
  return kPieces;
}

std::vector<std::string> Inputs() {
  std::vector<std::string> inputs = {
      "", "plain", "<Bold>a</Bold>", "<Bold><Bold>a</Bold>b</Bold>", "<Bold>a<Bold>b</Bold>", "</Bold><Bold>",
      "<Bold>a</Bold></Bold>", "<Bo<Bold>ld>x</Bold>", "<Font Si<BoldUnderline>ze=14</BoldUnderline>>f</Font>",
      "<Indent\nLeft=10>a\nb", "<Bullet>a\nb\nc</Bullet>\nd", "<Bullet>\n</Bullet>", "a\n<Indent Left=5>",
      "<Sup>1</Sup><Font Size=20><Sup>2</Sup></Font>", "<Bold>"};
  const std::vector<std::string>& pieces = Pieces();
  for (const std::string& piece : pieces) inputs.push_back(piece + "a" + piece + "b" + piece);
  TSequence sequence(20240611);
  for (int i = 0; i < 4000; ++i) {
    std::string text;
    const std::uint32_t count = sequence.Next(i < 2000 ? 12 : 40);
    for (std::uint32_t k = 0; k < count; ++k) text += pieces[sequence.Next(static_cast<std::uint32_t>(pieces.size()))];
    inputs.push_back(text);
  }
  return inputs;
}

// Everything a text gives: the prepared HTML with the modified flag, the
// text with variables only, and the text formatted in place.
std::string Outputs(const std::string& aText) {
  TTestFonts fonts;
  TRTFTextPreparrer preparer(&fonts);
  preparer.Vars().SetValue("%Name%", "<Bold>Ann</Bold>");
  std::string out = preparer.Process(aText, true);
  out += preparer.RTFModified() ? "|1|" : "|0|";
  out += preparer.Process(aText, false) + "|";
  richtext::AttributedText edit;
  edit.SetFonts(&fonts);
  edit.SetText(aText);
  out += ProcessRichEditTags(edit, 16711680) ? "1|" : "0|";
  out += edit.Text() + "|" + edit.ToHtml();
  return out;
}

std::uint64_t Fnv1a(const std::string& aText) {
  std::uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : aText) hash = (hash ^ c) * 1099511628211ull;
  return hash;
}

std::string Escaped(const std::string& aText) {
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  for (unsigned char c : aText)
    if (c == '\\') out += "\\\\";
    else if (c < 0x20 || c >= 0x7f) out += std::string("\\x") + kHex[c >> 4] + kHex[c & 15];
    else out += static_cast<char>(c);
  return out;
}

std::string FixturePath() {
  return std::string(kivu::test::SourceTreeFolder()) + "/tests/reports/richtext/data/recorded_outputs.txt";
}

TEST(RecordedRichTextOutputs, EveryTextOfTheTableGivesItsRecordedOutput) {
  const std::vector<std::string> inputs = Inputs();
  if (const char* record = std::getenv("KIVU_RECORD_RICH_TEXT")) {
    std::ofstream file(record);
    for (const std::string& text : inputs) file << std::hex << Fnv1a(Outputs(text)) << ' ' << Escaped(text) << '\n';
    GTEST_SKIP() << "recorded " << inputs.size() << " outputs into " << record;
  }
  std::ifstream file(FixturePath());
  ASSERT_TRUE(file) << FixturePath();
  std::string line;
  size_t index = 0;
  for (; std::getline(file, line); ++index) {
    ASSERT_LT(index, inputs.size());
    const std::string& text = inputs[index];
    const size_t blank = line.find(' ');
    ASSERT_EQ(line.substr(blank + 1), Escaped(text)) << "the table of texts changed at " << index;
    std::ostringstream hash;
    hash << std::hex << Fnv1a(Outputs(text));
    ASSERT_EQ(line.substr(0, blank), hash.str()) << "text " << index << ": " << Escaped(text) << "\ngives "
                                                 << Escaped(Outputs(text));
  }
  EXPECT_EQ(index, inputs.size());
}

}  // namespace
}  // namespace kivu
