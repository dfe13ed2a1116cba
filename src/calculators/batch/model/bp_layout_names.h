#pragma once
// Older layouts could share a name (a layout without one read as
// "Default"); the database takes each name once per kind.
#include <string>

#include "datamodules/kivu_configs_dm.h"
#include "shared/text_utils.h"

namespace kivu {

// aName trimmed and held to the column's length, with " (2)", " (3)" ...
// while one of the entries before aOwnIndex of aTaken has it.
template <class TList>
std::string UniqueLayoutName(const std::string& aName, const TList& aTaken, int aOwnIndex) {
  std::string base = Trim(aName);
  if (base.empty()) base = "Default";
  base = base.substr(0, kMaxConfigNameLength);
  auto taken = [&](const std::string& aCandidate) {
    for (int i = 0; i < aOwnIndex; ++i)
      if (SameText(aTaken.Items(i)->Name(), aCandidate)) return true;
    return false;
  };
  std::string name = base;
  for (int n = 2; taken(name); ++n) {
    const std::string suffix = " (" + std::to_string(n) + ")";
    name = Trim(base.substr(0, kMaxConfigNameLength - suffix.size())) + suffix;
  }
  return name;
}

}  // namespace kivu
