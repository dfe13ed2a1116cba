#pragma once
// One registry scope (the current user's or the machine's) as a tree of keys
// with typed values, kept in memory and persisted as a text file:
//
//   [Software\Kestwind, Inc.\Database]
//   "LastConnection"=dword:00000001
//   "AgentName"="SYSDBA"
//   "LastBackupDate"=hex:0000000000e0e540
//
// Key paths use "\" between names; key and value names match without regard
// to case and keep the spelling they were created with. A key exists when it
// has a section, even an empty one.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "shared/rtl/exceptions.h"

namespace kivu {

class ERegistryException : public EKIVUException {
public:
  using EKIVUException::EKIVUException;
};

enum class TRegDataType { rdUnknown, rdString, rdInteger, rdBinary };

struct TRegValue {
  std::string Name;
  TRegDataType Type = TRegDataType::rdUnknown;
  std::string Text;        // rdString
  std::int32_t Integer = 0;  // rdInteger (a DWORD)
  std::string Bytes;       // rdBinary
};

class TRegistryStore {
public:
  // Paths are normalised: no leading or trailing "\", no empty names.
  static std::string NormalisePath(const std::string& aPath);

  void Clear();
  // The text form above (UTF-8 with a byte-order mark; older files without
  // one are detected as UTF-8 or Windows-1252). Raises ERegistryException
  // naming the line that cannot be read by its key and value name (never its
  // text); the store is then left empty.
  void LoadFromText(const std::string& aText);
  // Bytes of a text value that are not valid UTF-8 are written as \xNN.
  std::string SaveToText() const;

  bool KeyExists(const std::string& aPath) const;
  // Creates the key and its missing parents.
  void CreateKey(const std::string& aPath);
  // Deletes the key with all its subkeys; false when it did not exist.
  bool DeleteKey(const std::string& aPath);
  // Names of the direct subkeys, in the order they were created.
  std::vector<std::string> SubKeyNames(const std::string& aPath) const;
  std::vector<std::string> ValueNames(const std::string& aPath) const;

  // Null when the key or the value is missing.
  const TRegValue* FindValue(const std::string& aPath, const std::string& aName) const;
  // Creates the key when missing.
  void SetValue(const std::string& aPath, const TRegValue& aValue);
  bool DeleteValue(const std::string& aPath, const std::string& aName);

  bool Modified() const { return FModified; }
  void SetModified(bool aValue) { FModified = aValue; }

private:
  struct TKey {
    std::string Path;  // as spelled
    std::vector<TRegValue> Values;
  };
  TKey* Find(const std::string& aPath);
  const TKey* Find(const std::string& aPath) const;
  TKey& Ensure(const std::string& aPath);

  std::vector<std::unique_ptr<TKey>> FKeys;  // in creation order
  std::map<std::string, TKey*> FIndex;       // folded path -> key
  bool FModified = false;
};

}  // namespace kivu
