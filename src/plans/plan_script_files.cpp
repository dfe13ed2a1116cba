#include "plans/plan_script_files.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "shared/rtl/exceptions.h"
#include "shared/url_escape.h"

namespace kivu {

namespace {

// A script file larger than this is no plan script but a mistake in the name.
constexpr std::uintmax_t kMaxScriptFileSize = 4 * 1024 * 1024;

std::string Trim(const std::string& aText) {
  const auto first = aText.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  const auto last = aText.find_last_not_of(" \t\r");
  return aText.substr(first, last - first + 1);
}

std::string Lower(std::string aText) {
  std::transform(aText.begin(), aText.end(), aText.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return aText;
}

bool IsIncludeSection(const std::string& aSection) {
  const std::string lower = Lower(aSection);
  return lower.rfind("customcalcincludes_", 0) == 0 || lower.rfind("customoptionincludes_", 0) == 0;
}

struct TLine {
  std::string Text;
  std::string Section;
  std::string Key;  // lower case; empty for a comment, a section head or a blank line
  std::string Value;
};

std::vector<TLine> SplitLines(const std::string& aText) {
  std::vector<TLine> lines;
  std::string section;
  std::istringstream in(aText);
  std::string text;
  while (std::getline(in, text)) {
    if (!text.empty() && text.back() == '\r') text.pop_back();
    TLine line{text, section, "", ""};
    const std::string trimmed = Trim(text);
    if (!trimmed.empty() && trimmed.front() == '[' && trimmed.back() == ']') {
      section = Trim(trimmed.substr(1, trimmed.size() - 2));
      line.Section = section;
    } else if (!trimmed.empty() && trimmed.front() != ';' && trimmed.front() != '#') {
      const auto eq = trimmed.find('=');
      if (eq != std::string::npos) {
        line.Key = Lower(Trim(trimmed.substr(0, eq)));
        line.Value = Trim(trimmed.substr(eq + 1));
      }
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

[[noreturn]] void Fault(const std::filesystem::path& aFile, const std::string& aSection, const std::string& aWhat) {
  throw EKIVUException(aFile.string() + " [" + aSection + "]: " + aWhat);
}

std::string ReadScript(const std::filesystem::path& aDefinitionFile, const std::string& aSection,
                       const std::string& aName) {
  const std::filesystem::path file = aDefinitionFile.parent_path() / aName;
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  if (error || !std::filesystem::is_regular_file(file, error))
    Fault(aDefinitionFile, aSection, "the script file \"" + aName + "\" cannot be read");
  if (size > kMaxScriptFileSize) Fault(aDefinitionFile, aSection, "the script file \"" + aName + "\" is too large");
  std::ifstream in(file, std::ios::binary);
  if (!in) Fault(aDefinitionFile, aSection, "the script file \"" + aName + "\" cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

std::string ExpandPlanScriptFiles(const std::string& aDefinitionText, const std::filesystem::path& aDefinitionFile) {
  const std::vector<TLine> lines = SplitLines(aDefinitionText);
  // Sections with a script of their own beside the file would hold two scripts.
  std::set<std::string> scripted;
  std::set<std::string> named;
  for (const TLine& line : lines) {
    if (line.Key == (IsIncludeSection(line.Section) ? "script" : "tmsscript")) scripted.insert(Lower(line.Section));
    if (line.Key == "scriptfile" && !named.insert(Lower(line.Section)).second)
      Fault(aDefinitionFile, line.Section, "\"ScriptFile\" is given twice");
  }
  const bool crlf = aDefinitionText.find("\r\n") != std::string::npos;
  std::string out;
  for (const TLine& line : lines) {
    if (line.Key != "scriptfile") {
      out += line.Text;
    } else {
      if (line.Value.empty()) Fault(aDefinitionFile, line.Section, "\"ScriptFile\" names no file");
      const bool include = IsIncludeSection(line.Section);
      if (scripted.count(Lower(line.Section)))
        Fault(aDefinitionFile, line.Section,
              std::string("the section has both \"ScriptFile\" and \"") + (include ? "Script" : "TMSScript") + "\"");
      out += (include ? "Script=" : "TMSScript=") + URLEncodeStr(ReadScript(aDefinitionFile, line.Section, line.Value));
    }
    out += crlf ? "\r\n" : "\n";
  }
  return out;
}

std::string ReadPlanDefinitionWithScripts(const std::filesystem::path& aDefinitionFile) {
  std::ifstream in(aDefinitionFile, std::ios::binary);
  if (!in) throw EKIVUException("Cannot read \"" + aDefinitionFile.string() + "\"");
  std::ostringstream text;
  text << in.rdbuf();
  return ExpandPlanScriptFiles(text.str(), aDefinitionFile);
}

}  // namespace kivu
