#include "datamodules/settings_sections_merge.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "shared/ini_file.h"
#include "shared/text_encoding.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

// One stored section as its lines stand, header included; the lines before
// the first section have no name.
struct TChunk {
  std::optional<std::string> Name;
  std::string Text;
};

std::optional<std::string> HeaderName(std::string_view aLine) {
  std::string s = Trim(aLine);
  if (s.rfind("\xEF\xBB\xBF", 0) == 0) s = Trim(s.substr(3));
  if (s.size() < 2 || s.front() != '[' || s.back() != ']') return std::nullopt;
  return Trim(s.substr(1, s.size() - 2));
}

std::vector<TChunk> SplitSections(const std::string& aText) {
  std::vector<TChunk> chunks(1);
  std::size_t start = 0;
  while (start < aText.size()) {
    std::size_t end = aText.find('\n', start);
    end = end == std::string::npos ? aText.size() : end + 1;
    const std::string_view line(aText.data() + start, end - start);
    if (const std::optional<std::string> name = HeaderName(line)) chunks.push_back({name, {}});
    chunks.back().Text.append(line);
    start = end;
  }
  return chunks;
}

std::string SectionText(const TMemIniFile& aIni, const std::string& aSection) {
  std::string text;
  for (const std::string& line : aIni.ReadSectionValues(aSection)) text += line + "\n";
  return text;
}

// The section as this window writes it, ending in a blank line.
std::string RenderSection(const TMemIniFile& aIni, const std::string& aSection) {
  TMemIniFile one;
  for (const std::string& key : aIni.ReadSection(aSection))
    one.WriteString(aSection, key, aIni.ReadString(aSection, key, ""));
  if (!one.SectionExists(aSection)) return "[" + aSection + "]\r\n\r\n";
  return one.SaveToText();
}

bool Named(const TChunk& aChunk, const std::string& aName) { return aChunk.Name && SameText(*aChunk.Name, aName); }

}  // namespace

std::string MergeSettingsSections(const std::string& aStored, const std::string& aLoaded, const TMemIniFile& aCurrent) {
  TMemIniFile loaded;
  loaded.LoadFromText(aLoaded);
  std::vector<std::string> replaced, removed;
  for (const std::string& section : aCurrent.ReadSections())
    if (!loaded.SectionExists(section) || SectionText(loaded, section) != SectionText(aCurrent, section))
      replaced.push_back(section);
  for (const std::string& section : loaded.ReadSections())
    if (!aCurrent.SectionExists(section)) removed.push_back(section);
  if (replaced.empty() && removed.empty()) return aStored;

  std::vector<TChunk> chunks = SplitSections(DecodeTextBytes(aStored));
  const auto contains = [](const std::vector<std::string>& aNames, const TChunk& aChunk) {
    return std::any_of(aNames.begin(), aNames.end(), [&](const std::string& n) { return Named(aChunk, n); });
  };
  std::string merged;
  std::vector<std::string> written;
  for (const TChunk& chunk : chunks) {
    if (contains(removed, chunk)) continue;
    if (!contains(replaced, chunk)) {
      merged += chunk.Text;
      continue;
    }
    // A section stored more than once reads as one: it is written once, where it first stood.
    if (contains(written, chunk)) continue;
    const auto section = std::find_if(replaced.begin(), replaced.end(), [&](const std::string& n) { return Named(chunk, n); });
    if (!merged.empty() && merged.back() != '\n') merged += "\r\n";
    merged += RenderSection(aCurrent, *section);
    written.push_back(*section);
  }
  for (const std::string& section : replaced)
    if (std::none_of(written.begin(), written.end(), [&](const std::string& n) { return SameText(n, section); })) {
      if (!merged.empty() && merged.back() != '\n') merged += "\r\n";
      merged += RenderSection(aCurrent, section);
    }
  return merged;
}

}  // namespace kivu
