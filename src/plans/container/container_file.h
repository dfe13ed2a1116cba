#pragma once
// Container files on disk: the folder and name of a full path, and the whole
// file read into memory, refused above a size no library comes near.
#include <cstddef>
#include <memory>
#include <string>

namespace kivu {

// Largest container file a reader loads; anything bigger is not a library.
inline constexpr std::size_t kMaxContainerFileSize = 512u * 1024u * 1024u;

// Splits a full path into its folder (ending with "/", or empty) and name.
void SplitContainerPath(const std::string& aFullPath, std::string& aFolder, std::string& aFileName);
// Raises EStreamError when the file cannot be read, EContainerDamaged when it
// is too big.
std::unique_ptr<std::string> LoadContainerFile(const std::string& aFullPath);

}  // namespace kivu
