#pragma once
// Whether anything is at a path, a dangling link too: what a backup or a
// restore must not overwrite.
#include <string>

#include <sys/stat.h>

namespace kivu {

inline bool PathExists(const std::string& aPath) {
  struct stat st{};
  return ::lstat(aPath.c_str(), &st) == 0;
}

}  // namespace kivu
