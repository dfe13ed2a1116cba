#pragma once
// A temporary folder of the test's own for the report runs that write page
// archives there: tests that run at the same time make and remove archives
// in the shared one.
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace kivu::test {

// Points the temporary folder at a new folder of its own while it lives, so
// that the page archives other tests make and remove at the same time are
// not counted.
class PrivateTempFolder {
public:
  PrivateTempFolder() {
    const char* old = std::getenv("TMPDIR");
    FHadOld = old != nullptr;
    if (FHadOld) FOld = old;
    std::string pattern = (std::filesystem::temp_directory_path() / "kivu-report-run-XXXXXX").string();
    if (::mkdtemp(pattern.data())) FFolder = pattern;
    if (!FFolder.empty()) ::setenv("TMPDIR", FFolder.c_str(), 1);
  }
  ~PrivateTempFolder() {
    if (FHadOld) ::setenv("TMPDIR", FOld.c_str(), 1);
    else ::unsetenv("TMPDIR");
    std::error_code ignored;
    if (!FFolder.empty()) std::filesystem::remove_all(FFolder, ignored);
  }
  bool Made() const { return !FFolder.empty(); }

private:
  bool FHadOld = false;
  std::string FOld;
  std::string FFolder;
};

}  // namespace kivu::test
