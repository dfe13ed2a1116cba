#pragma once
// The shipped English phrase books as the report phrase lookup, for tests
// of texts built from phrases; a test may replace single entries.
#include <filesystem>
#include <map>
#include <string>
#include <cstdio>
#include <utility>

#include "languages/book_text.h"
#include "reports/functions/report_text_functions.h"
#include "support/build_paths.h"

namespace kivu::test {

class ScopedBatchPhrases {
public:
  ScopedBatchPhrases() {
    for (const char* book : {"General", "BatchGapReport"}) FBooks[book] = ReadBookText(ReadBook(book));
    Install();
  }
  ~ScopedBatchPhrases() { SetReportPhraseLookup({}); }
  ScopedBatchPhrases(const ScopedBatchPhrases&) = delete;
  ScopedBatchPhrases& operator=(const ScopedBatchPhrases&) = delete;

  void Set(const std::string& aBook, const std::string& aKey, const std::string& aText) {
    FBooks[aBook][aKey] = aText;
  }
  const std::string& Get(const std::string& aBook, const std::string& aKey) { return FBooks[aBook][aKey]; }

private:
  static std::string ReadBook(const std::string& aBook) {
    const std::filesystem::path file =
        std::filesystem::path(kivu::test::SourceTreeFolder()) / "data" / "phrases" / "en" / (aBook + ".txt");
    std::string text;
    if (FILE* f = std::fopen(file.c_str(), "rb")) {
      char buffer[4096];
      for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) text.append(buffer, n);
      std::fclose(f);
    }
    return text;
  }
  void Install() {
    SetReportPhraseLookup([this](const std::string& aBook, const std::string& aKey) {
      auto book = FBooks.find(aBook);
      if (book == FBooks.end()) return std::string();
      auto entry = book->second.find(aKey);
      return entry == book->second.end() ? std::string() : entry->second;
    });
  }
  std::map<std::string, std::map<std::string, std::string>> FBooks;
};

}  // namespace kivu::test
