#pragma once
// Reading registry values with defaults, and the text lists kept in the
// registry: a subkey with an integer "Count" and texts "Item0" … "Item<Count-1>".
//
// A missing value reads as the default; a value of another type raises
// ERegistryException (the caller's load reports it).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/registry/registry.h"

namespace kivu {

std::string ReadStringDef(const TRegistry& aReg, const std::string& aName, const std::string& aDefault);
std::int32_t ReadIntegerDef(const TRegistry& aReg, const std::string& aName, std::int32_t aDefault);
bool ReadBoolDef(const TRegistry& aReg, const std::string& aName, bool aDefault);

// A second cursor on the same scope at the subkey of aReg's current key;
// false (and nothing opened) when the subkey is missing and aCreate is false
// or the scope is read-only.
bool OpenSubKey(const TRegistry& aReg, const std::string& aSubKey, bool aCreate, TRegistry& aSub);

// Empty items are skipped; a missing subkey gives an empty list.
std::vector<std::string> ReadRegList(const TRegistry& aReg, const std::string& aSubKey);
// Erases the subkey and writes it anew.
void WriteRegList(TRegistry& aReg, const std::string& aSubKey, const std::vector<std::string>& aList);

// Moves the value to the top of the list, or inserts it there; values equal
// by aSame are one.
template <class TSame>
void MoveToTop(std::vector<std::string>& aList, const std::string& aValue, TSame aSame) {
  for (auto it = aList.begin(); it != aList.end(); ++it)
    if (aSame(*it, aValue)) {
      aList.erase(it);
      break;
    }
  aList.insert(aList.begin(), aValue);
}

}  // namespace kivu
