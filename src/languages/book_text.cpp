#include "languages/book_text.h"

namespace kivu {

std::vector<std::string> BookTextLines(const std::string& aText) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < aText.size(); ++i) {
    const char c = aText[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < aText.size() && aText[i + 1] == '\n') ++i;
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

std::vector<std::string> SplitBookLine(const std::string& aLine) {
  std::string text;
  for (std::size_t i = 0; i < aLine.size(); ++i) {
    text += aLine[i];
    if (aLine[i] == '|' && i + 1 < aLine.size() && aLine[i + 1] == '|') ++i;
  }
  std::vector<std::string> fields;
  if (text.empty()) return fields;
  std::size_t i = 0;
  while (true) {
    std::string field;
    if (i < text.size() && text[i] == '"') {
      ++i;
      while (i < text.size()) {
        if (text[i] == '"') {
          if (i + 1 < text.size() && text[i + 1] == '"') {
            field += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        field += text[i++];
      }
    }
    // Unquoted text, or what follows a closing quote, runs to the next bar.
    while (i < text.size() && text[i] != '|') field += text[i++];
    fields.push_back(field);
    if (i >= text.size()) break;
    ++i;  // the bar; a bar at the end gives an empty last field
  }
  return fields;
}

std::map<std::string, std::string> ReadBookText(const std::string& aText) {
  std::map<std::string, std::string> data;
  const std::vector<std::string> lines = BookTextLines(aText);
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const int lineNo = static_cast<int>(n) + 1;
    const std::vector<std::string> fields = SplitBookLine(lines[n]);
    if (fields.size() < 2)
      throw EPhraseBookError("Line " + std::to_string(lineNo) + " of the phrase book has no key and text separated by \"|\"", lineNo);
    if (!data.emplace(fields[0], fields[1]).second)
      throw EPhraseBookError("The key \"" + fields[0] + "\" occurs twice in the phrase book (line " +
                                 std::to_string(lineNo) + ")", lineNo);
  }
  return data;
}

}  // namespace kivu
