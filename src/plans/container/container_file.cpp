#include "plans/container/container_file.h"

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "plans/container/container_errors.h"

namespace kivu {

void SplitContainerPath(const std::string& aFullPath, std::string& aFolder, std::string& aFileName) {
  std::filesystem::path path(aFullPath);
  aFolder = path.parent_path().string();
  if (!aFolder.empty() && aFolder.back() != '/') aFolder += '/';
  aFileName = path.filename().string();
}

std::unique_ptr<std::string> LoadContainerFile(const std::string& aFullPath) {
  std::ifstream in(aFullPath, std::ios::binary);
  if (!in) throw EStreamError("Cannot open file \"" + aFullPath + "\"");
  in.seekg(0, std::ios::end);
  std::streamoff size = in.tellg();
  if (size < 0) throw EStreamError("Cannot read file \"" + aFullPath + "\"");
  if (static_cast<std::uint64_t>(size) > kMaxContainerFileSize) RaiseContainerDamaged();
  in.seekg(0, std::ios::beg);
  auto data = std::make_unique<std::string>(static_cast<std::size_t>(size), '\0');
  if (size > 0 && !in.read(data->data(), size)) throw EStreamError("Cannot read file \"" + aFullPath + "\"");
  return data;
}

}  // namespace kivu
