#include "gap/windows/scenario_file_names.h"

#include <filesystem>

#include "shared/rtl/exceptions.h"

namespace kivu {

TScenarioFileNames::TScenarioFileNames(std::string aFileName, TFileExists aExists)
    : FFileName(std::move(aFileName)), FCurrent(FFileName), FExists(std::move(aExists)) {
  if (!FExists)
    FExists = [](const std::string& aName) {
      std::error_code ignored;
      return std::filesystem::exists(aName, ignored);
    };
  const std::size_t slash = FFileName.find_last_of("/\\");
  const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  FFolder = FFileName.substr(0, nameStart);
  const std::size_t dot = FFileName.find_last_of('.');
  // A leading dot names a hidden file, not an extension.
  const bool hasExtension = dot != std::string::npos && dot > nameStart;
  FName = FFileName.substr(nameStart, hasExtension ? dot - nameStart : std::string::npos);
  FExtension = hasExtension ? FFileName.substr(dot) : std::string();
}

std::string TScenarioFileNames::Numbered(int aCounter) const {
  return FFolder + FName + "_" + std::to_string(aCounter) + FExtension;
}

std::string TScenarioFileNames::Next() {
  if (FFirst) {
    FFirst = false;
    return FCurrent;
  }
  constexpr int kMaxTries = 1000000;
  while (FExists(FCurrent)) {
    if (FCounter >= kMaxTries) throw EKIVUException("No free file name is left for " + FFileName + ".");
    FCurrent = Numbered(++FCounter);
  }
  return FCurrent;
}

}  // namespace kivu
