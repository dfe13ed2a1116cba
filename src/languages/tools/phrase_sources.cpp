#include "languages/tools/phrase_sources.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "languages/book_text.h"
#include "shared/ini_file.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"

namespace kivu {

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& aPath) {
  std::ifstream in(aPath, std::ios::binary);
  if (!in) throw EKIVUException(aPath.string() + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A path named by the catalogue, which must stay inside its folder.
fs::path InsideFolder(const fs::path& aFolder, const std::string& aName, const std::string& aWhere) {
  const fs::path path = fs::weakly_canonical(aFolder / aName);
  const fs::path base = fs::weakly_canonical(aFolder);
  const auto rel = path.lexically_relative(base);
  if (aName.empty() || rel.empty() || *rel.begin() == "..")
    throw EKIVUException(aWhere + ": the file \"" + aName + "\" must lie inside " + base.string());
  return path;
}

std::vector<TPhraseManifestEntry> ReadManifest(const fs::path& aFile) {
  std::vector<TPhraseManifestEntry> entries;
  std::set<std::pair<std::string, std::string>> seen;
  const std::vector<std::string> lines = BookTextLines(ReadFile(aFile));
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::string where = aFile.string() + ": line " + std::to_string(n + 1);
    const std::string line = Trim(lines[n]);
    if (line.empty() || line.front() == '#') continue;
    const std::size_t bar1 = line.find('|');
    const std::size_t bar2 = bar1 == std::string::npos ? bar1 : line.find('|', bar1 + 1);
    if (bar2 == std::string::npos) throw EKIVUException(where + ": expected book|key|use");
    TPhraseManifestEntry entry;
    entry.BookType = Trim(line.substr(0, bar1));
    entry.Key = Trim(line.substr(bar1 + 1, bar2 - bar1 - 1));
    if (entry.BookType.empty() || entry.Key.empty()) throw EKIVUException(where + ": expected book|key|use");
    try {
      entry.Use = ParsePhraseUse(line.substr(bar2 + 1));
    } catch (const EKIVUException& e) {
      throw EKIVUException(where + ": " + e.what());
    }
    if (!seen.emplace(FoldCase(entry.BookType), entry.Key).second)
      throw EKIVUException(where + ": the key \"" + entry.Key + "\" of " + entry.BookType + " is listed twice");
    entries.push_back(std::move(entry));
  }
  return entries;
}

// The line of each key in a book text (after a successful ReadBookText).
std::map<std::string, int> KeyLines(const std::string& aText) {
  std::map<std::string, int> lines;
  const std::vector<std::string> all = BookTextLines(aText);
  for (std::size_t n = 0; n < all.size(); ++n) lines.emplace(SplitBookLine(all[n]).front(), static_cast<int>(n) + 1);
  return lines;
}

void CheckBook(const TPhraseBookSource& aBook, const fs::path& aFile, const std::vector<TPhraseManifestEntry>& aManifest) {
  const std::string file = aFile.string();
  std::map<std::string, std::string> data;
  try {
    data = ReadBookText(aBook.Text);
  } catch (const EPhraseBookError& e) {
    const std::string problem = e.what();
    throw EKIVUException(file + ": line " + std::to_string(e.Line()) + ": " + problem);
  }
  const std::map<std::string, int> lines = KeyLines(aBook.Text);
  std::map<std::string, const TPhraseManifestEntry*> listed;
  for (const auto& entry : aManifest)
    if (SameText(entry.BookType, aBook.BookType)) listed.emplace(entry.Key, &entry);
  for (const auto& [key, text] : data) {
    const std::string where = file + ": line " + std::to_string(lines.at(key));
    const auto it = listed.find(key);
    if (it == listed.end())
      throw EKIVUException(where + ": the key \"" + key + "\" is not in the manifest under " + aBook.BookType);
    const std::string fault = CheckPhraseText(text, it->second->Use);
    if (!fault.empty()) throw EKIVUException(where + ": \"" + key + "\": " + fault);
  }
  for (const auto& [key, entry] : listed)
    if (!data.count(key)) throw EKIVUException(file + ": the key \"" + key + "\" of the manifest is missing");
}

}  // namespace

TPhraseSources ReadPhraseSources(const std::string& aCatalogueFile) {
  const fs::path catalogue(aCatalogueFile);
  const fs::path folder = catalogue.parent_path().empty() ? fs::path(".") : catalogue.parent_path();
  TMemIniFile ini;
  ini.LoadFromText(ReadFile(catalogue));
  TPhraseSources sources;
  sources.Manifest = ReadManifest(folder / "manifest.txt");

  std::set<int> languageIDs;
  for (const std::string& key : ini.ReadSection("Languages")) {
    int id = 0;
    const std::string name = Trim(ini.ReadString("Languages", key, ""));
    if (!TryStrToInt(Trim(key), id) || name.empty() || !languageIDs.insert(id).second)
      throw EKIVUException(aCatalogueFile + ": [Languages] " + key + ": expected a new id=name");
    sources.Languages.push_back({id, name});
  }
  if (sources.Languages.empty()) throw EKIVUException(aCatalogueFile + ": no [Languages]");

  std::set<int> bookIDs;
  for (const std::string& section : ini.ReadSections()) {
    if (SameText(section, "Languages")) continue;
    const std::string where = aCatalogueFile + ": [" + section + "]";
    TPhraseBookSource book;
    if (!TryStrToInt(Trim(section), book.ID) || !bookIDs.insert(book.ID).second)
      throw EKIVUException(where + ": a book section is named by a new integer id");
    book.BookType = Trim(ini.ReadString(section, "BookType", ""));
    book.Language = ini.ReadInteger(section, "Language", -1);
    book.Visible = SameText(Trim(ini.ReadString(section, "Visible", "T")), "T");
    book.File = Trim(ini.ReadString(section, "File", ""));
    if (book.BookType.empty()) throw EKIVUException(where + ": BookType is missing");
    if (!languageIDs.count(book.Language)) throw EKIVUException(where + ": Language is not one of [Languages]");
    const fs::path file = InsideFolder(folder, book.File, where);
    book.Text = ReadFile(file);
    CheckBook(book, file, sources.Manifest);
    sources.Books.push_back(std::move(book));
  }

  // Every type of the manifest in every language, as a visible book.
  for (const auto& entry : sources.Manifest)
    for (const auto& language : sources.Languages) {
      bool found = false;
      for (const auto& book : sources.Books)
        found = found || (book.Visible && book.Language == language.ID && SameText(book.BookType, entry.BookType));
      if (!found)
        throw EKIVUException(aCatalogueFile + ": no visible " + entry.BookType + " book in " + language.Name +
                             " for the key \"" + entry.Key + "\"");
    }
  return sources;
}

}  // namespace kivu
