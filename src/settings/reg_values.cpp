#include "settings/reg_values.h"

#include <algorithm>

namespace kivu {

std::string ReadStringDef(const TRegistry& aReg, const std::string& aName, const std::string& aDefault) {
  return aReg.ValueExists(aName) ? aReg.ReadString(aName) : aDefault;
}

std::int32_t ReadIntegerDef(const TRegistry& aReg, const std::string& aName, std::int32_t aDefault) {
  return aReg.ValueExists(aName) ? aReg.ReadInteger(aName) : aDefault;
}

bool ReadBoolDef(const TRegistry& aReg, const std::string& aName, bool aDefault) {
  return aReg.ValueExists(aName) ? aReg.ReadBool(aName) : aDefault;
}

bool OpenSubKey(const TRegistry& aReg, const std::string& aSubKey, bool aCreate, TRegistry& aSub) {
  const std::string path = "\\" + aReg.CurrentPath() + "\\" + aSubKey;
  if (aReg.ReadOnly() || !aCreate) return aSub.OpenKeyReadOnly(path);
  return aSub.OpenKey(path, true);
}

std::vector<std::string> ReadRegList(const TRegistry& aReg, const std::string& aSubKey) {
  std::vector<std::string> list;
  TRegistry sub(aReg.RootKey(), true);
  if (!OpenSubKey(aReg, aSubKey, false, sub)) return list;
  // A damaged count cannot make the list longer than the key's values.
  const std::int32_t count = std::min<std::int64_t>(ReadIntegerDef(sub, "Count", 0), sub.GetValueNames().size());
  for (std::int32_t i = 0; i < count; ++i) {
    const std::string item = ReadStringDef(sub, "Item" + std::to_string(i), "");
    if (!item.empty()) list.push_back(item);
  }
  return list;
}

void WriteRegList(TRegistry& aReg, const std::string& aSubKey, const std::vector<std::string>& aList) {
  aReg.DeleteKey(aSubKey);
  TRegistry sub(aReg.RootKey(), false);
  if (!OpenSubKey(aReg, aSubKey, true, sub)) throw ERegistryException("Failed to create key \"" + aSubKey + "\"");
  sub.WriteInteger("Count", static_cast<std::int32_t>(aList.size()));
  for (size_t i = 0; i < aList.size(); ++i) sub.WriteString("Item" + std::to_string(i), aList[i]);
}

}  // namespace kivu
