#pragma once
// The output files when every scenario of an analysis is printed to file:
// the first scenario writes to the chosen file, each later one to the
// chosen name with "_1", "_2", … before its extension, skipping names that
// are taken. The counter runs on over all scenarios of one print. Names are
// joined as plain text, so a "%" in a folder or file name is kept as it is.
#include <functional>
#include <string>

namespace kivu {

class TScenarioFileNames {
public:
  using TFileExists = std::function<bool(const std::string& aFileName)>;
  // aExists: whether a file of that name is there (the file system's by default).
  explicit TScenarioFileNames(std::string aFileName, TFileExists aExists = {});

  // The file of the next scenario.
  std::string Next();
  // The chosen file with the counter: folder + name + "_" + n + extension.
  std::string Numbered(int aCounter) const;

private:
  std::string FFileName;
  std::string FCurrent;
  std::string FFolder, FName, FExtension;
  TFileExists FExists;
  int FCounter = 0;
  bool FFirst = true;
};

}  // namespace kivu
