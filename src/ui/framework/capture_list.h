#pragma once
// The windows a calculator wants captured, each with a description.
#include <cstdint>
#include <string>
#include <vector>

namespace kivu::kui {

struct TCaptureInfo {
  std::uintptr_t Handle = 0;  // the window's handle
  std::string Description;
};

class TCaptureList {
public:
  // Appends a record and returns its index.
  int Add(std::uintptr_t aHandle, const std::string& aDescription) {
    FItems.push_back({aHandle, aDescription});
    return static_cast<int>(FItems.size()) - 1;
  }
  int Count() const { return static_cast<int>(FItems.size()); }
  const TCaptureInfo& operator[](int aIndex) const { return FItems.at(static_cast<size_t>(aIndex)); }

private:
  std::vector<TCaptureInfo> FItems;
};

}  // namespace kivu::kui
