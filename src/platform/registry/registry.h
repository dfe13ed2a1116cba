#pragma once
// Registry keys and values, per user and per machine, in place of the
// platform's registry. Each scope is one file (TRegistryStore's text form):
//
// - the current user's: $XDG_CONFIG_HOME/Kestwind/registry.ini (mode 0600);
// - the machine's: <first of $XDG_CONFIG_DIRS>/Kestwind/registry.ini, which
//   an administrator writes; the program reads it, and a TRegistry opened
//   with write access can only change it where the file system allows.
//
// A scope's file is read on first use and written whenever a TRegistry that
// changed it closes its key or is destroyed. A file that cannot be read is
// reported once (RegistryLoadProblem): a damaged per-user file is moved aside
// (to "registry.ini.damaged", numbered when that exists) so that nothing
// overwrites it, and the scope starts empty. A file that exists but cannot be
// read (rights, an I/O error), or a damaged one that stays in its place, is
// left as it is: the scope starts empty and every write of it is refused
// with the reason (ERegistryException).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/registry/registry_store.h"

namespace kivu {

enum class TRegRoot { CurrentUser, LocalMachine };

// The file of a scope; SetRegistryFileName("" resets to the XDG default)
// forgets what was loaded from it, so does ResetRegistryStores for both.
std::string RegistryFileName(TRegRoot aRoot);
void SetRegistryFileName(TRegRoot aRoot, const std::string& aFileName);
void ResetRegistryStores();

struct TRegistryLoadProblem {
  bool Failed = false;
  std::string Message;  // what went wrong, naming the file
  std::string KeptAs;   // where the damaged file was moved, "" when it stayed
};
// Loads the scope when it is not loaded yet.
const TRegistryLoadProblem& RegistryLoadProblem(TRegRoot aRoot);

// Holds back the writing of a scope's file while it lives, so that a save of
// many keys writes the file once. Commit writes it (raising
// ERegistryException when it cannot); the destructor writes what is left,
// reporting a failure only to the diagnostic log.
class TRegistryBatch {
public:
  explicit TRegistryBatch(TRegRoot aRoot);
  ~TRegistryBatch();
  TRegistryBatch(const TRegistryBatch&) = delete;
  TRegistryBatch& operator=(const TRegistryBatch&) = delete;
  void Commit();

private:
  TRegRoot FRoot;
  bool FActive = true;
};

class TRegistry {
public:
  explicit TRegistry(TRegRoot aRoot = TRegRoot::CurrentUser, bool aReadOnly = false);
  ~TRegistry();
  TRegistry(const TRegistry&) = delete;
  TRegistry& operator=(const TRegistry&) = delete;

  TRegRoot RootKey() const { return FRoot; }
  bool ReadOnly() const { return FReadOnly; }
  // A key starting with "\" is taken from the root, any other from the
  // current key. False when it does not exist and may not be created.
  bool OpenKey(const std::string& aKey, bool aCanCreate);
  bool OpenKeyReadOnly(const std::string& aKey);
  // Writes the scope's file when it was changed and returns to the root.
  void CloseKey();
  // The current key from the root, without leading "\".
  const std::string& CurrentPath() const { return FCurrentPath; }
  bool HasCurrentKey() const { return FOpen; }

  bool KeyExists(const std::string& aKey) const;
  bool CreateKey(const std::string& aKey);
  bool DeleteKey(const std::string& aKey);
  std::vector<std::string> GetKeyNames() const;
  std::vector<std::string> GetValueNames() const;
  bool HasSubKeys() const { return !GetKeyNames().empty(); }

  bool ValueExists(const std::string& aName) const;
  TRegDataType GetDataType(const std::string& aName) const;
  bool DeleteValue(const std::string& aName);

  // Raise ERegistryException when the value is missing or of another type.
  std::int32_t ReadInteger(const std::string& aName) const;
  std::string ReadString(const std::string& aName) const;
  bool ReadBool(const std::string& aName) const;  // an integer, non-zero is true
  std::string ReadBinaryData(const std::string& aName) const;
  // An 8-byte binary value holding a double.
  double ReadFloat(const std::string& aName) const;

  // Raise ERegistryException without an open key or when read-only.
  void WriteInteger(const std::string& aName, std::int32_t aValue);
  void WriteString(const std::string& aName, const std::string& aValue);
  void WriteBool(const std::string& aName, bool aValue);
  void WriteBinaryData(const std::string& aName, const std::string& aBytes);
  void WriteFloat(const std::string& aName, double aValue);

  // Writes the scope's file now when it was changed (unless a batch holds it
  // back); raises ERegistryException when it cannot be written.
  void Flush();

private:
  std::string Resolve(const std::string& aKey) const;
  const TRegValue& Value(const std::string& aName, TRegDataType aType) const;
  void CheckWritable(const std::string& aName) const;

  TRegRoot FRoot;
  bool FReadOnly;
  bool FOpen = false;
  bool FKeyReadOnly = false;
  std::string FCurrentPath;
};

}  // namespace kivu
